#include "core/printing/previewpixmaps.h"

#include "core/picture/imageregion.h"

#include <QTransform>

namespace lf {

PreviewPixmaps::PreviewPixmaps(const QImage &image, qint64 cacheBytes)
    : PreviewPixmaps(image, CropStrips(), cacheBytes)
{
}

PreviewPixmaps::PreviewPixmaps(const QImage &image, const CropStrips &strips_, qint64 cacheBytes)
    : regions(image, CellRendering(), strips_)
    , picture(image)
    , strips(strips_)
    , scaled(cacheBytes)
{
}

const QList<QImage> &PreviewPixmaps::halvings(const PartKey &part, const QSize &smallest)
{
    QList<QImage> &chain = parts[part];
    if (chain.isEmpty()) {
        QImage first = part.region.isNull() ? picture : imageRegion(picture, part.region);
        if (part.turned)
            first = first.transformed(QTransform().rotate(-90));
        chain.append(first);
    }
    // Halve while the last one is still at least twice the size asked for.
    while (chain.last().width() >= 2 * smallest.width() && chain.last().height() >= 2 * smallest.height()
           && chain.last().width() >= 2 && chain.last().height() >= 2) {
        const QImage &last = chain.last();
        chain.append(last.scaled(last.width() / 2, last.height() / 2, Qt::IgnoreAspectRatio,
                                 Qt::SmoothTransformation));
    }
    return chain;
}

QPixmap PreviewPixmaps::cellPixmap(const QSize &cellSize, const QSize &devicePixels)
{
    if (picture.isNull() || cellSize.isEmpty() || devicePixels.isEmpty())
        return QPixmap();
    const Key key{cellRegion(cellSize, picture.size(), strips), turnedInCell(cellSize, picture.size()), devicePixels};
    if (const QPixmap *done = scaled.object(key))
        return *done;

    // The smallest halving that is still at least as large as asked for.
    const QList<QImage> &chain = halvings(PartKey{key.region, key.turned}, devicePixels);
    const QImage *source = &chain.first();
    for (const QImage &level : chain)
        if (level.width() >= devicePixels.width() && level.height() >= devicePixels.height())
            source = &level;
    auto *pixmap = new QPixmap(QPixmap::fromImage(
        source->scaled(devicePixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    const qint64 bytes = qint64(devicePixels.width()) * devicePixels.height() * 4;
    const QPixmap result = *pixmap;
    scaled.insert(key, pixmap, qMax<qint64>(1, bytes)); // one larger than the whole cache is not kept
    return result;
}

} // namespace lf
