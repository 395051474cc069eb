#include "ui/preview/portraitpixmapitem.h"

#include <QPainter>

void PortraitPixmapItem::setScreenCopy(const QPixmap &copy)
{
    m_screenCopy = copy;
    update();
}

void PortraitPixmapItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    m_paintedCopy = false;
    const QPixmap picture = pixmap();
    if (!m_screenCopy.isNull() && !picture.isNull()) {
        // The picture's size in the device's own pixels at this zoom (the
        // device transform holds the screen's pixel ratio).
        const QRectF bounds(offset(), QSizeF(picture.size()));
        const QSizeF onDevice = painter->deviceTransform().mapRect(bounds).size();
        // Half a pixel of slack for the rounding of the fit.
        if (onDevice.width() <= m_screenCopy.width() + 0.5 && onDevice.height() <= m_screenCopy.height() + 0.5) {
            painter->setRenderHint(QPainter::SmoothPixmapTransform, transformationMode() == Qt::SmoothTransformation);
            painter->drawPixmap(bounds, m_screenCopy, QRectF(m_screenCopy.rect()));
            m_paintedCopy = true;
            return;
        }
    }
    QGraphicsPixmapItem::paint(painter, option, widget);
}
