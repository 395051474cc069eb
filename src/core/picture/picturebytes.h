#pragma once

#include <QByteArray>
#include <QFile>

#include <memory>

class QIODevice;

namespace lf {

// The whole of a picture file as bytes in memory, mapped rather than read:
// its header readers touch only the pages they parse, and a decoder that
// goes on from a header reads the same bytes. Copying is not needed to
// share it; it stays valid as long as someone holds it, whatever becomes of
// the device it came from.
class PictureBytes
{
public:
    // The bytes of device from its start: a file's mapped (on the descriptor
    // already open, not by its name), a buffer's shared, anything else read.
    // Null for a stream, which cannot be read from its start.
    static std::shared_ptr<const PictureBytes> of(QIODevice *device);

    PictureBytes() = default;
    PictureBytes(const PictureBytes &) = delete;
    PictureBytes &operator=(const PictureBytes &) = delete;

    const uchar *data() const { return m_data; }
    qint64 size() const { return m_size; }

private:
    QFile m_file;     // the mapping's owner, on the device's descriptor
    QByteArray m_copy; // when the bytes could not be mapped
    const uchar *m_data = nullptr;
    qint64 m_size = 0;
};

} // namespace lf
