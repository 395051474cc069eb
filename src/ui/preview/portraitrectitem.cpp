#include "ui/preview/portraitrectitem.h"

#include "ui/preview/portraitscene.h"

#include <QCursor>
#include <QGraphicsPixmapItem>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

// Handles: squares of this edge, in screen pixels, centred on the lines.
constexpr double kHandlePixels = 8.0;

} // namespace

PortraitRectItem::PortraitRectItem(QGraphicsPixmapItem *pixmapItem_)
    : pixmapItem(pixmapItem_)
{
    setAcceptHoverEvents(true);
}

QRectF PortraitRectItem::pictureBounds() const
{
    // In scene units: a scaled-down preview standing in for the picture
    // covers the picture's full size.
    return pixmapItem->sceneBoundingRect();
}

FrameZone PortraitRectItem::zoneAt(double px, double py) const
{
    return lf::zoneAt(rect(), px, py, grip());
}

double PortraitRectItem::grip() const
{
    // Before any view has told its zoom, the band is in picture pixels.
    return pixel > 0 ? lf::kFrameGripScreenPixels * pixel : lf::kFrameGrip;
}

void PortraitRectItem::setScreenPixel(double sceneUnits)
{
    if (!(sceneUnits > 0) || sceneUnits == pixel)
        return;
    prepareGeometryChange();
    pixel = sceneUnits;
}

void PortraitRectItem::setFrameRect(double left, double top, double right, double bottom)
{
    const std::optional<QRectF> fitted = lf::fittedFrame({left, top, right, bottom}, pictureBounds());
    if (fitted)
        setRect(*fitted);
}

void PortraitRectItem::moveFrame(int dx, int dy)
{
    // A scaled-down stand-in's bounds are the picture's up to rounding noise.
    setRect(lf::movedFrame(rect(), dx, dy, pictureBounds().toRect()));
}

void PortraitRectItem::resizeFrame(int widthChange)
{
    setRect(lf::resizedFrame(rect(), widthChange, pictureBounds().toRect()));
}

QRectF PortraitRectItem::boundingRect() const
{
    // The grab band and the handles reach outside the lines.
    const double margin = std::max(grip(), (kHandlePixels / 2 + 2) * screenPixel());
    return rect().adjusted(-margin, -margin, margin, margin);
}

QPainterPath PortraitRectItem::shape() const
{
    QPainterPath path;
    const double g = grip();
    path.addRect(rect().adjusted(-g, -g, g, g));
    return path;
}

void PortraitRectItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    QGraphicsRectItem::paint(painter, option, widget);

    // The handles keep their screen size at any zoom: drawn untransformed
    // at the mapped points of the corners and edge middles.
    const QRectF r = rect();
    const QPointF points[] = {r.topLeft(),    QPointF(r.center().x(), r.top()),    r.topRight(),
                              QPointF(r.right(), r.center().y()),                  r.bottomRight(),
                              QPointF(r.center().x(), r.bottom()),                 r.bottomLeft(),
                              QPointF(r.left(), r.center().y())};
    const QTransform toDevice = painter->worldTransform();
    painter->save();
    painter->resetTransform();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(Qt::black, 1));
    painter->setBrush(Qt::white);
    const double half = kHandlePixels / 2;
    for (const QPointF &p : points) {
        const QPointF d = toDevice.map(p);
        painter->drawRect(QRectF(std::round(d.x() - half) + 0.5, std::round(d.y() - half) + 0.5, kHandlePixels - 1,
                                 kHandlePixels - 1));
    }
    painter->restore();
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
    // The crop a screen reader names changes with the drag, told once at its end.
    if (auto *portraits = qobject_cast<PortraitScene *>(scene()))
        portraits->announceShown();
}
