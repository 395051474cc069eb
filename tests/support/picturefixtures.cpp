#include "support/picturefixtures.h"

#include <cstdio>
#include <jpeglib.h>
#include <libheif/heif.h>

#include <QtEndian>

#include <cstring>
#include <memory>

namespace lf::test {

bool writeCmykJpeg(const QString &path, int width, int height, const QByteArray &inkPerPixel)
{
    if (inkPerPixel.size() != qsizetype(width) * height * 4)
        return false;
    std::FILE *out = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!out)
        return false;
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, out);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = 4;
    info.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    // Adobe's convention, which readers expect of CMYK JPEGs: 255 is no ink.
    QByteArray row(width * 4, Qt::Uninitialized);
    while (info.next_scanline < info.image_height) {
        const char *ink = inkPerPixel.constData() + qsizetype(info.next_scanline) * width * 4;
        for (int i = 0; i < width * 4; ++i)
            row[i] = char(255 - uchar(ink[i]));
        JSAMPROW rows[] = {reinterpret_cast<JSAMPLE *>(row.data())};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return std::fclose(out) == 0;
}

bool writeHeic(const QString &path, const QImage &source, int quality)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB888);
    const std::unique_ptr<heif_context, void (*)(heif_context *)> context(heif_context_alloc(), heif_context_free);
    heif_encoder *rawEncoder = nullptr;
    if (heif_context_get_encoder_for_format(context.get(), heif_compression_HEVC, &rawEncoder).code != heif_error_Ok)
        return false;
    const std::unique_ptr<heif_encoder, void (*)(heif_encoder *)> encoder(rawEncoder, heif_encoder_release);
    heif_encoder_set_lossy_quality(encoder.get(), quality);

    heif_image *rawImage = nullptr;
    if (heif_image_create(image.width(), image.height(), heif_colorspace_RGB, heif_chroma_interleaved_RGB, &rawImage)
            .code
        != heif_error_Ok)
        return false;
    const std::unique_ptr<heif_image, void (*)(const heif_image *)> picture(rawImage, heif_image_release);
    if (heif_image_add_plane(picture.get(), heif_channel_interleaved, image.width(), image.height(), 8).code
        != heif_error_Ok)
        return false;
    int stride = 0;
    uint8_t *plane = heif_image_get_plane(picture.get(), heif_channel_interleaved, &stride);
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(plane + qsizetype(y) * stride, image.constScanLine(y), size_t(image.width()) * 3);
    if (image.colorSpace().isValid()) {
        const QByteArray icc = image.colorSpace().iccProfile();
        heif_image_set_raw_color_profile(picture.get(), "prof", icc.constData(), size_t(icc.size()));
    }
    if (heif_context_encode_image(context.get(), picture.get(), encoder.get(), nullptr, nullptr).code
        != heif_error_Ok)
        return false;
    return heif_context_write_to_file(context.get(), QFile::encodeName(path).constData()).code == heif_error_Ok;
}

namespace {

quint32 crc32(const QByteArray &bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray bigEndian32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray littleEndian32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray encoded(const QImage &image, const char *format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return image.save(&buffer, format, quality) ? bytes : QByteArray();
}

} // namespace

QByteArray pngWithExif(const QImage &image, int orientation, bool late, bool littleEndian)
{
    QByteArray png = encoded(image, "PNG");
    if (png.isEmpty())
        return png;
    const QByteArray exif = exifTiff(orientation, littleEndian);
    const QByteArray typed = QByteArray("eXIf") + exif;
    const QByteArray chunk = bigEndian32(quint32(exif.size())) + typed + bigEndian32(crc32(typed));
    // After IHDR (signature 8, IHDR 25 bytes), or before IEND (the last 12).
    png.insert(late ? png.size() - 12 : 8 + 25, chunk);
    return png;
}

QByteArray webpWithExif(const QImage &image, int orientation, bool prefixed)
{
    QByteArray webp = encoded(image, "WEBP", 90);
    if (webp.size() < 20)
        return QByteArray();
    if (webp.mid(12, 4) == "VP8X") {
        webp[20] = char(webp[20] | 0x08); // the EXIF flag
    } else {
        // The simple format carries no metadata: a VP8X header first, with
        // the EXIF flag and the canvas size.
        QByteArray vp8x = QByteArray("VP8X") + littleEndian32(10);
        vp8x += QByteArray("\x08\0\0\0", 4);
        for (const int extent : {image.width() - 1, image.height() - 1})
            vp8x += littleEndian32(quint32(extent)).left(3);
        webp.insert(12, vp8x);
    }
    QByteArray exif = exifTiff(orientation);
    if (prefixed)
        exif.prepend(QByteArray("Exif\0\0", 6));
    webp += QByteArray("EXIF") + littleEndian32(quint32(exif.size())) + exif;
    if (exif.size() % 2)
        webp += '\0';
    const QByteArray riffSize = littleEndian32(quint32(webp.size() - 8));
    webp.replace(4, 4, riffSize);
    return webp;
}

} // namespace lf::test
