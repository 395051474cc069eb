#pragma once

#include "core/preview/framegeometry.h"

#include <QGraphicsRectItem>
#include <QPointF>

class QGraphicsPixmapItem;

// The 4:5 crop frame over the preview: dragged by its inside to move it and
// by its edges and corners to resize it, always keeping its aspect and
// staying within the picture it is bound to. Its lines grab within a band of
// a few screen pixels whatever the zoom, and handles mark its corners and
// edges.
class PortraitRectItem : public QGraphicsRectItem
{
public:
    explicit PortraitRectItem(QGraphicsPixmapItem *pixmapItem);

    // The part of the frame under a scene point.
    FrameZone zoneAt(double px, double py) const;
    // Applies a proposed frame (edges in scene units) within the picture;
    // one larger than the picture or below the minimum size is ignored.
    void setFrameRect(double left, double top, double right, double bottom);

    // How many scene units one screen pixel spans in the view showing the
    // frame; the grab band and the handles are sized from it.
    void setScreenPixel(double sceneUnits);
    double screenPixel() const { return pixel > 0 ? pixel : 1.0; }
    // The grab band around the lines, in scene units.
    double grip() const;

    // Moves the frame by (dx, dy) whole picture pixels, stopping at the
    // picture's edges; the frame is first put on whole pixels.
    void moveFrame(int dx, int dy);
    // Resizes the frame about its centre by widthChange picture pixels (a
    // multiple of 8; 4:5 kept on whole pixels, within the picture and above
    // the minimum).
    void resizeFrame(int widthChange);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    void hoverMoveEvent(QGraphicsSceneHoverEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    QRectF pictureBounds() const;

    QGraphicsPixmapItem *pixmapItem; // bounds the frame; not owned
    FrameZone zone = FrameZone::Outside; // grabbed by the last press
    QPointF pressPos;                    // scene position of the last press
    lf::FrameEdges startRect;            // the frame's edges at the last press
    double pixel = 0;                    // scene units per screen pixel; 0: no view yet
};
