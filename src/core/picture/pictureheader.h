#pragma once

// What a picture file says of itself before its pixels, read once, by the
// library that owns the format: libpng for PNG, libwebp's demuxer for WebP,
// libjpeg for JPEG and libtiff for TIFF. The reader's orientation and colour
// paths and the thumbnails' checks all take it from here.

#include <QByteArray>

#include <memory>

class QIODevice;

namespace lf {

struct OpenedPicture; // openedpicture.h

// What a picture file says of its colour.
struct EmbeddedColour
{
    QByteArray icc;     // the embedded ICC profile, empty when none
    bool cmyk = false;  // the samples are CMYK (JPEG or TIFF, 8 bits each)
    // A JPEG's or TIFF's decoder past the header that told the above, to
    // decode from there (embeddedcolour.h); null for other formats.
    std::shared_ptr<OpenedPicture> opened;
};

struct PictureHeader
{
    // A PNG one of whose chunks other than the image data claims more bytes
    // than the file has: libpng allocates a chunk's claimed length before
    // it reads it, so a file of a hundred bytes could make it ask for
    // gigabytes. Such a file is handed to no reader (Qt's reads it with
    // libpng too).
    bool damaged = false;
    // The EXIF orientation (1 to 8) of a PNG's eXIf or a WebP's EXIF chunk,
    // which Qt's readers of those formats do not report; 0 when none.
    int orientation = 0;
    // The embedded profile and the kind of samples; for JPEG and TIFF the
    // decoder that read them, to decode from there.
    EmbeddedColour colour;
    // The file embeds a profile that its library refused as damaged (a
    // PNG's iCCP chunk): the picture is shown as sRGB and the user told.
    bool profileDamaged = false;
};

// The header of the picture on device, from its start, whatever format its
// bytes are; an empty header for a stream or a format with nothing to tell.
PictureHeader readPictureHeader(QIODevice *device);

} // namespace lf
