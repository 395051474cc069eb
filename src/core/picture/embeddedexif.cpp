/*
 * Walks the first directory of a TIFF block for its orientation entry, checking each offset
 * against the block's size before reading there; a failed check gives 0.
 */
#include "core/picture/embeddedexif.h"

#include <QtEndian>

#include <cstring>

namespace lf {

namespace {

quint16 read16(const uchar *p, bool little)
{
    return little ? qFromLittleEndian<quint16>(p) : qFromBigEndian<quint16>(p);
}

quint32 read32(const uchar *p, bool little)
{
    return little ? qFromLittleEndian<quint32>(p) : qFromBigEndian<quint32>(p);
}

} // namespace

int exifOrientation(QByteArrayView exif)
{
    // Offsets in the block count from the byte-order mark, so the prefix has to go first.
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
    // Held in 64 bits so that an offset near 2^32 cannot wrap past the size checks.
    const qint64 directory = read32(tiff + 4, little);
    if (directory + 2 > exif.size())
        return 0;
    const int entries = read16(tiff + directory, little);
    for (int i = 0; i < entries; ++i) {
        // With the directory at 8, entry 2 starts at 8 + 2 + 24 = 34 and needs 46 bytes.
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

} // namespace lf
