#include "ui/download/downloaddialog.h"

#include "ui/app/application.h"
#include "ui/app/help.h"
#include "ui/browser/mainwindow.h"
#include "core/download/filetabletexts.h"
#include "core/download/networkerrors.h"
#include "core/download/servicemessages.h"
#include "ui/download/servicetls.h"
#include "ui/settings/passwordvault.h"
#include "ui_downloaddialog.h"

#include <QDate>
#include <QDesktopServices>
#include <QFileInfo>
#include <QHeaderView>
#include <QIcon>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProgressBar>
#include <QSettings>
#include <QSslSocket>
#include <QTextCursor>
#include <QTimer>
#include <QUrl>

#include <cmath>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#endif

namespace {

enum Column { NameColumn, OrderIdColumn, SizeColumn, FileIdColumn, UploadedColumn, DownloadedColumn, ExpiresColumn };

// The pause between two files of a chain.
constexpr int chainPauseMs = 451;
// A test's shorter pause; negative: the program's own.
int testChainPauseMs = -1;
// What a file transfer may hold in memory before it is written, and the
// pieces it is written in.
constexpr qint64 fileReadBufferBytes = 8 * 1024 * 1024;
constexpr qint64 fileWriteChunkBytes = 1024 * 1024;
// Written data is handed to the disk in steps of this size while the
// transfer runs, so the durable save at the end has little left to wait for.
constexpr qint64 fileFlushStepBytes = 8 * 1024 * 1024;

// The size cell's data: the bytes the listed size stands for, the progress
// estimate of a transfer without a length (the cell's text is the locale's).
// Qt::UserRole holds the fewest bytes the file may have.
constexpr int ListedBytesRole = Qt::UserRole + 1;

QString dateText(const FileDate &date, const std::optional<QLocale> &locale)
{
    // An impossible date (2/30, or 0/0/0 for "never") gives an empty cell.
    return lf::fileDateText(QDate(date.year, date.month, date.day), locale);
}

QTableWidgetItem *centredItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setData(Qt::TextAlignmentRole, int(Qt::AlignCenter));
    return item;
}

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

// The progress bar counts in thousandths, so sizes past 2 GiB fit its range.
constexpr int progressSteps = 1000;

} // namespace

DownloadDialog::DownloadDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DownloadDialog)
    , mainWindow(qobject_cast<MainWindow *>(parent))
{
    ui->setupUi(this);
    // Through the icon engine, so a high-density screen gets the sharp image
    // and a dark palette the readable ink.
    ui->image_lbl->setPixmap(
        QIcon(QStringLiteral(":/images/lflogo.png")).pixmap(ui->image_lbl->pixmap().deviceIndependentSize().toSize(),
                                                            devicePixelRatioF()));
    QHeaderView *header = ui->table_widget->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Stretch);
    header->setSectionResizeMode(NameColumn, QHeaderView::ResizeToContents);

    filesShown = false;
    showFiles(true);

    // The account and the folder are the window's; without one there is
    // nowhere files may be written, and the login says so.
    if (mainWindow) {
        accountId = mainWindow->account_id;
        mainWindow->readPasswordNow();
        accountPassword = mainWindow->password;
        portraitDir = QDir(mainWindow->portrait_dir);
    }
    networkManager = new QNetworkAccessManager(this);
    sslConfiguration = lf::serviceSslConfiguration();

    chainTimer = new QTimer(this);
    chainTimer->setSingleShot(true);
    chainTimer->setTimerType(Qt::CoarseTimer);
    chainTimer->setInterval(testChainPauseMs < 0 ? chainPauseMs : testChainPauseMs);
    connect(chainTimer, &QTimer::timeout, this, &DownloadDialog::on_download_btn_clicked);
    ui->chain_lbl->hide();
    ui->file_progress_bar->hide();
    ui->file_progress_bar->setRange(0, progressSteps);

    QSettings store;
    store.beginGroup(QStringLiteral("download"));
    resize(store.value(QStringLiteral("size"), size()).toSize());
    store.endGroup();

    sendLoginRequest();
}

DownloadDialog::~DownloadDialog()
{
    // A running transfer is abandoned: it must not call back into a dialog
    // that is going away, and its unfinished file is discarded (the earlier
    // copy, if any, stays).
    dropReply();
    abandonFile();
    networkManager->deleteLater();
    delete ui;
}

void DownloadDialog::sendLoginRequest()
{
    ui->table_widget->hide();
    ui->debug_text_ed->show();

    if (!QSslSocket::supportsSsl()) {
        ui->debug_text_ed->setPlainText(
            tr("Connection to the server is not possible because SSL is not available on the client.\n"
               "Please contact technical support.\n")
            + tr("SSL library build version: %1\n").arg(QSslSocket::sslLibraryBuildVersionString())
            + tr("SSL library run-time version: %1\n").arg(QSslSocket::sslLibraryVersionString()));
        return;
    }
    if (!mainWindow || !portraitDir.exists() || !portraitDir.isReadable()) {
        ui->debug_text_ed->setPlainText(tr("Portrait directory: %1\ndoes not exist or isn't accessible.\n"
                                           "Open the Settings dialog and select an existing directory.\n")
                                            .arg(mainWindow ? portraitDir.path() : QString()));
        return;
    }
    const QUrl url = lf::serviceUrl();
    if (url.scheme() != QLatin1String("https")) {
        // The message carries the password; it never goes over a plain connection.
        ui->debug_text_ed->setPlainText(
            tr("The service address %1 is not an https address, so the login is not sent.\n")
                .arg(url.toDisplayString()));
        return;
    }

    if (accountPassword.isEmpty() && !mainWindow->passwordProblem.isEmpty()) {
        // A login with an empty password would only be refused as if the
        // user had typed it wrong.
        ui->debug_text_ed->setPlainText(mainWindow->passwordProblem + QLatin1Char('\n') + PasswordVault::howToFix()
                                        + QLatin1Char('\n'));
        return;
    }

    ui->debug_text_ed->setPlainText(tr("Requesting the list of available files..."));
    responseData.clear();
    currentRow = -1;
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    request.setSslConfiguration(sslConfiguration);
    reply = networkManager->post(request, lf::loginRequestBody(accountId, accountPassword));
    followReply();
}

void DownloadDialog::followReply()
{
    connect(reply, &QNetworkReply::finished, this, &DownloadDialog::onFinish);
    connect(reply, &QNetworkReply::sslErrors, this, &DownloadDialog::onSslErrors);
    connect(reply, &QIODevice::readyRead, this, &DownloadDialog::onReadyRead);
    connect(reply, &QNetworkReply::downloadProgress, this, &DownloadDialog::onDownloadProgress);
    setBusy(true);
}

void DownloadDialog::setBusy(bool busy)
{
    // One transfer at a time: reply, outputFile and currentRow describe it.
    ui->download_btn->setEnabled(!busy);
}

void DownloadDialog::abandonFile()
{
    if (outputFile.isOpen()) {
        outputFile.cancelWriting();
        outputFile.commit(); // discards the temporary file
    }
}

void DownloadDialog::dropReply()
{
    if (!reply)
        return;
    disconnect(reply, nullptr, this, nullptr);
    reply->abort();
    reply->deleteLater();
    reply = nullptr;
}

void DownloadDialog::stopForWriteError()
{
    const QString message = tr("Error writing file: ") + outputFile.fileName();
    dropReply();
    abandonFile();
    appendMessage(message);
    chainFailed();
}

void DownloadDialog::chainFailed()
{
    ++chainFailures;
    endChain();
    setBusy(false);
}

void DownloadDialog::endChain()
{
    ui->file_progress_bar->hide();
    if (!chainRunning)
        return;
    chainRunning = false;
    if (chainDone + chainFailures == 0) {
        ui->chain_lbl->hide();
        return;
    }
    // Plural forms come from the translation; the English singular is
    // written out, as no English translation is loaded.
    QString line;
    if (chainFailures == 0)
        line = chainDone == 1 ? tr("1 file downloaded.") : tr("%n files downloaded.", nullptr, chainDone);
    else if (chainDone == 1)
        line = tr("1 file downloaded, %1 failed.").arg(chainFailures);
    else
        line = tr("%n files downloaded, %1 failed.", nullptr, chainDone).arg(chainFailures);
    ui->chain_lbl->setText(line);
    ui->chain_lbl->show();
}

void DownloadDialog::showChainPosition()
{
    int waiting = 0;
    for (int row = 0; row < ui->table_widget->rowCount(); ++row) {
        const QTableWidgetItem *item = ui->table_widget->item(row, NameColumn);
        if (item && item->data(Qt::CheckStateRole).toInt() == Qt::Checked)
            ++waiting;
    }
    const int position = chainDone + chainFailures + 1;
    ui->chain_lbl->setText(tr("Downloading file %1 of %2").arg(position).arg(position + waiting));
    ui->chain_lbl->show();
    ui->file_progress_bar->setRange(0, progressSteps);
    ui->file_progress_bar->setValue(0);
    ui->file_progress_bar->show();
}

void DownloadDialog::onFinish()
{
    QNetworkReply *finished = reply;
    if (!finished)
        return;
    reply = nullptr;
    finished->deleteLater();

    if (finished->error() != QNetworkReply::NoError) {
        ui->debug_text_ed->setPlainText(lf::networkErrorReport(finished));
        if (currentRow >= 0) {
            abandonFile();
            chainFailed();
        }
        setBusy(false);
        return;
    }

    reply = finished;
    onReadyRead();
    if (!reply) // the last bytes could not be written
        return;
    reply = nullptr;

    if (currentRow < 0) {
        appendMessage(tr("Received... 100%"));
        const FileListResult result =
            lf::parseFileList(responseData, [this](const FileEntry &entry) { addFileRow(entry); });
        switch (result.outcome) {
        case FileListOutcome::Complete:
            showFiles(true);
            break;
        case FileListOutcome::NoFiles:
        case FileListOutcome::Refused:
            appendMessage(result.message);
            break;
        case FileListOutcome::Unrecognised:
        case FileListOutcome::EntryFault:
            ui->debug_text_ed->setPlainText(result.message + QLatin1Char('\n')
                                            + QString::fromUtf8(lf::answerText(responseData)));
            break;
        }
        setBusy(false);
        return;
    }

    // Without a length from the server, a connection that ends early looks
    // like a finished transfer: the file list's size tells the two apart.
    const QTableWidgetItem *sizeItem = ui->table_widget->item(currentRow, SizeColumn);
    const qint64 least = sizeItem ? sizeItem->data(Qt::UserRole).toLongLong() : 0;
    if (!finished->header(QNetworkRequest::ContentLengthHeader).isValid() && fileBytes < least) {
        const QString name = QFileInfo(outputFile.fileName()).fileName();
        abandonFile();
        appendMessage(tr("The transfer of %1 ended after %2 bytes, but the file list gives its size as %3 "
                         "(at least %4 bytes). The file was not saved.")
                          .arg(name)
                          .arg(fileBytes)
                          .arg(sizeItem->text())
                          .arg(least));
        chainFailed();
        return;
    }

    // The pause runs from the last byte, whatever the save takes.
    chainTimer->start();
    if (!outputFile.commit()) {
        chainTimer->stop();
        appendMessage(tr("Error writing file: ") + outputFile.fileName());
        chainFailed();
        return;
    }
    ++chainDone;
    ui->file_progress_bar->setValue(progressSteps);
}

void DownloadDialog::onSslErrors(const QList<QSslError> &errors)
{
    // Only reported: the reply then fails, and its error report follows.
    for (const QSslError &error : errors) {
        const QString text = error.errorString();
        if (!text.isEmpty())
            appendMessage(text);
    }
}

void DownloadDialog::onReadyRead()
{
    if (!reply)
        return;
    if (currentRow < 0) {
        responseData += reply->readAll();
        return;
    }
    if (!outputFile.isOpen())
        return;
    // Through one buffer reused for the dialog's life: a fresh allocation
    // per arrival would cost a mapping of new pages each time on a fast link.
    if (writeChunk.isEmpty())
        writeChunk.resize(qsizetype(fileWriteChunkBytes));
    qint64 got;
    while ((got = reply->read(writeChunk.data(), writeChunk.size())) > 0) {
        if (outputFile.write(writeChunk.constData(), got) != got) {
            stopForWriteError();
            return;
        }
        fileBytes += got;
    }
#ifdef Q_OS_LINUX
    if (fileBytes - fileFlushedBytes >= fileFlushStepBytes) {
        // Starts the write-out without waiting for it.
        ::sync_file_range(outputFile.handle(), fileFlushedBytes, fileBytes - fileFlushedBytes, SYNC_FILE_RANGE_WRITE);
        fileFlushedBytes = fileBytes;
    }
#endif
}

void DownloadDialog::onDownloadProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    if (currentRow < 0)
        return;
    qint64 total = bytesTotal;
    if (total <= 0) {
        if (estimatedTotal < 0) {
            const QTableWidgetItem *sizeItem = ui->table_widget->item(currentRow, SizeColumn);
            estimatedTotal = sizeItem ? sizeItem->data(ListedBytesRole).toLongLong() : 0;
        }
        total = estimatedTotal;
        if (total <= 0)
            return;
    }
    // A fast transfer reports progress thousands of times a second: the
    // line and the bar are redrawn only when what they show changes.
    const qint64 percent = bytesReceived * 100 / total;
    if (percent == shownPercent) {
        showFiles(false);
    } else {
        replaceLastLine(tr("Downloaded... %1%").arg(percent));
        shownPercent = percent;
    }
    // An estimate may be passed; the bar stays full then.
    const int steps = int(qMin<qint64>(progressSteps, bytesReceived * progressSteps / total));
    if (steps != ui->file_progress_bar->value())
        ui->file_progress_bar->setValue(steps);
}

void DownloadDialog::on_download_btn_clicked()
{
    QSettings store;
    store.beginGroup(QStringLiteral("download"));
    // Every step of a chain passes here; an unchanged size is not written
    // again, so the next request does not wait for the settings file.
    const QVariant stored = store.value(QStringLiteral("size"));
    if (!stored.isValid() || stored.toSize() != size())
        store.setValue(QStringLiteral("size"), size());
    store.endGroup();

    showFiles(false);
    currentRow = -1;
    int row = 0;
    const int rows = ui->table_widget->rowCount();
    while (row < rows) {
        const QTableWidgetItem *item = ui->table_widget->item(row, NameColumn);
        if (item && item->data(Qt::CheckStateRole).toInt() == Qt::Checked)
            break;
        ++row;
    }
    if (row == rows) {
        showFiles(true);
        endChain();
        setBusy(false);
        if (mainWindow)
            mainWindow->rescanPortraits();
        return;
    }
    if (!chainRunning) {
        chainRunning = true;
        chainDone = 0;
        chainFailures = 0;
    }

    QTableWidgetItem *nameItem = ui->table_widget->item(row, NameColumn);
    nameItem->setData(Qt::CheckStateRole, Qt::Unchecked);
    const QString urlText = nameItem->data(Qt::UserRole).toString();
    const QString name = localFileName(nameItem->text(), urlText, ui->table_widget->item(row, OrderIdColumn)->text(),
                                       ui->table_widget->item(row, FileIdColumn)->text());
    const QUrl url(urlText, QUrl::TolerantMode);
    if (url.scheme() != QLatin1String("https")) {
        // Only the service's own secure addresses are fetched: no plain
        // http, and nothing local (file:, qrc:, data:).
        appendMessage(tr("Refused to download %1: only https addresses are accepted.").arg(name));
        chainFailed();
        return;
    }
    currentRow = row;
    ui->table_widget->item(row, DownloadedColumn)->setText(tr("Now"));
    const QString path = portraitDir.filePath(name);

    abandonFile();
    outputFile.setFileName(path);
    // A link in the portrait directory must not carry a download to a file
    // outside it.
    if (QFileInfo(path).isSymLink() || !outputFile.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        appendMessage(tr("Error opening file for writing: ") + path);
        chainFailed();
        return;
    }
    fileBytes = 0;
    fileFlushedBytes = 0;
    shownPercent = -1;
    estimatedTotal = -1;
    showChainPosition();
    appendMessage(tr("Downloading %1").arg(name));
    QNetworkRequest request(url);
    request.setSslConfiguration(sslConfiguration);
    reply = networkManager->get(request);
    // Flow control: the network thread waits while this much is unread, so
    // a file larger than memory streams through a bounded buffer.
    reply->setReadBufferSize(fileReadBufferBytes);
    followReply();
}

void DownloadDialog::on_messages_btn_clicked()
{
    showFiles(!filesShown);
}

void DownloadDialog::on_help_btn_clicked()
{
    lf::openHelpPage();
}

void DownloadDialog::showFiles(bool show)
{
    if (show == filesShown)
        return;
    filesShown = show;
    ui->table_widget->setVisible(show);
    ui->debug_text_ed->setVisible(!show);
    ui->messages_btn->setText(show ? tr("Messages") : tr("Files"));
}

void DownloadDialog::appendMessage(const QString &text)
{
    if (text.isEmpty())
        return;
    showFiles(false);
    ui->debug_text_ed->appendPlainText(text);
    if (!text.endsWith(QLatin1Char('\n')))
        ui->debug_text_ed->appendPlainText(QStringLiteral("\n"));
}

void DownloadDialog::replaceLastLine(const QString &text)
{
    showFiles(false);
    // The pane's lines are its blocks: the text after the last line feed is
    // the last block. Only that block is edited, and only when it changes,
    // so a fast transfer does not lay the whole pane out again each time.
    QTextCursor cursor(ui->debug_text_ed->document());
    cursor.movePosition(QTextCursor::End);
    cursor.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
    if (cursor.selectedText() == text)
        return;
    cursor.insertText(text);
}

void DownloadDialog::addFileRow(const FileEntry &entry)
{
    QTableWidget *table = ui->table_widget;
    const int row = table->rowCount();
    table->setRowCount(row + 1);

    const QString orderId = QString::number(entry.orderId);
    const QString fileId = QString::number(entry.fileId);
    auto *nameItem = new QTableWidgetItem(entry.subjectName);
    nameItem->setData(Qt::UserRole, entry.imageUrl);
    const bool present = mainWindow && mainWindow->isFileListed(localFileName(entry.subjectName, entry.imageUrl, orderId, fileId));
    nameItem->setData(Qt::CheckStateRole, present ? Qt::Unchecked : Qt::Checked);
    nameItem->setData(Qt::TextAlignmentRole, int(Qt::AlignCenter));
    table->setItem(row, NameColumn, nameItem);

    table->setItem(row, OrderIdColumn, centredItem(orderId));
    // In the English program the described texts; translated, the
    // translation's unit and the locale's number and date forms.
    const std::optional<QLocale> locale = lf::translatedLocale();
    QTableWidgetItem *sizeItem = centredItem(tr("%1 MB").arg(lf::fileSizeNumber(entry.fileSizeMb, locale)));
    sizeItem->setData(Qt::UserRole, leastListedBytes(entry));
    sizeItem->setData(ListedBytesRole, lf::listedBytes(entry.fileSizeMb));
    table->setItem(row, SizeColumn, sizeItem);
    table->setItem(row, FileIdColumn, centredItem(fileId));
    table->setItem(row, UploadedColumn, centredItem(dateText(entry.dateUploaded, locale)));
    table->setItem(row, DownloadedColumn, centredItem(dateText(entry.dateDownloaded, locale)));
    table->setItem(row, ExpiresColumn, centredItem(dateText(entry.dateExpires, locale)));
}

void DownloadDialog::setChainPauseForTesting(int ms)
{
    testChainPauseMs = ms;
}

QString DownloadDialog::localFileName(const QString &name, const QString &url, const QString &orderId,
                                      const QString &fileId)
{
    // The extension: from the leftmost dot of the URL's last segment (query
    // included) to its end.
    qsizetype segmentStart = url.lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype dot = url.indexOf(QLatin1Char('.'), segmentStart);
    const QString extension = dot >= 0 ? url.mid(dot) : QString();

    QString fileName = QStringLiteral("%1_%2_%3%4").arg(name, orderId, fileId, extension);
    static const QString unsafe = QStringLiteral("/\\:*?<>|\"");
    for (QChar &c : fileName) {
        if (c.unicode() < 0x20 || unsafe.contains(c))
            c = QLatin1Char('_');
    }
    return fileName;
}
