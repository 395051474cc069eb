// The printer profile in settings group "printer": defaults, round trip,
// out-of-range indexes, the shared window size, and the printer-state keys
// applied to and read back from a real QPrinter.
#include "support/testmain.h"

#include "core/printing/printerprofile.h"
#include "ui/printing/printrun.h"

#include <QPrinter>
#include <QSettings>
#include <QTemporaryDir>

// Every store-taking call here gets an INI file of its own in one temporary directory, so a test
// sees just the keys it wrote itself. Keys go in through the save functions or by hand, and come
// back through the load functions or as raw values, so both the fields and the key names on disk
// are pinned. The size handed to a load function is a fallback that counts when no size is stored.
// applicationStore() differs: it calls the overloads without a store and looks at the result
// through a default-constructed QSettings.
class TestPrinterProfile : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void roundTrip();
    void indexesOutOfRange_data();
    void indexesOutOfRange();
    void dialogSizeIsShared();
    void applicationStore();
    void printerState();

private:
    // The test object is the parent and owns the store, so callers keep a bare pointer and do not
    // delete it. Use a new name for each test: two QSettings on one path in the same process see
    // each other's keys.
    QSettings *newStore(const QString &name)
    {
        return new QSettings(dir.filePath(name), QSettings::IniFormat, this);
    }
    QTemporaryDir dir;
};

void TestPrinterProfile::defaults()
{
    // The file does not exist yet. QSettings treats that as an empty store, which is the state the
    // defaults are meant for.
    QSettings *store = newStore(QStringLiteral("empty.ini"));
    const PrinterProfile profile = lf::loadPrinterProfile(*store, QSize(753, 727));
    QCOMPARE(profile.size, QSize(753, 727));
    QCOMPARE(profile.model, QString());
    QCOMPARE(profile.paperFormat, QStringLiteral("Letter"));
    // 612 by 792 points is 8.5 by 11 inches at 72 points an inch, so the default measures agree
    // with the default format name.
    QCOMPARE(profile.mediaWidth, 612);
    QCOMPARE(profile.mediaHeight, 792);
    QCOMPARE(profile.units, 0);
    QCOMPARE(profile.roll, 0);
    QCOMPARE(profile.horzAlignment, 0);
    QCOMPARE(profile.vertAlignment, 0);
    QCOMPARE(profile.layout, 0);
    QCOMPARE(lf::loadPrintLayout(*store), 0);
    QVERIFY(store->allKeys().isEmpty()); // reading writes nothing
}

void TestPrinterProfile::roundTrip()
{
    QSettings *store = newStore(QStringLiteral("roundtrip.ini"));
    PrinterProfile profile;
    // Each value from here on differs from its default, so a field dropped on saving or loading
    // would come back as the default and fail its comparison.
    profile.size = QSize(900, 640);
    profile.model = QStringLiteral("Roll Printer 24");
    profile.paperFormat = QStringLiteral("Custom size");
    profile.mediaWidth = 1728;
    profile.mediaHeight = 5000;
    profile.units = 2;
    profile.roll = 1;
    profile.horzAlignment = 1;
    profile.vertAlignment = 2;
    profile.layout = 1;
    lf::savePrinterProfile(*store, profile);
    // Writes the pending keys to the file now instead of leaving that to the event loop or the
    // destructor.
    store->sync();

    QSettings reread(store->fileName(), QSettings::IniFormat);
    reread.beginGroup(QStringLiteral("printer"));
    // One key for each of the ten fields set above. A field added to the profile with a key of its
    // own changes this count.
    QCOMPARE(reread.childKeys().size(), 10);
    QCOMPARE(reread.value(QStringLiteral("media_width")).toInt(), 1728);
    QCOMPARE(reread.value(QStringLiteral("paper_format")).toString(), QStringLiteral("Custom size"));
    // The group has to be closed before the next load, because a group name used inside it would
    // lead to printer/printer.
    reread.endGroup();

    // The fallback of 1 by 1 differs from the saved 900 by 640, so a size that was not read from
    // the store would show.
    const PrinterProfile loaded = lf::loadPrinterProfile(reread, QSize(1, 1));
    QCOMPARE(loaded.size, profile.size);
    QCOMPARE(loaded.model, profile.model);
    QCOMPARE(loaded.paperFormat, profile.paperFormat);
    QCOMPARE(loaded.mediaWidth, profile.mediaWidth);
    QCOMPARE(loaded.mediaHeight, profile.mediaHeight);
    QCOMPARE(loaded.units, profile.units);
    QCOMPARE(loaded.roll, profile.roll);
    QCOMPARE(loaded.horzAlignment, profile.horzAlignment);
    QCOMPARE(loaded.vertAlignment, profile.vertAlignment);
    QCOMPARE(loaded.layout, 1);
    // The simple print dialog reads and keeps the same choice.
    QCOMPARE(lf::loadPrintLayout(reread), 1);
    // Changes the layout through the simple dialog's function and reads it back through the
    // profile, which shows that both use the same key.
    lf::savePrintLayout(reread, 0);
    QCOMPARE(lf::loadPrinterProfile(reread, QSize(1, 1)).layout, 0);
}

void TestPrinterProfile::indexesOutOfRange_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("expected");
    // These three keys have the choices 0, 1 and 2. 2 is the highest that is kept; 3, -1 and a
    // word all load as 0.
    for (const char *key : {"units", "horz_alignment", "vert_alignment"}) {
        const QString k = QString::fromLatin1(key);
        // The row name, such as "units 3", also becomes part of the settings file name in the
        // test, so it must stay unique and fit for a path.
        QTest::addRow("%s 3", key) << k << QVariant(3) << 0;
        QTest::addRow("%s -1", key) << k << QVariant(-1) << 0;
        QTest::addRow("%s text", key) << k << QVariant(QStringLiteral("wide")) << 0;
        QTest::addRow("%s 2", key) << k << QVariant(2) << 2;
    }
    // roll and layout have two choices, so here 2 is already out of range and 1 is the highest
    // value kept.
    QTest::newRow("roll 2") << QStringLiteral("roll") << QVariant(2) << 0;
    QTest::newRow("roll 1") << QStringLiteral("roll") << QVariant(1) << 1;
    QTest::newRow("layout 2") << QStringLiteral("layout") << QVariant(2) << 0;
    QTest::newRow("layout text") << QStringLiteral("layout") << QVariant(QStringLiteral("tight")) << 0;
    QTest::newRow("layout 1") << QStringLiteral("layout") << QVariant(1) << 1;
    // A measure, not an index. Text that is no number loads as 0, not as the 612 used when the key
    // is absent.
    QTest::newRow("media_width text") << QStringLiteral("media_width") << QVariant(QStringLiteral("x")) << 0;
}

void TestPrinterProfile::indexesOutOfRange()
{
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(int, expected);
    // One file per row, such as "range-units 3.ini", so that a value stored by an earlier row
    // cannot reach this one.
    QSettings *store = newStore(QStringLiteral("range-%1.ini").arg(QTest::currentDataTag()));
    store->beginGroup(QStringLiteral("printer"));
    store->setValue(key, stored);
    store->endGroup();
    const PrinterProfile profile = lf::loadPrinterProfile(*store, QSize());
    // Finds the loaded field by its settings key. A new key in the data needs an entry here too,
    // since value() returns 0 for an unknown key and a row expecting 0 would pass without testing
    // anything.
    const QMap<QString, int> values{{QStringLiteral("units"), profile.units},
                                    {QStringLiteral("horz_alignment"), profile.horzAlignment},
                                    {QStringLiteral("vert_alignment"), profile.vertAlignment},
                                    {QStringLiteral("roll"), profile.roll},
                                    {QStringLiteral("layout"), profile.layout},
                                    {QStringLiteral("media_width"), profile.mediaWidth}};
    QCOMPARE(values.value(key), expected);
}

void TestPrinterProfile::dialogSizeIsShared()
{
    QSettings *store = newStore(QStringLiteral("size.ini"));
    QCOMPARE(lf::loadPrintDialogSize(*store, QSize(442, 209)), QSize(442, 209));
    lf::savePrintDialogSize(*store, QSize(500, 300));
    QCOMPARE(lf::loadPrintDialogSize(*store, QSize(442, 209)), QSize(500, 300));
    // The Print Center opens with the size the simple dialog left.
    QCOMPARE(lf::loadPrinterProfile(*store, QSize(753, 727)).size, QSize(500, 300));
    // The size functions write this one key and leave the rest of the profile unset.
    QCOMPARE(store->allKeys(), QStringList{QStringLiteral("printer/size")});
}

void TestPrinterProfile::applicationStore()
{
    PrinterProfile profile;
    profile.model = QStringLiteral("LF_PDF");
    lf::savePrinterProfile(profile);
    QSettings store;
    QCOMPARE(store.value(QStringLiteral("printer/model")).toString(), QStringLiteral("LF_PDF"));
    QCOMPARE(lf::loadPrinterProfile(QSize()).model, QStringLiteral("LF_PDF"));
    lf::savePrintDialogSize(QSize(10, 20));
    QCOMPARE(lf::loadPrintDialogSize(QSize()), QSize(10, 20));
}

void TestPrinterProfile::printerState()
{
    QSettings *store = newStore(QStringLiteral("state.ini"));
    QPrinter printer(QPrinter::ScreenResolution);
    QVERIFY(!lf::applyPrinterState(*store, printer)); // nothing stored: the dialog must show

    const QString pdf = dir.filePath(QStringLiteral("state.pdf"));
    store->beginGroup(QStringLiteral("printer"));
    // The enum values are stored as plain integers, and savePrinterState() is expected to write
    // them in the same form.
    store->setValue(QStringLiteral("color_mode"), int(QPrinter::GrayScale));
    store->setValue(QStringLiteral("paper_source"), int(QPrinter::Manual));
    store->setValue(QStringLiteral("output_format"), int(QPrinter::PdfFormat));
    store->setValue(QStringLiteral("output_file_name"), pdf);
    store->setValue(QStringLiteral("resolution"), 300);
    store->endGroup();
    QVERIFY(lf::applyPrinterState(*store, printer));
    QCOMPARE(printer.colorMode(), QPrinter::GrayScale);
    QCOMPARE(printer.outputFormat(), QPrinter::PdfFormat);
    QCOMPARE(printer.outputFileName(), pdf);
    QCOMPARE(printer.resolution(), 300);

    // A second, empty store, so the five keys counted below can only come from savePrinterState().
    QSettings *copy = newStore(QStringLiteral("state-copy.ini"));
    lf::savePrinterState(*copy, printer);
    copy->beginGroup(QStringLiteral("printer"));
    QCOMPARE(copy->childKeys().size(), 5);
    QCOMPARE(copy->value(QStringLiteral("color_mode")).toInt(), int(QPrinter::GrayScale));
    // Compared with what the printer reports now, not with the Manual stored above, so the test
    // does not depend on a PDF device taking over a paper source.
    QCOMPARE(copy->value(QStringLiteral("paper_source")).toInt(), int(printer.paperSource()));
    QCOMPARE(copy->value(QStringLiteral("output_format")).toInt(), int(QPrinter::PdfFormat));
    QCOMPARE(copy->value(QStringLiteral("output_file_name")).toString(), pdf);
    QCOMPARE(copy->value(QStringLiteral("resolution")).toInt(), 300);
    copy->endGroup();

    // Any one key missing forces the dialog; the others still apply.
    store->remove(QStringLiteral("printer/paper_source"));
    QPrinter other(QPrinter::ScreenResolution);
    QVERIFY(!lf::applyPrinterState(*store, other));
    QCOMPARE(other.resolution(), 300);
}

LF_TEST_MAIN(TestPrinterProfile)
#include "tst_printerprofile.moc"
