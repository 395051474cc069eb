// The figures of a download chain's total bar: its steps and the time left.
#include "core/download/chainprogress.h"
#include "support/testmain.h"

class TestChainProgress : public QObject
{
    Q_OBJECT

private slots:
    void figures_data();
    void figures();
};

void TestChainProgress::figures_data()
{
    QTest::addColumn<qint64>("received");
    QTest::addColumn<qint64>("expected");
    QTest::addColumn<qint64>("elapsedMs");
    QTest::addColumn<int>("steps");
    QTest::addColumn<qint64>("leftMs");
    // With nothing received or listed there is nothing to divide by: the bar stands at 0 and the
    // time left is unknown, -1.
    QTest::newRow("nothing yet") << qint64(0) << qint64(0) << qint64(5000) << 0 << qint64(-1);
    QTest::newRow("first second") << qint64(100) << qint64(1000) << qint64(999) << 100 << qint64(-1);
    // 750 bytes are left at 250 in 3000 ms, so 9000 ms. The row before is 1 ms short of a second
    // and still gets no estimate.
    QTest::newRow("a quarter in 3 s") << qint64(250) << qint64(1000) << qint64(3000) << 250 << qint64(9000);
    QTest::newRow("more than listed") << qint64(1200) << qint64(1000) << qint64(3000) << 1000 << qint64(0);
    QTest::newRow("past 2 GiB x 1000") << qint64(3) << qint64(1) << qint64(2000) << 1000 << qint64(0);
    // Half of 2^42 bytes in 60 s leaves another 60 s. 2^41 alone is beyond 32 bits, so the sums
    // have to be done in something wider.
    QTest::newRow("terabytes") << (qint64(1) << 41) << (qint64(1) << 42) << qint64(60000) << 500
                               << qint64(60000);
}

void TestChainProgress::figures()
{
    QFETCH(qint64, received);
    QFETCH(qint64, expected);
    QFETCH(qint64, elapsedMs);
    QFETCH(int, steps);
    QFETCH(qint64, leftMs);
    lf::ChainProgress p;
    p.bytesReceived = received;
    p.bytesExpected = expected;
    p.elapsedMs = elapsedMs;
    QCOMPARE(lf::chainProgressSteps(p, 1000), steps);
    QCOMPARE(lf::chainTimeLeftMs(p), leftMs);
}

LF_TEST_MAIN(TestChainProgress)
#include "tst_chainprogress.moc"
