// The paper a run takes, in the words of the print dialogs.
#include "support/testmain.h"

#include "core/printing/paperpacker.h"
#include "core/printing/paperusage.h"

#include <QLocale>

class TestPaperUsage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void describe_data();
    void describe();
    void sizeNames();
};

void TestPaperUsage::describe_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("roll");
    QTest::addColumn<PortraitCounts>("order");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    // The newcomer's order: one 16x20, two 8x10, four 5x7.
    const PortraitCounts newcomer{1, 0, 2, 4};
    QTest::newRow("24-inch roll") << 1728 << 10000 << true << newcomer << QString()
                                  << QStringLiteral("Roll 24 in × 27.0 in, 1 page");
    QTest::newRow("two roll pages") << 1224 << 10000 << true << PortraitCounts{9, 0, 0, 0} << QString()
                                    << QStringLiteral("Roll 17 in × 180.0 in, 2 pages");
    QTest::newRow("16x20 sheets") << 1152 << 1440 << false << newcomer << QStringLiteral("16x20")
                                  << QStringLiteral("2 sheets of 16x20, 97 % covered");
    QTest::newRow("one Letter sheet") << 612 << 792 << false << PortraitCounts{0, 0, 1, 0}
                                      << QStringLiteral("Letter") << QStringLiteral("1 sheet of Letter, 86 % covered");
    QTest::newRow("empty order") << 612 << 792 << false << PortraitCounts{0, 0, 0, 0}
                                 << PaperUsage::customSheetName(612, 792)
                                 << QStringLiteral("1 sheet of 8.5 × 11 in, 0 % covered");
}

void TestPaperUsage::describe()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, roll);
    QFETCH(PortraitCounts, order);
    QFETCH(QString, name);
    QFETCH(QString, text);

    PageList pages;
    QVERIFY(lf::layOutPages(PrintLayout::SavePaper, order, width, height, roll, pages));
    QCOMPARE(PaperUsage::describe(pages, width, height, roll, name), text);
}

void TestPaperUsage::sizeNames()
{
    QCOMPARE(lf::portraitSizeName(QSize(576, 720)), QStringLiteral("8x10"));
    QCOMPARE(lf::portraitSizeName(QSize(504, 360)), QStringLiteral("5x7"));
    QCOMPARE(lf::portraitSizeName(QSize(1440, 1152)), QStringLiteral("16x20"));
    QCOMPARE(lf::portraitSizeName(QSize(100, 100)), QString());
    QCOMPARE(PaperUsage::customSheetName(595, 842), QStringLiteral("8.26 × 11.69 in"));
}

LF_TEST_MAIN(TestPaperUsage)
#include "tst_paperusage.moc"
