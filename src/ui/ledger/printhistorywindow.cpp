/*
 * Shows recorded print runs in a table, narrows them by text, dates and state, and passes chosen
 * runs on for reprinting. The filter widgets lead to applyFilter(), which builds a fresh filter
 * from all of them and hands it to the model; the model's signals then refresh the count. Export
 * asks the ledger directly with the model's current filter, and the answer arrives later through a
 * signal, matched by ticket.
 */
#include "ui/ledger/printhistorywindow.h"

#include "core/files/safefile.h"
#include "core/ledger/printhistorymodel.h"
#include "core/ledger/printledger.h"
#include "ui_printhistorywindow.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QStandardPaths>

#include <limits>

PrintHistoryWindow::PrintHistoryWindow(lf::PrintLedger *ledger, const QString &portraitFolder, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::PrintHistoryWindow)
    , ledger(ledger)
    , history(new lf::PrintHistoryModel(ledger, this))
{
    ui->setupUi(this);
    history->setPortraitFolder(portraitFolder);
    // Must come before the dates are set and the selection is connected: setModel() gives the view
    // its selection model, which updateButtons() also reads, and setting a date can already reach
    // applyFilter() through the slots setupUi() connected by name.
    ui->history_view->setModel(history);
    ui->history_view->verticalHeader()->setDefaultSectionSize(lf::PrintHistoryModel::thumbnailEdge + 4);
    ui->history_view->horizontalHeader()->resizeSection(lf::PrintHistoryModel::Thumbnail,
                                                        lf::PrintHistoryModel::thumbnailEdge + 8);
    ui->history_view->horizontalHeader()->resizeSection(lf::PrintHistoryModel::Portrait, 220);
    ui->history_view->horizontalHeader()->resizeSection(lf::PrintHistoryModel::Printer, 140);
    const QDate today = QDate::currentDate();
    ui->from_date->setDate(today.addDays(-7));
    ui->to_date->setDate(today);
    // Typing is waited out a moment, so a word typed asks the ledger once.
    typing.setSingleShot(true);
    typing.setInterval(200);
    connect(&typing, &QTimer::timeout, this, &PrintHistoryWindow::applyFilter);
    connect(history, &lf::PrintHistoryModel::pageLoaded, this, &PrintHistoryWindow::showCount);
    connect(history, &QAbstractItemModel::rowsInserted, this, &PrintHistoryWindow::showCount);
    connect(ui->history_view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &PrintHistoryWindow::updateButtons);
    // The signal carries the answers to other history requests too, so takeExport() picks out its
    // own by ticket.
    connect(ledger, &lf::PrintLedger::historyReady, this,
            [this](int ticket, const QList<lf::LedgerEntry> &entries) { takeExport(ticket, entries); });
    applyFilter();
}

PrintHistoryWindow::~PrintHistoryWindow()
{
    // Frees only the form struct; the widgets and the model are children of the dialog, and the
    // ledger is not owned here.
    delete ui;
}

void PrintHistoryWindow::applyFilter()
{
    lf::LedgerFilter filter;
    filter.text = ui->filter_edit->text();
    if (ui->from_check->isChecked())
        filter.from = ui->from_date->date();
    if (ui->to_check->isChecked())
        filter.to = ui->to_date->date();
    // The cases follow the order of the combo box entries, so the two must change together. Index
    // 0, or -1 for no selection, leaves the states as the filter's default.
    switch (ui->state_combo->currentIndex()) {
    case 1:
        filter.states = {lf::LedgerState::Completed};
        break;
    case 2:
        filter.states = {lf::LedgerState::Aborted, lf::LedgerState::Refused};
        break;
    case 3:
        filter.states = {lf::LedgerState::Cancelled};
        break;
    case 4:
        filter.states = {lf::LedgerState::Sent};
        break;
    default:
        break;
    }
    history->setFilter(filter);
    showCount();
    // Asked again here because a model reset clears a selection without emitting selectionChanged.
    updateButtons();
}

void PrintHistoryWindow::showCount()
{
    const int total = history->totalCount();
    // A negative total means the count is not known yet, while 0 is a real result and reads as a
    // count of runs.
    ui->count_lbl->setText(total < 0 ? tr("Reading the print history…") : tr("%n runs", nullptr, total));
}

void PrintHistoryWindow::updateButtons()
{
    ui->reprint_btn->setEnabled(ui->history_view->selectionModel()->hasSelection());
}

void PrintHistoryWindow::on_filter_edit_textChanged(const QString &)
{
    // Restarts a running wait: keys at 0, 100 and 250 ms give one applyFilter() at 450 ms.
    typing.start();
}

void PrintHistoryWindow::on_from_check_toggled(bool on)
{
    ui->from_date->setEnabled(on);
    applyFilter();
}

void PrintHistoryWindow::on_to_check_toggled(bool on)
{
    ui->to_date->setEnabled(on);
    applyFilter();
}

void PrintHistoryWindow::on_from_date_dateChanged(const QDate &)
{
    // With the box unchecked the date is not part of the filter, so changing it needs no new
    // query.
    if (ui->from_check->isChecked())
        applyFilter();
}

void PrintHistoryWindow::on_to_date_dateChanged(const QDate &)
{
    if (ui->to_check->isChecked())
        applyFilter();
}

void PrintHistoryWindow::on_state_combo_currentIndexChanged(int)
{
    applyFilter();
}

void PrintHistoryWindow::on_reprint_btn_clicked()
{
    const QModelIndexList rows = ui->history_view->selectionModel()->selectedRows();
    if (!rows.isEmpty())
        emit reprintRequested(history->entryAt(rows.first().row()));
}

void PrintHistoryWindow::on_history_view_doubleClicked(const QModelIndex &index)
{
    if (index.isValid())
        emit reprintRequested(history->entryAt(index.row()));
}

void PrintHistoryWindow::on_export_btn_clicked()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = QFileDialog::getSaveFileName(this, tr("Export print history"),
                                                      folder + QStringLiteral("/print-history.csv"),
                                                      tr("CSV files (*.csv)"));
    if (!path.isEmpty())
        exportTo(path);
}

void PrintHistoryWindow::exportTo(const QString &path)
{
    exportPath = path;
    // Asks from the first run with no practical limit, so the export is not confined to the rows
    // the table has loaded. A second export before the answer replaces path and ticket, and the
    // earlier answer is then ignored.
    exportTicket = ledger->requestHistory(history->filter(), 0, std::numeric_limits<int>::max());
}

void PrintHistoryWindow::takeExport(int ticket, const QList<lf::LedgerEntry> &entries)
{
    // Ticket 0 stands for no export pending.
    if (ticket != exportTicket || exportTicket == 0)
        return;
    // Cleared before exported is emitted, so a receiver may start another export without its new
    // ticket being wiped.
    exportTicket = 0;
    if (lf::replaceFile(exportPath, lf::PrintHistoryModel::csv(entries))) {
        emit exported(true, QString());
        return;
    }
    const QString problem = tr("The print history could not be written to %1.").arg(exportPath);
    emit exported(false, problem);
    // The signal goes out even when the window is hidden; only the message box needs it visible.
    if (isVisible())
        QMessageBox::warning(this, tr("Export print history"), problem);
}
