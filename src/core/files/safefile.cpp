/*
 * Opens, stamps and replaces files through POSIX calls, judging an open file by its descriptor, so
 * a rename meanwhile cannot swap what was checked. Paths given by callers become bytes through
 * nativePath() before the system sees them. stampOf() and stampAt() share one conversion, so a
 * stamp taken from an open file can be compared with one taken later by name.
 */
#include "core/files/safefile.h"

#include "core/files/nativepath.h"

#include <QList>

#include <cerrno>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace lf {

OpenedFile openRegularFile(QFile &file, const QString &path, FollowLinks follow)
{
    const QByteArray native = nativePath(path);
    // O_NONBLOCK lets the open of a FIFO return at once, and O_NOCTTY keeps a terminal from
    // becoming the controlling one.
    int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    if (follow == FollowLinks::No)
        flags |= O_NOFOLLOW;
    const int fd = ::open(native.constData(), flags);
    // A link not followed, a socket, a device without its driver.
    if (fd < 0)
        return errno == ELOOP || errno == ENXIO || errno == ENODEV ? OpenedFile::NotAFile : OpenedFile::Failed;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return OpenedFile::NotAFile;
    }
    // A regular file never blocks; the flag is dropped all the same, so
    // reads behave as on any file.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // file takes over the descriptor only when this succeeds; on failure it is still ours to
    // close.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return OpenedFile::Failed;
    }
    return OpenedFile::Opened;
}

namespace {

FileStamp stampFrom(const struct stat &st)
{
    return FileStamp{qint64(st.st_mtime), qint64(st.st_size)};
}

} // namespace

FileStamp stampOf(const QFile &file)
{
    struct stat st;
    if (file.handle() < 0 || ::fstat(file.handle(), &st) != 0)
        return FileStamp();
    return stampFrom(st);
}

FileStamp stampAt(const QString &path)
{
    struct stat st;
    if (::stat(nativePath(path).constData(), &st) != 0)
        return FileStamp();
    return stampFrom(st);
}

QString openedFilePath(const QFile &file, const QString &path)
{
    const QString opened = QStringLiteral("/proc/self/fd/%1").arg(file.handle());
    struct stat st;
    // The /proc name holds only while file stays open, as its number may be reused afterwards.
    return file.handle() >= 0 && ::stat(QFile::encodeName(opened).constData(), &st) == 0 ? opened : path;
}

bool makePrivateFolders(const QString &folder)
{
    QByteArray native = nativePath(folder);
    // With the slash kept, "/a/b/" would be listed as missing twice, as "/a/b/" and "/a/b".
    while (native.size() > 1 && native.endsWith('/'))
        native.chop(1);
    // The missing folders, deepest first.
    QList<QByteArray> missing;
    QByteArray at = native;
    struct stat st;
    while (!at.isEmpty() && ::stat(at.constData(), &st) != 0) {
        if (errno != ENOENT)
            return false;
        // For "/a/b/c" with only "/a" there, this leaves "/a/b", then "/a/b/c", so each mkdir()
        // finds its parent.
        missing.prepend(at);
        const qsizetype slash = at.lastIndexOf('/');
        at = slash > 0 ? at.left(slash) : QByteArray();
    }
    if (!at.isEmpty() && !S_ISDIR(st.st_mode))
        return false;
    for (const QByteArray &made : missing)
        if (::mkdir(made.constData(), 0700) != 0 && errno != EEXIST)
            return false;
    // EEXIST was let pass above, so what stands there now may not be a folder.
    return missing.isEmpty() || (::stat(native.constData(), &st) == 0 && S_ISDIR(st.st_mode));
}

bool replaceFile(const QString &path, const QByteArray &bytes)
{
    const QByteArray native = nativePath(path);
    static thread_local std::mt19937_64 random{std::random_device{}()};
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        temporary = native + ".tmp-" + QByteArray::number(quint64(random()), 36);
        // O_EXCL and O_NOFOLLOW: a name someone placed meanwhile is never
        // opened, whatever it is.
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;
    bool ok = true;
    qsizetype written = 0;
    while (ok && written < bytes.size()) {
        // write() may take fewer bytes than asked; the next turn goes on from written.
        const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        written += ok ? n : 0;
    }
    // close() stands first so the descriptor is freed even after a failed write; its own error
    // fails the replacement too.
    ok = ::close(fd) == 0 && ok;
    // rename() replaces the directory entry itself, a link included.
    if (!ok || ::rename(temporary.constData(), native.constData()) != 0) {
        ::unlink(temporary.constData());
        return false;
    }
    return true;
}

} // namespace lf
