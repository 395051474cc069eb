// The place a rebuilt list keeps: the same entry, else the nearest that
// followed it, else the nearest that preceded it, else the first row.
#include "support/testmain.h"

#include "core/browser/keptrow.h"

// Runs lf::keptRow over a table of cases and compares the row it returns. Each case gives the
// entries before, the row held among them, the entries after and the row expected back, so the
// rule is tested on plain strings and indexes without a list widget.
class TestKeptRow : public QObject
{
    Q_OBJECT

private slots:
    void keptRow_data();
    void keptRow();
};

void TestKeptRow::keptRow_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("kept");
    const QStringList abcd{"a", "b", "c", "d"};
    QTest::newRow("still there, moved down") << abcd << 2 << QStringList{"0", "a", "b", "c", "d"} << 3;
    QTest::newRow("still there, moved up") << abcd << 2 << QStringList{"c", "d"} << 0;
    QTest::newRow("gone: the next") << abcd << 1 << QStringList{"a", "c", "d"} << 1;
    // Row 1 is "b"; it and "c" are gone, so the search goes on to "d", now at index 1.
    QTest::newRow("it and the next gone: the one after") << abcd << 1 << QStringList{"a", "d"} << 1;
    // Nothing from "c" onwards survives, so the search turns back to "b" at index 1.
    QTest::newRow("gone, all after it too: the one before") << abcd << 2 << QStringList{"a", "b"} << 1;
    QTest::newRow("the last gone: the one before") << abcd << 3 << QStringList{"a", "b", "c"} << 2;
    QTest::newRow("the next found though renamed around it") << abcd << 1 << QStringList{"a2", "c", "z"} << 1;
    QTest::newRow("nothing of it left: the first") << abcd << 1 << QStringList{"x", "y"} << 0;
    // An empty result has no first row to fall back on, so -1 is expected instead of 0.
    QTest::newRow("nothing left") << abcd << 1 << QStringList{} << -1;
    QTest::newRow("no row before: the first") << abcd << -1 << QStringList{"a"} << 0;
    QTest::newRow("an empty list before") << QStringList{} << -1 << QStringList{"a", "b"} << 0;
    QTest::newRow("a row past the end: the first") << abcd << 9 << QStringList{"b"} << 0;
}

void TestKeptRow::keptRow()
{
    QFETCH(QStringList, before);
    QFETCH(int, row);
    QFETCH(QStringList, after);
    QFETCH(int, kept);
    QCOMPARE(lf::keptRow(before, row, after), kept);
}

LF_TEST_MAIN(TestKeptRow)
#include "tst_keptrow.moc"
