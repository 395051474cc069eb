#pragma once

#include <QGraphicsScene>
#include <QPen>
#include <QPixmap>

class MainWindow;
class QGraphicsPixmapItem;
class PortraitRectItem;

// The preview's scene: the current picture and, when the crop frame is on,
// the 4:5 frame over it. Scene units are picture pixels.
class PortraitScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit PortraitScene(MainWindow *owner);

    // Shows a picture (and its initial crop frame when the owner asks for one).
    void showPortrait(const QPixmap &pixmap);
    // Removes the picture and the frame (hides QGraphicsScene::clear so the
    // item pointers never outlive their items).
    void clear();
    // The part of the shown picture to print: the frame's rectangle when a
    // frame is shown and wanted, else the centred 4:5 part; null when no
    // picture is shown.
    QPixmap croppedPixmap() const;

    MainWindow *owner;
    QPen framePen;
    PortraitRectItem *frame = nullptr;
    QGraphicsPixmapItem *pixmapItem = nullptr;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
};
