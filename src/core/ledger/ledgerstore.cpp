/*
 * Keeps print runs in SQL tables, in a local SQLite file or on a PostgreSQL server, through one
 * set of tables. A store starts with openFile or openServer, which set up a named Qt connection
 * that the other methods look up by name, and which look at the stored schema version before the
 * tables are used. Entries go in through insertEntry inside a transaction and come back in two
 * steps, readEntries for the runs and readPortraits for their portraits. Errors pass through
 * fail(), which keeps the words in lastProblem. The outbox table lists the uids still waiting for
 * the server.
 */
#include "core/ledger/ledgerstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

#include <cstdio>

namespace lf {

namespace {

// One schema for both engines: types both know, times as milliseconds
// since the epoch, no engine's own kind of counter.
const char *const schemaStatements[] = {
    "CREATE TABLE IF NOT EXISTS ledger_meta ("
    " name VARCHAR(64) PRIMARY KEY,"
    " value TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS print_jobs ("
    " uid VARCHAR(200) PRIMARY KEY,"
    " recorded_at BIGINT NOT NULL,"
    " station TEXT NOT NULL,"
    " account TEXT NOT NULL,"
    " printer TEXT NOT NULL,"
    " title TEXT NOT NULL,"
    " queue_jobs TEXT NOT NULL,"
    " medium TEXT NOT NULL,"
    " layout TEXT NOT NULL,"
    " settings TEXT NOT NULL,"
    " state VARCHAR(16) NOT NULL,"
    " reason TEXT NOT NULL,"
    " updated_at BIGINT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS print_jobs_recorded ON print_jobs (recorded_at)",
    "CREATE TABLE IF NOT EXISTS print_items ("
    " job_uid VARCHAR(200) NOT NULL REFERENCES print_jobs (uid) ON DELETE CASCADE,"
    " position INTEGER NOT NULL,"
    " path TEXT NOT NULL,"
    " content_hash VARCHAR(64) NOT NULL,"
    " name TEXT NOT NULL,"
    " order_id TEXT NOT NULL,"
    " frame_x INTEGER NOT NULL, frame_y INTEGER NOT NULL,"
    " frame_w INTEGER NOT NULL, frame_h INTEGER NOT NULL,"
    " turned INTEGER NOT NULL,"
    " strip_11x14 INTEGER NOT NULL, strip_5x7 INTEGER NOT NULL,"
    " count_16x20 INTEGER NOT NULL, count_11x14 INTEGER NOT NULL,"
    " count_8x10 INTEGER NOT NULL, count_5x7 INTEGER NOT NULL,"
    " PRIMARY KEY (job_uid, position))",
    "CREATE INDEX IF NOT EXISTS print_items_hash ON print_items (content_hash)",
    "CREATE INDEX IF NOT EXISTS print_items_path ON print_items (path)",
    // A station's entries not yet on the server (empty on the server).
    "CREATE TABLE IF NOT EXISTS ledger_outbox ("
    " uid VARCHAR(200) PRIMARY KEY,"
    " seq BIGINT NOT NULL)",
};

// The order here is the order in which insertEntry binds and readEntries reads by index, from 0
// for uid to 12 for updated_at. A column added or moved has to change in both, and in the insert's
// 13 placeholders. The comma and space between names matter too: history and completedPrintOf
// replace them to put the table alias before each name.
constexpr const char *jobColumns =
    "uid, recorded_at, station, account, printer, title, queue_jobs, medium, layout, settings, state, reason, "
    "updated_at";

// An invalid time is stored as 0, since the time columns are NOT NULL.
qint64 msOf(const QDateTime &when)
{
    return when.isValid() ? when.toMSecsSinceEpoch() : 0;
}

QDateTime timeOf(const QVariant &ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms.toLongLong(), Qt::UTC);
}

// {41, 42} becomes "41,42". The order is kept, since the list holds one id for each part of the
// run.
QString jobsText(const QList<int> &jobs)
{
    QStringList ids;
    for (int id : jobs)
        ids << QString::number(id);
    return ids.join(QLatin1Char(','));
}

QList<int> jobsOf(const QString &text)
{
    QList<int> jobs;
    // Skipping empty parts turns an empty column into an empty list; otherwise the split would
    // give one empty piece, read as job 0.
    for (const QString &id : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        jobs << id.toInt();
    return jobs;
}

QString settingsText(const QVariantMap &settings)
{
    // Only values that JSON can hold come back from the column as they went in.
    return QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(settings)).toJson(QJsonDocument::Compact));
}

QVariantMap settingsOf(const QString &text)
{
    // Text that is not a JSON object gives an empty map, so an entry whose settings cannot be
    // parsed still loads.
    return QJsonDocument::fromJson(text.toUtf8()).object().toVariantMap();
}

// The user's text as a LIKE pattern that finds it anywhere, its own % and _
// taken literally.
QString containsPattern(const QString &text)
{
    QString escaped = text.toLower();
    // The backslash has to be doubled first, or the ones added for % and _ would be doubled as
    // well. "50%_A" ends up as %50\%\_a%, matched against lowered columns with ESCAPE '\'.
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('%'), QLatin1String("\\%"));
    escaped.replace(QLatin1Char('_'), QLatin1String("\\_"));
    return QLatin1Char('%') + escaped + QLatin1Char('%');
}

// "?,?,?": the places of n values in an IN list.
QString inPlaces(qsizetype n)
{
    // For n = 3 this gives "?,?,?". For 0 it gives nothing, and PostgreSQL rejects an empty IN
    // list, so the callers leave the term out or return early when they have no values.
    QString places;
    for (qsizetype i = 0; i < n; ++i)
        places += i ? QStringLiteral(",?") : QStringLiteral("?");
    return places;
}

// The WHERE clause of a filter and the values it binds, in order.
struct Where
{
    // Empty when the filter sets nothing; otherwise it starts with a space, to be put straight
    // after "print_jobs j", whose alias j the terms use.
    QString clause;
    QVariantList values;
};

// The placeholders are positional, so each term and its values have to be added in the same order:
// text, from, to, states. The user's text goes only into the bound values, not into the SQL.
Where whereOf(const LedgerFilter &filter)
{
    Where where;
    QStringList terms;
    if (!filter.text.trimmed().isEmpty()) {
        const QString pattern = containsPattern(filter.text.trimmed());
        // EXISTS rather than a join: a run with three matching portraits is still one row, which
        // keeps history's pages and count() right.
        terms << QStringLiteral(
            "(LOWER(j.printer) LIKE ? ESCAPE '\\' OR LOWER(j.title) LIKE ? ESCAPE '\\'"
            " OR EXISTS (SELECT 1 FROM print_items i WHERE i.job_uid = j.uid"
            " AND (LOWER(i.name) LIKE ? ESCAPE '\\' OR LOWER(i.order_id) LIKE ? ESCAPE '\\'"
            " OR LOWER(i.path) LIKE ? ESCAPE '\\')))");
        // One value for each of the five placeholders above: printer, title, name, order and path.
        for (int i = 0; i < 5; ++i)
            where.values << pattern;
    }
    if (filter.from.isValid()) {
        terms << QStringLiteral("j.recorded_at >= ?");
        where.values << msOf(filter.from.startOfDay());
    }
    if (filter.to.isValid()) {
        // The end is exclusive at the start of the next local day. With to set to 5 January, a run
        // at 23:59:59.999 that day is in and one at 00:00 on the 6th is out, also on days that are
        // not 24 hours long.
        terms << QStringLiteral("j.recorded_at < ?");
        where.values << msOf(filter.to.addDays(1).startOfDay());
    }
    if (!filter.states.isEmpty()) {
        for (LedgerState state : filter.states)
            where.values << ledgerStateKey(state);
        terms << QStringLiteral("j.state IN (%1)").arg(inPlaces(filter.states.size()));
    }
    if (!terms.isEmpty())
        where.clause = QStringLiteral(" WHERE ") + terms.join(QStringLiteral(" AND "));
    return where;
}

void bindAll(QSqlQuery &query, const QVariantList &values)
{
    // addBindValue fills the next free position, so a caller with placeholders after the clause
    // binds those afterwards, as history does with LIMIT and OFFSET.
    for (const QVariant &value : values)
        query.addBindValue(value);
}

// True for a link whose target is gone as well, which QFileInfo::exists() would not report.
bool isLink(const QString &path)
{
    return QFileInfo(path).isSymLink();
}

// A name moved, whatever it names: a link is renamed, never followed.
bool renameEntry(const QString &from, const QString &to)
{
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// Text columns are NOT NULL: a null QString would bind as NULL.
QString text(const QString &value)
{
    return value.isNull() ? QStringLiteral("") : value;
}

} // namespace

// Qt keeps its connections in one list for the whole program, by name; a random name lets several
// stores be open at once without taking over each other's connection. A Qt connection belongs to
// the thread that made it, so a store has to be used on the thread that opened it.
LedgerStore::LedgerStore()
    : connection(QStringLiteral("lf-ledger-%1").arg(QUuid::createUuid().toString(QUuid::WithoutBraces)))
{
}

LedgerStore::~LedgerStore()
{
    close();
}

// Does nothing when there is no connection, so it can be called twice, and before each opening.
void LedgerStore::close()
{
    if (QSqlDatabase::contains(connection)) {
        {
            // The inner block ends the life of this handle before removeDatabase, which warns and
            // leaves the handle unusable when one is still about.
            QSqlDatabase db = QSqlDatabase::database(connection, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(connection);
    }
}

bool LedgerStore::isOpen() const
{
    // contains() is asked first, as looking up an unknown name makes Qt print a warning.
    return QSqlDatabase::contains(connection) && QSqlDatabase::database(connection, false).isOpen();
}

QSqlDatabase LedgerStore::database() const
{
    // The false keeps Qt from reopening a closed connection on lookup, so a dropped server shows
    // up as closed instead of being dialled again in the middle of a call.
    return QSqlDatabase::database(connection, false);
}

// Always false for a file. For a server it is also true after close(), since the store is then not
// open.
bool LedgerStore::connectionLost() const
{
    return server && (lost || !isOpen());
}

// Sets lost anew from this query's error, so an ordinary SQL error on a live server clears it.
// Returns false, which lets callers write "return query.exec() || fail(query)".
bool LedgerStore::fail(const QSqlQuery &query)
{
    const QSqlError error = query.lastError();
    // A server that went away answers every query with a connection error;
    // libpq's own words are all there is to tell it by.
    lost = server
           && (error.type() == QSqlError::ConnectionError || !database().isOpen()
               || error.databaseText().contains(QLatin1String("server closed the connection"))
               || error.databaseText().contains(QLatin1String("no connection to the server"))
               || error.databaseText().contains(QLatin1String("terminating connection")));
    lastProblem = error.text();
    return false;
}

// Leaves lost as it was; openServer sets it itself before coming here.
bool LedgerStore::fail(const QString &what)
{
    lastProblem = what;
    return false;
}

// Renames the history file and its companions out of the way, so that a new file can be begun
// under the old name. The connection to it has to be closed first. On success lastProblem holds a
// notice, not an error: why must contain %1, which takes the new name.
bool LedgerStore::keepAside(const QString &path, const QString &why)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // x.db becomes x.db.kept- followed by the local date and time, and x.db-wal gets that same
    // name with -wal at its end, so SQLite would still find the set together. Both values go in
    // with one arg() call, so a %2 within the path is not taken for a placeholder.
    const QString aside = QStringLiteral("%1.kept-%2").arg(path, stamp);
    // The file's journal and shared memory go with it: left behind, they
    // would be replayed into the new file.
    if (!renameEntry(path, aside))
        return fail(tr("The print history %1 cannot be used and cannot be set aside.").arg(path));
    for (const char *suffix : {"-wal", "-shm", "-journal"}) {
        const QString part = path + QLatin1String(suffix);
        // exists() follows links, so a link to nothing is found only by isLink.
        if (QFileInfo::exists(part) || isLink(part))
            renameEntry(part, aside + QLatin1String(suffix));
    }
    asidePath = aside;
    lastProblem = why.arg(aside);
    return true;
}

bool LedgerStore::openSqlite(const QString &path)
{
    close();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    db.setDatabaseName(path);
    // In milliseconds: a statement that meets another connection's lock waits up to five seconds
    // before it fails as busy.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    return db.open();
}

// Opens the file, beginning a new one when the old one is a link, damaged or of a newer schema.
// True can therefore come with words in lastProblem: they tell that an old history was set aside,
// and asidePath says where.
bool LedgerStore::openFile(const QString &path)
{
    server = false;
    lost = false;
    lastProblem.clear();
    asidePath.clear();
    // SQLite creates a missing file but not a missing folder.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Written only into a file of its own: a link put in its place is set
    // aside rather than followed.
    for (const char *suffix : {"", "-wal", "-shm", "-journal"}) {
        if (isLink(path + QLatin1String(suffix))) {
            if (!keepAside(path, tr("The print history was a link; it was set aside as %1 and a new one begun.")))
                return false;
            // keepAside takes the file and its companions along in one go, so there is nothing
            // left to look for.
            break;
        }
    }
    // Holds the notice about a link, if there was one, so that it can be put back once the schema
    // is ready.
    const QString problemBefore = lastProblem;
    if (!openSqlite(path))
        return fail(database().lastError().text());
    bool ok = false;
    // SQLite opens a file without reading it, so damage is noticed here and not in openSqlite.
    const int version = storedVersion(&ok);
    QString why;
    if (!ok)
        why = tr("The print history could not be read (it is damaged); it was set aside as %1 and a new one begun.");
    else if (version > schemaVersion)
        why = tr("The print history was written by a newer version of the program; it was set aside as %1 and "
                 "a new one begun.");
    // The order matters: SQLite has to let go of the file before it is renamed, and the new file
    // can be opened only once the old name is free.
    if (!why.isEmpty()) {
        close();
        if (!keepAside(path, why) || !openSqlite(path))
            return false;
        // The notice keepAside left, put back after prepareSchema so that the caller can show it.
        const QString kept = lastProblem;
        if (!prepareSchema())
            return false;
        lastProblem = kept;
        return true;
    }
    if (!prepareSchema())
        return false;
    lastProblem = problemBefore;
    return true;
}

// Nothing is set aside here as openFile does: the server's tables belong to other stations too, so
// a newer schema is refused and left untouched.
bool LedgerStore::openServer(const Server &to, int connectTimeoutSeconds)
{
    close();
    server = true;
    lost = false;
    lastProblem.clear();
    asidePath.clear();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connection);
    db.setHostName(to.host);
    db.setPort(to.port);
    db.setDatabaseName(to.database);
    db.setUserName(to.user);
    db.setPassword(to.password);
    // libpq waits without limit when the timeout is 0, hence at least one second.
    db.setConnectOptions(QStringLiteral("connect_timeout=%1").arg(qMax(1, connectTimeoutSeconds)));
    if (!db.open()) {
        // Set by hand, since no query has run from which fail() could tell.
        lost = true;
        return fail(tr("The studio's print history on %1 cannot be reached: %2")
                        .arg(to.host, db.lastError().databaseText().trimmed()));
    }
    bool ok = false;
    const int version = storedVersion(&ok);
    // Checked before prepareSchema, so that nothing is written to a newer database. When the
    // version could not be read, prepareSchema goes on to ask for it itself and reports what
    // fails.
    if (ok && version > schemaVersion) {
        close();
        return fail(tr("The studio's print history on %1 was made by a newer version of the program; "
                       "this station keeps its prints to itself until it is updated.")
                        .arg(to.host));
    }
    return prepareSchema();
}

// Returns the schema version, with ok telling two kinds of 0 apart: true with 0 is a database
// without a version yet, such as a new file; false means it could not be read, which makes
// openFile set the file aside.
int LedgerStore::storedVersion(bool *ok)
{
    *ok = false;
    QSqlDatabase db = database();
    QSqlQuery query(db);
    // A file that is no database fails here, before anything is written.
    if (!server && (!query.exec(QStringLiteral("PRAGMA quick_check")) || !query.next()
                    || query.value(0).toString() != QLatin1String("ok")))
        return 0;
    // tables() gives an empty list on an error too, so the driver's last error decides whether the
    // table is really absent.
    if (!db.tables().contains(QStringLiteral("ledger_meta"))) {
        *ok = db.lastError().type() == QSqlError::NoError;
        return 0;
    }
    if (!query.exec(QStringLiteral("SELECT value FROM ledger_meta WHERE name = 'schema_version'")))
        return 0;
    *ok = true;
    return query.next() ? query.value(0).toInt() : 0;
}

// Brings the tables to the current version in one transaction. Both engines can roll back CREATE
// TABLE, so a failure halfway leaves the database as it was.
bool LedgerStore::prepareSchema()
{
    QSqlDatabase db = database();
    QSqlQuery query(db);
    if (!server) {
        // Readers (the history window) never wait for the writer. In WAL
        // mode a commit needs no sync of its own to keep the file whole; the
        // journal is synced at each checkpoint.
        if (!query.exec(QStringLiteral("PRAGMA journal_mode=WAL"))
            || !query.exec(QStringLiteral("PRAGMA synchronous=NORMAL"))
            || !query.exec(QStringLiteral("PRAGMA foreign_keys=ON")))
            return fail(query);
    }
    if (!db.transaction())
        return fail(db.lastError().text());
    // Two stations starting together must not both create the tables.
    if (server && !query.exec(QStringLiteral("SELECT pg_advisory_xact_lock(7340031)"))) {
        db.rollback();
        return fail(query);
    }
    // Runs after the lock is held, so a second station that waited for it reads the version the
    // first one committed and finds nothing left to do. The lock ends with the transaction.
    if (!runSchema()) {
        db.rollback();
        return false;
    }
    if (!db.commit())
        return fail(db.lastError().text());
    return true;
}

// Has to run inside prepareSchema's transaction, which undoes its steps when it returns false. The
// version stays 0 when the table or its row is missing.
bool LedgerStore::runSchema()
{
    QSqlQuery query(database());
    int version = 0;
    // Asked of the catalogue: a failed query would end a PostgreSQL
    // transaction.
    if (database().tables().contains(QStringLiteral("ledger_meta"))) {
        if (!query.exec(QStringLiteral("SELECT value FROM ledger_meta WHERE name = 'schema_version'")))
            return fail(query);
        if (query.next())
            version = query.value(0).toInt();
    }
    // Asked again although the openers have looked already: another station may have moved the
    // tables on in the meantime.
    if (version > schemaVersion)
        return fail(tr("The print history was made by a newer version of the program."));
    if (version == schemaVersion)
        return true;
    // Version 1: the tables as they are. Later versions add their steps
    // here, each from the one before.
    for (const char *statement : schemaStatements)
        if (!query.exec(QString::fromLatin1(statement)))
            return fail(query);
    // The name is the primary key, so the old row has to go before the new one is inserted.
    query.prepare(QStringLiteral("DELETE FROM ledger_meta WHERE name = 'schema_version'"));
    if (!query.exec())
        return fail(query);
    query.prepare(QStringLiteral("INSERT INTO ledger_meta (name, value) VALUES ('schema_version', ?)"));
    query.addBindValue(QString::number(schemaVersion));
    if (!query.exec())
        return fail(query);
    return true;
}

// Adds an entry and its portraits, or does nothing when the uid is there already; an existing row
// keeps its state, which only setState changes. The caller has to hold a transaction, or a failure
// among the portraits would leave a run with some of them missing.
bool LedgerStore::insertEntry(const LedgerEntry &entry)
{
    QSqlQuery query(database());
    query.prepare(QStringLiteral("INSERT INTO print_jobs (%1) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?) "
                                 "ON CONFLICT (uid) DO NOTHING")
                      .arg(QLatin1String(jobColumns)));
    query.addBindValue(entry.uid);
    query.addBindValue(msOf(entry.recordedAt));
    query.addBindValue(text(entry.station));
    query.addBindValue(text(entry.account));
    query.addBindValue(text(entry.printer));
    query.addBindValue(text(entry.title));
    query.addBindValue(text(jobsText(entry.queueJobs)));
    query.addBindValue(text(entry.medium));
    query.addBindValue(text(entry.layout));
    query.addBindValue(text(settingsText(entry.settings)));
    query.addBindValue(ledgerStateKey(entry.state));
    query.addBindValue(text(entry.reason));
    // A run whose state has not changed yet counts as updated when it was recorded. setState
    // compares against this value, so it must not be left at 0.
    query.addBindValue(msOf(entry.updatedAt.isValid() ? entry.updatedAt : entry.recordedAt));
    if (!query.exec())
        return fail(query);
    if (query.numRowsAffected() == 0)
        return true; // recorded already, with its portraits
    query.prepare(QStringLiteral(
        "INSERT INTO print_items (job_uid, position, path, content_hash, name, order_id, frame_x, frame_y, frame_w,"
        " frame_h, turned, strip_11x14, strip_5x7, count_16x20, count_11x14, count_8x10, count_5x7)"
        " VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
    // Prepared once and bound anew for each portrait. The position is the index in the list, which
    // readPortraits sorts by to give the portraits back in their order.
    for (int position = 0; position < entry.portraits.size(); ++position) {
        const LedgerPortrait &p = entry.portraits.at(position);
        query.addBindValue(entry.uid);
        query.addBindValue(position);
        query.addBindValue(text(p.path));
        query.addBindValue(text(QString::fromLatin1(p.contentHash)));
        query.addBindValue(text(p.name));
        query.addBindValue(text(p.orderId));
        query.addBindValue(p.frame.x());
        query.addBindValue(p.frame.y());
        query.addBindValue(p.frame.width());
        query.addBindValue(p.frame.height());
        query.addBindValue(p.turned ? 1 : 0);
        query.addBindValue(p.strip11x14);
        query.addBindValue(p.strip5x7);
        // The counts go last, in the array's order: 16x20, 11x14, 8x10, 5x7, as the column list
        // names them.
        for (int count : p.counts)
            query.addBindValue(count);
        if (!query.exec())
            return fail(query);
    }
    return true;
}

bool LedgerStore::record(const LedgerEntry &entry)
{
    return recordAll({entry});
}

// All or nothing: one entry that fails takes back those inserted before it in the same call.
// Entries recorded earlier are passed over without an error.
bool LedgerStore::recordAll(const QList<LedgerEntry> &entries)
{
    QSqlDatabase db = database();
    if (!db.transaction())
        return fail(db.lastError().text());
    for (const LedgerEntry &entry : entries) {
        if (!insertEntry(entry)) {
            db.rollback();
            return false;
        }
    }
    if (!db.commit())
        return fail(db.lastError().text());
    return true;
}

// Changes the state only when at is not older than the stored change. With updated_at at 5000, a
// change from 3000 is dropped and one from 5000 is written. True means that the statement ran, not
// that a row was found or changed.
bool LedgerStore::setState(const QString &uid, LedgerState state, const QString &reason, const QDateTime &at)
{
    QSqlQuery query(database());
    query.prepare(QStringLiteral("UPDATE print_jobs SET state = ?, reason = ?, updated_at = ? "
                                 "WHERE uid = ? AND updated_at <= ?"));
    query.addBindValue(ledgerStateKey(state));
    query.addBindValue(text(reason));
    query.addBindValue(msOf(at));
    query.addBindValue(uid);
    query.addBindValue(msOf(at));
    return query.exec() || fail(query);
}

// Makes the stored run match the entry, whether or not it is there yet. Take a run stored as sent
// at 1000 that completes at 5000: the insert does nothing, and setState writes "completed". If the
// old entry from 1000 arrives again afterwards, neither step changes the row. So repeating a call
// after a lost connection does no harm.
bool LedgerStore::upsert(const LedgerEntry &entry)
{
    QSqlDatabase db = database();
    if (!db.transaction())
        return fail(db.lastError().text());
    // The same fallback as in insertEntry, so that for a new row the update's time equals the
    // stored one and passes its test.
    const QDateTime at = entry.updatedAt.isValid() ? entry.updatedAt : entry.recordedAt;
    if (!insertEntry(entry) || !setState(entry.uid, entry.state, entry.reason, at)) {
        db.rollback();
        return false;
    }
    if (server) {
        // The other stations look again when this arrives.
        QSqlQuery notify(db);
        // The function form is used because the NOTIFY statement takes no bound values. PostgreSQL
        // delivers the message at commit, so a station that is woken can already read the row, and
        // a rollback sends nothing.
        notify.prepare(QStringLiteral("SELECT pg_notify(?, ?)"));
        notify.addBindValue(notificationChannel());
        notify.addBindValue(entry.uid);
        if (!notify.exec()) {
            db.rollback();
            return fail(notify);
        }
    }
    if (!db.commit())
        return fail(db.lastError().text());
    return true;
}

// Expects the columns of jobColumns in their order, whatever the query calls them. The portraits
// stay empty until readPortraits fills them.
QList<LedgerEntry> LedgerStore::readEntries(QSqlQuery &query)
{
    QList<LedgerEntry> entries;
    while (query.next()) {
        LedgerEntry e;
        e.uid = query.value(0).toString();
        e.recordedAt = timeOf(query.value(1));
        e.station = query.value(2).toString();
        e.account = query.value(3).toString();
        e.printer = query.value(4).toString();
        e.title = query.value(5).toString();
        e.queueJobs = jobsOf(query.value(6).toString());
        e.medium = query.value(7).toString();
        e.layout = query.value(8).toString();
        e.settings = settingsOf(query.value(9).toString());
        e.state = ledgerStateFromKey(query.value(10).toString());
        e.reason = query.value(11).toString();
        e.updatedAt = timeOf(query.value(12));
        entries << e;
    }
    return entries;
}

// Fetches the portraits of a whole page with one query instead of one for each run. When the query
// fails, the entries stay as they are, without portraits, and only lastProblem tells of it.
void LedgerStore::readPortraits(QList<LedgerEntry> &entries)
{
    if (entries.isEmpty())
        return;
    // From uid to place in the list, to hand each row to its entry. The rows come sorted by uid,
    // not in the order of the entries.
    QHash<QString, int> at;
    for (int i = 0; i < entries.size(); ++i)
        at.insert(entries[i].uid, i);
    QSqlQuery query(database());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral(
                      "SELECT job_uid, path, content_hash, name, order_id, frame_x, frame_y, frame_w, frame_h, turned,"
                      " strip_11x14, strip_5x7, count_16x20, count_11x14, count_8x10, count_5x7"
                      " FROM print_items WHERE job_uid IN (%1) ORDER BY job_uid, position")
                      .arg(inPlaces(entries.size())));
    for (const LedgerEntry &e : entries)
        query.addBindValue(e.uid);
    if (!query.exec()) {
        fail(query);
        return;
    }
    while (query.next()) {
        LedgerPortrait p;
        p.path = query.value(1).toString();
        p.contentHash = query.value(2).toString().toLatin1();
        p.name = query.value(3).toString();
        p.orderId = query.value(4).toString();
        p.frame = QRect(query.value(5).toInt(), query.value(6).toInt(), query.value(7).toInt(), query.value(8).toInt());
        p.turned = query.value(9).toInt() != 0;
        p.strip11x14 = query.value(10).toInt();
        p.strip5x7 = query.value(11).toInt();
        // Columns 12 to 15 are selected in the order of the counts array.
        for (int size = 0; size < 4; ++size)
            p.counts[size] = query.value(12 + size).toInt();
        entries[at.value(query.value(0).toString())].portraits << p;
    }
}

// Gives nothing both for an unknown uid and for a failed query; the latter also leaves its error
// in lastProblem.
std::optional<LedgerEntry> LedgerStore::entry(const QString &uid)
{
    QSqlQuery query(database());
    query.prepare(QStringLiteral("SELECT %1 FROM print_jobs WHERE uid = ?").arg(QLatin1String(jobColumns)));
    query.addBindValue(uid);
    if (!query.exec()) {
        fail(query);
        return std::nullopt;
    }
    QList<LedgerEntry> entries = readEntries(query);
    if (entries.isEmpty())
        return std::nullopt;
    readPortraits(entries);
    return entries.first();
}

// One page of matching runs, newest first. The uid settles the order of runs recorded in the same
// millisecond, so that rows do not change places between one page and the next.
QList<LedgerEntry> LedgerStore::history(const LedgerFilter &filter, int offset, int limit)
{
    const Where where = whereOf(filter);
    QSqlQuery query(database());
    query.setForwardOnly(true);
    QString columns = QLatin1String(jobColumns);
    // Together with the "j." before %1 this turns "uid, recorded_at" into "j.uid, j.recorded_at".
    columns.replace(QLatin1String(", "), QLatin1String(", j."));
    query.prepare(QStringLiteral("SELECT j.%1 FROM print_jobs j%2 ORDER BY j.recorded_at DESC, j.uid DESC "
                                 "LIMIT ? OFFSET ?")
                      .arg(columns, where.clause));
    // The clause stands before LIMIT and OFFSET in the statement, so its values have to be bound
    // first.
    bindAll(query, where.values);
    query.addBindValue(limit);
    query.addBindValue(offset);
    if (!query.exec()) {
        fail(query);
        return {};
    }
    QList<LedgerEntry> entries = readEntries(query);
    readPortraits(entries);
    return entries;
}

// Uses the same clause as history, so the total fits its pages. A failed query counts as 0.
int LedgerStore::count(const LedgerFilter &filter)
{
    const Where where = whereOf(filter);
    QSqlQuery query(database());
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM print_jobs j%1").arg(where.clause));
    bindAll(query, where.values);
    if (!query.exec() || !query.next()) {
        fail(query);
        return 0;
    }
    return query.value(0).toInt();
}

// No paths means the marks of the whole history. Cancelled runs are not selected, so they neither
// make a mark nor hide an older one. A path without a finished run is absent from the result.
QHash<QString, PrintedMark> LedgerStore::marks(const QStringList &paths)
{
    QHash<QString, PrintedMark> marks;
    QString only;
    if (!paths.isEmpty())
        only = QStringLiteral(" AND i.path IN (%1)").arg(inPlaces(paths.size()));
    QSqlQuery query(database());
    query.setForwardOnly(true);
    // Newest first: a path's first completed run and its first finished one
    // are all its mark needs, so the texts of older runs are never made.
    query.prepare(QStringLiteral(
                      "SELECT i.path, i.count_16x20, i.count_11x14, i.count_8x10, i.count_5x7, j.printer, j.updated_at,"
                      " j.state, j.reason FROM print_items i JOIN print_jobs j ON j.uid = i.job_uid"
                      " WHERE j.state IN ('completed', 'aborted', 'refused')%1"
                      " ORDER BY j.recorded_at DESC, j.uid DESC")
                      .arg(only));
    for (const QString &path : paths)
        query.addBindValue(text(path));
    if (!query.exec()) {
        fail(query);
        return marks;
    }
    // Per path: 1 once its newest finished run is seen, 2 once its newest
    // completed one is too.
    QHash<QString, int> seen;
    // Only room set aside in advance; the hash grows past it when there are more paths.
    seen.reserve(paths.isEmpty() ? 1024 : paths.size());
    while (query.next()) {
        const QString path = query.value(0).toString();
        const LedgerState state = ledgerStateFromKey(query.value(7).toString());
        // A path seen for the first time starts at 0. The reference writes back into the hash and
        // stays good because seen is not added to again in this pass.
        int &stage = seen[path];
        if (stage == 2)
            continue;
        PrintedMark::Run run;
        run.counts = {query.value(1).toInt(), query.value(2).toInt(), query.value(3).toInt(), query.value(4).toInt()};
        run.printer = query.value(5).toString();
        run.when = timeOf(query.value(6));
        PrintedMark &mark = marks[path];
        // Only the newest finished run can set the failure. For aborted, refused, completed, from
        // newest to oldest, the aborted run is kept as the failure, the refused one is skipped at
        // stage 1, and the completed one becomes the print.
        if (stage == 0 && state != LedgerState::Completed) {
            mark.failed = true;
            run.reason = query.value(8).toString();
            mark.failedRun = run;
        }
        stage = 1;
        // When the newest run is itself completed, the stage goes from 0 straight to 2, so
        // failures from before that print are not shown.
        if (state == LedgerState::Completed) {
            mark.printed = true;
            mark.printedRun = run;
            stage = 2;
        }
    }
    return marks;
}

// Adds the keys of completed portraits to both sets without clearing them first, so a caller can
// gather over several calls. Neither pointer may be null. No uids means the whole history; a
// failed query adds nothing.
void LedgerStore::printedKeys(const QStringList &uids, QSet<QString> *content, QSet<QString> *paths)
{
    QString only;
    if (!uids.isEmpty())
        only = QStringLiteral(" AND j.uid IN (%1)").arg(inPlaces(uids.size()));
    QSqlQuery query(database());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT i.content_hash, i.path, i.order_id FROM print_items i"
                                 " JOIN print_jobs j ON j.uid = i.job_uid WHERE j.state = 'completed'%1")
                      .arg(only));
    for (const QString &uid : uids)
        query.addBindValue(text(uid));
    if (!query.exec()) {
        fail(query);
        return;
    }
    while (query.next()) {
        // The order is part of both keys, so the same picture under another order counts as a
        // different print. A file a.jpg of order 5150 gives "a.jpg", a newline and "5150"; whoever
        // looks a key up has to build it the same way.
        const QString order = QLatin1Char('\n') + query.value(2).toString();
        content->insert(query.value(0).toString() + order);
        paths->insert(query.value(1).toString() + order);
    }
}

// Here no uids means no paths, unlike marks and printedKeys, where an empty list stands for
// everything. A path printed in several of the runs is given once.
QStringList LedgerStore::pathsOf(const QStringList &uids)
{
    QStringList paths;
    if (uids.isEmpty())
        return paths;
    QSqlQuery query(database());
    query.prepare(QStringLiteral("SELECT DISTINCT path FROM print_items WHERE job_uid IN (%1)")
                      .arg(inPlaces(uids.size())));
    for (const QString &uid : uids)
        query.addBindValue(text(uid));
    if (!query.exec()) {
        fail(query);
        return paths;
    }
    while (query.next())
        paths << query.value(0).toString();
    return paths;
}

// The newest completed run that holds this content under this order. The entry comes back with the
// portraits of the whole run, not just the one that matched.
std::optional<LedgerEntry> LedgerStore::completedPrintOf(const QByteArray &contentHash, const QString &orderId)
{
    QString columns = QLatin1String(jobColumns);
    columns.replace(QLatin1String(", "), QLatin1String(", j."));
    QSqlQuery query(database());
    query.prepare(QStringLiteral("SELECT j.%1 FROM print_items i JOIN print_jobs j ON j.uid = i.job_uid"
                                 " WHERE i.content_hash = ? AND i.order_id = ? AND j.state = 'completed'"
                                 " ORDER BY j.recorded_at DESC LIMIT 1")
                      .arg(columns));
    query.addBindValue(text(QString::fromLatin1(contentHash)));
    query.addBindValue(text(orderId));
    if (!query.exec()) {
        fail(query);
        return std::nullopt;
    }
    QList<LedgerEntry> entries = readEntries(query);
    if (entries.isEmpty())
        return std::nullopt;
    readPortraits(entries);
    return entries.first();
}

QHash<int, LedgerQueueJob> LedgerStore::unfinishedQueueJobs()
{
    QHash<int, LedgerQueueJob> jobs;
    QSqlQuery query(database());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT uid, printer, queue_jobs FROM print_jobs WHERE state <> ? AND queue_jobs <> ''"));
    query.addBindValue(ledgerStateKey(LedgerState::Completed));
    if (!query.exec()) {
        fail(query);
        return jobs;
    }
    while (query.next()) {
        // Filled with just the three fields the query selects; the entry serves only to be handed
        // to queueJobsOf.
        LedgerEntry e;
        e.uid = query.value(0).toString();
        e.printer = query.value(1).toString();
        e.queueJobs = jobsOf(query.value(2).toString());
        // Merges this run's jobs into the result. An id that is already there is replaced by the
        // one read later.
        jobs.insert(queueJobsOf(e));
    }
    return jobs;
}

// Puts a uid at the end of the line: with 4 and 7 waiting the next gets 8, and the first in an
// empty table gets 1. A uid that already waits keeps its place, so queuing it again does not push
// it back.
bool LedgerStore::queueForServer(const QString &uid)
{
    QSqlQuery query(database());
    // The WHERE lets SQLite tell the upsert's ON from a join's.
    query.prepare(QStringLiteral("INSERT INTO ledger_outbox (uid, seq) SELECT ?, COALESCE(MAX(seq), 0) + 1 "
                                 "FROM ledger_outbox WHERE 1 = 1 ON CONFLICT (uid) DO NOTHING"));
    query.addBindValue(uid);
    return query.exec() || fail(query);
}

// The longest waiting first, at most limit of them. They stay in the table until sentToServer
// takes them out, so a sending that breaks off is offered again.
QStringList LedgerStore::waitingForServer(int limit)
{
    QStringList uids;
    QSqlQuery query(database());
    query.prepare(QStringLiteral("SELECT uid FROM ledger_outbox ORDER BY seq LIMIT ?"));
    query.addBindValue(limit);
    if (!query.exec()) {
        fail(query);
        return uids;
    }
    while (query.next())
        uids << query.value(0).toString();
    return uids;
}

// To be called once the server has the entry, as this removes the only note that it still waits. A
// uid that is not in the table is no error.
bool LedgerStore::sentToServer(const QString &uid)
{
    QSqlQuery query(database());
    query.prepare(QStringLiteral("DELETE FROM ledger_outbox WHERE uid = ?"));
    query.addBindValue(uid);
    return query.exec() || fail(query);
}

// Also 0 when the query fails, so 0 alone does not prove that nothing waits.
int LedgerStore::waitingCount()
{
    QSqlQuery query(database());
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM ledger_outbox")) || !query.next()) {
        fail(query);
        return 0;
    }
    return query.value(0).toInt();
}

} // namespace lf
