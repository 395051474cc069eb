#pragma once

#include <QGraphicsPixmapItem>
#include <QPixmap>

// The picture in the preview's scene. pixmap() is the picture itself, which
// the crop and printing read; a screen copy (the picture scaled down to the
// size the view shows it at, in device pixels, made off the GUI thread) is
// what gets painted while the view shows the picture at that size, pixel
// for pixel, as when it fits the whole picture. Sampling a full
// 24-megapixel picture on every paint costs tens of milliseconds; the copy
// paints in one or two, and is sharper, being averaged rather than sampled
// and never resampled. A copy larger than the picture is shown (the view
// just shrank) is scaled down until its successor comes; past the copy's
// size (zoomed in, a view grown) the picture itself is painted.
class PortraitPixmapItem : public QGraphicsPixmapItem
{
public:
    using QGraphicsPixmapItem::QGraphicsPixmapItem;

    // Null for none: the picture is then painted itself.
    void setScreenCopy(const QPixmap &copy);
    QPixmap screenCopy() const { return m_screenCopy; }
    // True when the last paint used the screen copy.
    bool paintedScreenCopy() const { return m_paintedCopy; }
    // True when it drew the copy pixel for pixel, unscaled.
    bool paintedCopyUnscaled() const { return m_paintedUnscaled; }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    // Draws the copy with its top left at the device pixel nearest to
    // deviceTopLeft, one copy pixel on one device pixel.
    void paintUnscaled(QPainter *painter, const QPointF &deviceTopLeft) const;

    QPixmap m_screenCopy;
    bool m_paintedCopy = false;
    bool m_paintedUnscaled = false;
};
