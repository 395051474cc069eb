#include "core/printing/proofsheet.h"

#include "core/printing/namestrips.h"
#include "core/printing/paperusage.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

namespace {

PrintPage emptyPage(int mediaWidth, int mediaHeight)
{
    return PrintPage{QRect(QPoint(mediaWidth, 0), QPoint(mediaWidth, mediaHeight)),
                     QRect(QPoint(0, mediaHeight), QPoint(mediaWidth - 1, mediaHeight))};
}

} // namespace

QString ProofSheetText::takes(const PrintPlan &plan, int portraits, int across, const PrintMedium &medium,
                              const QString &sheetName)
{
    // One is said apart, so the words read right without a translation.
    const QString what = portraits == 1 ? tr("1 portrait, %1 across").arg(across)
                                        : tr("%n portraits, %1 across", "", portraits).arg(across);
    const int sheets = int(plan.pages.size());
    if (!medium.roll)
        return sheets == 1 ? tr("%1: 1 sheet of %2").arg(what, sheetName)
                           : tr("%1: %n sheets of %2", "", sheets).arg(what, sheetName);
    qint64 length = 0;
    int pages = 0;
    for (int page = 0; page < plan.pages.size(); ++page) {
        const int pageLength = lf::placePage(plan, page, medium).pageSize.height();
        if (pageLength > 0) {
            length += pageLength;
            ++pages;
        }
    }
    return tr("%1: %2").arg(what, PaperUsage::describeRoll(medium.width, length, pages));
}

QString ProofSheetText::jobTitle(int portraits)
{
    return portraits == 1 ? tr("Proofs: 1 portrait") : tr("Proofs: %n portraits", "", portraits);
}

QString ProofSheetText::tooSmall(int across, const QString &sheetName)
{
    return tr("A row of %1 proofs does not fit on %2; choose fewer across or a larger medium.").arg(across).arg(sheetName);
}

namespace lf {

QSize proofCellSize(int mediaWidth, int across)
{
    const int n = qBound(ProofAcrossMin, across, ProofAcrossMax);
    const int width = (mediaWidth - (n + 1) * ProofGap) / n;
    return width > 0 ? QSize(width, width * 5 / 4) : QSize();
}

bool planProofSheet(int count, int across, int mediaWidth, int mediaHeight, bool proofMarks, PrintPlan &plan)
{
    plan = PrintPlan();
    plan.proofSheet = true;
    plan.proofMarks = proofMarks;
    const int n = qBound(ProofAcrossMin, across, ProofAcrossMax);
    const QSize cell = proofCellSize(mediaWidth, n);
    // A cell smaller than a quarter inch shows nobody.
    if (cell.width() < 18)
        return false;
    const int rowHeight = cell.height() + NameStripHeight + ProofGap;
    const int rows = (mediaHeight - ProofGap) / rowHeight;
    if (rows < 1)
        return false;
    const int left = (mediaWidth - (n * cell.width() + (n - 1) * ProofGap)) / 2;
    for (int i = 0; i < count; ++i) {
        const int onPage = i % (n * rows);
        if (onPage == 0) {
            plan.pages.append(emptyPage(mediaWidth, mediaHeight));
            plan.cellPortraits.append(QList<int>());
            plan.labels.append(QList<BatchLabel>());
            plan.nameStrips.append(QList<NameStrip>());
        }
        const QPoint corner(left + (onPage % n) * (cell.width() + ProofGap), ProofGap + (onPage / n) * rowHeight);
        const QRect picture(corner, cell);
        plan.pages.last().append(picture);
        plan.cellPortraits.last().append(i);
        plan.nameStrips.last().append(
            NameStrip{QRect(picture.left(), picture.bottom() + 1, picture.width(), NameStripHeight), i});
    }
    if (plan.pages.isEmpty()) {
        plan.pages.append(emptyPage(mediaWidth, mediaHeight));
        plan.cellPortraits.append(QList<int>());
        plan.labels.append(QList<BatchLabel>());
        plan.nameStrips.append(QList<NameStrip>());
    }
    return true;
}

int proofPixelsNeeded(int mediaWidth, int across)
{
    return (proofCellSize(mediaWidth, across).height() * ProofPixelsPerInch + 71) / 72;
}

void drawProofMark(QPainter &painter, const QRect &cell)
{
    painter.save();
    painter.setClipRect(cell);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(qMax(1, cell.width() / 4));
    const QString word = QStringLiteral("PROOF");
    QPainterPath path;
    path.addText(0, 0, font, word);
    const QRectF extent = path.boundingRect();
    path.translate(QPointF(cell.center()) - extent.center());
    // White letters in a dark outline: seen on light and dark pictures alike.
    painter.setOpacity(0.6);
    painter.setPen(QPen(QColor(40, 40, 40), qMax(1.0, cell.width() / 120.0)));
    painter.setBrush(Qt::white);
    painter.drawPath(path);
    painter.restore();
}

} // namespace lf
