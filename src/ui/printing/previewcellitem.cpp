#include "ui/printing/previewcellitem.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

PreviewCellItem::PreviewCellItem(const QRect &cell, lf::PreviewPixmaps *pixmaps_, bool frames_)
    : cellRect(cell)
    , pixmaps(pixmaps_)
    , frames(frames_)
{
}

QRectF PreviewCellItem::boundingRect() const
{
    // The cutting frame's pen reaches half a point outside the cell.
    return QRectF(cellRect.x(), cellRect.y(), cellRect.width(), cellRect.height()).adjusted(-1, -1, 1, 1);
}

void PreviewCellItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QTransform device = painter->deviceTransform();
    const QTransform world = painter->worldTransform();
    // What is left of the device transform without the item's: the screen's
    // pixel ratio, under which the pixmap is placed pixel for pixel.
    painter->setWorldTransform(QTransform());
    const QTransform base = painter->deviceTransform();
    painter->setWorldTransform(world);
    const bool upright = device.type() <= QTransform::TxScale && device.m11() > 0 && device.m22() > 0
                         && base.type() <= QTransform::TxScale && base.m11() > 0 && base.m11() == base.m22();
    if (upright) {
        // The cell's edges on whole device pixels, rounded alike for every
        // cell so neighbours neither overlap nor leave a gap.
        const QRectF mapped = device.mapRect(QRectF(cellRect));
        const QRect target(QPoint(qRound(mapped.left()), qRound(mapped.top())),
                           QPoint(qRound(mapped.right()) - 1, qRound(mapped.bottom()) - 1));
        QPixmap pixmap = pixmaps->cellPixmap(cellRect.size(), target.size());
        if (!pixmap.isNull()) {
            pixmap.setDevicePixelRatio(base.m11());
            painter->setWorldTransform(QTransform());
            painter->drawPixmap(base.inverted().map(QPointF(target.topLeft())), pixmap);
            painter->setWorldTransform(world);
        }
        if (frames)
            lf::drawCuttingFrame(*painter, cellRect);
        return;
    }
    // The view shrinks the cell a lot; filter it so the portrait is not jagged.
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    lf::drawPortraitCell(*painter, cellRect, pixmaps->portraitRegions(), frames);
}

namespace lf {

QPixmap previewResolution(const QPixmap &image)
{
    if (image.isNull())
        return image;
    int limit = 1080;
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        limit = qMax(limit, int(screen->size().height() * screen->devicePixelRatio()));
    if (image.height() <= limit)
        return image;
    return image.scaledToHeight(limit, Qt::SmoothTransformation);
}

} // namespace lf
