#include "printing/previewcellitem.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

PreviewCellItem::PreviewCellItem(const QRect &cell, lf::PortraitRegions *regions_, bool frames_)
    : cellRect(cell)
    , regions(regions_)
    , frames(frames_)
{
}

QRectF PreviewCellItem::boundingRect() const
{
    // The cutting frame's pen reaches half a point outside the cell.
    return QRectF(cellRect.x(), cellRect.y(), cellRect.width(), cellRect.height()).adjusted(-1, -1, 1, 1);
}

void PreviewCellItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    // The view shrinks the cell a lot; filter it so the portrait is not jagged.
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    lf::drawPortraitCell(*painter, cellRect, *regions, frames);
}

namespace lf {

QPixmap previewResolution(const QPixmap &image)
{
    if (image.isNull())
        return image;
    int limit = 1080;
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        limit = qMax(limit, int(screen->size().height() * screen->devicePixelRatio()));
    if (image.height() <= limit)
        return image;
    return image.scaledToHeight(limit, Qt::SmoothTransformation);
}

} // namespace lf
