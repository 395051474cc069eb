#include "preview/portraitrectitem.h"

#include <QCursor>
#include <QGraphicsPixmapItem>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>

PortraitRectItem::PortraitRectItem(QGraphicsPixmapItem *pixmapItem_)
    : pixmapItem(pixmapItem_)
{
    setAcceptHoverEvents(true);
}

FrameZone PortraitRectItem::zoneAt(double px, double py) const
{
    return lf::zoneAt(rect(), px, py);
}

void PortraitRectItem::setFrameRect(double left, double top, double right, double bottom)
{
    const std::optional<QRectF> fitted =
        lf::fittedFrame({left, top, right, bottom}, pixmapItem->boundingRect());
    if (fitted)
        setRect(*fitted);
}

void PortraitRectItem::hoverMoveEvent(QGraphicsSceneHoverEvent *event)
{
    const QPointF p = event->scenePos();
    setCursor(lf::cursorForZone(zoneAt(p.x(), p.y())));
}

void PortraitRectItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    pressPos = event->scenePos();
    const QRectF r = rect();
    startRect = {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    zone = zoneAt(pressPos.x(), pressPos.y());
    grabMouse();
}

void PortraitRectItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (zone == FrameZone::Outside)
        return;
    const QPointF d = event->scenePos() - pressPos;
    const lf::FrameEdges proposed = lf::proposedFrame(zone, startRect, d.x(), d.y());
    setFrameRect(proposed.left, proposed.top, proposed.right, proposed.bottom);
}

void PortraitRectItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *)
{
    ungrabMouse();
}
