#include "preview/portraitview.h"

PortraitView::PortraitView(QWidget *parent)
    : QGraphicsView(parent)
{
}

void PortraitView::resizeEvent(QResizeEvent *)
{
    if (scene())
        fitInView(scene()->itemsBoundingRect(), Qt::KeepAspectRatio);
}
