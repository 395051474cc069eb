/*
 * Turns the orders of a batch into pages of cells, each cell tied to the portrait it prints.
 * planBatch clears the plan and picks one of two ways: planTogether lays out the summed counts and
 * then deals the cells out, while planLabelled lays out each portrait alone and stacks the blocks
 * down the roll. Both fill the plan's lists in step, one entry per page, so an index into the
 * pages serves the others too.
 */
#include "core/printing/batchplanner.h"
#include "core/printing/namestrips.h"

namespace {

int sizeOf(const QRect &cell)
{
    for (int s = 0; s < PortraitSizeCount; ++s) {
        const QSize upright(PortraitSizes[s].width, PortraitSizes[s].height);
        if (cell.size() == upright || cell.size() == upright.transposed())
            return s;
    }
    return -1;
}

// Both rectangles lie just outside the medium: QRect's corners are inclusive, so they are a single
// column at x = mediaWidth and a single row at y = mediaHeight. Cells are appended after them.
PrintPage emptyPage(int mediaWidth, int mediaHeight)
{
    return PrintPage{QRect(QPoint(mediaWidth, 0), QPoint(mediaWidth, mediaHeight)),
                     QRect(QPoint(0, mediaHeight), QPoint(mediaWidth - 1, mediaHeight))};
}

// All cells together; each cell goes to the first portrait still owed one
// of its size, in the layout's own order of cells.
bool planTogether(const QList<PortraitCounts> &orders, PrintLayout layout, int mediaWidth, int mediaHeight,
                  bool roll, int nameStrip, PrintPlan &plan)
{
    PortraitCounts total{};
    for (const PortraitCounts &order : orders) {
        // A negative count adds nothing here, so it cannot cancel cells that another portrait
        // ordered.
        for (int i = 0; i < PortraitSizeCount; ++i)
            total[i] += qMax(0, order[i]);
    }
    if (!lf::layOutPages(layout, total, mediaWidth, mediaHeight, roll, plan.pages, nameStrip))
        return false;
    // The strips must be parted from the cells before sizeOf sees them, as it matches exact
    // portrait sizes only.
    const QList<QList<QRect>> strips = lf::splitNameStrips(plan.pages, nameStrip);
    QList<PortraitCounts> owed = orders;
    QList<int> next(PortraitSizeCount, 0); // first portrait that may still be owed a size
    for (const PrintPage &page : std::as_const(plan.pages)) {
        QList<int> portraits;
        for (qsizetype i = PageLayoutPlanner::FirstCell; i < page.size(); ++i) {
            const int size = sizeOf(page[i]);
            if (size < 0) {
                portraits.append(-1);
                continue;
            }
            // The reference moves the size's cursor for later pages as well. It never needs to go
            // back, since owed counts only fall: with 1 and 2 ordered of a size, its cells go to
            // portraits 0, 1, 1.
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
        plan.labels.append(QList<BatchLabel>());
    }
    if (nameStrip > 0)
        lf::attachNameStrips(plan, strips);
    return true;
}

// Each portrait's own block behind its label strip, down the roll.
bool planLabelled(const QList<PortraitCounts> &orders, PrintLayout layout, int mediaWidth, int mediaHeight,
                  int nameStrip, PrintPlan &plan)
{
    // Each block is laid out on a page shortened by the label, which leaves room for both on a
    // fresh page.
    const int blockLength = mediaHeight - BatchLabelHeight;
    int y = 0;
    const auto startPage = [&] {
        plan.pages.append(emptyPage(mediaWidth, mediaHeight));
        plan.cellPortraits.append(QList<int>());
        plan.labels.append(QList<BatchLabel>());
        plan.nameStrips.append(QList<NameStrip>());
        y = 0;
    };
    startPage();
    for (int p = 0; p < orders.size(); ++p) {
        PortraitCounts counts = orders[p];
        bool any = false;
        for (int count : counts)
            any = any || count > 0;
        if (!any)
            continue;
        PageList own;
        if (blockLength <= 0 || !lf::layOutPages(layout, counts, mediaWidth, blockLength, true, own, nameStrip))
            return false;
        // The block's extent is taken with its name strips, before they are
        // parted from the cells.
        QList<int> extents;
        // bottom() is the last row inside, so 719 gives an extent of 720. It counts from the
        // page's top, keeping any gap above the cells; -1 marks a page without cells.
        for (const PrintPage &page : std::as_const(own)) {
            const QRect bounds = PageLayoutPlanner::cellBounds(page);
            extents.append(bounds.isNull() ? -1 : bounds.bottom() + 1);
        }
        const QList<QList<QRect>> strips = lf::splitNameStrips(own, nameStrip);
        for (qsizetype o = 0; o < own.size(); ++o) {
            const PrintPage &page = own[o];
            if (extents[o] < 0)
                continue;
            const int length = BatchLabelHeight + extents[o];
            // A block that ends exactly at mediaHeight still fits: at y = 1800 of 3000, a length
            // of 1200 stays and 1201 starts a page. The test for y > 0 keeps a fresh page from
            // being left empty.
            if (y > 0 && y + length > mediaHeight)
                startPage();
            plan.labels.last().append(BatchLabel{QRect(0, y, mediaWidth, BatchLabelHeight), p});
            for (qsizetype i = PageLayoutPlanner::FirstCell; i < page.size(); ++i) {
                plan.pages.last().append(page[i].translated(0, y + BatchLabelHeight));
                plan.cellPortraits.last().append(p);
            }
            // value() gives an empty list where a page has no entry, so no strips are added.
            for (const QRect &strip : strips.value(o))
                plan.nameStrips.last().append(NameStrip{strip.translated(0, y + BatchLabelHeight), p});
            y += length;
        }
    }
    return true;
}

} // namespace

namespace lf {

bool planBatch(const QList<PortraitCounts> &orders, PrintLayout layout, int mediaWidth, int mediaHeight, bool roll,
               bool labels, PrintPlan &plan, int nameStrip)
{
    plan = PrintPlan();
    if (labels && roll)
        return planLabelled(orders, layout, mediaWidth, mediaHeight, nameStrip, plan);
    return planTogether(orders, layout, mediaWidth, mediaHeight, roll, nameStrip, plan);
}

} // namespace lf
