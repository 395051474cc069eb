#include "core/printing/paperusage.h"

#include <QLocale>

namespace {

// Inches with as many decimals as they need, up to two: 24, 8.5, 8.27.
QString inches(int points)
{
    const QLocale locale;
    QString text = locale.toString(points / 72.0, 'f', 2);
    const QString point = locale.decimalPoint();
    if (text.contains(point)) {
        while (text.endsWith(locale.zeroDigit()))
            text.chop(1);
        if (text.endsWith(point))
            text.chop(point.size());
    }
    return text;
}

} // namespace

QString PaperUsage::describe(const PageList &pages, int width, int height, bool roll, const QString &sheetName)
{
    qint64 cellArea = 0;
    qint64 length = 0;
    int printed = 0;
    for (const PrintPage &page : pages) {
        for (qsizetype i = PageLayoutPlanner::FirstCell; i < page.size(); ++i)
            cellArea += qint64(page[i].width()) * page[i].height();
        const QRect bounds = PageLayoutPlanner::cellBounds(page);
        if (!bounds.isNull()) {
            length += bounds.bottom() + 1;
            ++printed;
        }
    }
    if (roll)
        return describeRoll(width, length, printed);
    const qint64 sheets = pages.size();
    const qint64 paper = sheets * qint64(width) * height;
    const int covered = paper > 0 ? int(qRound64(100.0 * double(cellArea) / double(paper))) : 0;
    return sheets == 1 ? tr("1 sheet of %1, %2 % covered").arg(sheetName).arg(covered)
                       : tr("%1 sheets of %2, %3 % covered").arg(sheets).arg(sheetName).arg(covered);
}

QString PaperUsage::describeRoll(int width, qint64 length, int pages)
{
    const QString used = QLocale().toString(length / 72.0, 'f', 1);
    return pages == 1 ? tr("Roll %1 in × %2 in, 1 page").arg(inches(width), used)
                      : tr("Roll %1 in × %2 in, %3 pages").arg(inches(width), used).arg(pages);
}

QString PaperUsage::rollName(int width)
{
    return tr("Roll %1 in").arg(inches(width));
}

QString PaperUsage::customSheetName(int width, int height)
{
    return tr("%1 × %2 in").arg(inches(width), inches(height));
}

namespace lf {

QString portraitSizeName(const QSize &cell)
{
    for (const PortraitSize &size : PortraitSizes) {
        const QSize upright(size.width, size.height);
        if (cell == upright || cell == upright.transposed())
            return QLatin1String(size.name);
    }
    return QString();
}

} // namespace lf
