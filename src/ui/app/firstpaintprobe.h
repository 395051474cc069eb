#pragma once

// The one place that knows when a window has first been painted, and runs
// what waits for it: the main window's late start-up work (the first
// portrait, the rest of a long list, the thumbnails, the keyring read) and
// the start-up benchmark's timing.
//
// "Painted" means every widget of the window has drawn into the backing
// store and the store has been flushed to the screen: the first paint event
// of any widget of the window starts that pass (the window itself may never
// get one when its children cover all of it), and the pass runs to its end
// inside one event of the event loop; a call queued from that first paint
// event therefore runs once the pass and the flush are complete.
//
// Header-only and on Qt Widgets alone, so that the benchmark's bare
// QMainWindow program uses exactly the same detection.

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

namespace lf {

class FirstPaintProbe : public QObject
{
public:
    // Watches window (and is owned by it) from now on.
    explicit FirstPaintProbe(QWidget *window)
        : QObject(window)
        , m_window(window)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    // Runs job once the window has been painted for the first time, after
    // the jobs given before it; at once when it has been already.
    void runAfterFirstPaint(std::function<void()> job)
    {
        if (m_painted)
            job();
        else
            m_jobs.push_back(std::move(job));
    }

    // True once the window's first paint has been completed.
    bool hasPainted() const { return m_painted; }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->window() == m_window) {
            QCoreApplication::instance()->removeEventFilter(this);
            QMetaObject::invokeMethod(this, &FirstPaintProbe::painted, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void painted()
    {
        m_painted = true;
        // A job may add jobs; those run at once, since the window is painted.
        const std::vector<std::function<void()>> jobs = std::exchange(m_jobs, {});
        for (const std::function<void()> &job : jobs)
            job();
    }

    QWidget *m_window;
    bool m_painted = false;
    std::vector<std::function<void()>> m_jobs;
};

// The start-up benchmark's timing: with LF_FIRST_PAINT_PROBE set in the
// environment (only the benchmark sets it), prints "painted <ns>" on stdout
// once window has first been painted (<ns> on the monotonic clock, the one
// std::chrono::steady_clock reads, so another process can compare it with
// its own readings) and quits the event loop. In any other run it does
// nothing. Call before the window is shown.
inline void probeFirstPaint(QWidget *window)
{
    if (!qEnvironmentVariableIsSet("LF_FIRST_PAINT_PROBE"))
        return;
    (new FirstPaintProbe(window))->runAfterFirstPaint([] {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("painted %lld\n",
                    static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
        std::fflush(stdout);
        // exit(), not quit(): quit() closes the windows, and the main window
        // writes its settings when it closes.
        QCoreApplication::exit(0);
    });
}

} // namespace lf
