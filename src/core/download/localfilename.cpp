/*
 * Joins a listed file's fields into one name, then replaces unsafe characters across the whole
 * result, URL extension included.
 */
#include "core/download/localfilename.h"

namespace lf {

QString localFileName(const QString &name, const QString &url, const QString &orderId, const QString &fileId)
{
    // With no slash in url, -1 + 1 makes the segment start at 0.
    const qsizetype segmentStart = url.lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype dot = url.indexOf(QLatin1Char('.'), segmentStart);
    const QString extension = dot >= 0 ? url.mid(dot) : QString();

    // A single arg call fills all four places at once, so a "%2" inside name stays literal.
    QString fileName = QStringLiteral("%1_%2_%3%4").arg(name, orderId, fileId, extension);
    static const QString unsafe = QStringLiteral("/\\:*?<>|\"");
    for (QChar &c : fileName) {
        if (c.unicode() < 0x20 || unsafe.contains(c))
            c = QLatin1Char('_');
    }
    return fileName;
}

} // namespace lf
