/*
 * Turns dates and sizes into cell text, by a locale's own rules when one is passed and in fixed
 * forms otherwise, and converts listed megabytes to whole bytes.
 */
#include "core/download/filetabletexts.h"

#include <cmath>

namespace lf {

QString fileDateText(const QDate &date, const std::optional<QLocale> &locale)
{
    if (!date.isValid())
        return QString();
    return locale ? locale->toString(date, QLocale::ShortFormat) : date.toString(QStringLiteral("MM/dd/yyyy"));
}

QString fileSizeNumber(double mb, const std::optional<QLocale> &locale)
{
    return locale ? locale->toString(mb, 'g', QLocale::FloatingPointShortest)
                  : QStringLiteral("%1").arg(mb, 0, 'g', QLocale::FloatingPointShortest);
}

qint64 listedBytes(double mb)
{
    // 0.59 MB gives 618659.84, plus 0.5 and cut: 618660.
    const double bytes = std::trunc(mb * 1024 * 1024 + 0.5);
    // The negated test also catches NaN, and the upper bound keeps the cast within qint64.
    if (!(bytes > 0) || bytes >= 9.0e18)
        return 0;
    return qint64(bytes);
}

} // namespace lf
