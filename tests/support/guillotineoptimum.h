#pragma once

// The least paper any guillotine layout takes, worked out independently of
// the packer, to hold it against: every page is cut edge to edge into two
// parts, again and again, down to single portraits. Written as plainly as
// its size allows, as a recursion over (portraits, strip width) rather than
// the packer's table of smallest boxes.
//
// All portrait sides are whole multiples of an inch, so widths and heights
// are counted in inches, the medium's rounded down (a side fits exactly
// when it fits the rounded measure).

#include "core/printing/pagelayoutplanner.h"
#include "core/printing/paperpacker.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace lf::test {

class GuillotineOptimum
{
public:
    static constexpr int Inch = 72;
    static constexpr qint64 None = std::numeric_limits<qint64>::max() / 4;

    // Every sub-order of caps on a medium of width x height points (a roll:
    // pages of at most height, paper counted as the sum of their lengths;
    // sheets: fewest sheets, then the shortest last sheet).
    GuillotineOptimum(const PortraitCounts &caps, int width, int height, bool roll)
        : caps(caps)
        , widthInches(width / Inch)
        , heightInches(height / Inch)
        , roll(roll)
    {
        for (const PortraitSize &size : PortraitSizes)
            Q_ASSERT(size.width % Inch == 0 && size.height % Inch == 0);
        int stride = 1;
        for (int i = 0; i < PortraitSizeCount; ++i) {
            strides[i] = stride;
            stride *= caps[i] + 1;
        }
        orders = stride;
        fillStrips();
        fillPages();
    }

    // The least paper for an order within the caps; sheets (or length on a
    // roll) None when some portrait fits no page.
    PaperUse of(const PortraitCounts &order) const { return best[std::size_t(index(order))]; }

    // The least height, in points, of one page holding the order; None when
    // it fits no page.
    qint64 pageLength(const PortraitCounts &order) const
    {
        const int h = strip(index(order), widthInches);
        return h == Unfit ? None : qint64(h) * Inch;
    }

private:
    static constexpr int Unfit = std::numeric_limits<int>::max() / 4;

    int index(const PortraitCounts &order) const
    {
        int at = 0;
        for (int i = 0; i < PortraitSizeCount; ++i)
            at += order[i] * strides[i];
        return at;
    }

    PortraitCounts order(int at) const
    {
        PortraitCounts counts{};
        for (int i = 0; i < PortraitSizeCount; ++i)
            counts[i] = (at / strides[i]) % (caps[i] + 1);
        return counts;
    }

    // Every sub-order of counts (the empty one and counts included).
    template<typename F>
    void forEachPart(const PortraitCounts &counts, F &&f) const
    {
        PortraitCounts part{};
        for (;;) {
            f(index(part));
            int i = 0;
            while (i < PortraitSizeCount && part[i] == counts[i])
                part[i++] = 0;
            if (i == PortraitSizeCount)
                return;
            ++part[i];
        }
    }

    int &strip(int at, int width) { return heights[std::size_t(at) * std::size_t(widthInches + 1) + std::size_t(width)]; }
    int strip(int at, int width) const
    {
        return heights[std::size_t(at) * std::size_t(widthInches + 1) + std::size_t(width)];
    }

    // heights: the least height of a guillotine layout of each sub-order in
    // a strip of each width, at most a page high.
    void fillStrips()
    {
        heights.assign(std::size_t(orders) * std::size_t(widthInches + 1), Unfit);
        for (int w = 0; w <= widthInches; ++w)
            strip(0, w) = 0;
        for (int at = 1; at < orders; ++at) {
            const PortraitCounts counts = order(at);
            int total = 0;
            int only = 0;
            for (int i = 0; i < PortraitSizeCount; ++i) {
                total += counts[i];
                if (counts[i])
                    only = i;
            }
            std::vector<int> h(std::size_t(widthInches + 1), Unfit);
            if (total == 1) {
                const int sw = PortraitSizes[only].width / Inch;
                const int sh = PortraitSizes[only].height / Inch;
                for (int w = 0; w <= widthInches; ++w) {
                    if (sw <= w && sh <= heightInches)
                        h[std::size_t(w)] = std::min(h[std::size_t(w)], sh);
                    if (sh <= w && sw <= heightInches)
                        h[std::size_t(w)] = std::min(h[std::size_t(w)], sw);
                }
            } else {
                forEachPart(counts, [&](int a) {
                    const int b = at - a;
                    if (a == 0 || b == 0 || a > b)
                        return;
                    for (int w = 1; w <= widthInches; ++w) {
                        // One part above the other, both the strip's width...
                        const int above = strip(a, w) + strip(b, w);
                        // ...or side by side, sharing it.
                        int beside = Unfit;
                        for (int wa = 1; wa < w; ++wa)
                            beside = std::min(beside, std::max(strip(a, wa), strip(b, w - wa)));
                        const int least = std::min(above, beside);
                        if (least <= heightInches)
                            h[std::size_t(w)] = std::min(h[std::size_t(w)], least);
                    }
                });
            }
            for (int w = 1; w <= widthInches; ++w)
                h[std::size_t(w)] = std::min(h[std::size_t(w)], h[std::size_t(w - 1)]);
            for (int w = 0; w <= widthInches; ++w)
                strip(at, w) = h[std::size_t(w)];
        }
    }

    // best: the least paper of each sub-order over all ways into pages.
    void fillPages()
    {
        best.assign(std::size_t(orders), PaperUse{None, None});
        best[0] = PaperUse{0, 0};
        for (int at = 1; at < orders; ++at) {
            const PortraitCounts counts = order(at);
            int first = 0;
            while (counts[first] == 0)
                ++first;
            PaperUse &result = best[std::size_t(at)];
            forEachPart(counts, [&](int page) {
                // The page holding the first portrait of the first size
                // present: every split is met once.
                if (order(page)[first] == 0)
                    return;
                const int h = strip(page, widthInches);
                const PaperUse &rest = best[std::size_t(at - page)];
                if (h == Unfit || rest.sheets == None)
                    return;
                const qint64 length = qint64(h) * Inch;
                PaperUse use;
                if (roll)
                    use = PaperUse{0, rest.length + length};
                else
                    use = PaperUse{rest.sheets + 1, rest.sheets == 0 ? length : std::min(rest.length, length)};
                if (use < result)
                    result = use;
            });
        }
    }

    PortraitCounts caps;
    int widthInches;
    int heightInches;
    bool roll;
    std::array<int, PortraitSizeCount> strides{};
    int orders = 0;
    std::vector<int> heights;
    std::vector<PaperUse> best;
};

} // namespace lf::test
