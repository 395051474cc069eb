/*
 * Follows print jobs by asking the print server about them and turning the answers into one status
 * text. follow records a run and starts the timer; poll gathers the ids of unfinished runs and
 * hands them to the worker's thread, which queues the states back to apply; apply updates the runs
 * and calls show. The runs and the polling flag are touched only on the watcher's own thread, and
 * the worker's calls use copies, so there is no lock.
 */
#include "ui/printing/printjobwatcher.h"

#include "ui/printing/cupsqueue.h"

#include <QHash>
#include <QLabel>
#include <QMessageBox>
#include <QStatusBar>
#include <QThread>

namespace {

// Often enough that the word follows the printer, rarely enough to cost the
// print server nothing.
constexpr int PollMs = 500;
// Polls without an answer before the word says the server is silent.
constexpr int SilentPolls = 6;

} // namespace

PrintJobWatcher::PrintJobWatcher(QStatusBar *statusBar, QObject *parent)
    : QObject(parent)
{
    if (statusBar) {
        label = new QLabel(statusBar);
        label->setObjectName(QStringLiteral("print_status_lbl"));
        label->setAccessibleName(tr("Printing"));
        statusBar->addWidget(label, 1);
    }
    thread = new QThread(this);
    thread->setObjectName(QStringLiteral("print jobs"));
    // No parent: Qt refuses to move an object that has one to another thread. The destructor
    // deletes it instead.
    worker = new QObject;
    worker->moveToThread(thread);
    thread->start();

    pollTimer.setInterval(PollMs);
    connect(&pollTimer, &QTimer::timeout, this, &PrintJobWatcher::poll);
    clearTimer.setSingleShot(true);
    connect(&clearTimer, &QTimer::timeout, this, [this] { show(QString(), 0); });
}

PrintJobWatcher::~PrintJobWatcher()
{
    // The order matters: once wait returns, no call can still be running on the worker, so it may
    // be deleted from this thread.
    thread->quit();
    thread->wait();
    delete worker;
}

// The counts follow the portrait in their own order, one to a line: a.jpg with counts 2 and 0
// gives the lines a.jpg, 2 and 0.
QString PrintJobWatcher::orderKey(const QString &portrait, const PortraitCounts &counts)
{
    QStringList parts{portrait};
    for (int count : counts)
        parts.append(QString::number(count));
    return parts.join(QLatin1Char('\n'));
}

void PrintJobWatcher::follow(const PrintSubmission &submission, const QString &order)
{
    if (!submission.toQueue() || submission.sent.isEmpty())
        return;
    Run run;
    run.printer = submission.printer;
    run.order = order;
    run.parts = submission.parts;
    for (const PrintSubmission::SentPart &part : submission.sent) {
        lf::RunPart sent;
        sent.part = part.part;
        sent.pages = part.pages;
        sent.job.id = part.jobId;
        run.sent.append(sent);
    }
    run.report.kind = lf::RunReport::Printing;
    run.report.text = lf::JobStateText::printing(run.printer, submission.pages());
    runs.append(run);
    show(run.report.text, 0);
    pollTimer.start();
    // Asks at once rather than after the first interval. If an earlier answer is still due this
    // does nothing, and the timer asks later.
    poll();
}

bool PrintJobWatcher::isPending(const QString &printer, const QString &order) const
{
    // Runs hold the queue name that sendParts stored, so the caller's name is converted the same
    // way before comparing.
    const QString queue = lf::cups::queueName(printer);
    for (const Run &run : runs)
        if (run.printer == queue && run.order == order && !run.report.finished())
            return true;
    return false;
}

QString PrintJobWatcher::statusText() const
{
    return shown;
}

void PrintJobWatcher::poll()
{
    // One question at a time: a slow server would otherwise pile up calls on the worker, one every
    // 500 ms. apply clears the flag.
    if (polling)
        return;
    QList<int> jobs;
    QStringList printers;
    for (const Run &run : std::as_const(runs)) {
        if (run.report.finished())
            continue;
        for (const lf::RunPart &part : run.sent)
            jobs.append(part.job.id);
        if (!printers.contains(run.printer))
            printers.append(run.printer);
    }
    if (jobs.isEmpty()) {
        pollTimer.stop();
        return;
    }
    polling = true;
    QMetaObject::invokeMethod(worker, [this, jobs, printers] {
        QList<lf::JobStatus> jobStates;
        for (int id : jobs)
            jobStates.append(lf::cups::jobStatus(id));
        QList<lf::PrinterStatus> printerStates;
        for (const QString &printer : printers)
            printerStates.append(lf::cups::printerStatus(printer));
        // The watcher waits for this thread before it goes, so it is there
        // to take the answer (or the posted answer goes with it).
        QMetaObject::invokeMethod(this, [this, jobStates, printerStates] { apply(jobStates, printerStates); },
                                  Qt::QueuedConnection);
    });
}

void PrintJobWatcher::apply(const QList<lf::JobStatus> &jobs, const QList<lf::PrinterStatus> &printers)
{
    polling = false;
    QHash<int, lf::JobStatus> byId;
    for (const lf::JobStatus &job : jobs)
        byId.insert(job.id, job);
    const Run *changed = nullptr;
    bool pending = false;
    for (Run &run : runs) {
        if (run.report.finished())
            continue;
        bool answered = false;
        for (lf::RunPart &part : run.sent) {
            const lf::JobStatus job = byId.value(part.job.id);
            // A server that did not answer leaves the job as it was.
            if (job.known) {
                part.job = job;
                answered = true;
            }
        }
        // One answered job resets the count. With prompt polls 500 ms apart, the sixth silent one
        // comes about 2.5 seconds after the first, and then the silent text replaces the report.
        run.unanswered = answered ? 0 : run.unanswered + 1;
        lf::PrinterStatus printer;
        for (const lf::PrinterStatus &candidate : printers)
            if (candidate.name == run.printer)
                printer = candidate;
        lf::RunReport report = lf::JobStateText::describeRun(run.printer, run.sent, run.parts, printer);
        if (run.unanswered >= SilentPolls) {
            report.kind = lf::RunReport::Waiting;
            report.text = lf::JobStateText::serverSilent(run.printer);
        }
        // Comparing first keeps an unchanged report from restarting the clear timer and emitting
        // statusChanged at each poll. When several runs change in one answer, the last in the list
        // is shown.
        if (report.kind != run.report.kind || report.text != run.report.text) {
            run.report = report;
            changed = &run;
        }
        pending = pending || !run.report.finished();
    }
    if (changed)
        show(changed->report.text, changed->report.kind == lf::RunReport::Printed ? lf::PrintedMessageMs : 0);
    if (!pending)
        pollTimer.stop();
}

void PrintJobWatcher::show(const QString &text, int timeoutMs)
{
    // A clear still due from an earlier text would wipe the new one. With timeoutMs 0 the text
    // stays until the next call.
    clearTimer.stop();
    shown = text;
    if (label)
        label->setText(text);
    if (timeoutMs > 0)
        clearTimer.start(timeoutMs);
    emit statusChanged(text);
}

void PrintJobWatcher::askPrinterStates(QObject *context,
                                       const std::function<void(const QList<lf::PrinterStatus> &)> &answer)
{
    // The worker's thread only passes the guard along; it is tested on the watcher's thread, just
    // before answer runs there.
    QPointer<QObject> guard(context);
    QMetaObject::invokeMethod(worker, [this, guard, answer] {
        const QList<lf::PrinterStatus> states = lf::cups::printerStatuses();
        QMetaObject::invokeMethod(
            this,
            [guard, answer, states] {
                if (guard)
                    answer(states);
            },
            Qt::QueuedConnection);
    });
}

bool PrintJobWatcher::confirmReprint(QWidget *parent, const QString &printer)
{
    QMessageBox box(QMessageBox::Question, tr("Print again?"),
                    tr("This order is still printing on %1. Print it again?").arg(printer),
                    QMessageBox::Yes | QMessageBox::No, parent);
    // Pressing Enter alone picks No, so printing again takes a deliberate Yes.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}
