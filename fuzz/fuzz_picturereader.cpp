// Feeds arbitrary files to the picture reader, every format it reads (Qt's
// readers, the HEIF plugin and libheif, CMYK JPEGs and TIFFs, EXIF and ICC
// chunks): it must never crash, overflow or hang, and it either gives a
// picture in a display format or says why not. Odd-sized inputs are read
// scaled down, as thumbnails are.
#include "core/picture/picturereader.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

QString inputPath;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    static QTemporaryDir dir;
    inputPath = dir.filePath(QStringLiteral("input"));
    // The fuzzer's own bound on a single allocation is lower than the
    // program's: a header may claim any size, and the reader must refuse
    // what does not fit rather than try.
    QImageReader::setAllocationLimit(256);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QFile file(inputPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char *>(data), qint64(size));
    file.close();
    const QSize fitInto = size % 2 ? QSize(128, 128) : QSize();
    const PictureRead read = PictureReader::read(inputPath, fitInto);
    if ((read.failure == PictureFailure::None) == read.image.isNull())
        std::abort();
    if (!read.image.isNull() && read.image.format() != QImage::Format_RGB32
        && read.image.format() != QImage::Format_ARGB32_Premultiplied)
        std::abort();
    return 0;
}
