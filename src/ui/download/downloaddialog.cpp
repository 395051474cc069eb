#include "ui/download/downloaddialog.h"

#include "ui/app/application.h"
#include "ui/app/help.h"
#include "ui/browser/mainwindow.h"
#include "core/download/filetabletexts.h"
#include "core/download/localfilename.h"
#include "core/download/servicemessages.h"
#include "ui/download/downloadchain.h"
#include "ui/settings/passwordvault.h"
#include "ui_downloaddialog.h"

#include <QDate>
#include <QHeaderView>
#include <QIcon>
#include <QProgressBar>
#include <QSettings>
#include <QSslSocket>
#include <QTextCursor>

#include <cmath>

namespace {

enum Column { NameColumn, OrderIdColumn, SizeColumn, FileIdColumn, UploadedColumn, DownloadedColumn, ExpiresColumn };

// A test's shorter pause; negative: the program's own.
int testChainPauseMs = -1;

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

// The progress bars count in thousandths, so sizes past 2 GiB fit their range.
constexpr int progressSteps = 1000;

} // namespace

DownloadDialog::DownloadDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DownloadDialog)
    , mainWindow(qobject_cast<MainWindow *>(parent))
    , chain(new DownloadChain(testChainPauseMs < 0 ? DownloadChain::servicePause
                                                   : std::chrono::milliseconds(testChainPauseMs),
                              DownloadChain::Clock(), this))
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
        mainWindow->readPasswordNow();
        chain->setAccount(mainWindow->account_id, mainWindow->password);
        chain->setPortraitFolder(mainWindow->portrait_dir);
    }
    ui->chain_lbl->hide();
    hideProgress();
    ui->file_progress_bar->setRange(0, progressSteps);
    ui->total_progress_bar->setRange(0, progressSteps);
    connectChain();

    QSettings store;
    store.beginGroup(QStringLiteral("download"));
    resize(store.value(QStringLiteral("size"), size()).toSize());
    store.endGroup();

    sendLoginRequest();
}

DownloadDialog::~DownloadDialog()
{
    // The chain goes first: a running transfer must not call back into a
    // dialog that is going away.
    delete chain;
    delete ui;
}

void DownloadDialog::connectChain()
{
    connect(chain, &DownloadChain::busyChanged, ui->download_btn, [this](bool busy) {
        // One transfer at a time, and none over the pause before the next file.
        ui->download_btn->setEnabled(!busy);
    });
    connect(chain, &DownloadChain::sslErrors, this, &DownloadDialog::onSslErrors);
    connect(chain, &DownloadChain::fileProgress, this, &DownloadDialog::onDownloadProgress);
    connect(chain, &DownloadChain::replyFailed, this, [this](int index, const QString &report) {
        ui->debug_text_ed->setPlainText(report);
        if (index >= 0)
            hideProgress();
    });
    connect(chain, &DownloadChain::listReceived, this, [this] { appendMessage(tr("Received... 100%")); });
    connect(chain, &DownloadChain::fileListed, this, [this](int index) { addFileRow(chain->file(index)); });
    connect(chain, &DownloadChain::listEnded, this, &DownloadDialog::showListEnd);
    connect(chain, &DownloadChain::fileTaken, this, [this](int index) {
        ui->table_widget->item(index, NameColumn)->setData(Qt::CheckStateRole, Qt::Unchecked);
    });
    connect(chain, &DownloadChain::fileRefused, this, [this](int, const QString &name) {
        showFailure(tr("Refused to download %1: only https addresses are accepted.").arg(name));
    });
    connect(chain, &DownloadChain::openFailed, this, [this](int index, const QString &path) {
        ui->table_widget->item(index, DownloadedColumn)->setText(tr("Now"));
        showFailure(tr("Error opening file for writing: ") + path);
    });
    connect(chain, &DownloadChain::fileStarted, this, &DownloadDialog::showFileStart);
    connect(chain, &DownloadChain::writeFailed, this,
            [this](int, const QString &path) { showFailure(tr("Error writing file: ") + path); });
    connect(chain, &DownloadChain::transferCut, this,
            [this](int index, const QString &name, qint64 bytes, qint64 least) {
                showFailure(tr("The transfer of %1 ended after %2 bytes, but the file list gives its size as %3 "
                               "(at least %4 bytes). The file was not saved.")
                                .arg(name)
                                .arg(bytes)
                                .arg(ui->table_widget->item(index, SizeColumn)->text())
                                .arg(least));
            });
    connect(chain, &DownloadChain::fileSaved, this, [this] {
        ui->file_progress_bar->setValue(progressSteps);
        showTotal();
    });
    connect(chain, &DownloadChain::chainEnded, this, &DownloadDialog::showChainEnd);
    connect(chain, &DownloadChain::nothingWanted, this, [this] {
        // Said where the user looks: beside the table, which shows again.
        ui->chain_lbl->setText(ui->table_widget->rowCount() == 0
                                   ? tr("There are no files to download.")
                                   : tr("No file is checked: check the files to download, then press Download."));
        ui->chain_lbl->show();
    });
    connect(chain, &DownloadChain::allDone, this, [this] {
        storeSize();
        hideProgress();
        showFiles(true);
        if (mainWindow)
            mainWindow->rescanPortraits();
    });
    // The user's check boxes are the chain's wanted files.
    connect(ui->table_widget, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (item->column() == NameColumn)
            chain->setWanted(item->row(), item->data(Qt::CheckStateRole).toInt() == Qt::Checked);
    });
}

void DownloadDialog::sendLoginRequest()
{
    ui->table_widget->hide();
    ui->debug_text_ed->show();

    switch (chain->loginCheck()) {
    case DownloadChain::LoginCheck::NoTls:
        ui->debug_text_ed->setPlainText(
            tr("Connection to the server is not possible because SSL is not available on the client.\n"
               "Please contact technical support.\n")
            + tr("SSL library build version: %1\n").arg(QSslSocket::sslLibraryBuildVersionString())
            + tr("SSL library run-time version: %1\n").arg(QSslSocket::sslLibraryVersionString()));
        return;
    case DownloadChain::LoginCheck::NoFolder:
        ui->debug_text_ed->setPlainText(tr("Portrait directory: %1\ndoes not exist or isn't accessible.\n"
                                           "Open the Settings dialog and select an existing directory.\n")
                                            .arg(mainWindow ? chain->portraitFolder().path() : QString()));
        return;
    case DownloadChain::LoginCheck::NotHttps:
        // The message carries the password; it never goes over a plain connection.
        ui->debug_text_ed->setPlainText(
            tr("The service address %1 is not an https address, so the login is not sent.\n")
                .arg(lf::serviceUrl().toDisplayString()));
        return;
    case DownloadChain::LoginCheck::Ready:
        break;
    }

    if (mainWindow->password.isEmpty() && !mainWindow->passwordProblem.isEmpty()) {
        // A login with an empty password would only be refused as if the
        // user had typed it wrong.
        ui->debug_text_ed->setPlainText(mainWindow->passwordProblem + QLatin1Char('\n') + PasswordVault::howToFix()
                                        + QLatin1Char('\n'));
        return;
    }

    ui->debug_text_ed->setPlainText(tr("Requesting the list of available files..."));
    chain->logIn();
}

void DownloadDialog::showListEnd(const FileListResult &result, const QByteArray &answer)
{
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
                                        + QString::fromUtf8(lf::answerText(answer)));
        break;
    }
}

void DownloadDialog::showFileStart(int index, const QString &name, int number, int count)
{
    storeSize();
    showFiles(false);
    ui->table_widget->item(index, DownloadedColumn)->setText(tr("Now"));
    ui->chain_lbl->setText(tr("Downloading file %1 of %2").arg(number).arg(count));
    ui->chain_lbl->show();
    shownPercent = -1;
    ui->total_lbl->clear();
    ui->file_progress_bar->setValue(0);
    ui->file_progress_bar->show();
    ui->total_progress_bar->show();
    ui->total_lbl->show();
    showTotal();
    appendMessage(tr("Downloading %1").arg(name));
}

void DownloadDialog::showFailure(const QString &line)
{
    hideProgress();
    appendMessage(line);
}

void DownloadDialog::showChainEnd(int done, int failed)
{
    hideProgress();
    // Plural forms come from the translation; the English singular is
    // written out, as no English translation is loaded.
    QString line;
    if (failed == 0)
        line = done == 1 ? tr("1 file downloaded.") : tr("%n files downloaded.", nullptr, done);
    else if (done == 1)
        line = tr("1 file downloaded, %1 failed.").arg(failed);
    else
        line = tr("%n files downloaded, %1 failed.", nullptr, done).arg(failed);
    ui->chain_lbl->setText(line);
    ui->chain_lbl->show();
}

void DownloadDialog::hideProgress()
{
    ui->file_progress_bar->hide();
    ui->total_progress_bar->hide();
    ui->total_lbl->hide();
}

void DownloadDialog::showTotal()
{
    const lf::ChainProgress progress = chain->progress();
    const int steps = lf::chainProgressSteps(progress, progressSteps);
    // Progress comes thousands of times a second on a fast link: the line
    // is worked out again only when the bar moves or a quarter second has
    // passed.
    const qint64 quarter = progress.elapsedMs / 250;
    if (steps == ui->total_progress_bar->value() && quarter == shownQuarter && !ui->total_lbl->text().isEmpty())
        return;
    shownQuarter = quarter;
    ui->total_progress_bar->setValue(steps);
    // Sizes as the table gives them: megabytes of 1024 x 1024 bytes.
    const QLocale locale = lf::translatedLocale().value_or(QLocale::c());
    const QString bytes = tr("%1 of %2")
                              .arg(locale.formattedDataSize(progress.bytesReceived, 1, QLocale::DataSizeTraditionalFormat),
                                   locale.formattedDataSize(progress.bytesExpected, 1, QLocale::DataSizeTraditionalFormat));
    const QString files = progress.fileCount == 1 ? tr("file 1 of 1")
                                                  : tr("file %1 of %2").arg(progress.fileNumber).arg(progress.fileCount);
    const QString text = tr("%1, %2, %3").arg(files, bytes, timeLeftText(lf::chainTimeLeftMs(progress)));
    if (ui->total_lbl->text() != text)
        ui->total_lbl->setText(text);
}

QString DownloadDialog::timeLeftText(qint64 ms) const
{
    if (ms < 0)
        return tr("working out the time left");
    const qint64 seconds = (ms + 999) / 1000;
    if (seconds <= 1)
        return tr("about 1 second left");
    if (seconds < 60)
        return tr("about %n seconds left", nullptr, int(seconds));
    const qint64 minutes = (seconds + 30) / 60;
    if (minutes <= 1)
        return tr("about 1 minute left");
    if (minutes < 120)
        return tr("about %n minutes left", nullptr, int(minutes));
    return tr("about %n hours left", nullptr, int((minutes + 30) / 60));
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

void DownloadDialog::onDownloadProgress(qint64 bytesReceived, qint64 total)
{
    showTotal();
    if (total <= 0)
        return;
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

void DownloadDialog::storeSize()
{
    QSettings store;
    store.beginGroup(QStringLiteral("download"));
    // Every step of a chain passes here; an unchanged size is not written
    // again, so the next request does not wait for the settings file.
    const QVariant stored = store.value(QStringLiteral("size"));
    if (!stored.isValid() || stored.toSize() != size())
        store.setValue(QStringLiteral("size"), size());
    store.endGroup();
}

void DownloadDialog::on_download_btn_clicked()
{
    storeSize();
    ui->chain_lbl->hide();
    chain->downloadNext();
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
    chain->setWanted(row, !present);

    table->setItem(row, OrderIdColumn, centredItem(orderId));
    // In the English program the described texts; translated, the
    // translation's unit and the locale's number and date forms.
    const std::optional<QLocale> locale = lf::translatedLocale();
    table->setItem(row, SizeColumn, centredItem(tr("%1 MB").arg(lf::fileSizeNumber(entry.fileSizeMb, locale))));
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
    return lf::localFileName(name, url, orderId, fileId);
}
