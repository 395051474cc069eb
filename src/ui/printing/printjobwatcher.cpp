#include "ui/printing/printjobwatcher.h"

#include <QDateTime>
#include <QHash>
#include <QLabel>
#include <QMessageBox>
#include <QStatusBar>
#include <QSysInfo>
#include <QThread>

namespace {

// Often enough that the word follows the printer, rarely enough to cost the
// print server nothing.
constexpr int PollMs = 500;
// Polls without an answer before the word says the server is silent.
constexpr int SilentPolls = 6;
// How often a printer with a job on its way is asked at its own address, how
// long it has to answer, and how many questions in a row it leaves
// unanswered before it counts as out of reach: the server's queue goes on
// saying "Printing" for minutes after a printer went away mid-job. Two, so
// one lost answer from a busy printer is no alarm.
constexpr int AskPrinterEveryMs = 5000;
constexpr int PrinterAnswerMs = 4000;
constexpr int SilentAnswers = 2;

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
    worker = new QObject;
    worker->moveToThread(thread);
    thread->start();
    probeThread = new QThread(this);
    probeThread->setObjectName(QStringLiteral("printer reach"));
    prober = new QObject;
    prober->moveToThread(probeThread);
    probeThread->start();

    pollTimer.setInterval(PollMs);
    connect(&pollTimer, &QTimer::timeout, this, &PrintJobWatcher::poll);
    clearTimer.setSingleShot(true);
    connect(&clearTimer, &QTimer::timeout, this, [this] { show(QString(), 0); });
}

PrintJobWatcher::~PrintJobWatcher()
{
    stopping = 1;
    probeThread->quit();
    thread->quit();
    probeThread->wait();
    thread->wait();
    delete prober;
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

// How a finished run ends in the print history: printed, or cancelled when
// a part was cancelled (by the user, here or at the printer), else aborted.
lf::LedgerState PrintJobWatcher::endState(const Run &run)
{
    if (run.report.kind == lf::RunReport::Printed)
        return lf::LedgerState::Completed;
    for (const lf::RunPart &part : run.sent)
        if (part.job.state == lf::IppJobState::Canceled)
            return lf::LedgerState::Cancelled;
    return lf::LedgerState::Aborted;
}

void PrintJobWatcher::follow(const PrintSubmission &submission, const QString &order)
{
    if (!submission.toQueue())
        return;
    lf::LedgerEntry entry = submission.record;
    entry.station = QSysInfo::machineHostName();
    entry.uid = lf::newLedgerUid(entry.station);
    entry.recordedAt = QDateTime::currentDateTimeUtc();
    entry.updatedAt = entry.recordedAt;
    entry.printer = submission.printer;
    for (const PrintSubmission::SentPart &part : submission.sent)
        entry.queueJobs.append(part.jobId);
    if (submission.sent.isEmpty()) {
        // Refused before any part went: on record, and nothing to follow.
        if (submission.refused()) {
            entry.state = lf::LedgerState::Refused;
            entry.reason = submission.refusalText();
            emit runRecorded(entry);
        }
        return;
    }
    emit runRecorded(entry);
    Run run;
    run.ledgerUid = entry.uid;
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
    if (submission.refused())
        run.unsentReason = submission.refusalCause();
    run.report.kind = lf::RunReport::Printing;
    run.report.text = lf::JobStateText::printing(run.printer, submission.pages());
    runs.append(run);
    show(run.report.text, 0);
    pollTimer.start();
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
        const bool local = lf::cups::serverIsLocal();
        for (const QString &printer : printers) {
            printerStates.append(lf::cups::printerStatus(printer));
            // The address a remote server sends to is its own to reach.
            if (!local)
                printerStates.last().deviceUri.clear();
        }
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
    for (const lf::PrinterStatus &printer : printers)
        if (printer.known)
            if (auto found = reach.find(printer.name); found != reach.end())
                found->deviceUri = printer.deviceUri;
    const Run *changed = nullptr;
    bool pending = false;
    QStringList going;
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
        run.unanswered = answered ? 0 : run.unanswered + 1;
        lf::PrinterStatus printer;
        for (const lf::PrinterStatus &candidate : printers)
            if (candidate.name == run.printer)
                printer = candidate;
        printer.unreachable = reach.value(run.printer).silent >= SilentAnswers;
        lf::RunReport report =
            lf::JobStateText::describeRun(run.printer, run.sent, run.parts, printer, run.unsentReason);
        if (run.unanswered >= SilentPolls) {
            report.kind = lf::RunReport::Waiting;
            report.text = lf::JobStateText::serverSilent(run.printer);
        }
        if (report.kind != run.report.kind || report.text != run.report.text) {
            run.report = report;
            changed = &run;
            if (run.report.finished())
                emit runEnded(run.ledgerUid, endState(run), run.report.text);
        }
        pending = pending || !run.report.finished();
        if (!run.report.finished() && !going.contains(run.printer)) {
            going.append(run.printer);
            if (!reach.contains(run.printer))
                reach.insert(run.printer, Reach{printer.deviceUri, false, 0, {}});
        }
    }
    // A printer with nothing more on its way is not asked again; the next
    // run on it starts afresh.
    for (auto it = reach.begin(); it != reach.end();)
        it = going.contains(it.key()) ? std::next(it) : reach.erase(it);
    askPrinters(going);
    if (changed)
        show(changed->report.text, changed->report.kind == lf::RunReport::Printed ? lf::PrintedMessageMs : 0);
    if (!pending)
        pollTimer.stop();
}

void PrintJobWatcher::askPrinters(const QStringList &queues)
{
    for (const QString &queue : queues) {
        Reach &printer = reach[queue];
        if (printer.deviceUri.isEmpty() || printer.asking
            || (printer.asked.isValid() && !printer.asked.hasExpired(AskPrinterEveryMs)))
            continue;
        printer.asking = true;
        printer.asked.start();
        QMetaObject::invokeMethod(prober, [this, queue, uri = printer.deviceUri] {
            const lf::cups::PrinterAnswer answer = lf::cups::askPrinter(uri, PrinterAnswerMs, stopping);
            // As with the server's answers, the watcher waits for this
            // thread before it goes.
            QMetaObject::invokeMethod(this, [this, queue, answer] { heard(queue, answer); }, Qt::QueuedConnection);
        });
    }
}

void PrintJobWatcher::heard(const QString &queue, lf::cups::PrinterAnswer answer)
{
    const auto printer = reach.find(queue);
    // Nothing is on its way to that printer any more.
    if (printer == reach.end())
        return;
    printer->asking = false;
    if (answer == lf::cups::PrinterAnswer::Answers)
        printer->silent = 0;
    else if (answer == lf::cups::PrinterAnswer::Silent)
        ++printer->silent;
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

bool PrintJobWatcher::confirmPrintedBefore(QWidget *parent, const QString &what)
{
    QMessageBox box(QMessageBox::Question, tr("Print again?"),
                    tr("This picture was printed for this order before:\n%1\nPrint it again?").arg(what),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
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
