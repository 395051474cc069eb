#pragma once

#include "core/preview/framegeometry.h"
#include "core/preview/portraitcrop.h"

#include <QGraphicsRectItem>
#include <QPointF>

#include <array>
#include <optional>

class QGraphicsPixmapItem;

// The crop frame over the preview, 4:5 or turned to 5:4: dragged by its
// inside to move it and by its edges and corners to resize it, always keeping
// its aspect and staying within the picture it is bound to. Its lines grab
// within a band of a few screen pixels whatever the zoom, and handles mark
// its corners and edges. Inside it, thin named lines show where the 11x14
// and 5x7 prints trim it; a trim is dragged by its lines (or anywhere
// between them with Alt held). Outside it the picture can be dimmed.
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

    // The frame's shape: 5:4 when turned.
    bool isTurned() const { return turned; }
    // Turns the frame to the other shape about its centre, as large as the
    // picture allows; the trims go back to the centre.
    void turnFrame();
    // The crop the frame stands for; and back (a frame, shape and trims
    // kept for the picture).
    lf::PortraitCrop crop() const;
    void setCrop(const lf::PortraitCrop &crop);
    // The crop in whole picture pixels, as printing takes it.
    QRect cropPixels() const;
    // Where a trim cuts the picture, in picture pixels.
    QRect trimPixels(lf::Trim trim) const;
    const lf::CropStrips &strips() const { return trimStrips; }
    // Moves a trim by delta whole picture pixels across the frame, stopping
    // at the frame's sides.
    void moveTrim(lf::Trim trim, int delta);
    // Which trims are drawn (and can be grabbed).
    void setTrimsShown(bool trim11x14, bool trim5x7);
    bool isTrimShown(lf::Trim trim) const { return shown[std::size_t(trim)]; }
    // The trim that Alt with an arrow key moves: the one last grabbed or
    // chosen, the 5x7 at first; a hidden one gives way to the one shown.
    lf::Trim currentTrim() const;
    void setCurrentTrim(lf::Trim trim) { chosenTrim = trim; }
    // Dims the picture outside the frame.
    void setDimmed(bool on);
    bool isDimmed() const { return dimmed; }
    // The trim whose lines (or, with between, the space between them) are
    // under a scene point; none outside the frame's inside.
    std::optional<lf::Trim> trimAt(double px, double py, bool between) const;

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
    void drawDimmed(QPainter *painter) const;
    void drawTrims(QPainter *painter) const;

    QGraphicsPixmapItem *pixmapItem; // bounds the frame; not owned
    FrameZone zone = FrameZone::Outside; // grabbed by the last press
    QPointF pressPos;                    // scene position of the last press
    lf::FrameEdges startRect;            // the frame's edges at the last press
    double pixel = 0;                    // scene units per screen pixel; 0: no view yet
    bool turned = false;                 // 5:4
    lf::CropStrips trimStrips;
    std::array<bool, lf::TrimCount> shown{};
    lf::Trim chosenTrim = lf::Trim::Size5x7;
    bool dimmed = false;
    std::optional<lf::Trim> grabbedTrim; // by the last press
    lf::CropStrips pressStrips;          // the trims at the last press
};
