#pragma once

// The EXIF orientation of pictures whose Qt reader does not report one: PNG
// keeps its EXIF block in an "eXIf" chunk and WebP in an "EXIF" chunk, as
// phones and tag editors write them. The chunks are found by the header
// reader (pictureheader.h); the block is read here.

#include <QByteArrayView>

namespace lf {

// The orientation (1 to 8, as EXIF numbers it) that an EXIF block gives: a
// TIFF header and its first directory, with or without the "Exif\0\0" that
// some writers put before it. 0 when the block names none or is damaged.
int exifOrientation(QByteArrayView exif);

} // namespace lf
