/*
 * Plans the portraits of several orders onto shared pages and paints those pages on a printer.
 * planBatch fills a BatchPlan either with all cells mixed or, on a roll with labels, block by
 * block behind name strips. The plan's three lists run in step: entry n of each belongs to page n,
 * and a page's portrait list matches its cells from FirstCell on. Both the grouping by size and
 * the painting take paper size and offset from placeBatchPage, so they agree on each page.
 */
#include "core/printing/batchplanner.h"

#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>

namespace {

// A turned cell counts as the same size; -1 means the rectangle matches no portrait size exactly.
int sizeOf(const QRect &cell)
{
    for (int s = 0; s < PortraitSizeCount; ++s) {
        const QSize upright(PortraitSizes[s].width, PortraitSizes[s].height);
        if (cell.size() == upright || cell.size() == upright.transposed())
            return s;
    }
    return -1;
}

// The two rectangles stand before the cells, which callers append behind them. QRect includes both
// corner points, so they are one point thick and lie just right of and just below the medium.
PrintPage emptyPage(int mediaWidth, int mediaHeight)
{
    return PrintPage{QRect(QPoint(mediaWidth, 0), QPoint(mediaWidth, mediaHeight)),
                     QRect(QPoint(0, mediaHeight), QPoint(mediaWidth - 1, mediaHeight))};
}

// All cells together; each cell goes to the first portrait still owed one
// of its size, in the layout's own order of cells.
bool planTogether(const QList<PortraitCounts> &orders, PrintLayout layout, int mediaWidth, int mediaHeight,
                  bool roll, BatchPlan &plan)
{
    PortraitCounts total{};
    for (const PortraitCounts &order : orders) {
        // A negative count adds nothing, so it cannot cancel another portrait's order: 2 and -1
        // give 2.
        for (int i = 0; i < PortraitSizeCount; ++i)
            total[i] += qMax(0, order[i]);
    }
    if (!lf::layOutPages(layout, total, mediaWidth, mediaHeight, roll, plan.pages))
        return false;
    QList<PortraitCounts> owed = orders;
    // The index for a size only moves forward, because an owed count never grows again. With 2 and
    // 1 of a size ordered, its cells go to portraits 0, 0 and 1.
    QList<int> next(PortraitSizeCount, 0); // first portrait that may still be owed a size
    for (const PrintPage &page : std::as_const(plan.pages)) {
        QList<int> portraits;
        for (qsizetype i = PageLayoutPlanner::FirstCell; i < page.size(); ++i) {
            const int size = sizeOf(page[i]);
            if (size < 0) {
                // The placeholder keeps this list in step with the page's cells; paintBatch skips
                // negative entries.
                portraits.append(-1);
                continue;
            }
            int &p = next[size];
            while (p < owed.size() && owed[p][size] <= 0)
                ++p;
            if (p >= owed.size()) {
                portraits.append(-1); // more cells than owed: never for a plan of these orders
                continue;
            }
            portraits.append(p);
            --owed[p][size];
        }
        plan.cellPortraits.append(portraits);
        // The empty entry keeps labels as long as pages, since both are read by page index.
        plan.labels.append(QList<BatchLabel>());
    }
    return true;
}

// Each portrait's own block behind its label strip, down the roll.
bool planLabelled(const QList<PortraitCounts> &orders, PrintLayout layout, int mediaWidth, int mediaHeight,
                  BatchPlan &plan)
{
    // The strip takes its height from every block, so a block with its strip still fits one page:
    // a length of 10000 leaves 9982 for cells.
    const int blockLength = mediaHeight - BatchLabelHeight;
    int y = 0;
    const auto startPage = [&] {
        plan.pages.append(emptyPage(mediaWidth, mediaHeight));
        plan.cellPortraits.append(QList<int>());
        plan.labels.append(QList<BatchLabel>());
        y = 0;
    };
    // A page must exist before the loop, which appends to the last one.
    startPage();
    for (int p = 0; p < orders.size(); ++p) {
        PortraitCounts counts = orders[p];
        bool any = false;
        for (int count : counts)
            any = any || count > 0;
        // A portrait with nothing ordered gets no strip either.
        if (!any)
            continue;
        PageList own;
        if (blockLength <= 0 || !lf::layOutPages(layout, counts, mediaWidth, blockLength, true, own))
            return false;
        // When one portrait's cells need several pages, each of them becomes a block with its own
        // strip.
        for (const PrintPage &page : std::as_const(own)) {
            const QRect bounds = PageLayoutPlanner::cellBounds(page);
            if (bounds.isNull())
                continue;
            // bottom() is the last row inside the cells, hence the 1: cells ending at row 143 make
            // a block of 18 + 144 = 162.
            const int length = BatchLabelHeight + bounds.bottom() + 1;
            // A block is never split. The test on y keeps the first block from leaving an empty
            // page before it.
            if (y > 0 && y + length > mediaHeight)
                startPage();
            plan.labels.last().append(BatchLabel{QRect(0, y, mediaWidth, BatchLabelHeight), p});
            for (qsizetype i = PageLayoutPlanner::FirstCell; i < page.size(); ++i) {
                // The cells were laid out from the top of their own page, so they move down by the
                // blocks above and by their strip.
                plan.pages.last().append(page[i].translated(0, y + BatchLabelHeight));
                plan.cellPortraits.last().append(p);
            }
            y += length;
        }
    }
    return true;
}

QRect pageBounds(const BatchPlan &plan, int page)
{
    // Strips count too, because a roll page is cut to these bounds and the offset is worked out
    // from them.
    QRect bounds = PageLayoutPlanner::cellBounds(plan.pages[page]);
    for (const BatchLabel &label : plan.labels[page])
        bounds = bounds.united(label.strip);
    return bounds;
}

} // namespace

namespace lf {

bool planBatch(const QList<PortraitCounts> &orders, PrintLayout layout, int mediaWidth, int mediaHeight, bool roll,
               bool labels, BatchPlan &plan)
{
    // Both planners append, so leftovers of an earlier plan must go first.
    plan = BatchPlan();
    if (labels && roll)
        return planLabelled(orders, layout, mediaWidth, mediaHeight, plan);
    return planTogether(orders, layout, mediaWidth, mediaHeight, roll, plan);
}

PagePlacement placeBatchPage(const BatchPlan &plan, int page, const PrintMedium &medium)
{
    const QRect bounds = pageBounds(plan, page);
    // Every plan starts its cells and strips at the medium's top left corner.
    const int boundW = bounds.isNull() ? 0 : bounds.right() + 1;
    // Measured from the origin and not from the first cell, so a gap before the cells stays part
    // of the page.
    const int boundH = bounds.isNull() ? 0 : bounds.bottom() + 1;
    PagePlacement placement;
    placement.pageSize = QSize(medium.width, medium.roll ? boundH : medium.height);
    // The alignment counts halves of the free space: with 200 points free, 0, 1 and 2 give offsets
    // of 0, 100 and 200.
    placement.offset.setX((medium.width - boundW) * medium.horzAlignment / 2);
    placement.offset.setY(medium.roll ? 0 : (medium.height - boundH) * medium.vertAlignment / 2);
    return placement;
}

QList<QList<int>> batchPagesBySize(const BatchPlan &plan, const PrintMedium &medium)
{
    QList<QList<int>> groups;
    QSize groupSize;
    for (int page = 0; page < plan.pages.size(); ++page) {
        if (medium.roll && PageLayoutPlanner::isEmptyPage(plan.pages[page]))
            continue;
        const QSize size = placeBatchPage(plan, page, medium).pageSize;
        // Only the current group is compared, which keeps the page order: sizes A, A, B, A make
        // three groups.
        if (groups.isEmpty() || size != groupSize) {
            groups.append(QList<int>());
            groupSize = size;
        }
        groups.last().append(page);
    }
    return groups;
}

PaintOutcome paintBatch(QPagedPaintDevice &printer, const BatchPlan &plan, const QList<int> &pageIndexes,
                        const PrintMedium &medium, const QList<QImage> &images, const QStringList &names,
                        bool frames, const std::function<void()> &onBegun, int *pagesSent)
{
    // Set before anything can fail, so the caller can read it after CouldNotBegin as well.
    if (pagesSent)
        *pagesSent = 0;
    QList<int> indexes = pageIndexes;
    if (indexes.isEmpty()) {
        for (int page = 0; page < plan.pages.size(); ++page)
            indexes.append(page);
    }
    // One set of regions per portrait, so each strip of each picture is
    // embedded once however many cells show it.
    std::vector<PortraitRegions> regions;
    regions.reserve(std::size_t(images.size()));
    for (const QImage &image : images)
        regions.emplace_back(image);
    QPainter painter;
    int sent = 0;
    for (int index : std::as_const(indexes)) {
        const PrintPage &page = plan.pages[index];
        if (medium.roll && PageLayoutPlanner::isEmptyPage(page))
            continue;
        const PagePlacement placement = placeBatchPage(plan, index, medium);
        // The first page is told by the count sent, not by its index, since empty roll pages
        // before it may have been skipped.
        if (!startRunPage(printer, painter, placement.pageSize, sent == 0, onBegun))
            return PaintOutcome::CouldNotBegin;
        const QList<int> &portraits = plan.cellPortraits[index];
        for (qsizetype i = PageLayoutPlanner::FirstCell; i < page.size(); ++i) {
            const int portrait = portraits.value(i - PageLayoutPlanner::FirstCell, -1);
            // A cell without a portrait, or whose portrait has no image, stays blank.
            if (portrait < 0 || std::size_t(portrait) >= regions.size())
                continue;
            drawPortraitCell(painter, page[i].translated(placement.offset), regions[std::size_t(portrait)], frames);
        }
        for (const BatchLabel &label : plan.labels[index]) {
            // Small type, kept inside its strip so it never reaches a picture.
            const QRect strip = label.strip.translated(placement.offset);
            // Clip, font and pen are put back afterwards, or the clip would cut off the cells of
            // the next page.
            painter.save();
            painter.setClipRect(strip);
            QFont font = painter.font();
            // Multiplying first matters in whole numbers: 18 * 5 / 9 is 10, while 5 / 9 alone
            // would be 0.
            font.setPixelSize(BatchLabelHeight * 5 / 9);
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(strip.adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter,
                             names.value(label.portrait));
            painter.restore();
        }
        ++sent;
        if (pagesSent)
            *pagesSent = sent;
    }
    // With no page sent the painter was never begun, and there is nothing to end.
    if (sent > 0)
        painter.end();
    return PaintOutcome::Painted;
}

} // namespace lf
