#pragma once

// The private PostgreSQL server scripts/test starts (scripts/lib/postgres),
// as its environment names it; not set when the tests run without one.

#include "core/ledger/ledgerstore.h"

namespace lf::test {

inline LedgerStore::Server testPostgresServer()
{
    LedgerStore::Server s;
    s.host = qEnvironmentVariable("LF_TEST_PG_HOST");
    s.port = qEnvironmentVariableIntValue("LF_TEST_PG_PORT");
    s.database = qEnvironmentVariable("LF_TEST_PG_DATABASE");
    s.user = qEnvironmentVariable("LF_TEST_PG_USER");
    s.password = qEnvironmentVariable("LF_TEST_PG_PASSWORD");
    return s;
}

} // namespace lf::test
