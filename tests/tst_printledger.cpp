// The print history as the program uses it, on a thread of its own: a run
// recorded is in the history, the marks and the "printed before" question;
// two stations on one PostgreSQL server see each other's prints within two
// seconds; with the server stopped, entries wait in the station's file,
// the status says how many, and once it answers again each arrives once.
#include "support/postgresserver.h"
#include "support/testmain.h"

#include "core/ledger/printledger.h"

#include <QProcess>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>

using lf::LedgerEntry;
using lf::LedgerState;
using lf::LedgerStore;
using lf::PrintLedger;

// QSignalSpy keeps signal arguments as QVariant, so the entry type must be known to the meta-type
// system before historyReady's list can be read back with value<QList<LedgerEntry>>().
Q_DECLARE_METATYPE(lf::LedgerEntry)

namespace {

LedgerStore::Server testServer()
{
    return lf::test::testPostgresServer();
}

// Blocks until the control program has ended. A program that can't be started or that crashes
// gives a negative code, so it counts as failure just like a non-zero exit.
bool serverCtl(const char *what)
{
    return QProcess::execute(qEnvironmentVariable("LF_TEST_PG_CTL"), {QString::fromLatin1(what)}) == 0;
}

// Builds a one-portrait entry in which n sets the time offset, the file name and the hash: n = 4
// gives a time four seconds ahead, "Avery Quinn_5150_4.jpg" and the hash "44444444". Tests use
// different n so that one run's hash can't answer for another's.
LedgerEntry printed(const QString &station, int n, LedgerState state = LedgerState::Completed)
{
    LedgerEntry e;
    e.uid = lf::newLedgerUid(station);
    e.recordedAt = QDateTime::currentDateTimeUtc().addSecs(n);
    e.updatedAt = e.recordedAt;
    e.station = station;
    e.printer = QStringLiteral("Photo24");
    e.state = state;
    lf::LedgerPortrait p;
    p.path = QStringLiteral("Avery Quinn_5150_%1.jpg").arg(n);
    p.contentHash = QByteArray::number(n).repeated(8);
    p.name = QStringLiteral("Avery Quinn");
    p.orderId = QStringLiteral("5150");
    p.counts = {0, 0, 1, 2};
    e.portraits << p;
    return e;
}

// Reads the table over a connection of its own, so the result shows what reached the server and
// not what a ledger believes. A failed connection gives the entry "unreachable", which can't be
// mistaken for an empty table.
QStringList serverUids()
{
    LedgerStore store;
    if (!store.openServer(testServer()))
        return {QStringLiteral("unreachable")};
    QSqlQuery query(store.database());
    query.exec(QStringLiteral("SELECT uid FROM print_jobs ORDER BY uid"));
    QStringList uids;
    while (query.next())
        uids << query.value(0).toString();
    return uids;
}

} // namespace

class TestPrintLedger : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void recordedRunIsInTheHistory();
    void contentHashedOnTheLedgersThread();
    void stationsSeeEachOther();
    void offlineEntriesArriveOnce();

private:
    // One folder serves all tests of the object, so each ledger opens its file in a subfolder of
    // its own; sharing one would carry entries from test to test.
    QTemporaryDir folder;
};

// Qt Test runs this before each test function. The server's tables outlive a test, and
// serverUids() is compared with exact lists, so rows left behind would break those comparisons.
void TestPrintLedger::init()
{
    if (!testServer().isSet())
        return;
    LedgerStore store;
    if (store.openServer(testServer())) {
        QSqlQuery query(store.database());
        query.exec(QStringLiteral("DELETE FROM print_items"));
        query.exec(QStringLiteral("DELETE FROM print_jobs"));
    }
}

// Runs after a failed test too. A failing check returns from the test function at once, so
// offlineEntriesArriveOnce() can end with the server stopped; starting it here keeps that failure
// from spreading to later tests.
void TestPrintLedger::cleanup()
{
    if (!testServer().isSet())
        return;
    LedgerStore probe;
    if (!probe.openServer(testServer(), 1))
        serverCtl("start");
}

void TestPrintLedger::recordedRunIsInTheHistory()
{
    PrintLedger ledger;
    // The spy must exist before open(), or the signal could be missed.
    QSignalSpy opened(&ledger, &PrintLedger::opened);
    ledger.open(folder.filePath(QStringLiteral("one/history.sqlite")));
    const LedgerEntry run = printed(QStringLiteral("one"), 1, LedgerState::Sent);
    ledger.record(run);
    ledger.setState(run.uid, LedgerState::Completed, QString(), run.recordedAt.addSecs(30));
    ledger.flush();
    QCOMPARE(opened.count(), 1);
    QCOMPARE(opened.first().first().toString(), QString());
    QVERIFY(ledger.printedBefore(run.portraits.first().contentHash, QStringLiteral("5150")));
    QVERIFY(!ledger.printedBefore(run.portraits.first().contentHash, QStringLiteral("5151")));
    ledger.mark(run.portraits.first().path); // asked for, as a row shown asks
    // The first mark() may return before the answer is known, so its result is ignored and the
    // question is repeated, with a flush each time, until the mark says printed.
    QTRY_VERIFY(QTest::qWaitFor([&] {
        ledger.flush();
        return ledger.mark(run.portraits.first().path).printed;
    }));
    QVERIFY(ledger.status().isEmpty());

    QSignalSpy pages(&ledger, &PrintLedger::historyReady);
    // The call returns a ticket at once and the page comes later by signal, carrying the same
    // ticket. One entry in state Completed shows that setState() changed the recorded run and did
    // not add a second.
    const int ticket = ledger.requestHistory({}, 0, 50);
    QVERIFY(pages.wait(5000));
    QCOMPARE(pages.first().at(0).toInt(), ticket);
    const auto entries = pages.first().at(1).value<QList<LedgerEntry>>();
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.first().uid, run.uid);
    QCOMPARE(entries.first().state, LedgerState::Completed);
    QCOMPARE(pages.first().at(3).toInt(), 1);
}

void TestPrintLedger::contentHashedOnTheLedgersThread()
{
    // A run is recorded with its files, not their hashes: the ledger reads
    // them, so the press of Print never waits for a large file.
    const QString file = folder.filePath(QStringLiteral("Bo Lind_7000_3.jpg"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(QByteArray(3 << 20, 'b'));
    out.close();
    PrintLedger ledger;
    ledger.open(folder.filePath(QStringLiteral("hashed/history.sqlite")));
    LedgerEntry run = printed(QStringLiteral("one"), 9);
    run.portraits.first().path = QStringLiteral("Bo Lind_7000_3.jpg");
    run.portraits.first().orderId = lf::orderIdOfFileName(run.portraits.first().path);
    // With the hash cleared and the file set, a match further down can come only from the ledger
    // having read the 3 MiB file itself.
    run.portraits.first().contentHash.clear();
    run.portraits.first().file = file;
    ledger.record(run);
    // This must come before the file is rewritten below; a hash taken later would be that of the
    // new bytes.
    ledger.flush();
    QCOMPARE(run.portraits.first().orderId, QStringLiteral("7000"));
    // This question takes a name and an order, no content, so it can say no more than "may".
    QVERIFY(ledger.mayHavePrinted(QStringLiteral("Bo Lind_7000_3.jpg"), QStringLiteral("7000")));
    QVERIFY(!ledger.mayHavePrinted(QStringLiteral("Bo Lind_7000_3.jpg"), QStringLiteral("7001")));
    QVERIFY(ledger.printedBefore(lf::contentHashOf(file), QStringLiteral("7000")));
    // The same name holding other pixels is not what was printed.
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write("other");
    out.close();
    QVERIFY(!ledger.printedBefore(lf::contentHashOf(file), QStringLiteral("7000")));
}

void TestPrintLedger::stationsSeeEachOther()
{
    if (!testServer().isSet())
        QSKIP("no PostgreSQL test server (run through scripts/test)");
    PrintLedger a;
    PrintLedger b;
    a.open(folder.filePath(QStringLiteral("a/history.sqlite")), testServer(), 200);
    b.open(folder.filePath(QStringLiteral("b/history.sqlite")), testServer(), 200);
    // Both ledgers finish opening first, so that start-up time isn't counted in the two seconds
    // measured below.
    a.flush();
    b.flush();
    QSignalSpy bChanged(&b, &PrintLedger::changed);
    const LedgerEntry run = printed(QStringLiteral("a"), 2);
    // Started before record(), so the time covers the whole way from a to b. The ledgers have
    // separate files, which leaves the server as their common ground.
    QElapsedTimer shown;
    shown.start();
    a.record(run);
    QTRY_VERIFY_WITH_TIMEOUT(b.printedBefore(run.portraits.first().contentHash, QStringLiteral("5150")), 2000);
    QVERIFY2(shown.elapsed() <= 2000, qPrintable(QString::number(shown.elapsed())));
    b.mark(run.portraits.first().path);
    QTRY_VERIFY(b.mark(run.portraits.first().path).printed);
    QVERIFY(bChanged.count() >= 1);
}

void TestPrintLedger::offlineEntriesArriveOnce()
{
    if (!testServer().isSet())
        QSKIP("no PostgreSQL test server (run through scripts/test)");
    PrintLedger ledger;
    ledger.open(folder.filePath(QStringLiteral("c/history.sqlite")), testServer(), 200);
    const LedgerEntry before = printed(QStringLiteral("c"), 3);
    ledger.record(before);
    ledger.flush();
    QCOMPARE(serverUids(), QStringList{before.uid});

    QVERIFY(serverCtl("stop"));
    QList<LedgerEntry> during;
    for (int n = 4; n < 7; ++n) {
        during << printed(QStringLiteral("c"), n, LedgerState::Sent);
        ledger.record(during.last());
    }
    // The change applies to an entry that is itself still waiting. The status must stay at 3, for
    // n = 4, 5 and 6, and not count the change as a fourth.
    ledger.setState(during.first().uid, LedgerState::Completed, QString(), during.first().recordedAt.addSecs(1));
    QTRY_COMPARE_WITH_TIMEOUT(ledger.status(), QStringLiteral("Print history offline: 3 entries waiting"), 10000);
    // Printing goes on meanwhile: the station's own history has them.
    QVERIFY(ledger.printedBefore(during.first().portraits.first().contentHash, QStringLiteral("5150")));

    QVERIFY(serverCtl("start"));
    QTRY_VERIFY_WITH_TIMEOUT(ledger.status().isEmpty(), 10000);
    QStringList expected{before.uid};
    for (const LedgerEntry &e : during)
        expected << e.uid;
    // serverUids() returns its rows ordered by uid, while this list was built in order of
    // recording. The comparison covers four uids: a lost entry would shorten the server's list and
    // a repeated one lengthen it.
    expected.sort();
    QCOMPARE(serverUids(), expected);
    LedgerStore server;
    QVERIFY(server.openServer(testServer()));
    // The uids alone don't show that the state change made offline arrived too. The second entry,
    // never changed, must still be Sent.
    QCOMPARE(server.entry(during.first().uid)->state, LedgerState::Completed);
    QCOMPARE(server.entry(during.at(1).uid)->state, LedgerState::Sent);
}

LF_TEST_MAIN(TestPrintLedger)
#include "tst_printledger.moc"
