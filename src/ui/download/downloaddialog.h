#pragma once

#include "core/download/filelistparser.h"

#include <QDialog>
#include <QList>
#include <QSslError>
#include <QString>

class DownloadChain;
class MainWindow;

namespace Ui {
class DownloadDialog;
}

// "Download files": shows a DownloadChain, which logs in to the service as
// the dialog opens, lists the files it offers and fetches the checked ones,
// one after another, into the portrait directory. Progress and every problem
// go to the messages pane, which shares the dialog's space with the file
// table; the current file's bar and the chain's total bar run below them.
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
    // One table row per listed file, in the order of the list.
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
    void onSslErrors(const QList<QSslError> &errors);
    void onDownloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void on_download_btn_clicked();
    void on_messages_btn_clicked();
    void on_help_btn_clicked();

private:
    void connectChain();
    void storeSize();
    void showListEnd(const FileListResult &result, const QByteArray &answer);
    void showFileStart(int index, const QString &name, int number, int count);
    void showChainEnd(int done, int failed);
    void showFailure(const QString &line);
    // The total bar and its line of files, bytes and time left.
    void showTotal();
    void hideProgress();
    QString timeLeftText(qint64 ms) const;

    Ui::DownloadDialog *ui;
    MainWindow *mainWindow;
    DownloadChain *chain;
    bool filesShown = false;
    qint64 shownPercent = -1; // the progress line's figure
    qint64 shownQuarter = -1; // when the total line was last worked out, in quarter seconds of the chain
};
