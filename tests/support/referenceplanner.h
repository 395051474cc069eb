#pragma once

#include "core/printing/pagelayoutplanner.h"

namespace lf::test {

// The placement rules written out as plainly as possible: every corner, size
// and orientation tested against every rectangle of the page. The planner
// must give exactly these pages.
struct ReferencePlanner
{
    PageList pages;

    void startPage(int w, int h)
    {
        pages.append({QRect(QPoint(w, 0), QPoint(w, h)), QRect(QPoint(0, h), QPoint(w - 1, h))});
    }

    int placeNext(const PortraitCounts &counts, QList<QPoint> &corners, int &used, qint64 &area, int w)
    {
        PrintPage &page = pages.last();
        double best = 0.0;
        int bestResult = -1;
        QRect bestCell;
        int bestUsed = 0;
        qint64 bestArea = 0;
        qsizetype bestPos = -1;
        QList<QPoint> next;
        for (qsizetype c = corners.size() - 1; c >= 0; --c) {
            const QPoint p = corners[c];
            bool fits = false;
            for (int j = 0; j < 4; ++j) {
                if (counts[j] <= 0)
                    continue;
                for (int turned = 0; turned < 2; ++turned) {
                    const int cw = turned ? PortraitSizes[j].height : PortraitSizes[j].width;
                    const int ch = turned ? PortraitSizes[j].width : PortraitSizes[j].height;
                    const QRect cell(p.x(), p.y(), cw, ch);
                    bool overlaps = false;
                    for (const QRect &r : page)
                        overlaps = overlaps || cell.intersects(r);
                    if (overlaps)
                        continue;
                    fits = true;
                    const int t = qMax(used, p.y() + ch);
                    const qint64 a = area + qint64(PortraitSizes[j].width) * PortraitSizes[j].height;
                    const double u = double(a) / (double(t) * w);
                    if (u > best) {
                        best = u;
                        bestResult = j | (turned ? 8 : 0);
                        bestCell = cell;
                        bestUsed = t;
                        bestArea = a;
                        bestPos = next.size();
                    }
                }
            }
            if (fits)
                next.append(p);
        }
        if (bestResult < 0)
            return -1;
        next.removeAt(bestPos);
        next.append(QPoint(bestCell.right() + 1, bestCell.top()));
        next.append(QPoint(bestCell.left(), bestCell.bottom() + 1));
        corners = next;
        used = bestUsed;
        area = bestArea;
        page.append(bestCell);
        return bestResult;
    }

    bool layOut(PortraitCounts &counts, int w, int h)
    {
        pages.clear();
        startPage(w, h);
        QList<QPoint> corners{QPoint(0, 0)};
        int used = 0;
        qint64 area = 0;
        int n = counts[0] + counts[1] + counts[2] + counts[3];
        if (n <= 0)
            return true;
        for (;;) {
            const int r = placeNext(counts, corners, used, area, w);
            if (r >= 0) {
                --counts[r & 3];
                if (--n == 0)
                    return true;
                continue;
            }
            if (pages.last().size() == 2)
                return false;
            corners = {QPoint(0, 0)};
            used = 0;
            area = 0;
            startPage(w, h);
        }
    }
};

} // namespace lf::test
