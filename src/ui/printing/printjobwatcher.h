#pragma once

#include "core/printing/jobstate.h"
#include "core/printing/pagelayoutplanner.h"
#include "ui/printing/printsubmission.h"

#include <QLabel>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>

class QStatusBar;
class QThread;
class QWidget;

// Follows every print job sent to a print queue until it is completed,
// cancelled or aborted, and says in the main window's status bar how each run
// stands: "Printing 2 pages on Photo24…", "Printed on Photo24: 2 pages" for a
// while, or a lasting word naming the printer, the reason and the fix while a
// job is held or stopped. The print server is asked on a thread of its own,
// so a slow one never holds up the window.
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

signals:
    // The status word changed (also to empty).
    void statusChanged(const QString &text);

private:
    struct Run
    {
        QString printer;
        QString order;
        int parts = 0;
        QList<lf::RunPart> sent;
        lf::RunReport report;
        int unanswered = 0; // polls in a row the server did not answer
    };

    void poll();
    void apply(const QList<lf::JobStatus> &jobs, const QList<lf::PrinterStatus> &printers);
    void show(const QString &text, int timeoutMs);

    QList<Run> runs;
    QPointer<QLabel> label;
    QObject *worker = nullptr; // lives in thread
    QThread *thread = nullptr;
    QTimer pollTimer;
    QTimer clearTimer;
    bool polling = false;
    QString shown;
};
