#include "core/printing/cellpixels.h"

#include "core/concurrency/workpools.h"

// glib's headers name members "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <vips/vips.h>
#pragma pop_macro("signals")

#include <cmath>
#include <mutex>

namespace {

void startVips()
{
    static std::once_flag started;
    std::call_once(started, [] {
        VIPS_INIT("lumenfold-printer");
        // libvips keeps workers of its own: as many as the program's pool
        // for pixel work, not a second count of its own choosing.
        vips_concurrency_set(lf::workPool(lf::WorkPool::Bands)->maxThreadCount());
        // Every run resamples new pictures once: a cache of operations would
        // only hold their memory.
        vips_cache_set_max(0);
    });
}

// Owns a VipsImage reference.
class Ref
{
public:
    Ref() = default;
    explicit Ref(VipsImage *image)
        : p(image)
    {
    }
    ~Ref()
    {
        if (p)
            g_object_unref(p);
    }
    Ref(const Ref &) = delete;
    Ref &operator=(const Ref &) = delete;
    Ref(Ref &&other) noexcept
        : p(other.p)
    {
        other.p = nullptr;
    }
    Ref &operator=(Ref &&other) noexcept
    {
        std::swap(p, other.p);
        return *this;
    }
    VipsImage *get() const { return p; }
    VipsImage **out() { return &p; }
    explicit operator bool() const { return p != nullptr; }

private:
    VipsImage *p = nullptr;
};

int joinBands(const Ref &first, const Ref &second, const Ref &third, Ref &out)
{
    VipsImage *bands[] = {first.get(), second.get(), third.get()};
    return vips_bandjoin(bands, out.out(), 3, nullptr);
}

// The image's memory as RGB, without copying it (the caller keeps source
// alive while the pipeline runs). RGB32 is B, G, R, X in memory.
Ref wrapRgb(const QImage &source, const QRect &region)
{
    const int stridePixels = int(source.bytesPerLine() / 4);
    Ref memory(vips_image_new_from_memory(source.constBits(), size_t(source.sizeInBytes()), stridePixels,
                                          source.height(), 4, VIPS_FORMAT_UCHAR));
    if (!memory)
        return Ref();
    Ref cropped;
    if (vips_crop(memory.get(), cropped.out(), region.x(), region.y(), region.width(), region.height(), nullptr))
        return Ref();
    Ref r, g, b;
    if (vips_extract_band(cropped.get(), r.out(), 2, nullptr) || vips_extract_band(cropped.get(), g.out(), 1, nullptr)
        || vips_extract_band(cropped.get(), b.out(), 0, nullptr))
        return Ref();
    Ref joined;
    if (joinBands(r, g, b, joined))
        return Ref();
    Ref rgb;
    if (vips_copy(joined.get(), rgb.out(), "interpretation", VIPS_INTERPRETATION_sRGB, nullptr))
        return Ref();
    return rgb;
}

// One direction's resampling to exactly size pixels. Reduction: Lanczos 3
// over the reduced pixels' footprint. Enlargement: bilinear, centres
// aligned ((x + 0.5) / scale - 0.5 in the source), edges extended.
Ref resample(const Ref &in, const QSize &size)
{
    const int inW = in.get()->Xsize;
    const int inH = in.get()->Ysize;
    Ref current;
    if (vips_copy(in.get(), current.out(), nullptr))
        return Ref();
    const auto step = [&](bool horizontal) -> bool {
        const int from = horizontal ? inW : inH;
        const int to = horizontal ? size.width() : size.height();
        if (from == to)
            return true;
        Ref next;
        if (to < from) {
            const double shrink = double(from) / to;
            const int failed = horizontal
                                   ? vips_reduceh(current.get(), next.out(), shrink, "kernel", VIPS_KERNEL_LANCZOS3, nullptr)
                                   : vips_reducev(current.get(), next.out(), shrink, "kernel", VIPS_KERNEL_LANCZOS3, nullptr);
            if (failed)
                return false;
        } else {
            const double scale = double(to) / from;
            VipsInterpolate *bilinear = vips_interpolate_new("bilinear");
            const double a = horizontal ? scale : 1.0;
            const double d = horizontal ? 1.0 : scale;
            const int w = horizontal ? to : current.get()->Xsize;
            const int h = horizontal ? current.get()->Ysize : to;
            VipsArrayInt *area = vips_array_int_newv(4, 0, 0, w, h);
            const int failed = vips_affine(current.get(), next.out(), a, 0, 0, d, "interpolate", bilinear, "oarea", area,
                                           "idx", horizontal ? 0.5 : 0.0, "idy", horizontal ? 0.0 : 0.5, "odx",
                                           horizontal ? -0.5 : 0.0, "ody", horizontal ? 0.0 : -0.5, "extend",
                                           VIPS_EXTEND_COPY, nullptr);
            vips_area_unref(VIPS_AREA(area));
            g_object_unref(bilinear);
            if (failed)
                return false;
        }
        // The kernel's rounding may leave a pixel more or less: exactly to.
        const int got = horizontal ? next.get()->Xsize : next.get()->Ysize;
        if (got != to) {
            Ref fitted;
            const int w = horizontal ? to : next.get()->Xsize;
            const int h = horizontal ? next.get()->Ysize : to;
            if (vips_embed(next.get(), fitted.out(), 0, 0, w, h, "extend", VIPS_EXTEND_COPY, nullptr))
                return false;
            next = std::move(fitted);
        }
        current = std::move(next);
        return true;
    };
    // Enlarged both ways: one bilinear pass, which rounds once and reads
    // the source once; bilinear is separable, so the pixels are those of
    // the two passes below.
    if (size.width() > inW && size.height() > inH) {
        VipsInterpolate *bilinear = vips_interpolate_new("bilinear");
        VipsArrayInt *area = vips_array_int_newv(4, 0, 0, size.width(), size.height());
        Ref next;
        const int failed = vips_affine(current.get(), next.out(), double(size.width()) / inW, 0, 0,
                                       double(size.height()) / inH, "interpolate", bilinear, "oarea", area, "idx",
                                       0.5, "idy", 0.5, "odx", -0.5, "ody", -0.5, "extend", VIPS_EXTEND_COPY, nullptr);
        vips_area_unref(VIPS_AREA(area));
        g_object_unref(bilinear);
        return failed ? Ref() : std::move(next);
    }
    if (!step(true) || !step(false))
        return Ref();
    return current;
}

double sharpeningAmount(const lf::OutputSharpening &sharpening)
{
    static const double strengths[] = {0.0, 0.8, 1.6, 2.6};
    // Matte paper spreads the ink: it takes more to look as crisp.
    const double paper = sharpening.paper == lf::SharpeningPaper::Matte ? 1.5 : 1.0;
    return strengths[int(sharpening.strength)] * paper;
}

Ref sharpen(const Ref &in, int ppi, const lf::OutputSharpening &sharpening)
{
    Ref out;
    // The radius is a fixed distance on paper: about a tenth of a
    // millimetre at its centre, as many pixels as the resolution gives it.
    const double sigma = 1.0 * qMax(ppi, 72) / 300.0;
    // Flat areas (below a step of 1 L) keep their grain; halos are capped
    // at 8 L lighter and 14 L darker so edges do not glow.
    if (vips_sharpen(in.get(), out.out(), "sigma", sigma, "x1", 1.0, "y2", 8.0, "y3", 14.0, "m1", 0.0, "m2",
                     sharpeningAmount(sharpening), nullptr))
        return Ref();
    Ref rgb;
    if (vips_colourspace(out.get(), rgb.out(), VIPS_INTERPRETATION_sRGB, nullptr))
        return Ref();
    Ref uchar8;
    if (vips_cast_uchar(rgb.get(), uchar8.out(), nullptr))
        return Ref();
    return uchar8;
}

// The RGB pipeline written out as RGB32 (B, G, R, 255): the form Qt's PDF
// engine embeds without converting again.
QImage toRgb32(const Ref &rgb)
{
    Ref r, g, b;
    if (vips_extract_band(rgb.get(), r.out(), 0, nullptr) || vips_extract_band(rgb.get(), g.out(), 1, nullptr)
        || vips_extract_band(rgb.get(), b.out(), 2, nullptr))
        return QImage();
    Ref bgr;
    if (joinBands(b, g, r, bgr))
        return QImage();
    Ref bgrx;
    if (vips_bandjoin_const1(bgr.get(), bgrx.out(), 255.0, nullptr))
        return QImage();
    Ref bytes;
    if (vips_cast_uchar(bgrx.get(), bytes.out(), nullptr))
        return QImage();
    size_t size = 0;
    void *pixels = vips_image_write_to_memory(bytes.get(), &size);
    if (!pixels)
        return QImage();
    const int w = bytes.get()->Xsize;
    const int h = bytes.get()->Ysize;
    return QImage(static_cast<uchar *>(pixels), w, h, qsizetype(w) * 4, QImage::Format_RGB32, g_free, pixels);
}

QImage asRgb32(const QImage &image)
{
    if (image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32)
        return image;
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

namespace lf {

QSize cellPixelSize(const QSize &cellPoints, int ppi)
{
    const int shortSide = qMin(cellPoints.width(), cellPoints.height());
    const int longSide = qMax(cellPoints.width(), cellPoints.height());
    return QSize(int(std::lround(double(shortSide) * ppi / 72.0)), int(std::lround(double(longSide) * ppi / 72.0)));
}

QImage cellPixels(const QImage &image, const QRect &region, const QSize &target, int ppi,
                  const OutputSharpening &sharpening)
{
    if (image.isNull() || target.isEmpty())
        return QImage();
    startVips();
    const QImage source = asRgb32(image);
    const QRect part = region.isNull() ? source.rect() : region.intersected(source.rect());
    if (part.isEmpty())
        return QImage();
    const Ref rgb = wrapRgb(source, part);
    if (!rgb)
        return QImage();
    Ref resampled = resample(rgb, target);
    if (!resampled)
        return QImage();
    if (sharpening.strength != SharpeningStrength::Off) {
        resampled = sharpen(resampled, ppi, sharpening);
        if (!resampled)
            return QImage();
    }
    const QImage out = toRgb32(resampled);
    vips_error_clear();
    return out;
}

QImage sharpenForPrint(const QImage &image, int ppi, const OutputSharpening &sharpening)
{
    if (image.isNull() || sharpening.strength == SharpeningStrength::Off)
        return image;
    return cellPixels(image, QRect(), image.size(), ppi, sharpening);
}

} // namespace lf
