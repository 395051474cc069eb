#include "ui/download/downloadchain.h"

#include "core/download/filetabletexts.h"
#include "core/download/localfilename.h"
#include "core/download/networkerrors.h"
#include "core/download/servicemessages.h"
#include "ui/download/servicetls.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslSocket>
#include <QTimer>
#include <QUrl>

#include <cmath>

namespace {

// What a file transfer may hold in memory beyond the writer's queue while
// the writer has no room: the network thread then stops reading the socket,
// so a file larger than memory streams through bounded buffers. While the
// writer takes every byte, the reply is left unbounded instead: with a bound
// the network thread reads the socket only a piece at a time and waits for
// the dialog's thread in between, which holds a fast link well below its pace.
constexpr qint64 heldBackBytes = 2 * 1024 * 1024;
// Unread bytes past which the reply is bounded as well: the bytes the
// network thread hands over and this thread has not yet taken.
constexpr qint64 lagBytes = 2 * 1024 * 1024;

// The fewest bytes a file listed with this size can have: the listed
// megabytes less one unit of their last digit, which covers a size rounded
// either way. 0 when the list gives nothing to go by.
qint64 leastListedBytes(const FileEntry &entry)
{
    const double mb = entry.fileSizeMb - std::fabs(entry.fileSizeResolutionMb);
    if (!std::isfinite(mb) || !(mb > 0) || mb >= 8.0e12)
        return 0;
    return qint64(std::floor(mb * 1024 * 1024));
}

DownloadChain::Clock steadyClock()
{
    QElapsedTimer started;
    started.start();
    return [started] { return started.elapsed(); };
}

} // namespace

DownloadChain::DownloadChain(std::chrono::milliseconds pause, Clock clock, QObject *parent)
    : QObject(parent)
    , clock(clock ? std::move(clock) : steadyClock())
    , networkManager(new QNetworkAccessManager(this))
    , sslConfiguration(lf::serviceSslConfiguration())
    , pauseTimer(new QTimer(this))
{
    pauseTimer->setSingleShot(true);
    pauseTimer->setTimerType(Qt::CoarseTimer);
    pauseTimer->setInterval(pause);
    connect(pauseTimer, &QTimer::timeout, this, [this] {
        // The next file waits for the save of the last one, however long
        // the disk takes; the pause has run meanwhile.
        if (saving)
            stepWhenSaved = true;
        else
            downloadNext();
    });
    // From the writer's thread, so queued: the chain reads on when the disk
    // has taken part of the queue, and stops at a failed write.
    connect(&writer, &lf::DurableFileWriter::roomAgain, this, &DownloadChain::onReadyRead, Qt::QueuedConnection);
    connect(&writer, &lf::DurableFileWriter::writeFailed, this, &DownloadChain::onWriteFailed, Qt::QueuedConnection);
    connect(&writer, &lf::DurableFileWriter::saved, this, &DownloadChain::onSaved, Qt::QueuedConnection);
}

DownloadChain::~DownloadChain()
{
    // A running transfer is abandoned without calling back, and its
    // unfinished file discarded (an earlier copy, if any, stays); a file
    // that arrived whole is still saved.
    dropReply();
    writer.cancel();
}

void DownloadChain::setAccount(const QString &id, const QString &password)
{
    accountId = id;
    accountPassword = password;
}

void DownloadChain::setPortraitFolder(const QString &folder)
{
    folderPath = folder;
}

DownloadChain::LoginCheck DownloadChain::loginCheck() const
{
    if (!QSslSocket::supportsSsl())
        return LoginCheck::NoTls;
    const QDir folder(folderPath);
    if (folderPath.isEmpty() || !folder.exists() || !folder.isReadable())
        return LoginCheck::NoFolder;
    // The message carries the password; it never goes over a plain connection.
    if (lf::serviceUrl().scheme() != QLatin1String("https"))
        return LoginCheck::NotHttps;
    return LoginCheck::Ready;
}

void DownloadChain::logIn()
{
    if (isBusy() || loginCheck() != LoginCheck::Ready)
        return;
    responseData.clear();
    entries.clear();
    listing = true;
    QNetworkRequest request(lf::serviceUrl());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    request.setSslConfiguration(sslConfiguration);
    reply = networkManager->post(request, lf::loginRequestBody(accountId, accountPassword));
    followReply();
}

QString DownloadChain::fileName(int index) const
{
    const FileEntry &entry = file(index);
    return lf::localFileName(entry.subjectName, entry.imageUrl, QString::number(entry.orderId),
                             QString::number(entry.fileId));
}

void DownloadChain::setWanted(int index, bool wanted)
{
    if (index >= 0 && index < entries.size())
        entries[index].wanted = wanted;
}

bool DownloadChain::isBusy() const
{
    return reply || pauseTimer->isActive() || saving;
}

void DownloadChain::followReply()
{
    connect(reply, &QNetworkReply::finished, this, &DownloadChain::onFinish);
    connect(reply, &QNetworkReply::sslErrors, this, &DownloadChain::sslErrors);
    connect(reply, &QIODevice::readyRead, this, &DownloadChain::onReadyRead);
    connect(reply, &QNetworkReply::downloadProgress, this, &DownloadChain::onDownloadProgress);
    setBusy(true);
}

void DownloadChain::setBusy(bool now)
{
    if (busy == now)
        return;
    busy = now;
    emit busyChanged(busy);
}

void DownloadChain::dropReply()
{
    if (!reply)
        return;
    disconnect(reply, nullptr, this, nullptr);
    reply->abort();
    reply->deleteLater();
    reply = nullptr;
}

int DownloadChain::waitingCount() const
{
    int waiting = 0;
    for (const Listed &listed : entries)
        waiting += listed.wanted ? 1 : 0;
    return waiting;
}

qint64 DownloadChain::waitingBytes() const
{
    qint64 bytes = 0;
    for (const Listed &listed : entries)
        bytes += listed.wanted ? lf::listedBytes(listed.entry.fileSizeMb) : 0;
    return bytes;
}

lf::ChainProgress DownloadChain::progress() const
{
    lf::ChainProgress p;
    if (!chainRunning)
        return p;
    const bool fetching = current >= 0 && (reply || saving);
    p.bytesReceived = earlierBytes + (fetching ? fileBytes : 0);
    // A file past its expected size counts as what it brought.
    p.bytesExpected = p.bytesReceived + waitingBytes() + (fetching ? qMax<qint64>(0, fileTotal - fileBytes) : 0);
    p.fileNumber = chainDone + chainFailures + (fetching ? 1 : 0);
    p.fileCount = p.fileNumber + waitingCount();
    p.elapsedMs = clock() - chainStartMs;
    return p;
}

void DownloadChain::downloadNext()
{
    if (isBusy())
        return;
    current = -1;
    int index = 0;
    while (index < entries.size() && !entries.at(index).wanted)
        ++index;
    if (index == entries.size()) {
        if (!chainRunning)
            emit nothingWanted();
        endChain();
        setBusy(false);
        emit allDone();
        return;
    }
    if (!chainRunning) {
        chainRunning = true;
        chainDone = 0;
        chainFailures = 0;
        earlierBytes = 0;
        chainStartMs = clock();
    }

    entries[index].wanted = false;
    emit fileTaken(index);
    const FileEntry &entry = entries.at(index).entry;
    const QString name = fileName(index);
    const QUrl url(entry.imageUrl, QUrl::TolerantMode);
    if (url.scheme() != QLatin1String("https")) {
        // Only the service's own secure addresses are fetched: no plain
        // http, and nothing local (file:, qrc:, data:).
        emit fileRefused(index, name);
        chainFailed();
        return;
    }
    current = index;
    const QDir folder(folderPath);
    // Never through a link, never outside the folder: the writer refuses a
    // link under the name and replaces the entry itself when it saves.
    if (writer.open(folder.path(), name) != lf::DurableFileWriter::Opened::Opened) {
        emit openFailed(index, folder.filePath(name));
        chainFailed();
        return;
    }
    fileBytes = 0;
    fileTotal = lf::listedBytes(entry.fileSizeMb);
    if (fileTotal <= 0)
        fileTotal = -1;
    QNetworkRequest request(url);
    request.setSslConfiguration(sslConfiguration);
    reply = networkManager->get(request);
    reply->setReadBufferSize(0);
    heldBack = false;
    followReply();
    const int number = chainDone + chainFailures + 1;
    emit fileStarted(index, name, number, number + waitingCount());
}

void DownloadChain::onReadyRead()
{
    if (!reply)
        return;
    if (listing) {
        responseData += reply->readAll();
        return;
    }
    if (!writer.isOpen())
        return;
    // Much waiting here tells that this thread falls behind the network's.
    const bool behind = reply->bytesAvailable() > lagBytes;
    if (writer.writeFrom(reply) < 0) {
        stopForWriteError();
        return;
    }
    // The reply's own flow control only while the writer is full (its
    // roomAgain() comes back here) or this thread is behind.
    const bool full = !writer.hasRoom() || behind;
    if (full != heldBack) {
        reply->setReadBufferSize(full ? heldBackBytes : 0);
        heldBack = full;
    }
}

void DownloadChain::onWriteFailed()
{
    // Queued: it may come from a file abandoned since.
    if (reply && !listing && writer.hasFailed())
        stopForWriteError();
}

void DownloadChain::onDownloadProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    if (listing || current < 0)
        return;
    fileBytes = bytesReceived;
    if (bytesTotal > 0)
        fileTotal = bytesTotal;
    emit fileProgress(bytesReceived, bytesTotal > 0 ? bytesTotal : fileTotal);
}

void DownloadChain::stopForWriteError()
{
    const QString path = writer.fileName();
    const int index = current;
    dropReply();
    writer.cancel();
    emit writeFailed(index, path);
    chainFailed();
}

void DownloadChain::chainFailed()
{
    ++chainFailures;
    earlierBytes += fileBytes;
    fileBytes = 0;
    endChain();
    setBusy(false);
}

void DownloadChain::endChain()
{
    if (!chainRunning)
        return;
    chainRunning = false;
    if (chainDone + chainFailures > 0)
        emit chainEnded(chainDone, chainFailures);
}

void DownloadChain::onFinish()
{
    QNetworkReply *finished = reply;
    if (!finished)
        return;
    finished->deleteLater();

    if (finished->error() != QNetworkReply::NoError) {
        reply = nullptr;
        const int index = listing ? -1 : current;
        listing = false;
        emit replyFailed(index, lf::networkErrorReport(finished));
        if (index >= 0) {
            writer.cancel();
            chainFailed();
        }
        setBusy(false);
        return;
    }

    if (listing) {
        responseData += finished->readAll();
        reply = nullptr;
        listing = false;
        emit listReceived();
        const FileListResult result = lf::parseFileList(responseData, [this](const FileEntry &entry) {
            entries.append(Listed{entry, true});
            emit fileListed(int(entries.size()) - 1);
        });
        setBusy(false);
        emit listEnded(result, responseData);
        return;
    }

    // The last bytes, waiting for the disk to take them if it must.
    if (writer.writeFrom(finished, lf::DurableFileWriter::WhenFull::Wait) < 0) {
        stopForWriteError();
        return;
    }
    reply = nullptr;
    fileBytes = writer.size();

    // Without a length from the server, a connection that ends early looks
    // like a finished transfer: the file list's size tells the two apart.
    const qint64 least = leastListedBytes(entries.at(current).entry);
    if (!finished->header(QNetworkRequest::ContentLengthHeader).isValid() && fileBytes < least) {
        writer.cancel();
        emit transferCut(current, fileName(current), fileBytes, least);
        chainFailed();
        return;
    }

    // The pause runs from the last byte, whatever the save takes; the save
    // runs on the writer's thread, so the window never waits for the disk.
    pauseTimer->start();
    saving = true;
    writer.save();
}

void DownloadChain::onSaved(bool ok)
{
    if (!saving)
        return;
    saving = false;
    if (!ok) {
        pauseTimer->stop();
        stepWhenSaved = false;
        emit writeFailed(current, writer.fileName());
        chainFailed();
        return;
    }
    ++chainDone;
    earlierBytes += fileBytes;
    fileBytes = 0;
    emit fileSaved(current);
    if (stepWhenSaved) {
        stepWhenSaved = false;
        downloadNext();
    }
}
