// The printed marks of a 10,000-portrait folder, as the operator waits for
// them: the main window opened on the folder until every row is listed and
// the window has settled, with a print history holding a completed print
// of every portrait (its marks in) against the same folder with an empty
// history, alternating in one run. Target: the marks add at most 10 % to
// the listing (median of the rounds).

#include "support/benchsupport.h"

#include "core/ledger/ledgerstore.h"
#include "core/ledger/printledger.h"
#include "ui/app/application.h"
#include "ui/browser/mainwindow.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>

#include <unistd.h>

#include <vector>

namespace {

constexpr int kPortraits = 10000;
QString portraitDir;
QString historyWithMarks; // a history of a print of every portrait
std::vector<double> markedMs, plainMs;

bool makeFolder(const QString &dir)
{
    QImage image(64, 80, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QString first = dir + QStringLiteral("/Child 0_5000_0.jpg");
    if (!image.save(first, "JPEG"))
        return false;
    for (int i = 1; i < kPortraits; ++i) {
        const QByteArray to = QFile::encodeName(dir + QStringLiteral("/Child %1_%2_%1.jpg").arg(i).arg(5000 + i));
        if (::link(QFile::encodeName(first).constData(), to.constData()) != 0)
            return false;
    }
    return true;
}

bool makeHistory(const QString &file)
{
    lf::LedgerStore store;
    if (!store.openFile(file))
        return false;
    QList<lf::LedgerEntry> entries;
    for (int i = 0; i < kPortraits; ++i) {
        lf::LedgerEntry e;
        e.uid = QStringLiteral("marks-%1").arg(i);
        e.recordedAt = QDateTime(QDate(2027, 1, 4), QTime(9, 0), Qt::UTC).addSecs(i);
        e.updatedAt = e.recordedAt;
        e.printer = QStringLiteral("Photo24");
        e.state = lf::LedgerState::Completed;
        lf::LedgerPortrait p;
        p.path = QStringLiteral("Child %1_%2_%1.jpg").arg(i).arg(5000 + i);
        p.name = QStringLiteral("Child %1").arg(i);
        p.orderId = QString::number(5000 + i);
        p.contentHash = QByteArray::number(i).repeated(4);
        p.counts = {0, 0, 1, 2};
        e.portraits << p;
        entries << e;
    }
    return store.recordAll(entries);
}

template <typename Done>
bool runUntil(Done done, int timeoutMs)
{
    QElapsedTimer guard;
    guard.start();
    while (!done()) {
        if (guard.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

void settle()
{
    bool turned = false;
    QTimer::singleShot(0, [&] { turned = true; });
    runUntil([&] { return turned; }, 10000);
}

// The window on the folder, with the history file as it is now: until the
// list holds every row, the history has answered (with the marks of the rows
// shown, when expectedMarks) and the window has painted what that changed.
double listing(int expectedMarks)
{
    QElapsedTimer timer;
    timer.start();
    MainWindow window;
    window.portrait_dir = portraitDir;
    window.resize(1201, 800);
    window.rescanPortraits();
    auto *list = window.findChild<QListWidget *>(QStringLiteral("job_list"));
    window.show();
    bool opened = false;
    QObject::connect(window.printLedger, &lf::PrintLedger::changed, [&] { opened = true; });
    const bool done = runUntil(
        [&] {
            // With a history, until the rows shown have their marks.
            return list->count() == kPortraits && opened
                   && (expectedMarks == 0 || !window.printLedger->marks().isEmpty());
        },
        120000);
    settle();
    const double ms = timer.nsecsElapsed() / 1e6;
    if (!done)
        lf::bench::fail("the listing or its marks never came");
    window.waitForPicture();
    return ms;
}

void BM_ListWithMarks(benchmark::State &state)
{
    const QString file = MainWindow::printHistoryFile();
    for (auto _ : state) {
        for (const char *suffix : {"", "-wal", "-shm"})
            QFile::remove(file + QLatin1String(suffix));
        plainMs.push_back(listing(0));
        for (const char *suffix : {"", "-wal", "-shm"})
            QFile::remove(file + QLatin1String(suffix));
        QFile::copy(historyWithMarks, file);
        markedMs.push_back(listing(kPortraits));
    }
}
BENCHMARK(BM_ListWithMarks)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    lf::bench::useHomeFolder(home.path());
    lf::setApplicationIdentity();
    QApplication app(argc, argv);
    QTemporaryDir work;
    portraitDir = work.filePath(QStringLiteral("portraits"));
    historyWithMarks = work.filePath(QStringLiteral("marks.sqlite"));
    QDir().mkpath(portraitDir);
    QDir().mkpath(QFileInfo(MainWindow::printHistoryFile()).absolutePath());
    if (!makeFolder(portraitDir) || !makeHistory(historyWithMarks)) {
        lf::bench::fail("the folder or its history could not be made");
        return lf::bench::exitStatus();
    }
    {
        // One file: the copy must hold what the journal had.
        lf::LedgerStore store;
        store.openFile(historyWithMarks);
        QSqlQuery(store.database()).exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (markedMs.empty() || plainMs.empty()) {
        lf::bench::noMeasurement("printed marks, 10,000 portraits", "at most 1.10 x the listing without");
    } else {
        const double ratio = lf::bench::median(markedMs) / lf::bench::median(plainMs);
        lf::bench::figure("printed marks, 10,000 portraits", ratio <= 1.10,
                          "%.3f x the listing without (%.1f ms against %.1f ms; target: at most 1.10 x)", ratio,
                          lf::bench::median(markedMs), lf::bench::median(plainMs));
    }
    return lf::bench::exitStatus();
}
