/*
 * Both readers fix QImageReader to PNG and turn detection off before reading. A failed read gives
 * a null image, an unreadable header an invalid size.
 */
#include "ui/app/resourceimage.h"

#include <QImageReader>

namespace lf {

namespace {
void usePngReaderOnly(QImageReader &reader)
{
    reader.setFormat("png");
    reader.setAutoDetectImageFormat(false);
}
} // namespace

QImage readPng(const QString &fileName)
{
    QImageReader reader(fileName);
    usePngReaderOnly(reader);
    return reader.read();
}

QSize pngSize(const QString &fileName)
{
    QImageReader reader(fileName);
    usePngReaderOnly(reader);
    return reader.size();
}

} // namespace lf
