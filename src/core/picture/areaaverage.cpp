#include "core/picture/areaaverage.h"

#include <QColorSpace>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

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

// Result rows [from, to) of the picture scaled to out.
void scaleRows(const QImage &picture, QImage &out, const Taps &across, const Taps &down, int from, int to)
{
    const int width = out.width();
    std::vector<quint32> row(size_t(width) * 4);
    std::vector<quint64> sum(size_t(width) * 4);
    for (int y = from; y < to; ++y) {
        std::fill(sum.begin(), sum.end(), 0);
        const int first = down.first[size_t(y)];
        const quint32 *rowWeights = &down.weights[size_t(down.offset[size_t(y)])];
        for (int k = 0; k < down.count[size_t(y)]; ++k) {
            // The source row averaged across, each of the four bytes of a
            // pixel on its own (the same for every 32-bit format).
            const uchar *line = picture.constScanLine(first + k);
            for (int x = 0; x < width; ++x) {
                const uchar *p = line + 4 * across.first[size_t(x)];
                const quint32 *w = &across.weights[size_t(across.offset[size_t(x)])];
                quint32 c0 = 0, c1 = 0, c2 = 0, c3 = 0;
                for (int j = 0, n = across.count[size_t(x)]; j < n; ++j, p += 4) {
                    c0 += p[0] * w[j];
                    c1 += p[1] * w[j];
                    c2 += p[2] * w[j];
                    c3 += p[3] * w[j];
                }
                quint32 *r = &row[size_t(x) * 4];
                r[0] = c0;
                r[1] = c1;
                r[2] = c2;
                r[3] = c3;
            }
            const quint64 weight = rowWeights[k];
            for (size_t i = 0; i < sum.size(); ++i)
                sum[i] += row[i] * weight;
        }
        // Each sum is the level times one squared: rounded to the nearest.
        uchar *target = out.scanLine(y);
        constexpr quint64 half = quint64(1) << 31;
        for (size_t i = 0; i < sum.size(); ++i)
            target[i] = uchar(std::min<quint64>(255, (sum[i] + half) >> 32));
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

    // Bands of at least 16 rows, one on this thread; all on it when it is
    // one of the pool's own (its waiting could hold up the bands).
    QThreadPool *pool = QThreadPool::globalInstance();
    const int bands = pool->contains(QThread::currentThread())
                          ? 1
                          : std::clamp(std::min(QThread::idealThreadCount(), size.height() / 16), 1, 8);
    const int rowsPerBand = (size.height() + bands - 1) / bands;
    QSemaphore done;
    int started = 0;
    for (int band = 1; band < bands; ++band) {
        const int from = band * rowsPerBand;
        const int to = std::min(size.height(), from + rowsPerBand);
        if (from >= to)
            break;
        ++started;
        pool->start([&, from, to] {
            scaleRows(source, out, across, down, from, to);
            done.release();
        });
    }
    scaleRows(source, out, across, down, 0, std::min(size.height(), rowsPerBand));
    done.acquire(started);
    return out;
}

} // namespace lf
