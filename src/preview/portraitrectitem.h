#pragma once

#include "preview/framegeometry.h"

#include <QGraphicsRectItem>
#include <QPointF>

class QGraphicsPixmapItem;

// The 4:5 crop frame over the preview: dragged by its inside to move it and
// by its edges and corners to resize it, always keeping its aspect and
// staying within the picture it is bound to.
class PortraitRectItem : public QGraphicsRectItem
{
public:
    explicit PortraitRectItem(QGraphicsPixmapItem *pixmapItem);

    // The part of the frame under a scene point.
    FrameZone zoneAt(double px, double py) const;
    // Applies a proposed frame (edges in scene units) within the picture;
    // one larger than the picture or below the minimum size is ignored.
    void setFrameRect(double left, double top, double right, double bottom);

protected:
    void hoverMoveEvent(QGraphicsSceneHoverEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    QGraphicsPixmapItem *pixmapItem; // bounds the frame; not owned
    FrameZone zone = FrameZone::Outside; // grabbed by the last press
    QPointF pressPos;                    // scene position of the last press
    lf::FrameEdges startRect;            // the frame's edges at the last press
};
