#include "core/ledger/printledger.h"

#include <QSqlDriver>
#include <QSqlQuery>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace lf {

QString printedKey(const QByteArray &contentHash, const QString &orderId)
{
    return QString::fromLatin1(contentHash) + QLatin1Char('\n') + orderId;
}

namespace {

// Drops the jobs of that entry; true when there were any.
bool forgetQueueJobs(QHash<int, LedgerQueueJob> &jobs, const QString &uid)
{
    return jobs.removeIf([&uid](const QHash<int, LedgerQueueJob>::iterator &it) { return it->uid == uid; }) > 0;
}

} // namespace

QString PrintLedgerTexts::offline(int waiting)
{
    return tr("Print history offline: %n entries waiting", nullptr, waiting);
}

// Lives on the ledger's thread and owns its connections, which may be used
// on that thread alone.
class LedgerWorker : public QObject
{
    Q_OBJECT

public:
    void open(const QString &file, const LedgerStore::Server &to, int retry)
    {
        retryMs = retry;
        server = to;
        local = std::make_unique<LedgerStore>();
        remote.reset();
        if (!local->openFile(file)) {
            emit opened(local->problem());
            local.reset();
            return;
        }
        emit opened(local->problem());
        // Jobs of earlier sessions may still wait on a queue (held
        // overnight, say): the file knows which runs they belong to.
        QHash<int, LedgerQueueJob> earlier = local->unfinishedQueueJobs();
        earlier.insert(queued); // recorded before the file was open
        queued = earlier;
        emit queueJobsReady(queued);
        if (server.isSet()) {
            // The server is asked after at every tick: a connection lost
            // while nothing was sent is found, and one that comes back is
            // taken up again, with what the other stations did meanwhile.
            if (!ticker) {
                ticker = new QTimer(this);
                connect(ticker, &QTimer::timeout, this, &LedgerWorker::tick);
            }
            ticker->start(retryMs);
            sync();
        }
        snapshot();
        tellStatus();
    }

    void record(LedgerEntry entry)
    {
        // The content of each file, as it is now: hashed here, so that the
        // press of Print never waits for a large file to be read.
        for (LedgerPortrait &p : entry.portraits)
            if (p.contentHash.isEmpty() && !p.file.isEmpty())
                p.contentHash = contentHashOf(p.file);
        if (entry.state != LedgerState::Completed && !entry.queueJobs.isEmpty()) {
            queued.insert(queueJobsOf(entry));
            emit queueJobsReady(queued);
        }
        unwritten << entry;
        writeUnwritten();
        sync();
        snapshotSoon(entry.uid);
        tellStatus();
    }

    void setState(const QString &uid, LedgerState state, const QString &reason, const QDateTime &at)
    {
        if (state == LedgerState::Completed && forgetQueueJobs(queued, uid))
            emit queueJobsReady(queued);
        if (!local)
            return;
        writeUnwritten();
        if (!local->setState(uid, state, reason, at))
            emit problem(local->problem());
        else if (server.isSet())
            local->queueForServer(uid);
        sync();
        snapshotSoon(uid);
        tellStatus();
    }

    void history(int ticket, const LedgerFilter &filter, int offset, int limit)
    {
        LedgerStore *store = reading();
        if (!store) {
            emit historyReady(ticket, {}, offset, 0);
            return;
        }
        QList<LedgerEntry> entries = store->history(filter, offset, limit);
        const int total = store->count(filter);
        if (noteLost(store)) {
            history(ticket, filter, offset, limit);
            return;
        }
        emit historyReady(ticket, entries, offset, total);
    }

    void entry(int ticket, const QString &uid)
    {
        LedgerStore *store = reading();
        std::optional<LedgerEntry> found = store ? store->entry(uid) : std::nullopt;
        if (!found && store == remote.get() && local)
            found = local->entry(uid); // not sent yet
        emit entryReady(ticket, found.value_or(LedgerEntry()), found.has_value());
    }

    // The marks of these paths from now on, as they are and as they change.
    void askMarks(const QStringList &paths)
    {
        LedgerStore *store = reading();
        for (const QString &path : paths)
            askedPaths.insert(path);
        if (!store || snapshotStore != store)
            return; // the next whole look reads them
        const QHash<QString, PrintedMark> marks = store->marks(paths);
        for (auto it = marks.cbegin(); it != marks.cend(); ++it)
            currentMarks.insert(it.key(), it.value());
        emit snapshotReady(currentMarks, currentKeys, currentPathKeys);
        emit changed();
    }

    // Runs what waits to be done now (a flush).
    void settle()
    {
        if (snapshotDue.isActive())
            snapshot();
    }

signals:
    void opened(const QString &problem);
    void changed();
    void snapshotReady(const QHash<QString, lf::PrintedMark> &marks, const QSet<QString> &printed,
                       const QSet<QString> &printedPaths);
    void historyReady(int ticket, const QList<lf::LedgerEntry> &entries, int offset, int total);
    void entryReady(int ticket, const lf::LedgerEntry &entry, bool found);
    void statusReady(const QString &status);
    void queueJobsReady(const QHash<int, lf::LedgerQueueJob> &jobs);
    void problem(const QString &text);

private:
    // The server when it answers, else the station's file.
    LedgerStore *reading() { return remote && remote->isOpen() ? remote.get() : local.get(); }

    // An entry the file could not take (a full disk) is kept and written
    // with the next one: the print is never held up for it.
    void writeUnwritten()
    {
        if (!local)
            return;
        while (!unwritten.isEmpty()) {
            const LedgerEntry &next = unwritten.first();
            if (!local->record(next)) {
                if (!toldUnwritten)
                    emit problem(tr("The print history cannot be written (%1); entries are kept until it can.")
                                     .arg(local->problem()));
                toldUnwritten = true;
                return;
            }
            if (server.isSet())
                local->queueForServer(next.uid);
            unwritten.removeFirst();
        }
        toldUnwritten = false;
    }

    bool noteLost(LedgerStore *store)
    {
        if (store != remote.get() || !remote->connectionLost())
            return false;
        remote.reset();
        tellStatus();
        return true;
    }

    void tick()
    {
        if (remote && remote->isOpen()) {
            QSqlQuery ping(remote->database());
            if (ping.exec(QStringLiteral("SELECT 1"))) {
                if (local && local->waitingCount() > 0)
                    sync();
                return;
            }
            remote.reset();
        }
        sync();
        if (remote)
            snapshot();
        tellStatus();
    }

    bool connectRemote()
    {
        if (remote && remote->isOpen())
            return true;
        remote = std::make_unique<LedgerStore>();
        if (!remote->openServer(server, 3)) {
            const QString why = remote->problem();
            remote.reset();
            if (why != lastServerProblem)
                emit problem(why);
            lastServerProblem = why;
            return false;
        }
        lastServerProblem.clear();
        QSqlDriver *driver = remote->database().driver();
        driver->subscribeToNotification(LedgerStore::notificationChannel());
        connect(driver, &QSqlDriver::notification, this,
                [this](const QString &, QSqlDriver::NotificationSource source, const QVariant &uid) {
                    if (source == QSqlDriver::SelfSource)
                        return;
                    snapshotSoon(uid.toString());
                });
        return true;
    }

    // Sends what waits in the file to the server, oldest first; each entry
    // is removed from the file's queue only once the server has it, and the
    // server takes an entry it has already only as a newer state.
    void sync()
    {
        if (!local || !server.isSet())
            return;
        if (local->waitingCount() > 0 || !remote) {
            if (!connectRemote()) {
                tellStatus();
                return;
            }
        }
        for (;;) {
            const QStringList uids = local->waitingForServer(100);
            if (uids.isEmpty())
                break;
            for (const QString &uid : uids) {
                const std::optional<LedgerEntry> e = local->entry(uid);
                if (e && !remote->upsert(*e)) {
                    if (noteLost(remote.get()))
                        return;
                    emit problem(remote->problem());
                    return;
                }
                local->sentToServer(uid);
            }
        }
        tellStatus();
    }

    // A burst of runs recorded (a batch's parts, a reprint of many) costs
    // one look at the marks, once the queued calls are done; a look after a
    // few runs changed reads those runs' portraits alone. Without a uid, all
    // is read again (at the start, when the server comes or goes).
    void snapshotSoon(const QString &uid = QString())
    {
        if (uid.isEmpty())
            wholeSnapshot = true;
        else
            dirtyUids.insert(uid);
        if (!snapshotDue.isActive()) {
            snapshotDue.setSingleShot(true);
            connect(&snapshotDue, &QTimer::timeout, this, &LedgerWorker::snapshot, Qt::UniqueConnection);
            snapshotDue.start(0);
        }
    }

    void snapshot()
    {
        snapshotDue.stop();
        LedgerStore *store = reading();
        if (!store)
            return;
        const bool whole = wholeSnapshot || store != snapshotStore;
        const QStringList uids(dirtyUids.cbegin(), dirtyUids.cend());
        QHash<QString, PrintedMark> marks;
        QStringList paths;
        QSet<QString> keys;
        QSet<QString> pathKeys;
        // Marks only of the portraits the window asked for (the rows it
        // shows): a folder of thousands starts with a few dozen.
        if (!whole) {
            paths = store->pathsOf(uids);
            paths.erase(std::remove_if(paths.begin(), paths.end(),
                                       [this](const QString &path) { return !askedPaths.contains(path); }),
                        paths.end());
            store->printedKeys(uids, &keys, &pathKeys);
        } else {
            paths = QStringList(askedPaths.cbegin(), askedPaths.cend());
            store->printedKeys({}, &keys, &pathKeys);
        }
        if (!paths.isEmpty())
            marks = store->marks(paths);
        if (noteLost(store)) {
            wholeSnapshot = true;
            snapshot();
            return;
        }
        if (whole) {
            currentMarks.clear();
            currentKeys = keys;
            currentPathKeys = pathKeys;
            // What this station printed but has not sent yet counts too.
            if (store != local.get() && local)
                local->printedKeys({}, &currentKeys, &currentPathKeys);
        } else {
            currentKeys.unite(keys);
            currentPathKeys.unite(pathKeys);
            if (store != local.get() && local)
                local->printedKeys(uids, &currentKeys, &currentPathKeys);
        }
        for (const QString &path : paths) {
            if (marks.contains(path))
                currentMarks.insert(path, marks.value(path));
            else
                currentMarks.remove(path);
        }
        snapshotStore = store;
        wholeSnapshot = false;
        dirtyUids.clear();
        emit snapshotReady(currentMarks, currentKeys, currentPathKeys);
        emit changed();
    }

    void tellStatus()
    {
        QString status;
        if (local && server.isSet() && !(remote && remote->isOpen())) {
            const int waiting = local->waitingCount() + int(unwritten.size());
            status = PrintLedgerTexts::offline(waiting);
        }
        if (status != lastStatus) {
            lastStatus = status;
            emit statusReady(status);
        }
    }

    std::unique_ptr<LedgerStore> local;
    std::unique_ptr<LedgerStore> remote;
    LedgerStore::Server server;
    QTimer *ticker = nullptr;
    QTimer snapshotDue{this};
    bool wholeSnapshot = true;
    QSet<QString> dirtyUids;
    const LedgerStore *snapshotStore = nullptr;
    QHash<QString, PrintedMark> currentMarks;
    QSet<QString> askedPaths;
    QSet<QString> currentKeys;
    QSet<QString> currentPathKeys;
    int retryMs = 2000;
    QList<LedgerEntry> unwritten;
    bool toldUnwritten = false;
    QString lastServerProblem;
    QString lastStatus;
    QHash<int, LedgerQueueJob> queued;
};

PrintLedger::PrintLedger(QObject *parent)
    : QObject(parent)
    , worker(new LedgerWorker)
{
    qRegisterMetaType<lf::LedgerEntry>();
    qRegisterMetaType<QList<lf::LedgerEntry>>();
    qRegisterMetaType<QHash<QString, lf::PrintedMark>>();
    qRegisterMetaType<QSet<QString>>();
    qRegisterMetaType<QHash<int, lf::LedgerQueueJob>>();
    thread.setObjectName(QStringLiteral("print history"));
    worker->moveToThread(&thread);
    connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
    connect(worker, &LedgerWorker::opened, this, &PrintLedger::opened);
    connect(worker, &LedgerWorker::changed, this, &PrintLedger::changed);
    connect(worker, &LedgerWorker::snapshotReady, this, &PrintLedger::takeSnapshot);
    connect(worker, &LedgerWorker::historyReady, this, &PrintLedger::historyReady);
    connect(worker, &LedgerWorker::entryReady, this, &PrintLedger::entryReady);
    connect(worker, &LedgerWorker::statusReady, this, &PrintLedger::takeStatus);
    connect(worker, &LedgerWorker::problem, this, &PrintLedger::problem);
    connect(worker, &LedgerWorker::queueJobsReady, this, &PrintLedger::takeQueueJobs);
    thread.start();
}

PrintLedger::~PrintLedger()
{
    // What is queued runs before the thread's loop ends.
    thread.quit();
    thread.wait();
}

void PrintLedger::open(const QString &file, const LedgerStore::Server &server, int retryMs)
{
    QMetaObject::invokeMethod(worker, [w = worker, file, server, retryMs] { w->open(file, server, retryMs); });
}

void PrintLedger::record(const LedgerEntry &entry)
{
    // Counted at once: the question asked right after this run knows it.
    if (entry.state == LedgerState::Completed)
        for (const LedgerPortrait &p : entry.portraits) {
            if (!p.contentHash.isEmpty())
                printedKeys.insert(printedKey(p.contentHash, p.orderId));
            printedPathKeys.insert(p.path + QLatin1Char('\n') + p.orderId);
        }
    // Known at once too: the print queue pane may look before the thread
    // has written the run.
    if (entry.state != LedgerState::Completed && !entry.queueJobs.isEmpty()) {
        currentQueueJobs.insert(queueJobsOf(entry));
        emit queueJobsChanged();
    }
    QMetaObject::invokeMethod(worker, [w = worker, entry] { w->record(entry); });
}

void PrintLedger::setState(const QString &uid, LedgerState state, const QString &reason, const QDateTime &at)
{
    if (state == LedgerState::Completed && forgetQueueJobs(currentQueueJobs, uid))
        emit queueJobsChanged();
    QMetaObject::invokeMethod(worker, [w = worker, uid, state, reason, at] { w->setState(uid, state, reason, at); });
}

int PrintLedger::requestHistory(const LedgerFilter &filter, int offset, int limit)
{
    const int ticket = ++tickets;
    QMetaObject::invokeMethod(worker,
                              [w = worker, ticket, filter, offset, limit] { w->history(ticket, filter, offset, limit); });
    return ticket;
}

int PrintLedger::requestEntry(const QString &uid)
{
    const int ticket = ++tickets;
    QMetaObject::invokeMethod(worker, [w = worker, ticket, uid] { w->entry(ticket, uid); });
    return ticket;
}

bool PrintLedger::printedBefore(const QByteArray &contentHash, const QString &orderId) const
{
    return printedKeys.contains(printedKey(contentHash, orderId));
}

void PrintLedger::flush()
{
    QMetaObject::invokeMethod(worker, [w = worker] { w->settle(); }, Qt::BlockingQueuedConnection);
    // The answers queued for this thread meanwhile.
    QCoreApplication::sendPostedEvents(this);
    QCoreApplication::sendPostedEvents();
}

void PrintLedger::takeSnapshot(const QHash<QString, PrintedMark> &marks, const QSet<QString> &printed,
                               const QSet<QString> &printedPaths)
{
    currentMarks = marks;
    printedKeys = printed;
    printedPathKeys = printedPaths;
}

PrintedMark PrintLedger::mark(const QString &path) const
{
    if (const auto it = currentMarks.constFind(path); it != currentMarks.cend())
        return *it;
    if (!askedPaths.contains(path)) {
        askedPaths.insert(path);
        // The rows painted together are asked for together.
        if (wantedPaths.isEmpty())
            QMetaObject::invokeMethod(
                const_cast<PrintLedger *>(this),
                [this] {
                    QMetaObject::invokeMethod(worker, [w = worker, paths = wantedPaths] { w->askMarks(paths); });
                    wantedPaths.clear();
                },
                Qt::QueuedConnection);
        wantedPaths << path;
    }
    return PrintedMark();
}

bool PrintLedger::mayHavePrinted(const QString &path, const QString &orderId) const
{
    return printedPathKeys.contains(path + QLatin1Char('\n') + orderId);
}

void PrintLedger::takeQueueJobs(const QHash<int, LedgerQueueJob> &jobs)
{
    if (jobs == currentQueueJobs)
        return;
    currentQueueJobs = jobs;
    emit queueJobsChanged();
}

void PrintLedger::takeStatus(const QString &status)
{
    if (status == currentStatus)
        return;
    currentStatus = status;
    emit statusChanged(status);
}

} // namespace lf

#include "printledger.moc"
