/*
 * Paints the ordinary row first and then, from the mark the row's data gives, a round badge over
 * it with a tick or a cross.
 */
#include "ui/browser/printedmarkdelegate.h"

#include "ui/browser/mainwindow.h"

#include <QPainter>
#include <QPainterPath>

void PrintedMarkDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    const int mark = index.data(PrintedMarkRole).toInt();
    // A row whose data gives no mark also reads as 0.
    if (mark == 0)
        return;
    // Failure wins: a mark of 3, printed and failed, gets the cross.
    const bool failed = mark & 2;
    // A badge the height of a line of text, at the row's right end, in the
    // colours a tick and a cross are understood by.
    const int edge = option.fontMetrics.height();
    // With a right edge of 199 and a line height of 14, the badge runs from 181 to 195.
    const QRectF badge(option.rect.right() - edge - 4, option.rect.center().y() - edge / 2.0, edge, edge);
    // The painter is shared with the rows drawn next, so its pen, brush and hints are restored
    // below.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(failed ? QColor(0xc6, 0x28, 0x28) : QColor(0x2e, 0x7d, 0x32));
    painter->drawEllipse(badge);
    QPen pen(Qt::white, edge / 7.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter->setPen(pen);
    // The inset keeps the strokes and their round caps inside the circle.
    const QRectF in = badge.adjusted(edge * 0.28, edge * 0.28, -edge * 0.28, -edge * 0.28);
    QPainterPath path;
    if (failed) {
        path.moveTo(in.topLeft());
        path.lineTo(in.bottomRight());
        path.moveTo(in.topRight());
        path.lineTo(in.bottomLeft());
    } else {
        path.moveTo(in.left(), in.center().y());
        path.lineTo(in.left() + in.width() * 0.4, in.bottom());
        path.lineTo(in.right(), in.top());
    }
    painter->drawPath(path);
    painter->restore();
}
