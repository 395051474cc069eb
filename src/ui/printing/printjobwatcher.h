#pragma once

#include "core/printing/jobstate.h"
#include "core/printing/pagelayoutplanner.h"
#include "ui/printing/cupsqueue.h"
#include "ui/printing/printsubmission.h"

#include <QElapsedTimer>
#include <QHash>
#include <QLabel>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <atomic>
#include <functional>

class QStatusBar;
class QThread;
class QWidget;

// Follows every print job sent to a print queue until it is completed,
// cancelled or aborted, and says in the main window's status bar how each run
// stands: "Printing 2 pages on Photo24…", "Printed on Photo24: 2 pages" for a
// while, or a lasting word naming the printer, the reason and the fix while a
// job is held or stopped, or while its printer cannot be reached. The print
// server is asked on a thread of its own, so a slow one never holds up the
// window; the printers themselves on another, so a printer that does not
// answer holds up neither.
class PrintJobWatcher : public QObject
{
    Q_OBJECT

public:
    // Shows its word in a label at the left of statusBar (null: in none).
    explicit PrintJobWatcher(QStatusBar *statusBar, QObject *parent = nullptr);
    ~PrintJobWatcher() override;

    // An order: the same portrait with the same counts.
    static QString orderKey(const QString &portrait, const PortraitCounts &counts);

    // Follows what the run sent; order tells a second press of it.
    void follow(const PrintSubmission &submission, const QString &order);
    // True while a run of that order has a job not finished on that printer.
    bool isPending(const QString &printer, const QString &order) const;

    // The word the status bar shows now (empty: none).
    QString statusText() const;
    QLabel *statusLabel() const { return label; }

    // Asks the print server for the state of every printer, on the watcher's
    // thread; answer runs on context's thread, unless context is gone.
    void askPrinterStates(QObject *context, const std::function<void(const QList<lf::PrinterStatus> &)> &answer);

    // Before printing that order again while it is pending on printer: asks
    // the user over parent, No by default. True: print it again.
    static bool confirmReprint(QWidget *parent, const QString &printer);
    // Before printing a picture the print history holds a completed print
    // of for the same order (what: when and where, in the history's words):
    // the same question, No by default.
    static bool confirmPrintedBefore(QWidget *parent, const QString &what);

signals:
    // The status word changed (also to empty).
    void statusChanged(const QString &text);
    // A run went to a queue (or was refused by it): what the print history
    // records of it, with a uid of its own, the printer, the queue's job
    // ids, the station and the time. The account is the caller's to add.
    void runRecorded(const lf::LedgerEntry &entry);
    // The recorded run has ended as its jobs did: completed, cancelled or
    // aborted, with the words the status bar gave.
    void runEnded(const QString &uid, lf::LedgerState state, const QString &reason);

private:
    struct Run
    {
        QString printer;
        QString order;
        int parts = 0;
        QList<lf::RunPart> sent;
        lf::RunReport report;
        int unanswered = 0; // polls in a row the server did not answer
        QString unsentReason; // why the parts that did not go out did not
        QString ledgerUid;    // the print history's entry of the run
    };

    // What the printer of a queue said when asked at its own address.
    struct Reach
    {
        QString deviceUri; // empty: not a printer this machine can ask
        bool asking = false;
        int silent = 0; // questions in a row it did not answer
        QElapsedTimer asked;
    };

    static lf::LedgerState endState(const Run &run);
    void poll();
    void apply(const QList<lf::JobStatus> &jobs, const QList<lf::PrinterStatus> &printers);
    void askPrinters(const QStringList &queues);
    void heard(const QString &queue, lf::cups::PrinterAnswer answer);
    void show(const QString &text, int timeoutMs);

    QList<Run> runs;
    QPointer<QLabel> label;
    QObject *worker = nullptr; // lives in thread
    QThread *thread = nullptr;
    QObject *prober = nullptr; // lives in probeThread
    QThread *probeThread = nullptr;
    std::atomic_int stopping{0}; // set as the watcher goes: a question waits no longer
    QHash<QString, Reach> reach; // by queue, while a run on it is followed
    QTimer pollTimer;
    QTimer clearTimer;
    bool polling = false;
    QString shown;
};
