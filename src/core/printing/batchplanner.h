#pragma once

#include "core/printing/paperpacker.h"
#include "core/printing/printrenderer.h"

#include <QList>
#include <QImage>
#include <QRect>
#include <QString>

#include <functional>

class QPagedPaintDevice;

// The height of the strip that carries a portrait's name before its cells on
// a roll: a quarter inch.
inline constexpr int BatchLabelHeight = 18;

// A strip across the roll naming the portrait whose cells follow it.
struct BatchLabel
{
    QRect strip;
    int portrait = 0;
};

// Several portraits planned together: the pages in the planner's form, and
// for each page which portrait each cell shows (in the order of the page's
// cells) and the label strips on it.
struct BatchPlan
{
    PageList pages;
    QList<QList<int>> cellPortraits;
    QList<QList<BatchLabel>> labels;
};

namespace lf {

// Plans the orders of all portraits (index = portrait) on one medium with
// one layout. Without labels every cell of the batch is laid out together,
// and the cells are handed to the portraits in layout order, so that a
// portrait's cells lie together where the layout allows. With labels (on a
// roll only) each portrait's cells are laid out on their own, behind a strip
// of BatchLabelHeight, and the blocks follow one another down the roll.
// False when a portrait fits no page (the plan is then not for printing).
bool planBatch(const QList<PortraitCounts> &orders, PrintLayout layout, int mediaWidth, int mediaHeight, bool roll,
               bool labels, BatchPlan &plan);

// Where a batch page goes on paper: as placePage, with the label strips
// counted as part of the page.
PagePlacement placeBatchPage(const BatchPlan &plan, int page, const PrintMedium &medium);

// Paints the pages of the plan given by index (all when empty) on a
// prepared printer, each cell from its own portrait's image (images by
// portrait index), each label strip with its name in small type, clipped to
// the strip. As paintPages otherwise: roll pages without cells are not sent;
// onBegun runs once painting has begun; pagesSent, when given, receives the
// number of printed pages.
PaintOutcome paintBatch(QPagedPaintDevice &printer, const BatchPlan &plan, const QList<int> &pageIndexes,
                        const PrintMedium &medium, const QList<QImage> &images, const QStringList &names,
                        bool frames, const std::function<void()> &onBegun = {}, int *pagesSent = nullptr);

// The plan's pages grouped as a printer queue must be given them: runs of
// consecutive pages of one printed size (roll pages without cells left out).
QList<QList<int>> batchPagesBySize(const BatchPlan &plan, const PrintMedium &medium);

} // namespace lf
