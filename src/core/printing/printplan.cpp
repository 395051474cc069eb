/*
 * Turns a plan of pages, cells and label strips into painted output. Page size and offset come
 * from the joint bounds of a page's cells and labels, and both the grouping into jobs and the
 * painting use that same placement, so they agree on each page's size. Painting begins with the
 * first page that is really sent, and one set of picture regions serves the whole run.
 */
#include "core/printing/printplan.h"

#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>

#include <vector>

namespace {

QRect pageBounds(const PrintPlan &plan, int page)
{
    QRect bounds = PageLayoutPlanner::cellBounds(plan.pages.at(page));
    // A page without a label entry yields an empty list here, so its cells alone set the bounds.
    for (const BatchLabel &label : plan.labels.value(page))
        bounds = bounds.united(label.strip);
    return bounds;
}

void drawLabel(QPainter &painter, const QRect &strip, const QString &name)
{
    // Small type, kept inside its strip so it never reaches a picture.
    painter.save();
    painter.setClipRect(strip);
    QFont font = painter.font();
    // 18 * 5 / 9 gives 10 units, and the painter's window makes one unit a point, so the type fits
    // the strip's height.
    font.setPixelSize(BatchLabelHeight * 5 / 9);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(strip.adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter, name);
    painter.restore();
}

} // namespace

namespace lf {

PrintPlan onePortraitPlan(const PageList &pages)
{
    PrintPlan plan;
    plan.pages = pages;
    for (const PrintPage &page : pages) {
        // Entries before FirstCell are not cells; the floor of 0 keeps a shorter page from giving
        // a negative count.
        plan.cellPortraits.append(QList<int>(qMax<qsizetype>(0, page.size() - PageLayoutPlanner::FirstCell), 0));
        plan.labels.append(QList<BatchLabel>());
    }
    return plan;
}

PagePlacement placePage(const PrintPlan &plan, int page, const PrintMedium &medium)
{
    return placeBounds(pageBounds(plan, page), medium);
}

QList<QList<int>> pagesBySize(const PrintPlan &plan, const PrintMedium &medium)
{
    QList<QList<int>> groups;
    QSize groupSize;
    for (int page = 0; page < plan.pages.size(); ++page) {
        if (medium.roll && PageLayoutPlanner::isEmptyPage(plan.pages.at(page)))
            continue;
        const QSize size = placePage(plan, page, medium).pageSize;
        // Only neighbours are compared, which keeps the page order: sizes A, A, B, A give the
        // groups 0 1, 2 and 3.
        if (groups.isEmpty() || size != groupSize) {
            groups.append(QList<int>());
            groupSize = size;
        }
        groups.last().append(page);
    }
    return groups;
}

PaintOutcome paintPlan(QPagedPaintDevice &printer, const PrintPlan &plan, const QList<int> &pageIndexes,
                       const PrintMedium &medium, const PlanPortraits &portraits, bool frames,
                       const std::function<void()> &onBegun, int *pagesSent)
{
    // Set before anything can fail, so the caller reads 0 when painting cannot begin.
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
    regions.reserve(std::size_t(portraits.images.size()));
    for (qsizetype i = 0; i < portraits.images.size(); ++i)
        regions.emplace_back(portraits.images.at(i), portraits.rendering, portraits.strips.value(i));
    QPainter painter;
    int sent = 0;
    for (int index : std::as_const(indexes)) {
        const PrintPage &page = plan.pages.at(index);
        // A roll page without cells has no length: there is nothing to feed.
        if (medium.roll && PageLayoutPlanner::isEmptyPage(page))
            continue;
        const PagePlacement placement = placePage(plan, index, medium);
        // The test is on pages sent, not on the loop position, because skipped roll pages may come
        // first and the painter must still begin exactly once.
        if (!startRunPage(printer, painter, placement.pageSize, sent == 0, onBegun))
            return PaintOutcome::CouldNotBegin;
        const QList<int> cellPortraits = plan.cellPortraits.value(index);
        for (qsizetype i = PageLayoutPlanner::FirstCell; i < page.size(); ++i) {
            // A cell with no entry gets -1 and, like an index beyond the pictures, stays blank.
            const int portrait = cellPortraits.value(i - PageLayoutPlanner::FirstCell, -1);
            if (portrait < 0 || std::size_t(portrait) >= regions.size())
                continue;
            drawPortraitCell(painter, page[i].translated(placement.offset), regions[std::size_t(portrait)], frames);
        }
        for (const BatchLabel &label : plan.labels.value(index))
            drawLabel(painter, label.strip.translated(placement.offset), portraits.names.value(label.portrait));
        ++sent;
        if (pagesSent)
            *pagesSent = sent;
    }
    // With nothing sent the painter was never begun, so there is nothing to end; the outcome is
    // still Painted.
    if (sent > 0)
        painter.end();
    return PaintOutcome::Painted;
}

} // namespace lf
