#pragma once

#include "core/printing/printplan.h"

#include <QCoreApplication>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;

// A proof sheet (contact sheet): every portrait small, in rows of a chosen
// number across, each with its caption under it, for parents and yearbooks
// to choose from and for the lab to check who is who.
inline constexpr int ProofAcrossMin = 2;
inline constexpr int ProofAcrossMax = 8;
inline constexpr int ProofAcrossDefault = 4;
// The gap between cells and round the sheet: an eighth of an inch.
inline constexpr int ProofGap = 9;
// A proof is looked at, not framed: this many pixels per inch of its cell
// look sharp at reading distance, and a thumbnail-sized read gives them.
inline constexpr int ProofPixelsPerInch = 120;

// What the proof dialog says of a plan.
class ProofSheetText
{
    Q_DECLARE_TR_FUNCTIONS(ProofSheet)

public:
    // "12 portraits, 4 across: 1 sheet of US Letter" (on a roll: the roll's
    // length and pages).
    static QString takes(const PrintPlan &plan, int portraits, int across, const PrintMedium &medium,
                         const QString &sheetName);
    // The run's title at the printer: "Proofs: 12 portraits".
    static QString jobTitle(int portraits);
    // Why nothing can be planned: the medium is too small for a row.
    static QString tooSmall(int across, const QString &sheetName);
};

namespace lf {

// The cell of every portrait on a proof sheet of that width, across to a
// row: 4:5, the width shared out after the gaps.
QSize proofCellSize(int mediaWidth, int across);

// Lays count portraits out as a proof sheet on a medium of mediaWidth x
// mediaHeight points (on a roll, the longest page): rows of across cells
// (clamped to 2-8), centred across the medium, a name strip under each cell
// (its portrait's caption), portraits in order, as many rows to a page as
// fit; proofMarks as given. Each cell shows its own portrait (index = place
// in the order). False when not one row fits the medium.
bool planProofSheet(int count, int across, int mediaWidth, int mediaHeight, bool proofMarks, PrintPlan &plan);

// The pixel height a portrait's picture needs for its proof cell
// (ProofPixelsPerInch), so that a read can be no larger.
int proofPixelsNeeded(int mediaWidth, int across);

// "PROOF" across a picture's cell, in large open type a print cannot be used
// with, the picture still seen through it.
void drawProofMark(QPainter &painter, const QRect &cell);

} // namespace lf
