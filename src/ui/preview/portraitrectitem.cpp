#include "ui/preview/portraitrectitem.h"

#include "ui/preview/portraitscene.h"

#include <QCursor>
#include <QGraphicsPixmapItem>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

// Handles: squares of this edge, in screen pixels, centred on the lines.
constexpr double kHandlePixels = 8.0;

// How dark the picture outside the frame is shown (alpha of black).
constexpr int kDimAlpha = 140;

QColor trimColour(lf::Trim trim)
{
    return trim == lf::Trim::Size11x14 ? QColor(0, 200, 255) : QColor(255, 196, 0);
}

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
    const std::optional<QRectF> fitted = lf::fittedFrame({left, top, right, bottom}, pictureBounds(), turned);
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
    setRect(lf::resizedFrame(rect(), widthChange, pictureBounds().toRect(), turned));
}

void PortraitRectItem::turnFrame()
{
    // The trims' places across a 4:5 frame mean nothing across a 5:4 one.
    trimStrips = lf::CropStrips();
    turned = !turned;
    setRect(lf::turnedFrame(rect(), turned, pictureBounds().toRect()));
}

lf::PortraitCrop PortraitRectItem::crop() const
{
    return lf::PortraitCrop{rect(), turned, trimStrips};
}

void PortraitRectItem::setCrop(const lf::PortraitCrop &crop)
{
    turned = crop.turned;
    trimStrips = crop.strips;
    setRect(crop.frame);
    update();
}

QRect PortraitRectItem::cropPixels() const
{
    return lf::frameCrop(rect(), pictureBounds().size().toSize());
}

QRect PortraitRectItem::trimPixels(lf::Trim trim) const
{
    const QRect crop = cropPixels();
    return lf::trimRegion(crop.size(), trim, trimStrips).translated(crop.topLeft());
}

void PortraitRectItem::moveTrim(lf::Trim trim, int delta)
{
    trimStrips.setOffset(trim, lf::movedStrip(cropPixels().size(), trim, trimStrips, delta));
    update();
}

void PortraitRectItem::setTrimsShown(bool trim11x14, bool trim5x7)
{
    const std::array<bool, lf::TrimCount> wanted{trim11x14, trim5x7};
    if (wanted == shown)
        return;
    shown = wanted;
    update();
}

lf::Trim PortraitRectItem::currentTrim() const
{
    const lf::Trim other = chosenTrim == lf::Trim::Size5x7 ? lf::Trim::Size11x14 : lf::Trim::Size5x7;
    return !isTrimShown(chosenTrim) && isTrimShown(other) ? other : chosenTrim;
}

void PortraitRectItem::setDimmed(bool on)
{
    if (on == dimmed)
        return;
    prepareGeometryChange();
    dimmed = on;
}

std::optional<lf::Trim> PortraitRectItem::trimAt(double px, double py, bool between) const
{
    if (zoneAt(px, py) != FrameZone::Inside)
        return std::nullopt;
    const double g = grip();
    // The narrower 5x7 first: it lies within the 11x14.
    for (lf::Trim trim : {lf::Trim::Size5x7, lf::Trim::Size11x14}) {
        if (!isTrimShown(trim))
            continue;
        const QRectF r(trimPixels(trim));
        const double at = turned ? py : px;
        const double first = turned ? r.top() : r.left();
        const double last = turned ? r.top() + r.height() : r.left() + r.width();
        if (std::abs(at - first) < g || std::abs(at - last) < g)
            return trim;
        if (between && first < at && at < last)
            return trim;
    }
    return std::nullopt;
}

QRectF PortraitRectItem::boundingRect() const
{
    // The grab band and the handles reach outside the lines; the dimming
    // covers the rest of the picture.
    const double margin = std::max(grip(), (kHandlePixels / 2 + 2) * screenPixel());
    const QRectF around = rect().adjusted(-margin, -margin, margin, margin);
    return dimmed ? around.united(pictureBounds()) : around;
}

QPainterPath PortraitRectItem::shape() const
{
    QPainterPath path;
    const double g = grip();
    path.addRect(rect().adjusted(-g, -g, g, g));
    return path;
}

void PortraitRectItem::drawDimmed(QPainter *painter) const
{
    // Four bands around the frame, so no part is painted twice.
    const QRectF all = pictureBounds();
    const QRectF r = rect().intersected(all);
    const QColor dim(0, 0, 0, kDimAlpha);
    painter->fillRect(QRectF(all.left(), all.top(), all.width(), r.top() - all.top()), dim);
    painter->fillRect(QRectF(all.left(), r.bottom(), all.width(), all.bottom() - r.bottom()), dim);
    painter->fillRect(QRectF(all.left(), r.top(), r.left() - all.left(), r.height()), dim);
    painter->fillRect(QRectF(r.right(), r.top(), all.right() - r.right(), r.height()), dim);
}

void PortraitRectItem::drawTrims(QPainter *painter) const
{
    const QTransform toDevice = painter->worldTransform();
    int row = 0;
    for (lf::Trim trim : {lf::Trim::Size11x14, lf::Trim::Size5x7}) {
        if (!isTrimShown(trim))
            continue;
        const QRectF r(trimPixels(trim));
        QLineF lines[2];
        if (turned) {
            lines[0] = QLineF(r.left(), r.top(), r.left() + r.width(), r.top());
            lines[1] = QLineF(r.left(), r.top() + r.height(), r.left() + r.width(), r.top() + r.height());
        } else {
            lines[0] = QLineF(r.left(), r.top(), r.left(), r.top() + r.height());
            lines[1] = QLineF(r.left() + r.width(), r.top(), r.left() + r.width(), r.top() + r.height());
        }
        // A dark line under a light one: seen on any picture, one screen
        // pixel wide whatever the zoom.
        QPen under(QColor(0, 0, 0, 170), 3);
        under.setCosmetic(true);
        QPen over(trimColour(trim), 1, trim == lf::Trim::Size11x14 ? Qt::DashLine : Qt::SolidLine);
        over.setCosmetic(true);
        painter->setPen(under);
        painter->drawLines(lines, 2);
        painter->setPen(over);
        painter->drawLines(lines, 2);

        // Its name at the start of the strip, in screen pixels, one row
        // each so the two never cover each other.
        const QString name = QString::fromLatin1(lf::trimName(trim));
        painter->save();
        painter->resetTransform();
        const QFontMetrics metrics = painter->fontMetrics();
        const QPointF corner = toDevice.map(r.topLeft());
        QRectF box(metrics.boundingRect(name).adjusted(-3, -1, 3, 1));
        box.moveTopLeft(corner + QPointF(4, 4 + row * (box.height() + 2)));
        painter->fillRect(box, QColor(0, 0, 0, 170));
        painter->setPen(trimColour(trim));
        painter->drawText(box, Qt::AlignCenter, name);
        painter->restore();
        ++row;
    }
}

void PortraitRectItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    if (dimmed)
        drawDimmed(painter);
    QGraphicsRectItem::paint(painter, option, widget);
    drawTrims(painter);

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
    if (trimAt(p.x(), p.y(), event->modifiers() & Qt::AltModifier)) {
        setCursor(turned ? Qt::SizeVerCursor : Qt::SizeHorCursor);
        return;
    }
    setCursor(lf::cursorForZone(zoneAt(p.x(), p.y())));
}

void PortraitRectItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    pressPos = event->scenePos();
    const QRectF r = rect();
    startRect = {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    zone = zoneAt(pressPos.x(), pressPos.y());
    grabbedTrim = trimAt(pressPos.x(), pressPos.y(), event->modifiers() & Qt::AltModifier);
    pressStrips = trimStrips;
    if (grabbedTrim)
        chosenTrim = *grabbedTrim;
    grabMouse();
}

void PortraitRectItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (zone == FrameZone::Outside)
        return;
    const QPointF d = event->scenePos() - pressPos;
    if (grabbedTrim) {
        // From the trims at the press, in whole pixels, never accumulated.
        const int delta = int(std::lround(turned ? d.y() : d.x()));
        trimStrips = pressStrips;
        trimStrips.setOffset(*grabbedTrim, lf::movedStrip(cropPixels().size(), *grabbedTrim, pressStrips, delta));
        update();
        return;
    }
    const lf::FrameEdges proposed = lf::proposedFrame(zone, startRect, d.x(), d.y(), turned);
    setFrameRect(proposed.left, proposed.top, proposed.right, proposed.bottom);
}

void PortraitRectItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *)
{
    ungrabMouse();
    grabbedTrim.reset();
    // The crop a screen reader names changes with the drag, told once at its end.
    if (auto *portraits = qobject_cast<PortraitScene *>(scene()))
        portraits->cropChanged();
}
