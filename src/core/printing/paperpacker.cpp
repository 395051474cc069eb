#include "core/printing/paperpacker.h"

#include <QVector>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

// The search works on sub-orders: a count of each size no larger than a cap,
// numbered in mixed radix so that the number of a difference of two orders
// is the difference of their numbers.
class OrderSpace
{
public:
    explicit OrderSpace(const PortraitCounts &caps_)
        : caps(caps_)
    {
        qint64 stride = 1;
        for (int i = 0; i < PortraitSizeCount; ++i) {
            strides[i] = int(stride);
            stride *= caps[i] + 1;
        }
        count = int(stride);
    }

    int index(const PortraitCounts &counts) const
    {
        int index = 0;
        for (int i = 0; i < PortraitSizeCount; ++i)
            index += counts[i] * strides[i];
        return index;
    }

    PortraitCounts counts(int index) const
    {
        PortraitCounts counts{};
        for (int i = PortraitSizeCount - 1; i >= 0; --i) {
            counts[i] = index / strides[i];
            index %= strides[i];
        }
        return counts;
    }

    // Calls f(part index) for every sub-order of counts, the empty one and
    // counts itself included, in increasing index order.
    template<typename F>
    void forEachPart(const PortraitCounts &counts, F &&f) const
    {
        for (int a3 = 0; a3 <= counts[3]; ++a3)
            for (int a2 = 0; a2 <= counts[2]; ++a2)
                for (int a1 = 0; a1 <= counts[1]; ++a1) {
                    const int base = a3 * strides[3] + a2 * strides[2] + a1 * strides[1];
                    for (int a0 = 0; a0 <= counts[0]; ++a0)
                        f(base + a0);
                }
    }

    PortraitCounts caps;
    std::array<int, PortraitSizeCount> strides{};
    int count = 0;
};

// How the pairs of part orders a search tries grow with the caps.
qint64 splitPairs(const PortraitCounts &caps)
{
    qint64 pairs = 1;
    for (int cap : caps)
        pairs *= qint64(cap + 1) * (cap + 2) / 2;
    return pairs;
}

qint64 orderArea(const PortraitCounts &counts)
{
    qint64 area = 0;
    for (int i = 0; i < PortraitSizeCount; ++i)
        area += PortraitSizes[i].area() * counts[i];
    return area;
}

// One smallest box a sub-order can be cut into, and how: a single portrait,
// or two parts one above the other or side by side (each the part's own
// smallest box of the given entry), which is what keeps every layout
// cuttable edge to edge.
struct Box
{
    enum Kind : quint8 { Single, Above, Beside };
    int width = 0;
    int height = 0;
    Kind kind = Single;
    quint8 size = 0;
    bool turned = false;
    int part = 0;      // the first part's order index (Above, Beside)
    int firstBox = 0;  // entries in the parts' box lists
    int secondBox = 0;
};

// For every sub-order of the caps, every box it fits in that no other fits
// inside (widths rising, heights falling), no wider than the medium and no
// taller than a page.
class BoxTable
{
public:
    BoxTable(const PortraitCounts &caps, int width, int maxHeight, int nameStrip)
        : space(caps)
        , mediaWidth(width)
        , pageHeight(maxHeight)
        , lowest(std::size_t(qMax(0, width) + 1), std::numeric_limits<int>::max())
        , lowestBox(std::size_t(qMax(0, width) + 1))
    {
        boxes.resize(space.count);
        for (int m = 1; m < space.count; ++m) {
            const PortraitCounts counts = space.counts(m);
            int total = 0;
            int single = 0;
            for (int i = 0; i < PortraitSizeCount; ++i) {
                total += counts[i];
                if (counts[i])
                    single = i;
            }
            if (total == 1) {
                // A portrait with the room for its name strip below it.
                const int room = lf::nameStripRoom(single, nameStrip, mediaWidth, pageHeight);
                const QSize upright = lf::plannedBlock(single, false, room);
                const QSize turned = lf::plannedBlock(single, true, room);
                addCandidate(Box{upright.width(), upright.height(), Box::Single, quint8(single), false, 0, 0, 0});
                addCandidate(Box{turned.width(), turned.height(), Box::Single, quint8(single), true, 0, 0, 0});
            } else {
                space.forEachPart(counts, [&](int a) {
                    const int b = m - a;
                    if (a == 0 || a > b)
                        return; // each unordered pair once
                    combine(a, b);
                });
            }
            keepSmallest(boxes[m]);
        }
    }

    const QVector<Box> &boxesOf(int order) const { return boxes[order]; }
    // The shortest box of a sub-order; -1 when it fits no page.
    int shortest(int order) const { return boxes[order].isEmpty() ? -1 : int(boxes[order].size() - 1); }

    // Appends the cells of a sub-order's box with its top left corner at
    // (x, y).
    void cells(int order, int box, int x, int y, PrintPage &page) const
    {
        const Box &b = boxes[order][box];
        if (b.kind == Box::Single) {
            page.append(QRect(x, y, b.width, b.height));
            return;
        }
        const int second = order - b.part;
        const Box &first = boxes[b.part][b.firstBox];
        cells(b.part, b.firstBox, x, y, page);
        if (b.kind == Box::Above)
            cells(second, b.secondBox, x, y + first.height, page);
        else
            cells(second, b.secondBox, x + first.width, y, page);
    }

    OrderSpace space;

private:
    // The lowest candidate of each width so far; the first of equal height
    // stays.
    void addCandidate(const Box &box)
    {
        if (box.width > mediaWidth || box.height > pageHeight || box.width < 0)
            return;
        int &height = lowest[std::size_t(box.width)];
        if (box.height >= height)
            return;
        if (height == std::numeric_limits<int>::max())
            touched.push_back(box.width);
        height = box.height;
        lowestBox[std::size_t(box.width)] = box;
    }

    // Each box of one part against the best-matching box of the other: the
    // lowest of those no wider (one above the other) or the narrowest of
    // those no taller (side by side). Box lists run wider and lower, so one
    // pass over each list finds all.
    void combine(int a, int b)
    {
        const QVector<Box> &fa = boxes[a];
        const QVector<Box> &fb = boxes[b];
        if (fa.isEmpty() || fb.isEmpty())
            return;
        combineAbove(a, fa, fb, false);
        combineAbove(a, fb, fa, true);
        combineBeside(a, fa, fb, false);
        combineBeside(a, fb, fa, true);
    }

    void combineAbove(int a, const QVector<Box> &lead, const QVector<Box> &other, bool swapped)
    {
        int q = -1;
        for (int p = 0; p < lead.size(); ++p) {
            while (q + 1 < other.size() && other[q + 1].width <= lead[p].width)
                ++q;
            if (q < 0)
                continue;
            const int first = swapped ? q : p;
            const int second = swapped ? p : q;
            addCandidate(Box{lead[p].width, lead[p].height + other[q].height, Box::Above, 0, false, a,
                                         first, second});
        }
    }

    void combineBeside(int a, const QVector<Box> &lead, const QVector<Box> &other, bool swapped)
    {
        int q = 0;
        for (int p = 0; p < lead.size(); ++p) {
            while (q < other.size() && other[q].height > lead[p].height)
                ++q;
            if (q >= other.size())
                break;
            const int first = swapped ? q : p;
            const int second = swapped ? p : q;
            addCandidate(Box{lead[p].width + other[q].width, lead[p].height, Box::Beside, 0, false, a,
                                         first, second});
        }
    }

    // The candidates no other fits inside, widths rising; the per-width
    // bests are cleared for the next sub-order.
    void keepSmallest(QVector<Box> &result)
    {
        std::sort(touched.begin(), touched.end());
        int lowestSoFar = std::numeric_limits<int>::max();
        for (int width : touched) {
            const std::size_t w = std::size_t(width);
            if (lowest[w] < lowestSoFar) {
                result.append(lowestBox[w]);
                lowestSoFar = lowest[w];
            }
            lowest[w] = std::numeric_limits<int>::max();
        }
        touched.clear();
    }

    int mediaWidth;
    int pageHeight;
    QVector<QVector<Box>> boxes;
    std::vector<int> lowest;
    std::vector<Box> lowestBox;
    std::vector<int> touched;
};

// A page's worth of portraits: a sub-order in one of its boxes.
struct Block
{
    int order = 0;
    int box = 0;
    int height = 0;
};

constexpr qint64 Unreachable = std::numeric_limits<qint64>::max() / 4;

// The best split of a sub-order into pages, over all splits: on a roll the
// least total length, on sheets the fewest sheets and then the shortest
// last sheet. Each page is a sub-order's shortest box.
class PageSplit
{
public:
    PageSplit(const BoxTable &table, const PortraitCounts &order, bool roll)
    {
        const OrderSpace &space = table.space;
        const int top = space.index(order);
        cost.assign(top + 1, PaperUse{Unreachable, Unreachable});
        choice.assign(top + 1, -1);
        cost[0] = PaperUse{0, roll ? 0 : Unreachable};
        space.forEachPart(order, [&](int m) {
            if (m == 0)
                return;
            const PortraitCounts counts = space.counts(m);
            // Some page holds a portrait of the first size present; trying
            // only such pages finds every split once.
            int first = 0;
            while (counts[first] == 0)
                ++first;
            const int firstStride = space.strides[first];
            const int firstRadix = space.caps[first] + 1;
            space.forEachPart(counts, [&](int a) {
                if ((a / firstStride) % firstRadix == 0)
                    return;
                const int shortest = table.shortest(a);
                if (shortest < 0)
                    return;
                const PaperUse &others = cost[m - a];
                if (others.sheets >= Unreachable)
                    return;
                const qint64 height = table.boxesOf(a)[shortest].height;
                PaperUse use;
                if (roll)
                    use = PaperUse{0, others.length + height};
                else if (m - a == 0)
                    use = PaperUse{1, height};
                else
                    use = PaperUse{others.sheets + 1, qMin(others.length, height)};
                if (use < cost[m]) {
                    cost[m] = use;
                    choice[m] = a;
                }
            });
        });
        reachable = cost[top].sheets < Unreachable;
        for (int m = top; reachable && m > 0; m -= choice[m]) {
            const int a = choice[m];
            const int box = table.shortest(a);
            blocks.append(Block{a, box, table.boxesOf(a)[box].height});
        }
        // The shortest sheet goes last.
        std::stable_sort(blocks.begin(), blocks.end(),
                         [](const Block &l, const Block &r) { return l.height > r.height; });
    }

    bool reachable = false;
    QVector<Block> blocks;

private:
    std::vector<PaperUse> cost;
    std::vector<int> choice;
};

// The caps of a search within budget: the order's own counts when small
// enough, else lowered, largest first.
PortraitCounts searchCaps(const PortraitCounts &counts, qint64 budget)
{
    PortraitCounts caps;
    for (int i = 0; i < PortraitSizeCount; ++i)
        caps[i] = qMax(0, counts[i]);
    while (splitPairs(caps) > budget) {
        int largest = 0;
        for (int i = 1; i < PortraitSizeCount; ++i) {
            if (caps[i] > caps[largest])
                largest = i;
        }
        if (caps[largest] <= 1)
            break;
        --caps[largest];
    }
    return caps;
}

bool within(const PortraitCounts &counts, const PortraitCounts &caps)
{
    for (int i = 0; i < PortraitSizeCount; ++i) {
        if (counts[i] > caps[i])
            return false;
    }
    return true;
}

// The cost of a band or page in the mix below: its length on a roll, one
// sheet on sheets.
double bandCost(const BoxTable &table, int order, bool roll)
{
    return roll ? double(table.boxesOf(order)[table.shortest(order)].height) : 1.0;
}

// How many of which bands a large order is best made of, were bands
// divisible: the cutting-stock linear programme over all sub-orders within
// the caps (one row per size ordered), solved by the simplex method from the
// single portraits as the first basis. Returns the bands taken whole (the
// fractions rounded down); the rest of the order is left to the other steps.
QVector<int> mixOfBands(const BoxTable &table, const PortraitCounts &caps, const PortraitCounts &order, bool roll)
{
    const OrderSpace &space = table.space;
    QVector<int> rows;
    for (int i = 0; i < PortraitSizeCount; ++i) {
        if (order[i] > 0)
            rows.append(i);
    }
    const int m = int(rows.size());
    PortraitCounts reach;
    for (int i = 0; i < PortraitSizeCount; ++i)
        reach[i] = qMin(order[i], caps[i]);
    QVector<int> columns;
    space.forEachPart(reach, [&](int a) {
        if (a != 0 && table.shortest(a) >= 0)
            columns.append(a);
    });
    const auto entry = [&](int column, int row) { return double(space.counts(column)[rows[row]]); };

    QVector<int> basis(m);
    QVector<double> x(m);
    for (int r = 0; r < m; ++r) {
        PortraitCounts single{};
        single[rows[r]] = 1;
        basis[r] = space.index(single);
        if (table.shortest(basis[r]) < 0)
            return {};
        x[r] = order[rows[r]];
    }
    QVector<double> inverse(m * m);
    for (int iteration = 0; iteration < 200; ++iteration) {
        // The basis inverse, by Gauss-Jordan elimination (at most 4 x 4).
        QVector<double> work(m * 2 * m, 0.0);
        for (int r = 0; r < m; ++r) {
            for (int c = 0; c < m; ++c)
                work[r * 2 * m + c] = entry(basis[c], r);
            work[r * 2 * m + m + r] = 1;
        }
        for (int c = 0; c < m; ++c) {
            int pivot = c;
            for (int r = c + 1; r < m; ++r) {
                if (qAbs(work[r * 2 * m + c]) > qAbs(work[pivot * 2 * m + c]))
                    pivot = r;
            }
            if (qAbs(work[pivot * 2 * m + c]) < 1e-12)
                return {};
            for (int k = 0; k < 2 * m; ++k)
                std::swap(work[c * 2 * m + k], work[pivot * 2 * m + k]);
            const double d = work[c * 2 * m + c];
            for (int k = 0; k < 2 * m; ++k)
                work[c * 2 * m + k] /= d;
            for (int r = 0; r < m; ++r) {
                if (r == c)
                    continue;
                const double f = work[r * 2 * m + c];
                for (int k = 0; k < 2 * m; ++k)
                    work[r * 2 * m + k] -= f * work[c * 2 * m + k];
            }
        }
        for (int r = 0; r < m; ++r) {
            for (int c = 0; c < m; ++c)
                inverse[r * m + c] = work[r * 2 * m + m + c];
        }
        // Prices of the sizes, and the band that pays most below its cost.
        QVector<double> price(m, 0.0);
        for (int c = 0; c < m; ++c) {
            for (int r = 0; r < m; ++r)
                price[c] += bandCost(table, basis[r], roll) * inverse[r * m + c];
        }
        int entering = -1;
        double bestReduced = -1e-9;
        for (int column : std::as_const(columns)) {
            double reduced = bandCost(table, column, roll);
            for (int r = 0; r < m; ++r)
                reduced -= price[r] * entry(column, r);
            if (reduced < bestReduced) {
                bestReduced = reduced;
                entering = column;
            }
        }
        if (entering < 0)
            break;
        QVector<double> direction(m, 0.0);
        for (int r = 0; r < m; ++r) {
            for (int c = 0; c < m; ++c)
                direction[r] += inverse[r * m + c] * entry(entering, c);
        }
        int leaving = -1;
        double step = 0;
        for (int r = 0; r < m; ++r) {
            if (direction[r] > 1e-12 && (leaving < 0 || x[r] / direction[r] < step)) {
                leaving = r;
                step = x[r] / direction[r];
            }
        }
        if (leaving < 0)
            break;
        for (int r = 0; r < m; ++r)
            x[r] -= step * direction[r];
        x[leaving] = step;
        basis[leaving] = entering;
    }
    QVector<int> bands;
    for (int r = 0; r < m; ++r) {
        const int copies = int(x[r] + 1e-9);
        for (int k = 0; k < copies; ++k)
            bands.append(basis[r]);
    }
    return bands;
}

PaperUse blocksUse(const QVector<Block> &blocks, bool roll)
{
    PaperUse use;
    for (const Block &block : blocks) {
        if (roll) {
            use.length += block.height;
        } else {
            ++use.sheets;
            use.length = block.height; // sheets are sorted, the shortest last
        }
    }
    return use;
}

// Completes a plan: bands off the rest, the densest first, until it is
// within the caps, then the best split of what remains. False when some
// portrait fits no page.
bool finishPlan(const BoxTable &table, const PortraitCounts &caps, PortraitCounts rest, bool roll,
                QVector<Block> &blocks)
{
    const OrderSpace &space = table.space;
    while (!within(rest, caps)) {
        PortraitCounts reach;
        for (int i = 0; i < PortraitSizeCount; ++i)
            reach[i] = qMin(rest[i], caps[i]);
        int best = -1;
        double bestScore = 0;
        qint64 bestArea = 0;
        space.forEachPart(reach, [&](int a) {
            const int shortest = table.shortest(a);
            if (a == 0 || shortest < 0)
                return;
            const qint64 area = orderArea(space.counts(a));
            const int height = table.boxesOf(a)[shortest].height;
            const double score = roll ? double(area) / height : double(area);
            if (score > bestScore || (score == bestScore && area > bestArea)) {
                best = a;
                bestScore = score;
                bestArea = area;
            }
        });
        if (best < 0)
            return false;
        const int box = table.shortest(best);
        blocks.append(Block{best, box, table.boxesOf(best)[box].height});
        const PortraitCounts taken = space.counts(best);
        for (int i = 0; i < PortraitSizeCount; ++i)
            rest[i] -= taken[i];
    }
    const PageSplit split(table, rest, roll);
    if (!split.reachable)
        return false;
    blocks += split.blocks;
    if (!roll) {
        std::stable_sort(blocks.begin(), blocks.end(),
                         [](const Block &l, const Block &r) { return l.height > r.height; });
    }
    return true;
}

// The blocks of the search within caps (no larger than the table's), or
// false when it finds none.
bool planBlocks(const BoxTable &table, const PortraitCounts &caps, const PortraitCounts &order, bool roll,
                QVector<Block> &blocks)
{
    const OrderSpace &space = table.space;
    // Small orders are split exhaustively. Larger ones are tried two ways:
    // the best mix of bands, rounded down, and bands taken greedily, each
    // completed the same way; the plan that takes less paper wins.
    bool found = finishPlan(table, caps, order, roll, blocks);
    if (!within(order, caps)) {
        QVector<Block> mixed;
        PortraitCounts rest = order;
        for (int band : mixOfBands(table, caps, order, roll)) {
            const int box = table.shortest(band);
            mixed.append(Block{band, box, table.boxesOf(band)[box].height});
            const PortraitCounts taken = space.counts(band);
            for (int i = 0; i < PortraitSizeCount; ++i)
                rest[i] -= taken[i];
        }
        if (finishPlan(table, caps, rest, roll, mixed)
            && (!found || blocksUse(mixed, roll) < blocksUse(blocks, roll))) {
            blocks = mixed;
            found = true;
        }
    }
    return found;
}

// The search's pages, or an empty list when it finds none. An order the
// budget covers is searched exhaustively. A larger one is cut into bands of
// the sub-orders within the caps, and which bands fit it best depends on how
// far the caps reach: the caps of a quarter of the budget are tried as well
// (their sub-orders are in the same table), and the plan that takes less
// paper wins.
PageList packPages(const PortraitCounts &order, int mediaWidth, int mediaHeight, bool roll, qint64 budget,
                   int nameStrip)
{
    const PortraitCounts caps = searchCaps(order, budget);
    const BoxTable table(caps, mediaWidth, mediaHeight, nameStrip);

    QVector<Block> blocks;
    bool found = planBlocks(table, caps, order, roll, blocks);
    if (!within(order, caps)) {
        // searchCaps lowers the caps in one fixed sequence, so these are
        // within the table's.
        const PortraitCounts narrower = searchCaps(order, budget / 4);
        QVector<Block> other;
        if (planBlocks(table, narrower, order, roll, other)
            && (!found || blocksUse(other, roll) < blocksUse(blocks, roll))) {
            blocks = other;
            found = true;
        }
    }
    if (!found)
        return {};

    PageList pages;
    int y = 0;
    for (const Block &block : std::as_const(blocks)) {
        if (pages.isEmpty() || !roll || y + block.height > mediaHeight) {
            PrintPage page;
            page.append(QRect(QPoint(mediaWidth, 0), QPoint(mediaWidth, mediaHeight)));
            page.append(QRect(QPoint(0, mediaHeight), QPoint(mediaWidth - 1, mediaHeight)));
            pages.append(page);
            y = 0;
        }
        table.cells(block.order, block.box, 0, y, pages.last());
        y += block.height;
    }
    return pages;
}

} // namespace

PaperUse PaperPacker::paperUse(const PageList &pages, bool roll)
{
    PaperUse use;
    if (roll) {
        for (const PrintPage &page : pages) {
            const QRect bounds = PageLayoutPlanner::cellBounds(page);
            if (!bounds.isNull())
                use.length += bounds.bottom() + 1;
        }
        return use;
    }
    use.sheets = pages.size();
    if (!pages.isEmpty()) {
        const QRect bounds = PageLayoutPlanner::cellBounds(pages.last());
        use.length = bounds.isNull() ? 0 : bounds.bottom() + 1;
    }
    return use;
}

bool PaperPacker::layOut(PortraitCounts &counts, int mediaWidth, int mediaHeight, bool roll)
{
    const PortraitCounts order = counts;
    planner.nameStrip = nameStrip;
    const bool ok = planner.layOut(counts, mediaWidth, mediaHeight);
    pages = planner.pages;
    qint64 total = 0;
    for (int count : order)
        total += count;
    if (!ok || total <= 1)
        return ok;
    const PageList packed = packPages(order, mediaWidth, mediaHeight, roll, searchBudget, nameStrip);
    if (!packed.isEmpty() && paperUse(packed, roll) < paperUse(pages, roll))
        pages = packed;
    return true;
}

namespace lf {

bool layOutPages(PrintLayout layout, PortraitCounts &counts, int mediaWidth, int mediaHeight, bool roll,
                 PageList &pages, int nameStrip)
{
    if (layout == PrintLayout::SavePaper) {
        PaperPacker packer;
        packer.nameStrip = nameStrip;
        const bool ok = packer.layOut(counts, mediaWidth, mediaHeight, roll);
        pages = packer.pages;
        return ok;
    }
    PageLayoutPlanner planner;
    planner.nameStrip = nameStrip;
    const bool ok = planner.layOut(counts, mediaWidth, mediaHeight);
    pages = planner.pages;
    return ok;
}

} // namespace lf
