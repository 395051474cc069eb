// Start-up: the program itself (lumenfold-printer, its own main()) from
// process start to its first painted main window, against a bare QMainWindow
// program (lf-bare-window) to its first painted window, runs alternating.
//
// Both run on a private X server (Xvfb: a window a user would see, with the
// display connection every real start pays) and a private session bus with
// an unlocked keyring holding the account's password
// (scripts/lib/with-keyring), in a throwaway home, once with an empty
// portrait folder and once with 1,000 portraits. The same pairs are run on
// Qt's offscreen platform for reference: there a bare window connects to
// nothing and draws no text, so the fixed cost of reading the system's font
// configuration (about 7 ms) weighs alone; that line has no target. Both detect
// "painted" with the same probe (src/app/firstpaintprobe.h): the first paint
// pass of the window complete and flushed; each reports that moment on the
// monotonic clock and quits. A run is measured from just before the process
// is started.
//
// The benchmark re-runs itself inside the session: the outer call makes the
// home and starts dbus-run-session; the inner one (LF_STARTUP_BENCH_INNER
// set) saves the password through the program's own settings code and runs
// the pairs.

#include "support/benchsupport.h"
#include "support/xserver.h"
#include "ui/app/application.h"
#include "ui/settings/passwordvault.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int pairsPerCase = 20;
constexpr double targetRatio = 1.5;

qint64 monotonicNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Milliseconds from start to the child's first painted window; negative when
// it never reported one.
double startUpMs(const QString &program, const QString &platform)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LF_FIRST_PAINT_PROBE"), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    const qint64 started = monotonicNs();
    child.start(program, {});
    if (!child.waitForFinished(60000)) {
        child.kill();
        child.waitForFinished();
        return -1;
    }
    const QList<QByteArray> lines = child.readAllStandardOutput().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("painted "))
            return (line.mid(8).toLongLong() - started) / 1e6;
    }
    std::fprintf(stderr, "bench_startup: %s reported no paint: %s\n", qPrintable(program),
                 child.readAllStandardError().constData());
    return -1;
}

struct Case
{
    const char *name;
    int portraits;
    const char *platform;
    std::vector<double> bare;
    std::vector<double> full;
    bool failed = false;
};

Case cases[] = {{"empty_folder", 0, "xcb", {}, {}},
                {"1000_portraits", 1000, "xcb", {}, {}},
                {"empty_folder", 0, "offscreen", {}, {}},
                {"1000_portraits", 1000, "offscreen", {}, {}}};

// A fresh portrait folder with count portraits (1600 x 2000 JPEG) and the
// settings record pointing at it, the account's password saved in the
// keyring the way the program saves it.
bool prepareCase(const QString &home, const Case &c)
{
    const QString folder = home + QStringLiteral("/portraits-") + QString::fromLatin1(c.name);
    QDir().mkpath(folder);
    if (c.portraits > 0 && QDir(folder).isEmpty()) {
        QImage image(1600, 2000, QImage::Format_RGB32);
        QPainter p(&image);
        QLinearGradient g(0, 0, 1600, 2000);
        g.setColorAt(0, QColor(200, 160, 120));
        g.setColorAt(1, QColor(40, 60, 90));
        p.fillRect(image.rect(), g);
        p.end();
        const QString first = folder + QStringLiteral("/portrait_0000.jpg");
        image.save(first, "JPEG", 90);
        for (int i = 1; i < c.portraits; ++i)
            QFile::copy(first, folder + QStringLiteral("/portrait_%1.jpg").arg(i, 4, 10, QLatin1Char('0')));
    }
    SettingsRecord record;
    record.account_id = QStringLiteral("bench-account");
    record.password = QStringLiteral("bench-password-%1").arg(c.portraits);
    record.portrait_dir = folder;
    QSettings store;
    lf::writeSettingsRecord(store, record);
    store.sync();
    const QString stored = store.value(QStringLiteral("settings/password")).toString();
    if (PasswordVault::formOf(stored) != PasswordVault::Form::Keyring) {
        std::fprintf(stderr, "bench_startup: the password did not go to the keyring (stored as \"%s\")\n",
                     qPrintable(stored.left(10)));
        return false;
    }
    return true;
}

void BM_StartUp(benchmark::State &state, Case *c)
{
    if (!prepareCase(qEnvironmentVariable("LF_STARTUP_BENCH_INNER"), *c)) {
        c->failed = true;
        state.SkipWithError("the case could not be prepared");
        return;
    }
    const QString program = QStringLiteral(LF_PROGRAM_PATH);
    const QString bare = QStringLiteral(LF_BARE_WINDOW_PATH);
    const QString platform = QString::fromLatin1(c->platform);
    // One untimed start of each warms the file cache and the bus.
    startUpMs(bare, platform);
    startUpMs(program, platform);
    int pair = 0;
    for (auto _ : state) {
        // Alternating which goes first, so neither side always follows the other.
        const bool bareFirst = pair++ % 2 == 0;
        const double a = startUpMs(bareFirst ? bare : program, platform);
        const double b = startUpMs(bareFirst ? program : bare, platform);
        const double bareMs = bareFirst ? a : b;
        const double fullMs = bareFirst ? b : a;
        if (bareMs < 0 || fullMs < 0) {
            c->failed = true;
            state.SkipWithError("a start-up reported no painted window");
            break;
        }
        c->bare.push_back(bareMs);
        c->full.push_back(fullMs);
        state.SetIterationTime(fullMs / 1000);
    }
    state.counters["bare_ms"] = lf::bench::median(c->bare);
    state.counters["program_ms"] = lf::bench::median(c->full);
}

// Outside the session: a private X server, a throwaway home and runtime
// folder, then this same program again inside dbus-run-session with an
// unlocked keyring.
int runInSession(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    lf::test::XServer display;
    if (!display.start(1600, 1200)) {
        std::fprintf(stderr, "bench_startup: %s\n", qPrintable(display.error()));
        return 1;
    }
    QTemporaryDir root(QDir::tempPath() + QStringLiteral("/lf-bench-startup-XXXXXX"));
    const QString home = root.path() + QStringLiteral("/home");
    const QString runtime = root.path() + QStringLiteral("/runtime");
    QDir().mkpath(home);
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("LF_STARTUP_BENCH_INNER"), home);
    QStringList args{QStringLiteral("--"), QStringLiteral(LF_SOURCE_DIR "/scripts/lib/with-keyring"),
                     QCoreApplication::applicationFilePath()};
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    QProcess inner;
    inner.setProcessEnvironment(env);
    inner.setProcessChannelMode(QProcess::ForwardedChannels);
    inner.start(QStringLiteral("dbus-run-session"), args);
    if (!inner.waitForFinished(-1) || inner.exitStatus() != QProcess::NormalExit) {
        std::fprintf(stderr, "bench_startup: dbus-run-session failed: %s\n", qPrintable(inner.errorString()));
        return 1;
    }
    return inner.exitCode();
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("LF_STARTUP_BENCH_INNER"))
        return runInSession(argc, argv);

    lf::setApplicationIdentity();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    for (Case &c : cases) {
        benchmark::RegisterBenchmark((std::string("StartUp/") + c.platform + "/" + c.name).c_str(), BM_StartUp, &c)
            ->UseManualTime()
            ->Iterations(pairsPerCase)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    for (const Case &c : cases) {
        const double bare = lf::bench::median(c.bare);
        const double full = lf::bench::median(c.full);
        const double ratio = bare > 0 ? full / bare : 0;
        const bool pass = !c.failed && bare > 0 && ratio <= targetRatio;
        const std::string name = std::string("startup_") + c.name;
        const bool target = std::strcmp(c.platform, "xcb") == 0;
        if (target && (c.full.empty() || c.bare.empty()))
            lf::bench::noMeasurement(name.c_str(), "<= 1.5 x");
        else if (target)
            lf::bench::figure(name.c_str(), pass,
                              "%.1f ms to the first painted window = %.2f x a bare QMainWindow program's %.1f ms "
                              "on an X server (median of %zu alternating pairs) (target: <= %.1f x)",
                              full, ratio, bare, c.full.size(), targetRatio);
        else
            std::printf("REFERENCE startup_%s_offscreen: %.1f ms = %.2f x a bare QMainWindow program's %.1f ms "
                        "on the offscreen platform (no target)\n",
                        c.name, full, ratio, bare);
        if (c.failed)
            lf::bench::fail("a start-up case could not be measured");
    }
    return lf::bench::exitStatus();
}
