// Translations: a compiled translation for the locale is found in the
// translations folder and changes the windows' texts; other locales and an
// empty folder leave the program in its own language; the template holds
// every text of every form. Each translation shipped is complete (every
// entry finished, placeholders and accelerators kept), the system locale
// (LANG, LC_ALL) picks it together with Qt's own texts, and no window shows
// a text of the template untranslated under it.
#include "support/everywindow.h"
#include "support/testmain.h"

#include "ui/app/application.h"
#include "ui/browser/mainwindow.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTranslator>
#include <QXmlStreamReader>

#include <memory>

// Qt Test calls a slot once per row of the `_data` slot of the same name. The slots share `dir`,
// filled once in initTestCase, and the application's installed translators, which cleanup takes
// away again so that one row's language does not carry over into the next. systemLocaleChild is
// the other half of systemLocale and does its work only in the process that systemLocale starts.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void locale_data();
    void locale();
    void templateCoversEveryForm();
    void translationComplete_data();
    void translationComplete();
    void systemLocale_data();
    void systemLocale();
    void systemLocaleChild();
    void windowsTranslated_data();
    void windowsTranslated();

private:
    // Holds the German .qm that initTestCase compiles. It lives as long as the test object, and
    // the folder is deleted with it.
    QTemporaryDir dir;
};

namespace {

// Compiles a one-message German translation of the main window's title into
// folder/lumenfold-printer_de.qm with the build's lrelease.
bool writeGermanTranslation(const QString &folder)
{
    // The `_de` suffix names a language without a country, which lets the de_AT row of locale()
    // test the fallback from a country to its language.
    const QString ts = folder + QStringLiteral("/lumenfold-printer_de.ts");
    QFile file(ts);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A message is looked up by context and source text together, so the context must be the class
    // name MainWindow and the source must equal the untranslated window title to the letter.
    file.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
               "<TS version=\"2.1\" language=\"de\">\n<context>\n<name>MainWindow</name>\n"
               "<message><source>Lumenfold Printer 2.0</source>"
               "<translation>Lumenfold Drucker 2.0</translation></message>\n"
               "</context>\n</TS>\n");
    // Closing writes out the buffered text; lrelease is a separate process and would otherwise
    // find an incomplete file.
    file.close();
    QProcess lrelease;
    lrelease.start(QStringLiteral(LF_LRELEASE_PATH),
                   {ts, QStringLiteral("-qm"), folder + QStringLiteral("/lumenfold-printer_de.qm")});
    // waitForFinished also gives false when lrelease could not be started or takes longer than 30
    // seconds, so a missing tool shows up as a failed initTestCase.
    return lrelease.waitForFinished(30000) && lrelease.exitCode() == 0;
}

// Leaves the application without translators. findChildren returns a list of its own, so deleting
// children inside the loop does not disturb the iteration.
void removeTranslators()
{
    // Every translator the program installs is a child of the application.
    for (QTranslator *translator : qApp->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

} // namespace

// Lets a WindowMaker travel through a test data column: addColumn and QFETCH in windowsTranslated
// need the metatype. The macro specialises a Qt template, so it must stand outside the unnamed
// namespace and ahead of those uses.
Q_DECLARE_METATYPE(lf::test::WindowMaker)

void TestTranslations::initTestCase()
{
    QVERIFY(dir.isValid());
    // A failure here makes Qt Test skip the test slots, so locale() does not run against a folder
    // without its .qm.
    QVERIFY(writeGermanTranslation(dir.path()));
}

// Qt Test runs this after every data row, failed ones included. Without it the German translator
// of one row would still be installed when the next row expects English titles.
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
    // The folder holds only the `_de` file, so this row passes only if a locale with another
    // country falls back to the plain language.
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

    // Stays empty on purpose: the "nothing installed" row points here, so its German locale finds
    // no file and the title stays English.
    QTemporaryDir empty;
    const QString folder = inFolder ? dir.path() : empty.path();
    // The expected return value follows from the expected title: "Lumenfold Drucker 2.0" for de_AT
    // means true, the unchanged title for en_US means false.
    const bool translated = title != QLatin1String("Lumenfold Printer 2.0");
    QCOMPARE(lf::installTranslations(QLocale(localeName), folder), translated);

    // Built after the translator is installed, so the texts set during construction already go
    // through it.
    MainWindow window;
    QCOMPARE(window.windowTitle(), title);
}

// Checks in one direction: a form text absent from the template fails, while template texts that
// occur in no form are accepted, since they can come from the C++ code.
void TestTranslations::templateCoversEveryForm()
{
    // The template's messages: context -> source texts.
    QFile templ(QStringLiteral(LF_SOURCE_DIR "/translations/lumenfold-printer.ts"));
    QVERIFY(templ.open(QIODevice::ReadOnly));
    QHash<QString, QSet<QString>> messages;
    {
        // In a .ts file a context's name comes before its messages, so the last name read is the
        // context of each source that follows. The inner block ends the reader's life before the
        // forms are read.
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
    // Without the Subdirectories flag the iterator looks at the .ui files directly in this folder
    // and does not descend.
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
            // The first class element of a .ui file names the form itself. Later ones, inside
            // customwidgets, name widget types and must not replace it, hence the test for an
            // empty className.
            if (xml.name() == QLatin1String("class") && className.isEmpty()) {
                className = xml.readElementText();
                QVERIFY2(messages.contains(className),
                         qPrintable(className + QStringLiteral(" is not in the template") + refresh));
            } else if (xml.name() == QLatin1String("string")
                       && xml.attributes().value(QLatin1String("notr")) != QLatin1String("true")) {
                // Strings marked notr="true" were passed over above, as they are not meant for
                // translation. Empty strings need no template entry either.
                const QString text = xml.readElementText();
                QVERIFY2(text.isEmpty() || messages.value(className).contains(text),
                         qPrintable(QStringLiteral("%1: \"%2\" is not in the template").arg(className, text) + refresh));
            }
        }
        // atEnd() is also true after a parse error, so a damaged form would end the loop early and
        // pass with its remaining texts unchecked.
        QVERIFY2(!xml.hasError(), qPrintable(form.fileName() + QStringLiteral(": ") + xml.errorString()));
    }
    // A wrong or empty folder would otherwise pass without a single form having been compared.
    QVERIFY(formCount > 0);
}

namespace {

const char builtTranslations[] = LF_BINARY_DIR "/share/lumenfold-printer/translations";

// One message of a .ts file.
struct Message
{
    // Together with the source this identifies the message, as the same source may occur in
    // several contexts with different translations.
    QString context;
    QString source;
    QStringList translations; // one, or one per plural form
    // Set only by type="unfinished"; an entry with another type, or with none, counts as finished.
    bool unfinished = false;
    // True for a message with plural forms, whose texts sit in numerusform children instead of
    // directly in the translation element.
    bool numerus = false;
};

// Reads the messages in file order. On failure it sets *error and returns what it has so far; on
// success it leaves *error untouched, so callers pass an empty string and test it before using the
// list.
QList<Message> readTs(const QString &path, QString *error)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + QStringLiteral(": cannot be read");
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            Message m;
            m.context = context;
            m.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            // Appended as soon as the element opens; the source, translation and numerusform
            // elements that follow fill in last(). Their isEmpty() checks keep last() from being
            // called on an empty list when such an element comes before the first message.
            messages.append(m);
        } else if (xml.name() == QLatin1String("source") && !messages.isEmpty()) {
            messages.last().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation") && !messages.isEmpty()) {
            const QStringView type = xml.attributes().value(QLatin1String("type"));
            messages.last().unfinished = type == QLatin1String("unfinished");
            // readElementText() raises an error when it meets a child element, so a plural
            // translation is not read here. Its numerusform children arrive as start elements of
            // their own in later rounds of the loop.
            if (!messages.last().numerus)
                messages.last().translations.append(xml.readElementText());
        } else if (xml.name() == QLatin1String("numerusform") && !messages.isEmpty()) {
            messages.last().translations.append(xml.readElementText());
        }
    }
    if (xml.hasError())
        *error = path + QStringLiteral(": ") + xml.errorString();
    return messages;
}

// An empty suffix gives the template, "_de" gives lumenfold-printer_de.ts.
QString tsPath(const QString &suffix)
{
    return QStringLiteral(LF_SOURCE_DIR "/translations/lumenfold-printer%1.ts").arg(suffix);
}

// The languages translated: every lumenfold-printer_<locale>.ts.
QStringList shippedLocales()
{
    QStringList locales;
    // The underscore in the pattern keeps the template itself, lumenfold-printer.ts, out of the
    // list.
    QDirIterator it(QStringLiteral(LF_SOURCE_DIR "/translations"), {QStringLiteral("lumenfold-printer_*.ts")});
    while (it.hasNext()) {
        const QString base = QFileInfo(it.next()).completeBaseName();
        // Cuts at the first underscore, so a country stays in the name: lumenfold-printer_de gives
        // "de", and lumenfold-printer_pt_BR would give "pt_BR".
        locales.append(base.mid(base.indexOf(QLatin1Char('_')) + 1));
    }
    // A directory iterator promises no order; sorting keeps the order of the test rows steady.
    locales.sort();
    return locales;
}

// The distinct markers of a text, sorted, so that a translation may reorder or repeat them: "%2 of
// %1" and "%1: %2, %1" both give %1, %2. The digits are matched greedily, so "%10" is one marker
// and not "%1" followed by a zero.
QStringList placeholders(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%(\\d+|n)"));
    QStringList found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found.append(it.next().captured());
    found.sort();
    found.removeDuplicates();
    return found;
}

// Accelerator markers: "&x", not the literal "&&".
int accelerators(const QString &text)
{
    int count = 0;
    // Stops one short of the end, because a marker needs a character after it. In "Save && &Print"
    // the pair is skipped as a whole by the extra ++i and "&P" is counted, giving 1; "A & B" gives
    // 0 because a space follows.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) == QLatin1Char('&'))
            ++i;
        else if (!text.at(i + 1).isSpace())
            ++count;
    }
    return count;
}

// Every text a window shows a person: labels, buttons, titles, tool tips,
// accessible names, combo box entries, headers, menus and actions.
QStringList shownTexts(QWidget *window)
{
    QStringList texts;
    // findChildren searches the whole tree below the window without regard to visibility, so
    // hidden pages and closed menus are included. It leaves out the window itself, which is
    // therefore put in front.
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *w : std::as_const(widgets)) {
        texts << w->windowTitle() << w->toolTip() << w->statusTip() << w->whatsThis()
              << w->accessibleName() << w->accessibleDescription();
        if (auto *label = qobject_cast<QLabel *>(w))
            texts << label->text();
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            texts << button->text();
        if (auto *box = qobject_cast<QGroupBox *>(w))
            texts << box->title();
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            texts << edit->placeholderText();
        if (auto *menu = qobject_cast<QMenu *>(w))
            texts << menu->title();
        if (auto *tabs = qobject_cast<QTabWidget *>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i) << tabs->tabToolTip(i);
        }
        if (auto *combo = qobject_cast<QComboBox *>(w)) {
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
        }
        // Takes just the horizontal header texts; the cells of a view are not collected.
        if (auto *view = qobject_cast<QAbstractItemView *>(w); view && view->model()) {
            const QAbstractItemModel *model = view->model();
            for (int c = 0; c < model->columnCount(); ++c)
                texts << model->headerData(c, Qt::Horizontal).toString();
        }
        // Split into lines because shownPattern's expressions are anchored: a template text
        // standing on one line of a longer document would not match the document as a whole.
        if (auto *edit = qobject_cast<QPlainTextEdit *>(w))
            texts << edit->toPlainText().split(QLatin1Char('\n'));
        if (auto *edit = qobject_cast<QTextEdit *>(w))
            texts << edit->toPlainText().split(QLatin1Char('\n'));
    }
    // Actions are not widgets, so the loop above does not meet them; they are gathered by a search
    // of their own.
    for (QAction *action : window->findChildren<QAction *>())
        texts << action->text() << action->iconText() << action->toolTip() << action->statusTip();
    texts.removeAll(QString());
    texts.removeDuplicates();
    return texts;
}

// A template text as a pattern of what a window shows: its placeholders
// stand for anything, the rest for itself; null when it is all placeholders.
QRegularExpression shownPattern(const QString &source)
{
    const QString trimmed = source.trimmed();
    QString pattern;
    // Counts letters over the whole trimmed text, the n of a "%n" included. "%n" alone has one and
    // "%1 x" has one, so both give the null expression; "%1 mm" has two and is kept.
    int letters = 0;
    static const QRegularExpression marker(QStringLiteral("%(\\d+|n)"));
    qsizetype at = 0;
    for (auto it = marker.globalMatch(trimmed); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString literal = trimmed.mid(at, m.capturedStart() - at);
        // The literal part is escaped so that dots, brackets or question marks in a text match
        // only themselves. "Page %1 of %2" becomes the words "Page" and "of" with ".*" in place of
        // each marker.
        pattern += QRegularExpression::escape(literal) + QStringLiteral(".*");
        at = m.capturedEnd();
    }
    pattern += QRegularExpression::escape(trimmed.mid(at));
    for (const QChar c : trimmed)
        letters += c.isLetter() ? 1 : 0;
    if (letters < 2)
        return QRegularExpression();
    // Anchoring makes the whole shown text match: "Print" does not hit "Print Center". The option
    // lets a placeholder's value contain line breaks.
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                              QRegularExpression::DotMatchesEverythingOption);
}

} // namespace

void TestTranslations::translationComplete_data()
{
    QTest::addColumn<QString>("localeName");
    const QStringList locales = shippedLocales();
    // An empty list would leave no rows and so check nothing; requiring two known languages also
    // catches a wrong folder.
    QVERIFY2(locales.contains(QLatin1String("de")) && locales.contains(QLatin1String("fr")),
             qPrintable(locales.join(QLatin1Char(' '))));
    for (const QString &locale : locales)
        QTest::newRow(qPrintable(locale)) << locale;
}

// Gathers the problems of the whole file before failing, so one run lists everything there is to
// mend in a language.
void TestTranslations::translationComplete()
{
    QFETCH(QString, localeName);
    QString error;
    const QList<Message> templ = readTs(tsPath(QString()), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QList<Message> translated = readTs(tsPath(QLatin1Char('_') + localeName), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    const QString howTo = QStringLiteral("\n(cmake --build --preset ci --target update_translations, then translate "
                                         "the entries marked unfinished in translations/lumenfold-printer_%1.ts)")
                              .arg(localeName);
    // A key is context and source joined by a bar, so the same text in two contexts counts as two
    // entries. Comparing the two sets in both directions finds missing entries as well as outdated
    // ones.
    QSet<QString> templateKeys, translatedKeys;
    for (const Message &m : templ)
        templateKeys.insert(m.context + QLatin1Char('|') + m.source);
    QStringList problems;
    for (const Message &m : translated) {
        translatedKeys.insert(m.context + QLatin1Char('|') + m.source);
        const QString where = QStringLiteral("%1: \"%2\"").arg(m.context, m.source);
        // An unfinished entry is reported once and its text is not examined further. A plural
        // message without any numerusform also ends up here.
        if (m.unfinished || m.translations.isEmpty()) {
            problems << where + QStringLiteral(" is unfinished");
            continue;
        }
        // Each plural form must pass on its own, so a "%n" in the source has to appear in every
        // form. For accelerators, "&File" with "&Datei" compares true with true and passes;
        // "&File" with "Datei" compares true with false and is reported, as is a translation with
        // two markers.
        for (const QString &t : m.translations) {
            if (t.isEmpty())
                problems << where + QStringLiteral(" has an empty translation");
            else if (placeholders(t) != placeholders(m.source))
                problems << where + QStringLiteral(" -> \"%1\": placeholders differ").arg(t);
            else if ((accelerators(m.source) > 0) != (accelerators(t) == 1))
                problems << where + QStringLiteral(" -> \"%1\": needs one & accelerator exactly when the source has one").arg(t);
            else if (m.source.startsWith(QLatin1Char('\n')) != t.startsWith(QLatin1Char('\n'))
                     || m.source.endsWith(QLatin1Char('\n')) != t.endsWith(QLatin1Char('\n')))
                problems << where + QStringLiteral(" -> \"%1\": leading or trailing line break differs").arg(t);
        }
    }
    for (const QString &key : templateKeys - translatedKeys)
        problems << key + QStringLiteral(" is missing");
    for (const QString &key : translatedKeys - templateKeys)
        problems << key + QStringLiteral(" is not in the template");
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n')) + howTo));

    // And the build compiled it where the program looks.
    QVERIFY(QFile::exists(QStringLiteral("%1/lumenfold-printer_%2.qm").arg(QLatin1String(builtTranslations), localeName)));
}

void TestTranslations::systemLocale_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("fileMenu");
    QTest::addColumn<QString>("qtCancel");

    QTest::newRow("LANG German") << QStringList{"LANG=de_DE.UTF-8"} << "&Datei" << "Abbrechen";
    QTest::newRow("LANG French") << QStringList{"LANG=fr_FR.UTF-8"} << "&Fichier" << "Annuler";
    QTest::newRow("LANG Swiss French") << QStringList{"LANG=fr_CH.UTF-8"} << "&Fichier" << "Annuler";
    // LC_ALL takes precedence over LANG, so French must win although LANG says German.
    QTest::newRow("LC_ALL over LANG") << QStringList{"LANG=de_DE.UTF-8", "LC_ALL=fr_FR.UTF-8"} << "&Fichier" << "Annuler";
    QTest::newRow("LANG English") << QStringList{"LANG=en_US.UTF-8"} << "&File" << "Cancel";
    QTest::newRow("C locale") << QStringList{"LANG=C"} << "&File" << "Cancel";
    // An empty qtCancel switches off the check of Qt's text: Qt may bring its own translation for
    // a language this program lacks.
    QTest::newRow("untranslated language") << QStringList{"LANG=pt_BR.UTF-8"} << "&File" << "";
}

void TestTranslations::systemLocale()
{
    // The system locale is read once per process: the program's own start-up
    // translation loading runs in a child started with that environment.
    QFETCH(QStringList, environment);
    QFETCH(QString, fileMenu);
    QFETCH(QString, qtCancel);

    QTemporaryDir out;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The caller's own locale settings go first; an inherited LC_ALL, for example, would overrule
    // the LANG of the row.
    for (const char *name : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(QString::fromLatin1(name));
    // Section 0 is the name and everything from section 1 on is the value, so "LANG=de_DE.UTF-8"
    // sets LANG to "de_DE.UTF-8".
    for (const QString &setting : environment)
        env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    // Serves two purposes: its presence tells systemLocaleChild to run instead of skipping, and
    // its value is the file to write the result to.
    env.insert(QStringLiteral("LF_TRANSLATIONS_CHILD_OUT"), out.filePath(QStringLiteral("report")));
    QProcess child;
    child.setProcessEnvironment(env);
    // Starts this same test program with a slot name as argument, which makes Qt Test run that
    // slot alone, besides initTestCase and cleanup.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("systemLocaleChild")});
    QVERIFY(child.waitForFinished(60000));
    // A Qt Test program exits with its number of failures, so a failed check in the child fails
    // this row too, with the child's output as the message.
    QVERIFY2(child.exitCode() == 0, child.readAllStandardOutput().constData());

    QFile report(out.filePath(QStringLiteral("report")));
    QVERIFY(report.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(report.readAll()).split(QLatin1Char('\n'));
    // value() returns an empty string for a line that does not exist, so a short report fails the
    // comparison instead of reading past the end of the list.
    QCOMPARE(lines.value(0), fileMenu);
    if (!qtCancel.isEmpty())
        QCOMPARE(lines.value(1), qtCancel);
}

// In an ordinary run of the whole test the variable is not set and the slot skips. In the child it
// writes two lines, the File menu's title and Qt's word for Cancel, in the order systemLocale
// reads them.
void TestTranslations::systemLocaleChild()
{
    const QString out = qEnvironmentVariable("LF_TRANSLATIONS_CHILD_OUT");
    if (out.isEmpty())
        QSKIP("run by systemLocale in a child process");
    // What the program does at start: its own and Qt's translations for the
    // system locale, from beside the program (this test sits in the build
    // tree, one level below share/ as the program does).
    QCOMPARE(lf::translationsPath(), QDir::cleanPath(QLatin1String(builtTranslations)));
    lf::installTranslations();
    MainWindow window;
    const auto *menu = window.findChild<QMenu *>(QStringLiteral("menuFile"));
    QVERIFY(menu);
    QFile report(out);
    QVERIFY(report.open(QIODevice::WriteOnly));
    // The title keeps its & marker, as the expected "&Datei" does. "Cancel" is looked up in a
    // context of Qt's own, so it shows whether Qt's translation was loaded along with the
    // program's. The file is flushed when `report` goes out of scope.
    report.write(menu->title().toUtf8() + '\n'
                 + QCoreApplication::translate("QPlatformTheme", "Cancel").toUtf8() + '\n');
}

// One row for each pair of language and window, so a failure names both.
void TestTranslations::windowsTranslated_data()
{
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<lf::test::WindowMaker>("maker");
    for (const QString &locale : shippedLocales()) {
        for (const lf::test::WindowMaker &maker : lf::test::everyWindow())
            QTest::addRow("%s, %s", qPrintable(locale), maker.name) << locale << maker;
    }
}

void TestTranslations::windowsTranslated()
{
    QFETCH(QString, localeName);
    QFETCH(lf::test::WindowMaker, maker);
    lf::test::usePortraitFolder();

    // Texts that must not be seen as they are: every template text, but for
    // those whose translation is the text itself ("OK", "mm").
    QString error;
    const QList<Message> translated = readTs(tsPath(QLatin1Char('_') + localeName), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QSet<QString> same;
    for (const Message &m : translated) {
        // Collected by source text without the context: a text that stays the same in one context
        // is left out for all of them, because a shown text does not reveal which context it came
        // from.
        if (m.translations.contains(m.source))
            same.insert(m.source);
    }
    QList<QPair<QString, QRegularExpression>> english;
    for (const Message &m : translated) {
        // A null expression is valid but has an empty pattern, and an empty pattern would match
        // every shown text, so both conditions are tested before an entry is taken.
        const QRegularExpression pattern = shownPattern(m.source);
        if (!same.contains(m.source) && pattern.isValid() && !pattern.pattern().isEmpty())
            english.append({m.source, pattern});
    }
    QVERIFY(!english.isEmpty());

    QVERIFY(lf::installTranslations(QLocale(localeName), QLatin1String(builtTranslations)));
    // Made a child of the application so that removeTranslators finds and deletes it after the
    // row, even if loading fails. Qt's standard texts, such as dialog buttons, can equal texts of
    // the template and would then be reported if they stayed English.
    auto *qt = new QTranslator(qApp);
    if (qt->load(QLocale(localeName), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);

    // Created after both translators are installed. The unique_ptr destroys it when the slot
    // returns, which is before cleanup removes the translators.
    auto main = std::make_unique<MainWindow>();
    main->menuBar()->show();
    QWidget *window = maker.make(main.get());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    // Collects the window's texts afresh on each call, so later changes are seen. The shown text
    // is trimmed because the patterns were built from trimmed sources.
    auto untranslated = [&] {
        QStringList found;
        for (const QString &text : shownTexts(window)) {
            for (const auto &[source, pattern] : std::as_const(english)) {
                if (pattern.match(text.trimmed()).hasMatch())
                    found << QStringLiteral("\"%1\" (template: \"%2\")").arg(text, source);
            }
        }
        return found;
    };
    // Texts set after the first paint (the Print Center's page label) settle first.
    QStringList found;
    // Repeats the check until nothing is found or 3 seconds have passed. Assigning to `found`
    // inside the condition keeps the last result for the failure message.
    QTRY_VERIFY2_WITH_TIMEOUT((found = untranslated()).isEmpty(),
                              qPrintable(QStringLiteral("shown untranslated:\n  ") + found.join(QStringLiteral("\n  "))),
                              3000);
}

LF_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"
