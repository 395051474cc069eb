#include "core/browser/thumbnailloader.h"

#include "core/files/safefile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QMutexLocker>
#include <QPainter>

#include <utility>

namespace {

// Thumbnails are handed over for this long in each turn of the event loop.
constexpr qint64 kThumbnailBudgetNs = 8'000'000;

} // namespace

ThumbnailLoader::ThumbnailLoader(std::shared_ptr<SharedPictureReads> reads, QObject *parent)
    : QObject(parent)
    , m_fullReads(reads ? std::move(reads) : std::make_shared<SharedPictureReads>())
{
}

ThumbnailLoader::~ThumbnailLoader()
{
    // Workers post to this loader: none may outlive it. Those still queued
    // see the list is gone and end at once.
    ++m_batch;
    m_tasks.waitForDone();
}

void ThumbnailLoader::loadThumbnails(const QStringList &paths, lf::ThumbnailSize size, int edge, qreal ratio)
{
    const int batch = ++m_batch;
    for (int index = 0; index < paths.size(); ++index) {
        const QString path = paths.at(index);
        m_tasks.run(lf::WorkPool::Thumbnails, [this, batch, index, path, size, edge, ratio] {
            if (batch != m_batch)
                return;
            QImage image = makeThumbnail(batch, path, size, edge, ratio);
            if (batch == m_batch)
                queueThumbnail({batch, index, path, std::move(image)});
        });
    }
}

void ThumbnailLoader::cancelThumbnails()
{
    ++m_batch;
}

QImage ThumbnailLoader::makeThumbnail(int batch, const QString &path, lf::ThumbnailSize size, int edge, qreal ratio)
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
            const PictureRead read = m_fullReads->read(path, [this, batch] { return batch != m_batch; });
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

void ThumbnailLoader::queueThumbnail(Thumbnail thumbnail)
{
    QMutexLocker lock(&m_mutex);
    m_made.push_back(std::move(thumbnail));
    if (std::exchange(m_emitPosted, true))
        return;
    QMetaObject::invokeMethod(this, &ThumbnailLoader::emitThumbnails, Qt::QueuedConnection);
}

void ThumbnailLoader::emitThumbnails()
{
    std::vector<Thumbnail> made;
    {
        QMutexLocker lock(&m_mutex);
        made.swap(m_made);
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
    QMutexLocker lock(&m_mutex);
    m_made.insert(m_made.begin(), std::make_move_iterator(made.begin() + qsizetype(done)),
                  std::make_move_iterator(made.end()));
    if (!std::exchange(m_emitPosted, true))
        QMetaObject::invokeMethod(this, &ThumbnailLoader::emitThumbnails, Qt::QueuedConnection);
}
