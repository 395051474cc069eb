// With no credential store answering, the password is sealed with the
// per-user key and still never reaches the settings file in clear.
#include "support/testmain.h"

#include "ui/settings/passwordvault.h"
#include "core/settings/settingsstore.h"

#include <QFile>
#include <QSettings>

class TestPasswordFallback : public QObject
{
    Q_OBJECT

private slots:
    void sealedWhenNoKeyring();
    void unreachableKeyringKeepsItsEntry();
};

void TestPasswordFallback::sealedWhenNoKeyring()
{
    SettingsRecord r;
    r.password = QStringLiteral("fallback-secret");
    {
        QSettings store;
        lf::writeSettingsRecord(store, r);
    }
    QSettings store;
    store.sync();
    QCOMPARE(PasswordVault::formOf(store.value("settings/password").toString()), PasswordVault::Form::Sealed);
    QFile file(store.fileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(!file.readAll().contains("fallback-secret"));
    SettingsRecord back;
    lf::readSettingsRecord(store, back);
    QCOMPARE(back.password, QStringLiteral("fallback-secret"));
}

void TestPasswordFallback::unreachableKeyringKeepsItsEntry()
{
    // Saved into a keyring in an earlier session; this time no keyring answers.
    {
        QSettings store;
        store.setValue("settings/password", QStringLiteral("keyring:v1"));
    }
    QSettings store;
    SettingsRecord r;
    lf::readSettingsRecord(store, r);
    QCOMPARE(r.password, QString());
    lf::writeSettingsRecord(store, r);
    QCOMPARE(store.value("settings/password").toString(), QStringLiteral("keyring:v1"));

    // A password typed anew replaces it.
    r.password = QStringLiteral("typed-again");
    lf::writeSettingsRecord(store, r);
    QCOMPARE(PasswordVault::formOf(store.value("settings/password").toString()), PasswordVault::Form::Sealed);
}

LF_TEST_MAIN(TestPasswordFallback)
#include "tst_passwordfallback.moc"
