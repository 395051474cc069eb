// The main window's commands that open a dialog: print, download, settings, About.
#include "ui/browser/mainwindow.h"

#include "ui/about/aboutdialog.h"
#include "ui/config/settingsdialog.h"
#include "ui/download/downloaddialog.h"
#include "ui/printing/batchprintdialog.h"
#include "ui/printing/printdialog.h"
#include "ui/printing/printqueuepane.h"
#include "ui/printing/simpleprintdialog.h"
#include "ui_mainwindow.h"

#include <QSettings>

void MainWindow::on_action_settings_triggered()
{
    const QString previousDir = portrait_dir;
    const bool previousCropFrame = show_crop_frame;
    bool ledgerChanged = false;
    {
        SettingsDialog dialog(this);
        dialog.exec();
        ledgerChanged = dialog.ledgerServerChanged();
    }
    // The studio's history named anew: this station records there from now on.
    if (ledgerChanged)
        openPrintHistoryStores(true);
    // Cancel can change the record too (an import), so the flow runs either way.
    ui->menubar->setVisible(show_menu);
    {
        QSettings store;
        scene.setPreferences(lf::readPreviewPreferences(store));
    }
    if (portrait_dir != previousDir) {
        rescanPortraits();
    } else if (show_crop_frame != previousCropFrame) {
        QListWidgetItem *current = ui->job_list->currentItem();
        on_job_list_currentItemChanged(current, current);
    }
}

void MainWindow::on_settings_btn_clicked()
{
    on_action_settings_triggered();
}

void MainWindow::on_action_help_about_triggered()
{
    AboutDialog dialog(this);
    dialog.exec();
}

void MainWindow::on_download_btn_clicked()
{
    DownloadDialog dialog(this);
    dialog.exec();
}

void MainWindow::on_action_download_Center_triggered()
{
    on_download_btn_clicked();
}

void MainWindow::on_print_btn_clicked()
{
    on_action_print_triggered();
}

QString MainWindow::currentPortraitPath() const
{
    const QListWidgetItem *current = ui->job_list->currentItem();
    return current ? current->data(CanonicalPathRole).toString() : QString();
}

void MainWindow::on_print_batch_btn_clicked()
{
    on_action_print_batch_triggered();
}

void MainWindow::on_action_print_batch_triggered()
{
    BatchPrintDialog dialog(this);
    dialog.exec();
}

void MainWindow::on_action_import_orders_triggered()
{
    // The batch opens with the orders filled in, once the list is read and
    // any lines it cannot use have been accepted.
    const QString path = BatchPrintDialog::chooseOrderFile(this);
    if (path.isEmpty())
        return;
    BatchPrintDialog dialog(this);
    if (dialog.importOrders(path))
        dialog.exec();
}

void MainWindow::on_action_print_queue_triggered(bool checked)
{
    // Made when first asked for: most sessions never look at the queue.
    if (!printQueue) {
        printQueue = new PrintQueuePane(this);
        printQueue->setLedger(printLedger);
        addDockWidget(Qt::BottomDockWidgetArea, printQueue);
        connect(printQueue, &QDockWidget::visibilityChanged, ui->action_print_queue, &QAction::setChecked);
    }
    printQueue->setVisible(checked);
    if (checked)
        printQueue->raise();
}

void MainWindow::on_action_print_triggered()
{
    // The dialogs lay out and print the picture itself, not its stand-in:
    // one still being read is filled in once it is (currentPictureSettled),
    // while the dialog is already on screen.
    readPictureNow();
    if (advanced_print_dialog) {
        PrintDialog dialog(this);
        dialog.exec();
    } else {
        SimplePrintDialog dialog(this);
        dialog.exec();
    }
    // The counts printed decide which trims the frame shows.
    scene.updateTrims();
}
