#pragma once

// Opening, writing and making folders so that nothing another program put
// in the way can hang the program, be written through or have its
// permissions changed: a FIFO or device where a picture was listed, a link
// where a cache file goes, a folder the user made read-only.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace lf {

enum class OpenedFile {
    Opened,
    NotAFile, // a folder, FIFO, device or socket (or a link, when not followed)
    Failed,   // missing or unreadable
};

enum class FollowLinks { Yes, No };

// Opens the file at path for reading, looking at the type on the opened
// descriptor: opening never waits (a FIFO without a writer would block it
// for ever) and anything but a regular file is refused, so a read from file
// always ends. With FollowLinks::No a link at path is refused too.
OpenedFile openRegularFile(QFile &file, const QString &path, FollowLinks follow = FollowLinks::Yes);

// What tells one version of a file from another where a cache records it:
// its modification time (whole seconds, as the thumbnail cache keeps it)
// and its size. A file renamed over another differs in one of them.
struct FileStamp
{
    qint64 mtime = -1; // -1: no file
    qint64 size = -1;

    bool isValid() const { return mtime >= 0; }
    bool operator==(const FileStamp &other) const { return mtime == other.mtime && size == other.size; }
    bool operator!=(const FileStamp &other) const { return !(*this == other); }
};

// The stamp of the file that file has open, from its descriptor: the very
// file read, whatever the name names by now. Invalid when it is not open.
FileStamp stampOf(const QFile &file);
// The stamp of the file at path now (links followed); invalid when there
// is none.
FileStamp stampAt(const QString &path);

// A path that opens the very file that file has open (through /proc), for
// what must read it again by name; path where there is no such path.
QString openedFilePath(const QFile &file, const QString &path);

// Makes folder and whatever of its parents is missing, each with mode 0700,
// and changes no folder that exists. True when folder is there (whoever made
// it), false when it cannot be made.
bool makePrivateFolders(const QString &folder);

// Writes bytes to a new file beside path (mode 0600) and renames it over
// path: a link at path is replaced, never written through; a reader never
// sees half a file. False, with nothing left behind, when the folder cannot
// be written.
bool replaceFile(const QString &path, const QByteArray &bytes);

} // namespace lf
