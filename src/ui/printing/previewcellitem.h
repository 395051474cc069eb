#pragma once

#include "core/printing/previewpixmaps.h"

#include <QGraphicsItem>
#include <QRect>

// One portrait cell of the Print Center's preview. It shows the same turn and
// the same strip of the picture as the paper: drawn from a pixmap scaled
// beforehand to the cell's pixels on screen, or, under a view that turns or
// shears, with the print run's own cell painting on a screen-sized copy.
class PreviewCellItem : public QGraphicsItem
{
public:
    // pixmaps belongs to the dialog and outlives the preview scene's items.
    PreviewCellItem(const QRect &cell, lf::PreviewPixmaps *pixmaps, bool frames);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    QRect cell() const { return cellRect; }
    // The portrait size the cell is drawn with in its corner ("8x10"): on
    // screen only, for the preview; the paper never shows it.
    QString sizeName() const { return size; }

private:
    void drawSizeName(QPainter *painter) const;

    QRect cellRect;
    QString size;
    lf::PreviewPixmaps *pixmaps;
    bool frames;
};

namespace lf {

// The portrait scaled down, when larger, to what a screen can show of a whole
// preview page: the preview never draws more pixels than it can display.
QImage previewResolution(const QImage &image);

} // namespace lf
