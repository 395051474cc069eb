// The settings record in the store: defaults, conversions, and the password
// kept out of the settings file (in the keyring, sealed, or migrated from plain).
#include "support/testmain.h"

#include "ui/settings/passwordvault.h"
#include "core/settings/settingsstore.h"

#include <QFile>
#include <QSettings>

namespace {

// A default QSettings takes its place from the application's names, so this is the same file that
// the default-built stores in the tests read and write.
QString settingsFilePath()
{
    return QSettings().fileName();
}

// Syncs first, because QSettings holds changes back and writes them later; without it the file
// could still lack what a test has just stored. A file that cannot be opened gives an empty array.
QByteArray settingsFileBytes()
{
    QSettings().sync();
    QFile file(settingsFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Looks only at the variable, not at the keyring itself. Unset and empty both count as no bus.
bool keyringExpected()
{
    // scripts/test runs the suite inside a private session bus with a keyring.
    return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS");
}

} // namespace

class TestSettingsStore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void emptyStoreGivesDefaults();
    void conversions_data();
    void conversions();
    void roundTripKeepsEveryMember();
    void passwordGoesToKeyring();
    void plainPasswordIsReadAndMigrated();
    void sealedFormRoundTrip();
    void sealedFormRejectsTampering();
};

// Qt Test calls this before each test function and each data row, so no case sees keys stored by
// an earlier one. The sync carries the clearing to the file as well.
void TestSettingsStore::init()
{
    QSettings store;
    store.clear();
    store.sync();
}

void TestSettingsStore::emptyStoreGivesDefaults()
{
    QSettings store;
    SettingsRecord r;
    // Starts from values other than the defaults: the read has to overwrite members whose keys are
    // absent, not merely leave them alone.
    r.account_id = QStringLiteral("left over");
    r.show_menu = true;
    r.print_5x7 = 7;
    lf::readSettingsRecord(store, r);
    QCOMPARE(r.account_id, QString());
    QCOMPARE(r.password, QString());
    QCOMPARE(r.portrait_dir, QStringLiteral("./portraits"));
    QCOMPARE(r.help_dir, QStringLiteral("."));
    QCOMPARE(r.show_menu, false);
    QCOMPARE(r.confirm_del, false);
    QCOMPARE(r.show_crop_frame, false);
    QCOMPARE(r.advanced_print_dialog, false);
    // The sum covers all four counts at once; the 7 set above would show here if the read had
    // skipped it.
    QCOMPARE(r.print_16x20 + r.print_11x14 + r.print_8x10 + r.print_5x7, 0);
}

// The QVariant columns let one table hold text, numbers and flags. The key also tells
// conversions() which member to compare, so "12" under printer/print_8x10 is checked against
// r.print_8x10 as 12, while "many" has to come out as 0.
void TestSettingsStore::conversions_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("non-numeric count") << "printer/print_8x10" << QVariant("many") << QVariant(0);
    QTest::newRow("numeric text count") << "printer/print_8x10" << QVariant("12") << QVariant(12);
    QTest::newRow("flag text true") << "settings/confirm_del" << QVariant("true") << QVariant(true);
    QTest::newRow("flag text false") << "settings/confirm_del" << QVariant("false") << QVariant(false);
    QTest::newRow("flag number") << "settings/confirm_del" << QVariant(1) << QVariant(true);
}

void TestSettingsStore::conversions()
{
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(QVariant, expected);
    {
        // The inner scope destroys this store, which writes its changes, before another one is
        // opened for reading.
        QSettings store;
        store.setValue(key, stored);
    }
    QSettings store;
    SettingsRecord r;
    lf::readSettingsRecord(store, r);
    // Any key other than print_8x10 is compared with confirm_del, so a row for a third key needs a
    // branch of its own here.
    if (key == QLatin1String("printer/print_8x10"))
        QCOMPARE(QVariant(r.print_8x10), expected);
    else
        QCOMPARE(QVariant(r.confirm_del), expected);
}

void TestSettingsStore::roundTripKeepsEveryMember()
{
    SettingsRecord r;
    r.account_id = QStringLiteral("ACC-1");
    r.portrait_dir = QStringLiteral("/srv/portraits");
    r.help_dir = QStringLiteral("/opt/help");
    r.show_menu = r.show_instructions = r.integrated_calibration = true;
    r.confirm_del = r.show_crop_frame = r.print_frames = r.advanced_print_dialog = true;
    // The four counts all differ, so two keys exchanged between writing and reading would show up
    // below.
    r.print_16x20 = 1;
    r.print_11x14 = 2;
    r.print_8x10 = 3;
    r.print_5x7 = 99;
    {
        QSettings store;
        lf::writeSettingsRecord(store, r);
    }
    QSettings store;
    // Kept in sorted order to match the sorted keys below. A key added to or dropped from the
    // writer fails the comparison. The password key is listed although r.password is left empty,
    // since it is stored in that case too.
    const QStringList expectedKeys = {
        "printer/print_11x14", "printer/print_16x20", "printer/print_5x7", "printer/print_8x10",
        "settings/account_id", "settings/advanced_print_dialog", "settings/confirm_del",
        "settings/help_dir", "settings/integrated_calibration", "settings/password",
        "settings/portrait_dir", "settings/print_frames", "settings/show_crop_frame",
        "settings/show_instructions", "settings/show_menu"};
    QStringList keys = store.allKeys();
    keys.sort();
    QCOMPARE(keys, expectedKeys);

    SettingsRecord back;
    lf::readSettingsRecord(store, back);
    QCOMPARE(back.account_id, r.account_id);
    QCOMPARE(back.portrait_dir, r.portrait_dir);
    QCOMPARE(back.help_dir, r.help_dir);
    QVERIFY(back.show_menu && back.show_instructions && back.integrated_calibration && back.confirm_del
            && back.show_crop_frame && back.print_frames && back.advanced_print_dialog);
    QCOMPARE(back.print_16x20, 1);
    QCOMPARE(back.print_11x14, 2);
    QCOMPARE(back.print_8x10, 3);
    QCOMPARE(back.print_5x7, 99);
}

void TestSettingsStore::passwordGoesToKeyring()
{
    if (!keyringExpected())
        QSKIP("no session bus: run through scripts/test, which starts a private keyring");
    // Mixes a letter outside ASCII with characters that markup, URLs and QString::arg() treat
    // specially, so escaping on the way to the keyring and back has to be exact.
    const QString secret = QStringLiteral("s3cr\u00e9t&<%1>");
    SettingsRecord r;
    r.password = secret;
    {
        QSettings store;
        lf::writeSettingsRecord(store, r);
    }
    QSettings store;
    // The settings keep only a marker that says where the password is, not the password.
    QCOMPARE(PasswordVault::formOf(store.value("settings/password").toString()), PasswordVault::Form::Keyring);
    QVERIFY(!settingsFileBytes().contains(secret.toUtf8()));
    // An INI file may escape the accented letter, and the search for the full text would then miss
    // it. The plain ASCII beginning would be found either way.
    QVERIFY(!settingsFileBytes().contains("s3cr"));
    SettingsRecord back;
    lf::readSettingsRecord(store, back);
    QCOMPARE(back.password, secret);

    // An emptied password leaves nothing behind in the keyring.
    r.password.clear();
    lf::writeSettingsRecord(store, r);
    QCOMPARE(store.value("settings/password").toString(), QString());
    // The store no longer holds the marker, so it is spelled out here to ask the vault directly
    // whether the old entry is still there.
    QCOMPARE(PasswordVault().reveal(QStringLiteral("keyring:v1")), QString());
}

void TestSettingsStore::plainPasswordIsReadAndMigrated()
{
    {
        QSettings store;
        store.setValue("settings/password", QStringLiteral("old-plain-pw"));
    }
    QSettings store;
    SettingsRecord r;
    lf::readSettingsRecord(store, r);
    QCOMPARE(r.password, QStringLiteral("old-plain-pw"));
    // The read only returns the plain text; it is this write that replaces it in the store.
    lf::writeSettingsRecord(store, r);
    // Keyring and sealed are both accepted, which lets the test run without a session bus.
    QVERIFY(PasswordVault::formOf(store.value("settings/password").toString()) != PasswordVault::Form::Plain);
    QVERIFY(!settingsFileBytes().contains("old-plain-pw"));
    SettingsRecord back;
    lf::readSettingsRecord(store, back);
    QCOMPARE(back.password, QStringLiteral("old-plain-pw"));
}

void TestSettingsStore::sealedFormRoundTrip()
{
    const QString sealed = PasswordVault::seal(QStringLiteral("pässwörd"));
    QCOMPARE(PasswordVault::formOf(sealed), PasswordVault::Form::Sealed);
    QVERIFY(!sealed.contains(QStringLiteral("pässwörd")));
    QCOMPARE(PasswordVault().reveal(sealed), QStringLiteral("pässwörd"));
    // A fresh nonce every time: the same password never seals to the same text.
    QVERIFY(PasswordVault::seal(QStringLiteral("pässwörd")) != sealed);
    QFile key(PasswordVault::keyFilePath());
    // The owner's bits are masked out, so 0600 and 0400 would both pass, while 0644 would fail on
    // the read bits of group and others.
    QCOMPARE(key.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther),
             QFileDevice::Permissions());
}

void TestSettingsStore::sealedFormRejectsTampering()
{
    QString sealed = PasswordVault::seal(QStringLiteral("password"));
    const int last = sealed.size() - 3;
    // Picks B when the character is already A, so the text is sure to differ from what was sealed.
    sealed[last] = sealed.at(last) == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    // Starts as true, so an unseal() that failed without reporting it would be caught.
    bool ok = true;
    QCOMPARE(PasswordVault::unseal(sealed, &ok), QString());
    QVERIFY(!ok);
}

// The class with Q_OBJECT is defined in this source file and not in a header, so moc's output has
// to be included after it.
LF_TEST_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
