#pragma once

// The print history's database: one station's SQLite file or a studio's
// PostgreSQL server, with one schema for both, created and upgraded here
// (its version kept in the database). Synchronous, for one thread: the
// print ledger runs it on a worker of its own.

#include "core/ledger/ledgerentry.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>

class QSqlQuery;

namespace lf {

class LedgerStore
{
    Q_DECLARE_TR_FUNCTIONS(LedgerStore)

public:
    // A studio's server; the password comes from the keyring.
    struct Server
    {
        QString host;
        int port = 5432;
        QString database;
        QString user;
        QString password;
        bool isSet() const { return !host.isEmpty() && !database.isEmpty(); }
        bool operator==(const Server &other) const
        {
            return host == other.host && port == other.port && database == other.database && user == other.user
                   && password == other.password;
        }
    };

    // The schema this program writes; a database of a later one is left alone.
    static constexpr int schemaVersion = 1;
    // What a server tells the other stations when an entry arrives.
    static QString notificationChannel() { return QStringLiteral("lf_print_ledger"); }

    LedgerStore();
    ~LedgerStore();
    LedgerStore(const LedgerStore &) = delete;
    LedgerStore &operator=(const LedgerStore &) = delete;

    // Opens the station's file at path, creating it (and its folder) when
    // missing. A file that is damaged, of a newer schema, or a link is
    // renamed aside (keptAside()) and a new one begun; problem() says so.
    // False only when no history can be kept at all.
    bool openFile(const QString &path);
    // Connects to the server, creating or upgrading its schema. False when
    // it cannot be reached or its schema is newer (problem() says which).
    bool openServer(const Server &server, int connectTimeoutSeconds = 5);
    void close();
    bool isOpen() const;
    bool isServer() const { return server; }
    // What went wrong last, in words; empty when nothing did.
    QString problem() const { return lastProblem; }
    // Where a file that could not be used was kept; empty when none was.
    QString keptAside() const { return asidePath; }
    // True when the last failure lost the connection (the server went away).
    bool connectionLost() const;

    // Records the entry with its portraits in one transaction. An entry whose
    // uid is recorded already changes nothing (and is no failure).
    bool record(const LedgerEntry &entry);
    // Records many in one transaction (an import, a history carried over).
    bool recordAll(const QList<LedgerEntry> &entries);
    // The entry's state, when at is not older than the state recorded.
    bool setState(const QString &uid, LedgerState state, const QString &reason, const QDateTime &at);
    // Records the entry, or takes its state when it is newer than the one
    // recorded: how a station's entries reach the server, any number of times.
    bool upsert(const LedgerEntry &entry);

    std::optional<LedgerEntry> entry(const QString &uid);
    // Entries that pass the filter, newest first, offset of them skipped.
    QList<LedgerEntry> history(const LedgerFilter &filter, int offset, int limit);
    int count(const LedgerFilter &filter);
    // Per portrait path (of paths, or every path when empty): its newest
    // completed print, and whether its newest finished run failed.
    QHash<QString, PrintedMark> marks(const QStringList &paths = {});
    // The keys of what the completed runs printed (of uids, or of all when
    // empty), added to content ("<content hash>\n<order>", see printedKey())
    // and paths ("<path>\n<order>").
    void printedKeys(const QStringList &uids, QSet<QString> *content, QSet<QString> *paths);
    // The portrait paths the runs printed.
    QStringList pathsOf(const QStringList &uids);
    // The newest completed run that printed this content for this order.
    std::optional<LedgerEntry> completedPrintOf(const QByteArray &contentHash, const QString &orderId);

    // The queue jobs of the entries not completed, by job id: which run a
    // job still on a print queue belongs to (a run cancelled, aborted or
    // refused in one part may have others still waiting). Meant for the
    // station's own file, whose entries are all this station's: job ids are
    // the station's print server's own.
    QHash<int, LedgerQueueJob> unfinishedQueueJobs();

    // The entries still to be sent to the server, in the order they were
    // first queued; an entry queued again keeps its place.
    bool queueForServer(const QString &uid);
    QStringList waitingForServer(int limit);
    bool sentToServer(const QString &uid);
    int waitingCount();

    QSqlDatabase database() const;

private:
    bool prepareSchema();
    bool runSchema();
    int storedVersion(bool *ok);
    bool keepAside(const QString &path, const QString &why);
    bool openSqlite(const QString &path);
    bool fail(const QSqlQuery &query);
    bool fail(const QString &what);
    bool insertEntry(const LedgerEntry &entry);
    QList<LedgerEntry> readEntries(QSqlQuery &query);
    void readPortraits(QList<LedgerEntry> &entries);

    QString connection;
    bool server = false;
    bool lost = false;
    QString lastProblem;
    QString asidePath;
};

} // namespace lf
