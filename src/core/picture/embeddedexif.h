#pragma once

// The EXIF orientation of pictures whose Qt reader does not report one: PNG
// keeps its EXIF block in an "eXIf" chunk and WebP in an "EXIF" chunk, as
// phones and tag editors write them.

#include <QByteArrayView>

class QIODevice;

namespace lf {

// The orientation (1 to 8, as EXIF numbers it) that an EXIF block gives: a
// TIFF header and its first directory, with or without the "Exif\0\0" that
// some writers put before it. 0 when the block names none or is damaged.
int exifOrientation(QByteArrayView exif);

// The orientation of the EXIF chunk of the PNG or WebP file on device,
// read from its current start: the chunks are walked by their headers, each
// one's data skipped, so only a few bytes are read. 0 when the file has no
// such chunk, gives no orientation, or is neither format.
int embeddedExifOrientation(QIODevice *device);

} // namespace lf
