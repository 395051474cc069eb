// Packages of counts in the settings store: kept in order, removed without
// leftovers, read back after a restart, and carried by a configuration file
// from one store to another.
#include "support/testmain.h"

#include "core/config/configfile.h"
#include "core/printing/printpackages.h"
#include "ui/config/configstore.h"

#include <QBuffer>
#include <QSettings>
#include <QTemporaryDir>

// Checks packages of print counts through the settings store and the configuration file. Each test
// that needs a store opens its own INI file in one shared temporary directory, so no test reads
// what another saved. Most expectations come from a single sample list, saved through
// savePrintPackages and compared whole after loading, which covers names, counts and order
// together.
class TestPrintPackages : public QObject
{
    Q_OBJECT

private slots:
    void describe_data();
    void describe();
    void survivesRestart();
    void removalLeavesNothingBehind();
    void badEntriesAreSkippedOrBounded();
    void carriedByConfigurationFile();

private:
    QString path(const QString &name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

namespace {

// Counts go by position: {1, 0, 2, 4} reads as one 16x20, two 8x10 and four 5x7. The order of the
// list matters too, as tests pick entries by index. The names include a slash, which QSettings
// treats as a group separator in keys, and a non-ASCII letter.
const PrintPackages sample{
    {QStringLiteral("Package A"), {1, 0, 2, 4}},
    {QStringLiteral("Wallet / school"), {0, 0, 0, 8}},
    {QStringLiteral("Große Familie"), {2, 2, 2, 2}},
};

} // namespace

void TestPrintPackages::describe_data()
{
    QTest::addColumn<PrintPackage>("package");
    QTest::addColumn<QString>("text");
    // The second count is 0, so its size is left out of the text.
    QTest::newRow("newcomer's package") << sample[0]
                                        << QStringLiteral("Package A: 1 × 16x20, 2 × 8x10, 4 × 5x7");
    QTest::newRow("one size") << sample[1] << QStringLiteral("Wallet / school: 8 × 5x7");
    QTest::newRow("nothing") << PrintPackage{QStringLiteral("Empty"), {0, 0, 0, 0}}
                             << QStringLiteral("Empty: nothing");
}

void TestPrintPackages::describe()
{
    QFETCH(PrintPackage, package);
    QFETCH(QString, text);
    QCOMPARE(PrintPackageText::describe(package), text);
}

void TestPrintPackages::survivesRestart()
{
    {
        // The inner scope matters: destroying the QSettings object writes its pending changes to
        // the file.
        QSettings store(path(QStringLiteral("restart.ini")), QSettings::IniFormat);
        QVERIFY(lf::loadPrintPackages(store).isEmpty());
        lf::savePrintPackages(store, sample);
    }
    // A new store object on the same file is what the next start reads.
    QSettings store(path(QStringLiteral("restart.ini")), QSettings::IniFormat);
    QCOMPARE(lf::loadPrintPackages(store), sample);
    QCOMPARE(lf::findPrintPackage(sample, QStringLiteral("Große Familie")), 2);
    // The lookup is case-sensitive, and -1 means not found.
    QCOMPARE(lf::findPrintPackage(sample, QStringLiteral("package a")), -1);
}

void TestPrintPackages::removalLeavesNothingBehind()
{
    QSettings store(path(QStringLiteral("remove.ini")), QSettings::IniFormat);
    lf::savePrintPackages(store, sample);
    lf::savePrintPackages(store, {sample[2]});
    QCOMPARE(lf::loadPrintPackages(store), PrintPackages{sample[2]});
    store.beginGroup(QStringLiteral("packages"));
    // Loading alone could hide leftovers, since an array is read only up to its stored size. The
    // raw groups show them: QSettings numbers array entries from 1, so one package leaves just
    // "1".
    QCOMPARE(store.childGroups(), QStringList{QStringLiteral("1")});
    store.endGroup();
    lf::savePrintPackages(store, {});
    QVERIFY(lf::loadPrintPackages(store).isEmpty());
}

void TestPrintPackages::badEntriesAreSkippedOrBounded()
{
    QSettings store(path(QStringLiteral("bad.ini")), QSettings::IniFormat);
    // Size 3 is declared but only two entries are written, so the last one has no name at all.
    store.beginWriteArray(QStringLiteral("packages"), 3);
    store.setArrayIndex(0);
    store.setValue(QStringLiteral("name"), QStringLiteral("   "));
    store.setArrayIndex(1);
    store.setValue(QStringLiteral("name"), QStringLiteral(" Big "));
    store.setValue(QStringLiteral("print_16x20"), 500);
    store.setValue(QStringLiteral("print_5x7"), -3);
    store.setValue(QStringLiteral("print_8x10"), QStringLiteral("many"));
    store.endArray();
    const PrintPackages loaded = lf::loadPrintPackages(store);
    QCOMPARE(loaded.size(), 1);
    QCOMPARE(loaded[0].name, QStringLiteral("Big"));
    // 500 is capped to 99, -3 is raised to 0, and both the text "many" and the count without a key
    // read as 0.
    QCOMPARE(loaded[0].counts, (PortraitCounts{99, 0, 0, 0}));
}

void TestPrintPackages::carriedByConfigurationFile()
{
    QSettings from(path(QStringLiteral("from.ini")), QSettings::IniFormat);
    lf::savePrintPackages(from, sample);
    QBuffer file;
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(lf::writeConfigFile(&file, lf::collectConfiguration(from)));
    file.close();

    // Another machine with a package of its own that the file replaces.
    QSettings to(path(QStringLiteral("to.ini")), QSettings::IniFormat);
    lf::savePrintPackages(to, {{QStringLiteral("Old"), {0, 1, 0, 0}}});
    // Reopening the buffer moves its position back to the start, so reading begins at the first
    // byte written.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVariantMap config;
    QVERIFY(lf::readConfigFile(&file, &config));
    lf::storeConfiguration(to, config);
    // Three packages replace one, so "Old" must be gone rather than merged with the sample.
    QCOMPARE(lf::loadPrintPackages(to), sample);
}

LF_TEST_MAIN(TestPrintPackages)
#include "tst_printpackages.moc"
