#include "core/picture/embeddedexif.h"

#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace lf {

namespace {

// Enough for the first directory, which writers put right after the header;
// a thumbnail behind it is never read.
constexpr qint64 kMaxExifRead = 64 * 1024;

const char kPngSignature[] = "\x89PNG\r\n\x1A\n";

quint16 read16(const uchar *p, bool little)
{
    return little ? qFromLittleEndian<quint16>(p) : qFromBigEndian<quint16>(p);
}

quint32 read32(const uchar *p, bool little)
{
    return little ? qFromLittleEndian<quint32>(p) : qFromBigEndian<quint32>(p);
}

int orientationOfChunk(QIODevice *device, qint64 end, qint64 dataStart, quint32 length)
{
    if (dataStart >= end || !device->seek(dataStart))
        return 0;
    return exifOrientation(device->read(std::min<qint64>(length, kMaxExifRead)));
}

// PNG: the signature, then chunks of a big-endian length, a type, the data
// and a CRC, up to IEND.
int pngOrientation(QIODevice *device, qint64 start, qint64 end)
{
    qint64 pos = start + 8;
    for (;;) {
        if (pos + 8 > end || !device->seek(pos))
            return 0;
        const QByteArray header = device->read(8);
        if (header.size() != 8)
            return 0;
        const auto *h = reinterpret_cast<const uchar *>(header.constData());
        const quint32 length = qFromBigEndian<quint32>(h);
        if (length > 0x7FFFFFFFu)
            return 0; // the format's own limit: damaged
        const QByteArrayView type(header.constData() + 4, 4);
        if (type == "eXIf")
            return orientationOfChunk(device, end, pos + 8, length);
        if (type == "IEND")
            return 0;
        pos += 12 + qint64(length);
    }
}

// WebP: "RIFF", its size, "WEBP", then chunks of a four-character code, a
// little-endian size and the data, padded to an even size. Only the
// extended format (its first chunk VP8X) carries metadata.
int webpOrientation(QIODevice *device, qint64 start, qint64 fileEnd, const QByteArray &head)
{
    if (QByteArrayView(head.constData() + 12, 4) != "VP8X")
        return 0;
    const qint64 end = std::min(fileEnd, start + 8 + qFromLittleEndian<quint32>(head.constData() + 4));
    qint64 pos = start + 12;
    while (pos + 8 <= end) {
        if (!device->seek(pos))
            return 0;
        const QByteArray header = device->read(8);
        if (header.size() != 8)
            return 0;
        const quint32 size = qFromLittleEndian<quint32>(header.constData() + 4);
        if (QByteArrayView(header.constData(), 4) == "EXIF")
            return orientationOfChunk(device, end, pos + 8, size);
        pos += 8 + qint64(size) + (size & 1);
    }
    return 0;
}

} // namespace

int exifOrientation(QByteArrayView exif)
{
    if (exif.startsWith(QByteArrayView("Exif\0\0", 6)))
        exif = exif.sliced(6);
    if (exif.size() < 8)
        return 0;
    const auto *tiff = reinterpret_cast<const uchar *>(exif.data());
    bool little = false;
    if (std::memcmp(tiff, "II", 2) == 0)
        little = true;
    else if (std::memcmp(tiff, "MM", 2) != 0)
        return 0;
    if (read16(tiff + 2, little) != 42)
        return 0;
    const qint64 directory = read32(tiff + 4, little);
    if (directory + 2 > exif.size())
        return 0;
    const int entries = read16(tiff + directory, little);
    for (int i = 0; i < entries; ++i) {
        const qint64 entry = directory + 2 + 12 * qint64(i);
        if (entry + 12 > exif.size())
            return 0;
        const uchar *e = tiff + entry;
        if (read16(e, little) != 0x0112)
            continue;
        // A SHORT (type 3) held in the entry itself; a value out of range
        // names no orientation.
        if (read16(e + 2, little) != 3 || read32(e + 4, little) < 1)
            return 0;
        const int value = read16(e + 8, little);
        return value >= 1 && value <= 8 ? value : 0;
    }
    return 0;
}

int embeddedExifOrientation(QIODevice *device)
{
    // Chunks are skipped by seeking, which a stream cannot do.
    if (!device || !device->isReadable() || device->isSequential())
        return 0;
    const qint64 start = device->pos();
    const qint64 end = device->size();
    const QByteArray head = device->peek(16);
    if (head.startsWith(QByteArrayView(kPngSignature, 8)))
        return pngOrientation(device, start, end);
    if (head.size() == 16 && head.startsWith("RIFF") && QByteArrayView(head.constData() + 8, 4) == "WEBP")
        return webpOrientation(device, start, end, head);
    return 0;
}

} // namespace lf
