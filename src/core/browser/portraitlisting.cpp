#include "core/browser/portraitlisting.h"

#include "core/files/nativepath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace lf {

QList<PortraitEntry> listPortraitEntries(const QString &directory)
{
    QList<PortraitEntry> entries;
#ifdef Q_OS_UNIX
    DIR *dir = ::opendir(lf::nativePath(directory).constData());
    if (!dir)
        return entries;
    const int dirFd = ::dirfd(dir);
    while (const dirent *e = ::readdir(dir)) {
        if (e->d_name[0] == '.')
            continue; // hidden, and "." and ".."
        bool link = e->d_type == DT_LNK;
        bool file = e->d_type == DT_REG;
        if (e->d_type == DT_UNKNOWN || link) {
            struct stat st;
            if (!link && ::fstatat(dirFd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode))
                link = true;
            // A link counts as what it points at; a broken one as nothing.
            file = ::fstatat(dirFd, e->d_name, &st, 0) == 0 && S_ISREG(st.st_mode);
        }
        if (!file || ::faccessat(dirFd, e->d_name, R_OK, 0) != 0)
            continue;
        // The name's own bytes kept, whatever their encoding.
        entries.append({lf::pathFromNative(QByteArray(e->d_name)), link, quint64(e->d_ino)});
    }
    ::closedir(dir);
    std::sort(entries.begin(), entries.end(),
              [](const PortraitEntry &a, const PortraitEntry &b) { return a.name.compare(b.name) < 0; });
#else
    const QFileInfoList infos = QDir(directory).entryInfoList(QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo &info : infos)
        entries.append({info.fileName(), info.isSymLink(), 0});
#endif
    return entries;
}

quint64 listingStamp(const QList<PortraitEntry> &entries)
{
    // Fixed seeds: equal listings give equal stamps whatever the process's
    // own hash seed.
    quint64 stamp = quint64(entries.size());
    for (const PortraitEntry &entry : entries) {
        const quint64 name = qHash(entry.name, 0x5eed);
        stamp = (stamp ^ name) * 0x100000001b3ULL;
        stamp = (stamp ^ entry.inode) * 0x100000001b3ULL;
        stamp = (stamp ^ quint64(entry.link)) * 0x100000001b3ULL;
    }
    return stamp;
}

} // namespace lf
