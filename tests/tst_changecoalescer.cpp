// When a stream of change notices is acted on: after a quiet interval, and
// within the longest delay however steady the stream.
#include "support/testmain.h"

#include "core/browser/changecoalescer.h"

class TestChangeCoalescer : public QObject
{
    Q_OBJECT

private slots:
    void actions_data();
    void actions();
    void notYetBeforeItIsDue();
};

namespace {

constexpr qint64 kQuiet = 100;
constexpr qint64 kLongest = 400;

} // namespace

void TestChangeCoalescer::actions_data()
{
    QTest::addColumn<QList<qint64>>("notices");
    QTest::addColumn<QList<qint64>>("actedAt");
    QTest::newRow("one notice: after the quiet") << QList<qint64>{0} << QList<qint64>{100};
    QList<qint64> burst;
    for (int i = 0; i < 1000; ++i)
        burst << i / 10; // a thousand within 100 ms
    QTest::newRow("a burst of a thousand: once") << burst << QList<qint64>{199};
    QTest::newRow("two apart: twice") << QList<qint64>{0, 300} << QList<qint64>{100, 400};
    QList<qint64> trickle;
    for (qint64 t = 0; t <= 1000; t += 50)
        trickle << t; // never quiet
    QTest::newRow("a steady trickle: every longest delay") << trickle << QList<qint64>{400, 800, 1100};
    QTest::newRow("notices at one time") << QList<qint64>{5, 5, 5} << QList<qint64>{105};
}

void TestChangeCoalescer::actions()
{
    QFETCH(QList<qint64>, notices);
    QFETCH(QList<qint64>, actedAt);
    // As a timer set for each due time would run it.
    lf::ChangeCoalescer coalescer(kQuiet, kLongest);
    QList<qint64> acted;
    for (const qint64 notice : notices) {
        while (coalescer.isPending() && coalescer.dueAt() <= notice) {
            const qint64 due = coalescer.dueAt();
            QVERIFY(coalescer.take(due));
            acted << due;
        }
        coalescer.notice(notice);
    }
    while (coalescer.isPending()) {
        const qint64 due = coalescer.dueAt();
        QVERIFY(coalescer.take(due));
        acted << due;
    }
    QCOMPARE(acted, actedAt);
    QCOMPARE(coalescer.dueAt(), -1);
    QVERIFY(!coalescer.take(1'000'000));
}

void TestChangeCoalescer::notYetBeforeItIsDue()
{
    lf::ChangeCoalescer coalescer(kQuiet, kLongest);
    QVERIFY(!coalescer.take(0)); // nothing waits
    coalescer.notice(0);
    coalescer.notice(60);
    // A timer set at the first notice fires early: the second moved it on.
    QVERIFY(!coalescer.take(100));
    QVERIFY(coalescer.isPending());
    QCOMPARE(coalescer.dueAt(), 160);
    QVERIFY(coalescer.take(170));
    QVERIFY(!coalescer.isPending());
}

LF_TEST_MAIN(TestChangeCoalescer)
#include "tst_changecoalescer.moc"
