#pragma once

#include <QGraphicsPixmapItem>
#include <QPixmap>

// The picture in the preview's scene. pixmap() is the picture itself, which
// the crop and printing read; a screen copy (the picture scaled down to the
// view, made off the GUI thread) is what gets painted while the view shows
// the picture no larger than the copy, as when it fits the whole picture.
// Sampling a full 24-megapixel picture on every paint costs tens of
// milliseconds; the copy paints in one or two, and looks smoother, being
// averaged rather than sampled.
class PortraitPixmapItem : public QGraphicsPixmapItem
{
public:
    using QGraphicsPixmapItem::QGraphicsPixmapItem;

    // Null for none: the picture is then painted itself.
    void setScreenCopy(const QPixmap &copy);
    QPixmap screenCopy() const { return m_screenCopy; }
    // True when the last paint used the screen copy.
    bool paintedScreenCopy() const { return m_paintedCopy; }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    QPixmap m_screenCopy;
    bool m_paintedCopy = false;
};
