/*
 * Shows which of this program's print jobs are still queued and lets the user hold, release or
 * cancel them. Requests to the print server run on a worker object in a second thread, and their
 * answers come back as queued calls, so the pane's members are only touched on the window's
 * thread. A poll's answer passes through takeJobs() to showJobs(), which keeps the jobs the print
 * history knows and rebuilds the list if they changed. Button clicks go through act() to the same
 * worker and return in takeAnswers(), which records cancels in the history and polls again. The
 * poll timer runs only between showEvent() and hideEvent().
 */
#include "ui/printing/printqueuepane.h"

#include "core/ledger/ledgerentry.h"
#include "core/ledger/printledger.h"
#include "ui_printqueuepane.h"

#include <QHeaderView>
#include <QMessageBox>
#include <QThread>
#include <QTreeWidgetItem>

namespace {

// Often enough that a job held or printed elsewhere shows at once, rarely
// enough to cost the print server nothing.
constexpr int PollMs = 1000;

// Column 0 of each row carries the job's id under this role; selectedJobs() and showJobs() find a
// row's job again by it.
constexpr int JobIdRole = Qt::UserRole;

bool sameJob(const lf::cups::QueuedJob &a, const lf::cups::QueuedJob &b)
{
    // These are the fields a row is built from. One shown in addition must be compared here too,
    // or a change in it would not reach the list.
    return a.id == b.id && a.queue == b.queue && a.title == b.title && a.state == b.state && a.created == b.created;
}

bool sameJobs(const QList<lf::cups::QueuedJob> &a, const QList<lf::cups::QueuedJob> &b)
{
    // Order counts: the same jobs in another order, or one more or less, make the lists differ.
    return std::equal(a.cbegin(), a.cend(), b.cbegin(), b.cend(), sameJob);
}

bool canHold(lf::IppJobState state)
{
    return state == lf::IppJobState::Pending || state == lf::IppJobState::Stopped;
}

} // namespace

PrintQueuePane::PrintQueuePane(QWidget *parent)
    : QDockWidget(parent)
    , ui(new Ui::PrintQueuePane)
{
    // Also connects the on_..._clicked() and on_job_list_itemSelectionChanged() slots, by matching
    // their names to the widgets' object names, so renaming either side breaks the connection.
    ui->setupUi(this);
    setObjectName(QStringLiteral("print_queue_pane"));
    ui->job_list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    ui->job_list->header()->setStretchLastSection(false);
    for (int column = 1; column < ui->job_list->columnCount(); ++column)
        ui->job_list->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);

    // libcups blocks for each request: the server is asked on a thread of
    // the pane's own, so a slow one never holds up the window.
    thread = new QThread(this);
    thread->setObjectName(QStringLiteral("print queue"));
    // Has no parent, since Qt does not move an object with a parent to another thread; the
    // destructor deletes it by hand.
    worker = new QObject;
    worker->moveToThread(thread);
    thread->start();

    pollTimer.setInterval(PollMs);
    connect(&pollTimer, &QTimer::timeout, this, &PrintQueuePane::refresh);
    showStatus();
}

PrintQueuePane::~PrintQueuePane()
{
    // What the thread still does answers into this pane: it ends first.
    thread->quit();
    // Blocks until the request under way returns. Answers posted but not yet delivered are dropped
    // with the pane.
    thread->wait();
    delete worker;
    delete ui;
}

void PrintQueuePane::setLedger(lf::PrintLedger *to)
{
    // Also keeps a second call with the same history from connecting twice.
    if (ledger)
        disconnect(ledger, nullptr, this, nullptr);
    ledger = to;
    if (ledger) {
        // A run just recorded lists its jobs without waiting for the next poll.
        connect(ledger, &lf::PrintLedger::queueJobsChanged, this, [this] {
            // Filters the last server answer anew at once; the refresh then fetches jobs that
            // answer did not hold yet. A hidden pane sends no request.
            showJobs();
            if (isVisible())
                refresh();
        });
    }
    showJobs();
    if (isVisible())
        refresh();
}

void PrintQueuePane::refresh()
{
    // One poll runs at a time, and calls made meanwhile fold into one more. With an answer that
    // takes 3.5 seconds, the ticks at 1, 2 and 3 seconds only set pollAgain, and takeJobs() then
    // asks once.
    if (polling) {
        pollAgain = true;
        return;
    }
    polling = true;
    pollAgain = false;
    QMetaObject::invokeMethod(worker, [this] {
        bool answered = false;
        QString problem;
        const QList<lf::cups::QueuedJob> jobs = lf::cups::unfinishedJobs(&answered, &problem);
        // The pane waits for this thread before it goes, so it is there to
        // take the answer.
        QMetaObject::invokeMethod(
            this, [this, jobs, answered, problem] { takeJobs(jobs, answered, problem); }, Qt::QueuedConnection);
    });
}

void PrintQueuePane::takeJobs(const QList<lf::cups::QueuedJob> &jobs, bool answered, const QString &problem)
{
    // Cleared first, or the refresh() at the end would only set pollAgain and no later poll would
    // start.
    polling = false;
    answeredOnce = answeredOnce || answered;
    serverProblem = answered ? QString() : problem;
    // A server that did not answer leaves the list as it was: its jobs are
    // most likely still there.
    if (answered)
        onServer = jobs;
    showJobs();
    // Emitted after a poll without an answer as well.
    emit refreshed();
    if (pollAgain)
        refresh();
}

void PrintQueuePane::showJobs()
{
    QList<lf::cups::QueuedJob> mine;
    const QHash<int, lf::LedgerQueueJob> known = ledger ? ledger->queueJobs() : QHash<int, lf::LedgerQueueJob>();
    for (const lf::cups::QueuedJob &job : std::as_const(onServer)) {
        const auto run = known.constFind(job.id);
        // The same id on another queue is another job (ids start again on
        // a print server set up anew).
        if (run != known.cend() && lf::cups::queueName(run->printer) == job.queue)
            mine.append(job);
    }
    // An unchanged list is left alone, so a poll does not disturb the user's selection or scroll
    // position every second.
    if (!sameJobs(mine, listed)) {
        listed = mine;
        QSet<int> selected;
        for (const QTreeWidgetItem *item : ui->job_list->selectedItems())
            selected.insert(item->data(0, JobIdRole).toInt());
        const QTreeWidgetItem *currentItem = ui->job_list->currentItem();
        // IPP job ids start at 1, so 0 matches no row.
        const int current = currentItem ? currentItem->data(0, JobIdRole).toInt() : 0;

        // Clearing and reselecting would otherwise call updateButtons() on a half-built list; it
        // is called once below instead.
        const QSignalBlocker quiet(ui->job_list);
        ui->job_list->clear();
        for (const lf::cups::QueuedJob &job : std::as_const(listed)) {
            auto *item = new QTreeWidgetItem(ui->job_list);
            item->setData(0, JobIdRole, job.id);
            item->setText(0, job.title);
            item->setText(1, job.queue);
            item->setText(2, stateText(job.state));
            item->setText(3, job.created.isValid() ? lf::LedgerTexts::whenText(job.created) : QString());
            item->setToolTip(0, tr("Job %1 on %2").arg(job.id).arg(job.queue));
            item->setSelected(selected.contains(job.id));
            // NoUpdate moves only the keyboard position; the selection restored above stays as it
            // is.
            if (job.id == current)
                ui->job_list->setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
        }
    }
    updateButtons();
    showStatus();
}

QString PrintQueuePane::stateText(lf::IppJobState state)
{
    switch (state) {
    case lf::IppJobState::Pending:
        return tr("Waiting");
    case lf::IppJobState::Held:
        return tr("Held");
    case lf::IppJobState::Processing:
        return tr("Printing");
    case lf::IppJobState::Stopped:
        return tr("Stopped");
    default:
        return tr("Finished");
    }
}

QString PrintQueuePane::cancelReason(int part, int parts)
{
    return parts > 1 ? tr("Part %1 of %2 was cancelled in the print queue.").arg(part).arg(parts)
                     : tr("Cancelled in the print queue.");
}

void PrintQueuePane::showStatus()
{
    // The first that applies wins: a failed action, then a silent server, then an empty list.
    // Before the first answer the label stays empty, as nothing is known of the queues yet.
    QString text;
    if (!actionProblem.isEmpty())
        text = actionProblem;
    else if (!serverProblem.isEmpty())
        text = tr("The print server does not answer: %1").arg(serverProblem);
    else if (answeredOnce && listed.isEmpty())
        text = tr("No print jobs of this program are waiting.");
    ui->status_lbl->setText(text);
}

QList<lf::cups::QueuedJob> PrintQueuePane::selectedJobs() const
{
    // Walks the listed jobs, so the result has their order, not the order of clicking.
    QSet<int> selected;
    for (const QTreeWidgetItem *item : ui->job_list->selectedItems())
        selected.insert(item->data(0, JobIdRole).toInt());
    QList<lf::cups::QueuedJob> jobs;
    for (const lf::cups::QueuedJob &job : listed)
        if (selected.contains(job.id))
            jobs.append(job);
    return jobs;
}

void PrintQueuePane::updateButtons()
{
    // One suitable job is enough: with a waiting and a held job selected, both buttons are on, and
    // each slot picks out the jobs its action fits.
    bool hold = false;
    bool release = false;
    const QList<lf::cups::QueuedJob> jobs = selectedJobs();
    for (const lf::cups::QueuedJob &job : jobs) {
        hold = hold || canHold(job.state);
        release = release || job.state == lf::IppJobState::Held;
    }
    ui->hold_btn->setEnabled(hold);
    ui->release_btn->setEnabled(release);
    ui->cancel_btn->setEnabled(!jobs.isEmpty());
}

void PrintQueuePane::on_job_list_itemSelectionChanged()
{
    updateButtons();
}

void PrintQueuePane::on_hold_btn_clicked()
{
    QList<lf::cups::QueuedJob> jobs;
    for (const lf::cups::QueuedJob &job : selectedJobs())
        if (canHold(job.state))
            jobs.append(job);
    act(Action::Hold, jobs);
}

void PrintQueuePane::on_release_btn_clicked()
{
    QList<lf::cups::QueuedJob> jobs;
    for (const lf::cups::QueuedJob &job : selectedJobs())
        if (job.state == lf::IppJobState::Held)
            jobs.append(job);
    act(Action::Release, jobs);
}

void PrintQueuePane::on_cancel_btn_clicked()
{
    // Copied before the question opens: polls go on while it is shown and may rebuild the list,
    // but the jobs cancelled are the ones asked about.
    const QList<lf::cups::QueuedJob> jobs = selectedJobs();
    if (jobs.isEmpty())
        return;
    // Nothing brings a cancelled job back: asked first, No by default.
    const QString question = jobs.size() == 1
                                 ? tr("Cancel the print job \u201c%1\u201d on %2? It will not be printed.")
                                       .arg(jobs.first().title, jobs.first().queue)
                                 : tr("Cancel %n print jobs? They will not be printed.", nullptr, int(jobs.size()));
    QMessageBox box(QMessageBox::Question, tr("Cancel print jobs?"), question, QMessageBox::Yes | QMessageBox::No,
                    this);
    box.setDefaultButton(QMessageBox::No);
    if (box.exec() != QMessageBox::Yes)
        return;
    act(Action::Cancel, jobs);
}

void PrintQueuePane::act(Action action, const QList<lf::cups::QueuedJob> &jobs)
{
    if (jobs.isEmpty())
        return;
    actionProblem.clear();
    showStatus();
    QMetaObject::invokeMethod(worker, [this, action, jobs] {
        // Gets exactly one answer per job, in the same order, because takeAnswers() pairs the two
        // lists by index.
        QList<lf::cups::JobAnswer> answers;
        for (const lf::cups::QueuedJob &job : jobs) {
            switch (action) {
            case Action::Hold:
                answers.append(lf::cups::holdJob(job.id));
                break;
            case Action::Release:
                answers.append(lf::cups::releaseJob(job.id));
                break;
            case Action::Cancel:
                answers.append(lf::cups::cancelJob(job.queue, job.id));
                break;
            }
        }
        QMetaObject::invokeMethod(
            this, [this, action, jobs, answers] { takeAnswers(action, jobs, answers); }, Qt::QueuedConnection);
    });
}

void PrintQueuePane::takeAnswers(Action action, const QList<lf::cups::QueuedJob> &jobs,
                                 const QList<lf::cups::JobAnswer> &answers)
{
    QStringList problems;
    for (qsizetype i = 0; i < jobs.size() && i < answers.size(); ++i) {
        const lf::cups::QueuedJob &job = jobs.at(i);
        const lf::cups::JobAnswer &answer = answers.at(i);
        if (!answer.ok) {
            const QString why = answer.message.isEmpty() ? tr("no reason given") : answer.message;
            switch (action) {
            case Action::Hold:
                problems << tr("\u201c%1\u201d could not be held: %2").arg(job.title, why);
                break;
            case Action::Release:
                problems << tr("\u201c%1\u201d could not be released: %2").arg(job.title, why);
                break;
            case Action::Cancel:
                problems << tr("\u201c%1\u201d could not be cancelled: %2").arg(job.title, why);
                break;
            }
            continue;
        }
        // A job the history no longer knows gives an empty uid and is not recorded. The state is
        // set on the whole run; for a run in parts, the reason names the part cancelled.
        if (action == Action::Cancel && ledger) {
            const lf::LedgerQueueJob run = ledger->queueJobs().value(job.id);
            if (!run.uid.isEmpty())
                ledger->setState(run.uid, lf::LedgerState::Cancelled, cancelReason(run.part, run.parts));
        }
    }
    // Empty when every job went through, which lets showStatus() fall back to its other messages.
    actionProblem = problems.join(QLatin1Char('\n'));
    showStatus();
    emit actionDone(actionProblem);
    refresh();
}

void PrintQueuePane::showEvent(QShowEvent *event)
{
    QDockWidget::showEvent(event);
    // Nothing was asked while hidden, and the timer first fires after a full interval.
    refresh();
    pollTimer.start();
}

void PrintQueuePane::hideEvent(QHideEvent *event)
{
    QDockWidget::hideEvent(event);
    // A request already under way still ends in takeJobs().
    pollTimer.stop();
}
