#pragma once

// Pictures made the way cameras and phones make them, for the tests and the
// benchmarks: JPEGs with an EXIF orientation and an embedded colour profile,
// CMYK JPEGs, HEIC files.

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QColorSpace>
#include <QColorTransform>
#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QString>

namespace lf::test {

// A minimal EXIF block: the TIFF header and one directory holding the
// orientation tag (0x0112), big-endian as cameras write it or little-endian
// as phones do.
inline QByteArray exifTiff(int orientation, bool littleEndian = false)
{
    QByteArray tiff;
    QDataStream out(&tiff, QIODevice::WriteOnly);
    out.setByteOrder(littleEndian ? QDataStream::LittleEndian : QDataStream::BigEndian);
    out.writeRawData(littleEndian ? "II" : "MM", 2);
    out << quint16(42) << quint32(8);                           // header, first IFD at 8
    out << quint16(1);                                          // one entry
    out << quint16(0x0112) << quint16(3) << quint32(1)          // SHORT, count 1
        << quint16(orientation) << quint16(0);                  // value, padding
    out << quint32(0);                                          // no next IFD
    return tiff;
}

// An APP1 segment with that EXIF block.
inline QByteArray exifOrientationSegment(int orientation)
{
    const QByteArray body = QByteArray("Exif\0\0", 6) + exifTiff(orientation);
    const int length = int(body.size()) + 2;
    QByteArray segment("\xFF\xE1", 2);
    segment.append(char(length >> 8)).append(char(length & 0xFF));
    return segment + body;
}

// The image as a JPEG (Qt embeds the image's colour space as an ICC
// profile), with an EXIF orientation tag after the start marker when
// orientation is not 0.
inline QByteArray jpegBytes(const QImage &image, int quality, int orientation = 0)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "JPEG", quality))
        return QByteArray();
    if (orientation != 0)
        jpeg.insert(2, exifOrientationSegment(orientation));
    return jpeg;
}

// The image as a PNG with an eXIf chunk holding the orientation: before the
// image data, as phones write it, or after it (late), as some tag editors
// append it.
QByteArray pngWithExif(const QImage &image, int orientation, bool late = false, bool littleEndian = false);

// The image as a WebP of the extended format with an EXIF chunk after the
// image data, as tag editors add it; prefixed puts "Exif\0\0" before the
// block, as some writers do.
QByteArray webpWithExif(const QImage &image, int orientation, bool prefixed = false);

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline bool writeJpeg(const QString &path, const QImage &image, int quality, int orientation = 0)
{
    const QByteArray jpeg = jpegBytes(image, quality, orientation);
    return !jpeg.isEmpty() && writeFile(path, jpeg);
}

// A colour given in sRGB as the numbers of the colour space space: what a
// file in that space stores for it.
inline QColor encodedIn(const QColor &sRgb, const QColorSpace &space)
{
    return QColorSpace(QColorSpace::SRgb).transformationToColorSpace(space).map(sRgb);
}

// A plain image of one sRGB colour, stored in the numbers of space and
// tagged with it.
inline QImage plainImageIn(const QSize &size, const QColor &sRgb, const QColorSpace &space)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(encodedIn(sRgb, space));
    image.setColorSpace(space);
    return image;
}

// Writes a CMYK JPEG as Photoshop does (Adobe marker, inverted samples):
// each pixel's four bytes c, m, y, k, 0 meaning full ink.
bool writeCmykJpeg(const QString &path, int width, int height, const QByteArray &inkPerPixel);

// Writes the image as a HEIC (HEVC in HEIF) with libheif, embedding the
// image's colour space as an ICC profile when it has one. False when libheif
// has no HEVC encoder here.
bool writeHeic(const QString &path, const QImage &image, int quality = 90);

} // namespace lf::test
