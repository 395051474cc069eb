// The portrait list of the main window: the files of the portrait directory,
// each with its thumbnail, and the hint that shows while there are none.
#include "browser/mainwindow.h"

#include "browser/portraitlisting.h"
#include "browser/thumbnailcache.h"
#include "ui_mainwindow.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidgetItem>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>

namespace {

// Thumbnails are shown for a while in each turn of the event loop, so that a
// thousand of them arriving at once never hold up input.
constexpr qint64 kThumbnailBudgetNs = 8'000'000;

} // namespace

void MainWindow::rescanPortraits()
{
    ++listingGeneration;
    ui->job_list->clear();
    const QDir dir(portrait_dir);
    if (!dir.exists() || !dir.isReadable()) {
        updateEmptyHint();
        return;
    }
    const QList<PortraitEntry> entries = lf::listPortraitEntries(dir.path());
    // Resolving a path walks and reads every component of it; only a link
    // needs that, since an ordinary entry's canonical path is the
    // directory's own followed by the entry's name.
    QString canonicalDir = dir.canonicalPath();
    if (!canonicalDir.endsWith(QLatin1Char('/')))
        canonicalDir += QLatin1Char('/');
    // Every row has room for its thumbnail from the start, so the rows keep
    // their height as the thumbnails come in.
    const QIcon placeholder = placeholderIcon();
    QString absoluteDir = dir.absolutePath();
    if (!absoluteDir.endsWith(QLatin1Char('/')))
        absoluteDir += QLatin1Char('/');
    {
        // The view is told once, by the reset below, rather than row by row:
        // the list was cleared above, so nothing else follows its rows.
        const QSignalBlocker quiet(ui->job_list->model());
        for (const PortraitEntry &entry : entries) {
            const bool link = entry.link;
            const QString &name = entry.name;
            const QString canonical = link ? QFileInfo(absoluteDir + name).canonicalFilePath() : canonicalDir + name;
            auto *item = new QListWidgetItem(link ? QFileInfo(canonical).fileName() : name);
            item->setData(CanonicalPathRole, canonical);
            item->setData(AbsolutePathRole, absoluteDir + name);
            item->setIcon(placeholder);
            ui->job_list->addItem(item);
        }
    }
    ui->job_list->reset();
    updateEmptyHint();
    // The thumbnails wait for the list's next paint: never before the
    // window first shows.
    thumbnailsQueued = entries.isEmpty();
    if (!thumbnailsQueued)
        ui->job_list->viewport()->update();
    if (ui->job_list->count() > 0)
        ui->job_list->setCurrentRow(0, QItemSelectionModel::SelectCurrent);
}

bool MainWindow::isFileListed(const QString &fileName) const
{
    return !ui->job_list->findItems(fileName, Qt::MatchExactly).isEmpty();
}

void MainWindow::on_action_refresh_triggered()
{
    rescanPortraits();
}

void MainWindow::updateEmptyHint()
{
    const bool empty = ui->job_list->count() == 0;
    if (empty)
        emptyHint->setGeometry(ui->job_list->viewport()->rect());
    emptyHint->setVisible(empty);
}

QIcon MainWindow::placeholderIcon() const
{
    static const QIcon icon = [] {
        QPixmap blank(kThumbnailEdge, kThumbnailEdge);
        blank.fill(Qt::transparent);
        return QIcon(blank);
    }();
    return icon;
}

QIcon MainWindow::notAPictureIcon() const
{
    return QIcon::fromTheme(QStringLiteral("text-x-generic"), style()->standardIcon(QStyle::SP_FileIcon));
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    updateEmptyHint();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->job_list->viewport()) {
        if (event->type() == QEvent::Resize)
            updateEmptyHint();
        else if (event->type() == QEvent::Paint && !thumbnailsQueued) {
            thumbnailsQueued = true;
            QMetaObject::invokeMethod(this, &MainWindow::startThumbnails, Qt::QueuedConnection);
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::startThumbnails()
{
    const int listing = listingGeneration;
    const qreal ratio = ui->job_list->devicePixelRatioF();
    // A high-density screen gets the large thumbnails, so that they stay
    // crisp at twice the size.
    const lf::ThumbnailSize size = ratio > 1.0 ? lf::ThumbnailSize::Large : lf::ThumbnailSize::Normal;
    const int edge = qRound(kThumbnailEdge * ratio);
    thumbnailPool.clear();
    for (int row = 0; row < ui->job_list->count(); ++row) {
        const QString path = ui->job_list->item(row)->data(CanonicalPathRole).toString();
        thumbnailPool.start([this, listing, row, path, size, edge, ratio] {
            if (listing != listingGeneration)
                return;
            ThumbnailResult result{listing, row, path, lf::thumbnailFor(path, size)};
            QImage &image = result.image;
            if (!image.isNull()) {
                if (image.width() > edge || image.height() > edge)
                    image = image.scaled(edge, edge, Qt::KeepAspectRatio, Qt::SmoothTransformation);
                // Centred on a square, so that every row's name starts at
                // the same place whatever the picture's shape.
                QImage square(edge, edge, QImage::Format_ARGB32_Premultiplied);
                square.fill(Qt::transparent);
                QPainter painter(&square);
                painter.drawImage((edge - image.width()) / 2, (edge - image.height()) / 2, image);
                painter.end();
                square.setDevicePixelRatio(ratio);
                image = square;
            }
            queueThumbnailResult(std::move(result));
        });
    }
}

void MainWindow::queueThumbnailResult(ThumbnailResult result)
{
    QMutexLocker lock(&thumbnailMutex);
    thumbnailResults.push_back(std::move(result));
    if (thumbnailDrainPosted)
        return;
    thumbnailDrainPosted = true;
    QMetaObject::invokeMethod(this, &MainWindow::applyThumbnails, Qt::QueuedConnection);
}

void MainWindow::applyThumbnails()
{
    std::vector<ThumbnailResult> results;
    {
        QMutexLocker lock(&thumbnailMutex);
        results.swap(thumbnailResults);
        thumbnailDrainPosted = false;
    }
    QElapsedTimer budget;
    budget.start();
    size_t done = 0;
    for (; done < results.size() && budget.nsecsElapsed() < kThumbnailBudgetNs; ++done) {
        const ThumbnailResult &result = results[done];
        if (result.listing != listingGeneration)
            continue;
        QListWidgetItem *item = ui->job_list->item(result.row);
        if (!item || item->data(CanonicalPathRole).toString() != result.path)
            continue;
        if (result.image.isNull()) {
            item->setIcon(notAPictureIcon());
            continue;
        }
        // The same picture when the row is selected: a photograph is not
        // tinted with the selection's colour.
        const QPixmap thumbnail = QPixmap::fromImage(result.image);
        QIcon icon(thumbnail);
        icon.addPixmap(thumbnail, QIcon::Selected);
        item->setIcon(icon);
    }
    if (done == results.size())
        return;
    // The rest in the next turn, ahead of those made meanwhile.
    QMutexLocker lock(&thumbnailMutex);
    thumbnailResults.insert(thumbnailResults.begin(), std::make_move_iterator(results.begin() + qsizetype(done)),
                            std::make_move_iterator(results.end()));
    if (!thumbnailDrainPosted) {
        thumbnailDrainPosted = true;
        QMetaObject::invokeMethod(this, &MainWindow::applyThumbnails, Qt::QueuedConnection);
    }
}
