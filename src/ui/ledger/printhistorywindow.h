#pragma once

// The print history window: every run recorded, newest first, with its
// thumbnail, portrait, order, printer, state and time; found by text, days
// and state; a run printed again as it was; the rows shown exported as CSV.

#include "core/ledger/ledgerentry.h"

#include <QDialog>
#include <QTimer>

namespace Ui {
class PrintHistoryWindow;
}

namespace lf {
class PrintLedger;
class PrintHistoryModel;
}

class PrintHistoryWindow : public QDialog
{
    Q_OBJECT

public:
    PrintHistoryWindow(lf::PrintLedger *ledger, const QString &portraitFolder, QWidget *parent = nullptr);
    ~PrintHistoryWindow() override;

    lf::PrintHistoryModel *model() const { return history; }
    // Writes the runs that pass the filter to path as CSV; the answer comes
    // as exported.
    void exportTo(const QString &path);

signals:
    // Reprint was chosen for this run.
    void reprintRequested(const lf::LedgerEntry &entry);
    // An export ended: ok, and in words when it failed.
    void exported(bool ok, const QString &problem);

private slots:
    void on_filter_edit_textChanged(const QString &text);
    void on_from_check_toggled(bool on);
    void on_to_check_toggled(bool on);
    void on_from_date_dateChanged(const QDate &date);
    void on_to_date_dateChanged(const QDate &date);
    void on_state_combo_currentIndexChanged(int index);
    void on_reprint_btn_clicked();
    void on_export_btn_clicked();
    void on_history_view_doubleClicked(const QModelIndex &index);

private:
    void applyFilter();
    void showCount();
    void updateButtons();
    void takeExport(int ticket, const QList<lf::LedgerEntry> &entries);

    Ui::PrintHistoryWindow *ui;
    lf::PrintLedger *ledger;
    lf::PrintHistoryModel *history;
    QTimer typing;
    int exportTicket = 0;
    QString exportPath;
};
