// The medium every print dialog chooses through: the printer's page sizes
// and the custom size on sheets or a roll, the nearest page size, the fields
// the user may change, the unit the fields show, and the printer's roll limit.
#include "support/testmain.h"

#include "core/printing/mediumchoice.h"

#include <QLocale>

namespace {

const QPageSize letter(QPageSize::Letter);
const QPageSize a4(QPageSize::A4);
const QPageSize photo8x10(QSize(576, 720), QStringLiteral("8x10"), QPageSize::ExactMatch);

MediumChoice onPrinter(int width, int height, const QSize &longestPage = QSize())
{
    MediumChoice medium;
    medium.width = width;
    medium.height = height;
    medium.setPrinter({a4, letter, photo8x10}, longestPage);
    return medium;
}

} // namespace

class TestMediumChoice : public QObject
{
    Q_OBJECT

private slots:
    void nearestPageSize_data();
    void nearestPageSize();
    void pageSizeIsSheetsOfItsSize();
    void customSizeKeepsTheMedium();
    void restoredEntry_data();
    void restoredEntry();
    void fieldsInTheUnit();
    void rollLimitedByThePrinter();
    void keptInTheProfile();
};

void TestMediumChoice::nearestPageSize_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("entry");
    QTest::newRow("exact") << 612 << 792 << 1;
    QTest::newRow("near A4") << 600 << 840 << 0;
    QTest::newRow("near 8x10") << 580 << 700 << 2;
    QTest::newRow("between A4 and Letter") << 603 << 817 << 0;
}

void TestMediumChoice::nearestPageSize()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, entry);
    QCOMPARE(onPrinter(width, height).nearestEntry(), entry);
    // Of two as near, the first the printer lists.
    MediumChoice tie;
    tie.width = 610;
    tie.height = 800;
    tie.setPrinter({QPageSize(QSize(620, 800), QStringLiteral("wide"), QPageSize::ExactMatch),
                    QPageSize(QSize(600, 800), QStringLiteral("narrow"), QPageSize::ExactMatch)},
                   QSize());
    QCOMPARE(tie.nearestEntry(), 0);
    // A printer without page sizes leaves only the custom size.
    MediumChoice none;
    none.setPrinter({}, QSize());
    QCOMPARE(none.nearestEntry(), none.customEntry());
}

void TestMediumChoice::pageSizeIsSheetsOfItsSize()
{
    MediumChoice medium = onPrinter(1728, 5000);
    medium.setRoll(true);
    medium.chooseEntry(2);
    QCOMPARE(medium.roll, 0);
    QCOMPARE(QSize(medium.width, medium.height), QSize(576, 720));
    QCOMPARE(medium.sheetName(), QStringLiteral("8x10"));
    QVERIFY(!medium.feedEditable());
    QVERIFY(!medium.widthEditable());
    QVERIFY(!medium.heightEditable());
    QVERIFY(medium.vertAlignmentEditable());
}

void TestMediumChoice::customSizeKeepsTheMedium()
{
    MediumChoice medium = onPrinter(1728, 5000);
    medium.chooseEntry(medium.customEntry());
    medium.setRoll(true);
    QVERIFY(medium.isCustom());
    QCOMPARE(QSize(medium.width, medium.height), QSize(1728, 5000));
    QVERIFY(medium.feedEditable());
    QVERIFY(medium.widthEditable());
    // On a roll its length is the used length: no height, no vertical place.
    QVERIFY(!medium.heightEditable());
    QVERIFY(!medium.vertAlignmentEditable());
    QCOMPARE(medium.planHeight(), lf::DefaultRollLength);
    const PrintMedium printed = medium.medium();
    QVERIFY(printed.roll);
    QCOMPARE(printed.width, 1728);
    medium.setRoll(false);
    QVERIFY(medium.heightEditable());
    QCOMPARE(medium.planHeight(), 5000);
}

void TestMediumChoice::restoredEntry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("roll");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QSize>("size");
    QTest::newRow("page size by name") << QStringLiteral("8x10") << 0 << 2 << QSize(576, 720);
    // A saved custom roll comes back as it was saved, not as a page size.
    QTest::newRow("custom roll") << QStringLiteral("Custom size") << 1 << 3 << QSize(1728, 800);
    // A name the printer does not offer: the page size nearest the medium.
    QTest::newRow("unknown name") << QStringLiteral("US Letter") << 0 << 1 << QSize(612, 792);
}

void TestMediumChoice::restoredEntry()
{
    QFETCH(QString, name);
    QFETCH(int, roll);
    QFETCH(int, entry);
    QFETCH(QSize, size);
    MediumChoice medium = name == QLatin1String("Custom size") ? onPrinter(1728, 800) : onPrinter(610, 790);
    medium.roll = roll;
    medium.restoreEntry(name, QStringLiteral("Custom size"));
    QCOMPARE(medium.entry(), entry);
    QCOMPARE(QSize(medium.width, medium.height), size);
    QCOMPARE(medium.roll, roll);
}

void TestMediumChoice::fieldsInTheUnit()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    MediumChoice medium;
    medium.unit = lf::UnitMillimetres;
    QCOMPARE(medium.unitInfo().decimals, 1);
    QCOMPARE(medium.shownText(612), QStringLiteral("215.9"));
    QCOMPARE(medium.fromShown(215.9), 612);
    medium.unit = lf::UnitInches;
    QCOMPARE(medium.shownText(612), QStringLiteral("8.50"));
    QCOMPARE(medium.fromShown(8.5), 612);
    QCOMPARE(medium.unitInfo().heightMaximum, 360.0);
    medium.unit = lf::UnitPoints;
    QCOMPARE(medium.shownText(25920), QStringLiteral("25920")); // no group separator
    QLocale::setDefault(QLocale::system());
}

void TestMediumChoice::rollLimitedByThePrinter()
{
    // A printer that feeds 100 inches at most per page.
    MediumChoice medium = onPrinter(1728, 792, QSize(1728, 7200));
    medium.chooseEntry(medium.customEntry());
    QVERIFY(!medium.rollLimited()); // on sheets the limit does not matter
    medium.setRoll(true);
    QVERIFY(medium.rollLimited());
    QCOMPARE(medium.planHeight(), 7200);
    // One that reports no longest page plans on the planner's roll.
    MediumChoice unknown = onPrinter(1728, 792);
    unknown.chooseEntry(unknown.customEntry());
    unknown.setRoll(true);
    QVERIFY(!unknown.rollLimited());
    QCOMPARE(unknown.planHeight(), lf::DefaultRollLength);
}

void TestMediumChoice::keptInTheProfile()
{
    PrinterProfile profile;
    profile.mediaWidth = 1728;
    profile.mediaHeight = 900;
    profile.units = 2;
    profile.roll = 1;
    profile.horzAlignment = 1;
    profile.vertAlignment = 2;
    const MediumChoice medium = MediumChoice::fromProfile(profile);
    PrinterProfile kept;
    medium.keepIn(kept);
    QCOMPARE(kept.mediaWidth, 1728);
    QCOMPARE(kept.mediaHeight, 900);
    QCOMPARE(kept.units, 2);
    QCOMPARE(kept.roll, 1);
    QCOMPARE(kept.horzAlignment, 1);
    QCOMPARE(kept.vertAlignment, 2);
    const PrintMedium centred = MediumChoice::centredSheets(QStringLiteral("A5"), QSize(420, 595)).medium();
    QCOMPARE(centred.width, 420);
    QCOMPARE(centred.height, 595);
    QVERIFY(!centred.roll);
    QCOMPARE(centred.horzAlignment, 1);
    QCOMPARE(centred.vertAlignment, 1);
}

LF_TEST_MAIN(TestMediumChoice)
#include "tst_mediumchoice.moc"
