// The portrait list of the main window: the files of the portrait directory,
// each with its thumbnail, and the hint that shows while there are none.
#include "ui/browser/mainwindow.h"

#include "core/browser/folderwatcher.h"
#include "core/browser/keptrow.h"
#include "core/browser/portraitlisting.h"
#include "core/browser/thumbnailcache.h"
#include "core/files/nativepath.h"
#include "ui/app/firstpaintprobe.h"
#include "ui_mainwindow.h"

#include <QDir>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidgetItem>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>

#include <algorithm>

void MainWindow::rescanPortraits()
{
    rescanPortraitsAt(listPlace());
}

void MainWindow::rescanPortraitsAt(const ListPlace &place, const QList<PortraitEntry> *listed)
{
    {
        // The current row is set again once the list is rebuilt; the preview
        // follows it only when that is another file.
        const QSignalBlocker quiet(ui->job_list);
        rebuildPortraitList(listed);
    }
    restorePlace(place);
    emit portraitListRebuilt();
}

void MainWindow::rescanIfChanged()
{
    // The program's own changes were listed when it made them: their notice
    // finds the same entries. A folder gone or unreadable is rescanned as
    // before, to show the empty list.
    const QDir dir(portrait_dir);
    if (!listedStamp || !listedFolder || !dir.exists() || !dir.isReadable()) {
        rescanPortraits();
        return;
    }
    QString canonical = dir.canonicalPath();
    if (!canonical.endsWith(QLatin1Char('/')))
        canonical += QLatin1Char('/');
    const QList<PortraitEntry> entries = lf::listPortraitEntries(dir.path());
    if (canonical == listedFolder->canonical && lf::listingStamp(entries) == *listedStamp
        && !shownThumbnailsOutdated())
        return;
    rescanPortraitsAt(listPlace(), &entries);
}

bool MainWindow::shownThumbnailsOutdated() const
{
    // The same entries, but a file near the view touched or rewritten in
    // place (what the watcher sees of that is the change of its times).
    for (auto it = thumbnailStamps.cbegin(); it != thumbnailStamps.cend(); ++it) {
        const QListWidgetItem *item = ui->job_list->item(it.key());
        if (item && lf::stampAt(item->data(CanonicalPathRole).toString()) != it.value())
            return true;
    }
    return false;
}

void MainWindow::rebuildPortraitList(const QList<PortraitEntry> *listed)
{
    const int listing = ++listingGeneration;
    folderWatcher->setFolder(portrait_dir);
    // Rows that stay keep their thumbnails while the new ones are made, and
    // keep them for good while their file is the one they were made of.
    carriedIcons.clear();
    for (const int row : std::as_const(thumbnailRows)) {
        if (const QListWidgetItem *item = ui->job_list->item(row))
            carriedIcons.insert(item->data(CanonicalPathRole).toString(),
                                {item->icon(), thumbnailStamps.value(row)});
    }
    heldBackRows.clear();
    thumbnailLoader.cancelThumbnails();
    thumbnailsWanted = false;
    thumbnailRows.clear();
    thumbnailStamps.clear();
    carriedRows.clear();
    requestedRows.clear();
    requestedStamps.clear();
    listedStamp.reset();
    nearFirst = 0;
    nearLast = -1;
    ui->job_list->clear();
    const QDir dir(portrait_dir);
    if (!dir.exists() || !dir.isReadable()) {
        carriedIcons.clear();
        updateEmptyHint();
        return;
    }
    const QList<PortraitEntry> entries = listed ? *listed : lf::listPortraitEntries(dir.path());
    listedStamp = lf::listingStamp(entries);
    // Resolving a path walks and reads every component of it; only a link
    // needs that, since an ordinary entry's canonical path is the
    // directory's own followed by the entry's name.
    auto folder = std::make_shared<PortraitItem::Folder>();
    folder->canonical = dir.canonicalPath();
    if (!folder->canonical.endsWith(QLatin1Char('/')))
        folder->canonical += QLatin1Char('/');
    folder->absolute = dir.absolutePath();
    if (!folder->absolute.endsWith(QLatin1Char('/')))
        folder->absolute += QLatin1Char('/');
    listedFolder = std::move(folder);
    // Before the window's first paint, only the rows a screen can hold are
    // made: the rest follow once it has painted, so a long list does not
    // keep the window from showing. Everything that reads the list
    // completes it first (completeListing).
    const qsizetype now =
        firstPaint->hasPainted() ? entries.size() : std::min<qsizetype>(entries.size(), kFirstShownRows);
    {
        // The view is told once, by the reset below, rather than row by row:
        // the list was cleared above, so nothing else follows its rows.
        const QSignalBlocker quiet(ui->job_list->model());
        for (qsizetype i = 0; i < now; ++i) {
            QListWidgetItem *item = portraitItem(entries[i]);
            ui->job_list->addItem(item);
            if (carriedIcons.isEmpty())
                continue;
            const QString path = item->data(CanonicalPathRole).toString();
            const auto carried = carriedIcons.constFind(path);
            if (carried == carriedIcons.constEnd())
                continue;
            thumbnailRows.insert(int(i));
            // Asked for again only when the file changed (or the one shown
            // was not made for it yet).
            if (carried->file.isValid() && lf::stampAt(path) == carried->file)
                thumbnailStamps.insert(int(i), carried->file);
            else
                carriedRows.insert(int(i));
        }
    }
    ui->job_list->reset();
    heldBackRows = entries.mid(now);
    updateEmptyHint();
    // The rest of the rows first, so that every row gets its thumbnail; at
    // once when the window has been painted already.
    firstPaint->runAfterFirstPaint([this, listing] {
        if (listing != listingGeneration)
            return;
        completeListing();
        startThumbnails();
    });
    carriedIcons.clear();
}

MainWindow::ListPlace MainWindow::listPlace() const
{
    ListPlace place;
    place.rows = listedKeys();
    place.current = ui->job_list->currentRow();
    if (const QListWidgetItem *current = ui->job_list->currentItem()) {
        place.shown = current->data(CanonicalPathRole).toString();
        place.currentVisible = ui->job_list->viewport()->rect().contains(ui->job_list->visualItemRect(current));
    }
    const QModelIndex top = ui->job_list->indexAt(QPoint(1, 1));
    place.top = top.isValid() ? top.row() : -1;
    return place;
}

QStringList MainWindow::listedKeys() const
{
    QStringList keys;
    keys.reserve(ui->job_list->count() + heldBackRows.size());
    for (int row = 0; row < ui->job_list->count(); ++row)
        keys << ui->job_list->item(row)->data(AbsolutePathRole).toString();
    for (const PortraitEntry &entry : heldBackRows)
        keys << listedFolder->absolute + entry.name;
    return keys;
}

void MainWindow::restorePlace(const ListPlace &place)
{
    const QStringList keys = listedKeys();
    int current = place.preferred.isEmpty() ? -1 : int(keys.indexOf(place.preferred));
    if (current < 0)
        current = lf::keptRow(place.rows, place.current, keys);
    const int top = place.top >= 0 ? lf::keptRow(place.rows, place.top, keys) : -1;
    if (std::max(current, top) >= ui->job_list->count())
        completeListing();
    if (current >= 0) {
        const QSignalBlocker quiet(ui->job_list);
        ui->job_list->setCurrentRow(current, QItemSelectionModel::SelectCurrent);
    }
    // The rows that were at the top stay there; the current row stays in
    // full view when it was.
    if (top >= 0)
        ui->job_list->scrollToItem(ui->job_list->item(top), QAbstractItemView::PositionAtTop);
    QListWidgetItem *now = ui->job_list->currentItem();
    if (now && place.currentVisible)
        ui->job_list->scrollToItem(now);
    const QString shown = now ? now->data(CanonicalPathRole).toString() : QString();
    if (shown != place.shown || place.reload) {
        on_job_list_currentItemChanged(now, nullptr);
    } else {
        // The same picture, perhaps among other neighbours now.
        previewedRow = current;
        if (!loader.isPending() && !pixmap.isNull())
            readAheadNeighbours();
    }
}

QListWidgetItem *MainWindow::portraitItem(const PortraitEntry &entry) const
{
    const QString &name = entry.name;
    const QString target = entry.link ? lf::canonicalPath(listedFolder->absolute + name) : QString();
    // A name that is not UTF-8 is shown with its odd bytes as U+FFFD; the
    // paths keep them.
    auto *item = new PortraitItem(listedFolder, name, lf::displayPath(entry.link ? QFileInfo(target).fileName() : name),
                                  target);
    // Every row has room for its thumbnail from the start, so the rows keep
    // their height as the thumbnails come in.
    const auto carried =
        carriedIcons.isEmpty() ? carriedIcons.constEnd() : carriedIcons.constFind(item->data(CanonicalPathRole).toString());
    item->setIcon(carried == carriedIcons.constEnd() ? placeholderIcon() : carried->icon);
    return item;
}

void MainWindow::completeListing() const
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
    completeListing();
    return !ui->job_list->findItems(fileName, Qt::MatchExactly).isEmpty();
}

void MainWindow::on_action_refresh_triggered()
{
    // Asked for by the user: the current picture is read again too, in case
    // another program changed it.
    ListPlace place = listPlace();
    place.reload = true;
    rescanPortraitsAt(place);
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
    // One icon shared by every such row: each made anew would hold an
    // engine of its own.
    if (genericIcon.isNull())
        genericIcon = QIcon::fromTheme(QStringLiteral("text-x-generic"), style()->standardIcon(QStyle::SP_FileIcon));
    return genericIcon;
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    updateEmptyHint();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->job_list->viewport() && event->type() == QEvent::Resize) {
        updateEmptyHint();
        if (nearThumbnailsCheck)
            nearThumbnailsCheck->start();
    }
    if (watched == ui->graphics_view->viewport() && event->type() == QEvent::Resize)
        screenCopyCheck->start();
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::setUpNearThumbnails()
{
    // Once the scrolling or resizing events at hand are handled, not at each
    // of them.
    nearThumbnailsCheck = new QTimer(this);
    nearThumbnailsCheck->setSingleShot(true);
    nearThumbnailsCheck->setInterval(0);
    connect(nearThumbnailsCheck, &QTimer::timeout, this, &MainWindow::updateNearThumbnails);
    const QScrollBar *bar = ui->job_list->verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, nearThumbnailsCheck, qOverload<>(&QTimer::start));
    connect(bar, &QScrollBar::rangeChanged, nearThumbnailsCheck, qOverload<>(&QTimer::start));
}

void MainWindow::startThumbnails()
{
    thumbnailsWanted = true;
    updateNearThumbnails();
}

std::pair<int, int> MainWindow::shownRows() const
{
    const int count = ui->job_list->count();
    if (count == 0)
        return {-1, -1};
    const QRect area = ui->job_list->viewport()->rect();
    const QModelIndex top = ui->job_list->indexAt(QPoint(1, 1));
    if (!top.isValid() || area.height() < 2)
        return {-1, -1}; // a view with no room
    const int first = top.row();
    const QModelIndex bottom = ui->job_list->indexAt(QPoint(1, area.height() - 2));
    if (bottom.isValid())
        return {first, std::max(first, bottom.row())};
    // Below the last row the viewport is empty: the list ends on screen.
    const int rowHeight = std::max(1, ui->job_list->sizeHintForRow(first));
    return {first, std::min(count - 1, first + area.height() / rowHeight + 1)};
}

void MainWindow::updateNearThumbnails()
{
    if (!thumbnailsWanted)
        return;
    const auto [first, last] = shownRows();
    const int count = ui->job_list->count();
    const int screenful = last - first + 1;
    // Nothing shown (a view with no room): no row is near it.
    const int from = first < 0 ? 0 : std::max(0, first - screenful);
    const int to = first < 0 ? -1 : std::min(count - 1, last + screenful);
    if (from == nearFirst && to == nearLast)
        return; // what is asked for covers it already
    nearFirst = from;
    nearLast = to;
    const QIcon blank = placeholderIcon();
    for (auto row = thumbnailRows.begin(); row != thumbnailRows.end();) {
        if (*row >= from && *row <= to) {
            ++row;
            continue;
        }
        if (QListWidgetItem *item = ui->job_list->item(*row))
            item->setIcon(blank);
        carriedRows.remove(*row);
        thumbnailStamps.remove(*row);
        row = thumbnailRows.erase(row);
    }
    // Those on screen first, then the screenful below (where scrolling
    // mostly goes), then the one above.
    QStringList paths;
    requestedRows.clear();
    requestedStamps.clear();
    // A thumbnail carried over a rebuild whose file changed is asked for
    // again. The file's stamp is taken before its thumbnail is made: a file
    // changed meanwhile has another by the next rebuild, which asks again.
    const auto ask = [&](int row) {
        if (thumbnailRows.contains(row) && !carriedRows.contains(row))
            return;
        requestedRows << row;
        paths << ui->job_list->item(row)->data(CanonicalPathRole).toString();
        requestedStamps << lf::stampAt(paths.constLast());
    };
    for (int row = first; row >= 0 && row <= last; ++row)
        ask(row);
    for (int row = last + 1; row <= to; ++row)
        ask(row);
    for (int row = first - 1; row >= from; --row)
        ask(row);
    if (paths.isEmpty()) {
        thumbnailLoader.cancelThumbnails();
        return;
    }
    const qreal ratio = ui->job_list->devicePixelRatioF();
    // A high-density screen gets the large thumbnails, so that they stay
    // crisp at twice the size.
    const lf::ThumbnailSize size = ratio > 1.0 ? lf::ThumbnailSize::Large : lf::ThumbnailSize::Normal;
    thumbnailLoader.loadThumbnails(paths, size, qRound(kThumbnailEdge * ratio), ratio);
}

void MainWindow::showThumbnail(int index, const QString &path, const QImage &image)
{
    const int row = requestedRows.value(index, -1);
    if (row < nearFirst || row > nearLast)
        return; // moved away meanwhile
    QListWidgetItem *item = ui->job_list->item(row);
    if (!item || item->data(CanonicalPathRole).toString() != path)
        return;
    thumbnailRows.insert(row);
    carriedRows.remove(row);
    thumbnailStamps.insert(row, requestedStamps.value(index));
    if (image.isNull()) {
        item->setIcon(notAPictureIcon());
        return;
    }
    // The same picture when the row is selected: a photograph is not tinted
    // with the selection's colour.
    const QPixmap thumbnail = QPixmap::fromImage(image);
    QIcon icon(thumbnail);
    icon.addPixmap(thumbnail, QIcon::Selected);
    item->setIcon(icon);
}
