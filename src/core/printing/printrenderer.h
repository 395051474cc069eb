#pragma once

#include "core/printing/outputquality.h"
#include "core/printing/pagelayoutplanner.h"
#include "core/preview/portraitcrop.h"

#include <QHash>
#include <QImage>
#include <QMargins>
#include <QPoint>
#include <QSize>

#include <functional>

class QPainter;
class QPagedPaintDevice;

// The medium that a run prints on, in points.
struct PrintMedium
{
    // Built as {width, height, roll, alignments} or with the margins too.
    PrintMedium(int mediumWidth = 612, int mediumHeight = 792, bool onRoll = false, int horizontal = 0,
                int vertical = 0, const QMargins &printerMargins = QMargins())
        : width(mediumWidth)
        , height(mediumHeight)
        , roll(onRoll)
        , horzAlignment(horizontal)
        , vertAlignment(vertical)
        , margins(printerMargins)
    {
    }

    int width = 612;
    int height = 792;       // sheet height; on a roll the last height entered
    bool roll = false;
    int horzAlignment = 0;  // 0 left, 1 center, 2 right
    int vertAlignment = 0;  // 0 top, 1 center, 2 bottom (ignored on a roll)
    // Where the printer cannot print (points): the cells are planned on the
    // medium less these, and the block is placed inside them. None when
    // printing borderless.
    QMargins margins;
};

// Where one planned page goes on paper: the printed page size (on a roll as
// long as its cells) and the offset of the block of cells.
struct PagePlacement
{
    QSize pageSize;
    QPoint offset;
};

namespace lf {

// Page size and offsets of a page whose cells (and label strips) cover
// bounds, from the medium's top left corner, on a medium: the printed page
// W x P (on a roll as long as what is on it) and the offset that aligns the
// block (integer arithmetic, truncating) within the printable area, offset
// by the medium's margins (blockOffset). A null bounds is an empty page.
PagePlacement placeBounds(const QRect &bounds, const PrintMedium &medium);

// The offset of a block boundW x boundH points: aligned within the medium
// less its margins and moved in by the top and left margins; on a roll at
// the top margin.
QPoint blockOffset(int boundW, int boundH, const PrintMedium &medium);

// The same for a planned page, as both the print run and the Print Center
// preview use it.
PagePlacement placePage(const PrintPage &page, const PrintMedium &medium);

// A single portrait's pages grouped as a printer queue must be given them
// (see pagesBySize of a PrintPlan): each group a run of consecutive pages of
// one printed size, roll pages without cells left out.
QList<PageList> pagesBySize(const PageList &pages, const PrintMedium &medium);

// The source region of the image for a cell: an empty rectangle for the whole
// image (aspect above 0.79), else the centred full-height strip with the
// cell's aspect. imageHeight is the image's height in pixels (Hp).
QRect portraitSourceRegion(const QSize &cellSize, int imageHeight);

// Whether a crop of imageSize is drawn turned into a cell of cellSize: when
// one is wider than tall and the other is not, so that a 4:5 crop fills a
// turned cell on its side and a 5:4 crop an upright one.
bool turnedInCell(const QSize &cellSize, const QSize &imageSize);

// The image of a run as one image per distinct source region: the whole
// image, the 11x14 strip and the 5x7 strip are each one image, drawn whole,
// so the PDF engine embeds each only once however many cells show it. The
// strips read the whole image's pixels (lf::imageRegion): none is a copy.
// With a resolution in rendering, each distinct cell size gets its region
// resampled and sharpened once for the printer instead (cellPixels). The
// strips sit where the crop's trims put them (centred by default).
class PortraitRegions
{
public:
    explicit PortraitRegions(const QImage &image, const lf::CellRendering &rendering = lf::CellRendering(),
                             const CropStrips &strips = CropStrips());

    const QImage &image() const { return whole; }
    // The image to draw whole into a cell of that size.
    const QImage &forCell(const QSize &cellSize);

private:
    const QImage &printPixels(const QSize &cellSize);

    QImage whole;
    lf::CellRendering rendering;
    CropStrips trims;
    QHash<quint64, QImage> strips; // by source place and width
    QHash<quint64, QImage> printed; // by the cell's pixel size
};

// Paints one cell at cell (already shifted by the page offsets): the region
// for its shape stretched into it, turned by -90 degrees about the cell's
// bottom-left corner when the cell and the crop stand the other way round
// (turnedInCell), then the cutting frame when frames is on. The painter's world transform is unchanged afterwards.
void drawPortraitCell(QPainter &painter, const QRect &cell, PortraitRegions &regions, bool frames);

// The same with the image and a source sub-rectangle per draw. Same pixels,
// but a PDF printer embeds one copy of the image per cell: for one-off draws.
void drawPortraitCell(QPainter &painter, const QRect &cell, const QImage &image, int imageHeight,
                      bool frames, const CropStrips &strips = CropStrips());

// The cutting frame alone: a black one-point outline of the cell.
void drawCuttingFrame(QPainter &painter, const QRect &cell);

// Starts the next page of a run on printer, pageSize points, zero margins,
// full page, portrait: begins painting on the first page (then runs onBegun,
// when given) or calls newPage, and sets the painter's window to the page in
// points. False when the printer refuses to begin.
bool startRunPage(QPagedPaintDevice &printer, QPainter &painter, const QSize &pageSize, bool first,
                  const std::function<void()> &onBegun);

// How painting a run ended.
enum class PaintOutcome {
    Painted,      // every page with something to print was sent (possibly none)
    CouldNotBegin // the printer refused to start (gone, unwritable file, ...)
};

// Paints a single portrait's pages on a prepared printer (paintPlan of its
// one-portrait plan): per page sets the page size W x P, zero margins, full
// page, portrait; begins painting on the first page sent and calls newPage
// for later ones; sets the painter window to the page in points and draws
// every cell. A roll page without cells is not sent (its used length is 0); a
// sheet page without cells prints blank. pagesSent, when given, receives the
// number of printed pages.
PaintOutcome paintPages(QPagedPaintDevice &printer, const PageList &pages, const PrintMedium &medium,
                        const QImage &image, bool frames, int *pagesSent = nullptr);

} // namespace lf
