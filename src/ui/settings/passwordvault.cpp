#include "ui/settings/passwordvault.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <qt6keychain/keychain.h>

#include <memory>

namespace {

const QString keyringMarker = QStringLiteral("keyring:v1");
const QString sealedPrefix = QStringLiteral("sealed:v1:");
constexpr int keyBytes = 32;
constexpr int nonceBytes = 12;
constexpr int tagBytes = 16;
// A credential store that has not answered by then is treated as absent.
constexpr int keyringTimeoutMs = 15000;

QString keyringService()
{
    return QCoreApplication::organizationName() + QLatin1Char('/') + QCoreApplication::applicationName();
}

// One entry per settings store and key, so separate stores (a demo next to
// the user's own, say) and the passwords of one store never share or
// overwrite each other's.
QString keyringEntry(const QString &settingsKey)
{
    return QSettings().fileName() + QLatin1Char('#') + settingsKey;
}

// Runs a QtKeychain job to its end on a local event loop.
bool runJob(QKeychain::Job &job, const QString &settingsKey, QKeychain::Error *error, QString *reason = nullptr)
{
    job.setAutoDelete(false);
    job.setKey(keyringEntry(settingsKey));
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(keyringTimeoutMs, &loop, &QEventLoop::quit);
    job.start();
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (error)
        *error = finished ? job.error() : QKeychain::OtherError;
    if (reason) {
        *reason = finished ? job.errorString()
                           : QCoreApplication::translate("PasswordVault", "it did not answer within %1 seconds")
                                 .arg(keyringTimeoutMs / 1000);
    }
    return finished && job.error() == QKeychain::NoError;
}

QByteArray readOrCreateKey()
{
    const QString path = PasswordVault::keyFilePath();
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray key = file.read(keyBytes + 1);
        if (key.size() == keyBytes)
            return key;
        return {};
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    QByteArray key(keyBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char *>(key.data()), keyBytes) != 1)
        return {};
    // NewOnly with owner-only permissions: the file never exists readable by others.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return {};
    if (file.write(key) != keyBytes || !file.flush()) {
        file.remove();
        return {};
    }
    return key;
}

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Binds a sealed value to its key: "Lumenfold settings/password v1".
QByteArray associatedDataOf(const QString &settingsKey)
{
    return QByteArrayLiteral("Lumenfold ") + settingsKey.toUtf8() + QByteArrayLiteral(" v1");
}

} // namespace

PasswordVault::Form PasswordVault::formOf(const QString &storedValue)
{
    if (storedValue.isEmpty())
        return Form::Empty;
    if (storedValue == keyringMarker)
        return Form::Keyring;
    if (storedValue.startsWith(sealedPrefix))
        return Form::Sealed;
    return Form::Plain;
}

QString PasswordVault::keyFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/password.key");
}

QString PasswordVault::protect(const QString &clearPassword)
{
    if (clearPassword.isEmpty()) {
        deleteKeyring();
        return QString();
    }
    if (writeKeyring(clearPassword))
        return keyringMarker;
    return seal(clearPassword, key);
}

QString PasswordVault::reveal(const QString &storedValue, QString *problem)
{
    if (problem)
        problem->clear();
    switch (formOf(storedValue)) {
    case Form::Empty:
        return QString();
    case Form::Plain:
        return storedValue;
    case Form::Sealed: {
        bool ok = false;
        const QString clear = unseal(storedValue, &ok, key);
        if (!ok && problem)
            *problem = tr("The saved password could not be opened with the key in %1.").arg(keyFilePath());
        return clear;
    }
    case Form::Keyring: {
        QString clear;
        QString reason;
        if (!readKeyring(&clear, &reason) && problem) {
            if (reason.isEmpty())
                reason = tr("no reason given");
            *problem = tr("The saved password could not be read from the keyring: %1.").arg(reason);
        }
        return clear;
    }
    }
    return QString();
}

QString PasswordVault::howToFix()
{
    return tr("Unlock the keyring (or start its service) and start the program again, "
              "or enter the password again in the Settings dialog.");
}

bool PasswordVault::writeKeyring(const QString &clearPassword) const
{
    QKeychain::WritePasswordJob job(keyringService());
    job.setTextData(clearPassword);
    return runJob(job, key, nullptr);
}

bool PasswordVault::readKeyring(QString *clearPassword, QString *reason) const
{
    QKeychain::ReadPasswordJob job(keyringService());
    if (!runJob(job, key, nullptr, reason))
        return false;
    *clearPassword = job.textData();
    return true;
}

void PasswordVault::deleteKeyring() const
{
    QKeychain::DeletePasswordJob job(keyringService());
    runJob(job, key, nullptr);
}

QString PasswordVault::seal(const QString &clearPassword, const QString &settingsKey)
{
    const QByteArray associatedData = associatedDataOf(settingsKey);
    const QByteArray key = readOrCreateKey();
    if (key.isEmpty())
        return QString(); // nowhere safe to keep it: the password is not stored
    const QByteArray plain = clearPassword.toUtf8();
    QByteArray nonce(nonceBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char *>(nonce.data()), nonceBytes) != 1)
        return QString();

    CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    QByteArray cipher(plain.size(), '\0');
    QByteArray tag(tagBytes, '\0');
    int len = 0;
    auto u = [](QByteArray &b) { return reinterpret_cast<unsigned char *>(b.data()); };
    auto cu = [](const QByteArray &b) { return reinterpret_cast<const unsigned char *>(b.constData()); };
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, cu(key), cu(nonce)) != 1
        || EVP_EncryptUpdate(ctx.get(), nullptr, &len, cu(associatedData), int(associatedData.size())) != 1
        || EVP_EncryptUpdate(ctx.get(), u(cipher), &len, cu(plain), int(plain.size())) != 1
        || EVP_EncryptFinal_ex(ctx.get(), u(cipher) + len, &len) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, tagBytes, tag.data()) != 1)
        return QString();
    return sealedPrefix + QString::fromLatin1((nonce + cipher + tag).toBase64());
}

QString PasswordVault::unseal(const QString &storedValue, bool *ok, const QString &settingsKey)
{
    const QByteArray associatedData = associatedDataOf(settingsKey);
    if (ok)
        *ok = false;
    if (!storedValue.startsWith(sealedPrefix))
        return QString();
    const QByteArray blob = QByteArray::fromBase64(storedValue.mid(sealedPrefix.size()).toLatin1());
    if (blob.size() < nonceBytes + tagBytes)
        return QString();
    QFile file(keyFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray key = file.read(keyBytes + 1);
    if (key.size() != keyBytes)
        return QString();

    const QByteArray nonce = blob.left(nonceBytes);
    QByteArray tag = blob.right(tagBytes);
    const QByteArray cipher = blob.mid(nonceBytes, blob.size() - nonceBytes - tagBytes);
    QByteArray plain(cipher.size(), '\0');
    int len = 0;
    auto u = [](QByteArray &b) { return reinterpret_cast<unsigned char *>(b.data()); };
    auto cu = [](const QByteArray &b) { return reinterpret_cast<const unsigned char *>(b.constData()); };
    CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, cu(key), cu(nonce)) != 1
        || EVP_DecryptUpdate(ctx.get(), nullptr, &len, cu(associatedData), int(associatedData.size())) != 1
        || EVP_DecryptUpdate(ctx.get(), u(plain), &len, cu(cipher), int(cipher.size())) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, tagBytes, tag.data()) != 1
        || EVP_DecryptFinal_ex(ctx.get(), u(plain) + len, &len) != 1)
        return QString();
    if (ok)
        *ok = true;
    return QString::fromUtf8(plain);
}

namespace lf {

void readSettingsRecord(QSettings &store, SettingsRecord &record)
{
    PasswordVault vault;
    readSettingsRecord(store, record, vault);
}

void writeSettingsRecord(QSettings &store, SettingsRecord &record)
{
    PasswordVault vault;
    writeSettingsRecord(store, record, vault);
}

} // namespace lf
