#include "support/readonlyfolder.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lf::test {

ReadOnlyFolder::ReadOnlyFolder(const QString &path)
    : native(QFile::encodeName(path))
{
    if (::geteuid() != 0) {
        if (::chmod(native.constData(), 0555) == 0 && checkRefuses()) {
            way = Way::Permissions;
            return;
        }
        ::chmod(native.constData(), 0755);
        why = QStringLiteral("the folder's write permission could not be taken away");
        return;
    }
    if (makeImmutable(true)) {
        if (checkRefuses()) {
            way = Way::Immutable;
            return;
        }
        makeImmutable(false);
    }
    const QString immutable = QString::fromLocal8Bit(std::strerror(errno));
    if (::mount(native.constData(), native.constData(), nullptr, MS_BIND, nullptr) == 0) {
        if (::mount(nullptr, native.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0
            && checkRefuses()) {
            way = Way::Mount;
            return;
        }
        ::umount2(native.constData(), MNT_DETACH);
    }
    why = QStringLiteral("running as root, and the folder can be neither made immutable (%1) nor mounted "
                         "read-only (%2)")
              .arg(immutable, QString::fromLocal8Bit(std::strerror(errno)));
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    switch (way) {
    case Way::None:
        break;
    case Way::Permissions:
        ::chmod(native.constData(), 0755);
        break;
    case Way::Immutable:
        makeImmutable(false);
        break;
    case Way::Mount:
        ::umount2(native.constData(), MNT_DETACH);
        break;
    }
}

bool ReadOnlyFolder::makeImmutable(bool on)
{
    const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    const int error = errno;
    ::close(fd);
    errno = error;
    return done;
}

// Tried for real: a file that cannot be made there.
bool ReadOnlyFolder::checkRefuses() const
{
    const QByteArray probe = native + "/.refusal-probe";
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return true;
    ::close(fd);
    ::unlink(probe.constData());
    return false;
}

} // namespace lf::test
