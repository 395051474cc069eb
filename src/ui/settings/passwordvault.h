#pragma once

#include "core/settings/passwordcodec.h"
#include "core/settings/settingsstore.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

// Keeps a password out of the settings file: the account's under
// "settings/password", or another one under its own key (the studio's print
// history server's under "ledger/password"), each in a keyring entry of its
// own and sealed for its own key.
//
// The value stored under the key says where the secret is:
//   ""                      no password
//   "keyring:v1"            in the desktop's Secret Service (via QtKeychain)
//   "sealed:v1:<base64>"    AES-256-GCM sealed with a random per-user key kept
//                           in a file only the user can read; used when no
//                           credential store answers
//   anything else           a plain password left by an earlier version; it
//                           is accepted and replaced at the next write
class PasswordVault : public PasswordCodec
{
    Q_DECLARE_TR_FUNCTIONS(PasswordVault)

public:
    enum class Form { Empty, Keyring, Sealed, Plain };

    // The vault of the password kept under that settings key.
    explicit PasswordVault(const QString &settingsKey = QStringLiteral("settings/password"))
        : key(settingsKey)
    {
    }

    // Stores the secret and returns the value to keep under settings/password.
    QString protect(const QString &clearPassword) override;
    // The clear password behind a stored value; empty when it cannot be read,
    // and then problem says why ("The saved password could not be read from
    // the keyring: ...").
    QString reveal(const QString &storedValue, QString *problem = nullptr) override;

    // What to do about an unreadable password, for the windows that tell it.
    static QString howToFix();
    bool isProtected(const QString &storedValue) const override
    {
        const Form form = formOf(storedValue);
        return form == Form::Keyring || form == Form::Sealed;
    }

    static Form formOf(const QString &storedValue);

    // Where the sealing key lives (created on first use, mode 0600).
    static QString keyFilePath();

    // Seal and open with the per-user key, for the password of that
    // settings key (a value sealed for one key does not open for another);
    // exposed for the tests.
    static QString seal(const QString &clearPassword,
                        const QString &settingsKey = QStringLiteral("settings/password"));
    static QString unseal(const QString &storedValue, bool *ok = nullptr,
                          const QString &settingsKey = QStringLiteral("settings/password"));

private:
    bool writeKeyring(const QString &clearPassword) const;
    bool readKeyring(QString *clearPassword, QString *reason) const;
    void deleteKeyring() const;

    QString key;
};

namespace lf {

// The settings record read and written with the password in the vault.
void readSettingsRecord(QSettings &store, SettingsRecord &record);
void writeSettingsRecord(QSettings &store, SettingsRecord &record);

} // namespace lf
