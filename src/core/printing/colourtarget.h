#pragma once

#include "core/printing/printrenderer.h"

#include <QCoreApplication>
#include <QImage>
#include <QSizeF>
#include <QString>

#include <functional>

class QPagedPaintDevice;

// A profiling target (the patches a measuring tool reads) printed as the
// tool made it: at its own size in inches, centred on the medium, every
// pixel as it is in the file, without any colour conversion.
class ColourTarget
{
    Q_DECLARE_TR_FUNCTIONS(ColourTarget)

public:
    // The file's pixels, its profile (if any) ignored; null with the reason
    // in error when it cannot be read.
    static QImage read(const QString &path, QString *error);
    // Its size on paper in points, from its resolution.
    static QSizeF sizePoints(const QImage &target);
    // Where it goes on the medium: a sheet of the medium (on a roll as long
    // as the target) with the target centred; an empty page size when the
    // target is wider (or on sheets taller) than the medium.
    static QSizeF pageSize(const QSizeF &target, const PrintMedium &medium);
    static QPointF offset(const QSizeF &target, const PrintMedium &medium);
    // What the user is told when it does not fit.
    static QString tooLarge(const QSizeF &target);
    // The name patterns of the file picker.
    static QString fileFilter();

    // Paints it as one page on a prepared printer; onBegun runs once
    // painting has begun.
    static lf::PaintOutcome paint(QPagedPaintDevice &printer, const QImage &target, const PrintMedium &medium,
                              const std::function<void()> &onBegun = {});
};
