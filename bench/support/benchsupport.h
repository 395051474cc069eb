#pragma once

// Small pieces every benchmark program shares: the verdicts, the memory
// readings of this process, the waits with the event loop running.

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QString>
#include <QTimer>

#include <malloc.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace lf::bench {

// The median of the samples (the mean of the middle two for an even count).
inline double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Points HOME and the XDG folders of this process at home, so a benchmark
// never touches the user's own settings, and defaults to the offscreen
// platform. Call before the application object exists.
inline void useHomeFolder(const QString &home)
{
    const QByteArray path = home.toUtf8();
    qputenv("HOME", path);
    qputenv("XDG_CONFIG_HOME", path + "/.config");
    qputenv("XDG_DATA_HOME", path + "/.local/share");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Verdicts. A benchmark program prints every figure it promises through
// figure() or noMeasurement() and returns exitStatus(): non-zero when a
// figure missed its target, had nothing to measure, or the run failed, so
// that a slower or broken program cannot pass unseen.
namespace detail {
inline int misses = 0;
inline int failures = 0;
} // namespace detail

// "FIGURE <name>: <text> PASS|MISS", text (printf-style) giving the measured
// value and "(target: ...)".
inline void figure(const char *name, bool pass, const char *format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 3, 4)))
#endif
    ;
inline void figure(const char *name, bool pass, const char *format, ...)
{
    char text[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    std::printf("FIGURE %s: %s %s\n", name, text, pass ? "PASS" : "MISS");
    std::fflush(stdout);
    if (!pass)
        ++detail::misses;
}

// A figure whose run gave no sample: it has not met its target.
inline void noMeasurement(const char *name, const char *target)
{
    figure(name, false, "no measurement (target: %s)", target);
}

// A figure of at most target (in unit), from the samples reduced by reduce
// (the median unless told); no samples make it a MISS.
inline void atMost(const char *name, const std::vector<double> &samples, double target, const char *unit,
                   const char *targetText, double (*reduce)(std::vector<double>) = median)
{
    if (samples.empty()) {
        noMeasurement(name, targetText);
        return;
    }
    const double measured = reduce(samples);
    figure(name, measured <= target, "%.2f%s (target: %s)", measured, unit, targetText);
}

// The largest sample, a reduction for atMost() ("in every round").
inline double largest(std::vector<double> v)
{
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

// The run could not measure what it should: reported, and the program fails.
inline void fail(const char *what)
{
    std::fprintf(stderr, "benchmark failed: %s\n", what);
    ++detail::failures;
}

// Ends one Google Benchmark run with an error; the program fails.
inline void skip(benchmark::State &state, const char *what)
{
    state.SkipWithError(what);
    fail(what);
}

// 0 when every figure passed and the run measured all it should, 1
// otherwise (with the count of misses on stderr).
inline int exitStatus()
{
    if (detail::misses > 0)
        std::fprintf(stderr, "%d figure(s) missed their target\n", detail::misses);
    if (detail::failures > 0)
        std::fprintf(stderr, "%d failure(s) while measuring\n", detail::failures);
    std::fflush(stdout);
    return detail::misses > 0 || detail::failures > 0 ? 1 : 0;
}

// A field of /proc/self/status in KiB ("VmRSS:" the resident size, "VmHWM:"
// its peak); -1 when it cannot be read.
inline qint64 statusKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Restarts the peak resident size ("VmHWM:") at the present size.
inline void restartPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// Gives freed memory back and restarts the peak at the present size; returns
// that size in bytes.
inline qint64 startPeak()
{
    malloc_trim(0);
    restartPeak();
    return statusKiB("VmRSS:") * 1024;
}

// The peak resident size since the last restart, in bytes.
inline qint64 peakBytes()
{
    return statusKiB("VmHWM:") * 1024;
}

// Runs a real event loop, as under exec(), until done() holds or timeoutMs
// passes; returns done(). Between events the loop sleeps, so work on other
// threads has the processor, and objects deleted later are deleted.
inline bool runUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return done();
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

} // namespace lf::bench
