#pragma once

#include "core/printing/printrenderer.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QSize>

// The portrait ready-made for the cells of a preview: for a cell of a given
// size in points and its size in device pixels, the part of the picture that
// the paper shows (the whole picture or its strip), turned as the paper turns
// it, smoothly scaled to exactly those pixels, so a cell paints as a plain
// copy. Filtering a large picture down to a few dozen pixels for every cell
// of a wide roll on every repaint is what would make the preview slow.
//
// Scaled pixmaps come from a chain of halvings of each part, so a new size
// costs a few times its own pixels, and are kept in a bounded cache: the
// cells of one size share one, and a count change that leaves the scale as it
// was makes none.
namespace lf {

class PreviewPixmaps
{
public:
    explicit PreviewPixmaps(const QImage &image, qint64 cacheBytes = 64 * 1024 * 1024);
    // With the crop's trims where the paper takes them (strips in this
    // image's pixels: see scaledStrips for a copy at screen resolution).
    PreviewPixmaps(const QImage &image, const CropStrips &strips, qint64 cacheBytes = 64 * 1024 * 1024);

    bool isNull() const { return regions.image().isNull(); }
    // The whole picture and its strips, for painting in any other way.
    PortraitRegions &portraitRegions() { return regions; }

    // The picture for a cell of cellSize points shown devicePixels large:
    // upright when the cell stands the crop's way round, else turned by -90
    // degrees (the crop's top along the cell's left side). Null for an empty
    // size.
    QPixmap cellPixmap(const QSize &cellSize, const QSize &devicePixels);

    // Scaled pixmaps made so far (for tests).
    int scaledCount() const { return int(scaled.count()); }

private:
    struct Key
    {
        QRect region; // of the picture; null for the whole
        bool turned = false;
        QSize pixels;
        bool operator==(const Key &other) const
        {
            return region == other.region && turned == other.turned && pixels == other.pixels;
        }
    };
    friend size_t qHash(const Key &key, size_t seed)
    {
        return qHashMulti(seed, key.region.x(), key.region.y(), key.region.width(), key.region.height(), key.turned,
                          key.pixels.width(), key.pixels.height());
    }
    struct PartKey
    {
        QRect region;
        bool turned = false;
        bool operator==(const PartKey &other) const { return region == other.region && turned == other.turned; }
    };
    friend size_t qHash(const PartKey &key, size_t seed)
    {
        return qHashMulti(seed, key.region.x(), key.region.y(), key.region.width(), key.region.height(), key.turned);
    }

    // The halvings of one part, largest first.
    const QList<QImage> &halvings(const PartKey &part, const QSize &smallest);

    PortraitRegions regions;
    QImage picture;
    CropStrips strips;
    QHash<PartKey, QList<QImage>> parts;
    QCache<Key, QPixmap> scaled;
};

} // namespace lf
