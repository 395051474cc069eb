#pragma once

#include "core/ledger/ledgerstore.h"

#include <QDialog>

class MainWindow;

namespace Ui {
class SettingsDialog;
}

// Edits the main window's settings record in place: the service account,
// the portrait folder and the display and printing options. The studio's
// shared print history server (group "ledger", its password in the keyring)
// is written to the settings store at OK. Also exports the settings store to
// a configuration file and imports one.
class SettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SettingsDialog(QWidget *parent);
    ~SettingsDialog() override;

    // True once OK or an import changed the print history server named in
    // the store: the history is to be opened again.
    bool ledgerServerChanged() const { return ledgerChanged; }

private slots:
    void on_portrait_dir_btn_clicked();
    void on_ok_btn_clicked();
    void on_import_btn_clicked();
    void on_export_btn_clicked();
    void on_help_btn_clicked();

private:
    // Shows the record's values in the fields; with keys, only the fields of
    // those full keys ("settings/account_id", ...).
    void showRecord(const QStringList &keys = QStringList());
    // Shows the print history server the store names.
    void showLedgerServer();
    lf::LedgerStore::Server typedLedgerServer() const;
    void saveLedgerServer();

    MainWindow *mainWindow; // not owned; the dialog's parent
    Ui::SettingsDialog *ui;
    lf::LedgerStore::Server shownLedger; // as the store held it when shown
    QString ledgerPasswordProblem;       // why its password could not be read
    bool ledgerChanged = false;
};
