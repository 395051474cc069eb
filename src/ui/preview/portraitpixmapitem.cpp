#include "ui/preview/portraitpixmapitem.h"

#include <QPainter>

#include <cmath>

void PortraitPixmapItem::setScreenCopy(const QPixmap &copy)
{
    m_screenCopy = copy;
    update();
}

void PortraitPixmapItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    m_paintedCopy = false;
    m_paintedUnscaled = false;
    const QPixmap picture = pixmap();
    // The picture's place on the device, in its own pixels at this zoom (the
    // device transform holds the screen's pixel ratio). A view that turns or
    // shears the picture paints it itself.
    const QTransform toDevice = painter->deviceTransform();
    if (!m_screenCopy.isNull() && !picture.isNull() && toDevice.type() <= QTransform::TxScale) {
        const QRectF bounds(offset(), QSizeF(picture.size()));
        const QRectF onDevice = toDevice.mapRect(bounds);
        const QSizeF copy = m_screenCopy.size();
        // Made for this very size (to the nearest pixel): drawn pixel for
        // pixel, as any resampling would soften it.
        if (std::abs(onDevice.width() - copy.width()) < 1.0 && std::abs(onDevice.height() - copy.height()) < 1.0) {
            paintUnscaled(painter, onDevice.topLeft());
            m_paintedCopy = m_paintedUnscaled = true;
            return;
        }
        // Made for a larger view, until the copy for this one comes: scaled
        // down, still far quicker than sampling the picture.
        if (onDevice.width() <= copy.width() && onDevice.height() <= copy.height()) {
            painter->setRenderHint(QPainter::SmoothPixmapTransform, transformationMode() == Qt::SmoothTransformation);
            painter->drawPixmap(bounds, m_screenCopy, QRectF(m_screenCopy.rect()));
            m_paintedCopy = true;
            return;
        }
    }
    QGraphicsPixmapItem::paint(painter, option, widget);
}

void PortraitPixmapItem::paintUnscaled(QPainter *painter, const QPointF &deviceTopLeft) const
{
    painter->save();
    // On whole device pixels: in the painter's own coordinates, without
    // the view's zoom, a device pixel is a screen pixel over the ratio.
    painter->setWorldTransform(QTransform());
    const QTransform fromDevice = painter->deviceTransform().inverted();
    const QPointF at(std::round(deviceTopLeft.x()), std::round(deviceTopLeft.y()));
    const QRectF target = fromDevice.mapRect(QRectF(at, QSizeF(m_screenCopy.size())));
    // One to one: nearest sampling copies each pixel as it is.
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->drawPixmap(target, m_screenCopy, QRectF(m_screenCopy.rect()));
    painter->restore();
}
