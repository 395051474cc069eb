/*
 * Holds the step from a chosen entry to the width, height and feed that a run prints on. An entry
 * is an index into pageSizes, and the index just past its end is the custom size. setPrinter
 * replaces that list but leaves width, height and roll alone, so chooseEntry or restoreEntry has
 * to follow it before a page size is current.
 */
#include "core/printing/mediumchoice.h"

#include "core/printing/paperusage.h"

#include <QLocale>

// The result has no page sizes yet, so it counts as custom until setPrinter and a choice.
MediumChoice MediumChoice::fromProfile(const PrinterProfile &profile)
{
    MediumChoice choice;
    choice.width = profile.mediaWidth;
    choice.height = profile.mediaHeight;
    choice.unit = profile.units;
    choice.roll = profile.roll;
    choice.horzAlignment = profile.horzAlignment;
    choice.vertAlignment = profile.vertAlignment;
    return choice;
}

void MediumChoice::keepIn(PrinterProfile &profile) const
{
    profile.mediaWidth = width;
    profile.mediaHeight = height;
    profile.units = unit;
    profile.roll = roll;
    profile.horzAlignment = horzAlignment;
    profile.vertAlignment = vertAlignment;
}

MediumChoice MediumChoice::centredSheets(const QString &name, const QSize &points)
{
    MediumChoice choice;
    choice.pageSizes = {PageSize{name, points}};
    // Needs the list filled first: on an empty one entry 0 is the custom size, and the default
    // width and height would stay.
    choice.chooseEntry(0);
    choice.horzAlignment = 1;
    choice.vertAlignment = 1;
    return choice;
}

void MediumChoice::setPrinter(const QList<QPageSize> &sizes, const QSize &maximumPage)
{
    pageSizes.clear();
    for (const QPageSize &size : sizes)
        pageSizes.append(PageSize{size.name(), size.sizePoints()});
    rollLength = lf::rollPlanLength(maximumPage);
    current = customEntry();
}

QString MediumChoice::pageSizeName(int entry) const
{
    return entry >= 0 && entry < customEntry() ? pageSizes.at(entry).name : QString();
}

int MediumChoice::nearestEntry() const
{
    // Without page sizes this 0 is also the custom entry. For a 600 x 800 medium, 612 x 792 scores
    // 12 + 8 = 20 and beats 595 x 842 at 5 + 42 = 47.
    int best = 0;
    qint64 bestDistance = 1000000000;
    for (int i = 0; i < pageSizes.size(); ++i) {
        const QSize points = pageSizes.at(i).points;
        const qint64 distance = qAbs(qint64(points.width()) - width) + qAbs(qint64(points.height()) - height);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
        if (distance == 0)
            break;
    }
    return best;
}

void MediumChoice::chooseEntry(int entry)
{
    current = qBound(0, entry, customEntry());
    if (isCustom())
        return;
    roll = 0;
    width = pageSizes.at(current).points.width();
    height = pageSizes.at(current).points.height();
}

void MediumChoice::restoreEntry(const QString &name, const QString &customName)
{
    // Page sizes are tried before customName, so one of the same name wins.
    for (int i = 0; i < pageSizes.size(); ++i) {
        if (pageSizes.at(i).name == name) {
            chooseEntry(i);
            return;
        }
    }
    chooseEntry(name == customName ? customEntry() : nearestEntry());
}

QString MediumChoice::shownText(int points) const
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(shown(points), 'f', unitInfo().decimals);
}

QString MediumChoice::sheetName() const
{
    return isCustom() ? PaperUsage::customSheetName(width, height) : pageSizes.at(current).name;
}
