// Downloading a 1 GiB portrait file from the bundled service over loopback
// TLS with the real download dialog, against curl on the same server and
// file: throughput at least 0.9 x curl's, and peak memory growth of the
// program at most 32 MiB (file data goes to disk as it arrives).
#include "support/benchsupport.h"
#include "app/application.h"
#include "browser/mainwindow.h"
#include "download/downloaddialog.h"
#include "support/portraitservice.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr qint64 kFileBytes = qint64(1) << 30;

QTemporaryDir *workDir = nullptr;
lf::test::PortraitServiceProcess *service = nullptr;
QString portraitDir;
std::vector<double> dialogSeconds, curlSeconds;
double peakGrowthMiB = 0;
bool failed = false;

// Resident and peak resident memory of this process, in KiB.
qint64 statusKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

void prepare()
{
    workDir = new QTemporaryDir;
    const QDir root(workDir->path());
    root.mkpath(QStringLiteral("offered"));
    root.mkpath(QStringLiteral("portraits"));
    portraitDir = root.filePath(QStringLiteral("portraits"));
    // Real bytes, not a sparse file, so the server reads like a real one.
    QFile big(root.filePath(QStringLiteral("offered/Big.jpg")));
    big.open(QIODevice::WriteOnly);
    QByteArray block(4 * 1024 * 1024, '\0');
    for (qsizetype i = 0; i < block.size(); ++i)
        block[i] = char((i * 131) ^ (i >> 9));
    for (qint64 written = 0; written < kFileBytes; written += block.size())
        big.write(block);
    big.close();

    service = new lf::test::PortraitServiceProcess;
    if (!service->start({QStringLiteral("--account"), QStringLiteral("bench"), QStringLiteral("--password"),
                         QStringLiteral("bench"), QStringLiteral("--folder"), root.filePath(QStringLiteral("offered"))})) {
        std::fprintf(stderr, "bench_download: the service did not start: %s\n", qPrintable(service->errorString()));
        failed = true;
        return;
    }
    service->useFromSettings();
}

void removeDownloads()
{
    QDir dir(portraitDir);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden))
        dir.remove(name);
}

void BM_DownloadDialog(benchmark::State &state)
{
    for (auto _ : state) {
        removeDownloads();
        MainWindow window;
        window.account_id = QStringLiteral("bench");
        window.password = QStringLiteral("bench");
        window.portrait_dir = portraitDir;
        DownloadDialog dialog(&window);
        auto *button = dialog.findChild<QPushButton *>(QStringLiteral("download_btn"));
        auto *manager = dialog.findChild<QNetworkAccessManager *>();
        if (!QTest::qWaitFor([&] { return button->isEnabled(); }, 30000)) {
            state.SkipWithError("no file list");
            failed = true;
            return;
        }
        // A real event loop, as under exec(): QTest::qWaitFor would sleep
        // between its rounds and starve the transfer.
        QEventLoop loop;
        bool done = false;
        qint64 finishedAt = 0;
        QElapsedTimer clock;
        QObject::connect(manager, &QNetworkAccessManager::finished, &loop, [&](QNetworkReply *) {
            finishedAt = clock.nsecsElapsed();
            done = true;
            loop.quit();
        });
        QTimer::singleShot(600000, &loop, &QEventLoop::quit);
        const qint64 rssBefore = statusKiB("VmRSS:");
        resetPeak();
        clock.start();
        button->click();
        loop.exec();
        const bool arrived = done;
        const qint64 peak = statusKiB("VmHWM:");
        const double seconds = double(finishedAt) / 1e9;
        state.SetIterationTime(seconds);
        dialogSeconds.push_back(seconds);
        peakGrowthMiB = std::max(peakGrowthMiB, double(peak - rssBefore) / 1024.0);
        const QFileInfo written(QDir(portraitDir).filePath(QStringLiteral("Big_5150_101.jpg")));
        if (!arrived || written.size() != kFileBytes) {
            state.SkipWithError("the file did not arrive whole");
            failed = true;
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * kFileBytes);
}

void BM_Curl(benchmark::State &state)
{
    for (auto _ : state) {
        removeDownloads();
        QProcess curl;
        const QString out = QDir(portraitDir).filePath(QStringLiteral("curl.jpg"));
        QElapsedTimer clock;
        clock.start();
        curl.start(QStringLiteral("curl"), {QStringLiteral("-sS"), QStringLiteral("--cacert"), service->caCertificates(),
                                            QStringLiteral("-o"), out,
                                            service->origin() + QStringLiteral("/files/Big.jpg")});
        curl.waitForFinished(600000);
        const double seconds = double(clock.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);
        curlSeconds.push_back(seconds);
        if (curl.exitCode() != 0 || QFileInfo(out).size() != kFileBytes) {
            state.SkipWithError("curl failed");
            failed = true;
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * kFileBytes);
}

double best(const std::vector<double> &v)
{
    return v.empty() ? 0 : *std::min_element(v.begin(), v.end());
}

using lf::bench::median;

} // namespace

int main(int argc, char **argv)
{
    // Never the user's own settings or portraits.
    QTemporaryDir home;
    lf::bench::useHomeFolder(home.path());
    lf::setApplicationIdentity();
    QApplication app(argc, argv);
    prepare();

    // Interleaved, in alternating order, four runs each; the medians are
    // compared, so one lucky or disturbed run of either side does not decide.
    for (int round = 0; round < 4; ++round) {
        for (int k = 0; k < 2; ++k) {
            const bool curlNow = (k == 0) == (round % 2 == 0);
            benchmark::RegisterBenchmark(curlNow ? "download_1GiB/curl" : "download_1GiB/dialog",
                                         curlNow ? BM_Curl : BM_DownloadDialog)
                ->Iterations(1)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    if (!failed)
        benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    removeDownloads();
    delete service;
    delete workDir;

    const double mib = double(kFileBytes) / (1024.0 * 1024.0);
    auto rate = [mib](double seconds) { return seconds > 0 ? mib / seconds : 0.0; };
    const double dialogRate = rate(median(dialogSeconds));
    const double curlRate = rate(median(curlSeconds));
    const double ratio = curlRate > 0 ? dialogRate / curlRate : 0;
    std::printf("download: median dialog %.0f MiB/s, curl %.0f MiB/s; best dialog %.0f MiB/s, curl %.0f MiB/s\n",
                dialogRate, curlRate, rate(best(dialogSeconds)), rate(best(curlSeconds)));
    std::printf("FIGURE download_throughput_vs_curl: %.2f x (target: >= 0.90 x, medians of 4 runs) %s\n", ratio,
                !failed && ratio >= 0.9 ? "PASS" : "MISS");
    std::printf("FIGURE download_peak_memory_growth: %.1f MiB (target: <= 32 MiB) %s\n", peakGrowthMiB,
                !failed && !dialogSeconds.empty() && peakGrowthMiB <= 32 ? "PASS" : "MISS");
    return failed ? 1 : 0;
}
