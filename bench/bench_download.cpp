// Downloading a 1 GiB portrait file over loopback HTTPS from Debian's nginx
// (run here as a plain unprivileged process with its own configuration and a
// certificate made for the run) with the real download dialog, from the
// Download click until the file is saved durably under its final name,
// against `curl -o F && sync F` on the same server and file, runs
// alternating. Targets: throughput at least 0.95 x curl's in every one of
// five runs (each against the curl run just before it), memory growth of
// the program at most 32 MiB in every round. A second figure is the
// pause the server sees between two files of a chain: from one file's last
// byte to the next request, at most 480 ms and no shorter than the dialog's
// 451 ms pause allows.
#include "support/benchsupport.h"
#include "ui/browser/mainwindow.h"
#include "ui/download/downloaddialog.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileSystemWatcher>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <unistd.h>

namespace {

constexpr qint64 kFileBytes = qint64(1) << 30;
constexpr int kRounds = 5;       // per side
constexpr double kRatioTarget = 0.95;
constexpr int kGapChains = 3;    // chains of kGapFiles small files
constexpr int kGapFiles = 3;
constexpr double kGapTargetMs = 480;
constexpr double kGapLeastMs = 451 * 0.95;

QTemporaryDir *workDir = nullptr;
QProcess *nginx = nullptr;
QString serverDir, portraitDir, caPath, origin;
std::vector<double> dialogSeconds, curlSeconds;
std::vector<double> growthMiB;
std::vector<double> gapsMs;
bool failed = false;

void fail(const char *what)
{
    lf::bench::fail(what);
    failed = true;
}

bool run(const QString &program, const QStringList &arguments)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, arguments);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(program), p.readAll().constData());
        return false;
    }
    return true;
}

// A throwaway CA and a server certificate for 127.0.0.1 signed by it.
bool makeCertificate(const QDir &dir)
{
    caPath = dir.filePath(QStringLiteral("ca.pem"));
    const QString caKey = dir.filePath(QStringLiteral("ca.key"));
    const QString csr = dir.filePath(QStringLiteral("server.csr"));
    const QString ext = dir.filePath(QStringLiteral("server.ext"));
    QFile extFile(ext);
    if (!extFile.open(QIODevice::WriteOnly))
        return false;
    extFile.write("basicConstraints=critical,CA:FALSE\nkeyUsage=critical,digitalSignature,keyEncipherment\n"
                  "extendedKeyUsage=serverAuth\nsubjectAltName=IP:127.0.0.1\n");
    extFile.close();
    const QStringList ec = {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};
    return run("openssl", QStringList{"req", "-x509"} + ec
                              + QStringList{"-keyout", caKey, "-out", caPath, "-days", "2", "-subj",
                                            "/CN=Lumenfold benchmark CA", "-addext",
                                            "basicConstraints=critical,CA:TRUE", "-addext",
                                            "keyUsage=critical,keyCertSign,cRLSign"})
        && run("openssl", QStringList{"req"} + ec
                              + QStringList{"-keyout", dir.filePath("server.key"), "-out", csr, "-subj",
                                            "/CN=127.0.0.1"})
        && run("openssl", {"x509", "-req", "-in", csr, "-CA", caPath, "-CAkey", caKey, "-CAcreateserial", "-out",
                           dir.filePath("server.pem"), "-days", "2", "-extfile", ext});
}

QByteArray fileEntry(const QByteArray &name, const QByteArray &url, const QByteArray &sizeMb, int fileId)
{
    return "<FILE><ORDERID>5150</ORDERID><SUBJECTNAME><![CDATA[" + name + "]]></SUBJECTNAME><IMAGEURL>" + url
        + "</IMAGEURL><FILESIZE>" + sizeMb + "</FILESIZE><FILEID>" + QByteArray::number(fileId)
        + "</FILEID><DATEUPLOADED>1/15/2026</DATEUPLOADED><DATEEXPIRES>3/16/2026</DATEEXPIRES>"
          "<DATEDOWNLOADED/></FILE>";
}

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// nginx serves offered/ and answers the login with a fixed list: the big
// file alone (/big/), or the small files of the chain (/chain/).
bool startNginx()
{
    const QString program = QFileInfo::exists("/usr/sbin/nginx") ? QStringLiteral("/usr/sbin/nginx")
                                                                  : QStringLiteral("nginx");
    const quint16 port = freePort();
    origin = QStringLiteral("https://127.0.0.1:%1").arg(port);
    const QDir dir(serverDir);
    const QByteArray bigList = "<LFXML><FILELISTRESPONSE>"
        + fileEntry("Big", origin.toUtf8() + "/Big.jpg", "1024.00", 101) + "</FILELISTRESPONSE></LFXML>\n";
    QByteArray chainList = "<LFXML><FILELISTRESPONSE>";
    for (int i = 0; i < kGapFiles; ++i)
        chainList += fileEntry("Small" + QByteArray::number(i), origin.toUtf8() + "/Small" + QByteArray::number(i) + ".jpg",
                               "0.25", 201 + i);
    chainList += "</FILELISTRESPONSE></LFXML>\n";
    const QByteArray d = serverDir.toUtf8();
    QByteArray conf = "daemon off;\nworker_processes 1;\npid " + d + "/nginx.pid;\nerror_log " + d
        + "/error.log;\nevents { worker_connections 64; }\nhttp {\n"
          "  log_format timing '$msec $request_time $request';\n  access_log "
        + d + "/access.log timing;\n"
        + "  client_body_temp_path " + d + "/tmp/body;\n  proxy_temp_path " + d + "/tmp/proxy;\n"
        + "  fastcgi_temp_path " + d + "/tmp/fastcgi;\n  uwsgi_temp_path " + d + "/tmp/uwsgi;\n"
        + "  scgi_temp_path " + d + "/tmp/scgi;\n  default_type application/octet-stream;\n  sendfile on;\n"
        + "  server {\n    listen 127.0.0.1:" + QByteArray::number(port) + " ssl;\n    ssl_certificate " + d
        + "/server.pem;\n    ssl_certificate_key " + d + "/server.key;\n    root " + d + "/offered;\n"
        + "    location = /big/lf_printer/lf_printer.php { default_type text/xml; return 200 '" + bigList + "'; }\n"
        + "    location = /chain/lf_printer/lf_printer.php { default_type text/xml; return 200 '" + chainList
        + "'; }\n  }\n}\n";
    QFile confFile(dir.filePath("nginx.conf"));
    if (!confFile.open(QIODevice::WriteOnly))
        return false;
    confFile.write(conf);
    confFile.close();
    dir.mkpath("tmp");

    nginx = new QProcess;
    nginx->setProcessChannelMode(QProcess::ForwardedChannels);
    QStringList arguments = {"-p", serverDir, "-c", dir.filePath("nginx.conf"), "-e", dir.filePath("error.log")};
    if (geteuid() == 0) {
        // A plain process, not root: as nobody, in folders it may use.
        for (QString path = serverDir; path != QDir::rootPath() && path != QDir::tempPath();
             path = QFileInfo(path).path())
            QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOther | QFileDevice::ReadOther);
        run("chown", {"-R", "nobody", serverDir});
        nginx->start("setpriv", QStringList{"--reuid=nobody", "--regid=nogroup", "--clear-groups", program} + arguments);
    } else {
        nginx->start(program, arguments);
    }
    if (!nginx->waitForStarted(10000))
        return false;
    // Up once it accepts connections.
    for (int i = 0; i < 500; ++i) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        if (socket.waitForConnected(100))
            return true;
        if (nginx->state() == QProcess::NotRunning)
            return false;
        QThread::msleep(20);
    }
    return false;
}

void stopNginx()
{
    if (!nginx)
        return;
    nginx->terminate(); // our own child, by its id
    if (!nginx->waitForFinished(10000))
        nginx->kill();
    delete nginx;
    nginx = nullptr;
}

void prepare()
{
    workDir = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/lf-bench-download-XXXXXX"));
    const QDir root(workDir->path());
    root.mkpath("server/offered");
    root.mkpath("portraits");
    serverDir = root.filePath("server");
    portraitDir = root.filePath("portraits");
    // Real bytes, not a sparse file, so the server reads like a real one.
    QFile big(root.filePath("server/offered/Big.jpg"));
    if (!big.open(QIODevice::WriteOnly)) {
        fail("cannot write the offered file");
        return;
    }
    QByteArray block(4 * 1024 * 1024, '\0');
    for (qsizetype i = 0; i < block.size(); ++i)
        block[i] = char((i * 131) ^ (i >> 9));
    for (qint64 written = 0; written < kFileBytes; written += block.size())
        big.write(block);
    big.close();
    for (int i = 0; i < kGapFiles; ++i) {
        QFile small(root.filePath(QStringLiteral("server/offered/Small%1.jpg").arg(i)));
        small.open(QIODevice::WriteOnly);
        small.write(block.left(256 * 1024));
    }
    if (!makeCertificate(QDir(serverDir))) {
        fail("cannot make the certificate");
        return;
    }
    if (!startNginx()) {
        fail("nginx did not start (scripts/bench installs it)");
        return;
    }
    QSettings store;
    store.setValue("service/ca_certificates", caPath);
}

void removeDownloads()
{
    QDir dir(portraitDir);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden))
        dir.remove(name);
}

struct Session
{
    explicit Session(const char *list)
    {
        QSettings().setValue("service/origin", origin + QLatin1Char('/') + QLatin1String(list));
        window.account_id = QStringLiteral("bench");
        window.password = QStringLiteral("bench");
        window.portrait_dir = portraitDir;
        dialog = new DownloadDialog(&window);
        button = dialog->findChild<QPushButton *>(QStringLiteral("download_btn"));
    }
    ~Session() { delete dialog; }
    bool listed() { return lf::bench::runUntil([this] { return button->isEnabled(); }, 30000); }

    MainWindow window;
    DownloadDialog *dialog = nullptr;
    QPushButton *button = nullptr;
};

void BM_DownloadDialog(benchmark::State &state)
{
    for (auto _ : state) {
        removeDownloads();
        Session s("big");
        if (!s.listed()) {
            state.SkipWithError("no file list");
            fail("the dialog got no file list");
            return;
        }
        const QString target = QDir(portraitDir).filePath(QStringLiteral("Big_5150_101.jpg"));
        // Done when the whole file stands under its final name: the save
        // moves it there only after it is on disk.
        QFileSystemWatcher watcher({portraitDir});
        QEventLoop loop;
        qint64 savedAt = -1;
        QElapsedTimer clock;
        QObject::connect(&watcher, &QFileSystemWatcher::directoryChanged, &loop, [&] {
            if (savedAt < 0 && QFileInfo(target).size() == kFileBytes) {
                savedAt = clock.nsecsElapsed();
                loop.quit();
            }
        });
        QTimer::singleShot(600000, &loop, &QEventLoop::quit);
        const qint64 rssBefore = lf::bench::statusKiB("VmRSS:");
        lf::bench::restartPeak();
        clock.start();
        s.button->click();
        loop.exec();
        const qint64 peak = lf::bench::statusKiB("VmHWM:");
        if (rssBefore < 0 || peak < 0) {
            state.SkipWithError("no memory figures");
            fail("/proc/self/status could not be read");
            return;
        }
        if (savedAt < 0) {
            state.SkipWithError("the file did not arrive whole");
            fail("the dialog's file did not arrive whole");
            return;
        }
        const double seconds = double(savedAt) / 1e9;
        state.SetIterationTime(seconds);
        dialogSeconds.push_back(seconds);
        growthMiB.push_back(double(peak - rssBefore) / 1024.0);
    }
    state.SetBytesProcessed(state.iterations() * kFileBytes);
}

void BM_Curl(benchmark::State &state)
{
    for (auto _ : state) {
        removeDownloads();
        const QString out = QDir(portraitDir).filePath(QStringLiteral("curl.jpg"));
        QProcess curl;
        QElapsedTimer clock;
        clock.start();
        // The dialog's save is durable, so curl's file is synced as well.
        curl.start("sh", {"-c", "curl -sS --cacert \"$1\" -o \"$2\" \"$3\" && sync \"$2\"", "sh", caPath, out,
                          origin + QStringLiteral("/Big.jpg")});
        curl.waitForFinished(600000);
        const double seconds = double(clock.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);
        curlSeconds.push_back(seconds);
        if (curl.exitCode() != 0 || QFileInfo(out).size() != kFileBytes) {
            state.SkipWithError("curl failed");
            fail("curl failed");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * kFileBytes);
}

// Chains of small files; the gaps come from nginx's log: each request's end
// ($msec) and length ($request_time) give its start.
void measureChainGaps()
{
    QFile log(QDir(serverDir).filePath("access.log"));
    const qint64 logStart = log.size();
    for (int chain = 0; chain < kGapChains && !failed; ++chain) {
        removeDownloads();
        Session s("chain");
        if (!s.listed()) {
            fail("the chain got no file list");
            return;
        }
        s.button->click();
        if (!lf::bench::runUntil([&] { return s.button->isEnabled(); }, 60000)) {
            fail("the chain did not end");
            return;
        }
    }
    // nginx writes its log line when a request ends.
    QThread::msleep(200);
    if (!log.open(QIODevice::ReadOnly) || !log.seek(logStart))
        return;
    double previousEnd = -1;
    for (const QByteArray &line : log.readAll().split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        if (f.size() < 4)
            continue;
        const double end = f[0].toDouble() * 1000, length = f[1].toDouble() * 1000;
        const bool file = f[3].startsWith("/Small");
        if (file && previousEnd >= 0)
            gapsMs.push_back(end - length - previousEnd);
        previousEnd = file ? end : -1;
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    lf::bench::useHomeFolder(home.path());
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Lumenfold"));
    QCoreApplication::setApplicationName(QStringLiteral("Lumenfold Printing bench"));
    prepare();

    if (!failed) {
        for (int round = 0; round < 2 * kRounds; ++round) {
            const bool curlNow = round % 2 == 0;
            benchmark::RegisterBenchmark(curlNow ? "download_1GiB/curl_sync" : "download_1GiB/dialog_saved",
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
    if (!failed)
        measureChainGaps();
    removeDownloads();
    stopNginx();
    delete workDir;

    using lf::bench::median;
    const double mib = double(kFileBytes) / (1024.0 * 1024.0);
    auto rate = [mib](double seconds) { return seconds > 0 ? mib / seconds : 0.0; };
    // Each dialog run against the curl run just before it, so both met the
    // same load on the machine.
    std::vector<double> ratios;
    for (size_t i = 0; i < dialogSeconds.size() && i < curlSeconds.size(); ++i)
        ratios.push_back(dialogSeconds[i] > 0 ? curlSeconds[i] / dialogSeconds[i] : 0);
    const double worstRatio = ratios.empty() ? 0 : *std::min_element(ratios.begin(), ratios.end());
    const double maxGrowth = growthMiB.empty() ? 0 : *std::max_element(growthMiB.begin(), growthMiB.end());
    const double maxGap = gapsMs.empty() ? 0 : *std::max_element(gapsMs.begin(), gapsMs.end());
    std::printf("download: chain gaps (ms):");
    for (double gap : gapsMs)
        std::printf(" %.0f", gap);
    std::printf("\n");
    std::printf("download: runs (dialog MiB/s / curl + sync MiB/s = ratio):");
    for (size_t i = 0; i < ratios.size(); ++i)
        std::printf(" %.0f/%.0f=%.2f", rate(dialogSeconds[i]), rate(curlSeconds[i]), ratios[i]);
    std::printf("\n");
    std::printf("download: median dialog %.0f MiB/s (click to saved), curl + sync %.0f MiB/s, against nginx\n",
                rate(median(dialogSeconds)), rate(median(curlSeconds)));
    lf::bench::figure("download_throughput_vs_curl", !failed && int(ratios.size()) == kRounds && worstRatio >= kRatioTarget,
                      "%.2f x in the worst run (target: >= %.2f x in every one of %d runs against curl + sync)",
                      worstRatio, kRatioTarget, kRounds);
    lf::bench::figure("download_memory_growth", !failed && int(growthMiB.size()) == kRounds && maxGrowth <= 32,
                      "%.1f MiB (target: <= 32 MiB in every round, worst shown)", maxGrowth);
    // The program's own pause, not a shorter one: at least the 451 ms less
    // the 5 % a coarse timer may fire early.
    const double minGap = gapsMs.empty() ? 0 : *std::min_element(gapsMs.begin(), gapsMs.end());
    lf::bench::figure("download_chain_gap",
                      !failed && int(gapsMs.size()) == kGapChains * (kGapFiles - 1) && maxGap <= kGapTargetMs
                          && minGap >= kGapLeastMs,
                      "%.0f ms, shortest %.0f ms (target: %.0f to %.0f ms from a file's last byte to the next "
                      "request, worst of %d)",
                      maxGap, minGap, kGapLeastMs, kGapTargetMs, int(gapsMs.size()));
    return lf::bench::exitStatus();
}
