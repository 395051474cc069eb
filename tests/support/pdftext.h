#pragma once

// The text of a printed PDF as poppler's pdftotext reads it, whole or from
// one area of a page, so tests check what the paper says and where.

#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>

namespace lf::test {

// The text of page (from 1) within area (points, from the page's top left;
// a null area for the whole page), its white space run together.
inline QString pdfText(const QString &pdf, int page, const QRect &area = QRect())
{
    QStringList args{QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
                     QStringLiteral("-r"), QStringLiteral("72")};
    if (!area.isNull())
        args << QStringLiteral("-x") << QString::number(area.x()) << QStringLiteral("-y") << QString::number(area.y())
             << QStringLiteral("-W") << QString::number(area.width()) << QStringLiteral("-H")
             << QString::number(area.height());
    args << pdf << QStringLiteral("-");
    QProcess text;
    text.start(QStringLiteral("pdftotext"), args);
    if (!text.waitForFinished(30000) || text.exitCode() != 0)
        return QString();
    return QString::fromUtf8(text.readAllStandardOutput()).simplified();
}

} // namespace lf::test
