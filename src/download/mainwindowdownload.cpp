// The main window's commands that open the download center.
#include "browser/mainwindow.h"
#include "download/downloaddialog.h"

void MainWindow::on_download_btn_clicked()
{
    DownloadDialog dialog(this);
    dialog.exec();
}

void MainWindow::on_action_download_Center_triggered()
{
    on_download_btn_clicked();
}
