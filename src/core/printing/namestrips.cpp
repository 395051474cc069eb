/*
 * Makes the captions printed under portraits and carries their strips from layout to painting. The
 * planner places each cell and its strip as one block; splitNameStrips cuts the blocks apart,
 * attachNameStrips ties each strip to the portrait shown above it, and drawNameStrip paints the
 * caption. The steps match strips to cells by page and position alone, so neither list may be
 * reordered or shortened in between.
 */
#include "core/printing/namestrips.h"

#include "core/ledger/ledgerentry.h"
#include "core/orders/keptorders.h"
#include "core/printing/paperusage.h"

#include <QFont>
#include <QFontMetrics>
#include <QFileInfo>
#include <QPainter>
#include <QSettings>

QString NameStripText::caption(const QString &name, const QString &orderId)
{
    if (orderId.isEmpty())
        return name;
    if (name.isEmpty())
        return tr("Order %1").arg(orderId);
    return tr("%1 · order %2").arg(name, orderId);
}

namespace {

bool isPortraitCell(const QSize &size)
{
    for (const PortraitSize &portrait : PortraitSizes) {
        const QSize upright(portrait.width, portrait.height);
        if (size == upright || size == upright.transposed())
            return true;
    }
    return false;
}

} // namespace

namespace lf {

QString portraitCaption(const QString &orderName, const QString &orderId, const QString &fileName)
{
    // Either part from the order is enough to set the file name aside; the two sources are never
    // mixed.
    if (!orderName.isEmpty() || !orderId.isEmpty())
        return NameStripText::caption(orderName, orderId);
    return NameStripText::caption(subjectOfFileName(fileName), orderIdOfFileName(fileName));
}

QString keptCaption(const QString &path)
{
    QSettings store;
    // The lookup uses the path with symbolic links resolved, while the fallback below reads the
    // file name as it was given.
    const KeptOrder kept = loadKeptOrders(store).value(QFileInfo(path).canonicalFilePath());
    return portraitCaption(kept.name, kept.orderId, QFileInfo(path).fileName());
}

bool loadPrintNames()
{
    return QSettings().value(QStringLiteral("printer/print_names"), false).toBool();
}

void savePrintNames(bool names)
{
    QSettings().setValue(QStringLiteral("printer/print_names"), names);
}

QString planPaperUsed(const PrintPlan &plan, const PrintMedium &medium, const QString &sheetName)
{
    if (!medium.roll)
        return PaperUsage::describe(plan.pages, medium.width, medium.height, false, sheetName);
    qint64 length = 0;
    int printed = 0;
    for (int page = 0; page < plan.pages.size(); ++page) {
        // The length comes from the placed page, and pages without length count neither as paper
        // nor as printed.
        const int pageLength = placePage(plan, page, medium).pageSize.height();
        if (pageLength > 0) {
            length += pageLength;
            ++printed;
        }
    }
    return PaperUsage::describeRoll(medium.width, length, printed);
}

QList<QList<QRect>> splitNameStrips(PageList &pages, int strip)
{
    QList<QList<QRect>> strips;
    for (PrintPage &page : pages) {
        QList<QRect> pageStrips;
        // Starts past the two edge barriers, so strip i belongs to cell i + FirstCell. With strip
        // 0 each page gets an empty list.
        for (qsizetype i = PageLayoutPlanner::FirstCell; i < page.size() && strip > 0; ++i) {
            QRect &block = page[i];
            // A block of a portrait's own size got no strip (the medium had
            // no room for one): no block with a strip has such a size.
            if (isPortraitCell(block.size())) {
                // The null entry holds the cell's position; without it later strips would move to
                // the wrong portraits.
                pageStrips.append(QRect());
                continue;
            }
            // The strip is the block's bottom, whichever way the cell is turned.
            pageStrips.append(QRect(block.left(), block.bottom() + 1 - strip, block.width(), strip));
            // Must come after the strip is taken, which is measured from the block's full bottom.
            // An upright 8x10 block at top 0 with strip 18 is 738 high: the strip starts at 737 +
            // 1 - 18 = 720 and the cell shrinks back to 720.
            block.setHeight(block.height() - strip);
        }
        strips.append(pageStrips);
    }
    return strips;
}

void attachNameStrips(PrintPlan &plan, const QList<QList<QRect>> &strips)
{
    plan.nameStrips.clear();
    // Appends one entry per page, even an empty one, so that nameStrips keeps the page indexes of
    // the plan.
    for (qsizetype page = 0; page < plan.pages.size(); ++page) {
        QList<NameStrip> named;
        const QList<QRect> pageStrips = strips.value(page);
        const QList<int> portraits = plan.cellPortraits.value(page);
        for (qsizetype i = 0; i < pageStrips.size(); ++i) {
            // A cell without an entry in cellPortraits reads as -1 and is skipped like one of no
            // portrait.
            const int portrait = portraits.value(i, -1);
            if (portrait >= 0 && !pageStrips[i].isNull())
                named.append(NameStrip{pageStrips[i], portrait});
        }
        plan.nameStrips.append(named);
    }
}

PrintPlan namedPortraitPlan(const PageList &blocks, int strip)
{
    PageList pages = blocks;
    // Splitting comes before the plan is made, so that the plan's cells have the portrait's own
    // size without the strip.
    const QList<QList<QRect>> strips = splitNameStrips(pages, strip);
    PrintPlan plan = onePortraitPlan(pages);
    if (strip > 0)
        attachNameStrips(plan, strips);
    return plan;
}

void drawNameStrip(QPainter &painter, const QRect &strip, const QString &caption)
{
    if (caption.isEmpty() || strip.isEmpty())
        return;
    painter.save();
    painter.setClipRect(strip);
    QFont font = painter.font();
    // An 18 high strip gives 18 * 5 / 9 = 10 pixels. The minimum of 1 is there because Qt takes
    // only pixel sizes above 0.
    font.setPixelSize(qMax(1, strip.height() * 5 / 9));
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QRect room = strip.adjusted(2, 0, -2, 0);
    const QString shown = QFontMetrics(font).elidedText(caption, Qt::ElideMiddle, room.width());
    painter.drawText(room, Qt::AlignHCenter | Qt::AlignVCenter, shown);
    painter.restore();
}

} // namespace lf
