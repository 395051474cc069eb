#pragma once

#include "core/printing/pagelayoutplanner.h"

#include <QCoreApplication>
#include <QString>

// The paper a planned run takes, in words for the print dialogs.
class PaperUsage
{
    Q_DECLARE_TR_FUNCTIONS(PaperUsage)

public:
    // On a roll of width points: "Roll 24 in × 28.0 in, 1 page" (the used
    // length of all pages together). On sheets of width x height points
    // named sheetName: "2 sheets of 16x20, 97 % covered", the share of the
    // sheets that carries portraits.
    static QString describe(const PageList &pages, int width, int height, bool roll, const QString &sheetName);
    // The roll's words for a used length of points over pages pages.
    static QString describeRoll(int width, qint64 length, int pages);
    // A roll of that width: "Roll 24 in".
    static QString rollName(int width);

    // A medium's name for the words above when it has none of its own:
    // "8.5 × 11 in".
    static QString customSheetName(int width, int height);
};

namespace lf {

// "16x20", "11x14", "8x10" or "5x7" for a cell of that size either way up;
// empty for any other.
QString portraitSizeName(const QSize &cell);

} // namespace lf
