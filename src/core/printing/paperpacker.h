#pragma once

#include "core/printing/pagelayoutplanner.h"

#include <QtGlobal>

// Which layout a print dialog plans with: the planner's own placement rules
// (the default), or the packing that saves paper.
enum class PrintLayout { AsDescribed = 0, SavePaper = 1 };

// How much paper a page list takes, comparable with <: on a roll the sum of
// the pages' used lengths; on sheets the number of sheets, then the last
// sheet's used length.
struct PaperUse
{
    qint64 sheets = 0; // 0 on a roll
    qint64 length = 0; // points

    bool operator<(const PaperUse &other) const
    {
        return sheets != other.sheets ? sheets < other.sheets : length < other.length;
    }
    bool operator==(const PaperUse &other) const
    {
        return sheets == other.sheets && length == other.length;
    }
};

// Lays an order out so that it takes as little paper as it can, in the page
// list form of PageLayoutPlanner (two barriers, then the cells), so that
// everything reading planned pages reads these alike. Cells may be turned and
// ordered freely; every page is cuttable with edge-to-edge straight cuts (a
// guillotine layout) and stays inside the medium. Orders small enough are
// searched exhaustively over all guillotine layouts; larger ones are first
// cut down into the densest bands the search finds, the rest exhaustively.
// The planner's own layout is kept whenever the search does not beat it, so
// the result never takes more paper than PageLayoutPlanner would.
class PaperPacker
{
public:
    PageList pages;

    // As PageLayoutPlanner::layOut, with mediaHeight the sheet height or the
    // planner's roll length; roll says which paper measure to save. Fails
    // exactly when the planner fails (a portrait that fits no empty page),
    // then with the planner's pages and remaining counts.
    bool layOut(PortraitCounts &counts, int mediaWidth, int mediaHeight, bool roll);

    // The paper a page list takes on that feed.
    static PaperUse paperUse(const PageList &pages, bool roll);

    // The limit on the work of one exhaustive search, in pairs of part
    // orders tried (tests and benchmarks vary it). The default covers every
    // order of up to 16 portraits (4 of each size: 15^4 pairs), so those
    // are always laid out with the least paper any guillotine layout takes,
    // in a few milliseconds; the work, not the clock, bounds it, so a plan
    // never depends on the machine's speed.
    qint64 searchBudget = 50625;

    // Room kept under every cell for its name strip (as the planner's
    // nameStrip): pages then holds each cell and its strip as one block.
    int nameStrip = 0;

private:
    PageLayoutPlanner planner;
};

namespace lf {

// The layout of choice into pages; as PageLayoutPlanner::layOut otherwise.
// With a nameStrip the pages hold blocks of a cell and the room for its name
// strip below it (lf::splitNameStrips parts them).
bool layOutPages(PrintLayout layout, PortraitCounts &counts, int mediaWidth, int mediaHeight, bool roll,
                 PageList &pages, int nameStrip = 0);

} // namespace lf
