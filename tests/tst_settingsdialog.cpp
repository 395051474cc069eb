// The settings dialog with a real main window and settings store: its form,
// how it edits the record, the directory chooser, the configuration export
// and import through the real file dialogs, and the main window's settings
// flow around it.
#include "support/modaldriver.h"
#include "support/testmain.h"
#include "support/urlcatcher.h"

#include "ui/app/help.h"
#include "ui/browser/mainwindow.h"
#include "core/config/configfile.h"
#include "ui/config/ledgerserver.h"
#include "ui/config/settingsdialog.h"
#include "ui/settings/passwordvault.h"

#include <QCheckBox>
#include <QColor>
#include <QDateTime>
#include <QTimeZone>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QAbstractItemView>

namespace {

template <typename T>
T *child(QWidget *parent, const char *name)
{
    T *w = parent->findChild<T *>(QLatin1String(name));
    if (!w)
        qWarning("no child %s", name);
    return w;
}

// What a file dialog showed before it was answered.
struct FileDialogSeen
{
    QString title;
    QString directory;
    QStringList filters;
    QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
    QStringList selected;
    bool shown = false;
};

// Answers the next file dialog with path (or cancels it when path is
// empty); confirms replacing an existing file when asked.
void answerFileDialog(const QString &path, FileDialogSeen *seen = nullptr,
                      const std::function<void()> &afterAccept = {})
{
    lf::test::answerNextModal([=](QWidget *w) {
        auto *dialog = qobject_cast<QFileDialog *>(w);
        if (!dialog)
            return;
        if (seen) {
            seen->shown = true;
            seen->title = dialog->windowTitle();
            seen->directory = dialog->directory().absolutePath();
            seen->filters = dialog->nameFilters();
            seen->mode = dialog->acceptMode();
            seen->selected = dialog->selectedFiles();
        }
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        // As a user would: type the path over whatever the view preselected.
        if (auto *view = dialog->findChild<QAbstractItemView *>("listView"))
            view->selectionModel()->clearSelection();
        auto *nameEdit = dialog->findChild<QLineEdit *>("fileNameEdit");
        QVERIFY(nameEdit);
        nameEdit->setText(path);
        if (dialog->acceptMode() == QFileDialog::AcceptSave && QFileInfo::exists(path))
            lf::test::pressNextMessageBoxButton(QMessageBox::Yes);
        // A dialog that refuses the answer is closed so the test fails instead of hanging.
        QTimer::singleShot(3000, dialog, [dialog] {
            if (dialog->isVisible())
                dialog->reject();
        });
        static_cast<QDialog *>(dialog)->accept();
        if (afterAccept)
            afterAccept();
    });
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray configBytes(const QVariantMap &config)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    lf::writeConfigFile(&buffer, config);
    return buffer.data();
}

// Every key of the store with its value.
QVariantMap storeContents()
{
    QSettings store;
    QVariantMap all;
    for (const QString &key : store.allKeys())
        all.insert(key, store.value(key));
    return all;
}

void makePortrait(const QString &path, QSize size = QSize(40, 50))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QVERIFY(image.save(path, "PNG"));
}

} // namespace

class TestSettingsDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void form_data();
    void form();
    void formLayoutAndOrder();
    void okWritesFieldsIntoRecord();
    void cancelLeavesRecordAndSize();
    void storedSizeIsRestored();
    void passwordIsMasked();
    void directoryChooser_data();
    void directoryChooser();
    void directoryChooserStartsFromRecordEachTime();
    void helpOpensHelpPage();

    void exportWritesStoreWithoutPassword();
    void exportReplacesExistingFileWhole();
    void exportCancelledDoesNothing();
    void exportFailures();
    void importRoundTripKeepsValuesAndTypes();
    void exportHoldsTheSettingsInEffect();
    void importStoresPasswordProtected();
    void importEmptyConfigurationChangesNothing();
    void importFailureWritesNothing_data();
    void importFailureWritesNothing();
    void importCannotOpen();
    void importCancelledDoesNothing();
    void importReloadsRecordAndFields_data();
    void importReloadsRecordAndFields();
    void importKeepsMembersSavedEarlierInTheRun();
    void importReadsEveryStoreValueType_data();
    void importReadsEveryStoreValueType();
    void returnInAFieldPressesOk();

    // The studio's shared print history server.
    void ledgerFieldsSavedAndReadBack();
    void ledgerUntouchedWritesNothing();
    void ledgerPasswordLeftOutOfExport();
    void ledgerPasswordImportedProtected();
    void ledgerUnreadablePasswordKept();
    void dialogFitsItsFields();

    void flowShowsMenuBar();
    void flowRescansOnlyWhenFolderTextChanges();
    void flowRepreviewsWhenCropFrameChanges();

private:
    QTemporaryDir *work = nullptr;
    QString folderA, folderB;
};

void TestSettingsDialog::init()
{
    work = new QTemporaryDir;
    QVERIFY(work->isValid());
    QDir::setCurrent(work->path());
    folderA = work->filePath("a");
    folderB = work->filePath("b");
    QDir().mkpath(folderA);
    QDir().mkpath(folderB);
    makePortrait(folderA + "/a1.png");
    makePortrait(folderA + "/a2.png");
    makePortrait(folderB + "/b1.png");
    QSettings store;
    store.clear();
    store.setValue("settings/portrait_dir", folderA);
}

void TestSettingsDialog::cleanup()
{
    QSettings().clear();
    QDir::setCurrent(QDir::tempPath());
    delete work;
    work = nullptr;
}

void TestSettingsDialog::form_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("buddy");
    QTest::newRow("label") << "label" << "&Account ID:" << "account_id_ed";
    QTest::newRow("label_2") << "label_2" << "&Password:" << "password_ed";
    QTest::newRow("label_3") << "label_3" << "Po&rtrait folder:" << "portrait_dir_ed";
    QTest::newRow("portrait_dir_btn") << "portrait_dir_btn" << "..." << "";
    QTest::newRow("show_menu_check") << "show_menu_check" << "Show appication &menu" << "";
    QTest::newRow("confirm_file_deletion") << "confirm_file_deletion" << "Confirm file &deletion" << "";
    QTest::newRow("show_instructions_check") << "show_instructions_check" << "Show print &instructions" << "";
    QTest::newRow("show_crop_frame") << "show_crop_frame" << "Show crop frame" << "";
    QTest::newRow("advanced_print_check") << "advanced_print_check" << "Advanced print dialog" << "";
    QTest::newRow("print_frames_check") << "print_frames_check" << "Print cutting frames" << "";
    QTest::newRow("help_btn") << "help_btn" << "Help" << "";
    QTest::newRow("export_btn") << "export_btn" << "Export" << "";
    QTest::newRow("import_btn") << "import_btn" << "Import" << "";
    QTest::newRow("cancel_btn") << "cancel_btn" << "Cancel" << "";
    QTest::newRow("ok_btn") << "ok_btn" << "OK" << "";
    QTest::newRow("status_lbl") << "status_lbl" << "" << "";
}

void TestSettingsDialog::form()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, buddy);
    MainWindow window;
    SettingsDialog dialog(&window);
    QWidget *w = dialog.findChild<QWidget *>(name);
    QVERIFY(w);
    QCOMPARE(w->property("text").toString(), text);
    if (auto *label = qobject_cast<QLabel *>(w); label && !buddy.isEmpty()) {
        QVERIFY(label->buddy());
        QCOMPARE(label->buddy()->objectName(), buddy);
    }
}

void TestSettingsDialog::formLayoutAndOrder()
{
    MainWindow window;
    SettingsDialog dialog(&window);
    QCOMPARE(dialog.objectName(), QString("SettingsDialog"));
    QCOMPARE(dialog.windowTitle(), QString("Settings"));
    QVERIFY(!dialog.windowIcon().isNull());
    QCOMPARE(dialog.size(), QSize(670, 430));
    QCOMPARE(child<QLineEdit>(&dialog, "account_id_ed")->text(), QString());

    // Places in the two grids.
    const struct { const char *grid; const char *widget; int row, column; } places[] = {
        {"gridLayout", "label", 0, 0},
        {"gridLayout", "account_id_ed", 0, 1},
        {"gridLayout", "label_2", 1, 0},
        {"gridLayout", "password_ed", 1, 1},
        {"gridLayout", "label_3", 2, 0},
        {"gridLayout", "portrait_dir_ed", 2, 1},
        {"gridLayout", "portrait_dir_btn", 2, 2},
        {"gridLayout_2", "show_menu_check", 0, 0},
        {"gridLayout_2", "confirm_file_deletion", 0, 1},
        {"gridLayout_2", "show_instructions_check", 1, 0},
        {"gridLayout_2", "show_crop_frame", 1, 1},
        {"gridLayout_2", "advanced_print_check", 2, 0},
        {"gridLayout_2", "print_frames_check", 2, 1},
    };
    for (const auto &place : places) {
        auto *grid = dialog.findChild<QGridLayout *>(place.grid);
        QVERIFY(grid);
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(child<QWidget>(&dialog, place.widget)), &row, &column, &rowSpan,
                              &columnSpan);
        QCOMPARE(QPoint(column, row), QPoint(place.column, place.row));
    }
    auto *line = child<QFrame>(&dialog, "line");
    QCOMPARE(line->frameShape(), QFrame::HLine);
    QCOMPARE(line->frameShadow(), QFrame::Sunken);
    QVERIFY(dialog.findChild<QGridLayout *>("gridLayout_3"));
    auto *row = dialog.findChild<QHBoxLayout *>("horizontalLayout");
    QVERIFY(row);
    QStringList buttons;
    for (int i = 0; i < row->count(); ++i)
        buttons << (row->itemAt(i)->widget() ? row->itemAt(i)->widget()->objectName() : QString("spacer"));
    QCOMPARE(buttons, QStringList({"help_btn", "spacer", "export_btn", "import_btn", "spacer", "cancel_btn",
                                   "ok_btn"}));

    // Tab order of the first seven widgets.
    const QStringList order{"account_id_ed",   "password_ed",           "portrait_dir_ed",      "portrait_dir_btn",
                            "show_menu_check", "show_instructions_check", "confirm_file_deletion"};
    QWidget *w = child<QWidget>(&dialog, "account_id_ed");
    for (qsizetype i = 1; i < order.size(); ++i) {
        w = w->nextInFocusChain();
        while (w->focusPolicy() == Qt::NoFocus)
            w = w->nextInFocusChain();
        QCOMPARE(w->objectName(), order[i]);
    }
}

void TestSettingsDialog::okWritesFieldsIntoRecord()
{
    MainWindow window;
    window.account_id = "acct";
    window.password = "pw";
    window.help_dir = "/help";
    window.integrated_calibration = true;
    window.show_menu = true;
    window.confirm_del = false;
    window.show_crop_frame = true;
    window.print_8x10 = 4;

    SettingsDialog dialog(&window);
    QCOMPARE(child<QLineEdit>(&dialog, "account_id_ed")->text(), QString("acct"));
    QCOMPARE(child<QLineEdit>(&dialog, "password_ed")->text(), QString("pw"));
    QCOMPARE(child<QLineEdit>(&dialog, "portrait_dir_ed")->text(), folderA);
    QCOMPARE(child<QCheckBox>(&dialog, "show_menu_check")->checkState(), Qt::Checked);
    QCOMPARE(child<QCheckBox>(&dialog, "show_crop_frame")->checkState(), Qt::Checked);
    QCOMPARE(child<QCheckBox>(&dialog, "confirm_file_deletion")->checkState(), Qt::Unchecked);

    child<QLineEdit>(&dialog, "account_id_ed")->setText("  other ");
    child<QLineEdit>(&dialog, "password_ed")->setText("");
    child<QLineEdit>(&dialog, "portrait_dir_ed")->setText(folderB + "/ ");
    child<QCheckBox>(&dialog, "show_menu_check")->setChecked(false);
    child<QCheckBox>(&dialog, "show_instructions_check")->setChecked(true);
    child<QCheckBox>(&dialog, "confirm_file_deletion")->setChecked(true);
    child<QCheckBox>(&dialog, "show_crop_frame")->setChecked(false);
    child<QCheckBox>(&dialog, "print_frames_check")->setChecked(true);
    child<QCheckBox>(&dialog, "advanced_print_check")->setChecked(true);
    dialog.resize(700, 350);
    child<QPushButton>(&dialog, "ok_btn")->click();

    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(window.account_id, QString("  other "));
    QCOMPARE(window.password, QString());
    QCOMPARE(window.portrait_dir, folderB + "/ ");
    QCOMPARE(window.show_menu, false);
    QCOMPARE(window.show_instructions, true);
    QCOMPARE(window.confirm_del, true);
    QCOMPARE(window.show_crop_frame, false);
    QCOMPARE(window.print_frames, true);
    QCOMPARE(window.advanced_print_dialog, true);
    // Not the dialog's to change.
    QCOMPARE(window.help_dir, QString("/help"));
    QCOMPARE(window.integrated_calibration, true);
    QCOMPARE(window.print_8x10, 4);

    QSettings store;
    QCOMPARE(store.value("settings/size").toSize(), QSize(700, 350));
    // The record itself reaches the store only when the main window closes.
    QCOMPARE(store.value("settings/account_id"), QVariant());
}

void TestSettingsDialog::cancelLeavesRecordAndSize()
{
    MainWindow window;
    window.account_id = "acct";
    SettingsDialog dialog(&window);
    child<QLineEdit>(&dialog, "account_id_ed")->setText("changed");
    child<QCheckBox>(&dialog, "show_menu_check")->setChecked(true);
    dialog.resize(800, 500);
    child<QPushButton>(&dialog, "cancel_btn")->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(window.account_id, QString("acct"));
    QCOMPARE(window.show_menu, false);
    QVERIFY(!QSettings().contains("settings/size"));
}

void TestSettingsDialog::storedSizeIsRestored()
{
    QSettings().setValue("settings/size", QSize(720, 400));
    MainWindow window;
    SettingsDialog dialog(&window);
    QCOMPARE(dialog.size(), QSize(720, 400));
}

void TestSettingsDialog::passwordIsMasked()
{
    MainWindow window;
    window.password = "s3cret";
    SettingsDialog dialog(&window);
    dialog.show();
    auto *edit = child<QLineEdit>(&dialog, "password_ed");
    QCOMPARE(edit->echoMode(), QLineEdit::Password);
    QCOMPARE(edit->displayText(), QString(6, QChar(edit->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter))));
    QVERIFY(!edit->displayText().contains("s3cret"));
}

void TestSettingsDialog::directoryChooser_data()
{
    QTest::addColumn<QString>("start");       // the record's portrait_dir, in the work folder
    QTest::addColumn<bool>("absolute");       // made absolute, or kept as typed
    QTest::addColumn<QString>("openedIn");    // relative to the work folder
    QTest::addColumn<QString>("preselected");

    QTest::newRow("absolute") << "a" << true << "." << "a";
    QTest::newRow("default") << "./portraits" << false << "." << "portraits";
    QTest::newRow("no slash") << "b" << false << "." << "b";
    QTest::newRow("nested") << "a/deep" << true << "a" << "deep";
}

void TestSettingsDialog::directoryChooser()
{
    QFETCH(QString, start);
    QFETCH(bool, absolute);
    QFETCH(QString, openedIn);
    QFETCH(QString, preselected);
    QDir().mkpath(work->filePath("portraits"));
    QDir().mkpath(work->filePath("a/deep"));

    MainWindow window;
    window.portrait_dir = absolute ? work->filePath(start) : start;
    SettingsDialog dialog(&window);
    auto *field = child<QLineEdit>(&dialog, "portrait_dir_ed");
    field->setText("typed");

    FileDialogSeen seen;
    answerFileDialog(folderB, &seen);
    child<QToolButton>(&dialog, "portrait_dir_btn")->click();
    QVERIFY(seen.shown);
    QCOMPARE(seen.title, QString("Select a Portrait directory"));
    QCOMPARE(QDir(seen.directory).canonicalPath(), QDir(work->filePath(openedIn)).canonicalPath());
    QCOMPARE(seen.selected.size(), 1);
    QCOMPARE(QFileInfo(seen.selected.first()).fileName(), preselected);
    QCOMPARE(field->text(), folderB);
    QCOMPARE(window.portrait_dir.isEmpty(), false); // only OK changes the record
}

void TestSettingsDialog::directoryChooserStartsFromRecordEachTime()
{
    MainWindow window;
    SettingsDialog dialog(&window);
    auto *field = child<QLineEdit>(&dialog, "portrait_dir_ed");

    answerFileDialog(folderB);
    child<QToolButton>(&dialog, "portrait_dir_btn")->click();
    QCOMPARE(field->text(), folderB);

    FileDialogSeen seen;
    answerFileDialog(QString(), &seen); // cancelled
    child<QToolButton>(&dialog, "portrait_dir_btn")->click();
    QVERIFY(seen.shown);
    QCOMPARE(QFileInfo(seen.selected.value(0)).fileName(), QString("a"));
    QCOMPARE(field->text(), folderB);
}

void TestSettingsDialog::helpOpensHelpPage()
{
    lf::test::UrlCatcher catcher({"https"});
    MainWindow window;
    SettingsDialog dialog(&window);
    child<QPushButton>(&dialog, "help_btn")->click();
    QCOMPARE(catcher.urls, QList<QUrl>{QUrl(QString::fromLatin1(helpPageUrl))});
    QVERIFY(catcher.urls.first().path() == "/help/" && catcher.urls.first().scheme() == "https");
}

void TestSettingsDialog::exportWritesStoreWithoutPassword()
{
    {
        QSettings store;
        store.setValue("settings/password", PasswordVault().protect("s3cret"));
        store.setValue("settings/show_menu", true);
        store.setValue("main_window/size", QSize(1201, 491));
        store.setValue("printer/print_5x7", 3);
        store.setValue("foreign/key", QStringList{"x", "y"});
    }
    MainWindow window;
    SettingsDialog dialog(&window);
    const QString path = work->filePath("exported"); // no extension
    FileDialogSeen seen;
    answerFileDialog(path, &seen);
    child<QPushButton>(&dialog, "export_btn")->click();

    QCOMPARE(seen.title, QString("Save configuration as"));
    QCOMPARE(seen.mode, QFileDialog::AcceptSave);
    QCOMPARE(seen.filters, QStringList{"All files (*.*)"});
    QCOMPARE(QDir(seen.directory).canonicalPath(), QDir(work->path()).canonicalPath());
    QCOMPARE(child<QLabel>(&dialog, "status_lbl")->text(), QString("Configuration exportrted"));

    QVariantMap expected = storeContents();
    QVERIFY(expected.remove("settings/password"));
    const QByteArray bytes = readFile(path);
    QCOMPARE(bytes, configBytes(expected));
    QVERIFY(!bytes.contains("s3cret"));
    QVERIFY(!bytes.contains(QByteArray("p\0a\0s\0s\0w\0o\0r\0d", 15)));
}

void TestSettingsDialog::exportReplacesExistingFileWhole()
{
    const QString path = work->filePath("old.cfg");
    writeFile(path, QByteArray(100000, 'x'));
    MainWindow window;
    SettingsDialog dialog(&window);
    answerFileDialog(path);
    child<QPushButton>(&dialog, "export_btn")->click();
    QCOMPARE(child<QLabel>(&dialog, "status_lbl")->text(), QString("Configuration exportrted"));
    QVariantMap expected = storeContents();
    expected.remove("settings/password"); // the record's, written first
    QCOMPARE(readFile(path), configBytes(expected));
}

void TestSettingsDialog::exportCancelledDoesNothing()
{
    MainWindow window;
    SettingsDialog dialog(&window);
    auto *status = child<QLabel>(&dialog, "status_lbl");
    status->setText("earlier");
    FileDialogSeen seen;
    answerFileDialog(QString(), &seen);
    child<QPushButton>(&dialog, "export_btn")->click();
    QVERIFY(seen.shown);
    QCOMPARE(status->text(), QString("earlier"));
    QCOMPARE(QDir(work->path()).entryList(QDir::Files), QStringList());
}

void TestSettingsDialog::exportFailures()
{
    MainWindow window;
    SettingsDialog dialog(&window);
    auto *status = child<QLabel>(&dialog, "status_lbl");

    const QString missing = work->filePath("gone/conf.cfg");
    answerFileDialog(missing);
    child<QPushButton>(&dialog, "export_btn")->click();
    QCOMPARE(status->text(), QString("Can't open for writing: %1").arg(missing));

    // Opens, but nothing can be written: a full disk is not reported as success.
    if (!QFileInfo::exists("/dev/full"))
        QSKIP("no /dev/full");
    answerFileDialog("/dev/full");
    child<QPushButton>(&dialog, "export_btn")->click();
    QCOMPARE(status->text(), QString("Export failed"));
}

void TestSettingsDialog::importRoundTripKeepsValuesAndTypes()
{
    {
        QSettings store;
        store.setValue("settings/show_menu", true);
        store.setValue("main_window/size", QSize(1000, 400));
        store.setValue("main_window/split", QByteArray("\0\1\2", 3));
        store.setValue("printer/media_width", 8.5);
        store.setValue("printer/print_8x10", 2);
        store.setValue("open/dir", "/pictures");
    }
    MainWindow window;
    SettingsDialog dialog(&window);
    const QString path = work->filePath("round.trip.conf");
    answerFileDialog(path);
    child<QPushButton>(&dialog, "export_btn")->click();
    // What was exported: the store with the window's record written into it.
    const QVariantMap before = storeContents();
    QCOMPARE(before.value("open/dir"), QVariant("/pictures"));
    QCOMPARE(before.value("printer/media_width"), QVariant(8.5));

    {
        QSettings store;
        store.setValue("settings/show_menu", false);
        store.setValue("main_window/size", QSize(1, 1));
        store.remove("open/dir");
        store.setValue("printer/print_8x10", "not a number");
        store.setValue("extra/kept", 5);
    }
    FileDialogSeen seen;
    answerFileDialog(path, &seen);
    child<QPushButton>(&dialog, "import_btn")->click();
    QCOMPARE(seen.title, QString("Open configuration"));
    QCOMPARE(seen.mode, QFileDialog::AcceptOpen);
    QCOMPARE(seen.filters, QStringList{"All files (*.*)"});
    QCOMPARE(child<QLabel>(&dialog, "status_lbl")->text(), QString("Configuration imported"));

    QVariantMap after = storeContents();
    QCOMPARE(after.take("extra/kept"), QVariant(5)); // not in the file: kept
    QCOMPARE(after.keys(), before.keys());
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        QCOMPARE(after.value(it.key()).metaType(), it.value().metaType());
        QCOMPARE(after.value(it.key()), it.value());
    }
}

// Settings changed with OK earlier in the run are in the record, not yet in
// the store: the export holds them all the same, and importing that file
// back changes nothing, neither now nor when the window closes.
void TestSettingsDialog::exportHoldsTheSettingsInEffect()
{
    {
        QSettings store;
        store.setValue("settings/print_frames", false);
        store.setValue("settings/account_id", "at-start");
        store.setValue("printer/print_5x7", 1);
    }
    const QString path = work->filePath("in-effect.cfg");
    MainWindow window;
    auto *settingsButton = child<QToolButton>(&window, "settings_btn");
    lf::test::answerNextModal([&](QWidget *w) {
        auto *dialog = qobject_cast<SettingsDialog *>(w);
        if (!dialog)
            return;
        child<QCheckBox>(dialog, "print_frames_check")->setChecked(true);
        child<QLineEdit>(dialog, "account_id_ed")->setText("changed-today");
        child<QPushButton>(dialog, "ok_btn")->click();
    });
    settingsButton->click();
    window.print_5x7 = 4; // as a print dialog leaves it
    QCOMPARE(window.print_frames, true);

    QVariantMap exported, afterImport;
    QStringList statuses;
    bool framesChecked = false;
    lf::test::answerNextModal([&](QWidget *w) {
        auto *dialog = qobject_cast<SettingsDialog *>(w);
        if (!dialog)
            return;
        auto *status = child<QLabel>(dialog, "status_lbl");
        answerFileDialog(path);
        child<QPushButton>(dialog, "export_btn")->click();
        statuses << status->text();
        exported = storeContents();
        answerFileDialog(path);
        child<QPushButton>(dialog, "import_btn")->click();
        statuses << status->text();
        afterImport = storeContents();
        framesChecked = child<QCheckBox>(dialog, "print_frames_check")->isChecked();
        child<QPushButton>(dialog, "ok_btn")->click();
    });
    settingsButton->click();
    QCOMPARE(statuses, (QStringList{"Configuration exportrted", "Configuration imported"}));
    QVERIFY(framesChecked);

    QVariantMap config;
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(lf::readConfigFile(&file, &config));
    }
    QCOMPARE(config.value("settings/print_frames").toBool(), true);
    QCOMPARE(config.value("settings/account_id").toString(), QString("changed-today"));
    QCOMPARE(config.value("printer/print_5x7").toInt(), 4);
    QVERIFY(!config.contains("settings/password"));

    QCOMPARE(afterImport, exported);
    QCOMPARE(window.print_frames, true);
    QCOMPARE(window.account_id, QString("changed-today"));
    QCOMPARE(window.print_5x7, 4);
    window.close();
    QSettings store;
    QCOMPARE(store.value("settings/print_frames").toBool(), true);
    QCOMPARE(store.value("settings/account_id").toString(), QString("changed-today"));
    QCOMPARE(store.value("printer/print_5x7").toInt(), 4);
}

void TestSettingsDialog::importStoresPasswordProtected()
{
    const QString path = work->filePath("with-password");
    writeFile(path, configBytes({{"settings/password", "imp0rted"}, {"settings/account_id", "acct"}}));
    MainWindow window;
    SettingsDialog dialog(&window);
    answerFileDialog(path);
    child<QPushButton>(&dialog, "import_btn")->click();
    QCOMPARE(child<QLabel>(&dialog, "status_lbl")->text(), QString("Configuration imported"));

    const QString stored = QSettings().value("settings/password").toString();
    QVERIFY(!stored.contains("imp0rted"));
    QVERIFY(PasswordVault::formOf(stored) != PasswordVault::Form::Plain);
    QCOMPARE(PasswordVault().reveal(stored), QString("imp0rted"));
    // Nor does the settings file hold it in the clear.
    QVERIFY(!readFile(QSettings().fileName()).contains("imp0rted"));
    QCOMPARE(window.password, QString("imp0rted"));
}

void TestSettingsDialog::importEmptyConfigurationChangesNothing()
{
    const QVariantMap before = storeContents();
    const QString path = work->filePath("empty.cfg");
    writeFile(path, QByteArray(4, '\0'));
    MainWindow window;
    SettingsDialog dialog(&window);
    answerFileDialog(path);
    child<QPushButton>(&dialog, "import_btn")->click();
    QCOMPARE(child<QLabel>(&dialog, "status_lbl")->text(), QString("Configuration imported"));
    QCOMPARE(storeContents(), before);
    QCOMPARE(window.portrait_dir, folderA);
}

void TestSettingsDialog::importFailureWritesNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = configBytes({{"settings/account_id", "new"}, {"settings/show_menu", true},
                                         {"zz/last", 1}});
    QTest::newRow("zero bytes") << QByteArray();
    QTest::newRow("cut inside the second entry") << good.left(good.size() - 20);
    QTest::newRow("cut inside the last value") << good.left(good.size() - 2);
    QByteArray more = good;
    more[3] = 4; // claims one entry more than follows
    QTest::newRow("count larger than entries") << more;
    QByteArray null = good;
    null.replace(0, 4, QByteArray(4, '\xff'));
    QTest::newRow("null count") << null;
    QTest::newRow("huge list") << QByteArray::fromHex("00000001 00000002 006b 0000000b 00 fffffff0 00000000");
}

void TestSettingsDialog::importFailureWritesNothing()
{
    QFETCH(QByteArray, bytes);
    QSettings().setValue("settings/account_id", "old");
    const QVariantMap before = storeContents();
    const QString path = work->filePath("damaged.cfg");
    writeFile(path, bytes);

    MainWindow window;
    SettingsDialog dialog(&window);
    answerFileDialog(path);
    child<QPushButton>(&dialog, "import_btn")->click();
    QCOMPARE(child<QLabel>(&dialog, "status_lbl")->text(), QString("Import failed"));
    QCOMPARE(storeContents(), before);
    QCOMPARE(window.account_id, QString("old"));
    QCOMPARE(child<QLineEdit>(&dialog, "account_id_ed")->text(), QString("old"));
}

void TestSettingsDialog::importCannotOpen()
{
    const QString path = work->filePath("vanishing.cfg");
    writeFile(path, configBytes({{"k", 1}}));
    MainWindow window;
    SettingsDialog dialog(&window);
    // The file goes away between the choice and the opening.
    answerFileDialog(path, nullptr, [path] { QFile::remove(path); });
    child<QPushButton>(&dialog, "import_btn")->click();
    QCOMPARE(child<QLabel>(&dialog, "status_lbl")->text(), QString("Can't open for reading: %1").arg(path));
    QVERIFY(!QSettings().contains("k"));
}

void TestSettingsDialog::importCancelledDoesNothing()
{
    const QVariantMap before = storeContents();
    MainWindow window;
    SettingsDialog dialog(&window);
    auto *status = child<QLabel>(&dialog, "status_lbl");
    status->setText("earlier");
    FileDialogSeen seen;
    answerFileDialog(QString(), &seen);
    child<QPushButton>(&dialog, "import_btn")->click();
    QVERIFY(seen.shown);
    QCOMPARE(status->text(), QString("earlier"));
    QCOMPARE(storeContents(), before);
}

void TestSettingsDialog::importReloadsRecordAndFields_data()
{
    QTest::addColumn<QString>("closeWith");
    QTest::newRow("OK") << "ok_btn";
    QTest::newRow("Cancel") << "cancel_btn";
}

// An import made through the main window's settings command survives the
// dialog's OK or Cancel and the main window's own write at close.
void TestSettingsDialog::importReloadsRecordAndFields()
{
    QFETCH(QString, closeWith);
    const QString path = work->filePath("moved.cfg");
    writeFile(path, configBytes({{"settings/account_id", "imported"},
                                 {"settings/password", "imp0rted"},
                                 {"settings/portrait_dir", folderB},
                                 {"settings/show_menu", true},
                                 {"settings/show_crop_frame", "true"},
                                 {"printer/print_16x20", 7},
                                 {"main_window/size", QSize(900, 300)},
                                 {"about/pos", QPoint(5, 6)}}));

    MainWindow window;
    auto *menuBar = window.findChild<QMenuBar *>("menubar");
    auto *list = window.findChild<QListWidget *>("job_list");
    QCOMPARE(list->count(), 2);
    QVERIFY(menuBar->isHidden());

    QString accountField, passwordField, folderField;
    bool menuChecked = false;
    lf::test::answerNextModal([&](QWidget *w) {
        auto *dialog = qobject_cast<SettingsDialog *>(w);
        if (!dialog)
            return;
        answerFileDialog(path);
        child<QPushButton>(dialog, "import_btn")->click();
        accountField = child<QLineEdit>(dialog, "account_id_ed")->text();
        passwordField = child<QLineEdit>(dialog, "password_ed")->text();
        folderField = child<QLineEdit>(dialog, "portrait_dir_ed")->text();
        menuChecked = child<QCheckBox>(dialog, "show_menu_check")->isChecked();
        child<QPushButton>(dialog, closeWith.toLatin1().constData())->click();
    });
    child<QToolButton>(&window, "settings_btn")->click();

    QCOMPARE(accountField, QString("imported"));
    QCOMPARE(passwordField, QString("imp0rted"));
    QCOMPARE(folderField, folderB);
    QVERIFY(menuChecked);
    QCOMPARE(window.account_id, QString("imported"));
    QCOMPARE(window.password, QString("imp0rted"));
    QCOMPARE(window.show_crop_frame, true);
    QCOMPARE(window.print_16x20, 7);
    // Applied as after any settings change: menu bar and the new folder.
    QVERIFY(!menuBar->isHidden());
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->item(0)->text(), QString("b1.png"));

    window.resize(1100, 480);
    window.close();
    QSettings store;
    QCOMPARE(store.value("settings/account_id"), QVariant("imported"));
    QCOMPARE(store.value("settings/portrait_dir").toString(), folderB);
    QCOMPARE(store.value("settings/show_menu").toBool(), true);
    QCOMPARE(store.value("printer/print_16x20").toInt(), 7);
    QCOMPARE(PasswordVault().reveal(store.value("settings/password").toString()), QString("imp0rted"));
    QCOMPARE(store.value("about/pos").toPoint(), QPoint(5, 6));
    // The window's geometry is its own: written at close as it stands.
    QCOMPARE(store.value("main_window/size").toSize(), QSize(1100, 480));
}

// Members saved with OK earlier in the run are not the store's yet; an import
// of a file that lacks their keys must not bring the old values back.
void TestSettingsDialog::importKeepsMembersSavedEarlierInTheRun()
{
    {
        QSettings store;
        store.setValue("settings/account_id", "old-account");
        store.setValue("settings/confirm_del", false);
        store.setValue("printer/print_5x7", 1);
    }
    const QString path = work->filePath("partial.cfg");
    writeFile(path, configBytes({{"settings/show_menu", true}, {"printer/print_8x10", 3}, {"about/pos", QPoint(7, 8)}}));

    MainWindow window;
    auto *settingsButton = child<QToolButton>(&window, "settings_btn");
    lf::test::answerNextModal([&](QWidget *w) {
        auto *dialog = qobject_cast<SettingsDialog *>(w);
        if (!dialog)
            return;
        child<QLineEdit>(dialog, "account_id_ed")->setText("edited-with-ok");
        child<QCheckBox>(dialog, "confirm_file_deletion")->setChecked(true);
        child<QPushButton>(dialog, "ok_btn")->click();
    });
    settingsButton->click();
    window.print_5x7 = 4; // as a print dialog leaves it
    QCOMPARE(window.account_id, QString("edited-with-ok"));

    QString accountField;
    bool deletionChecked = false;
    lf::test::answerNextModal([&](QWidget *w) {
        auto *dialog = qobject_cast<SettingsDialog *>(w);
        if (!dialog)
            return;
        answerFileDialog(path);
        child<QPushButton>(dialog, "import_btn")->click();
        accountField = child<QLineEdit>(dialog, "account_id_ed")->text();
        deletionChecked = child<QCheckBox>(dialog, "confirm_file_deletion")->isChecked();
        child<QPushButton>(dialog, "cancel_btn")->click();
    });
    settingsButton->click();
    QCOMPARE(accountField, QString("edited-with-ok"));
    QVERIFY(deletionChecked);
    QCOMPARE(window.account_id, QString("edited-with-ok"));
    QCOMPARE(window.show_menu, true);
    QCOMPARE(window.print_8x10, 3);

    window.close();
    QSettings store;
    QCOMPARE(store.value("settings/account_id").toString(), QString("edited-with-ok"));
    QCOMPARE(store.value("settings/confirm_del").toBool(), true);
    QCOMPARE(store.value("printer/print_5x7").toInt(), 4);
    QCOMPARE(store.value("settings/show_menu").toBool(), true);
    QCOMPARE(store.value("printer/print_8x10").toInt(), 3);
    QCOMPARE(store.value("about/pos").toPoint(), QPoint(7, 8));
}

void TestSettingsDialog::importReadsEveryStoreValueType_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("status");
    const QString imported = "Configuration imported";
    QTest::newRow("date") << QVariant(QDate(2026, 12, 21)) << imported;
    QTest::newRow("time") << QVariant(QTime(23, 59, 58, 7)) << imported;
    QTest::newRow("local date-time") << QVariant(QDateTime(QDate(2025, 2, 3), QTime(4, 5, 6))) << imported;
    QTest::newRow("UTC date-time") << QVariant(QDateTime(QDate(2025, 2, 3), QTime(4, 5, 6), Qt::UTC)) << imported;
    QTest::newRow("offset date-time")
        << QVariant(QDateTime(QDate(2025, 2, 3), QTime(4, 5, 6), Qt::OffsetFromUTC, 3600)) << imported;
    QTest::newRow("zoned date-time")
        << QVariant(QDateTime(QDate(2025, 7, 3), QTime(4, 5, 6), QTimeZone("Europe/Berlin"))) << imported;
    QTest::newRow("url") << QVariant(QUrl("https://example.org/a b?c=d#e")) << imported;
    QTest::newRow("colour") << QVariant(QColor(10, 20, 30, 40)) << imported;
    QTest::newRow("locale") << QVariant(QLocale(QLocale::German, QLocale::Switzerland)) << imported;
    QTest::newRow("list of dates") << QVariant(QVariantList{QDate(2001, 1, 1), QUrl("file:///x")}) << imported;
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    QTest::newRow("picture refused by name")
        << QVariant(image) << "Import failed: the file holds a value of type QImage, which is not imported.";
}

void TestSettingsDialog::importReadsEveryStoreValueType()
{
    QFETCH(QVariant, value);
    QFETCH(QString, status);
    const QString path = work->filePath("typed.cfg");
    writeFile(path, configBytes({{"extra/value", value}, {"extra/other", 5}}));
    MainWindow window;
    SettingsDialog dialog(&window);
    answerFileDialog(path);
    child<QPushButton>(&dialog, "import_btn")->click();
    QCOMPARE(child<QLabel>(&dialog, "status_lbl")->text(), status);
    QSettings store;
    if (status == QLatin1String("Configuration imported")) {
        store.sync();
        QSettings reread;
        QCOMPARE(reread.value("extra/value").metaType(), value.metaType());
        QCOMPARE(reread.value("extra/value"), value);
    } else {
        QVERIFY(!store.contains("extra/other")); // nothing written
    }
}

namespace {

// Types a studio's server into the dialog's fields.
void typeLedgerServer(SettingsDialog &dialog, const QString &password)
{
    child<QLineEdit>(&dialog, "ledger_host_ed")->setText("db.studio.example");
    child<QSpinBox>(&dialog, "ledger_port_spin")->setValue(6543);
    child<QLineEdit>(&dialog, "ledger_database_ed")->setText("prints");
    child<QLineEdit>(&dialog, "ledger_user_ed")->setText("station");
    child<QLineEdit>(&dialog, "ledger_password_ed")->setText(password);
}

QStringList ledgerKeys()
{
    QSettings store;
    store.beginGroup("ledger");
    return store.allKeys();
}

} // namespace

void TestSettingsDialog::ledgerFieldsSavedAndReadBack()
{
    MainWindow window;
    {
        SettingsDialog dialog(&window);
        QVERIFY(!dialog.ledgerServerChanged());
        QCOMPARE(child<QSpinBox>(&dialog, "ledger_port_spin")->value(), 5432);
        QCOMPARE(child<QLineEdit>(&dialog, "ledger_password_ed")->echoMode(), QLineEdit::Password);
        typeLedgerServer(dialog, "l3dger-s3cret");
        child<QPushButton>(&dialog, "ok_btn")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(dialog.ledgerServerChanged());
    }
    QSettings store;
    store.sync();
    QCOMPARE(store.value("ledger/host").toString(), QString("db.studio.example"));
    QCOMPARE(store.value("ledger/port").toInt(), 6543);
    QCOMPARE(store.value("ledger/database").toString(), QString("prints"));
    QCOMPARE(store.value("ledger/user").toString(), QString("station"));
    const QString stored = store.value("ledger/password").toString();
    QVERIFY(PasswordVault().isProtected(stored));
    QVERIFY(!readFile(store.fileName()).contains("l3dger-s3cret"));

    // What the program opens the history with.
    QString problem;
    const lf::LedgerStore::Server server = lf::ledgerServerFromSettings(&problem);
    QCOMPARE(problem, QString());
    QCOMPARE(server.host, QString("db.studio.example"));
    QCOMPARE(server.port, 6543);
    QCOMPARE(server.database, QString("prints"));
    QCOMPARE(server.user, QString("station"));
    QCOMPARE(server.password, QString("l3dger-s3cret"));

    // The next dialog shows it all again; OK without a change keeps it.
    SettingsDialog again(&window);
    QCOMPARE(child<QLineEdit>(&again, "ledger_host_ed")->text(), QString("db.studio.example"));
    QCOMPARE(child<QSpinBox>(&again, "ledger_port_spin")->value(), 6543);
    QCOMPARE(child<QLineEdit>(&again, "ledger_password_ed")->text(), QString("l3dger-s3cret"));
    child<QPushButton>(&again, "ok_btn")->click();
    QVERIFY(!again.ledgerServerChanged());
    QCOMPARE(lf::ledgerServerFromSettings(), server);
    // The account's password is a keyring entry of its own.
    QCOMPARE(window.password, QString());
}

void TestSettingsDialog::ledgerUntouchedWritesNothing()
{
    MainWindow window;
    SettingsDialog dialog(&window);
    child<QPushButton>(&dialog, "ok_btn")->click();
    QVERIFY(!dialog.ledgerServerChanged());
    QCOMPARE(ledgerKeys(), QStringList());
    QVERIFY(!lf::ledgerServerFromSettings().isSet());
}

void TestSettingsDialog::ledgerPasswordLeftOutOfExport()
{
    MainWindow window;
    {
        SettingsDialog dialog(&window);
        typeLedgerServer(dialog, "l3dger-s3cret");
        child<QPushButton>(&dialog, "ok_btn")->click();
    }
    SettingsDialog dialog(&window);
    const QString path = work->filePath("exported.cfg");
    answerFileDialog(path);
    child<QPushButton>(&dialog, "export_btn")->click();
    QCOMPARE(child<QLabel>(&dialog, "status_lbl")->text(), QString("Configuration exportrted"));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVariantMap exported;
    QVERIFY(lf::readConfigFile(&file, &exported));
    QCOMPARE(exported.value("ledger/host").toString(), QString("db.studio.example"));
    QCOMPARE(exported.value("ledger/user").toString(), QString("station"));
    // Neither the password nor the form it is kept in.
    QVERIFY(!exported.contains("ledger/password"));
    const QByteArray bytes = readFile(path);
    QVERIFY(!bytes.contains("l3dger-s3cret"));
    QVERIFY(!bytes.contains(QByteArray("l\0\063\0d\0g\0e\0r", 11)));
}

void TestSettingsDialog::ledgerPasswordImportedProtected()
{
    const QString path = work->filePath("studio.cfg");
    // However the key is spelt, the password is stored only protected.
    writeFile(path, configBytes({{"/ledger//password", "imp0rted-ledger"},
                                 {"ledger/host", "db.studio.example"},
                                 {"ledger/database", "prints"}}));
    MainWindow window;
    SettingsDialog dialog(&window);
    answerFileDialog(path);
    child<QPushButton>(&dialog, "import_btn")->click();
    QCOMPARE(child<QLabel>(&dialog, "status_lbl")->text(), QString("Configuration imported"));
    QVERIFY(dialog.ledgerServerChanged());
    QCOMPARE(child<QLineEdit>(&dialog, "ledger_host_ed")->text(), QString("db.studio.example"));
    QCOMPARE(child<QLineEdit>(&dialog, "ledger_password_ed")->text(), QString("imp0rted-ledger"));

    QSettings store;
    store.sync();
    QVERIFY(PasswordVault().isProtected(store.value("ledger/password").toString()));
    QVERIFY(!readFile(store.fileName()).contains("imp0rted-ledger"));
    QCOMPARE(lf::ledgerServerFromSettings().password, QString("imp0rted-ledger"));
    // Nor is it the account's password.
    QCOMPARE(window.password, QString());
}

void TestSettingsDialog::ledgerUnreadablePasswordKept()
{
    // Sealed for the account's key: it does not open as the server's.
    const QString foreign = PasswordVault::seal("not-for-the-ledger");
    {
        QSettings store;
        store.setValue("ledger/host", "db.studio.example");
        store.setValue("ledger/database", "prints");
        store.setValue("ledger/password", foreign);
    }
    QString problem;
    QCOMPARE(lf::ledgerServerFromSettings(&problem).password, QString());
    QVERIFY(!problem.isEmpty());

    MainWindow window;
    SettingsDialog dialog(&window);
    auto *password = child<QLineEdit>(&dialog, "ledger_password_ed");
    QCOMPARE(password->text(), QString());
    QCOMPARE(password->placeholderText(), QString("Unavailable: the saved password could not be read"));
    QVERIFY(password->toolTip().startsWith(problem));
    // A user name changed, the password left empty: the stored one stays.
    child<QLineEdit>(&dialog, "ledger_user_ed")->setText("station-2");
    child<QPushButton>(&dialog, "ok_btn")->click();
    QVERIFY(dialog.ledgerServerChanged());
    QSettings store;
    QCOMPARE(store.value("ledger/user").toString(), QString("station-2"));
    QCOMPARE(store.value("ledger/password").toString(), foreign);
}

void TestSettingsDialog::dialogFitsItsFields()
{
    MainWindow window;
    SettingsDialog dialog(&window);
    // Its first size shows every field at its full height.
    QVERIFY2(dialog.layout()->minimumSize().height() <= dialog.height()
                 && dialog.layout()->minimumSize().width() <= dialog.width(),
             qPrintable(QStringLiteral("%1x%2").arg(dialog.layout()->minimumSize().width())
                            .arg(dialog.layout()->minimumSize().height())));
}

void TestSettingsDialog::returnInAFieldPressesOk()
{
    lf::test::UrlCatcher catcher({"https"});
    MainWindow window;
    SettingsDialog dialog(&window);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(child<QPushButton>(&dialog, "ok_btn")->isDefault());
    QVERIFY(!child<QPushButton>(&dialog, "help_btn")->autoDefault());
    auto *account = child<QLineEdit>(&dialog, "account_id_ed");
    account->setFocus();
    account->setText("typed-then-return");
    QTest::keyClick(account, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(window.account_id, QString("typed-then-return"));
    QVERIFY(catcher.urls.isEmpty()); // Help was not pressed
}

void TestSettingsDialog::flowShowsMenuBar()
{
    MainWindow window;
    auto *menuBar = window.findChild<QMenuBar *>("menubar");
    QVERIFY(menuBar->isHidden());
    lf::test::answerNextModal([](QWidget *w) {
        if (auto *dialog = qobject_cast<SettingsDialog *>(w)) {
            child<QCheckBox>(dialog, "show_menu_check")->setChecked(true);
            child<QPushButton>(dialog, "ok_btn")->click();
        }
    });
    QMetaObject::invokeMethod(&window, "on_action_settings_triggered");
    QVERIFY(window.show_menu);
    QVERIFY(!menuBar->isHidden());

    // Cancel after switching it off: the record keeps it on, and so does the bar.
    lf::test::answerNextModal([](QWidget *w) {
        if (auto *dialog = qobject_cast<SettingsDialog *>(w)) {
            child<QCheckBox>(dialog, "show_menu_check")->setChecked(false);
            child<QPushButton>(dialog, "cancel_btn")->click();
        }
    });
    child<QToolButton>(&window, "settings_btn")->click();
    QVERIFY(!menuBar->isHidden());
}

void TestSettingsDialog::flowRescansOnlyWhenFolderTextChanges()
{
    MainWindow window;
    auto *list = window.findChild<QListWidget *>("job_list");
    QCOMPARE(list->count(), 2);
    // A rescan makes new rows: a mark on a row shows whether it is the same
    // one (a new row may well take the old one's address).
    constexpr int markRole = Qt::UserRole + 99;
    list->item(0)->setData(markRole, true);
    const auto firstRowKept = [&] { return list->count() > 0 && list->item(0)->data(markRole).isValid(); };

    const auto runWithFolder = [&](const QString &folder) {
        lf::test::answerNextModal([folder](QWidget *w) {
            if (auto *dialog = qobject_cast<SettingsDialog *>(w)) {
                child<QLineEdit>(dialog, "portrait_dir_ed")->setText(folder);
                child<QPushButton>(dialog, "ok_btn")->click();
            }
        });
        QMetaObject::invokeMethod(&window, "on_action_settings_triggered");
    };

    runWithFolder(folderA); // the same text: no rescan
    QVERIFY(firstRowKept());

    // A trailing slash names the same folder but is a different text.
    runWithFolder(folderA + "/");
    QCOMPARE(window.portrait_dir, folderA + "/");
    QCOMPARE(list->count(), 2);
    QVERIFY(!firstRowKept());

    runWithFolder(folderB);
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->currentRow(), 0);
}

void TestSettingsDialog::flowRepreviewsWhenCropFrameChanges()
{
    MainWindow window;
    auto *list = window.findChild<QListWidget *>("job_list");
    list->setCurrentRow(1);
    QListWidgetItem *current = list->currentItem();
    window.waitForPicture();
    QCOMPARE(window.pixmap.size(), QSize(40, 50));
    QVERIFY(!window.scene.frame);

    // The file changes on disk, so a new preview shows in the pixmap's size.
    makePortrait(folderA + "/a2.png", QSize(80, 100));
    lf::test::answerNextModal([](QWidget *w) {
        if (auto *dialog = qobject_cast<SettingsDialog *>(w)) {
            child<QCheckBox>(dialog, "show_crop_frame")->setChecked(true);
            child<QPushButton>(dialog, "ok_btn")->click();
        }
    });
    QMetaObject::invokeMethod(&window, "on_action_settings_triggered");
    QVERIFY(window.show_crop_frame);
    QCOMPARE(list->currentItem(), current); // the same row, previewed again
    window.waitForPicture();
    QCOMPARE(window.pixmap.size(), QSize(80, 100));
    QVERIFY(window.scene.frame); // now with its crop frame

    makePortrait(folderA + "/a2.png", QSize(120, 150));
    lf::test::acceptNextModal(); // nothing changed: no new preview
    QMetaObject::invokeMethod(&window, "on_action_settings_triggered");
    QVERIFY(!window.isPicturePending());
    QCOMPARE(window.pixmap.size(), QSize(80, 100));
}

LF_TEST_MAIN(TestSettingsDialog)
#include "tst_settingsdialog.moc"
