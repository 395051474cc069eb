#pragma once

// libvips alone, as a baseline for the print run's cells: packed RGB pixels
// resampled and sharpened as the run does it, with nothing of the program's
// around them (no QImage in, no band shuffling, no cache of regions).

#include <QImage>
#include <QRect>
#include <QSize>

#pragma push_macro("signals")
#undef signals
#include <vips/vips.h>
#pragma pop_macro("signals")

#include <utility>
#include <vector>

namespace lf::bench {

// Packed R, G, B bytes of an RGB32 image.
inline std::vector<unsigned char> packedRgb(const QImage &image)
{
    std::vector<unsigned char> bytes(size_t(image.width()) * image.height() * 3);
    size_t i = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            bytes[i++] = uchar(qRed(line[x]));
            bytes[i++] = uchar(qGreen(line[x]));
            bytes[i++] = uchar(qBlue(line[x]));
        }
    }
    return bytes;
}

// region (whole when null) of a width x height packed RGB picture made into
// target pixels by libvips alone: Lanczos 3 reduction (vips_reduce) or one
// bilinear affine enlargement with centres kept, then, when sharpenAmount
// is above 0, an unsharp mask on the lightness with the run's radius for
// ppi and its halo limits; 8-bit sRGB, as an RGB888 image owning libvips's
// memory. Null on a failure.
inline QImage bareVipsCell(const std::vector<unsigned char> &rgb, int width, int height, const QRect &region,
                           const QSize &target, int ppi, double sharpenAmount)
{
    std::vector<VipsImage *> held;
    const auto keep = [&held](VipsImage *image) {
        held.push_back(image);
        return image;
    };
    const auto release = [&held] {
        for (VipsImage *image : held)
            if (image)
                g_object_unref(image);
    };
    const QRect part = region.isNull() ? QRect(0, 0, width, height) : region;
    VipsImage *in = keep(vips_image_new_from_memory(rgb.data(), rgb.size(), width, height, 3, VIPS_FORMAT_UCHAR));
    VipsImage *current = nullptr;
    bool ok = in && vips_extract_area(in, &current, part.x(), part.y(), part.width(), part.height(), nullptr) == 0;
    keep(current);
    VipsImage *next = nullptr;
    ok = ok && vips_copy(current, &next, "interpretation", VIPS_INTERPRETATION_sRGB, nullptr) == 0;
    current = keep(next);
    const double sx = double(target.width()) / part.width();
    const double sy = double(target.height()) / part.height();
    if (ok && sx < 1 && sy < 1) {
        next = nullptr;
        ok = vips_reduce(current, &next, 1 / sx, 1 / sy, "kernel", VIPS_KERNEL_LANCZOS3, nullptr) == 0;
        current = keep(next);
    } else if (ok) {
        VipsInterpolate *bilinear = vips_interpolate_new("bilinear");
        VipsArrayInt *area = vips_array_int_newv(4, 0, 0, target.width(), target.height());
        next = nullptr;
        ok = vips_affine(current, &next, sx, 0, 0, sy, "interpolate", bilinear, "oarea", area, "idx", 0.5, "idy",
                         0.5, "odx", -0.5, "ody", -0.5, "extend", VIPS_EXTEND_COPY, nullptr)
             == 0;
        current = keep(next);
        vips_area_unref(VIPS_AREA(area));
        g_object_unref(bilinear);
    }
    if (ok && (current->Xsize != target.width() || current->Ysize != target.height())) {
        next = nullptr;
        ok = vips_embed(current, &next, 0, 0, target.width(), target.height(), "extend", VIPS_EXTEND_COPY, nullptr)
             == 0;
        current = keep(next);
    }
    if (ok && sharpenAmount > 0) {
        next = nullptr;
        ok = vips_sharpen(current, &next, "sigma", 1.0 * ppi / 300.0, "x1", 1.0, "y2", 8.0, "y3", 14.0, "m1", 0.0,
                          "m2", sharpenAmount, nullptr)
             == 0;
        current = keep(next);
        next = nullptr;
        ok = ok && vips_colourspace(current, &next, VIPS_INTERPRETATION_sRGB, nullptr) == 0;
        current = keep(next);
        next = nullptr;
        ok = ok && vips_cast_uchar(current, &next, nullptr) == 0;
        current = keep(next);
    }
    size_t size = 0;
    void *pixels = ok ? vips_image_write_to_memory(current, &size) : nullptr;
    release();
    if (!pixels || size != size_t(target.width()) * target.height() * 3) {
        g_free(pixels);
        return QImage();
    }
    return QImage(static_cast<uchar *>(pixels), target.width(), target.height(), qsizetype(target.width()) * 3,
                  QImage::Format_RGB888, g_free, pixels);
}

} // namespace lf::bench
