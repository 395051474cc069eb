// The studio's print history server in the settings store, on the private
// keyring that scripts/test starts: read back as written, its password in a
// keyring entry (or sealed form) of its own and never in the settings file,
// and what it gives opens the PostgreSQL server that scripts/test runs.
#include "support/postgresserver.h"
#include "support/testmain.h"

#include "core/config/configfile.h"
#include "core/ledger/ledgersettings.h"
#include "core/ledger/ledgerstore.h"
#include "ui/config/ledgerserver.h"
#include "ui/settings/passwordvault.h"

#include <QFile>
#include <QSettings>

using lf::LedgerStore;

namespace {

// Naming this key is what makes a vault the server's. One built without a key is used here for the
// account's password, stored under "settings/password".
const QString ledgerKey = QString::fromLatin1(lf::LedgerPasswordSettingsKey);

// Syncs first, so values Qt still holds in memory are on disk before the raw bytes are searched
// for a password.
QByteArray settingsFileBytes()
{
    QSettings().sync();
    QFile file(QSettings().fileName());
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// The port differs from the 5432 that a missing port reads as, so a port lost on the way cannot
// pass as a round trip.
LedgerStore::Server studioServer(const QString &password)
{
    LedgerStore::Server server;
    server.host = QStringLiteral("db.studio.example");
    server.port = 6543;
    server.database = QStringLiteral("prints");
    server.user = QStringLiteral("station");
    server.password = password;
    return server;
}

} // namespace

// The tests share the default settings store and the keyring, so init() and cleanup() run around
// each test and each data row to keep one from seeing what another stored.
class TestLedgerSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void writtenThenRead();
    void port_data();
    void port();
    void passwordsOfAccountAndServerKeptApart();
    void sealedForOneKeyOnly();
    void plainPasswordProtectedOnRead();
    void keptPasswordLeftAsItIs();
    void serverOpensTheStudioLedger();
};

void TestLedgerSettings::init()
{
    QSettings().clear();
}

void TestLedgerSettings::cleanup()
{
    // The keyring entries go with the values naming them.
    PasswordVault().protect(QString());
    // Protecting an empty string clears the entry. Each key needs its own call, made before the
    // settings are emptied.
    PasswordVault(ledgerKey).protect(QString());
    QSettings().clear();
}

void TestLedgerSettings::writtenThenRead()
{
    {
        // The inner scope ends the writing store and vault, so the read below starts from objects
        // of its own.
        QSettings store;
        PasswordVault vault(ledgerKey);
        lf::writeLedgerServer(store, studioServer(QStringLiteral("l3dger-s3cret")), vault);
    }
    // Starts with text in it, so the comparison proves that a successful read empties the string.
    QString problem = QStringLiteral("not cleared");
    QCOMPARE(lf::ledgerServerFromSettings(&problem), studioServer(QStringLiteral("l3dger-s3cret")));
    QCOMPARE(problem, QString());
    QVERIFY(PasswordVault().isProtected(QSettings().value(ledgerKey).toString()));
    QVERIFY(!settingsFileBytes().contains("l3dger-s3cret"));

    // Nothing named: no server, no keyring asked for a password.
    QSettings().clear();
    QVERIFY(!lf::ledgerServerFromSettings(&problem).isSet());
    QCOMPARE(problem, QString());
}

void TestLedgerSettings::port_data()
{
    // A QVariant column lets a row hold a number, text or nothing at all.
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("port");
    QTest::newRow("none: PostgreSQL's own") << QVariant() << 5432;
    QTest::newRow("a number") << QVariant(6543) << 6543;
    QTest::newRow("as text") << QVariant(QStringLiteral("6543")) << 6543;
    QTest::newRow("not a number") << QVariant(QStringLiteral("db")) << 5432;
    QTest::newRow("zero") << QVariant(0) << 5432;
    // With the zero row above and the 65535 row below, this pins the accepted range: 0 and 65536
    // fall back to 5432, while 65535 is kept.
    QTest::newRow("past the last port") << QVariant(65536) << 5432;
    QTest::newRow("the last port") << QVariant(65535) << 65535;
}

void TestLedgerSettings::port()
{
    QFETCH(QVariant, stored);
    QFETCH(int, port);
    QSettings store;
    store.setValue(QStringLiteral("ledger/host"), QStringLiteral("db.studio.example"));
    // Storing an invalid QVariant would still create the key, so the first row leaves it out
    // altogether.
    if (stored.isValid())
        store.setValue(QStringLiteral("ledger/port"), stored);
    PasswordVault vault(ledgerKey);
    QCOMPARE(lf::readLedgerServer(store, vault).port, port);
}

void TestLedgerSettings::passwordsOfAccountAndServerKeptApart()
{
    QSettings store;
    store.setValue(QStringLiteral("settings/password"), PasswordVault().protect(QStringLiteral("acc0unt")));
    store.setValue(ledgerKey, PasswordVault(ledgerKey).protect(QStringLiteral("l3dger")));
    // On the private keyring both are its marker: each names an entry of
    // its own.
    if (!qEnvironmentVariableIsEmpty("LF_TEST_KEYRING_HOME"))
        QCOMPARE(PasswordVault::formOf(store.value(ledgerKey).toString()), PasswordVault::Form::Keyring);
    // Read back only after both are written: in a shared entry, "l3dger" would have replaced
    // "acc0unt" by now.
    QCOMPARE(PasswordVault().reveal(store.value(QStringLiteral("settings/password")).toString()),
             QStringLiteral("acc0unt"));
    QCOMPARE(PasswordVault(ledgerKey).reveal(store.value(ledgerKey).toString()), QStringLiteral("l3dger"));
    // Clearing one leaves the other.
    store.setValue(ledgerKey, PasswordVault(ledgerKey).protect(QString()));
    QCOMPARE(PasswordVault().reveal(store.value(QStringLiteral("settings/password")).toString()),
             QStringLiteral("acc0unt"));
}

void TestLedgerSettings::sealedForOneKeyOnly()
{
    const QString sealed = PasswordVault::seal(QStringLiteral("l3dger"), ledgerKey);
    QVERIFY(!sealed.isEmpty());
    // Starts false so the first unseal must set it to true. The second, under the other key, must
    // then set it back to false.
    bool ok = false;
    QCOMPARE(PasswordVault::unseal(sealed, &ok, ledgerKey), QStringLiteral("l3dger"));
    QVERIFY(ok);
    // Copied under the account's key, it does not open as the account's.
    QCOMPARE(PasswordVault::unseal(sealed, &ok), QString());
    QVERIFY(!ok);
    QString problem;
    // The same mismatch through reveal() gives an empty password together with a message, so a
    // caller can tell it from having no password stored.
    QCOMPARE(PasswordVault().reveal(sealed, &problem), QString());
    QVERIFY(!problem.isEmpty());
}

void TestLedgerSettings::plainPasswordProtectedOnRead()
{
    {
        QSettings store;
        store.setValue(QStringLiteral("ledger/host"), QStringLiteral("db.studio.example"));
        // Written straight to the store, bypassing the vault, as an edit of the settings file
        // would leave it.
        store.setValue(ledgerKey, QStringLiteral("typed-by-hand"));
    }
    // This read returns the password and also replaces the stored plain text with a protected
    // form. The read at the end of the test then has to go through that form.
    QCOMPARE(lf::ledgerServerFromSettings().password, QStringLiteral("typed-by-hand"));
    const QString stored = QSettings().value(ledgerKey).toString();
    QVERIFY(PasswordVault().isProtected(stored));
    QVERIFY(!settingsFileBytes().contains("typed-by-hand"));
    QCOMPARE(lf::ledgerServerFromSettings().password, QStringLiteral("typed-by-hand"));
}

void TestLedgerSettings::keptPasswordLeftAsItIs()
{
    QSettings store;
    PasswordVault vault(ledgerKey);
    lf::writeLedgerServer(store, studioServer(QStringLiteral("first")), vault);
    const QString stored = store.value(ledgerKey).toString();
    LedgerStore::Server changed = studioServer(QStringLiteral("ignored"));
    changed.user = QStringLiteral("station-2");
    // The last argument keeps the stored password: "ignored" is dropped, while the new user name
    // is still written.
    lf::writeLedgerServer(store, changed, vault, true);
    QCOMPARE(store.value(ledgerKey).toString(), stored);
    QCOMPARE(lf::readLedgerServer(store, vault).user, QStringLiteral("station-2"));
    // Equal stored text is not enough, since a keyring marker could stay the same while its entry
    // changed, so the password itself is read too.
    QCOMPARE(lf::readLedgerServer(store, vault).password, QStringLiteral("first"));
}

void TestLedgerSettings::serverOpensTheStudioLedger()
{
    const LedgerStore::Server server = lf::test::testPostgresServer();
    if (!server.isSet())
        QSKIP("no PostgreSQL server in this run");
    {
        QSettings store;
        PasswordVault vault(ledgerKey);
        lf::writeLedgerServer(store, server, vault);
    }
    const LedgerStore::Server fromSettings = lf::ledgerServerFromSettings();
    // Compared before connecting, so a value changed by the settings shows up here and not as a
    // failed connection.
    QCOMPARE(fromSettings, server);
    LedgerStore ledger;
    QVERIFY2(ledger.openServer(fromSettings), qPrintable(ledger.problem()));
    // Any byte array contains the empty one, so without this condition a server that has no
    // password would fail the check.
    if (!server.password.isEmpty())
        QVERIFY(!settingsFileBytes().contains(server.password.toUtf8()));
}

LF_TEST_MAIN(TestLedgerSettings)
#include "tst_ledgersettings.moc"
