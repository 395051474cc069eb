// Adding pictures to the portrait directory and deleting portraits from it.
#include "ui/browser/mainwindow.h"

#include "core/files/nativepath.h"
#include "core/files/trash.h"
#include "core/picture/picturereader.h"
#include "ui/browser/statusmessagetime.h"
#include "ui_mainwindow.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QListWidgetItem>
#include <QMessageBox>
#include <QSettings>
#include <QStatusBar>

#include <unistd.h>

void MainWindow::on_action_open_triggered()
{
    addPictures();
}

void MainWindow::on_open_btn_clicked()
{
    addPictures();
}

void MainWindow::on_delete_btn_clicked()
{
    deleteSelectedPortraits();
}

void MainWindow::on_action_delete_triggered()
{
    deleteSelectedPortraits();
}

void MainWindow::addPictures()
{
    const QString openDirKey = QStringLiteral("open/dir");
    const QString startDir = QSettings().value(openDirKey, QStringLiteral(".")).toString();

    const QFileInfo portraitDir(portrait_dir);
    if (!portraitDir.isDir() || !portraitDir.isWritable()) {
        QMessageBox box(QMessageBox::Critical, tr("Configuration problem"),
                        tr("The portrait directory does not exist or is not writable:\n") + portrait_dir,
                        QMessageBox::Ok, this);
        box.exec();
        return;
    }

    // Cameras name their files in capitals (IMG_0001.JPG) and some file
    // dialogs match patterns case-sensitively: every pattern in both cases.
    QStringList patterns = PictureReader::nameFilters();
    for (const QString &pattern : PictureReader::nameFilters())
        patterns.append(pattern.toUpper());
    QFileDialog dialog(this, tr("Select an Image File"), startDir,
                       tr("Images (%1);;All files (*.*)").arg(patterns.join(QLatin1Char(' '))));
    dialog.setFileMode(QFileDialog::ExistingFiles);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QStringList files = dialog.selectedFiles();

    const QDir target(portrait_dir);
    QString firstAdded;
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString &file = files.at(i);
        const QFileInfo info(file);
        // Pictures on removable media are copied, since the medium goes
        // away; anything else is linked where it lies. Neither overwrites:
        // a name already present is left as it is.
        const bool copied = info.canonicalFilePath().startsWith(QLatin1String("/media/"));
        const QString name = copied ? info.fileName() : info.fileName() + QLatin1String(".lnk");
        if (copied)
            QFile::copy(file, target.filePath(name));
        else
            QFile::link(file, target.filePath(name));
        if (i == 0) {
            QSettings().setValue(openDirKey, info.absolutePath());
            firstAdded = target.absoluteFilePath(name);
        }
    }
    if (!files.isEmpty()) {
        // The portrait just added is the one to look at.
        ListPlace place = listPlace();
        place.preferred = firstAdded;
        rescanPortraitsAt(place);
    }
}

void MainWindow::deleteSelectedPortraits()
{
    completeListing(); // a Select All may have been pressed before the rest was in
    const QList<QListWidgetItem *> selected = ui->job_list->selectedItems();
    if (selected.isEmpty())
        return;

    if (confirm_del) {
        // Two whole sentences: a plural ending pasted in cannot be translated.
        QString text = selected.size() >= 2 ? tr("Please confirm deletion of the following files:\n")
                                            : tr("Please confirm deletion of the following file:\n");
        for (qsizetype i = 0; i < selected.size(); ++i) {
            const QString path = selected.at(i)->data(AbsolutePathRole).toString();
            const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
            text += lf::displayPath(slash > 0 ? path.mid(slash + 1) : path);
            if (i + 1 < selected.size())
                text += QLatin1String(", ");
        }
        QMessageBox box(QMessageBox::Question, tr("Deleting files"), text,
                        QMessageBox::Yes | QMessageBox::No, this);
        if (box.exec() != QMessageBox::Yes)
            return;
    }

    for (const QListWidgetItem *item : selected) {
        const QString path = item->data(AbsolutePathRole).toString();
        const QString name = lf::displayPath(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1));
        // To the desktop's trash, so a portrait deleted by mistake can be
        // put back. Where the drive has no trash that can take it, removed
        // for good only when the user says so.
        switch (lf::moveToTrash(path)) {
        case lf::TrashResult::Trashed:
            statusBar()->showMessage(tr("Moved to the trash: %1").arg(name), lf::statusMessageMs(5000));
            continue;
        case lf::TrashResult::Failed:
            break;
        case lf::TrashResult::FolderReadOnly: {
            // Nothing to offer: deleting for good is refused there as well.
            QMessageBox box(QMessageBox::Warning, tr("Deleting files"),
                            tr("Can't move '%1' to the trash: the folder is read-only.").arg(name), QMessageBox::Ok,
                            this);
            box.exec();
            statusBar()->showMessage(tr("Not deleted: %1").arg(name), lf::statusMessageMs(5000));
            continue;
        }
        case lf::TrashResult::NoTrash: {
            QMessageBox box(QMessageBox::Warning, tr("Deleting files"),
                            tr("There is no trash on this drive. Delete '%1' permanently?").arg(name),
                            QMessageBox::Yes | QMessageBox::No, this);
            box.setDefaultButton(QMessageBox::No);
            if (box.exec() != QMessageBox::Yes) {
                statusBar()->showMessage(tr("Not deleted: %1").arg(name), lf::statusMessageMs(5000));
                continue;
            }
            if (::unlink(lf::nativePath(path).constData()) == 0) {
                statusBar()->showMessage(tr("Deleted permanently: %1").arg(name), lf::statusMessageMs(5000));
                continue;
            }
            break;
        }
        }
        statusBar()->showMessage(tr("Can't remove: %1").arg(lf::displayPath(path)), lf::statusMessageMs(1000));
    }
    rescanPortraits();
}
