#include "core/browser/portraitloader.h"

#include "core/files/safefile.h"
#include "core/picture/areaaverage.h"
#include "core/picture/picturerelease.h"
#include "core/picture/pictureheader.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMutexLocker>
#include <QPainter>
#include <QThread>

#include <algorithm>
#include <utility>

namespace {

// Thumbnails are handed over for this long in each turn of the event loop.
constexpr qint64 kThumbnailBudgetNs = 8'000'000;

// The size of the picture once turned upright, from its header.
QSize uprightSize(QImageReader &reader)
{
    QSize size = reader.size();
    if (reader.transformation() & QImageIOHandler::TransformationRotate90)
        size.transpose();
    return size;
}

} // namespace

PortraitLoader::PortraitLoader(QObject *parent)
    : QObject(parent)
{
    // The newest request's two reads, beside one of an earlier request
    // still giving up.
    m_picturePool.setMaxThreadCount(3);
    m_thumbnailPool.setMaxThreadCount(std::max(1, QThread::idealThreadCount() / 2));
    m_thumbnailPool.setThreadPriority(QThread::LowPriority);
    // One neighbour at a time, the likelier first: the newest request's own
    // reads keep the most of the processor.
    m_aheadPool.setMaxThreadCount(1);
    m_aheadPool.setThreadPriority(QThread::LowPriority);
}

PortraitLoader::~PortraitLoader()
{
    // Workers post to this loader: none may outlive it.
    ++m_generation;
    ++m_batch;
    for (const Ahead &ahead : std::as_const(m_ahead))
        *ahead.dropped = true;
    m_picturePool.clear();
    m_thumbnailPool.clear();
    m_aheadPool.clear();
    m_picturePool.waitForDone();
    m_thumbnailPool.waitForDone();
    m_aheadPool.waitForDone();
}

namespace {

bool sameFile(const QFileInfo &info, const QDateTime &modified, qint64 size)
{
    return info.exists() && info.lastModified() == modified && info.size() == size;
}

// Lets go of a picture no longer wanted on a worker thread: handing a
// full-size picture's memory back to the system takes milliseconds that a
// key press should not wait for, and is done in steps that do not slow the
// reads running beside it. Only the last holder frees it, and the worker
// touches nothing else.
template <typename Loaded>
void releaseElsewhere(Loaded read)
{
    if (read.read.image.isNull())
        return;
    QThreadPool::globalInstance()->start([read = std::move(read)]() mutable {
        lf::releasePicture(read.read.image);
        read = Loaded();
    });
}

} // namespace

void PortraitLoader::readAhead(const QStringList &paths)
{
    QStringList wanted;
    for (const QString &path : paths)
        if (!path.isEmpty() && path != m_path && !wanted.contains(path) && wanted.size() < maxReadAhead)
            wanted << path;
    for (auto it = m_ahead.begin(); it != m_ahead.end();) {
        if (wanted.contains(it->path)) {
            ++it;
            continue;
        }
        *it->dropped = true;
        releaseElsewhere(std::move(it->read));
        it = m_ahead.erase(it);
    }
    // The picture just left is kept as it is, unless it is no neighbour now
    // or its file changed since it was read.
    Delivered left = std::exchange(m_left, Delivered());
    for (const QString &path : std::as_const(wanted)) {
        if (std::any_of(m_ahead.cbegin(), m_ahead.cend(), [&](const Ahead &a) { return a.path == path; }))
            continue;
        const QFileInfo info(path);
        if (path == left.path && sameFile(info, left.modified, left.size)) {
            Ahead kept;
            kept.path = path;
            kept.dropped = std::make_shared<std::atomic<bool>>(false);
            kept.modified = left.modified;
            kept.size = left.size;
            kept.done = true;
            kept.read = std::move(left.read);
            m_ahead.append(std::move(kept));
            continue;
        }
        Ahead ahead;
        ahead.path = path;
        ahead.dropped = std::make_shared<std::atomic<bool>>(false);
        ahead.modified = info.lastModified();
        ahead.size = info.size();
        const std::shared_ptr<std::atomic<bool>> token = ahead.dropped;
        m_ahead.append(std::move(ahead));
        m_aheadPool.start([this, path, token, fitInto = m_fitInto] {
            if (*token)
                return;
            Loaded read = readInFull(path, fitInto, [token] { return token->load(); });
            if (*token)
                return;
            QMetaObject::invokeMethod(
                this, [this, token, read = std::move(read)]() mutable { keepAhead(token, std::move(read)); },
                Qt::QueuedConnection);
        });
    }
    releaseElsewhere(std::move(left.read));
}

void PortraitLoader::keepAhead(const std::shared_ptr<std::atomic<bool>> &token, Loaded read)
{
    for (Ahead &ahead : m_ahead) {
        if (ahead.dropped == token && !*token) {
            ahead.read = std::move(read);
            ahead.done = true;
            return;
        }
    }
    releaseElsewhere(std::move(read)); // dropped while it was on its way
}

QStringList PortraitLoader::readAheadPaths() const
{
    QStringList paths;
    for (const Ahead &ahead : m_ahead)
        paths << ahead.path;
    return paths;
}

QStringList PortraitLoader::readAheadKept() const
{
    QStringList paths;
    for (const Ahead &ahead : m_ahead)
        if (ahead.done)
            paths << ahead.path;
    return paths;
}

void PortraitLoader::load(const QString &path, const QSize &fitInto)
{
    const int generation = ++m_generation;
    // The picture shown so far is the one the user just left, kept until
    // the next readAhead says whether it is a neighbour still.
    if (!m_shown.path.isEmpty() && m_shown.path != path)
        m_left = std::move(m_shown);
    m_shown = Delivered();
    m_path = path;
    m_pending = true;
    m_fitInto = fitInto;
    const QFileInfo info(path);
    m_modified = info.lastModified();
    m_size = info.size();
    const auto ahead =
        std::find_if(m_ahead.begin(), m_ahead.end(), [&](const Ahead &a) { return a.path == path; });
    if (ahead != m_ahead.end()) {
        // Read ahead: handed over at once, unless the file changed since.
        // One still being read is joined by the read below, which it shares
        // with this request (the picture is not kept twice).
        const bool unchanged = sameFile(info, ahead->modified, ahead->size);
        if (ahead->done && unchanged) {
            Loaded read = std::move(ahead->read);
            m_modified = ahead->modified;
            m_size = ahead->size;
            m_ahead.erase(ahead);
            QMetaObject::invokeMethod(
                this, [this, generation, path, read = std::move(read)] { deliverPicture(generation, path, read); },
                Qt::QueuedConnection);
            return;
        }
        if (!unchanged)
            *ahead->dropped = true;
        releaseElsewhere(std::move(ahead->read));
        m_ahead.erase(ahead);
    }
    // One worker reads the stand-ins while another reads the picture; but
    // with no thumbnail to show first, the decode scaled down to the view
    // is the first look and runs alone, as two decodes of one file side by
    // side slow each other by a quarter.
    m_picturePool.start([this, generation, path, fitInto] {
        bool started = false;
        const auto startPicture = [&] {
            if (!std::exchange(started, true))
                m_picturePool.start([this, generation, path, fitInto] { readPicture(generation, path, fitInto); });
        };
        readStandIns(generation, path, fitInto, startPicture);
        startPicture();
    });
}

void PortraitLoader::cancel()
{
    ++m_generation;
    if (!m_shown.path.isEmpty())
        m_left = std::move(m_shown);
    m_shown = Delivered();
    m_path.clear();
    m_pending = false;
}

void PortraitLoader::readStandIns(int generation, const QString &path, const QSize &fitInto,
                                  const std::function<void()> &startPicture)
{
    if (generation != m_generation)
        return;
    // Not a file (a FIFO put in its place), or gone: no stand-in, and the
    // picture's own read says why; nothing waits in open() for a writer.
    QFile file;
    if (lf::openRegularFile(file, path) != lf::OpenedFile::Opened || lf::readPictureHeader(&file).damaged)
        return;
    QImageReader header(&file);
    header.setAutoTransform(true);
    const QSize full = uprightSize(header);
    const qint64 pixels = full.isValid() ? qint64(full.width()) * full.height() : 0;
    if (pixels < standInWorthPixels)
        return;
    auto post = [&](const QImage &image) {
        // Orientation from the picture as read: the header's guess may differ.
        QSize fullSize = full;
        const QSize got = image.size();
        if ((got.width() > got.height()) != (full.width() > full.height()) && got.width() != got.height())
            fullSize.transpose();
        if (generation == m_generation)
            QMetaObject::invokeMethod(
                this, [this, generation, path, image, fullSize] { deliverStandIn(generation, path, image, fullSize); },
                Qt::QueuedConnection);
    };
    // The list's thumbnail when the cache has it: on screen at once, and
    // the picture read beside the sharper stand-in.
    for (const lf::ThumbnailSize size : {lf::ThumbnailSize::Large, lf::ThumbnailSize::Normal}) {
        const QImage thumbnail = lf::cachedThumbnail(path, size);
        if (!thumbnail.isNull()) {
            post(thumbnail);
            startPicture();
            break;
        }
    }
    // A decode scaled down to the view, where the format decodes at a
    // reduced size (JPEG); elsewhere it would cost as much as the picture.
    if (pixels >= 2 * qint64(fitInto.width()) * fitInto.height()
        && header.supportsOption(QImageIOHandler::ScaledSize) && generation == m_generation) {
        const PictureRead scaled =
            PictureReader::read(path, fitInto, [this, generation] { return generation != m_generation; });
        if (scaled.failure == PictureFailure::None)
            post(scaled.image);
    }
}

QSize PortraitLoader::screenCopySize(const QSize &picture, const QSize &fitInto)
{
    if (picture.isEmpty() || fitInto.isEmpty())
        return QSize();
    // The size the view shows the picture at, to the nearest pixel (the
    // side that fills the view exactly): QSize::scaled() rounds down, and a
    // copy a pixel short would be stretched.
    const QSizeF shown = QSizeF(picture).scaled(QSizeF(fitInto), Qt::KeepAspectRatio);
    const QSize size(std::max(1, qRound(shown.width())), std::max(1, qRound(shown.height())));
    // Shown at its own size or larger, the picture itself is painted.
    if (size.width() >= picture.width() || size.height() >= picture.height())
        return QSize();
    return size;
}

QImage PortraitLoader::screenCopyOf(const QImage &picture, const QSize &fitInto)
{
    const QSize size = screenCopySize(picture.size(), fitInto);
    if (!size.isValid())
        return QImage();
    return lf::areaAverageScaled(picture, size);
}

void PortraitLoader::remakeScreenCopy(const QSize &fitInto)
{
    m_fitInto = fitInto;
    if (m_shown.path.isEmpty())
        return;
    const int generation = m_generation;
    m_picturePool.start([this, generation, path = m_shown.path, picture = m_shown.read.read.image, fitInto] {
        if (generation != m_generation)
            return;
        // Null when the view now shows the picture at its own size or
        // larger: the copy made for a smaller view is let go.
        const QImage copy = screenCopyOf(picture, fitInto);
        if (generation != m_generation)
            return;
        QMetaObject::invokeMethod(
            this,
            [this, generation, path, copy] {
                if (generation != m_generation || m_shown.path != path)
                    return;
                m_shown.read.screenCopy = copy; // kept with the picture when it is left
                emit screenCopyMade(path, copy);
            },
            Qt::QueuedConnection);
    });
}

PortraitLoader::Loaded PortraitLoader::readInFull(const QString &path, const QSize &fitInto,
                                                  const std::function<bool()> &cancelled)
{
    Loaded loaded;
    loaded.read = m_fullReads.read(path, cancelled);
    if (!cancelled())
        loaded.screenCopy = screenCopyOf(loaded.read.image, fitInto);
    return loaded;
}

void PortraitLoader::readPicture(int generation, const QString &path, const QSize &fitInto)
{
    if (generation != m_generation)
        return;
    Loaded read = readInFull(path, fitInto, [this, generation] { return generation != m_generation; });
    if (generation != m_generation)
        return;
    QMetaObject::invokeMethod(
        this, [this, generation, path, read = std::move(read)] { deliverPicture(generation, path, read); },
        Qt::QueuedConnection);
}

void PortraitLoader::deliverStandIn(int generation, const QString &path, const QImage &image, const QSize &fullSize)
{
    if (generation == m_generation && m_pending)
        emit standInLoaded(path, image, fullSize);
}

void PortraitLoader::deliverPicture(int generation, const QString &path, const Loaded &loaded)
{
    if (generation != m_generation || !m_pending)
        return;
    m_pending = false;
    if (loaded.read.failure != PictureFailure::None) {
        emit pictureFailed(path, loaded.read.failure);
        return;
    }
    m_shown = Delivered{path, m_modified, m_size, loaded};
    emit pictureLoaded(path, loaded.read.image, loaded.read.profileIgnored, loaded.screenCopy);
}

void PortraitLoader::waitForPicture()
{
    if (!m_pending)
        return;
    // Each read posts its result before it ends: once they are done, the
    // picture is among this loader's posted calls.
    m_picturePool.waitForDone();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void PortraitLoader::loadThumbnails(const QStringList &paths, lf::ThumbnailSize size, int edge, qreal ratio)
{
    const int batch = ++m_batch;
    m_thumbnailPool.clear();
    for (int index = 0; index < paths.size(); ++index) {
        const QString path = paths.at(index);
        m_thumbnailPool.start([this, batch, index, path, size, edge, ratio] {
            if (batch != m_batch)
                return;
            QImage image = makeThumbnail(batch, path, size, edge, ratio);
            if (batch == m_batch)
                queueThumbnail({batch, index, path, std::move(image)});
        });
    }
}

void PortraitLoader::cancelThumbnails()
{
    ++m_batch;
    m_thumbnailPool.clear();
}

QImage PortraitLoader::makeThumbnail(int batch, const QString &path, lf::ThumbnailSize size, int edge, qreal ratio)
{
    QImage image = lf::cachedThumbnail(path, size);
    if (image.isNull()) {
        QFile file;
        if (lf::openRegularFile(file, path) != lf::OpenedFile::Opened)
            return QImage(); // no picture: a FIFO, a folder, or gone
        QImageReader probe(&file);
        if (probe.canRead() && !probe.supportsOption(QImageIOHandler::ScaledSize)) {
            // A full decode either way: shared with the preview's when it
            // reads the same picture.
            const PictureRead read = m_fullReads.read(path, [this, batch] { return batch != m_batch; });
            // Another file renamed over the one read gets its own read.
            if (read.failure == PictureFailure::None && lf::stampAt(path) != read.file)
                image = lf::newThumbnail(path, size);
            else if (read.failure == PictureFailure::None)
                image = lf::storeThumbnail(path, size, read.image, read.file);
        } else {
            image = lf::newThumbnail(path, size);
        }
    }
    if (image.isNull())
        return image;
    if (image.width() > edge || image.height() > edge)
        image = image.scaled(edge, edge, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Centred on a square, so that every row's name starts at the same place
    // whatever the picture's shape.
    QImage square(edge, edge, QImage::Format_ARGB32_Premultiplied);
    square.fill(Qt::transparent);
    QPainter painter(&square);
    painter.drawImage((edge - image.width()) / 2, (edge - image.height()) / 2, image);
    painter.end();
    square.setDevicePixelRatio(ratio);
    return square;
}

void PortraitLoader::queueThumbnail(Thumbnail thumbnail)
{
    QMutexLocker lock(&m_thumbnailMutex);
    m_thumbnails.push_back(std::move(thumbnail));
    if (std::exchange(m_emitPosted, true))
        return;
    QMetaObject::invokeMethod(this, &PortraitLoader::emitThumbnails, Qt::QueuedConnection);
}

void PortraitLoader::emitThumbnails()
{
    std::vector<Thumbnail> made;
    {
        QMutexLocker lock(&m_thumbnailMutex);
        made.swap(m_thumbnails);
        m_emitPosted = false;
    }
    QElapsedTimer budget;
    budget.start();
    size_t done = 0;
    for (; done < made.size() && budget.nsecsElapsed() < kThumbnailBudgetNs; ++done) {
        const Thumbnail &thumbnail = made[done];
        if (thumbnail.batch == m_batch)
            emit thumbnailLoaded(thumbnail.index, thumbnail.path, thumbnail.image);
    }
    if (done == made.size())
        return;
    // The rest in the next turn, ahead of those made meanwhile.
    QMutexLocker lock(&m_thumbnailMutex);
    m_thumbnails.insert(m_thumbnails.begin(), std::make_move_iterator(made.begin() + qsizetype(done)),
                        std::make_move_iterator(made.end()));
    if (!std::exchange(m_emitPosted, true))
        QMetaObject::invokeMethod(this, &PortraitLoader::emitThumbnails, Qt::QueuedConnection);
}
