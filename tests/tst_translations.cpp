// Translations: a compiled translation for the locale is found in the
// translations folder and changes the windows' texts; other locales and an
// empty folder leave the program in its own language; the template holds
// every text of every form.
#include "support/testmain.h"

#include "app/application.h"
#include "browser/mainwindow.h"

#include <QDirIterator>
#include <QFile>
#include <QXmlStreamReader>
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
    void templateCoversEveryForm();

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

void TestTranslations::templateCoversEveryForm()
{
    // The template's messages: context -> source texts.
    QFile templ(QStringLiteral(LF_SOURCE_DIR "/translations/lumenfold-printer.ts"));
    QVERIFY(templ.open(QIODevice::ReadOnly));
    QHash<QString, QSet<QString>> messages;
    {
        QXmlStreamReader xml(&templ);
        QString context;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("name"))
                context = xml.readElementText();
            else if (xml.isStartElement() && xml.name() == QLatin1String("source"))
                messages[context].insert(xml.readElementText());
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    }

    // Every text of every form, under its class.
    const QString refresh = QStringLiteral(" (refresh the template: cmake --build --preset ci --target update_translations)");
    QDirIterator forms(QStringLiteral(LF_SOURCE_DIR "/src/forms"), {QStringLiteral("*.ui")});
    int formCount = 0;
    while (forms.hasNext()) {
        QFile form(forms.next());
        QVERIFY(form.open(QIODevice::ReadOnly));
        ++formCount;
        QXmlStreamReader xml(&form);
        QString className;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("class") && className.isEmpty()) {
                className = xml.readElementText();
                QVERIFY2(messages.contains(className),
                         qPrintable(className + QStringLiteral(" is not in the template") + refresh));
            } else if (xml.name() == QLatin1String("string")
                       && xml.attributes().value(QLatin1String("notr")) != QLatin1String("true")) {
                const QString text = xml.readElementText();
                QVERIFY2(text.isEmpty() || messages.value(className).contains(text),
                         qPrintable(QStringLiteral("%1: \"%2\" is not in the template").arg(className, text) + refresh));
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(form.fileName() + QStringLiteral(": ") + xml.errorString()));
    }
    QVERIFY(formCount > 0);
}

LF_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"
