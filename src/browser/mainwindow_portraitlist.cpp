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
    // Resolving a path walks and reads every component of it; only a link
    // needs that, since an ordinary entry's canonical path is the
    // directory's own followed by the entry's name.
    QString canonicalDir = dir.canonicalPath();
    if (!canonicalDir.endsWith(QLatin1Char('/')))
        canonicalDir += QLatin1Char('/');
    for (const QFileInfo &entry : entries) {
        const bool link = entry.isSymLink();
        const QString canonical = link ? entry.canonicalFilePath() : canonicalDir + entry.fileName();
        auto *item = new QListWidgetItem(link ? QFileInfo(canonical).fileName() : entry.fileName());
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
