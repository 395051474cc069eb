#include "support/pdfprobe.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace lf::test {

namespace {

QByteArray run(const QString &program, const QStringList &arguments, bool *ok = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    const bool finished = process.waitForFinished(120000);
    if (ok)
        *ok = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return process.readAllStandardOutput();
}

} // namespace

QList<QSizeF> pdfPageSizes(const QString &pdfPath)
{
    bool ok = false;
    const QString info = QString::fromUtf8(run(QStringLiteral("pdfinfo"), {pdfPath}, &ok));
    if (!ok)
        return {};
    const QRegularExpression pagesLine(QStringLiteral("^Pages:\\s+(\\d+)"),
                                       QRegularExpression::MultilineOption);
    const int pages = pagesLine.match(info).captured(1).toInt();
    if (pages <= 0)
        return {};
    const QString sizes = QString::fromUtf8(
        run(QStringLiteral("pdfinfo"),
            {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QString::number(pages), pdfPath}));
    const QRegularExpression sizeLine(
        QStringLiteral("^Page\\s+\\d+ size:\\s+([0-9.]+) x ([0-9.]+) pts"), QRegularExpression::MultilineOption);
    QList<QSizeF> result;
    for (auto it = sizeLine.globalMatch(sizes); it.hasNext();) {
        const auto match = it.next();
        result.append(QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()));
    }
    return result;
}

QList<PdfImage> pdfImages(const QString &pdfPath)
{
    // page num type width height color comp bpc enc interp object ID ...
    const QString list = QString::fromUtf8(run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdfPath}));
    QList<PdfImage> result;
    const QStringList lines = list.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QStringList fields = line.simplified().split(QLatin1Char(' '));
        bool numeric = false;
        if (fields.size() < 12 || (fields[0].toInt(&numeric), !numeric))
            continue;
        if (fields[2] != QLatin1String("image"))
            continue; // soft masks and stencils are not pictures
        result.append({fields[0].toInt(), fields[3].toInt(), fields[4].toInt(), fields[10].toInt(), fields[8]});
    }
    return result;
}

QImage pdfPageImage(const QString &pdfPath, int page, int dpi)
{
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    bool ok = false;
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), QString::number(page),
         QStringLiteral("-l"), QString::number(page), QStringLiteral("-singlefile"), QStringLiteral("-png"),
         pdfPath, prefix},
        &ok);
    if (!ok)
        return {};
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

QColor colorAtPoint(const QImage &page, double xPoints, double yPoints, int dpi)
{
    const int x = int(xPoints * dpi / 72.0);
    const int y = int(yPoints * dpi / 72.0);
    if (!page.valid(x, y))
        return QColor();
    return page.pixelColor(x, y);
}

bool similarColor(const QColor &a, const QColor &b, int tolerance)
{
    return a.isValid() && b.isValid() && qAbs(a.red() - b.red()) <= tolerance
           && qAbs(a.green() - b.green()) <= tolerance && qAbs(a.blue() - b.blue()) <= tolerance;
}

QString cupsQueue()
{
    if (qEnvironmentVariableIsEmpty("CUPS_SERVER"))
        return QString();
    return qEnvironmentVariable("LF_CUPS_QUEUE");
}

QString cupsPdfDir()
{
    return qEnvironmentVariable("LF_CUPS_PDF_DIR");
}

QString waitForCupsPdf(const QString &title, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    const QDir dir(cupsPdfDir());
    while (!deadline.hasExpired()) {
        const QStringList names = dir.entryList({QStringLiteral("*.pdf")}, QDir::Files);
        for (const QString &name : names) {
            if (!name.contains(title))
                continue;
            // cups-pdf writes through ghostscript: the file is complete once
            // its page tree can be read.
            const QString path = dir.filePath(name);
            bool ok = false;
            run(QStringLiteral("pdfinfo"), {path}, &ok);
            if (ok)
                return path;
        }
        QTest::qWait(200); // the event loop keeps running while cups-pdf writes
    }
    return QString();
}

QStringList waitForCupsPdfParts(const QString &title, int parts, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    const QDir dir(cupsPdfDir());
    // cups-pdf writes the title's spaces and brackets as underscores:
    // "<title>__part_2_of_3-job_17.pdf".
    QString written = title;
    written.replace(QLatin1Char(' '), QLatin1Char('_'));
    const QRegularExpression partName(QRegularExpression::escape(written)
                                      + QStringLiteral("[\\W_]*part_(\\d+)_of_%1\\b").arg(parts));
    QMap<int, QString> found;
    while (found.size() < parts && !deadline.hasExpired()) {
        const QStringList names = dir.entryList({QStringLiteral("*.pdf")}, QDir::Files);
        for (const QString &name : names) {
            const auto match = partName.match(name);
            if (!match.hasMatch() || found.contains(match.captured(1).toInt()))
                continue;
            const QString path = dir.filePath(name);
            bool ok = false;
            run(QStringLiteral("pdfinfo"), {path}, &ok);
            if (ok)
                found.insert(match.captured(1).toInt(), path);
        }
        if (found.size() < parts)
            QTest::qWait(200); // cups-pdf writes in its own time; events go on meanwhile
    }
    return found.values();
}

} // namespace lf::test
