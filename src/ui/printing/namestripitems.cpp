/*
 * Adds one centred caption to the scene for each name strip, shortened to fit the strip's width.
 */
#include "ui/printing/namestripitems.h"

#include "core/printing/namestrips.h"

#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>

namespace lf {

void addNameStripItems(QGraphicsScene &scene, const QList<NameStrip> &strips, const QStringList &captions,
                       const QPoint &offset)
{
    for (const NameStrip &named : strips) {
        const QRect strip = named.strip.translated(offset);
        auto *text = scene.addSimpleText(QString());
        QFont font = text->font();
        // The text takes five ninths of the strip's height, so 18 gives 10 pixels. A height of 1
        // would round down to 0, which is no valid pixel size.
        font.setPixelSize(qMax(1, strip.height() * 5 / 9));
        text->setFont(font);
        // The 4 pixels leave 2 free on either side; a portrait index without a caption gives an
        // empty text.
        text->setText(QFontMetricsF(font).elidedText(captions.value(named.portrait), Qt::ElideMiddle,
                                                     strip.width() - 4));
        const QRectF bounds = text->boundingRect();
        text->setPos(strip.left() + (strip.width() - bounds.width()) / 2,
                     strip.top() + (strip.height() - bounds.height()) / 2);
    }
}

} // namespace lf
