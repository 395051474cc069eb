// The main window's print history: the ledger kept beside the job watcher,
// the history window, reprints, and what the list and the "print twice"
// question learn from it.
#include "ui/browser/mainwindow.h"

#include "core/ledger/printledger.h"
#include "ui/app/firstpaintprobe.h"
#include "ui/browser/printedmarkdelegate.h"
#include "ui/browser/statusmessagetime.h"
#include "ui/config/ledgerserver.h"
#include "ui/ledger/printhistorywindow.h"
#include "ui/printing/batchprintdialog.h"
#include "ui/printing/printjobwatcher.h"
#include "ui_mainwindow.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QStatusBar>

// Only composes the path: writableLocation creates no folder, so nothing may assume here that it
// exists.
QString MainWindow::printHistoryFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
           + QStringLiteral("/print-history.sqlite");
}

// Needs the status bar, the job list, printJobs and firstPaint to exist already. The signals are
// connected before the first open, so that what the opening reports is shown.
void MainWindow::setUpPrintHistory()
{
    printLedger = new lf::PrintLedger(this);
    historyStatus = new QLabel(this);
    historyStatus->setObjectName(QStringLiteral("print_history_status_lbl"));
    historyStatus->hide();
    statusBar()->addPermanentWidget(historyStatus);
    // The label takes room in the status bar only while there is a status: an empty one hides it
    // again.
    connect(printLedger, &lf::PrintLedger::statusChanged, this, [this](const QString &status) {
        historyStatus->setText(status);
        historyStatus->setVisible(!status.isEmpty());
    });
    // Serves both signals below. An empty string means there is nothing to tell, and leaves the
    // message on show alone.
    const auto tell = [this](const QString &problem) {
        if (!problem.isEmpty())
            statusBar()->showMessage(problem, lf::statusMessageMs(10000));
    };
    connect(printLedger, &lf::PrintLedger::opened, this, tell);
    connect(printLedger, &lf::PrintLedger::problem, this, tell);
    // Every run the job watcher sees go to a queue is on record, with the
    // account it was printed for, and ends as its jobs do.
    connect(printJobs, &PrintJobWatcher::runRecorded, this, [this](lf::LedgerEntry entry) {
        entry.account = account_id;
        printLedger->record(entry);
    });
    connect(printJobs, &PrintJobWatcher::runEnded, printLedger,
            [this](const QString &uid, lf::LedgerState state, const QString &reason) {
                printLedger->setState(uid, state, reason);
            });
    // The list's marks follow what is printed, here or on another station.
    connect(printLedger, &lf::PrintLedger::changed, this, [this] { ui->job_list->viewport()->update(); });
    // The view does not own its delegate; the list as parent deletes it.
    ui->job_list->setItemDelegate(new PrintedMarkDelegate(ui->job_list));
    // The station's own file at once, on the ledger's thread beside the
    // listing, so the marks come with the rows; a studio's server once the
    // window is up, as its password comes from the keyring.
    printLedger->open(printHistoryFile());
    firstPaint->runAfterFirstPaint([this] { openPrintHistoryStores(false); });
}

// Without always, an unset server leaves the ledger as setUpPrintHistory opened it. With always,
// it is opened again even then. A problem with the password is told but does not stop the opening.
void MainWindow::openPrintHistoryStores(bool always)
{
    QString problem;
    const lf::LedgerStore::Server server = lf::ledgerServerFromSettings(&problem);
    if (!problem.isEmpty())
        statusBar()->showMessage(problem, lf::statusMessageMs(10000));
    if (always || server.isSet())
        printLedger->open(printHistoryFile(), server);
}

// Rows may be drawn while there is no ledger; they then get a default mark.
lf::PrintedMark MainWindow::printedMark(const QString &name) const
{
    return printLedger ? printLedger->mark(name) : lf::PrintedMark();
}

// The content hash is not filled in here, since that means reading the file; a caller that needs
// it computes it from portrait.file.
lf::LedgerPortrait MainWindow::ledgerPortrait(const QString &path, const PortraitCounts &counts,
                                              const QRect &frame) const
{
    lf::LedgerPortrait portrait;
    const QFileInfo file(path);
    // Named by its place in the portrait folder, which the stations of a
    // studio share under whatever path each mounts it.
    const QString folder = QFileInfo(portrait_dir).canonicalFilePath();
    const QString canonical = file.canonicalFilePath();
    // With the folder /mnt/p, the file /mnt/p/a/b.jpg becomes "a/b.jpg". The slash in the test
    // keeps /mnt/p2/b.jpg from passing as inside; a file outside goes by its bare name. Both paths
    // must be canonical, or a link on the way would defeat the comparison.
    portrait.path = !folder.isEmpty() && canonical.startsWith(folder + QLatin1Char('/'))
                        ? canonical.mid(folder.size() + 1)
                        : file.fileName();
    portrait.name = lf::subjectOfFileName(file.fileName());
    portrait.orderId = lf::orderIdOfFileName(file.fileName());
    portrait.frame = frame;
    // The canonical path is empty for a file that does not exist; the absolute one still names it.
    portrait.file = canonical.isEmpty() ? file.absoluteFilePath() : canonical;
    for (int size = 0; size < PortraitSizeCount; ++size)
        portrait.counts[size] = counts[size];
    return portrait;
}

// Adds the crop's turn and strips to what the overload above fills in. The frame is kept as a
// QRect, so fractions of the crop's frame are lost.
lf::LedgerPortrait MainWindow::ledgerPortrait(const QString &path, const PortraitCounts &counts,
                                              const lf::PortraitCrop &crop) const
{
    lf::LedgerPortrait portrait = ledgerPortrait(path, counts, crop.frame.toRect());
    portrait.turned = crop.turned;
    portrait.strip11x14 = crop.strips.strip11x14;
    portrait.strip5x7 = crop.strips.strip5x7;
    return portrait;
}

bool MainWindow::printedBefore(const QString &path) const
{
    if (!printLedger || path.isEmpty())
        return false;
    // Counts and frame stay empty: only the path, the order id and the file are used below.
    const lf::LedgerPortrait portrait = ledgerPortrait(path, {}, QRect());
    // Only a file printed before under its name is read for its content.
    return printLedger->mayHavePrinted(portrait.path, portrait.orderId)
           && printLedger->printedBefore(lf::contentHashOf(portrait.file), portrait.orderId);
}

void MainWindow::on_action_print_history_triggered()
{
    if (!history) {
        history = new PrintHistoryWindow(printLedger, QFileInfo(portrait_dir).absoluteFilePath(), this);
        history->setAttribute(Qt::WA_DeleteOnClose);
        // Closing deletes the window, so the pointer must be cleared, or the next call would use a
        // deleted one instead of making a new window.
        connect(history, &QObject::destroyed, this, [this] { history = nullptr; });
        connect(history, &PrintHistoryWindow::reprintRequested, this, &MainWindow::reprint);
    }
    // For a window already open, perhaps minimised to the back of others, this brings it forward.
    history->show();
    history->raise();
    history->activateWindow();
}

void MainWindow::on_print_history_btn_clicked()
{
    on_action_print_history_triggered();
}

// Fills a batch dialog from a recorded run, asks once about all that differs from then, and opens
// the dialog.
void MainWindow::reprint(const lf::LedgerEntry &entry)
{
    // Messages appear over the history window when it is open. The cast gives both branches one
    // pointer type.
    QWidget *parent = history ? static_cast<QWidget *>(history) : this;
    BatchPrintDialog dialog(this);
    // All rows start at zero, so that only the portraits of the entry are set to print.
    for (int row = 0; row < int(dialog.portraits.size()); ++row)
        dialog.setCounts(row, PortraitCounts{});
    QStringList missing;
    QStringList changed;
    int filled = 0;
    for (const lf::LedgerPortrait &printed : entry.portraits) {
        // The recorded path is relative to the portrait folder, so "a/b.jpg" is found under this
        // station's own folder wherever that is mounted.
        const QString file = QDir(portrait_dir).filePath(printed.path);
        int row = -1;
        for (int r = 0; r < int(dialog.portraits.size()); ++r)
            if (QFileInfo(dialog.portraits[std::size_t(r)].path) == QFileInfo(file))
                row = r;
        if (row < 0) {
            missing << printed.path;
            continue;
        }
        // An entry without a hash cannot be compared and is not reported as changed. A changed
        // portrait is still filled in.
        if (!printed.contentHash.isEmpty() && lf::contentHashOf(file) != printed.contentHash)
            changed << printed.path;
        PortraitCounts counts{};
        for (int size = 0; size < PortraitSizeCount; ++size)
            counts[size] = printed.counts[size];
        dialog.useFrame(row, printed.frame);
        dialog.setCounts(row, counts);
        ++filled;
    }
    // Also reached by an entry that holds no portraits. With nothing to print, the dialog is not
    // opened.
    if (filled == 0) {
        QMessageBox::warning(parent, tr("Reprint"),
                             tr("None of the portraits of this print is in the portrait folder any more: %1")
                                 .arg(missing.join(QStringLiteral(", "))));
        return;
    }
    QStringList asks;
    if (!missing.isEmpty())
        asks << tr("No longer in the portrait folder, left out: %1.").arg(missing.join(QStringLiteral(", ")));
    if (!changed.isEmpty())
        asks << tr("Changed since they were printed (the new pictures print): %1.")
                    .arg(changed.join(QStringLiteral(", ")));
    if (!entry.printer.isEmpty() && !QPrinterInfo::availablePrinterNames().contains(entry.printer))
        asks << tr("The printer %1 it was printed on is not installed any more; choose another one.")
                    .arg(entry.printer);
    // Everything is put in one question, with No as the default button; closing the box also
    // counts as no.
    if (!asks.isEmpty()
        && QMessageBox::question(parent, tr("Reprint"),
                                 tr("%1\n\nReprint anyway?").arg(asks.join(QLatin1Char('\n'))),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
               != QMessageBox::Yes)
        return;
    // On the printer it went to, when that is still there.
    if (!entry.printer.isEmpty() && QPrinterInfo::availablePrinterNames().contains(entry.printer))
        dialog.profile.model = entry.printer;
    dialog.exec();
}
