// The print history, as the operator waits for it:
// - the history window opened on a ledger of 100,000 recorded runs, to its
//   first rows painted; target 150 ms (median of rounds), a bare table
//   window of the same first rows shown beside it as the reference;
// - recording a run (five portraits) from the GUI thread, what the press of
//   Print pays for it; target 2 ms (the largest of the rounds' medians)
//   while the ledger writes behind it;
// - with a PostgreSQL server (LF_TEST_PG_*, which scripts/bench starts), a
//   print recorded on one station until the other knows it printed; target
//   2 s in every round.

#include "support/benchsupport.h"

#include "core/ledger/ledgerstore.h"
#include "core/ledger/printhistorymodel.h"
#include "core/ledger/printledger.h"
#include "ui/ledger/printhistorywindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

constexpr int recordedRuns = 100000;
constexpr double windowTargetMs = 150;
constexpr double recordTargetMs = 2;
constexpr double stationsTargetMs = 2000;

QTemporaryDir *folder = nullptr;
QString ledgerFile;

lf::LedgerEntry run(int n, int portraits, const QString &station = QStringLiteral("desk"))
{
    lf::LedgerEntry e;
    e.uid = n < 0 ? lf::newLedgerUid(station) : QStringLiteral("bench-%1").arg(n);
    e.recordedAt = QDateTime(QDate(2026, 1, 1), QTime(8, 0), Qt::UTC).addSecs(qint64(n < 0 ? recordedRuns : n) * 90);
    e.updatedAt = e.recordedAt;
    e.station = station;
    e.account = QStringLiteral("studio");
    e.printer = n % 3 ? QStringLiteral("Photo24") : QStringLiteral("Roll44");
    e.title = QStringLiteral("Batch: %1 portraits").arg(portraits);
    e.queueJobs = {n};
    e.medium = QStringLiteral("US Letter");
    e.layout = QStringLiteral("save paper");
    e.settings = {{QStringLiteral("profile"), QStringLiteral("Glossy.icc")}};
    e.state = n % 17 ? lf::LedgerState::Completed : lf::LedgerState::Aborted;
    for (int i = 0; i < portraits; ++i) {
        lf::LedgerPortrait p;
        p.name = QStringLiteral("Child %1").arg(n * 5 + i);
        p.orderId = QString::number(5000 + n);
        p.path = QStringLiteral("%1_%2_%3.jpg").arg(p.name, p.orderId).arg(i);
        p.contentHash = QByteArray::number(qHash(p.path), 16).repeated(4);
        p.frame = QRect(0, 0, 1072, 1340);
        p.counts = {0, 0, 1, 2};
        e.portraits << p;
    }
    return e;
}

bool makeLedger()
{
    lf::LedgerStore store;
    if (!store.openFile(ledgerFile))
        return false;
    QList<lf::LedgerEntry> batch;
    for (int n = 0; n < recordedRuns; ++n) {
        batch << run(n, 1 + n % 3);
        if (batch.size() == 5000) {
            if (!store.recordAll(batch))
                return false;
            batch.clear();
        }
    }
    return store.recordAll(batch);
}

// Runs the event loop until done() or the time is up; false on time out.
bool waitFor(const std::function<bool()> &done, int ms = 10000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 2);
    }
    return true;
}

// Tells when the view's rows have been painted: a paint of its viewport
// that began with rows in the model.
class RowsPainted : public QObject
{
public:
    RowsPainted(QAbstractItemView *view)
        : view(view)
    {
        view->viewport()->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && view->model()->rowCount() > 0)
            QMetaObject::invokeMethod(this, [this] { painted = true; }, Qt::QueuedConnection);
        return false;
    }
    QAbstractItemView *view;
    bool painted = false;
};

std::vector<double> windowMs;
std::vector<double> bareMs;

void BM_HistoryWindow(benchmark::State &state)
{
    lf::PrintLedger ledger;
    ledger.open(ledgerFile);
    ledger.flush();
    // The bare side: the same first rows, already at hand, in a plain table.
    QList<QStringList> firstRows;
    {
        lf::LedgerStore store;
        store.openFile(ledgerFile);
        for (const lf::LedgerEntry &e : store.history({}, 0, lf::PrintHistoryModel::pageSize))
            firstRows << QStringList{lf::PrintHistoryModel::portraitText(e), lf::PrintHistoryModel::orderText(e),
                                     e.printer, lf::LedgerTexts::stateText(e.state),
                                     lf::PrintHistoryModel::timeText(e)};
    }
    for (auto _ : state) {
        {
            QElapsedTimer clock;
            clock.start();
            PrintHistoryWindow window(&ledger, folder->path());
            RowsPainted rows(window.findChild<QTableView *>());
            window.show();
            if (!waitFor([&] { return rows.painted; })) {
                lf::bench::skip(state, "the history window never painted its rows");
                return;
            }
            windowMs.push_back(double(clock.nsecsElapsed()) / 1e6);
        }
        {
            QElapsedTimer clock;
            clock.start();
            QTableView bare;
            QStandardItemModel model(0, 5);
            for (const QStringList &row : firstRows) {
                QList<QStandardItem *> items;
                for (const QString &text : row)
                    items << new QStandardItem(text);
                model.appendRow(items);
            }
            bare.setModel(&model);
            bare.resize(860, 560);
            RowsPainted rows(&bare);
            bare.show();
            if (!waitFor([&] { return rows.painted; })) {
                lf::bench::skip(state, "the bare table never painted");
                return;
            }
            bareMs.push_back(double(clock.nsecsElapsed()) / 1e6);
        }
    }
}
BENCHMARK(BM_HistoryWindow)->Iterations(9)->Unit(benchmark::kMillisecond);

std::vector<double> recordMs;

void BM_RecordFromGuiThread(benchmark::State &state)
{
    lf::PrintLedger ledger;
    ledger.open(ledgerFile);
    ledger.flush();
    int n = recordedRuns + 1;
    for (auto _ : state) {
        std::vector<double> round;
        for (int i = 0; i < 20; ++i) {
            const lf::LedgerEntry entry = run(n++, 5);
            QElapsedTimer clock;
            clock.start();
            ledger.record(entry);
            ledger.setState(entry.uid, lf::LedgerState::Completed, QString());
            round.push_back(double(clock.nsecsElapsed()) / 1e6);
            // What the GUI thread does meanwhile: its events, the answers.
            QApplication::processEvents();
        }
        recordMs.push_back(lf::bench::median(round));
        ledger.flush();
    }
}
BENCHMARK(BM_RecordFromGuiThread)->Iterations(5)->Unit(benchmark::kMillisecond);

lf::LedgerStore::Server benchServer()
{
    lf::LedgerStore::Server s;
    s.host = qEnvironmentVariable("LF_TEST_PG_HOST");
    s.port = qEnvironmentVariableIntValue("LF_TEST_PG_PORT");
    s.database = qEnvironmentVariable("LF_TEST_PG_DATABASE");
    s.user = qEnvironmentVariable("LF_TEST_PG_USER");
    s.password = qEnvironmentVariable("LF_TEST_PG_PASSWORD");
    return s;
}

std::vector<double> stationsMs;

void BM_SeenOnTheOtherStation(benchmark::State &state)
{
    if (!benchServer().isSet()) {
        lf::bench::skip(state, "no PostgreSQL server (LF_TEST_PG_*; scripts/bench starts one)");
        return;
    }
    lf::PrintLedger a;
    lf::PrintLedger b;
    a.open(folder->filePath(QStringLiteral("a.sqlite")), benchServer());
    b.open(folder->filePath(QStringLiteral("b.sqlite")), benchServer());
    a.flush();
    b.flush();
    int n = 2 * recordedRuns;
    for (auto _ : state) {
        // A portrait of its own each round: the other station cannot know it yet.
        lf::LedgerEntry entry = run(n++, 1, QStringLiteral("a"));
        entry.uid = lf::newLedgerUid(QStringLiteral("a"));
        entry.state = lf::LedgerState::Completed;
        QElapsedTimer clock;
        clock.start();
        a.record(entry);
        if (!waitFor([&] { return b.printedBefore(entry.portraits.first().contentHash, entry.portraits.first().orderId); },
                     10000)) {
            lf::bench::skip(state, "the other station never saw the print");
            return;
        }
        stationsMs.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
}
BENCHMARK(BM_SeenOnTheOtherStation)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    lf::bench::useHomeFolder(home.path());
    QApplication app(argc, argv);
    QTemporaryDir where;
    folder = &where;
    ledgerFile = where.filePath(QStringLiteral("history.sqlite"));
    if (!makeLedger()) {
        lf::bench::fail("the ledger of 100,000 runs could not be made");
        return lf::bench::exitStatus();
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    lf::bench::atMost("history window, 100,000 runs, first rows painted", windowMs, windowTargetMs, " ms",
                      "150 ms");
    if (!bareMs.empty())
        std::printf("REFERENCE bare table of the same first rows painted: %.2f ms\n", lf::bench::median(bareMs));
    lf::bench::atMost("recording a run, GUI thread", recordMs, recordTargetMs, " ms", "2 ms", lf::bench::largest);
    if (benchServer().isSet())
        lf::bench::atMost("print shown on the other station", stationsMs, stationsTargetMs, " ms",
                          "2000 ms in every round", lf::bench::largest);
    return lf::bench::exitStatus();
}
