#include "preview/portraitscene.h"

#include <QBrush>
#include <QGraphicsPixmapItem>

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
    clear();
    pixmapItem = addPixmap(pixmap);
    setSceneRect(0, 0, pixmap.width(), pixmap.height());
}
