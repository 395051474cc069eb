#pragma once

// The print history as the program uses it: every run recorded as it is
// sent and its state as the job watcher sees it, written on a thread of its
// own so that printing never waits for a disk or a server. A station keeps
// its history in its own SQLite file; with a studio's server named, each
// entry also goes there, in order and exactly once (its uid made by the
// station), waiting in the file while the server cannot be reached; the
// other stations are told of it at once.
//
// Reads are asked and answered by signal; what the list and the "print
// twice" question need (the marks and which content was printed for which
// order) is kept here, current, and read at once.

#include "core/ledger/ledgerentry.h"
#include "core/ledger/ledgerstore.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QThread>

#include <atomic>

namespace lf {

class LedgerWorker;

class PrintLedger : public QObject
{
    Q_OBJECT

public:
    explicit PrintLedger(QObject *parent = nullptr);
    // Writes what it was given before it goes.
    ~PrintLedger() override;

    // Where the history is kept: the station's file, and the studio's server
    // when one is named. How long to wait before asking an unreachable
    // server again.
    void open(const QString &file, const LedgerStore::Server &server = {}, int retryMs = 2000);

    void record(const LedgerEntry &entry);
    void setState(const QString &uid, LedgerState state, const QString &reason,
                  const QDateTime &at = QDateTime::currentDateTimeUtc());

    // Asks for a page of the history (newest first) and its whole count; the
    // answer is historyReady with the ticket returned.
    int requestHistory(const LedgerFilter &filter, int offset, int limit);
    // Asks for one entry; the answer is entryReady.
    int requestEntry(const QString &uid);

    // The mark of the portrait at path (relative to the portrait folder):
    // what the list shows. Asked of the ledger the first time and told by
    // changed(), none until then; current from then on.
    PrintedMark mark(const QString &path) const;
    // The marks known, of the paths asked for.
    QHash<QString, PrintedMark> marks() const { return currentMarks; }
    // True when a completed run printed this content for this order, on this
    // station or (with a server) any other.
    bool printedBefore(const QByteArray &contentHash, const QString &orderId) const;
    // True when a completed run printed the file of that path (relative to
    // the portrait folder) for this order, whatever it held then: the quick
    // look before its content is hashed for printedBefore.
    bool mayHavePrinted(const QString &path, const QString &orderId) const;
    // The queue jobs of this station's runs not completed, by job id: runs
    // recorded at once, those of earlier sessions once the file is open. A
    // run leaves it once it is completed; one cancelled, aborted or refused
    // stays, as its other parts may still be waiting. Which of these jobs
    // are still on a queue only the print server knows.
    QHash<int, LedgerQueueJob> queueJobs() const { return currentQueueJobs; }
    // The entry a job on the queue belongs to; empty when none does.
    QString entryOfQueueJob(int jobId) const { return currentQueueJobs.value(jobId).uid; }

    // "Print history offline: 3 entries waiting", or empty.
    QString status() const { return currentStatus; }

    // Waits until everything asked so far has been done (tests, closing).
    void flush();

signals:
    void opened(const QString &problem);
    // An entry was recorded or changed, here or on another station; the
    // marks are current.
    void changed();
    void historyReady(int ticket, const QList<lf::LedgerEntry> &entries, int offset, int total);
    void entryReady(int ticket, const lf::LedgerEntry &entry, bool found);
    void statusChanged(const QString &status);
    // queueJobs() changed.
    void queueJobsChanged();
    // Something the user should know of the history (a file set aside, a
    // full disk), in words.
    void problem(const QString &text);

private:
    void takeSnapshot(const QHash<QString, PrintedMark> &marks, const QSet<QString> &printed,
                      const QSet<QString> &printedPaths);
    void takeStatus(const QString &status);
    void takeQueueJobs(const QHash<int, lf::LedgerQueueJob> &jobs);

    QThread thread;
    LedgerWorker *worker = nullptr;
    std::atomic<int> tickets{0};
    QHash<QString, PrintedMark> currentMarks;
    mutable QSet<QString> askedPaths;
    mutable QStringList wantedPaths;
    QSet<QString> printedKeys;
    QSet<QString> printedPathKeys;
    QString currentStatus;
    QHash<int, LedgerQueueJob> currentQueueJobs;
};

// The key of a content printed for an order, as printedBefore looks it up.
QString printedKey(const QByteArray &contentHash, const QString &orderId);

class PrintLedgerTexts
{
    Q_DECLARE_TR_FUNCTIONS(PrintLedgerTexts)

public:
    static QString offline(int waiting);
};

} // namespace lf
