#include "core/printing/pagelayoutplanner.h"

namespace {

// The eight candidate shapes in visiting order: per size 16x20 to 5x7,
// upright then turned. Bit s of a fit mask stands for shape s.
struct Shape
{
    int width;
    int height;
    int size;
    bool turned;
};

using Shapes = std::array<Shape, 2 * PortraitSizeCount>;

// Each shape is a cell with the room for its name strip below it (none when
// strip is 0, or where the medium has no room for it), so a strip never
// lands on another cell.
Shapes makeShapes(int strip, int mediaWidth, int mediaHeight)
{
    Shapes shapes{};
    for (int j = 0; j < PortraitSizeCount; ++j) {
        const int room = lf::nameStripRoom(j, strip, mediaWidth, mediaHeight);
        const QSize upright = lf::plannedBlock(j, false, room);
        const QSize turned = lf::plannedBlock(j, true, room);
        shapes[2 * j] = {upright.width(), upright.height(), j, false};
        shapes[2 * j + 1] = {turned.width(), turned.height(), j, true};
    }
    return shapes;
}

constexpr unsigned allShapes = (1u << (2 * PortraitSizeCount)) - 1;

// Clears the bits of the shapes that, placed at corner, would overlap rect.
unsigned removeBlockedShapes(const Shapes &shapes, unsigned mask, const QPoint &corner, const QRect &rect)
{
    if (rect.right() >= rect.left() && rect.bottom() >= rect.top()) {
        // A proper rectangle blocks a shape anchored at the corner exactly
        // when it reaches right of and below the corner and the shape
        // reaches past its left and top edges.
        if (rect.right() < corner.x() || rect.bottom() < corner.y())
            return mask;
        const qint64 dx = qint64(rect.left()) - corner.x();
        const qint64 dy = qint64(rect.top()) - corner.y();
        for (std::size_t s = 0; s < shapes.size(); ++s) {
            if (shapes[s].width > dx && shapes[s].height > dy)
                mask &= ~(1u << s);
        }
        return mask;
    }
    // Degenerate barriers (a medium of width or height 0) keep QRect's own
    // rules for rectangles without extent.
    for (std::size_t s = 0; s < shapes.size(); ++s) {
        if ((mask & (1u << s))
            && QRect(corner, QSize(shapes[s].width, shapes[s].height)).intersects(rect))
            mask &= ~(1u << s);
    }
    return mask;
}

} // namespace

void PageLayoutPlanner::startPage(int mediaWidth, int mediaHeight)
{
    PrintPage page;
    page.reserve(FirstCell + 64);
    page.append(QRect(QPoint(mediaWidth, 0), QPoint(mediaWidth, mediaHeight)));
    page.append(QRect(QPoint(0, mediaHeight), QPoint(mediaWidth - 1, mediaHeight)));
    pages.append(page);
    cachedPage = -1;
}

bool PageLayoutPlanner::cacheMatches(const QList<QPoint> &corners) const
{
    if (cachedPage != pages.size() - 1 || fitCache.size() != corners.size()
        || pages.last().size() < cachedRects)
        return false;
    for (qsizetype i = 0; i < corners.size(); ++i) {
        if (fitCache[i].corner != corners[i])
            return false;
    }
    return true;
}

// The fit of a corner can only be lost as the page fills, so each corner
// remembers which shapes still fit and how many of the page's rectangles it
// was checked against; a call then tests only the rectangles added since.
// This gives exactly the candidates of testing every shape at every corner
// against the whole page, at a fraction of the cost.
int PageLayoutPlanner::placeNext(const PortraitCounts &counts, QList<QPoint> &corners,
                                 int &usedLength, qint64 &placedArea, int mediaWidth)
{
    if (pages.isEmpty())
        return -1;
    PrintPage &page = pages.last();
    // The page's bottom barrier lies at the medium's height.
    const Shapes shapes = makeShapes(nameStrip, mediaWidth, page.size() > 1 ? page[1].top() : 0);

    if (!cacheMatches(corners)) {
        fitCache.resize(corners.size());
        for (qsizetype i = 0; i < corners.size(); ++i)
            fitCache[i] = CornerFit{corners[i], 0, allShapes};
        cachedPage = pages.size() - 1;
        cachedRects = page.size();
    }

    unsigned wanted = 0;
    for (int j = 0; j < PortraitSizeCount; ++j) {
        if (counts[j] > 0)
            wanted |= 3u << (2 * j);
    }

    const int rectCount = int(page.size());
    const QRect *rects = page.constData();
    double bestDensity = 0.0;
    int bestShape = -1;
    qsizetype bestPosition = -1;
    int bestLength = 0;
    qint64 bestArea = 0;
    QRect bestCell;

    nextFitCache.clear();
    nextFitCache.reserve(fitCache.size() + 2);
    for (qsizetype i = fitCache.size() - 1; i >= 0; --i) {
        CornerFit &fit = fitCache[i];
        for (int r = fit.checkedRects; r < rectCount && (fit.fitMask & wanted); ++r) {
            fit.fitMask = removeBlockedShapes(shapes, fit.fitMask, fit.corner, rects[r]);
            fit.checkedRects = r + 1;
        }
        const unsigned candidates = fit.fitMask & wanted;
        if (!candidates)
            continue; // nothing can fit here any more: dropped for good
        const int px = fit.corner.x();
        const int py = fit.corner.y();
        for (std::size_t s = 0; s < shapes.size(); ++s) {
            if (!(candidates & (1u << s)))
                continue;
            const Shape &shape = shapes[s];
            const int length = qMax(usedLength, py + shape.height);
            const qint64 area = placedArea + qint64(shape.width) * shape.height;
            const double density = double(area) / (double(length) * mediaWidth);
            if (density > bestDensity) {
                bestDensity = density;
                bestShape = int(s);
                bestPosition = nextFitCache.size();
                bestLength = length;
                bestArea = area;
                bestCell = QRect(px, py, shape.width, shape.height);
            }
        }
        nextFitCache.append(fit);
    }

    if (bestShape < 0)
        return -1;

    nextFitCache.remove(bestPosition);
    nextFitCache.append(CornerFit{QPoint(bestCell.right() + 1, bestCell.top()), 0, allShapes});
    nextFitCache.append(CornerFit{QPoint(bestCell.left(), bestCell.bottom() + 1), 0, allShapes});
    fitCache.swap(nextFitCache);

    corners.resize(fitCache.size());
    for (qsizetype i = 0; i < fitCache.size(); ++i)
        corners[i] = fitCache[i].corner;

    usedLength = bestLength;
    placedArea = bestArea;
    page.append(bestCell);
    cachedRects = page.size();
    const Shape &shape = shapes[std::size_t(bestShape)];
    return shape.size | (shape.turned ? TurnedFlag : 0);
}

bool PageLayoutPlanner::layOut(PortraitCounts &counts, int mediaWidth, int mediaHeight)
{
    pages.clear();
    cachedPage = -1;
    startPage(mediaWidth, mediaHeight);
    QList<QPoint> corners{QPoint(0, 0)};
    int usedLength = 0;
    qint64 placedArea = 0;

    qint64 remaining = 0;
    for (int count : counts)
        remaining += count;
    while (remaining > 0) {
        const int placed = placeNext(counts, corners, usedLength, placedArea, mediaWidth);
        if (placed >= 0) {
            --counts[placed & 3];
            --remaining;
            continue;
        }
        if (isEmptyPage(pages.last()))
            return false;
        corners = {QPoint(0, 0)};
        usedLength = 0;
        placedArea = 0;
        startPage(mediaWidth, mediaHeight);
    }
    return true;
}

namespace lf {

QSize plannedBlock(int size, bool turned, int strip)
{
    const PortraitSize &portrait = PortraitSizes[std::size_t(size)];
    return turned ? QSize(portrait.height, portrait.width + strip) : QSize(portrait.width, portrait.height + strip);
}

int nameStripRoom(int size, int strip, int mediaWidth, int mediaHeight)
{
    if (strip <= 0)
        return 0;
    const QSize upright = plannedBlock(size, false, strip);
    const QSize turned = plannedBlock(size, true, strip);
    const bool fits = (upright.width() <= mediaWidth && upright.height() <= mediaHeight)
                      || (turned.width() <= mediaWidth && turned.height() <= mediaHeight);
    return fits ? strip : 0;
}

} // namespace lf

QRect PageLayoutPlanner::cellBounds(const PrintPage &page)
{
    QRect bounds;
    for (qsizetype i = FirstCell; i < page.size(); ++i)
        bounds = bounds.united(page[i]);
    return bounds;
}
