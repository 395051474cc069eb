/*
 * Gives the ledger settings reader the store and a vault for the ledger's own password key, and
 * returns its answer.
 */
#include "ui/config/ledgerserver.h"

#include "core/config/configfile.h"
#include "core/ledger/ledgersettings.h"
#include "ui/settings/passwordvault.h"

#include <QSettings>

namespace lf {

LedgerStore::Server ledgerServerFromSettings(QString *problem)
{
    QSettings store;
    PasswordVault vault(QString::fromLatin1(LedgerPasswordSettingsKey));
    return readLedgerServer(store, vault, problem);
}

} // namespace lf
