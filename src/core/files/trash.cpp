#include "core/files/trash.h"

#include "core/files/nativepath.h"
#include "core/files/safefile.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lf {

namespace {

QByteArray parentOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash > 0 ? path.left(slash) : QByteArray("/");
}

bool isOwnFolder(const QByteArray &path)
{
    struct stat st;
    return ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
}

enum class Link { Refused, Followed };

// A folder, made 0700 when missing (its parent must exist); true when it is
// a folder afterwards (a link to one only where followed).
bool ensureFolder(const QByteArray &path, Link link = Link::Refused)
{
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st;
    return (link == Link::Followed ? ::stat(path.constData(), &st) : ::lstat(path.constData(), &st)) == 0
           && S_ISDIR(st.st_mode);
}

// The trash of the drive at topdir, made when missing, or empty.
QByteArray driveTrash(const QByteArray &topdir)
{
    const QByteArray uid = QByteArray::number(uint(::geteuid()));
    const QByteArray shared = topdir + (topdir.endsWith('/') ? "" : "/") + ".Trash";
    struct stat st;
    // A shared trash counts only when an administrator made it so: a
    // folder, not a link, with the sticky bit.
    if (::lstat(shared.constData(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX)
        && ensureFolder(shared + '/' + uid) && isOwnFolder(shared + '/' + uid))
        return shared + '/' + uid;
    const QByteArray own = shared + '-' + uid;
    if (ensureFolder(own) && isOwnFolder(own))
        return own;
    return QByteArray();
}

// The mount point of the drive holding path's directory.
QByteArray topdirOf(const QByteArray &directory, dev_t device)
{
    QByteArray at = directory;
    while (at != "/") {
        const QByteArray up = parentOf(at);
        struct stat st;
        if (::stat(up.constData(), &st) != 0 || st.st_dev != device)
            break;
        at = up;
    }
    return at;
}

// Whether the folder refuses to have entries taken out of it: a read-only
// drive, an immutable folder, or one the user may not write. Asked before
// anything else, since a trash, or deleting for good, would fail there too.
bool folderRefuses(const QByteArray &directory)
{
    if (::access(directory.constData(), W_OK | X_OK) == 0)
        return false;
    return errno == EACCES || errno == EPERM || errno == EROFS;
}

// The percent-encoded form the trash records paths in: every byte but the
// unreserved ones and "/" escaped.
QByteArray escaped(const QByteArray &path)
{
    return path.toPercentEncoding(QByteArrayLiteral("/"));
}

} // namespace

TrashResult moveToTrash(const QString &path, QString *inTrash)
{
    const QByteArray native = nativePath(QDir::isAbsolutePath(path) ? path : QDir::current().absoluteFilePath(path));
    struct stat entry;
    if (::lstat(native.constData(), &entry) != 0)
        return TrashResult::Failed;
    const QByteArray directory = parentOf(native);
    const QByteArray name = native.mid(native.lastIndexOf('/') + 1);
    if (folderRefuses(directory))
        return TrashResult::FolderReadOnly;

    // The home trash when the file is on the home trash's drive (its
    // nearest existing folder tells which drive that is).
    const QByteArray dataHome = nativePath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    QByteArray homeDrive = dataHome;
    struct stat st;
    while (::stat(homeDrive.constData(), &st) != 0 && homeDrive != "/")
        homeDrive = parentOf(homeDrive);
    QByteArray trash;
    QByteArray recordedPath = native;
    if (st.st_dev == entry.st_dev) {
        trash = dataHome + "/Trash";
        // The home's own trash may be a link the user made.
        if (!makePrivateFolders(pathFromNative(dataHome)) || !ensureFolder(trash, Link::Followed))
            return TrashResult::NoTrash;
    } else {
        const QByteArray topdir = topdirOf(directory, entry.st_dev);
        trash = driveTrash(topdir);
        if (trash.isEmpty())
            return TrashResult::NoTrash;
        // Recorded relative to the drive, so it still names the place when
        // the drive is mounted elsewhere.
        recordedPath = native.mid(topdir.size() + (topdir.endsWith('/') ? 0 : 1));
    }
    const QByteArray files = trash + "/files";
    const QByteArray info = trash + "/info";
    if (!ensureFolder(files) || !ensureFolder(info) || ::access(files.constData(), W_OK) != 0
        || ::access(info.constData(), W_OK) != 0)
        return TrashResult::NoTrash;

    const QByteArray record = "[Trash Info]\nPath=" + escaped(recordedPath) + "\nDeletionDate="
                              + QDateTime::currentDateTime().toString(Qt::ISODate).left(19).toLatin1() + '\n';
    for (int n = 1; n < 10000; ++n) {
        const QByteArray stored = n == 1 ? name : name + '.' + QByteArray::number(n);
        // The record claims the name: whoever makes it first owns it.
        const QByteArray infoFile = info + '/' + stored + ".trashinfo";
        const int fd = ::open(infoFile.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return TrashResult::NoTrash;
        }
        const bool written = ::write(fd, record.constData(), size_t(record.size())) == record.size();
        const bool closed = ::close(fd) == 0;
        const QByteArray target = files + '/' + stored;
        if (!written || !closed) {
            ::unlink(infoFile.constData());
            return TrashResult::NoTrash;
        }
        int moved = ::renameat2(AT_FDCWD, native.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE);
        if (moved != 0 && errno == EINVAL) {
            // A file system without that flag: the name checked first.
            struct stat taken;
            moved = ::lstat(target.constData(), &taken) == 0 ? (errno = EEXIST, -1)
                                                              : ::rename(native.constData(), target.constData());
        }
        if (moved == 0) {
            if (inTrash)
                *inTrash = pathFromNative(target);
            return TrashResult::Trashed;
        }
        const int error = errno;
        ::unlink(infoFile.constData());
        if (error == EEXIST)
            continue; // a file left there without its record
        // The trash took the record, so a refusal now is the entry's own
        // folder (one that turned read-only meanwhile) or the entry itself
        // (an immutable file), neither of which deleting for good gets past.
        if (folderRefuses(directory))
            return TrashResult::FolderReadOnly;
        // Another drive after all (a bind mount).
        return error == EXDEV ? TrashResult::NoTrash : TrashResult::Failed;
    }
    return TrashResult::NoTrash;
}

} // namespace lf
