#pragma once

// The print queue pane: this program's jobs still on the print server's
// queues, as the server tells them now, with Hold, Release and Cancel. A job
// cancelled here is recorded as cancelled in the print history.
//
// Which jobs are this program's: those whose ids the print history recorded
// for this station's runs not finished yet (PrintLedger::queueJobs()), on the
// queue the run was sent to. A job title or user name would also take in
// jobs other programs sent under the same user, and the history knows which
// run each job is, which is what a cancel is recorded against; without a
// history, the pane lists nothing.

#include "core/ledger/printledger.h"
#include "ui/printing/cupsqueue.h"

#include <QDockWidget>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QTimer>

class QThread;

namespace Ui {
class PrintQueuePane;
}

class PrintQueuePane : public QDockWidget
{
    Q_OBJECT

public:
    explicit PrintQueuePane(QWidget *parent = nullptr);
    ~PrintQueuePane() override;

    // The history whose runs' jobs are listed and where a cancel is
    // recorded; not owned (null: none).
    void setLedger(lf::PrintLedger *ledger);
    lf::PrintLedger *printLedger() const { return ledger; }

    // Asks the server again now; while the pane shows it asks every second.
    void refresh();
    // The jobs listed, in id order.
    QList<lf::cups::QueuedJob> listedJobs() const { return listed; }

    // The reason a cancelled run is recorded with.
    static QString cancelReason(int part, int parts);

signals:
    // The list was brought up to date with an answer of the server.
    void refreshed();
    // A request on jobs (hold, release, cancel) was answered; problem in
    // words when one of them failed.
    void actionDone(const QString &problem);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void on_hold_btn_clicked();
    void on_release_btn_clicked();
    void on_cancel_btn_clicked();
    void on_job_list_itemSelectionChanged();

private:
    enum class Action { Hold, Release, Cancel };

    void takeJobs(const QList<lf::cups::QueuedJob> &jobs, bool answered, const QString &problem);
    void showJobs();
    QList<lf::cups::QueuedJob> selectedJobs() const;
    void act(Action action, const QList<lf::cups::QueuedJob> &jobs);
    void takeAnswers(Action action, const QList<lf::cups::QueuedJob> &jobs,
                     const QList<lf::cups::JobAnswer> &answers);
    void updateButtons();
    void showStatus();
    static QString stateText(lf::IppJobState state);

    Ui::PrintQueuePane *ui;
    QPointer<lf::PrintLedger> ledger;
    QObject *worker = nullptr; // lives in thread
    QThread *thread = nullptr;
    QTimer pollTimer;
    bool polling = false;
    bool pollAgain = false;
    QList<lf::cups::QueuedJob> onServer; // the user's unfinished jobs, as last answered
    QList<lf::cups::QueuedJob> listed;   // those of them that are this program's
    QString serverProblem;
    QString actionProblem;
    bool answeredOnce = false;
};
