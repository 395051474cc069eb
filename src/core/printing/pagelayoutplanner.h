#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QVector>

#include <array>

// The four portrait sizes, in the index order used by every counts array, the
// count spin boxes and the count settings keys. Sizes are in points (72 per
// inch); the width is always the short side.
struct PortraitSize
{
    const char *name; // "16x20", ...
    int width;
    int height;

    constexpr qint64 area() const { return qint64(width) * height; }
};

enum PortraitSizeIndex { Size16x20 = 0, Size11x14 = 1, Size8x10 = 2, Size5x7 = 3 };

inline constexpr int PortraitSizeCount = 4;

inline constexpr std::array<PortraitSize, PortraitSizeCount> PortraitSizes{{
    {"16x20", 1152, 1440},
    {"11x14", 792, 1008},
    {"8x10", 576, 720},
    {"5x7", 360, 504},
}};

// Portraits still to place, per size index.
using PortraitCounts = std::array<int, PortraitSizeCount>;

// One page of a medium: entries 0 and 1 are the edge barriers (the column just
// right of the medium and the row just below it), the placed cells follow
// from entry 2 on in placement order. Rectangles have inclusive corners.
using PrintPage = QList<QRect>;
using PageList = QList<PrintPage>;

namespace lf {

// What the planners place for a portrait of size index size: the cell (upright
// or turned) with a strip of strip points below it.
QSize plannedBlock(int size, bool turned, int strip);

// The strip a size gets on a medium of W x H: strip where its block fits the
// medium either way up, else 0 (a print as large as the medium has no room
// for a name beside it, and prints without one rather than not at all).
int nameStripRoom(int size, int strip, int mediaWidth, int mediaHeight);

} // namespace lf

// Lays a print order out over pages of a medium of W x H points. Pure integer
// geometry: no widgets, no painting. The result for a given order and medium
// is fixed: every placement takes the candidate of highest density
//   (placed area) / (used length x W)
// over the corners (last to first), sizes (16x20 to 5x7) and orientations
// (upright, then turned), the first of equal density winning.
class PageLayoutPlanner
{
public:
    // Set in a placement result when the portrait was turned (cell wider than
    // tall); the low two bits are the size index.
    static constexpr int TurnedFlag = 8;
    // Index of the first cell of a page (after the two barriers).
    static constexpr int FirstCell = 2;

    // Room kept under every cell for its name strip, in points (0: none).
    // Each cell is then placed with its strip as one block
    // (lf::plannedBlock), and pages holds the blocks: lf::splitNameStrips
    // parts them into cells and strips.
    int nameStrip = 0;

    // The result of the last layOut (or of the startPage/placeNext calls made
    // since); the last page is the one being filled.
    PageList pages;

    // Appends a page holding only the two barriers of a W x H medium. Pages
    // may be changed between calls only by appending cells or through
    // startPage and layOut.
    void startPage(int mediaWidth, int mediaHeight);

    // Places one portrait on the last page: the best candidate cell among the
    // sizes whose count is above 0. Updates corners (corners at which nothing
    // fits are dropped), usedLength and placedArea. Returns the size index,
    // plus TurnedFlag when turned, or -1 when nothing fits (then nothing
    // changes). Does not change counts: the caller decrements counts[r & 3].
    int placeNext(const PortraitCounts &counts, QList<QPoint> &corners, int &usedLength,
                  qint64 &placedArea, int mediaWidth);

    // Empties the page list and lays out all counts over W x H pages. Returns
    // false when a portrait does not fit an empty page: pages then ends with
    // the empty page opened for it, and counts holds the portraits not placed.
    // On success counts are all 0 (or as given when their sum is 0 or less);
    // all counts 0 gives one empty page.
    bool layOut(PortraitCounts &counts, int mediaWidth, int mediaHeight);

    // A page holding only its barriers.
    static bool isEmptyPage(const PrintPage &page) { return page.size() <= FirstCell; }
    // The union of a page's cells; a null QRect for a page without cells.
    static QRect cellBounds(const PrintPage &page);

private:
    // Per corner of the caller's list: which of the eight candidate shapes
    // still fit, checked against the page's rectangles up to checkedRects.
    struct CornerFit
    {
        QPoint corner;
        int checkedRects = 0;
        unsigned fitMask = 0xff;
    };
    QVector<CornerFit> fitCache;
    QVector<CornerFit> nextFitCache;
    qsizetype cachedPage = -1;  // page the cache belongs to; startPage resets it
    qsizetype cachedRects = 0;  // that page's size at the last call

    bool cacheMatches(const QList<QPoint> &corners) const;
};
