#include "core/picture/embeddedcolour.h"

#include "core/colour/colourengine.h"

#include <QColorSpace>
#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include <jpeglib.h>
#include <tiffio.h>
#include <zlib.h>

namespace lf {

namespace {

// A read-only view of the whole file, mapped rather than read: a
// photograph's header is at its start, and a CMYK one is decoded from it.
class MappedFile
{
public:
    explicit MappedFile(const QString &path) : file(path)
    {
        if (file.open(QIODevice::ReadOnly) && file.size() > 0)
            bytes = file.map(0, file.size());
    }
    const uchar *data() const { return bytes; }
    qint64 size() const { return bytes ? file.size() : 0; }

private:
    QFile file;
    uchar *bytes = nullptr;
};

// libjpeg reports errors by calling error_exit, which must not return:
// back to the setjmp of the decode, which gives up on the picture.
struct JpegError
{
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

void jpegErrorExit(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegError *>(info->err)->jump, 1);
}

void jpegQuiet(j_common_ptr, int) {}

// A decompressor on the mapped bytes, destroyed with it.
struct JpegDecoder
{
    jpeg_decompress_struct info{};
    JpegError error{};

    JpegDecoder()
    {
        info.err = jpeg_std_error(&error.manager);
        error.manager.error_exit = jpegErrorExit;
        error.manager.emit_message = jpegQuiet;
    }
    ~JpegDecoder() { jpeg_destroy_decompress(&info); }
};

// Reads the header: sets cmyk and icc. False on a damaged header. Kept free
// of C++ objects with destructors between setjmp and longjmp.
bool readJpegHeader(JpegDecoder &decoder, const MappedFile &file, bool *cmyk, JOCTET **icc, unsigned *iccSize)
{
    if (setjmp(decoder.error.jump))
        return false;
    jpeg_create_decompress(&decoder.info);
    jpeg_mem_src(&decoder.info, file.data(), static_cast<unsigned long>(file.size()));
    jpeg_save_markers(&decoder.info, JPEG_APP0 + 2, 0xFFFF);
    jpeg_read_header(&decoder.info, TRUE);
    *cmyk = decoder.info.jpeg_color_space == JCS_CMYK || decoder.info.jpeg_color_space == JCS_YCCK;
    if (!jpeg_read_icc_profile(&decoder.info, icc, iccSize)) {
        *icc = nullptr;
        *iccSize = 0;
    }
    return true;
}

EmbeddedColour jpegColour(const MappedFile &file)
{
    EmbeddedColour colour;
    JpegDecoder decoder;
    JOCTET *icc = nullptr;
    unsigned iccSize = 0;
    bool cmyk = false;
    if (!readJpegHeader(decoder, file, &cmyk, &icc, &iccSize))
        return colour;
    colour.cmyk = cmyk;
    if (icc) {
        colour.icc = QByteArray(reinterpret_cast<const char *>(icc), qsizetype(iccSize));
        std::free(icc);
    }
    return colour;
}

// Decodes the JPEG at 1/scale of its size into image (RGB32, sRGB),
// converting each batch of rows through profile on other threads while the
// next is decoded. CMYK and grey samples go through samples first. False on
// a damaged file, without memory, or when the profile does not describe the
// file's samples. Kept free of C++ objects with destructors between setjmp
// and longjmp: what it builds lives in the caller.
bool decodeJpeg(JpegDecoder &decoder, const MappedFile &file, int scale, const ColourProfile &profile,
                QImage &image, std::vector<uchar> &samples, std::optional<RowConverter> &converter)
{
    if (setjmp(decoder.error.jump))
        return false;
    jpeg_create_decompress(&decoder.info);
    jpeg_mem_src(&decoder.info, file.data(), static_cast<unsigned long>(file.size()));
    jpeg_read_header(&decoder.info, TRUE);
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
int jpegScaleFor(const MappedFile &file, const QSize &box)
{
    if (!box.isValid())
        return 1;
    JpegDecoder decoder;
    JOCTET *icc = nullptr;
    unsigned iccSize = 0;
    bool cmyk = false;
    if (!readJpegHeader(decoder, file, &cmyk, &icc, &iccSize))
        return 1;
    std::free(icc);
    const int w = int(decoder.info.image_width);
    const int h = int(decoder.info.image_height);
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

QImage jpegPicture(const QString &path, const ColourProfile &profile, const QSize &fitInto)
{
    const MappedFile file(path);
    if (!file.data())
        return QImage();
    // Declared before the converter, which waits for its batches as it goes.
    QImage image;
    std::vector<uchar> samples;
    std::optional<RowConverter> converter;
    JpegDecoder decoder;
    const bool decoded = decodeJpeg(decoder, file, jpegScaleFor(file, fitInto), profile, image, samples, converter);
    if (converter)
        converter->finish();
    if (!decoded)
        return QImage();
    image.setColorSpace(QColorSpace::SRgb);
    return fitted(std::move(image), fitInto);
}

// libtiff complains on stderr by default; a damaged file is said otherwise.
[[maybe_unused]] const bool tiffQuiet = [] {
    TIFFSetErrorHandler(nullptr);
    TIFFSetWarningHandler(nullptr);
    return true;
}();

using Tiff = std::unique_ptr<TIFF, void (*)(TIFF *)>;

Tiff openTiff(const QString &path)
{
    return Tiff(TIFFOpen(QFile::encodeName(path).constData(), "rm"), [](TIFF *t) {
        if (t)
            TIFFClose(t);
    });
}

// 8-bit contiguous CMYK, as profiling and prepress tools write it.
bool isCmykTiff(TIFF *tiff)
{
    uint16_t photometric = 0, samples = 0, bits = 0, planar = PLANARCONFIG_CONTIG, inkSet = INKSET_CMYK;
    TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &photometric);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &planar);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_INKSET, &inkSet);
    return photometric == PHOTOMETRIC_SEPARATED && samples == 4 && bits == 8 && planar == PLANARCONFIG_CONTIG
           && inkSet == INKSET_CMYK;
}

EmbeddedColour tiffColour(const QString &path)
{
    EmbeddedColour colour;
    const Tiff tiff = openTiff(path);
    if (!tiff)
        return colour;
    uint32_t size = 0;
    void *data = nullptr;
    if (TIFFGetField(tiff.get(), TIFFTAG_ICCPROFILE, &size, &data) && data && size > 0)
        colour.icc = QByteArray(static_cast<const char *>(data), qsizetype(size));
    colour.cmyk = isCmykTiff(tiff.get());
    return colour;
}

QImage tiffCmykPicture(const QString &path, const QByteArray &icc, const QSize &fitInto)
{
    const ColourProfile profile = ColourProfile::fromIcc(icc);
    if (profile.space() != ColourProfile::Space::Cmyk)
        return QImage();
    const Tiff tiff = openTiff(path);
    if (!tiff || !isCmykTiff(tiff.get()) || TIFFIsTiled(tiff.get()))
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
    return fitted(cmykToSRgb(samples.data(), int(width), int(height), qsizetype(stride), false, profile), fitInto);
}

// A zlib stream inflated, as long as it stays within what a colour profile
// may hold: a few kilobytes of a hostile chunk can inflate to gigabytes, and
// qUncompress keeps growing its buffer until the stream fits. Empty when the
// stream is damaged or too large.
QByteArray inflatedProfile(const char *data, qsizetype size)
{
    constexpr qsizetype largest = 64 << 20; // as ColourProfile::fromFile takes
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return QByteArray();
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data));
    stream.avail_in = uInt(std::min<qsizetype>(size, std::numeric_limits<uInt>::max()));
    QByteArray out;
    int result = Z_OK;
    while (result == Z_OK) {
        const qsizetype done = out.size();
        if (done >= largest) {
            result = Z_MEM_ERROR;
            break;
        }
        const qsizetype step = std::min<qsizetype>(std::max<qsizetype>(done, 1 << 16), largest - done);
        out.resize(done + step);
        stream.next_out = reinterpret_cast<Bytef *>(out.data() + done);
        stream.avail_out = uInt(step);
        result = inflate(&stream, Z_NO_FLUSH);
        out.resize(done + step - qsizetype(stream.avail_out));
    }
    inflateEnd(&stream);
    return result == Z_STREAM_END ? out : QByteArray();
}

// PNG: the iCCP chunk (name, NUL, method 0, zlib stream) before the pixels.
QByteArray pngProfile(const MappedFile &file)
{
    const uchar *p = file.data();
    const qint64 size = file.size();
    qint64 at = 8;
    while (at + 12 <= size) {
        const quint32 length = qFromBigEndian<quint32>(p + at);
        const QByteArray type(reinterpret_cast<const char *>(p + at + 4), 4);
        if (qint64(length) > size - at - 12 || type == "IDAT" || type == "IEND")
            break;
        if (type == "iCCP") {
            const QByteArray body(reinterpret_cast<const char *>(p + at + 8), qsizetype(length));
            const qsizetype nul = body.indexOf('\0');
            if (nul < 0 || nul + 2 > body.size() || body.at(nul + 1) != 0)
                return QByteArray();
            return inflatedProfile(body.constData() + nul + 2, body.size() - nul - 2);
        }
        at += 12 + length;
    }
    return QByteArray();
}

// WebP: the ICCP chunk of the extended (VP8X) container.
QByteArray webpProfile(const MappedFile &file)
{
    const uchar *p = file.data();
    const qint64 size = file.size();
    qint64 at = 12;
    while (at + 8 <= size) {
        const QByteArray type(reinterpret_cast<const char *>(p + at), 4);
        const quint32 length = qFromLittleEndian<quint32>(p + at + 4);
        if (qint64(length) > size - at - 8)
            break;
        if (type == "ICCP")
            return QByteArray(reinterpret_cast<const char *>(p + at + 8), qsizetype(length));
        at += 8 + length + (length & 1);
    }
    return QByteArray();
}

} // namespace

EmbeddedColour embeddedColour(const QString &path, const QByteArray &format)
{
    if (format == "tiff" || format == "tif")
        return tiffColour(path);
    const MappedFile file(path);
    if (!file.data())
        return EmbeddedColour();
    if (format == "jpeg" || format == "jpg")
        return jpegColour(file);
    if (format == "png")
        return {pngProfile(file), false};
    if (format == "webp")
        return {webpProfile(file), false};
    return EmbeddedColour();
}

QImage readCmykPicture(const QString &path, const QByteArray &format, const QByteArray &icc, const QSize &fitInto)
{
    if (format == "jpeg" || format == "jpg")
        return jpegPicture(path, ColourProfile::fromIcc(icc), fitInto);
    if (format == "tiff" || format == "tif")
        return tiffCmykPicture(path, icc, fitInto);
    return QImage();
}

QImage readJpegInSRgb(const QString &path, const ColourProfile &profile, const QSize &fitInto)
{
    return jpegPicture(path, profile, fitInto);
}

} // namespace lf
