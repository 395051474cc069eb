#pragma once

// The studio's shared print history as the settings name it: group "ledger"
// with its host, port, database and user, and its password under
// ledger/password in the protected form a codec makes (the program's is
// PasswordVault for that key), never in the clear.

#include "core/ledger/ledgerstore.h"

class PasswordCodec;
class QSettings;

namespace lf {

// The server the store names; not set (Server::isSet() false) when it names
// none. A port missing or out of range is PostgreSQL's own, 5432. When the
// password cannot be read now (a keyring locked or away), problem takes why
// and the password is empty; otherwise problem is cleared. A password found
// in the clear (written by hand) is stored protected at once.
LedgerStore::Server readLedgerServer(QSettings &store, PasswordCodec &codec, QString *problem = nullptr);

// Writes the server into the store, the password protected by codec; with
// keepPassword, the stored password is left as it is (one that could not be
// read and was not entered anew, or one not changed: the keyring is not
// asked).
void writeLedgerServer(QSettings &store, const LedgerStore::Server &server, PasswordCodec &codec,
                       bool keepPassword = false);

} // namespace lf
