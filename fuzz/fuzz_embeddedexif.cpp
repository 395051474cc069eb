// Feeds arbitrary files to the picture header reader (libpng, libwebp's
// demuxer, libjpeg and libtiff on the bytes, and the walk past a PNG's image
// data), read from a buffer that holds exactly the input, and the input
// itself to the EXIF block's reader: any read past the end, overflow or
// undefined behaviour fails the run, and an orientation is always 0 to 8.
#include "core/picture/embeddedexif.h"
#include "core/picture/pictureheader.h"

#include <QBuffer>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A copy exactly the input's size, so the sanitiser sees any read past it.
    auto *copy = static_cast<char *>(std::malloc(size ? size : 1));
    if (size)
        std::memcpy(copy, data, size);
    const int fromBlock = lf::exifOrientation(QByteArrayView(copy, qsizetype(size)));
    std::free(copy);
    QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const int fromFile = lf::readPictureHeader(&buffer).orientation;
    if (fromBlock < 0 || fromBlock > 8 || fromFile < 0 || fromFile > 8)
        std::abort();
    return 0;
}
