#include "core/printing/colourtarget.h"

#include <QColorSpace>
#include <QFileInfo>
#include <QImageReader>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>

#include <cmath>

QImage ColourTarget::read(const QString &path, QString *error)
{
    QImageReader reader(path);
    // As stored: a target is measured in the numbers the tool wrote.
    reader.setAutoTransform(false);
    QImage target = reader.read();
    if (target.isNull()) {
        if (error)
            *error = tr("The colour target %1 cannot be read.").arg(QFileInfo(path).fileName());
        return target;
    }
    target.setColorSpace(QColorSpace());
    if (target.format() != QImage::Format_RGB32)
        target.convertTo(QImage::Format_RGB32); // 16-bit targets to 8 bits, the printer's depth
    return target;
}

QSizeF ColourTarget::sizePoints(const QImage &target)
{
    // Qt keeps the file's pixels per inch as whole dots per metre; to a
    // tenth of an inch's pixel again (787 dots per metre are 20 per inch).
    const auto ppi = [](int dotsPerMetre) {
        return dotsPerMetre > 0 ? std::round(dotsPerMetre * 0.254) / 10 : 72.0;
    };
    const double ppiX = ppi(target.dotsPerMeterX());
    const double ppiY = ppi(target.dotsPerMeterY());
    return QSizeF(target.width() * 72.0 / ppiX, target.height() * 72.0 / ppiY);
}

QSizeF ColourTarget::pageSize(const QSizeF &target, const PrintMedium &medium)
{
    // Half a point of rounding in the resolution is no reason to refuse.
    if (target.width() > medium.width + 0.5 || (!medium.roll && target.height() > medium.height + 0.5))
        return QSizeF();
    // Whole points: a roll is fed by the point.
    return QSizeF(medium.width, medium.roll ? std::ceil(target.height()) : medium.height);
}

QPointF ColourTarget::offset(const QSizeF &target, const PrintMedium &medium)
{
    const QSizeF page = pageSize(target, medium);
    return QPointF((page.width() - target.width()) / 2, (page.height() - target.height()) / 2);
}

QString ColourTarget::tooLarge(const QSizeF &target)
{
    return tr("The colour target (%1 x %2 inches) is larger than the medium.")
        .arg(target.width() / 72, 0, 'f', 2)
        .arg(target.height() / 72, 0, 'f', 2);
}

QString ColourTarget::fileFilter()
{
    return tr("Colour targets (*.tif *.tiff *.png *.TIF *.TIFF *.PNG)");
}

lf::PaintOutcome ColourTarget::paint(QPagedPaintDevice &printer, const QImage &target, const PrintMedium &medium,
                                 const std::function<void()> &onBegun)
{
    const QSizeF size = sizePoints(target);
    const QSizeF page = pageSize(size, medium);
    QPageLayout layout(QPageSize(page, QPageSize::Point, QString(), QPageSize::FuzzyMatch), QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    layout.setMode(QPageLayout::FullPageMode);
    printer.setPageLayout(layout);
    QPainter painter;
    if (!painter.begin(&printer))
        return lf::PaintOutcome::CouldNotBegin;
    if (onBegun)
        onBegun();
    painter.setViewport(printer.pageLayout().fullRectPixels(printer.logicalDpiX()));
    painter.setWindow(QRect(QPoint(0, 0), page.toSize()));
    // Patches stay patches: no smoothing between the target's pixels.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Qt's PDF engine would otherwise compress it as a JPEG, and the patches
    // would move.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.drawImage(QRectF(offset(size, medium), size), target);
    painter.end();
    return lf::PaintOutcome::Painted;
}
