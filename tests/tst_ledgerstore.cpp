// The print history's database, on both engines it runs on: SQLite in a
// temporary folder and the PostgreSQL server that scripts/test starts. An
// entry comes back as recorded and only once; the history filters, pages
// and counts; states only move forward; the list's marks and the "printed
// before" question; the queue of entries for the server keeps its order.
// A damaged, newer or linked file is set aside, never overwritten; two
// stations on one server see each other's entries and are told of them.
#include "support/postgresserver.h"
#include "support/testmain.h"

#include "core/ledger/ledgerstore.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QTemporaryDir>

using lf::LedgerEntry;
using lf::LedgerPortrait;
using lf::LedgerState;
using lf::LedgerStore;

namespace {

LedgerStore::Server testServer()
{
    return lf::test::testPostgresServer();
}

// Day and time in January 2027 as the local clock shows them, then turned into UTC. The day
// filters and the mark texts are expected in local terms, so at(5, 14, 2) has to read "5 Jan
// 14:02" in whatever time zone the tests run.
QDateTime at(int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2027, 1, day), QTime(hour, minute), Qt::LocalTime).toUTC();
}

// The hash is taken from the made-up path, not from a picture, so the same name and order give the
// same path and content hash, and another name or order gives others. In counts the first number
// is for 16x20, the third for 8x10 and the fourth for 5x7, as the mark texts in
// marksAndPrintedBefore() expect.
LedgerPortrait portrait(const QString &name, const QString &order, std::array<int, 4> counts)
{
    LedgerPortrait p;
    p.path = QStringLiteral("%1_%2_1.jpg").arg(name, order);
    p.contentHash = QCryptographicHash::hash(p.path.toUtf8(), QCryptographicHash::Sha256).toHex();
    p.name = name;
    p.orderId = order;
    p.frame = QRect(10, 20, 800, 1000);
    p.counts = counts;
    return p;
}

LedgerEntry entry(const QString &uid, const QDateTime &when, const QList<LedgerPortrait> &portraits,
                  LedgerState state = LedgerState::Sent, const QString &printer = QStringLiteral("Photo24"))
{
    LedgerEntry e;
    e.uid = uid;
    e.recordedAt = when;
    // The state begins with the time of recording, so the later setState() and upsert() calls in
    // the tests are judged against this time.
    e.updatedAt = when;
    e.station = QStringLiteral("station-a");
    e.account = QStringLiteral("studio");
    e.printer = printer;
    e.title = QStringLiteral("Batch: %1 portraits").arg(portraits.size());
    // Two job numbers here, and a text beside a number in the settings, let the whole-entry
    // comparison in entryComesBackOnce() cover a list and mixed value types.
    e.queueJobs = {41, 42};
    e.medium = QStringLiteral("US Letter");
    e.layout = QStringLiteral("save paper");
    e.settings = {{QStringLiteral("profile"), QStringLiteral("Glossy.icc")}, {QStringLiteral("intent"), 1}};
    e.state = state;
    e.portraits = portraits;
    return e;
}

// Keeps the order of the entries, so comparing its result checks the sorting as well as which
// entries came back.
QStringList uidsOf(const QList<LedgerEntry> &entries)
{
    QStringList uids;
    for (const LedgerEntry &e : entries)
        uids << e.uid;
    return uids;
}

} // namespace

class TestLedgerStore : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase() once before the tests, and init() and cleanup() around each
    // test function, again for each of its data rows. The SQLite row and the PostgreSQL row of one
    // test therefore share no entries.
    void initTestCase();
    void init();
    void cleanup();

    // Qt Test finds the rows by name: the slot ending in _data runs first and fills the table for
    // the slot without the ending. Renaming one means renaming the other.
    void entryComesBackOnce_data();
    void entryComesBackOnce();
    void historyFiltersAndPages_data();
    void historyFiltersAndPages();
    void statesMoveForward_data();
    void statesMoveForward();
    void marksAndPrintedBefore_data();
    void marksAndPrintedBefore();
    void outboxKeepsOrder_data();
    void outboxKeepsOrder();

    void unusableFileSetAside_data();
    void unusableFileSetAside();
    void fileReopenedKeepsEntries();

    void stationsShareTheServer();
    void unreachableServerSaysSo();

private:
    // Opens the store on the engine the row names; false (and skips) when
    // that engine is not here.
    bool open(LedgerStore &store);

    QTemporaryDir folder;
    QString ledgerPath;
};

void TestLedgerStore::initTestCase()
{
    QVERIFY(folder.isValid());
    // The ledger folder inside the temporary one is not created here, so openFile() has to succeed
    // on a path whose folder does not exist yet.
    ledgerPath = folder.filePath(QStringLiteral("ledger/print-history.sqlite"));
}

void TestLedgerStore::init()
{
    // Every case begins on an empty history of its engine.
    QFile::remove(ledgerPath);
    // SQLite in WAL mode keeps recent commits in the -wal file and an index to them in -shm. Left
    // behind, they would belong to a database that is gone, so they go together with it. Removing
    // a file that is not there just returns false.
    QFile::remove(ledgerPath + QStringLiteral("-wal"));
    QFile::remove(ledgerPath + QStringLiteral("-shm"));
    // The server is emptied before SQLite rows too, since the row is not looked at here. A failed
    // open is passed over: a case that needs the server reports it through its own open. The
    // tables stay and lose their rows.
    if (testServer().isSet()) {
        LedgerStore store;
        if (store.openServer(testServer())) {
            QSqlQuery query(store.database());
            query.exec(QStringLiteral("DELETE FROM print_items"));
            query.exec(QStringLiteral("DELETE FROM print_jobs"));
            query.exec(QStringLiteral("DELETE FROM ledger_outbox"));
        }
    }
}

void TestLedgerStore::cleanup()
{
    // A case that stopped the server starts it again for the next.
    if (const QString ctl = qEnvironmentVariable("LF_TEST_PG_CTL"); !ctl.isEmpty()) {
        // The start command runs only when the probe cannot connect, so a server that is still up
        // is left alone. With LF_TEST_PG_CTL unset or empty, nothing is probed at all.
        LedgerStore probe;
        if (!probe.openServer(testServer(), 1))
            QProcess::execute(ctl, {QStringLiteral("start")});
    }
}

bool TestLedgerStore::open(LedgerStore &store)
{
    // Reads the column that engines() adds, so this works only in a test whose rows have it. For a
    // server that is not set up the result is a plain false with no text in problem();
    // OPEN_OR_SKIP checks for that case first and does the skipping.
    QFETCH(bool, onServer);
    if (!onServer)
        return store.openFile(ledgerPath);
    if (!testServer().isSet())
        return false;
    return store.openServer(testServer());
}

// A macro because QSKIP and QVERIFY2 return from the function they stand in: inside a helper they
// would leave the helper and the test would run on with a closed store. The server check comes
// before open(), so an absent server counts as skipped, not failed. The do-while makes it one
// statement and keeps its onServer out of the test's scope.
#define OPEN_OR_SKIP(store)                                                                   \
    do {                                                                                      \
        QFETCH(bool, onServer);                                                               \
        if (onServer && !testServer().isSet())                                                \
            QSKIP("no PostgreSQL test server (run through scripts/test)");                    \
        QVERIFY2(open(store), qPrintable(store.problem()));                                   \
    } while (false)

// The rows shared by the tests that must behave alike on both engines; each such test runs once
// per row.
static void engines()
{
    QTest::addColumn<bool>("onServer");
    QTest::newRow("SQLite") << false;
    QTest::newRow("PostgreSQL") << true;
}

void TestLedgerStore::entryComesBackOnce_data() { engines(); }

void TestLedgerStore::entryComesBackOnce()
{
    LedgerStore store;
    OPEN_OR_SKIP(store);
    LedgerPortrait turned = portrait(QStringLiteral("Emma and Leo"), QStringLiteral("5151"), {0, 1, 2, 0});
    turned.turned = true;
    turned.strip11x14 = 37;
    const LedgerEntry recorded =
        entry(QStringLiteral("a-1"), at(5, 14, 2),
              {portrait(QStringLiteral("Avery Quinn"), QStringLiteral("5150"), {0, 0, 1, 2}), turned});
    QVERIFY2(store.record(recorded), qPrintable(store.problem()));
    // Recorded again (a retry after a lost answer): nothing changes.
    LedgerEntry again = recorded;
    // The copy keeps the uid but differs in printer and portraits. Had the second record()
    // replaced or merged anything, the comparison of the whole entry below would fail. It still
    // returns true, so a retry counts as success.
    again.printer = QStringLiteral("Other");
    again.portraits.removeLast();
    QVERIFY(store.record(again));
    const auto read = store.entry(QStringLiteral("a-1"));
    QVERIFY(read.has_value());
    QCOMPARE(*read, recorded);
    QCOMPARE(store.count({}), 1);
    QVERIFY(!store.entry(QStringLiteral("none")).has_value());
    // A bare run (no queue job yet, no settings, a portrait without hash or
    // order) is recorded as it is.
    LedgerEntry bare;
    bare.uid = QStringLiteral("a-2");
    bare.recordedAt = at(5, 15);
    bare.updatedAt = bare.recordedAt;
    // A portrait with nothing filled in still counts as one: it must come back with the entry and
    // not be dropped for its empty fields.
    bare.portraits << LedgerPortrait();
    QVERIFY2(store.record(bare), qPrintable(store.problem()));
    QCOMPARE(store.entry(QStringLiteral("a-2"))->portraits.size(), 1);
}

void TestLedgerStore::historyFiltersAndPages_data() { engines(); }

void TestLedgerStore::historyFiltersAndPages()
{
    LedgerStore store;
    OPEN_OR_SKIP(store);
    const auto avery = portrait(QStringLiteral("Avery Quinn"), QStringLiteral("5150"), {0, 0, 1, 0});
    // The name holds % and _, the wildcards of SQL's LIKE, for the two filter cases that search
    // for them literally.
    const auto ida = portrait(QStringLiteral("Ida 100%_x"), QStringLiteral("900"), {1, 0, 0, 0});
    QVERIFY(store.record(entry(QStringLiteral("j1"), at(3, 9), {avery}, LedgerState::Completed)));
    // One minute before midnight, and j3 one minute after it: two minutes apart but on different
    // local days, so a day filter that cut at the UTC day or rounded would mix them up.
    QVERIFY(store.record(entry(QStringLiteral("j2"), at(4, 23, 59), {ida}, LedgerState::Aborted)));
    QVERIFY(store.record(entry(QStringLiteral("j3"), at(5, 0, 1), {avery, ida}, LedgerState::Completed,
                               QStringLiteral("Roll44"))));
    QVERIFY(store.record(entry(QStringLiteral("j4"), at(5, 8), {ida}, LedgerState::Cancelled)));

    // Newest first, in pages.
    QCOMPARE(uidsOf(store.history({}, 0, 10)), QStringList({"j4", "j3", "j2", "j1"}));
    // The second argument is the number of entries to pass over, not a page number: skipping j4
    // and taking two gives j3 and j2, where page 1 of size 2 would give j2 and j1.
    QCOMPARE(uidsOf(store.history({}, 1, 2)), QStringList({"j3", "j2"}));
    // The limit counts entries, not portraits: j3 comes first on this page and still has both of
    // its portraits.
    QCOMPARE(store.history({}, 1, 2).first().portraits.size(), 2);

    struct Case
    {
        // Filled in the order text, first day, last day, states. Both days are included, and an
        // empty text, an unset date or an empty list of states does not narrow the result.
        lf::LedgerFilter filter;
        QStringList uids;
    };
    // The parts of a filter are joined by "and": in the last case j2 falls out by its day and j4
    // by its state, which leaves j3. In the "1_0" case a wildcard _ would match the 150 in order
    // 5150 and the 100 in Ida's name, so the empty result shows that it was taken literally.
    const Case cases[] = {
        {{QStringLiteral("avery"), {}, {}, {}}, {"j3", "j1"}},       // a name, any case
        {{QStringLiteral("5150"), {}, {}, {}}, {"j3", "j1"}},        // an order
        {{QStringLiteral("roll44"), {}, {}, {}}, {"j3"}},            // a printer
        {{QStringLiteral("100%"), {}, {}, {}}, {"j4", "j3", "j2"}},  // % taken literally
        {{QStringLiteral("1_0"), {}, {}, {}}, {}},                   // _ too
        {{QString(), QDate(2027, 1, 4), QDate(2027, 1, 4), {}}, {"j2"}}, // one whole day
        {{QString(), QDate(2027, 1, 5), QDate(), {}}, {"j4", "j3"}},
        {{QString(), QDate(), QDate(2027, 1, 3), {}}, {"j1"}},
        {{QString(), {}, {}, {LedgerState::Completed}}, {"j3", "j1"}},
        {{QString(), {}, {}, {LedgerState::Aborted, LedgerState::Cancelled}}, {"j4", "j2"}},
        {{QStringLiteral("ida"), QDate(2027, 1, 5), {}, {LedgerState::Completed}}, {"j3"}},
    };
    for (const Case &c : cases) {
        QCOMPARE(uidsOf(store.history(c.filter, 0, 10)), c.uids);
        // count() takes no page, yet has to agree with history() under the same filter. The limit
        // of 10 is above the four entries recorded, so the page holds the full result.
        QCOMPARE(store.count(c.filter), c.uids.size());
    }
}

void TestLedgerStore::statesMoveForward_data() { engines(); }

void TestLedgerStore::statesMoveForward()
{
    LedgerStore store;
    OPEN_OR_SKIP(store);
    const auto avery = portrait(QStringLiteral("Avery Quinn"), QStringLiteral("5150"), {0, 0, 1, 0});
    QVERIFY(store.record(entry(QStringLiteral("s1"), at(5, 10), {avery})));
    // The time decides, not the kind of state: Aborted at 10:05 stands against the Completed of
    // 10:01 told after it. That late call still returns true, as being overtaken is not an error.
    QVERIFY(store.setState(QStringLiteral("s1"), LedgerState::Aborted, QStringLiteral("Out of paper"), at(5, 10, 5)));
    // A state seen before the one recorded (told late) does not undo it.
    QVERIFY(store.setState(QStringLiteral("s1"), LedgerState::Completed, QString(), at(5, 10, 1)));
    auto read = store.entry(QStringLiteral("s1"));
    QCOMPARE(read->state, LedgerState::Aborted);
    QCOMPARE(read->reason, QStringLiteral("Out of paper"));
    QCOMPARE(read->updatedAt, at(5, 10, 5));
    // The same entry arriving from its station with a newer state takes it;
    // with an older one, not.
    LedgerEntry fromStation = *read;
    // The copy has the stored uid, so upsert() updates that entry instead of adding one. The
    // stored time is 10:05: Completed at 10:09 is newer and is taken, then Cancelled at 10:07 is
    // older than 10:09 and changes nothing, though upsert() returns true both times.
    fromStation.state = LedgerState::Completed;
    fromStation.reason.clear();
    fromStation.updatedAt = at(5, 10, 9);
    QVERIFY(store.upsert(fromStation));
    QCOMPARE(store.entry(QStringLiteral("s1"))->state, LedgerState::Completed);
    fromStation.state = LedgerState::Cancelled;
    fromStation.updatedAt = at(5, 10, 7);
    QVERIFY(store.upsert(fromStation));
    QCOMPARE(store.entry(QStringLiteral("s1"))->state, LedgerState::Completed);
    QCOMPARE(store.count({}), 1);
}

void TestLedgerStore::marksAndPrintedBefore_data() { engines(); }

void TestLedgerStore::marksAndPrintedBefore()
{
    LedgerStore store;
    OPEN_OR_SKIP(store);
    const auto avery = portrait(QStringLiteral("Avery Quinn"), QStringLiteral("5150"), {0, 0, 1, 2});
    const auto ida = portrait(QStringLiteral("Ida"), QStringLiteral("900"), {1, 0, 0, 0});
    const auto bo = portrait(QStringLiteral("Bo"), QStringLiteral("901"), {0, 0, 0, 1});
    QVERIFY(store.record(entry(QStringLiteral("m1"), at(5, 14, 2), {avery}, LedgerState::Completed)));
    QVERIFY(store.record(entry(QStringLiteral("m2"), at(5, 15), {ida}, LedgerState::Completed)));
    // The state stays Completed but its time moves from 15:00 to 15:01. The mark's text below
    // shows 15:01, so marks go by the time of the state, not by the time of recording.
    QVERIFY(store.setState(QStringLiteral("m2"), LedgerState::Completed, QString(), at(5, 15, 1)));
    // A later, aborted run of the portrait that m2 completed. Its mark must carry both facts,
    // printed and failed, rather than the newest one alone.
    QVERIFY(store.record(entry(QStringLiteral("m3"), at(5, 16), {ida}, LedgerState::Aborted)));
    QVERIFY(store.record(entry(QStringLiteral("m4"), at(5, 17), {bo}, LedgerState::Cancelled)));
    QVERIFY(store.record(entry(QStringLiteral("m5"), at(5, 18), {bo}, LedgerState::Sent)));

    const QHash<QString, lf::PrintedMark> marks = store.marks();
    // Marks are keyed by the portrait's path. Of the three portraits, Bo has one cancelled and one
    // pending run and so gets no mark.
    QCOMPARE(marks.size(), 2); // cancelled and pending runs leave none
    const lf::PrintedMark averyMark = marks.value(avery.path);
    QVERIFY(averyMark.printed && !averyMark.failed);
    QCOMPARE(averyMark.text(), QStringLiteral("Printed: 1 x 8x10, 2 x 5x7 on Photo24, 5 Jan 14:02"));
    const lf::PrintedMark idaMark = marks.value(ida.path);
    QVERIFY(idaMark.printed && idaMark.failed);
    QVERIFY2(idaMark.text().startsWith(QStringLiteral("Printed: 1 x 16x20 on Photo24, 5 Jan 15:01\nNot printed:")),
             qPrintable(idaMark.text()));

    // Printed before: the same content for the same order, completed.
    QCOMPARE(store.completedPrintOf(avery.contentHash, avery.orderId)->uid, QStringLiteral("m1"));
    // The newest run of this portrait is m3, but it was aborted, so the answer is the completed
    // m2.
    QCOMPARE(store.completedPrintOf(ida.contentHash, ida.orderId)->uid, QStringLiteral("m2"));
    // The content alone is not enough: the same picture under another order has not been printed
    // before. Bo's runs match in content and order, but none was completed.
    QVERIFY(!store.completedPrintOf(avery.contentHash, QStringLiteral("other order")).has_value());
    QVERIFY(!store.completedPrintOf(bo.contentHash, bo.orderId).has_value());
}

void TestLedgerStore::outboxKeepsOrder_data() { engines(); }

void TestLedgerStore::outboxKeepsOrder()
{
    LedgerStore store;
    OPEN_OR_SKIP(store);
    QCOMPARE(store.waitingCount(), 0);
    // Queued out of alphabetical order on purpose, so that a queue sorted by uid would not pass
    // for one kept in order of arrival.
    for (const char *uid : {"o3", "o1", "o2"})
        QVERIFY(store.queueForServer(QString::fromLatin1(uid)));
    QVERIFY(store.queueForServer(QStringLiteral("o3"))); // a state change keeps its place
    QCOMPARE(store.waitingForServer(10), QStringList({"o3", "o1", "o2"}));
    QCOMPARE(store.waitingForServer(2), QStringList({"o3", "o1"}));
    QVERIFY(store.sentToServer(QStringLiteral("o3")));
    QVERIFY(store.queueForServer(QStringLiteral("o3"))); // changed after it was sent: at the end
    QCOMPARE(store.waitingForServer(10), QStringList({"o1", "o2", "o3"}));
    QCOMPARE(store.waitingCount(), 3);
}

void TestLedgerStore::unusableFileSetAside_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("words");
    QTest::newRow("damaged") << "damaged" << "could not be read (it is damaged)";
    QTest::newRow("truncated database") << "truncated" << "could not be read (it is damaged)";
    QTest::newRow("newer version") << "newer" << "written by a newer version";
    QTest::newRow("a link") << "link" << "was a link";
}

void TestLedgerStore::unusableFileSetAside()
{
    QFETCH(QString, kind);
    QFETCH(QString, words);
    QDir().mkpath(QFileInfo(ledgerPath).absolutePath());
    const QString elsewhere = folder.filePath(QStringLiteral("elsewhere.txt"));
    QByteArray before;
    if (kind == QLatin1String("damaged")) {
        // The size is given because the header text ends in a zero byte that belongs to it. With a
        // correct header and filler up to 4096 bytes, the damage shows only to a check that reads
        // past the header.
        before = QByteArray("SQLite format 3\0", 16) + QByteArray(4080, '\x5a');
    } else if (kind == QLatin1String("truncated") || kind == QLatin1String("newer")) {
        {
            // The inner scope closes the store before the file is read, and rewritten, below it.
            LedgerStore store;
            QVERIFY(store.openFile(ledgerPath));
            for (int i = 0; i < 200; ++i)
                QVERIFY(store.record(entry(QStringLiteral("t%1").arg(i), at(5, 9),
                                           {portrait(QStringLiteral("P%1").arg(i), QStringLiteral("1"), {0, 0, 1, 0})})));
            if (kind == QLatin1String("newer")) {
                QSqlQuery query(store.database());
                QVERIFY(query.exec(QStringLiteral("UPDATE ledger_meta SET value = '99' WHERE name = 'schema_version'")));
            }
            // Moves the commits still in the -wal file into the database file and empties the
            // former. Without it the bytes read into before might lack the latest entries or the
            // changed schema version.
            QSqlQuery(store.database()).exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        }
        QFile file(ledgerPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        before = file.readAll();
        if (kind == QLatin1String("truncated"))
            before = before.left(before.size() / 2);
    }
    if (kind == QLatin1String("link")) {
        QFile target(elsewhere);
        QVERIFY(target.open(QIODevice::WriteOnly));
        target.write("not the ledger's");
        target.close();
        QVERIFY(QFile::link(elsewhere, ledgerPath));
    } else {
        QFile file(ledgerPath);
        // Truncate matters for the halved database: written over the longer file without it, the
        // old second half would remain and the file would be whole again.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(before);
    }

    LedgerStore store;
    // Opening succeeds although problem() has text: the text then tells of the file set aside, and
    // keptAside() holds its path. A text in problem() alone is therefore no sign of a failed open.
    QVERIFY2(store.openFile(ledgerPath), qPrintable(store.problem()));
    QVERIFY2(store.problem().contains(words), qPrintable(store.problem()));
    QVERIFY(!store.keptAside().isEmpty());
    QVERIFY(store.problem().contains(store.keptAside()));
    // A new history works at once; the old file is kept as it was.
    QVERIFY(store.record(entry(QStringLiteral("new"), at(5, 9), {})));
    // Just the new entry counts; nothing is carried over, even from the "newer" file, which holds
    // 200 readable ones.
    QCOMPARE(store.count({}), 1);
    if (kind == QLatin1String("link")) {
        // The link itself was moved aside and a regular file took its place. Opening through the
        // link would have written into a file that is not the ledger's.
        QVERIFY(QFileInfo(store.keptAside()).isSymLink());
        QFile target(elsewhere);
        QVERIFY(target.open(QIODevice::ReadOnly));
        QCOMPARE(target.readAll(), QByteArray("not the ledger's"));
        QVERIFY(!QFileInfo(ledgerPath).isSymLink());
    } else {
        QFile kept(store.keptAside());
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), before);
    }
}

void TestLedgerStore::fileReopenedKeepsEntries()
{
    {
        LedgerStore store;
        QVERIFY(store.openFile(ledgerPath));
        QVERIFY(store.record(entry(QStringLiteral("k1"), at(5, 9), {})));
    }
    // Opened after the first store has closed. A sound file must not be taken for an unusable one,
    // so both problem() and keptAside() have to be empty.
    LedgerStore store;
    QVERIFY(store.openFile(ledgerPath));
    QVERIFY2(store.problem().isEmpty(), qPrintable(store.problem()));
    QVERIFY(store.keptAside().isEmpty());
    QCOMPARE(store.count({}), 1);
}

void TestLedgerStore::stationsShareTheServer()
{
    // Checked by hand because this test has no data rows, and OPEN_OR_SKIP needs the onServer
    // column.
    if (!testServer().isSet())
        QSKIP("no PostgreSQL test server (run through scripts/test)");
    LedgerStore a;
    LedgerStore b;
    QVERIFY2(a.openServer(testServer()), qPrintable(a.problem()));
    QVERIFY2(b.openServer(testServer()), qPrintable(b.problem()));
    QSqlDriver *driverB = b.database().driver();
    QVERIFY(driverB->hasFeature(QSqlDriver::EventNotifications));
    // PostgreSQL passes a notification to the sessions that are listening when it is sent, so the
    // subscription and the spy must be in place before the first upsert().
    QVERIFY(driverB->subscribeToNotification(LedgerStore::notificationChannel()));
    QSignalSpy told(driverB, &QSqlDriver::notification);
    const LedgerEntry printed = entry(QStringLiteral("station-a-1"), at(5, 11),
                                      {portrait(QStringLiteral("Avery Quinn"), QStringLiteral("5150"), {0, 0, 1, 0})},
                                      LedgerState::Completed);
    QVERIFY(a.upsert(printed));
    // The wait runs the event loop, through which the driver picks up notifications, and gives up
    // after two seconds. The signal's arguments are the channel, the source and the payload; the
    // payload at index 2 is the uid of the entry.
    QVERIFY(told.wait(2000));
    QCOMPARE(told.first().at(0).toString(), LedgerStore::notificationChannel());
    QCOMPARE(told.first().at(2).toString(), printed.uid);
    QCOMPARE(*b.entry(printed.uid), printed);
    // Sent again (the answer to the first was lost): still one entry.
    QVERIFY(a.upsert(printed));
    QCOMPARE(b.count({}), 1);
}

void TestLedgerStore::unreachableServerSaysSo()
{
    LedgerStore::Server nowhere;
    nowhere.host = QStringLiteral("127.0.0.1");
    nowhere.port = 1; // nothing listens there
    nowhere.database = QStringLiteral("lf");
    nowhere.user = QStringLiteral("lf");
    LedgerStore store;
    QVERIFY(!store.openServer(nowhere, 2));
    // Counts as lost even though no connection was ever made, so connectionLost() also covers a
    // server that could not be reached at the first try.
    QVERIFY(store.connectionLost());
    QVERIFY2(store.problem().startsWith(QStringLiteral("The studio's print history on 127.0.0.1 cannot be reached")),
             qPrintable(store.problem()));
}

// The class with Q_OBJECT is declared in a .cpp file, so the code moc generates for it has to be
// included here, after the class.
LF_TEST_MAIN(TestLedgerStore)
#include "tst_ledgerstore.moc"
