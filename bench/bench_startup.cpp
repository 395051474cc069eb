// Start-up time: from process start to the main window shown, with a portrait
// folder of 1,000 files, against a bare QMainWindow program built the same way
// (this same binary in its "bare" role).

#include "support/benchsupport.h"
#include "app/application.h"
#include "browser/mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QImage>
#include <QMainWindow>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Ends the process as soon as the window is exposed on screen.
class ExposeWatcher : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && qobject_cast<QWindow *>(watched)
            && static_cast<QWindow *>(watched)->isExposed()) {
            std::fputs("shown\n", stdout);
            std::fflush(stdout);
            std::_Exit(0);
        }
        return false;
    }
};

int runChild(int argc, char *argv[], bool full)
{
    if (full)
        lf::setApplicationIdentity();
    QApplication app(argc, argv);
    ExposeWatcher watcher;
    app.installEventFilter(&watcher);
    if (full) {
        MainWindow window;
        window.show();
        return app.exec();
    }
    QMainWindow window;
    window.resize(1201, 491);
    window.show();
    return app.exec();
}

QString selfPath;
QTemporaryDir *home = nullptr;

void preparePortraitFolder()
{
    home = new QTemporaryDir;
    const QString portraits = home->filePath("portraits");
    QDir().mkpath(portraits);
    QImage image(1600, 2000, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, 1600, 2000);
    g.setColorAt(0, QColor(200, 160, 120));
    g.setColorAt(1, QColor(40, 60, 90));
    p.fillRect(image.rect(), g);
    p.end();
    const QString first = portraits + "/portrait_0000.jpg";
    image.save(first, "JPEG", 90);
    for (int i = 1; i < 1000; ++i)
        QFile::copy(first, portraits + QString("/portrait_%1.jpg").arg(i, 4, 10, QLatin1Char('0')));
    QDir().mkpath(home->filePath(".config/Lumenfold"));
    QFile conf(home->filePath(".config/Lumenfold/Lumenfold Printing.conf"));
    conf.open(QIODevice::WriteOnly);
    conf.write("[settings]\nportrait_dir=" + portraits.toUtf8() + "\n");
}

double spawnSeconds(const char *role)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home->path());
    env.insert("XDG_CONFIG_HOME", home->filePath(".config"));
    env.insert("XDG_DATA_HOME", home->filePath(".local/share"));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
    child.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    child.start(selfPath, {QString::fromLatin1(role)});
    child.waitForReadyRead(30000);
    const double seconds = clock.nsecsElapsed() / 1e9;
    child.waitForFinished(30000);
    return seconds;
}

std::vector<double> samples[2];

void BM_StartUp(benchmark::State &state, const char *role, int slot)
{
    for (auto _ : state) {
        const double s = spawnSeconds(role);
        samples[slot].push_back(s);
        state.SetIterationTime(s);
    }
}

using lf::bench::median;

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && std::strcmp(argv[1], "--child-full") == 0)
        return runChild(argc, argv, true);
    if (argc > 1 && std::strcmp(argv[1], "--child-bare") == 0)
        return runChild(argc, argv, false);

    QCoreApplication app(argc, argv);
    selfPath = QCoreApplication::applicationFilePath();
    preparePortraitFolder();
    benchmark::RegisterBenchmark("StartUp/bare_QMainWindow", BM_StartUp, "--child-bare", 0)
        ->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("StartUp/main_window_1000_files", BM_StartUp, "--child-full", 1)
        ->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const double bare = median(samples[0]) * 1000;
    const double full = median(samples[1]) * 1000;
    // The window lists 1,000 files and decodes the first portrait before it
    // shows; that may cost at most 150 ms over an empty window.
    const double target = bare + 150;
    std::printf("FIGURE startup_to_window_1000_files: %.1f ms, bare QMainWindow %.1f ms (target: <= %.1f ms) %s\n",
                full, bare, target, full <= target ? "PASS" : "MISS");
    return 0;
}
