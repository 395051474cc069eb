#pragma once

#include "core/printing/printrenderer.h"

#include <QImage>
#include <QList>
#include <QRect>
#include <QStringList>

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

// What a run prints, whether one portrait or many: the pages in the
// planner's form, and for each page which portrait each cell shows (in the
// order of the page's cells) and the label strips on it. Every page starts
// its cells and strips at the medium's top left corner.
struct PrintPlan
{
    PageList pages;
    QList<QList<int>> cellPortraits;
    QList<QList<BatchLabel>> labels;
};

// The pictures a plan's cells show, by portrait index (each its crop, 4:5 or
// 5:4), the names its label strips carry, and where each crop's 11x14 and
// 5x7 trims sit (centred for a portrait without an entry).
struct PlanPortraits
{
    // Built as {images, names} or with the rendering too.
    PlanPortraits(const QList<QImage> &pictures = {}, const QStringList &portraitNames = {},
                  const lf::CellRendering &cellRendering = {})
        : images(pictures)
        , names(portraitNames)
        , rendering(cellRendering)
    {
    }

    QList<QImage> images;
    QStringList names;
    // How the cells' pixels are made for the printer (default: the crops'
    // own pixels).
    lf::CellRendering rendering;
    // Where each crop's trims sit, by portrait index (centred when absent).
    QList<lf::CropStrips> strips;
};

namespace lf {

// A single portrait's pages as a plan: every cell shows portrait 0, no labels.
PrintPlan onePortraitPlan(const PageList &pages);

// Where a plan's page goes on paper: as placePage, with the label strips
// counted as part of the page.
PagePlacement placePage(const PrintPlan &plan, int page, const PrintMedium &medium);

// The plan's pages (by index) grouped as a printer queue must be given them:
// runs of consecutive pages of one printed size, roll pages without cells
// left out (there is nothing to feed). A queue applies one media size to a
// whole job, so each group is a job of its own there.
QList<QList<int>> pagesBySize(const PrintPlan &plan, const PrintMedium &medium);

// Paints the plan's pages given by index (all when empty) on a prepared
// printer: per page the page size W x P, zero margins, full page, portrait
// (startRunPage), every cell from its own portrait's picture, each label
// strip with its portrait's name in small type, clipped to the strip. A roll
// page without cells is not sent (its used length is 0); a sheet page
// without cells prints blank. onBegun runs once painting has begun;
// pagesSent, when given, receives the number of printed pages.
PaintOutcome paintPlan(QPagedPaintDevice &printer, const PrintPlan &plan, const QList<int> &pageIndexes,
                       const PrintMedium &medium, const PlanPortraits &portraits, bool frames,
                       const std::function<void()> &onBegun = {}, int *pagesSent = nullptr);

} // namespace lf
