#pragma once

#include "core/printing/printplan.h"

#include <QCoreApplication>
#include <QList>
#include <QRect>
#include <QString>

class QPainter;

// The height of the strip under a cell that carries its portrait's name and
// order ID: a quarter inch, so that the prints can be sorted into envelopes
// without a strip ever taking more paper than that.
inline constexpr int NameStripHeight = 18;

// What a name strip says.
class NameStripText
{
    Q_DECLARE_TR_FUNCTIONS(NameStrip)

public:
    // "Avery Quinn · order 5150"; the name alone without an order ID.
    static QString caption(const QString &name, const QString &orderId);
};

namespace lf {

// A portrait's caption: the name and order ID its order gave, else those of
// its file name ("Avery Quinn_5150_101.jpg": Avery Quinn of order 5150; a
// name of another form gives its base name alone).
QString portraitCaption(const QString &orderName, const QString &orderId, const QString &fileName);

// The caption of the portrait at path (its file name kept as it is): the
// name and order ID the batch keeps for it from an order list, else those
// of its file name.
QString keptCaption(const QString &path);

// Whether the print dialogs print names: key "print_names" of group
// "printer", off unless turned on.
bool loadPrintNames();
void savePrintNames(bool names);

// The room the planners leave under each cell: NameStripHeight with names,
// else none.
inline int nameStripFor(bool names) { return names ? NameStripHeight : 0; }

// The paper a plan takes, in the words of PaperUsage: on sheets their
// number and cover, on a roll the length of its pages with their strips.
QString planPaperUsed(const PrintPlan &plan, const PrintMedium &medium, const QString &sheetName);

// Parts the blocks of pages that were laid out with room for name strips of
// strip points (lf::plannedBlock) into their cells, which the pages keep,
// and the strips below them: per page, the strip of each cell in the order
// of its cells (a null QRect for a cell the medium had no room to name).
QList<QList<QRect>> splitNameStrips(PageList &pages, int strip);

// Gives each strip of splitNameStrips to the portrait of its cell
// (plan.cellPortraits); a cell of no portrait gets no strip.
void attachNameStrips(PrintPlan &plan, const QList<QList<QRect>> &strips);

// A single portrait's plan from pages laid out with room for name strips of
// strip points: every cell shows portrait 0 and has its strip below it. With
// strip 0, onePortraitPlan.
PrintPlan namedPortraitPlan(const PageList &blocks, int strip);

// A strip's caption in small type, centred, shortened with "…" where it is
// too long, and clipped to the strip, so it never reaches a picture.
void drawNameStrip(QPainter &painter, const QRect &strip, const QString &caption);

} // namespace lf
