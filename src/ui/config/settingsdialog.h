#pragma once

#include <QDialog>

class MainWindow;

namespace Ui {
class SettingsDialog;
}

// Edits the main window's settings record in place: the service account,
// the portrait folder and the display and printing options. Also exports
// the settings store to a configuration file and imports one.
class SettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SettingsDialog(QWidget *parent);
    ~SettingsDialog() override;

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

    MainWindow *mainWindow; // not owned; the dialog's parent
    Ui::SettingsDialog *ui;
};
