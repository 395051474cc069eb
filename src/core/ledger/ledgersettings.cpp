/*
 * Moves the history server's connection between a QSettings store and a LedgerStore::Server; the
 * password goes through the PasswordCodec both ways. Both functions trim the host, database and
 * user, so stray spaces do not survive a round trip.
 */
#include "core/ledger/ledgersettings.h"

#include "core/config/configfile.h"
#include "core/settings/passwordcodec.h"

#include <QSettings>

namespace lf {

namespace {

const QString hostKey = QStringLiteral("ledger/host");
const QString portKey = QStringLiteral("ledger/port");
const QString databaseKey = QStringLiteral("ledger/database");
const QString userKey = QStringLiteral("ledger/user");

constexpr int defaultPort = 5432;

} // namespace

LedgerStore::Server readLedgerServer(QSettings &store, PasswordCodec &codec, QString *problem)
{
    LedgerStore::Server server;
    server.host = store.value(hostKey).toString().trimmed();
    bool ok = false;
    const int port = store.value(portKey).toInt(&ok);
    // A value such as "abc" leaves ok false, and 70000 parses but is out of range; both give 5432.
    server.port = ok && port > 0 && port <= 65535 ? port : defaultPort;
    server.database = store.value(databaseKey).toString().trimmed();
    server.user = store.value(userKey).toString().trimmed();
    const QString passwordKey = QLatin1String(LedgerPasswordSettingsKey);
    const QString stored = store.value(passwordKey).toString();
    QString why;
    server.password = codec.reveal(stored, &why);
    if (problem)
        *problem = why;
    // Reading can therefore write to the store. An empty value is left alone, so a store without a
    // password gains none.
    if (!stored.isEmpty() && !codec.isProtected(stored))
        store.setValue(passwordKey, codec.protect(server.password));
    return server;
}

void writeLedgerServer(QSettings &store, const LedgerStore::Server &server, PasswordCodec &codec, bool keepPassword)
{
    store.setValue(hostKey, server.host.trimmed());
    store.setValue(portKey, server.port);
    store.setValue(databaseKey, server.database.trimmed());
    store.setValue(userKey, server.user.trimmed());
    // With keepPassword the codec is not called at all.
    if (!keepPassword)
        store.setValue(QLatin1String(LedgerPasswordSettingsKey), codec.protect(server.password));
}

} // namespace lf
