#include "core/browser/folderwatcher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <limits>

#include <sys/stat.h>

namespace lf {

namespace {

QString parentOf(const QString &path)
{
    return QFileInfo(path).absolutePath();
}

// Which folder is at path: its device and inode, or nothing when there is
// no folder. A folder moved away keeps its watch, so the path alone cannot
// tell that another one took its place.
FolderWatcher::Identity identityOf(const QString &path)
{
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISDIR(status.st_mode))
        return {};
    return {quint64(status.st_dev), quint64(status.st_ino)};
}

} // namespace

FolderWatcher::FolderWatcher(QObject *parent)
    : FolderWatcher(Delays{}, parent)
{
}

FolderWatcher::FolderWatcher(const Delays &delays, QObject *parent)
    : QObject(parent)
    , waits(delays)
    , coalescer(delays.quietMs, delays.longestDelayMs)
{
    timer.setSingleShot(true);
    clock.start();
    connect(&watcher, &QFileSystemWatcher::directoryChanged, this, &FolderWatcher::directoryChanged);
    connect(&timer, &QTimer::timeout, this, &FolderWatcher::timeout);
}

void FolderWatcher::setFolder(const QString &path)
{
    const QString absolute = path.isEmpty() ? QString() : QDir::cleanPath(QDir::current().absoluteFilePath(path));
    if (absolute == watchedPath)
        return;
    watchedPath = absolute;
    // Notices of the folder watched before are no longer of interest.
    timer.stop();
    coalescer.take(std::numeric_limits<qint64>::max());
    arm();
}

void FolderWatcher::arm()
{
    const QStringList watched = watcher.directories();
    if (!watched.isEmpty())
        watcher.removePaths(watched);
    armedIdentity = {};
    if (watchedPath.isEmpty())
        return;
    armedIdentity = identityOf(watchedPath);
    if (armedIdentity.exists())
        watcher.addPath(watchedPath);
    armedAbove = nearestAbove();
    if (!armedAbove.isEmpty())
        watcher.addPath(armedAbove);
}

QString FolderWatcher::nearestAbove() const
{
    QString above = parentOf(watchedPath);
    while (!QFileInfo(above).isDir() && above != parentOf(above))
        above = parentOf(above);
    return above != watchedPath && QFileInfo(above).isDir() ? above : QString();
}

void FolderWatcher::directoryChanged(const QString &path)
{
    // The folder removed, moved away or replaced (a folder removed or moved
    // away is no longer watched, one replaced is another folder now): watched
    // anew.
    const QStringList watched = watcher.directories();
    const bool replaced = identityOf(watchedPath) != armedIdentity
                          || (armedIdentity.exists() && !watched.contains(watchedPath));
    // A missing folder's nearest existing folder above may have changed
    // (a folder made on the way down to it, or that one removed).
    const bool aboveMoved = nearestAbove() != armedAbove || (!armedAbove.isEmpty() && !watched.contains(armedAbove));
    if (replaced || aboveMoved)
        arm();
    // Something else beside the folder changed, which is none of its
    // business.
    if (replaced || path == watchedPath)
        notice();
}

void FolderWatcher::notice()
{
    coalescer.notice(clock.elapsed());
    timer.start(int(std::max<qint64>(0, coalescer.dueAt() - clock.elapsed())));
}

void FolderWatcher::timeout()
{
    if (coalescer.take(clock.elapsed()))
        emit changed();
    else if (coalescer.isPending())
        timer.start(int(std::max<qint64>(0, coalescer.dueAt() - clock.elapsed())));
}

} // namespace lf
