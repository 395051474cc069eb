#pragma once

#include "core/ledger/ledgerstore.h"

namespace lf {

// The studio's print history server the settings store names, its password
// read from the keyring (or its sealed form): what the print history is
// opened with. Not set when none is named. The keyring may take a while to
// answer (it runs a local event loop meanwhile): asked once the window is
// up, not while it starts. problem says why a password could not be read.
LedgerStore::Server ledgerServerFromSettings(QString *problem = nullptr);

} // namespace lf
