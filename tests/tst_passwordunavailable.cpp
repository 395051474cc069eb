// A saved password that cannot be read in this run (the keyring away or the
// sealing key missing): every window that needs it says so, no login goes
// out with an empty password, and the saved entry is never replaced by an
// empty one.
#include "support/portraitservice.h"
#include "support/testmain.h"
#include "support/xserver.h"

#include "ui/browser/mainwindow.h"
#include "ui/config/settingsdialog.h"
#include "ui/download/downloaddialog.h"
#include "ui/settings/passwordvault.h"

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>

class TestPasswordUnavailable : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void keyringAwayIsToldAndNoLoginIsSent();
    void sealedPasswordReadableAgainAtCloseKeepsItsEntry();

private:
    QTemporaryDir portraits;
};

void TestPasswordUnavailable::init()
{
    QSettings store;
    store.clear();
    store.setValue("settings/account_id", "A1001");
    store.setValue("settings/portrait_dir", portraits.path());
}

void TestPasswordUnavailable::keyringAwayIsToldAndNoLoginIsSent()
{
    // Saved into a keyring in an earlier run; this run has no session bus.
    QSettings().setValue("settings/password", "keyring:v1");
    lf::test::PortraitServiceProcess service;
    QVERIFY2(service.start({"--account", "A1001", "--password", "secret"}), qPrintable(service.errorString()));
    service.useFromSettings();

    MainWindow window;
    QCOMPARE(window.password, QString());
    // The keyring is asked once the window has been painted.
    window.show();
    QTRY_VERIFY(!window.statusBar()->currentMessage().isEmpty());
    const QString said = window.statusBar()->currentMessage();
    QVERIFY2(said.startsWith("The saved password could not be read from the keyring: "), qPrintable(said));
    QVERIFY(said.size() > int(qstrlen("The saved password could not be read from the keyring: .")));

    {
        DownloadDialog dialog(&window);
        const QString pane = dialog.findChild<QPlainTextEdit *>("debug_text_ed")->toPlainText();
        QVERIFY2(pane.startsWith(said + "\n"), qPrintable(pane));
        QVERIFY(pane.contains("enter the password again in the Settings dialog"));
        // No request is under way: nothing was posted.
        QVERIFY(dialog.findChild<QPushButton *>("download_btn")->isEnabled());
    }

    {
        SettingsDialog dialog(&window);
        auto *field = dialog.findChild<QLineEdit *>("password_ed");
        QCOMPARE(field->text(), QString());
        QVERIFY2(field->placeholderText().startsWith("Unavailable"), qPrintable(field->placeholderText()));
        QVERIFY(field->toolTip().startsWith(said));
        dialog.findChild<QPushButton *>("ok_btn")->click();
    }
    QVERIFY(window.password.isEmpty() && !window.passwordProblem.isEmpty());

    window.close();
    QCOMPARE(QSettings().value("settings/password").toString(), QString("keyring:v1"));
    QVERIFY(!service.log().join('\n').contains("request POST"));
}

// The key file is missing when the program starts and back by the time it
// closes: the entry that the run could not read is still not rewritten.
void TestPasswordUnavailable::sealedPasswordReadableAgainAtCloseKeepsItsEntry()
{
    const QString sealed = PasswordVault::seal("s3aled");
    QVERIFY(!sealed.isEmpty());
    QSettings().setValue("settings/password", sealed);
    const QString key = PasswordVault::keyFilePath();
    const QString away = key + ".away";
    QFile::remove(away);
    QVERIFY(QFile::rename(key, away));

    MainWindow window;
    QCOMPARE(window.password, QString());
    QVERIFY2(window.statusBar()->currentMessage().startsWith("The saved password could not be opened with the key in "),
             qPrintable(window.statusBar()->currentMessage()));

    QVERIFY(QFile::rename(away, key));
    window.close();
    const QString stored = QSettings().value("settings/password").toString();
    QCOMPARE(stored, sealed);
    QCOMPARE(PasswordVault().reveal(stored), QString("s3aled"));
}

// Run twice: on the offscreen platform, and with LF_TEST_ON_X11 set on a
// private X server, where the window's first paint comes differently.
int main(int argc, char *argv[])
{
    lf::test::isolateUserFolders();
    lf::test::XServer x;
    if (qEnvironmentVariableIsSet("LF_TEST_ON_X11") && !x.start(1600, 1200)) {
        qWarning("passwordunavailable: %s", qPrintable(x.error()));
        return 1;
    }
    lf::test::setTestIdentity();
    int status = 0;
    {
        // As LF_TEST_MAIN sets up every other test.
        QApplication app(argc, argv);
        app.setAttribute(Qt::AA_Use96Dpi, true);
        TestPasswordUnavailable tc;
        QTEST_SET_MAIN_SOURCE_PATH
        status = QTest::qExec(&tc, argc, argv);
    }
    lf::test::removeUserFolders();
    return status;
}
#include "tst_passwordunavailable.moc"
