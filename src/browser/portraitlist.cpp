// The portrait list of the main window: the files of the portrait directory.
#include "browser/mainwindow.h"

#include "ui_mainwindow.h"

#include <QDir>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QListWidgetItem>

void MainWindow::rescanPortraits()
{
    ui->job_list->clear();
    const QDir dir(portrait_dir);
    if (!dir.exists() || !dir.isReadable())
        return;
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo &entry : entries) {
        const QString canonical = entry.canonicalFilePath();
        auto *item = new QListWidgetItem(QFileInfo(canonical).fileName());
        item->setData(CanonicalPathRole, canonical);
        item->setData(AbsolutePathRole, entry.absoluteFilePath());
        ui->job_list->addItem(item);
    }
    if (ui->job_list->count() > 0)
        ui->job_list->setCurrentRow(0, QItemSelectionModel::SelectCurrent);
}

bool MainWindow::isFileListed(const QString &fileName) const
{
    return !ui->job_list->findItems(fileName, Qt::MatchExactly).isEmpty();
}
