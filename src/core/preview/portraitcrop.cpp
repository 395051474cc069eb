/*
 * Works out where a crop frame of either shape lies and which strip of it a narrower cell prints.
 * A turned frame is computed as the upright one of the picture on its side, then swapped back. The
 * trim functions all go through stripRegion, which alone chooses between the centred place and a
 * stored offset, so moving or measuring a strip agrees with the region a cell prints.
 */
#include "core/preview/portraitcrop.h"

#include "core/preview/framegeometry.h"

#include <algorithm>
#include <cmath>

namespace lf {

namespace {

// Swaps the corner along with the size; QRect::transposed() would leave the corner where it was.
QRect transposed(const QRect &r)
{
    return QRect(r.y(), r.x(), r.height(), r.width());
}

bool isLandscape(const QSize &size)
{
    return size.width() > size.height();
}

} // namespace

double trimAspect(Trim trim)
{
    return trim == Trim::Size11x14 ? 792.0 / 1008.0 : 360.0 / 504.0;
}

std::optional<Trim> trimForCell(const QSize &cell)
{
    const int w = cell.width();
    const int h = cell.height();
    if (w <= 0 || h <= 0)
        return std::nullopt;
    const double g = h > w ? double(w) / h : double(h) / w;
    if (g > 0.79)
        return std::nullopt;
    return g > 0.75 ? Trim::Size11x14 : Trim::Size5x7;
}

const char *trimName(Trim trim)
{
    return trim == Trim::Size11x14 ? "11x14" : "5x7";
}

QRect initialFrame(int w, int h, bool turned)
{
    return turned ? transposed(initialFrame(h, w)) : initialFrame(w, h);
}

QRect centredCrop(int w, int h, bool turned)
{
    return turned ? transposed(centredCrop(h, w)) : centredCrop(w, h);
}

QRect turnedFrame(const QRectF &frame, bool toTurned, const QRect &bounds)
{
    // The size comes from the bounds alone, so turning there and back does not restore a frame
    // that had been made smaller.
    const QSize size = initialFrame(bounds.width(), bounds.height(), toTurned).size();
    // About the frame's centre, on whole pixels.
    QRect r(int(std::floor((2.0 * frame.x() + frame.width() - size.width()) / 2)),
            int(std::floor((2.0 * frame.y() + frame.height() - size.height()) / 2)), size.width(), size.height());
    r.moveLeft(std::max(bounds.x(), std::min(r.x(), bounds.x() + bounds.width() - r.width())));
    r.moveTop(std::max(bounds.y(), std::min(r.y(), bounds.y() + bounds.height() - r.height())));
    return r;
}

QRect stripRegion(const QSize &cropSize, double g, int offset)
{
    if (cropSize.isEmpty())
        return QRect();
    const bool landscape = isLandscape(cropSize);
    const int longSide = landscape ? cropSize.width() : cropSize.height();
    const int shortSide = landscape ? cropSize.height() : cropSize.width();
    const int across = int(longSide * g + 0.5);
    // For an 800 x 1000 crop and g = 360/504, across is 714 and this is 43, which leaves 43 pixels
    // on the other side too.
    int at = int((0.8 - g) * 0.5 * longSide + 0.5);
    if (offset >= 0)
        at = std::max(0, std::min(offset, shortSide - across));
    return landscape ? QRect(0, at, longSide, across) : QRect(at, 0, across, longSide);
}

QRect trimRegion(const QSize &cropSize, Trim trim, const CropStrips &strips)
{
    return stripRegion(cropSize, trimAspect(trim), strips.offset(trim));
}

QRect cellRegion(const QSize &cellSize, const QSize &cropSize, const CropStrips &strips)
{
    const std::optional<Trim> trim = trimForCell(cellSize);
    if (!trim)
        return QRect();
    const int w = cellSize.width();
    const int h = cellSize.height();
    const double g = h > w ? double(w) / h : double(h) / w;
    // The strip's width follows the cell's own aspect; the trim only picks the offset. On a long
    // side of 1000, a 612 x 792 cell takes 773 pixels, the 11x14 trim itself 786.
    return stripRegion(cropSize, g, strips.offset(*trim));
}

namespace {

int leadingEdge(const QSize &cropSize, const QRect &strip)
{
    return isLandscape(cropSize) ? strip.y() : strip.x();
}

} // namespace

int movedStrip(const QSize &cropSize, Trim trim, const CropStrips &strips, int delta)
{
    const int now = leadingEdge(cropSize, trimRegion(cropSize, trim, strips));
    CropStrips moved = strips;
    // Stops at 0 because a negative offset means centred: from 43, a move of -50 would otherwise
    // spring back to 43. trimRegion limits the far end.
    moved.setOffset(trim, std::max(0, now + delta));
    return leadingEdge(cropSize, trimRegion(cropSize, trim, moved));
}

int stripShift(const QSize &cropSize, Trim trim, const CropStrips &strips)
{
    CropStrips centred = strips;
    centred.setOffset(trim, -1);
    return leadingEdge(cropSize, trimRegion(cropSize, trim, strips))
           - leadingEdge(cropSize, trimRegion(cropSize, trim, centred));
}

CropStrips scaledStrips(const CropStrips &strips, const QSize &from, const QSize &to)
{
    if (from.isEmpty() || from == to)
        return strips;
    const double scale = isLandscape(from) ? double(to.height()) / from.height() : double(to.width()) / from.width();
    // The -1 is a mark, not a distance: scaled to a quarter it would round to 0 and pin a centred
    // strip to the leading edge.
    const auto scaled = [scale](int offset) { return offset < 0 ? -1 : int(std::lround(offset * scale)); };
    return CropStrips{scaled(strips.strip11x14), scaled(strips.strip5x7)};
}

} // namespace lf
