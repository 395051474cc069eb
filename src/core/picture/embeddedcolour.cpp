#include "core/picture/embeddedcolour.h"

#include "core/colour/colourengine.h"
#include "core/picture/openedpicture.h"

#include <QColorSpace>

#include <algorithm>
#include <optional>
#include <vector>

namespace lf {

namespace {

// Decodes the JPEG, its header already read by decoder, at 1/scale of its
// size into image (RGB32, sRGB),
// converting each batch of rows through profile on other threads while the
// next is decoded. CMYK and grey samples go through samples first. False on
// a damaged file, without memory, or when the profile does not describe the
// file's samples. Kept free of C++ objects with destructors between setjmp
// and longjmp: what it builds lives in the caller.
bool decodeJpeg(JpegDecoder &decoder, int scale, const ColourProfile &profile, QImage &image,
                std::vector<uchar> &samples, std::optional<RowConverter> &converter)
{
    if (setjmp(decoder.error.jump))
        return false;
    const J_COLOR_SPACE stored = decoder.info.jpeg_color_space;
    RowConverter::Input input = RowConverter::Input::Rgb32;
    int bytesPerPixel = 4;
    if (stored == JCS_CMYK || stored == JCS_YCCK) {
        decoder.info.out_color_space = JCS_CMYK;
        input = decoder.info.saw_Adobe_marker ? RowConverter::Input::InvertedCmyk : RowConverter::Input::Cmyk;
    } else if (stored == JCS_GRAYSCALE && profile.space() == ColourProfile::Space::Grey) {
        decoder.info.out_color_space = JCS_GRAYSCALE;
        input = RowConverter::Input::Grey;
        bytesPerPixel = 1;
    } else {
        // Straight into the rows of an RGB32 image, which are converted in place.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
        decoder.info.out_color_space = JCS_EXT_BGRX;
#else
        decoder.info.out_color_space = JCS_EXT_XRGB;
#endif
    }
    decoder.info.scale_num = 1;
    decoder.info.scale_denom = unsigned(scale);
    jpeg_calc_output_dimensions(&decoder.info);
    const int width = int(decoder.info.output_width);
    const int height = int(decoder.info.output_height);
    image = QImage(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return false;
    converter.emplace(profile, input, image);
    if (!converter->isValid())
        return false;
    const bool inPlace = input == RowConverter::Input::Rgb32;
    const size_t stride = inPlace ? size_t(image.bytesPerLine()) : size_t(width) * size_t(bytesPerPixel);
    if (!inPlace) {
        try {
            samples.resize(stride * size_t(height));
        } catch (const std::bad_alloc &) {
            return false;
        }
    }
    uchar *base = inPlace ? image.bits() : samples.data();
    jpeg_start_decompress(&decoder.info);
    if (decoder.info.output_components != (bytesPerPixel == 1 ? 1 : 4))
        return false;
    // Batches small enough that the last one, converted after the decode
    // ends, adds little to it.
    constexpr int batchRows = 64;
    int batchStart = 0;
    while (decoder.info.output_scanline < decoder.info.output_height) {
        JSAMPROW rows[16];
        const int first = int(decoder.info.output_scanline);
        const int count = std::min(16, height - first);
        for (int i = 0; i < count; ++i)
            rows[i] = base + size_t(first + i) * stride;
        jpeg_read_scanlines(&decoder.info, rows, JDIMENSION(count));
        const int decoded = int(decoder.info.output_scanline);
        if (decoded - batchStart >= batchRows || decoded == height) {
            converter->convert(base + size_t(batchStart) * stride, qsizetype(stride), batchStart, decoded - batchStart);
            batchStart = decoded;
        }
    }
    jpeg_finish_decompress(&decoder.info);
    if (decoder.info.density_unit == 1 || decoder.info.density_unit == 2) {
        const double perMetre = decoder.info.density_unit == 1 ? 100 / 2.54 : 100;
        image.setDotsPerMeterX(qRound(decoder.info.X_density * perMetre));
        image.setDotsPerMeterY(qRound(decoder.info.Y_density * perMetre));
    }
    return true;
}

// The largest libjpeg reduction (1, 2, 4 or 8) that still covers box.
int jpegScaleFor(const jpeg_decompress_struct &info, const QSize &box)
{
    if (!box.isValid())
        return 1;
    const int w = int(info.image_width);
    const int h = int(info.image_height);
    int scale = 1;
    while (scale < 8 && (w + 2 * scale - 1) / (2 * scale) >= box.width()
           && (h + 2 * scale - 1) / (2 * scale) >= box.height())
        scale *= 2;
    return scale;
}

QImage fitted(QImage image, const QSize &box)
{
    if (!box.isValid() || image.isNull() || (image.width() <= box.width() && image.height() <= box.height()))
        return image;
    return image.scaled(image.size().scaled(box, Qt::KeepAspectRatio), Qt::IgnoreAspectRatio,
                        Qt::SmoothTransformation);
}

QImage jpegPicture(const EmbeddedColour &colour, const ColourProfile &profile, const QSize &fitInto)
{
    OpenedPicture *opened = colour.opened.get();
    if (!opened || !opened->jpeg || opened->decoded)
        return QImage();
    opened->decoded = true;
    JpegDecoder &decoder = *opened->jpeg;
    // Declared before the converter, which waits for its batches as it goes.
    QImage image;
    std::vector<uchar> samples;
    std::optional<RowConverter> converter;
    const bool decoded = decodeJpeg(decoder, jpegScaleFor(decoder.info, fitInto), profile, image, samples, converter);
    if (converter)
        converter->finish();
    // The file's pages, all read by now, leave memory before the picture
    // is turned upright beside a copy of itself.
    opened->jpeg.reset();
    opened->bytes.reset();
    if (!decoded)
        return QImage();
    image.setColorSpace(QColorSpace::SRgb);
    return fitted(std::move(image), fitInto);
}

QImage tiffCmykPicture(const EmbeddedColour &colour, const QSize &fitInto)
{
    OpenedPicture *opened = colour.opened.get();
    if (!opened || !opened->tiff || opened->decoded || !colour.cmyk)
        return QImage();
    const ColourProfile profile = ColourProfile::fromIcc(colour.icc);
    if (profile.space() != ColourProfile::Space::Cmyk)
        return QImage();
    opened->decoded = true;
    const auto &tiff = opened->tiff;
    if (TIFFIsTiled(tiff.get()))
        return QImage();
    uint32_t width = 0, height = 0;
    TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height);
    if (width == 0 || height == 0 || quint64(width) * height > quint64(200'000'000))
        return QImage();
    const size_t stride = size_t(width) * 4;
    if (size_t(TIFFScanlineSize(tiff.get())) != stride)
        return QImage();
    std::vector<uchar> samples;
    try {
        samples.resize(stride * height);
    } catch (const std::bad_alloc &) {
        return QImage();
    }
    for (uint32_t row = 0; row < height; ++row)
        if (TIFFReadScanline(tiff.get(), samples.data() + row * stride, row, 0) < 0)
            return QImage();
    opened->tiff.reset();
    opened->tiffStream.reset();
    opened->bytes.reset();
    return fitted(cmykToSRgb(samples.data(), int(width), int(height), qsizetype(stride), false, profile), fitInto);
}

} // namespace

QImage readCmykPicture(const EmbeddedColour &colour, const QSize &fitInto)
{
    if (!colour.opened)
        return QImage();
    if (colour.opened->jpeg)
        return jpegPicture(colour, ColourProfile::fromIcc(colour.icc), fitInto);
    return tiffCmykPicture(colour, fitInto);
}

QImage readJpegInSRgb(const EmbeddedColour &colour, const ColourProfile &profile, const QSize &fitInto)
{
    return jpegPicture(colour, profile, fitInto);
}

} // namespace lf
