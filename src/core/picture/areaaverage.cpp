#include "core/picture/areaaverage.h"

#include "core/concurrency/workpools.h"

#include <QColorSpace>

#include <algorithm>
#include <cmath>
#include <vector>

namespace lf {

namespace {

// Weights in 16.16 fixed point: those of one result pixel add up to one.
constexpr quint32 kOne = 1u << 16;

// The source pixels that each result pixel of a row (or column) covers: from
// first[i], count[i] of them, with their weights at offset[i].
struct Taps
{
    std::vector<int> first;
    std::vector<int> count;
    std::vector<int> offset;
    std::vector<quint32> weights;
};

Taps tapsFor(int source, int target)
{
    Taps taps;
    taps.first.resize(size_t(target));
    taps.count.resize(size_t(target));
    taps.offset.resize(size_t(target));
    const double step = double(source) / target;
    for (int i = 0; i < target; ++i) {
        const double begin = i * step;
        const double end = std::min(double(source), (i + 1) * step);
        const int first = std::min(source - 1, int(std::floor(begin)));
        const int last = std::max(first + 1, std::min(source, int(std::ceil(end))));
        taps.first[size_t(i)] = first;
        taps.count[size_t(i)] = last - first;
        taps.offset[size_t(i)] = int(taps.weights.size());
        quint32 total = 0;
        for (int p = first; p < last; ++p) {
            const double covered = std::min(end, p + 1.0) - std::max(begin, double(p));
            const quint32 weight = quint32(std::lround(std::max(0.0, covered) / step * kOne));
            taps.weights.push_back(weight);
            total += weight;
        }
        // What the rounding of the parts left over goes to the largest, so
        // that a plain colour stays exactly that colour.
        auto largest = std::max_element(taps.weights.begin() + taps.offset[size_t(i)], taps.weights.end());
        *largest += kOne - total;
    }
    return taps;
}

// Result rows [from, to) of the picture scaled to out: for each, the source
// rows it covers summed down first (one pass over their bytes, which the
// compiler can do many at a time), then that one row averaged across.
void scaleRows(const QImage &picture, QImage &out, const Taps &across, const Taps &down, int from, int to)
{
    const int width = out.width();
    const size_t bytes = size_t(picture.width()) * 4;
    std::vector<quint32> column(bytes);
    for (int y = from; y < to; ++y) {
        // Each byte of a pixel on its own: the same for every 32-bit format.
        // A level times a weight, summed over weights adding up to one, stays
        // below 2^24.
        std::fill(column.begin(), column.end(), 0);
        quint32 *sum = column.data();
        const int first = down.first[size_t(y)];
        const quint32 *rowWeights = &down.weights[size_t(down.offset[size_t(y)])];
        for (int k = 0; k < down.count[size_t(y)]; ++k) {
            const uchar *line = picture.constScanLine(first + k);
            const quint32 weight = rowWeights[k];
            for (size_t i = 0; i < bytes; ++i)
                sum[i] += line[i] * weight;
        }
        uchar *target = out.scanLine(y);
        constexpr quint64 half = quint64(1) << 31;
        for (int x = 0; x < width; ++x) {
            const quint32 *p = sum + 4 * size_t(across.first[size_t(x)]);
            const quint32 *w = &across.weights[size_t(across.offset[size_t(x)])];
            quint64 c0 = 0, c1 = 0, c2 = 0, c3 = 0;
            for (int j = 0, n = across.count[size_t(x)]; j < n; ++j, p += 4) {
                c0 += quint64(p[0]) * w[j];
                c1 += quint64(p[1]) * w[j];
                c2 += quint64(p[2]) * w[j];
                c3 += quint64(p[3]) * w[j];
            }
            // Each sum is the level times one squared: rounded to the nearest.
            uchar *t = target + 4 * size_t(x);
            t[0] = uchar(std::min<quint64>(255, (c0 + half) >> 32));
            t[1] = uchar(std::min<quint64>(255, (c1 + half) >> 32));
            t[2] = uchar(std::min<quint64>(255, (c2 + half) >> 32));
            t[3] = uchar(std::min<quint64>(255, (c3 + half) >> 32));
        }
    }
}

} // namespace

QImage areaAverageScaled(const QImage &picture, const QSize &size)
{
    if (picture.isNull() || size.isEmpty() || size.width() >= picture.width() || size.height() >= picture.height())
        return QImage();
    const QImage::Format format = picture.format();
    const bool native = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied
                        || format == QImage::Format_RGBA8888_Premultiplied || format == QImage::Format_RGBX8888;
    const QImage source = native ? picture : picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage out(size, source.format());
    if (out.isNull())
        return QImage();
    out.setColorSpace(source.colorSpace());
    const Taps across = tapsFor(source.width(), size.width());
    const Taps down = tapsFor(source.height(), size.height());

    // In bands of rows on the program's pixel workers, as all pixel work.
    lf::forEachBand(size.height(), [&](int firstRow, int rowCount) {
        scaleRows(source, out, across, down, firstRow, firstRow + rowCount);
    });
    return out;
}

} // namespace lf
