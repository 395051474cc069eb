#pragma once

// The start-up benchmark's probe: with LF_FIRST_PAINT_PROBE set in the
// environment (only the benchmark sets it), the window's first paint is
// timed and the program quits. In any other run it installs nothing.
//
// "Painted" means every widget of the window has drawn into the backing
// store and the store has been flushed to the screen: the first paint event
// of any widget of the window starts that pass, which runs to its end inside
// one event of the event loop; a call queued from its first paint event
// therefore runs once the pass and the flush are complete. It prints
// "painted <ns>" on stdout (<ns> on the monotonic clock, the one
// std::chrono::steady_clock reads, so another process can compare it with
// its own readings) and quits the event loop.
//
// Header-only and on Qt Widgets alone, so that the benchmark's bare
// QMainWindow program uses exactly the same detection.

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <chrono>
#include <cstdio>

namespace lf {

class FirstPaintProbe : public QObject
{
public:
    explicit FirstPaintProbe(QWidget *window)
        : QObject(window)
        , m_window(window)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->window() == m_window) {
            QCoreApplication::instance()->removeEventFilter(this);
            QMetaObject::invokeMethod(this, &FirstPaintProbe::report, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void report()
    {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("painted %lld\n",
                    static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
        std::fflush(stdout);
        // exit(), not quit(): quit() closes the windows, and the main window
        // writes its settings when it closes.
        QCoreApplication::exit(0);
    }

    QWidget *m_window;
};

// Times window's first paint when the benchmark asks for it; call before the
// window is shown.
inline void probeFirstPaint(QWidget *window)
{
    if (qEnvironmentVariableIsSet("LF_FIRST_PAINT_PROBE"))
        new FirstPaintProbe(window);
}

} // namespace lf
