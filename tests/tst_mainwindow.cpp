// The main window as the hub: first run, what close writes, the help links
// and the guide.
#include "support/modaldriver.h"
#include "support/testmain.h"
#include "support/urlcatcher.h"

#include "ui/app/help.h"
#include "ui/browser/mainwindow.h"
#include "ui/printing/printdialog.h"
#include "ui/settings/passwordvault.h"

#include <QAbstractButton>
#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTimer>

#include <csignal>

namespace {

// Holds the private keyring's Secret Service still, so that it answers late:
// the daemon is stopped until resume() or the end of the scope. Only the
// keyring that scripts/test starts for the suite is ever held.
class KeyringHold
{
public:
    KeyringHold()
    {
        if (qEnvironmentVariableIsEmpty("LF_TEST_KEYRING_HOME")) {
            why = QStringLiteral("not on the private keyring of scripts/test");
            return;
        }
        QProcess ask;
        ask.start(QStringLiteral("dbus-send"),
                  {"--session", "--print-reply=literal", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                   "org.freedesktop.DBus.GetConnectionUnixProcessID", "string:org.freedesktop.secrets"});
        ask.waitForFinished(10000);
        const QByteArray answer = ask.readAllStandardOutput().simplified();
        const qint64 found = answer.mid(answer.lastIndexOf(' ') + 1).toLongLong();
        QFile comm(QStringLiteral("/proc/%1/comm").arg(found));
        if (found <= 0 || !comm.open(QIODevice::ReadOnly) || !comm.readAll().startsWith("gnome-keyring")) {
            why = QStringLiteral("no gnome-keyring Secret Service on the session bus");
            return;
        }
        pid = pid_t(found);
        ::kill(pid, SIGSTOP);
    }
    ~KeyringHold() { resume(); }
    KeyringHold(const KeyringHold &) = delete;
    KeyringHold &operator=(const KeyringHold &) = delete;

    void resume()
    {
        if (pid > 0)
            ::kill(pid, SIGCONT);
        pid = 0;
    }

    QString why; // empty when the daemon is held

private:
    pid_t pid = 0;
};

} // namespace

#include <memory>

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void firstRunDefaults();
    void closeWritesEveryKey();
    void restoresGeometryAndRecord();
    void keyringPasswordIsReadOnFirstUse();
    void closeDuringLateKeyringReadKeepsTheEntry();
    void cleanup();
    void guideFoundInItsPlaces_data();
    void guideFoundInItsPlaces();
    void noGuideNamesTheFilesLookedFor();
    void showGuideButtonSaysWhenThereIsNoGuide();
    void helpActionOpensHelpPage();
    void helpWithoutBrowserOpensTheInstalledGuide();
    void helpWithoutBrowserOrGuideSaysSo();
    void formHasItsCommands();
    void firstStartCreatesTheDefaultFolder();
    void menuShortcutsWithMenuBarHidden_data();
    void menuShortcutsWithMenuBarHidden();
    void exitShortcutWithMenuBarHidden();
};

// Qt Test calls this before each test function and before each data row, so settings written by
// one row's window never reach the next.
void TestMainWindow::init()
{
    QSettings store;
    store.clear();
    store.sync();
}

void TestMainWindow::firstRunDefaults()
{
    MainWindow w;
    QCOMPARE(w.size(), QSize(1201, 491));
    QCOMPARE(w.pos(), QPoint(0, 0));
    // isHidden() is asked rather than isVisible(): the window has not been shown, so isVisible()
    // would be false even for a menu bar that is switched on.
    QVERIFY(w.menuBar()->isHidden());
    QCOMPARE(w.portrait_dir, QStringLiteral("./portraits"));
    QCOMPARE(w.help_dir, QStringLiteral("."));
    QCOMPARE(w.account_id, QString());
    QCOMPARE(w.password, QString());
    QVERIFY(!w.advanced_print_dialog && !w.confirm_del && !w.show_crop_frame);
    QCOMPARE(w.print_16x20 + w.print_11x14 + w.print_8x10 + w.print_5x7, 0);
    QCOMPARE(w.windowTitle(), QStringLiteral("Lumenfold Printer 2.0"));
    QVERIFY(!w.windowIcon().isNull());
    QVERIFY(w.pixmap.isNull());
}

void TestMainWindow::closeWritesEveryKey()
{
    {
        QSettings store;
        // Stored before the window exists and compared again at the end, so a close that wrote a
        // fixed false would be noticed.
        store.setValue("settings/integrated_calibration", true);
    }
    {
        MainWindow w;
        w.account_id = QStringLiteral("ACC-7");
        w.password = QStringLiteral("never-in-the-file");
        w.show();
        QVERIFY(w.close());
    }
    QSettings store;
    // Only the presence of the keys is checked here; a failure prints the missing key.
    for (const char *key : {"main_window/pos", "main_window/size", "main_window/split", "settings/account_id",
                            "settings/password", "settings/portrait_dir", "settings/help_dir",
                            "settings/show_menu", "settings/show_instructions", "settings/integrated_calibration",
                            "settings/confirm_del", "settings/show_crop_frame", "settings/print_frames",
                            "settings/advanced_print_dialog", "printer/print_16x20", "printer/print_11x14",
                            "printer/print_8x10", "printer/print_5x7"})
        QVERIFY2(store.contains(QLatin1String(key)), key);
    QCOMPARE(store.value("settings/integrated_calibration").toBool(), true);
    QCOMPARE(store.value("settings/account_id").toString(), QStringLiteral("ACC-7"));
    // QSettings may hold changes in memory, so they are written out before the file is read
    // directly.
    store.sync();
    QFile file(store.fileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The raw bytes are searched, which finds the plain password under whatever key it might be
    // written.
    QVERIFY(!file.readAll().contains("never-in-the-file"));
    QVERIFY(PasswordVault::formOf(store.value("settings/password").toString()) != PasswordVault::Form::Plain);
}

void TestMainWindow::keyringPasswordIsReadOnFirstUse()
{
    {
        QSettings store;
        // The form protect() returns depends on the session, so the stored text is examined next
        // and the test is skipped unless it is the keyring form.
        store.setValue("settings/password", PasswordVault().protect(QStringLiteral("kept-secret")));
        if (PasswordVault::formOf(store.value("settings/password").toString()) != PasswordVault::Form::Keyring)
            QSKIP("no keyring on this session bus (scripts/test provides one)");
    }
    {
        // Closed before anything asked for the password: the stored one stays.
        MainWindow w;
        QVERIFY(w.password.isEmpty());
        w.show();
        QVERIFY(w.close());
    }
    // Also proves the close above: had it stored its empty password, nothing would be left to read
    // here.
    MainWindow w;
    w.readPasswordNow();
    QCOMPARE(w.password, QStringLiteral("kept-secret"));

    // Shown, the window reads it by itself once it has been painted.
    MainWindow shown;
    shown.show();
    // The read happens later, from the event loop, so the comparison is retried; after
    // readPasswordNow() a plain compare is enough.
    QTRY_COMPARE(shown.password, QStringLiteral("kept-secret"));

    // A password given meanwhile is not overwritten by the stored one.
    MainWindow typed;
    typed.password = QStringLiteral("typed");
    typed.readPasswordNow();
    QCOMPARE(typed.password, QStringLiteral("typed"));
}

// The keyring answers the read at start late, and the window is closed
// meanwhile (a close that is no user input, as when the session ends, is
// handled while the read waits): the save it runs leaves the entry alone.
// Whatever needs the password during the wait (a dialog opened by a timer)
// gets it, not an empty one.
void TestMainWindow::closeDuringLateKeyringReadKeepsTheEntry()
{
    {
        QSettings store;
        store.setValue("settings/password", PasswordVault().protect(QStringLiteral("kept-secret")));
        if (PasswordVault::formOf(store.value("settings/password").toString()) != PasswordVault::Form::Keyring)
            QSKIP("no keyring on this session bus (scripts/test provides one)");
    }
    MainWindow w;
    QVERIFY(w.password.isEmpty());
    bool closedUnread = false;
    QString readDuringWait = QStringLiteral("(not read)");
    {
        KeyringHold hold;
        if (!hold.why.isEmpty())
            QSKIP(qPrintable(hold.why));
        QTimer::singleShot(100, &w, [&] {
            closedUnread = w.password.isEmpty();
            QVERIFY(w.close());
        });
        QTimer::singleShot(200, &w, [&] {
            w.readPasswordNow();
            readDuringWait = w.password;
        });
        QTimer::singleShot(1500, &w, [&hold] { hold.resume(); });
        w.readPasswordNow();
    }
    QVERIFY(closedUnread);
    QCOMPARE(readDuringWait, QStringLiteral("kept-secret"));
    // The read itself still gives the window the password.
    QCOMPARE(w.password, QStringLiteral("kept-secret"));
    QCOMPARE(QSettings().value("settings/password").toString(), QStringLiteral("keyring:v1"));
    QCOMPARE(PasswordVault().reveal(QStringLiteral("keyring:v1")), QStringLiteral("kept-secret"));

    // And the next start has it.
    MainWindow next;
    next.readPasswordNow();
    QCOMPARE(next.password, QStringLiteral("kept-secret"));
}

void TestMainWindow::restoresGeometryAndRecord()
{
    // Declared outside the block so that the folder still exists when the second window is built.
    QTemporaryDir portraits;
    QByteArray split;
    {
        MainWindow w;
        w.portrait_dir = portraits.path();
        // The values set here differ from the first-run ones (0 prints, hidden menu bar, 1201 x
        // 491), so defaults cannot pass for restored values.
        w.print_8x10 = 4;
        w.show_menu = true;
        w.resize(900, 600);
        w.move(40, 30);
        w.findChild<QSplitter *>("splitter")->setSizes({300, 600});
        // The splitter may adjust the requested 300 and 600 to the room it has, so its state is
        // compared as saved instead of as numbers.
        split = w.findChild<QSplitter *>("splitter")->saveState();
        w.close();
    }
    MainWindow w;
    QCOMPARE(w.size(), QSize(900, 600));
    QCOMPARE(w.pos(), QPoint(40, 30));
    QCOMPARE(w.findChild<QSplitter *>("splitter")->saveState(), split);
    QCOMPARE(w.portrait_dir, portraits.path());
    QCOMPARE(w.print_8x10, 4);
    QVERIFY(!w.menuBar()->isHidden());
}

void TestMainWindow::cleanup()
{
    lf::setInstalledHelpDirForTesting(QString());
}

namespace {

// A folder to run in, with the program's installed help in a folder of its
// own; the working directory is put back when it goes.
struct HelpPlaces
{
    HelpPlaces()
        : previous(QDir::currentPath())
    {
        QDir::setCurrent(work.path());
        QDir().mkpath(installed());
        lf::setInstalledHelpDirForTesting(installed());
    }
    ~HelpPlaces() { QDir::setCurrent(previous); }

    QString path(const QString &relative) const { return QDir::cleanPath(work.filePath(relative)); }
    QString installed() const { return path("installed/share/lumenfold-printer"); }
    static bool place(const QString &file)
    {
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile out(file);
        return out.open(QIODevice::WriteOnly) && out.write("%PDF-1.4\n") > 0;
    }

    QTemporaryDir work;
    QString previous;
};

// The text of the next message box, answered with OK.
std::shared_ptr<QString> catchNextMessage()
{
    auto text = std::make_shared<QString>();
    lf::test::answerNextModal([text](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        *text = box ? box->text() : QStringLiteral("(not a message box: %1)").arg(modal->metaObject()->className());
        if (box)
            box->button(QMessageBox::Ok)->click();
        else
            modal->close();
    });
    return text;
}

} // namespace

void TestMainWindow::guideFoundInItsPlaces_data()
{
    // helpDir: the setting, "@" standing for the test's folder; guides: the
    // files placed (relative to it); opened: the one expected.
    QTest::addColumn<QString>("helpDir");
    QTest::addColumn<QStringList>("guides");
    QTest::addColumn<QString>("opened");
    const QString installed = "installed/share/lumenfold-printer/guide.pdf";
    QTest::newRow("help folder, absolute") << "@/help" << QStringList{"help/guide.pdf"} << "help/guide.pdf";
    QTest::newRow("help folder before the installed guide")
        << "@/help" << QStringList{"help/guide.pdf", installed} << "help/guide.pdf";
    QTest::newRow("help folder relative to the working directory")
        << "docs/help" << QStringList{"docs/help/guide.pdf", installed} << "docs/help/guide.pdf";
    QTest::newRow("default help folder is the working directory")
        << "." << QStringList{"guide.pdf", installed} << "guide.pdf";
    QTest::newRow("installed, not in the help folder") << "@/help" << QStringList{installed} << installed;
    QTest::newRow("installed, help folder missing") << "@/no such folder" << QStringList{installed} << installed;
    QTest::newRow("installed, a folder named guide.pdf in the help folder")
        << "@/help" << QStringList{"help/guide.pdf/", installed} << installed;
}

void TestMainWindow::guideFoundInItsPlaces()
{
    QFETCH(QString, helpDir);
    QFETCH(QStringList, guides);
    QFETCH(QString, opened);
    HelpPlaces places;
    for (const QString &guide : guides) {
        if (guide.endsWith('/'))
            QVERIFY(QDir().mkpath(places.path(guide)));
        else
            QVERIFY(HelpPlaces::place(places.path(guide)));
    }
    lf::test::UrlCatcher catcher({"file"});
    MainWindow w;
    w.help_dir = helpDir.replace('@', places.work.path());
    w.openHelpFile("guide.pdf");
    QCOMPARE(catcher.urls, QList<QUrl>{QUrl::fromLocalFile(places.path(opened))});
}

// The Print Center's "Show guide" with no guide anywhere: a message names
// both files, rather than a button that does nothing.
void TestMainWindow::noGuideNamesTheFilesLookedFor()
{
    HelpPlaces places;
    lf::test::UrlCatcher catcher({"file"});
    MainWindow w;
    w.help_dir = places.path("help");
    const std::shared_ptr<QString> message = catchNextMessage();
    w.openHelpFile("guide.pdf");
    QVERIFY(catcher.urls.isEmpty());
    QVERIFY2(message->contains(places.path("help/guide.pdf")), qPrintable(*message));
    QVERIFY2(message->contains(places.installed() + "/guide.pdf"), qPrintable(*message));
}

void TestMainWindow::showGuideButtonSaysWhenThereIsNoGuide()
{
    HelpPlaces places;
    lf::test::UrlCatcher catcher({"file"});
    MainWindow w;
    w.help_dir = places.path("help");
    PrintDialog dialog(&w);
    auto *button = dialog.findChild<QPushButton *>("print_guide_btn");
    QVERIFY(button);
    const std::shared_ptr<QString> message = catchNextMessage();
    button->click();
    QVERIFY2(message->contains(places.installed() + "/guide.pdf"), qPrintable(*message));
    QVERIFY(catcher.urls.isEmpty());

    // Installed since: the same button opens it.
    QVERIFY(HelpPlaces::place(places.installed() + "/guide.pdf"));
    button->click();
    QCOMPARE(catcher.urls, QList<QUrl>{QUrl::fromLocalFile(places.installed() + "/guide.pdf")});
}

void TestMainWindow::helpActionOpensHelpPage()
{
    lf::test::UrlCatcher catcher({"https"});
    MainWindow w;
    w.findChild<QAction *>("action_help_help")->trigger();
    QCOMPARE(catcher.urls.size(), 1);
    QCOMPARE(catcher.urls.first().scheme(), QStringLiteral("https"));
    // Scheme and path are spelled out so that a changed helpPageUrl constant does not pass merely
    // by being equal to itself.
    QCOMPARE(catcher.urls.first().path(), QStringLiteral("/help/"));
    QCOMPARE(catcher.urls.first(), QUrl(QString::fromLatin1(helpPageUrl)));
}

// Help with no web browser to hand the page to (the offscreen platform
// opens no URL of its own): the guide installed with the program instead.
void TestMainWindow::helpWithoutBrowserOpensTheInstalledGuide()
{
    HelpPlaces places;
    QVERIFY(HelpPlaces::place(places.installed() + "/guide.pdf"));
    QVERIFY(!QDesktopServices::openUrl(QUrl(QString::fromLatin1(helpPageUrl))));
    lf::test::UrlCatcher catcher({"file"});
    MainWindow w;
    w.findChild<QAction *>("action_help_help")->trigger();
    QCOMPARE(catcher.urls, QList<QUrl>{QUrl::fromLocalFile(places.installed() + "/guide.pdf")});
}

void TestMainWindow::helpWithoutBrowserOrGuideSaysSo()
{
    HelpPlaces places;
    lf::test::UrlCatcher catcher({"file"});
    MainWindow w;
    const std::shared_ptr<QString> message = catchNextMessage();
    w.findChild<QAction *>("action_help_help")->trigger();
    QVERIFY(catcher.urls.isEmpty());
    QVERIFY2(message->contains(QUrl(QString::fromLatin1(helpPageUrl)).toDisplayString()), qPrintable(*message));
    QVERIFY2(message->contains(places.installed() + "/guide.pdf"), qPrintable(*message));
}

void TestMainWindow::formHasItsCommands()
{
    MainWindow w;
    const QList<QPair<const char *, const char *>> shortcuts = {
        {"action_open", "Ctrl+O"}, {"action_download_Center", "Ctrl+I"}, {"action_print", "Ctrl+P"},
        {"action_exit", "Ctrl+X"}, {"action_delete", "Ctrl+D"}, {"action_settings", "Ctrl+T"},
        {"action_help_help", "Ctrl+H"}};
    for (const auto &s : shortcuts) {
        auto *action = w.findChild<QAction *>(s.first);
        QVERIFY2(action, s.first);
        QCOMPARE(action->shortcut(), QKeySequence(QString::fromLatin1(s.second)));
    }
    // Help answers F1 as well; the menu shows Ctrl+H.
    QCOMPARE(w.findChild<QAction *>("action_help_help")->shortcuts(),
             QList<QKeySequence>({QKeySequence("Ctrl+H"), QKeySequence("F1")}));
    // The Exit action closes the window (its close writes the settings).
    w.show();
    w.findChild<QAction *>("action_exit")->trigger();
    QVERIFY(!w.isVisible());
    QVERIFY(QSettings().contains("main_window/size"));
}

void TestMainWindow::firstStartCreatesTheDefaultFolder()
{
    QTemporaryDir work;
    const QString previous = QDir::currentPath();
    // The default folder is relative, so the working directory decides where it is created; here
    // that is a temporary folder.
    QVERIFY(QDir::setCurrent(work.path()));
    {
        MainWindow w;
        QCOMPARE(w.portrait_dir, QStringLiteral("./portraits"));
        QVERIFY(QFileInfo(work.filePath("portraits")).isDir());
        QVERIFY(!w.isFileListed(QString()));
    }
    // Any other folder is left as the user set it.
    {
        QSettings().setValue("settings/portrait_dir", "./elsewhere");
        MainWindow w;
        QVERIFY(!QFileInfo::exists(work.filePath("elsewhere")));
    }
    // Other tests build paths from the working directory, and this one is deleted when the
    // function returns.
    QVERIFY(QDir::setCurrent(previous));
}

void TestMainWindow::menuShortcutsWithMenuBarHidden_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("opens"); // the class of the modal window, or the URL's scheme
    QTest::newRow("Ctrl+O: add pictures") << QKeySequence("Ctrl+O") << "QFileDialog";
    QTest::newRow("Ctrl+I: download") << QKeySequence("Ctrl+I") << "DownloadDialog";
    QTest::newRow("Ctrl+P: print") << QKeySequence("Ctrl+P") << "SimplePrintDialog";
    QTest::newRow("Ctrl+T: settings") << QKeySequence("Ctrl+T") << "SettingsDialog";
    // Deleting still asks first; the answer here is No.
    QTest::newRow("Ctrl+D: delete, confirmed first") << QKeySequence("Ctrl+D") << "QMessageBox";
    QTest::newRow("Ctrl+H: help") << QKeySequence("Ctrl+H") << "https";
    QTest::newRow("F1: help") << QKeySequence("F1") << "https";
    QTest::newRow("F5: refresh") << QKeySequence("F5") << "";
}

// The menu bar is hidden unless show_menu is on; the menu's shortcuts work
// all the same, and those that delete still ask.
void TestMainWindow::menuShortcutsWithMenuBarHidden()
{
    QFETCH(QKeySequence, keys);
    QFETCH(QString, opens);
    QTemporaryDir folder;
    QImage picture(40, 50, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QVERIFY(picture.save(folder.filePath("Avery_1001_1.png")));
    {
        QSettings store;
        store.setValue("settings/portrait_dir", folder.path());
        // This is off on a first run; without it the Ctrl+D row would have no question to answer.
        store.setValue("settings/confirm_del", true);
        // A download dialog's login goes nowhere.
        store.setValue("service/origin", "https://127.0.0.1:9");
    }
    lf::test::UrlCatcher catcher({"https"});
    MainWindow w;
    QVERIFY(!w.show_menu);
    w.show();
    w.activateWindow();
    // Window shortcuts only fire in the active window, so the keys must not be sent earlier.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QVERIFY(w.menuBar()->isHidden());
    auto *list = w.findChild<QListWidget *>("job_list");
    QCOMPARE(list->count(), 1);
    list->setCurrentRow(0);
    QVERIFY(picture.save(folder.filePath("Blake_1002_2.png"))); // for the refresh to find

    QString opened;
    if (!opens.isEmpty() && opens != QLatin1String("https")) {
        // Set up before the keys are sent, because a modal window started by them can hold up
        // keySequence() until it is answered.
        lf::test::answerNextModal([&](QWidget *modal) {
            opened = QString::fromLatin1(modal->metaObject()->className());
            // QMessageBox is a QDialog too, so it is tested first; otherwise it would be rejected
            // instead of answered with No.
            if (auto *box = qobject_cast<QMessageBox *>(modal))
                box->button(QMessageBox::No)->click();
            else if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
        });
    }
    QTest::keySequence(&w, keys);
    if (opens == QLatin1String("https")) {
        QCOMPARE(catcher.urls.size(), 1);
        QCOMPARE(catcher.urls.first().scheme(), opens);
    } else if (!opens.isEmpty()) {
        QTRY_COMPARE(opened, opens);
    } else {
        // One picture was listed before the second was saved, so a count of 2 means the folder was
        // read again.
        QTRY_COMPARE(list->count(), 2);
    }
    // Checked for every row, but it matters most for Ctrl+D: answering No must leave the picture
    // on disk.
    QVERIFY(QFileInfo::exists(folder.filePath("Avery_1001_1.png")));
    QVERIFY(w.isVisible());
}

void TestMainWindow::exitShortcutWithMenuBarHidden()
{
    MainWindow w;
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QVERIFY(w.menuBar()->isHidden());
    QTest::keySequence(&w, QKeySequence("Ctrl+X"));
    QVERIFY(!w.isVisible());
    // Closed as by the Exit button: the settings are written.
    QVERIFY(QSettings().contains("main_window/size"));
}

LF_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
