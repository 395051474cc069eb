// The portrait list of the main window: the files of the portrait directory,
// each with its thumbnail, and the hint that shows while there are none.
#include "ui/browser/mainwindow.h"

#include "core/browser/portraitlisting.h"
#include "core/browser/thumbnailcache.h"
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
#include <QTimer>

#include <algorithm>

namespace {

// Thumbnails are shown for a while in each turn of the event loop, so that a
// thousand of them arriving at once never hold up input.
constexpr qint64 kThumbnailBudgetNs = 8'000'000;

} // namespace

void MainWindow::rescanPortraits()
{
    ++listingGeneration;
    heldBackRows.clear();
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
    listedCanonicalDir = dir.canonicalPath();
    if (!listedCanonicalDir.endsWith(QLatin1Char('/')))
        listedCanonicalDir += QLatin1Char('/');
    listedAbsoluteDir = dir.absolutePath();
    if (!listedAbsoluteDir.endsWith(QLatin1Char('/')))
        listedAbsoluteDir += QLatin1Char('/');
    // Before the window first shows, only the rows a screen can hold are
    // made: the rest follow once the list has painted, so a long list does
    // not keep the window from showing. Everything that reads the list
    // completes it first (completeListing).
    const qsizetype now = isVisible() ? entries.size() : std::min<qsizetype>(entries.size(), kFirstShownRows);
    {
        // The view is told once, by the reset below, rather than row by row:
        // the list was cleared above, so nothing else follows its rows.
        const QSignalBlocker quiet(ui->job_list->model());
        for (qsizetype i = 0; i < now; ++i)
            ui->job_list->addItem(portraitItem(entries[i]));
    }
    ui->job_list->reset();
    heldBackRows = entries.mid(now);
    if (!heldBackRows.isEmpty()) {
        // A window that is never painted (a test's) gets its rows anyway.
        const int listing = listingGeneration;
        QTimer::singleShot(250, this, [this, listing] {
            if (listing == listingGeneration)
                completeListing();
        });
    }
    updateEmptyHint();
    // The thumbnails wait for the list's next paint: never before the
    // window first shows.
    thumbnailsQueued = entries.isEmpty();
    if (!thumbnailsQueued)
        ui->job_list->viewport()->update();
    if (ui->job_list->count() > 0)
        ui->job_list->setCurrentRow(0, QItemSelectionModel::SelectCurrent);
}

QListWidgetItem *MainWindow::portraitItem(const PortraitEntry &entry) const
{
    const QString &name = entry.name;
    const QString canonical =
        entry.link ? QFileInfo(listedAbsoluteDir + name).canonicalFilePath() : listedCanonicalDir + name;
    auto *item = new QListWidgetItem(entry.link ? QFileInfo(canonical).fileName() : name);
    item->setData(CanonicalPathRole, canonical);
    item->setData(AbsolutePathRole, listedAbsoluteDir + name);
    // Every row has room for its thumbnail from the start, so the rows keep
    // their height as the thumbnails come in.
    item->setIcon(placeholderIcon());
    return item;
}

void MainWindow::completeListing()
{
    if (heldBackRows.isEmpty())
        return;
    const QList<PortraitEntry> rows = std::move(heldBackRows);
    heldBackRows.clear();
    for (const PortraitEntry &entry : rows)
        ui->job_list->addItem(portraitItem(entry));
}

bool MainWindow::isFileListed(const QString &fileName) const
{
    // Completing the list changes no row that was shown, only adds the rest.
    const_cast<MainWindow *>(this)->completeListing();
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
        else if (event->type() == QEvent::Paint && !windowPainted)
            QMetaObject::invokeMethod(this, &MainWindow::startDeferredPicture, Qt::QueuedConnection);
        if (event->type() == QEvent::Paint && !thumbnailsQueued) {
            thumbnailsQueued = true;
            // The rest of the rows first, so that every row gets its thumbnail.
            QMetaObject::invokeMethod(this, &MainWindow::completeListing, Qt::QueuedConnection);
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
