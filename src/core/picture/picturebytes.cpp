/*
 * Maps a device's file into memory, or else holds its bytes in a QByteArray, so callers get one
 * pointer and size either way.
 */
#include "core/picture/picturebytes.h"

#include <QBuffer>
#include <QFileDevice>

namespace lf {

std::shared_ptr<const PictureBytes> PictureBytes::of(QIODevice *device)
{
    if (!device || !device->isReadable() || device->isSequential())
        return nullptr;
    auto bytes = std::make_shared<PictureBytes>();
    const auto *file = qobject_cast<QFileDevice *>(device);
    // DontCloseHandle leaves the descriptor to device; an empty file cannot be mapped and falls
    // through.
    if (file && file->handle() >= 0
        && bytes->m_file.open(file->handle(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle)
        && bytes->m_file.size() > 0) {
        bytes->m_data = bytes->m_file.map(0, bytes->m_file.size());
        if (bytes->m_data) {
            bytes->m_size = bytes->m_file.size();
            return bytes;
        }
    }
    if (const auto *buffer = qobject_cast<const QBuffer *>(device)) {
        bytes->m_copy = buffer->data();
    } else {
        const qint64 at = device->pos();
        if (device->seek(0))
            bytes->m_copy = device->readAll();
        // Puts the caller's position back; had the seek to 0 failed, the result is empty, not
        // null.
        device->seek(at);
    }
    bytes->m_data = reinterpret_cast<const uchar *>(bytes->m_copy.constData());
    bytes->m_size = bytes->m_copy.size();
    return bytes;
}

} // namespace lf
