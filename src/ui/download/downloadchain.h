#pragma once

#include "core/download/chainprogress.h"
#include "core/download/filelistparser.h"
#include "core/files/durablefilewriter.h"

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QObject>
#include <QSslConfiguration>
#include <QSslError>
#include <QString>

#include <chrono>
#include <functional>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

// The service's side of "Download files", without a window: logs in, lists
// the files the service offers and fetches the wanted ones one after
// another into the portrait folder, a pause apart, each saved durably under
// its local name only once it is whole. Everything it does is told through
// its signals, in words left to whoever shows it.
class DownloadChain : public QObject
{
    Q_OBJECT

public:
    // A steady clock in milliseconds: the pace, and so the time left, of a
    // chain is measured on it.
    using Clock = std::function<qint64()>;
    // The service's own spacing of requests, from one file's last byte to
    // the next file's request.
    static constexpr std::chrono::milliseconds servicePause{451};

    enum class LoginCheck {
        Ready,
        NoTls,       // the TLS library is missing
        NoFolder,    // the portrait folder is missing or unreadable
        NotHttps,    // the service address would send the password in clear
    };

    // clock: a default one when empty.
    DownloadChain(std::chrono::milliseconds pause, Clock clock, QObject *parent = nullptr);
    ~DownloadChain() override;

    void setAccount(const QString &accountId, const QString &password);
    // Where files are written; nothing is ever written outside it.
    void setPortraitFolder(const QString &folder);
    QDir portraitFolder() const { return QDir(folderPath); }

    // What stands in the way of a login, before anything is sent.
    LoginCheck loginCheck() const;
    // Posts the login request (when loginCheck() is Ready); its answer fills
    // the file list.
    void logIn();

    // The listed files, in the order of the answer, each wanted or not. A
    // file is listed wanted; a step that takes it makes it unwanted.
    int fileCount() const { return int(entries.size()); }
    const FileEntry &file(int index) const { return entries.at(index).entry; }
    QString fileName(int index) const;
    bool isWanted(int index) const { return entries.at(index).wanted; }
    void setWanted(int index, bool wanted);

    // One step of the chain: fetches the first wanted file or, with none
    // left, ends the chain. A step while busy does nothing.
    void downloadNext();
    // A transfer runs or the pause before the next file is pending.
    bool isBusy() const;
    // The index of the file being fetched, -1 for none.
    int currentFile() const { return current; }

    lf::ChainProgress progress() const;

signals:
    void busyChanged(bool busy);
    void sslErrors(const QList<QSslError> &errors);
    // A transfer ended with a transport error: the login's (index -1) or a
    // file's. Nothing further starts.
    void replyFailed(int index, const QString &report);

    // The login's answer is in and is read now: fileListed for each accepted
    // entry, then listEnded with the parser's outcome.
    void listReceived();
    void fileListed(int index);
    void listEnded(const FileListResult &result, const QByteArray &answer);

    // A step took the file (it is no longer wanted).
    void fileTaken(int index);
    // The file's address is not https: it is not fetched, the chain stops.
    void fileRefused(int index, const QString &name);
    // The file cannot be written under path: the chain stops.
    void openFailed(int index, const QString &path);
    // The file's request went out; number of count in this chain.
    void fileStarted(int index, const QString &name, int number, int count);
    // total: the reply's length, else the listed size; -1 when neither tells.
    void fileProgress(qint64 received, qint64 total);
    void writeFailed(int index, const QString &path);
    // A body without a length ended short of the listed size: not saved.
    void transferCut(int index, const QString &name, qint64 bytes, qint64 least);
    void fileSaved(int index);
    // The chain's end, when it fetched or tried anything: done files saved,
    // failed ones not.
    void chainEnded(int done, int failed);
    // A step found no wanted file: after a chain, or a chain that never
    // started (nothingWanted() comes first then).
    void allDone();
    void nothingWanted();

private slots:
    void onFinish();
    void onReadyRead();
    void onDownloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void onWriteFailed();
    void onSaved(bool ok);

private:
    struct Listed
    {
        FileEntry entry;
        bool wanted = true;
    };

    void followReply();
    void setBusy(bool busy);
    void dropReply();
    void stopForWriteError();
    void chainFailed();
    void endChain();
    int waitingCount() const;
    qint64 waitingBytes() const;

    Clock clock;
    QString accountId;
    QString accountPassword;
    QString folderPath;
    QNetworkAccessManager *networkManager;
    // Built once: reading the system's trusted roots takes long enough to
    // stretch the pause between files.
    QSslConfiguration sslConfiguration;
    QTimer *pauseTimer;
    lf::DurableFileWriter writer;
    QList<Listed> entries;
    QNetworkReply *reply = nullptr;
    QByteArray responseData;
    bool listing = false;
    bool heldBack = false;
    bool saving = false;        // the last file's save runs on the writer's thread
    bool stepWhenSaved = false; // the pause ended during it    // the reply's read buffer is bounded while the writer is full
    bool busy = false;
    int current = -1;
    qint64 fileBytes = 0;     // received of the current file
    qint64 fileTotal = -1;    // the current file's expected size, -1 unknown
    bool chainRunning = false;
    int chainDone = 0;
    int chainFailures = 0;
    qint64 chainStartMs = 0;
    qint64 earlierBytes = 0;  // received by the chain's files before the current one
};
