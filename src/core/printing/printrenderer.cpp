#include "core/printing/printrenderer.h"
#include "core/printing/printplan.h"

#include "core/picture/imageregion.h"
#include "core/printing/cellpixels.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPen>
#include <QPagedPaintDevice>
#include <QTransform>

namespace lf {

PagePlacement placeBounds(const QRect &bounds, const PrintMedium &medium)
{
    // What is on a page starts at the medium's corner, so its extent from
    // there is its width and height.
    const int boundW = bounds.isNull() ? 0 : bounds.right() + 1;
    const int boundH = bounds.isNull() ? 0 : bounds.bottom() + 1;
    PagePlacement placement;
    const QMargins &m = medium.margins;
    // A roll page is as long as what is on it, with the margins the printer
    // keeps before and after it.
    placement.pageSize = QSize(medium.width, medium.roll ? boundH + m.top() + m.bottom() : medium.height);
    placement.offset = blockOffset(boundW, boundH, medium);
    return placement;
}

QPoint blockOffset(int boundW, int boundH, const PrintMedium &medium)
{
    const QMargins &m = medium.margins;
    const int printableW = medium.width - m.left() - m.right();
    const int printableH = medium.height - m.top() - m.bottom();
    return QPoint(m.left() + (printableW - boundW) * medium.horzAlignment / 2,
                  m.top() + (medium.roll ? 0 : (printableH - boundH) * medium.vertAlignment / 2));
}

PagePlacement placePage(const PrintPage &page, const PrintMedium &medium)
{
    return placeBounds(PageLayoutPlanner::cellBounds(page), medium);
}

QList<PageList> pagesBySize(const PageList &pages, const PrintMedium &medium)
{
    QList<PageList> groups;
    for (const QList<int> &group : pagesBySize(onePortraitPlan(pages), medium)) {
        groups.append(PageList());
        for (int page : group)
            groups.last().append(pages.at(page));
    }
    return groups;
}

QRect portraitSourceRegion(const QSize &cellSize, int imageHeight)
{
    const int w = cellSize.width();
    const int h = cellSize.height();
    if (w <= 0 || h <= 0)
        return QRect();
    const double g = h > w ? double(w) / h : double(h) / w;
    if (g > 0.79)
        return QRect();
    const int sx = int((0.8 - g) * 0.5 * imageHeight + 0.5);
    const int sw = int(imageHeight * g + 0.5);
    return QRect(sx, 0, sw, imageHeight);
}

bool turnedInCell(const QSize &cellSize, const QSize &imageSize)
{
    return (cellSize.width() > cellSize.height()) != (imageSize.width() > imageSize.height());
}

PortraitRegions::PortraitRegions(const QImage &image, const lf::CellRendering &cellRendering,
                                 const CropStrips &strips_)
    : whole(image)
    , rendering(cellRendering)
    , trims(strips_)
{
}

const QImage &PortraitRegions::forCell(const QSize &cellSize)
{
    if (whole.isNull())
        return whole;
    if (rendering.ppi > 0)
        return printPixels(cellSize);
    const QRect region = cellRegion(cellSize, whole.size(), trims);
    if (region.isNull())
        return whole;
    // A strip runs along the crop's long side: its place and its width
    // across tell it from every other.
    const bool landscape = whole.width() > whole.height();
    const quint64 key = landscape ? (quint64(quint32(region.y())) << 32) | quint32(region.height())
                                  : (quint64(quint32(region.x())) << 32) | quint32(region.width());
    auto it = strips.find(key);
    if (it == strips.end())
        it = strips.insert(key, imageRegion(whole, region));
    return it.value();
}

const QImage &PortraitRegions::printPixels(const QSize &cellSize)
{
    // Cells of one size share their region and pixel size: one resampling,
    // one embedded image, however many cells show it.
    // A 5:4 crop is drawn turned into an upright cell: its pixels lie the
    // crop's way round, the long side across.
    QSize pixels = cellPixelSize(cellSize, rendering.ppi);
    if (whole.width() > whole.height())
        pixels.transpose();
    const quint64 key = (quint64(quint32(pixels.width())) << 32) | quint32(pixels.height());
    auto it = printed.find(key);
    if (it == printed.end())
        it = printed.insert(key, cellPixels(whole, cellRegion(cellSize, whole.size(), trims), pixels, rendering.ppi,
                                            rendering.sharpening));
    return it.value();
}

namespace {

void drawCellImage(QPainter &painter, const QRect &cell, const QImage &image, const QRectF &source,
                   const QSize &cropSize)
{
    const int x = cell.x();
    const int y = cell.y();
    const int w = cell.width();
    const int h = cell.height();
    if (turnedInCell(cell.size(), cropSize)) {
        // Turned: the crop's top edge runs along the cell's left side.
        const QTransform saved = painter.worldTransform();
        painter.translate(x, y + h);
        painter.rotate(-90);
        painter.drawImage(QRectF(0, 0, h, w), image, source);
        painter.setWorldTransform(saved);
    } else {
        painter.drawImage(QRectF(x, y, w, h), image, source);
    }
}

} // namespace

void drawCuttingFrame(QPainter &painter, const QRect &cell)
{
    painter.setPen(QPen(QBrush(Qt::black), 1, Qt::SolidLine));
    painter.setBrush(QBrush(Qt::transparent, Qt::SolidPattern));
    painter.drawRects(&cell, 1);
}

void drawPortraitCell(QPainter &painter, const QRect &cell, PortraitRegions &regions, bool frames)
{
    drawCellImage(painter, cell, regions.forCell(cell.size()), QRectF(), regions.image().size());
    if (frames)
        drawCuttingFrame(painter, cell);
}

void drawPortraitCell(QPainter &painter, const QRect &cell, const QImage &image, int imageHeight,
                      bool frames, const CropStrips &strips)
{
    // The crop's width follows from its height for a portrait crop, as it
    // always has; a landscape crop is taken as it is.
    const QSize crop = image.width() > image.height() ? image.size() : QSize(image.width(), imageHeight);
    const QRect region = cellRegion(cell.size(), crop, strips);
    drawCellImage(painter, cell, image, region.isNull() ? QRectF() : QRectF(region), crop);
    if (frames)
        drawCuttingFrame(painter, cell);
}

bool startRunPage(QPagedPaintDevice &printer, QPainter &painter, const QSize &pageSize, bool first,
                  const std::function<void()> &onBegun)
{
    QPageLayout layout(QPageSize(QSizeF(pageSize), QPageSize::Point, QString(), QPageSize::FuzzyMatch),
                       QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    layout.setMode(QPageLayout::FullPageMode);
    printer.setPageLayout(layout);
    if (first) {
        if (!painter.begin(&printer))
            return false;
        // Without it the PDF engine draws a one-point pen as a 0.1-pixel
        // hairline, and the cutting frames all but vanish on paper.
        painter.setRenderHint(QPainter::Antialiasing);
        // The cells come resampled for the printer: embedded as they are
        // (Flate), never recompressed as JPEG.
        painter.setRenderHint(QPainter::LosslessImageRendering);
        if (onBegun)
            onBegun();
    } else {
        printer.newPage();
    }
    // The painter keeps the viewport of the page it began on; pages of
    // another length (a roll) need their own.
    painter.setViewport(printer.pageLayout().fullRectPixels(printer.logicalDpiX()));
    painter.setWindow(QRect(QPoint(0, 0), pageSize));
    return true;
}

PaintOutcome paintPages(QPagedPaintDevice &printer, const PageList &pages, const PrintMedium &medium,
                        const QImage &image, bool frames, int *pagesSent)
{
    return paintPlan(printer, onePortraitPlan(pages), {}, medium, PlanPortraits{{image}, {}}, frames, {}, pagesSent);
}

} // namespace lf
