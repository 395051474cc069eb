#include "core/browser/portraitloader.h"

#include "core/files/safefile.h"
#include "core/browser/thumbnailcache.h"
#include "core/concurrency/workpools.h"
#include "core/picture/areaaverage.h"
#include "core/picture/picturerelease.h"
#include "core/picture/pictureheader.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <utility>

namespace {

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
    : PortraitLoader(std::make_shared<SharedPictureReads>(), parent)
{
}

PortraitLoader::PortraitLoader(std::shared_ptr<SharedPictureReads> reads, QObject *parent)
    : QObject(parent)
    , m_fullReads(std::move(reads))
{
}

PortraitLoader::~PortraitLoader()
{
    // Workers post to this loader: none may outlive it. Those still queued
    // see their request is gone and end at once.
    ++m_generation;
    for (const Ahead &ahead : std::as_const(m_ahead))
        *ahead.dropped = true;
    m_reading.waitForDone();
    m_readingAhead.waitForDone();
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
    lf::startOn(lf::WorkPool::Releasing, [read = std::move(read)]() mutable {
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
        m_readingAhead.run(lf::WorkPool::ReadingAhead, [this, path, token, fitInto = m_fitInto] {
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
    m_reading.run(lf::WorkPool::Reading, [this, generation, path, fitInto] {
        bool started = false;
        const auto startPicture = [&] {
            if (!std::exchange(started, true))
                m_reading.run(lf::WorkPool::Reading,
                              [this, generation, path, fitInto] { readPicture(generation, path, fitInto); });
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
    m_reading.run(lf::WorkPool::Reading, [this, generation, path = m_shown.path, picture = m_shown.read.read.image,
                                          fitInto] {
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
    loaded.read = m_fullReads->read(path, cancelled);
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
    m_reading.waitForDone();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}
