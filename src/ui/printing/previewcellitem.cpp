#include "ui/printing/previewcellitem.h"

#include "core/printing/paperusage.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

PreviewCellItem::PreviewCellItem(const QRect &cell, lf::PreviewPixmaps *pixmaps_, bool frames_)
    : cellRect(cell)
    , size(lf::portraitSizeName(cell.size()))
    , pixmaps(pixmaps_)
    , frames(frames_)
{
}

QRectF PreviewCellItem::boundingRect() const
{
    // The cutting frame's pen reaches half a point outside the cell.
    return QRectF(cellRect.x(), cellRect.y(), cellRect.width(), cellRect.height()).adjusted(-1, -1, 1, 1);
}

void PreviewCellItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *widget)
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
        if (widget)
            drawSizeName(painter);
        return;
    }
    // The view shrinks the cell a lot; filter it so the portrait is not jagged.
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    lf::drawPortraitCell(*painter, cellRect, pixmaps->portraitRegions(), frames);
    // Only a view on screen shows the size; a rendering of the scene (the
    // page as it will print) does not.
    if (widget)
        drawSizeName(painter);
}

void PreviewCellItem::drawSizeName(QPainter *painter) const
{
    if (size.isEmpty())
        return;
    // In screen pixels, so the words stay readable however small the page is
    // shown; left out where the cell is too small on screen to hold them.
    const QRectF onScreen = painter->worldTransform().mapRect(QRectF(cellRect));
    painter->save();
    painter->setWorldTransform(QTransform());
    const QFontMetrics metrics = painter->fontMetrics();
    QRect box = metrics.boundingRect(size).adjusted(-3, -1, 3, 1);
    if (box.width() + 4 <= onScreen.width() && box.height() + 4 <= onScreen.height()) {
        box.moveTopLeft(onScreen.topLeft().toPoint() + QPoint(2, 2));
        painter->fillRect(box, QColor(255, 255, 255, 210));
        painter->setPen(Qt::black);
        painter->drawText(box, Qt::AlignCenter, size);
    }
    painter->restore();
}

namespace lf {

QImage previewResolution(const QImage &image)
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
