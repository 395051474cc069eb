#pragma once

#include "core/download/filelistparser.h"

#include <QByteArray>
#include <QDialog>
#include <QDir>
#include <QList>
#include <QSaveFile>
#include <QSslConfiguration>
#include <QSslError>
#include <QString>

class MainWindow;
class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace Ui {
class DownloadDialog;
}

// "Download files": logs in to the service as the dialog opens, lists the
// files it offers and fetches the checked ones, one after another, into the
// portrait directory. Progress and every problem go to the messages pane,
// which shares the dialog's space with the file table.
class DownloadDialog : public QDialog
{
    Q_OBJECT

public:
    // parent must be the MainWindow: the dialog reads the settings record
    // through it. Posts the login request before returning.
    explicit DownloadDialog(QWidget *parent);
    ~DownloadDialog() override;

    void sendLoginRequest();
    // Shows the table (true) or the messages pane (false).
    void showFiles(bool show);
    void appendMessage(const QString &text);
    void replaceLastLine(const QString &text);
    // The sink of the file list parser: one table row per entry.
    void addFileRow(const FileEntry &entry);

    // The name a listed file is stored under in the portrait directory:
    // "<name>_<order>_<file><extension of the URL>", made a single safe
    // file-name component.
    static QString localFileName(const QString &name, const QString &url, const QString &orderId,
                                 const QString &fileId);

    // The pause between two files of a chain: 451 ms, the service's own
    // spacing of requests. For tests only: dialogs made afterwards pause for
    // ms instead (a negative value restores the program's own pause), so a
    // suite that is not about the pause does not wait for it at every file.
    static void setChainPauseForTesting(int ms);

private slots:
    void onFinish();
    void onSslErrors(const QList<QSslError> &errors);
    void onReadyRead();
    void onDownloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void on_download_btn_clicked();
    void on_messages_btn_clicked();
    void on_help_btn_clicked();

private:
    void followReply();
    void setBusy(bool busy);
    // Stops the running reply without letting it call back.
    void dropReply();
    void abandonFile();
    void stopForWriteError();
    // A chain step that could not fetch its file: counted, and the chain ends.
    void chainFailed();
    // The closing line of a chain, when it fetched or tried anything.
    void endChain();
    // "Downloading file N of M" for the file being fetched.
    void showChainPosition();

    Ui::DownloadDialog *ui;
    MainWindow *mainWindow;
    QString accountId;
    QString accountPassword;
    QNetworkAccessManager *networkManager;
    // Built once: reading the system's trusted roots takes long enough to
    // freeze the window and stretch the pause between files.
    QSslConfiguration sslConfiguration;
    QTimer *chainTimer = nullptr; // the pause before the next file
    QDir portraitDir;
    // Written beside its final name and moved into place only when the
    // transfer is complete, so an earlier copy survives a failed one.
    QSaveFile outputFile;
    QNetworkReply *reply = nullptr;
    QByteArray responseData;
    QByteArray writeChunk; // the file's bytes pass through it on their way to disk
    int currentRow = -1;
    bool filesShown = false;
    qint64 fileBytes = 0;  // bytes of the current file written so far
    qint64 fileFlushedBytes = 0; // of those, handed to the disk
    qint64 shownPercent = -1;    // the progress line's figure
    qint64 estimatedTotal = -1;  // from the size cell, once per file
    bool chainRunning = false;
    int chainDone = 0;     // files fetched and saved in this chain
    int chainFailures = 0; // files of this chain that were not saved
};
