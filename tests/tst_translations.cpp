// Translations: a compiled translation for the locale is found in the
// translations folder and changes the windows' texts; other locales and an
// empty folder leave the program in its own language.
#include "support/testmain.h"

#include "app/application.h"
#include "browser/mainwindow.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void locale_data();
    void locale();

private:
    QTemporaryDir dir;
};

namespace {

// Compiles a one-message German translation of the main window's title into
// folder/lumenfold-printer_de.qm with the build's lrelease.
bool writeGermanTranslation(const QString &folder)
{
    const QString ts = folder + QStringLiteral("/lumenfold-printer_de.ts");
    QFile file(ts);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
               "<TS version=\"2.1\" language=\"de\">\n<context>\n<name>MainWindow</name>\n"
               "<message><source>Lumenfold Printer 2.0</source>"
               "<translation>Lumenfold Drucker 2.0</translation></message>\n"
               "</context>\n</TS>\n");
    file.close();
    QProcess lrelease;
    lrelease.start(QStringLiteral(LF_LRELEASE_PATH),
                   {ts, QStringLiteral("-qm"), folder + QStringLiteral("/lumenfold-printer_de.qm")});
    return lrelease.waitForFinished(30000) && lrelease.exitCode() == 0;
}

void removeTranslators()
{
    // Every translator the program installs is a child of the application.
    for (QTranslator *translator : qApp->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

} // namespace

void TestTranslations::initTestCase()
{
    QVERIFY(dir.isValid());
    QVERIFY(writeGermanTranslation(dir.path()));
}

void TestTranslations::cleanup()
{
    removeTranslators();
}

void TestTranslations::locale_data()
{
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<bool>("inFolder");
    QTest::addColumn<QString>("title");

    QTest::newRow("language and country") << "de_DE" << true << "Lumenfold Drucker 2.0";
    QTest::newRow("other country") << "de_AT" << true << "Lumenfold Drucker 2.0";
    QTest::newRow("no translation for the language") << "fr_FR" << true << "Lumenfold Printer 2.0";
    QTest::newRow("English") << "en_US" << true << "Lumenfold Printer 2.0";
    QTest::newRow("nothing installed") << "de_DE" << false << "Lumenfold Printer 2.0";
}

void TestTranslations::locale()
{
    QFETCH(QString, localeName);
    QFETCH(bool, inFolder);
    QFETCH(QString, title);

    QTemporaryDir empty;
    const QString folder = inFolder ? dir.path() : empty.path();
    const bool translated = title != QLatin1String("Lumenfold Printer 2.0");
    QCOMPARE(lf::installTranslations(QLocale(localeName), folder), translated);

    MainWindow window;
    QCOMPARE(window.windowTitle(), title);
}

LF_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"
