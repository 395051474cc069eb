#include "core/picture/pngheader.h"

#include <QIODevice>
#include <QtEndian>

namespace lf {

bool pngHeaderOverrunsFile(QIODevice *device)
{
    if (!device || device->isSequential())
        return false;
    const qint64 start = device->pos();
    const qint64 end = device->size();
    bool overruns = false;
    if (device->peek(8) == QByteArrayLiteral("\x89PNG\r\n\x1A\n")) {
        qint64 pos = start + 8;
        // A chunk is a big-endian length, a type, the data and a CRC. A
        // file whose chunk headers end early is truncated, which Qt reports
        // itself; image data cut short is shown as far as it arrived, and
        // libpng reads it piece by piece.
        while (pos + 8 <= end && device->seek(pos)) {
            const QByteArray header = device->read(8);
            if (header.size() != 8)
                break;
            const quint32 length = qFromBigEndian<quint32>(header.constData());
            const QByteArrayView type(header.constData() + 4, 4);
            if (type == "IEND")
                break;
            const bool past = length > 0x7FFFFFFFu || pos + 12 + qint64(length) > end;
            if (past && type == "IDAT")
                break;
            if (past) {
                overruns = true;
                break;
            }
            pos += 12 + qint64(length);
        }
    }
    device->seek(start);
    return overruns;
}

} // namespace lf
