#pragma once

#include "core/picture/picturereader.h"

#include <QHash>
#include <QMutex>
#include <QString>
#include <QWaitCondition>

#include <functional>
#include <memory>

// Full reads of pictures, one at a time per file: whoever asks for a file
// that is being read already waits for that read and shares its picture,
// rather than holding a second decoded copy beside it (the preview and the
// list's thumbnail of a picture whose format cannot be decoded scaled down).
// Thread-safe.
class SharedPictureReads
{
public:
    // PictureReader::read(path) in full, or the picture of the read of path
    // already under way. A read that its own caller cancelled is not taken
    // over: the waiting caller then reads for itself.
    PictureRead read(const QString &path, const std::function<bool()> &cancelled = {});

    // How many callers are reading path or waiting for its read now.
    int readersOf(const QString &path) const;

private:
    struct Read
    {
        bool done = false;
        int readers = 1;
        PictureRead result;
    };

    mutable QMutex mutex;
    QWaitCondition finished;
    QHash<QString, std::shared_ptr<Read>> running;
};
