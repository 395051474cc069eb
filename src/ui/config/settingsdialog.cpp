#include "ui/config/settingsdialog.h"

#include "ui/app/help.h"
#include "ui/browser/mainwindow.h"
#include "ui/settings/passwordvault.h"
#include "core/config/configfile.h"
#include "core/ledger/ledgersettings.h"
#include "ui/config/configstore.h"
#include "core/settings/settingsstore.h"
#include "core/settings/previewpreferences.h"
#include "ui_settingsdialog.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QSettings>
#include <QUrl>

SettingsDialog::SettingsDialog(QWidget *parent)
    : QDialog(parent)
    , mainWindow(qobject_cast<MainWindow *>(parent))
    , ui(new Ui::SettingsDialog)
{
    ui->setupUi(this);

    QSettings store;
    store.beginGroup(QStringLiteral("settings"));
    resize(store.value(QStringLiteral("size"), size()).toSize());
    store.endGroup();
    const PreviewPreferences preview = lf::readPreviewPreferences(store);
    ui->landscape_frames_check->setChecked(preview.landscape_frames);
    ui->dim_outside_check->setChecked(preview.dim_outside);

    showRecord();
    showLedgerServer();
}

SettingsDialog::~SettingsDialog()
{
    delete ui;
}

void SettingsDialog::showRecord(const QStringList &keys)
{
    if (!mainWindow)
        return;
    mainWindow->readPasswordNow();
    const SettingsRecord &record = *mainWindow;
    auto wanted = [&keys](const char *key) {
        return keys.isEmpty() || keys.contains(QStringLiteral("settings/") + QLatin1String(key));
    };
    if (wanted("account_id"))
        ui->account_id_ed->setText(record.account_id);
    if (wanted("password")) {
        ui->password_ed->setText(record.password);
        // An unreadable password is not an empty one: say so where it would show.
        const bool unavailable = record.password.isEmpty() && !record.passwordProblem.isEmpty();
        ui->password_ed->setPlaceholderText(unavailable ? tr("Unavailable: the saved password could not be read")
                                                        : QString());
        ui->password_ed->setToolTip(unavailable ? record.passwordProblem + QLatin1Char(' ') + PasswordVault::howToFix()
                                                : QString());
        ui->password_ed->setAccessibleDescription(ui->password_ed->toolTip());
    }
    if (wanted("portrait_dir"))
        ui->portrait_dir_ed->setText(record.portrait_dir);
    const auto state = [](bool on) { return on ? Qt::Checked : Qt::Unchecked; };
    if (wanted("show_menu"))
        ui->show_menu_check->setCheckState(state(record.show_menu));
    if (wanted("show_instructions"))
        ui->show_instructions_check->setCheckState(state(record.show_instructions));
    if (wanted("confirm_del"))
        ui->confirm_file_deletion->setCheckState(state(record.confirm_del));
    if (wanted("show_crop_frame"))
        ui->show_crop_frame->setCheckState(state(record.show_crop_frame));
    if (wanted("print_frames"))
        ui->print_frames_check->setCheckState(state(record.print_frames));
    if (wanted("advanced_print_dialog"))
        ui->advanced_print_check->setCheckState(state(record.advanced_print_dialog));
}

void SettingsDialog::showLedgerServer()
{
    QSettings store;
    PasswordVault vault(QString::fromLatin1(lf::LedgerPasswordSettingsKey));
    shownLedger = lf::readLedgerServer(store, vault, &ledgerPasswordProblem);
    ui->ledger_host_ed->setText(shownLedger.host);
    ui->ledger_port_spin->setValue(shownLedger.port);
    ui->ledger_database_ed->setText(shownLedger.database);
    ui->ledger_user_ed->setText(shownLedger.user);
    ui->ledger_password_ed->setText(shownLedger.password);
    // As for the account: an unreadable password is not an empty one.
    const bool unavailable = !ledgerPasswordProblem.isEmpty();
    ui->ledger_password_ed->setPlaceholderText(unavailable ? tr("Unavailable: the saved password could not be read")
                                                           : QString());
    ui->ledger_password_ed->setToolTip(
        unavailable ? ledgerPasswordProblem + QLatin1Char(' ') + PasswordVault::howToFix() : QString());
    ui->ledger_password_ed->setAccessibleDescription(ui->ledger_password_ed->toolTip());
}

lf::LedgerStore::Server SettingsDialog::typedLedgerServer() const
{
    lf::LedgerStore::Server server;
    server.host = ui->ledger_host_ed->text().trimmed();
    server.port = ui->ledger_port_spin->value();
    server.database = ui->ledger_database_ed->text().trimmed();
    server.user = ui->ledger_user_ed->text().trimmed();
    server.password = ui->ledger_password_ed->text();
    return server;
}

void SettingsDialog::saveLedgerServer()
{
    const lf::LedgerStore::Server typed = typedLedgerServer();
    // An empty field over a password that could not be read keeps it, and
    // one left as it was is not written again: the keyring is asked only
    // for a password entered or cleared.
    const bool keepPassword = ledgerPasswordProblem.isEmpty() ? typed.password == shownLedger.password
                                                              : typed.password.isEmpty();
    lf::LedgerStore::Server compared = typed;
    if (keepPassword)
        compared.password = shownLedger.password;
    if (compared == shownLedger)
        return; // nothing changed: the store gets no ledger group it did not have
    QSettings store;
    PasswordVault vault(QString::fromLatin1(lf::LedgerPasswordSettingsKey));
    lf::writeLedgerServer(store, typed, vault, keepPassword);
    ledgerChanged = true;
}

void SettingsDialog::on_portrait_dir_btn_clicked()
{
    // The chooser starts from the directory in effect, not from what the
    // field holds now, and opens one level up with that directory selected.
    const QString start = mainWindow ? mainWindow->portrait_dir : QString();
    QFileDialog chooser(this, tr("Select a Portrait directory"), start + QStringLiteral("/.."), QString());
    chooser.setFileMode(QFileDialog::Directory);
    const qsizetype slash = start.lastIndexOf(QLatin1Char('/'));
    chooser.selectFile(slash < 0 ? start : start.mid(slash + 1));
    if (chooser.exec() == QDialog::Accepted) {
        const QStringList chosen = chooser.selectedFiles();
        if (!chosen.isEmpty())
            ui->portrait_dir_ed->setText(chosen.first());
    }
}

void SettingsDialog::on_ok_btn_clicked()
{
    if (mainWindow) {
        SettingsRecord &record = *mainWindow;
        record.account_id = ui->account_id_ed->text();
        // An empty field over a password that could not be read keeps the
        // stored one; anything typed replaces it.
        const QString typed = ui->password_ed->text();
        if (!typed.isEmpty() || record.passwordProblem.isEmpty()) {
            record.password = typed;
            record.passwordProblem.clear();
        }
        record.portrait_dir = ui->portrait_dir_ed->text();
        record.show_menu = ui->show_menu_check->checkState() == Qt::Checked;
        record.show_instructions = ui->show_instructions_check->checkState() == Qt::Checked;
        record.confirm_del = ui->confirm_file_deletion->checkState() == Qt::Checked;
        record.show_crop_frame = ui->show_crop_frame->checkState() == Qt::Checked;
        record.print_frames = ui->print_frames_check->checkState() == Qt::Checked;
        record.advanced_print_dialog = ui->advanced_print_check->checkState() == Qt::Checked;
    }

    saveLedgerServer();

    QSettings store;
    store.beginGroup(QStringLiteral("settings"));
    store.setValue(QStringLiteral("size"), size());
    store.endGroup();
    PreviewPreferences preview = lf::readPreviewPreferences(store);
    preview.landscape_frames = ui->landscape_frames_check->isChecked();
    preview.dim_outside = ui->dim_outside_check->isChecked();
    lf::writePreviewPreferences(store, preview);

    accept();
}

void SettingsDialog::on_import_btn_clicked()
{
    const QString fileName = QFileDialog::getOpenFileName(this, tr("Open configuration"), QStringLiteral("."),
                                                          tr("All files (*.*)"));
    if (fileName.isEmpty())
        return;

    QFile file(fileName);
    if (!file.open(QIODeviceBase::ReadOnly)) {
        ui->status_lbl->setText(tr("Can't open for reading: %1").arg(fileName));
        return;
    }
    QVariantMap config;
    QString refusedType;
    if (!lf::readConfigFile(&file, &config, &refusedType)) {
        ui->status_lbl->setText(refusedType.isEmpty()
                                    ? tr("Import failed")
                                    : tr("Import failed: the file holds a value of type %1, which is not imported.")
                                          .arg(refusedType));
        return;
    }
    ui->status_lbl->setText(tr("Configuration imported"));

    QSettings store;
    lf::storeConfiguration(store, config);

    // The main window writes its record over the store when it closes, so
    // the record takes the imported values now, but only those the file
    // holds: the others may have been changed with OK earlier in this run
    // and must keep that. The window geometry stays the window's own. The
    // fields of the imported keys follow, so that OK keeps them as well as
    // Cancel; the main window applies the menu bar and the folder when the
    // dialog returns.
    if (mainWindow) {
        QStringList imported;
        for (auto it = config.cbegin(); it != config.cend(); ++it)
            imported << lf::normalizedSettingsKey(it.key());
        QStringList keys;
        for (const QString &key : lf::settingsRecordKeys()) {
            if (imported.contains(key))
                keys << key;
        }
        if (!keys.isEmpty()) {
            PasswordVault vault;
            lf::readSettingsRecordKeys(store, *mainWindow, keys, vault);
            showRecord(keys);
        }
    }
    // The print history server's fields follow an import of any of its keys.
    for (auto it = config.cbegin(); it != config.cend(); ++it) {
        if (lf::normalizedSettingsKey(it.key()).startsWith(QLatin1String("ledger/"))) {
            showLedgerServer();
            ledgerChanged = true;
            break;
        }
    }
}

void SettingsDialog::on_export_btn_clicked()
{
    const QString fileName = QFileDialog::getSaveFileName(this, tr("Save configuration as"), QStringLiteral("."),
                                                          tr("All files (*.*)"));
    if (fileName.isEmpty())
        return;

    QFile file(fileName);
    if (!file.open(QIODeviceBase::WriteOnly)) {
        ui->status_lbl->setText(tr("Can't open for writing: %1").arg(fileName));
        return;
    }
    // The store gets the record first, as when the main window closes: the
    // changes made since the program started live only in the record until
    // then, and the file is to hold the settings in effect.
    if (mainWindow)
        mainWindow->saveSettings();
    QSettings store;
    // The file's buffer is flushed before the outcome is told, so that a full
    // disk is reported rather than lost when the file closes.
    const bool written = lf::writeConfigFile(&file, lf::collectConfiguration(store)) && file.flush();
    ui->status_lbl->setText(written ? tr("Configuration exportrted") : tr("Export failed"));
}

void SettingsDialog::on_help_btn_clicked()
{
    lf::openHelpPage();
}
