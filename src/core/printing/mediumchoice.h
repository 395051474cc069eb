#pragma once

#include "core/printing/jobstate.h"
#include "core/printing/mediaunits.h"
#include "core/printing/printerprofile.h"
#include "core/printing/printrenderer.h"

#include <QList>
#include <QMargins>
#include <QPageSize>
#include <QSize>
#include <QString>

// The medium a print dialog prints on, as the user chooses it: one of the
// printer's page sizes (always sheets), or a custom size on sheets or on a
// roll. Held in whole points with the profile's codes (unit 0 points, 1 mm,
// 2 inch; roll 0 sheets, 1 roll; alignments 0 to 2) and shown in its unit.
// The Print Center, the batch and the simple dialog all choose through it.
class MediumChoice
{
public:
    int width = 612;
    int height = 792; // the sheet height; on a roll the last height entered
    int unit = 0;
    int roll = 0;
    int horzAlignment = 0;
    int vertAlignment = 0;
    // The length a roll is planned on: the printer's longest page when that
    // is shorter than the planner's roll.
    int rollLength = lf::DefaultRollLength;
    // Where the printer cannot print on this medium (points), whether it can
    // print it borderless, and whether the user wants that: the cells are
    // planned on the printable area and placed inside the margins unless
    // borderless is possible and chosen.
    QMargins printerMargins;
    bool borderlessPossible = true;
    bool borderless = true;

    // The medium kept in a printer profile, and back into one.
    static MediumChoice fromProfile(const PrinterProfile &profile);
    void keepIn(PrinterProfile &profile) const;
    // Sheets of one paper of that name and size, the block centred: the
    // simple dialog's medium.
    static MediumChoice centredSheets(const QString &name, const QSize &points);

    // The printer's page sizes in its order, and its longest page (points;
    // empty when it reports none), which limits a roll. The medium itself is
    // unchanged until an entry is chosen; the entry becomes the custom one.
    void setPrinter(const QList<QPageSize> &pageSizes, const QSize &maximumPage);

    // The entries: the printer's page sizes, then the custom size.
    int customEntry() const { return int(pageSizes.size()); }
    int entry() const { return current; }
    bool isCustom() const { return current >= customEntry(); }
    QString pageSizeName(int entry) const;

    // The page size nearest to the medium (the least sum of the differences
    // of the sides, the first of equal ones); the custom entry for a printer
    // without page sizes.
    int nearestEntry() const;
    // Chooses an entry: a page size becomes the medium, on sheets; the custom
    // size keeps the medium as it is.
    void chooseEntry(int entry);
    // Chooses the entry of a medium kept under name (a page size's name, or
    // customName for the custom size, which comes back as it was kept); a
    // name the printer does not offer takes the page size nearest to it.
    void restoreEntry(const QString &name, const QString &customName);
    void setRoll(bool onRoll) { roll = onRoll ? 1 : 0; }

    // Which fields the user may change: feed type and width on the custom
    // size only, the height there on sheets only, the vertical alignment on
    // sheets.
    bool feedEditable() const { return isCustom(); }
    bool widthEditable() const { return isCustom(); }
    bool heightEditable() const { return isCustom() && roll == 0; }
    bool vertAlignmentEditable() const { return roll == 0; }

    // The fields in the unit: its decimals and maxima, a length as shown,
    // and a value typed back in whole points.
    const lf::MediaUnitInfo &unitInfo() const { return lf::mediaUnitInfo(unit); }
    double shown(int points) const { return lf::pointsToUnit(points, unit); }
    int fromShown(double value) const { return lf::unitToPoints(value, unit); }
    // A length written as the fields write it (locale, no group separator).
    QString shownText(int points) const;

    // The margins a run keeps: none when printing borderless.
    QMargins margins() const { return borderlessPossible && borderless ? QMargins() : printerMargins; }
    // The width and height the planner lays out on: the sheet, or the roll's
    // length, less the margins kept.
    int planWidth() const { return width - margins().left() - margins().right(); }
    int planHeight() const { return (roll == 1 ? rollLength : height) - margins().top() - margins().bottom(); }
    // Whether the printer feeds less roll than the planner would plan on.
    bool rollLimited() const { return roll == 1 && rollLength < lf::DefaultRollLength; }
    // What a run prints on.
    PrintMedium medium() const { return {width, height, roll == 1, horzAlignment, vertAlignment, margins()}; }
    // The sheet's name for the paper-used words: the page size's, or its size.
    QString sheetName() const;

private:
    struct PageSize
    {
        QString name;
        QSize points;
    };
    QList<PageSize> pageSizes;
    int current = 0;
};
