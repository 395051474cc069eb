#include "preview/portraitscene.h"

#include "browser/mainwindow.h"
#include "preview/framegeometry.h"
#include "preview/portraitrectitem.h"

#include <QBrush>
#include <QGraphicsPixmapItem>
#include <QImage>

PortraitScene::PortraitScene(MainWindow *owner_)
    : owner(owner_)
{
    framePen.setBrush(QBrush(QPixmap(QStringLiteral(":/images/checkerboard.png"))));
    framePen.setCosmetic(true);
    framePen.setWidth(3);
}

void PortraitScene::clear()
{
    QGraphicsScene::clear();
    frame = nullptr;
    pixmapItem = nullptr;
}

void PortraitScene::showPortrait(const QPixmap &pixmap)
{
    const QRect initial = lf::initialFrame(pixmap.width(), pixmap.height());
    clear();
    pixmapItem = addPixmap(pixmap);
    pixmapItem->setTransformationMode(Qt::SmoothTransformation);
    if (owner && owner->show_crop_frame) {
        frame = new PortraitRectItem(pixmapItem);
        frame->setRect(initial);
        frame->setPen(framePen);
        frame->setCursor(Qt::OpenHandCursor);
        addItem(frame);
    }
    setSceneRect(0, 0, pixmap.width(), pixmap.height());
}

QPixmap PortraitScene::croppedPixmap() const
{
    if (!pixmapItem)
        return QPixmap();
    const QPixmap picture = pixmapItem->pixmap();
    const QRect crop = frame && owner && owner->show_crop_frame
                           ? lf::frameCrop(frame->rect(), picture.size())
                           : lf::centredCrop(picture.width(), picture.height());
    return QPixmap::fromImage(picture.toImage().copy(crop));
}

void PortraitScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsScene::mousePressEvent(event);
}

void PortraitScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsScene::mouseMoveEvent(event);
}

void PortraitScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsScene::mouseReleaseEvent(event);
}
