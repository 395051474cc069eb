// The download dialog end to end against the bundled portrait service over
// real TLS on 127.0.0.1: listing, the download chain, failures, the views.
#include "ui/app/application.h"
#include "ui/browser/mainwindow.h"
#include "ui/download/downloaddialog.h"
#include "support/modaldriver.h"
#include "support/portraitservice.h"
#include "support/testmain.h"

#include <QAction>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QImage>
#include <QListWidget>
#include <QLabel>
#include <QNetworkReply>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTranslator>
#include <QSignalSpy>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QToolButton>
#include <QUrl>

#include <algorithm>
#include <memory>

#include <csignal>
#include <sys/resource.h>

using lf::test::PortraitServiceProcess;

namespace {

// Upper bound in milliseconds for the waits on network events. They return as soon as their
// condition holds, so a long limit costs time only when a test is about to fail.
constexpr int netTimeout = 30000;
// The pause between two files, shortened for every test but the one about it.
constexpr int shortPauseMs = 10;
// The program's own pause, less the 5 % a coarse timer may fire early.
constexpr int ownPauseLeastMs = 451 * 95 / 100;

// The main window and an open dialog, with the widgets a user sees.
struct Session
{
    // Builds only the main window; the dialog waits for open(), so a test can still place files or
    // change settings first. The default login matches the one given to the service in
    // initTestCase(). Its password holds &, <, +, % and =, so the login succeeds only if these
    // characters reach the service unchanged.
    explicit Session(const QString &portraitDir, const QString &account = QStringLiteral("A1001"),
                     const QString &password = QStringLiteral("p&w<+%=1"))
    {
        window = std::make_unique<MainWindow>();
        window->account_id = account;
        window->password = password;
        window->portrait_dir = portraitDir;
        // The window lists the folder's files as they are at this moment. A file that should count
        // as already present must be written before the Session is built; one written later stays
        // unlisted until something triggers a rescan.
        window->rescanPortraits();
    }
    // Constructing the dialog already starts the list request, so the service settings must be in
    // place before this call. The widget pointers are looked up again each time, because those of
    // an earlier dialog die with it.
    void open()
    {
        dialog = std::make_unique<DownloadDialog>(window.get());
        table = dialog->findChild<QTableWidget *>(QStringLiteral("table_widget"));
        pane = dialog->findChild<QPlainTextEdit *>(QStringLiteral("debug_text_ed"));
        toggle = dialog->findChild<QPushButton *>(QStringLiteral("messages_btn"));
        download = dialog->findChild<QPushButton *>(QStringLiteral("download_btn"));
    }
    // Idle: no transfer runs and no pause is pending.
    bool waitIdle() { return QTest::qWaitFor([this] { return download->isEnabled(); }, netTimeout); }
    // Nothing on the wire once what was queued has run: no reply of the
    // dialog's is still running (an idle dialog has no timer that could send).
    bool nothingInFlight()
    {
        // Runs queued calls first: one of them could be about to send a request, and looking at
        // the replies before it ran would miss that.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        // The search is recursive, so it also finds replies that belong to an object below the
        // dialog. Finished replies may still be waiting for deletion, hence the test for running
        // ones rather than for an empty list.
        const QList<QNetworkReply *> replies = dialog->findChildren<QNetworkReply *>();
        return std::none_of(replies.begin(), replies.end(), [](QNetworkReply *r) { return r->isRunning(); });
    }
    // The row must exist, since item() returns null for a cell that was never filled. Column 0
    // carries the check box along with the name.
    bool checked(int row) const { return table->item(row, 0)->checkState() == Qt::Checked; }
    QString text() const { return pane->toPlainText(); }

    // Declared before the dialog on purpose: members are destroyed in reverse order, so the dialog
    // goes first. The other way round, the window would delete the dialog as its child and the
    // unique_ptr would delete it a second time.
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<DownloadDialog> dialog;
    // This and the pointers below are borrowed from the dialog. They are valid from open() until
    // the dialog is reset or replaced.
    QTableWidget *table = nullptr;
    QPlainTextEdit *pane = nullptr;
    QPushButton *toggle = nullptr;
    QPushButton *download = nullptr;
};

// Returns empty data for a file that cannot be opened, the same as for an empty file. Comparisons
// should therefore use content known not to be empty.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Opening with WriteOnly truncates, so an earlier file is replaced. The data is flushed when f
// goes out of scope, so it is on disk once the call returns. A failed QVERIFY records the failure
// but leaves only this helper, not the calling test.
void writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// Hidden and System are included so that leftover temporary files with a dot name, and links whose
// target is gone, show up too. Sorting by name makes the result comparable with a fixed list.
QStringList entries(const QString &dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Builds one list entry for a hand-written answer. The order ID is always 900, so a file named Fay
// with ID 8 and a .png address is stored as Fay_900_8.png. A test writes {origin} into the address
// because the service's port is not known until it has started.
QByteArray fileEntry(const QByteArray &name, const QByteArray &url, const QByteArray &size = "0.01",
                     const QByteArray &fileId = "7")
{
    // Only the name is wrapped in CDATA; the other values go in as they are and must not contain
    // markup characters. The expiry date, February 30, is deliberately no real date, and the
    // download date gives a row a known text, 01/02/2025, before it is fetched.
    return "<FILE><ORDERID>900</ORDERID><SUBJECTNAME><![CDATA[" + name + "]]></SUBJECTNAME><IMAGEURL>" + url
        + "</IMAGEURL><FILESIZE>" + size + "</FILESIZE><FILEID>" + fileId
        + "</FILEID><DATEUPLOADED>3/9/2024</DATEUPLOADED><DATEEXPIRES>2/30/2025</DATEEXPIRES>"
          "<DATEDOWNLOADED>1/2/2025</DATEDOWNLOADED></FILE>";
}

} // namespace

// The tests share one service process, whose log keeps growing through the run. A test that counts
// requests therefore notes the log's size first and looks only at what came after. Tests that need
// other answers start a process of their own and point the settings at it; the next init() points
// them back.
class TestDownloadDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Runs before each test function and before each row of a data-driven one, so rows do not see
    // each other's files or settings.
    void init();
    void cleanup();

    void formAndToggleSequence();
    // Qt Test pairs a slot with the one of the same name plus _data: the latter fills the table,
    // then the test runs once per row. Renaming one without the other breaks the pair.
    void localFileName_data();
    void localFileName();
    void rowsListTheEntriesCheckedUnlessListed();
    void wholeChainWritesFilesAndRescans();
    void chunkedAndUnsizedBodiesAreWhole();
    void downloadWithoutCheckedRowOnlyRescans();
    void downloadWithNothingCheckedSaysSo();
    void totalProgressOverTheChain();
    void answersOtherThanAList_data();
    void answersOtherThanAList();
    void entryFaultKeepsEarlierRowsDownloadable();
    void droppedConnectionKeepsEarlierCopy();
    void httpErrorsAreReported_data();
    void httpErrorsAreReported();
    void onlyHttpsAddressesAreFetched_data();
    void onlyHttpsAddressesAreFetched();
    void untrustedCertificateIsRefusedBeforeLogin();
    void missingPortraitDirectorySendsNothing();
    void withoutTheMainWindowSendsNothing_data();
    void withoutTheMainWindowSendsNothing();
    void progressEstimatesFromSizeCellAndReturnsToMessages();
    void sizesAndDatesInTheTranslationsForm_data();
    void sizesAndDatesInTheTranslationsForm();
    void closingDuringTransferAbandonsIt();
    void sizeIsStoredOnlyByDownload();
    void loginIsNeverSentInClear();
    void linkInPortraitDirectoryIsNotWrittenThrough();
    void failedWriteStopsAndKeepsEarlierCopy();
    void mainWindowCommandsOpenTheDialog();
    void bodyWithoutLengthIsCheckedAgainstListedSize_data();
    void bodyWithoutLengthIsCheckedAgainstListedSize();
    void chainShowsFileProgressAndClosingLine();
    void trustedAuthoritiesAreReadOnce();
    void returnPressesDownload();
    void chainPausesBetweenFiles();

private:
    QString makeAnswer(const QByteArray &entries);

    QTemporaryDir pictures; // what the service offers
    QTemporaryDir work;
    // Held by pointer so that each test gets a new, empty folder, while pictures and work last for
    // the whole run.
    std::unique_ptr<QTemporaryDir> portraits;
    PortraitServiceProcess service;
    // Numbers the answer files, which share one folder. Without it a later test would overwrite
    // the file an earlier service was started with.
    int answerCount = 0;
};

void TestDownloadDialog::initTestCase()
{
    // A static setting that is picked up by dialogs opened afterwards, so it has to be made before
    // the first Session opens one.
    DownloadDialog::setChainPauseForTesting(shortPauseMs);
    // Three real pictures of different shapes and kinds.
    QImage a(64, 80, QImage::Format_RGB32);
    a.fill(Qt::darkCyan);
    // The service numbers the files in name order, so these three get the file IDs 101, 102 and
    // 103, all under order 5150. The expected names below, such as Ann Lee_5150_101.png, depend on
    // that; adding a picture that sorts earlier would shift them.
    QVERIFY(a.save(pictures.filePath(QStringLiteral("Ann Lee.png"))));
    QImage b(300, 200, QImage::Format_RGB32);
    b.fill(Qt::darkRed);
    QVERIFY(b.save(pictures.filePath(QStringLiteral("Bo Chen.jpg")), "JPEG", 95));
    QImage c(50, 50, QImage::Format_RGB32);
    c.fill(Qt::yellow);
    // The extra dot is deliberate. The subject name becomes Cy.final and the suffix starts at the
    // first dot, so the local name is Cy.final_5150_103.final.png, with "final" in it twice.
    QVERIFY(c.save(pictures.filePath(QStringLiteral("Cy.final.png"))));
    QVERIFY2(service.start({QStringLiteral("--account"), QStringLiteral("A1001"), QStringLiteral("--password"),
                            QStringLiteral("p&w<+%=1"), QStringLiteral("--folder"), pictures.path()}),
             qPrintable(service.errorString()));
}

void TestDownloadDialog::init()
{
    portraits = std::make_unique<QTemporaryDir>();
    // Clearing has to come before useFromSettings(), which stores the service's address and
    // certificate there. In the other order the dialog would have no test service to talk to.
    QSettings().clear();
    service.useFromSettings();
}

void TestDownloadDialog::cleanup()
{
    // Removes the folder with its contents right after the test. The Session objects are local to
    // the tests and already gone by then, so no dialog still writes into it.
    portraits.reset();
}

// Stores an answer under a new name and returns its path for the --answer-file option. The file
// stays until the test object is destroyed, so the service can read it at the time of the request.
QString TestDownloadDialog::makeAnswer(const QByteArray &body)
{
    const QString path = work.filePath(QStringLiteral("answer%1.xml").arg(++answerCount));
    writeFile(path, body);
    return path;
}

void TestDownloadDialog::formAndToggleSequence()
{
    Session s(portraits->path());
    s.open();
    QCOMPARE(s.dialog->objectName(), QStringLiteral("DownloadDialog"));
    QCOMPARE(s.dialog->windowTitle(), QStringLiteral("Download files"));
    // The built-in size applies because init() has cleared the settings; a stored download/size
    // would take its place.
    QCOMPARE(s.dialog->size(), QSize(1082, 627));
    QCOMPARE(s.table->columnCount(), 7);
    QStringList headers;
    for (int c = 0; c < 7; ++c)
        headers << s.table->horizontalHeaderItem(c)->text();
    QCOMPARE(headers, (QStringList{"Name", "Order ID", "File Size", "File ID", "Uploaded", "Last download", "Expires"}));
    QVERIFY(s.table->verticalHeader()->isHidden());
    QCOMPARE(s.table->horizontalHeader()->sectionResizeMode(0), QHeaderView::ResizeToContents);
    QCOMPARE(s.table->horizontalHeader()->sectionResizeMode(3), QHeaderView::Stretch);

    // While the list is requested: the pane shows, the toggle still reads "Messages".
    QVERIFY(s.table->isHidden());
    // The dialog is not shown on screen in this test, so isVisible() would be false for all of its
    // widgets. isHidden() tells whether a widget was explicitly hidden, and works without a window
    // on screen.
    QVERIFY(!s.pane->isHidden());
    // No event loop has run since open(), so the answer cannot have arrived yet and the opening
    // state can be checked without a race.
    QCOMPARE(s.text(), QStringLiteral("Requesting the list of available files..."));
    QCOMPARE(s.toggle->text(), QStringLiteral("Messages"));
    QVERIFY(!s.download->isEnabled());
    QVERIFY(s.waitIdle());
    QVERIFY(!s.table->isHidden()); // the list arrived: the table shows
    QCOMPARE(s.table->rowCount(), 3);

    s.toggle->click();
    // With the table in view the button reads "Messages", with the pane in view it reads "Files".
    // The phase while the list is requested, checked above, is the exception: the pane shows under
    // "Messages".
    QCOMPARE(s.toggle->text(), QStringLiteral("Files"));
    QVERIFY(s.table->isHidden());
    QVERIFY(s.text().endsWith(QStringLiteral("Received... 100%\n\n")));
    s.toggle->click();
    QCOMPARE(s.toggle->text(), QStringLiteral("Messages"));
    QVERIFY(!s.table->isHidden());
    QVERIFY(s.pane->isHidden());
}

// The local name is the subject's name, the order ID and the file ID joined by underscores, then
// whatever follows from the first dot in the address's last segment. For photo.final.jpg that part
// is .final.jpg, which gives Smith_123_456.final.jpg.
void TestDownloadDialog::localFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "Smith" << "https://h/p/photo.jpg" << "Smith_123_456.jpg";
    QTest::newRow("two dots") << "Smith" << "https://h/p/photo.final.jpg" << "Smith_123_456.final.jpg";
    // The query is not cut off: the last segment is get.php?id=7, so the suffix is .php?id=7, and
    // the question mark, not allowed in the name, becomes an underscore.
    QTest::newRow("query stays, ? replaced") << "Smith" << "https://h/get.php?id=7" << "Smith_123_456.php_id=7";
    // Only the part after the last slash is searched. The dot in v1.2 belongs to a directory, and
    // photo has none, so the name ends without a suffix.
    QTest::newRow("dot only in directory") << "Smith" << "https://h/v1.2/photo" << "Smith_123_456";
    QTest::newRow("no slash at all") << "Smith" << "a.b.png" << "Smith_123_456.b.png";
    QTest::newRow("slashes in the name") << "a/b\\c" << "https://h/x.png" << "a_b_c_123_456.png";
    QTest::newRow("other reserved characters") << "a:b*c?d<e>f|g\"h" << "https://h/x.png"
                                               << "a_b_c_d_e_f_g_h_123_456.png";
    // Tab, newline and 0x1f are each replaced by one underscore. The last of them meets the
    // separator before 123, which accounts for the two underscores in a row.
    QTest::newRow("control characters") << QStringLiteral("a\tb\nc") + QChar(0x1f) << "https://h/x.png"
                                        << "a_b_c__123_456.png";
    QTest::newRow("non-ASCII kept") << QString::fromUtf8("Zo\xc3\xab") << "https://h/x.png"
                                    << QString::fromUtf8("Zo\xc3\xab_123_456.png");
    // The two dots survive as part of the name, but with _123_456 behind them they are an ordinary
    // file name and no longer mean the parent directory.
    QTest::newRow("parent segment cannot escape") << ".." << "https://h/../x" << ".._123_456";
}

void TestDownloadDialog::localFileName()
{
    QFETCH(QString, name);
    QFETCH(QString, url);
    QFETCH(QString, expected);
    const QString result = DownloadDialog::localFileName(name, url, QStringLiteral("123"), QStringLiteral("456"));
    QCOMPARE(result, expected);
    // Joined to the portrait folder, the name must still lie directly in it. A slash left in the
    // result would make the directory part longer and fail the comparison.
    QCOMPARE(QFileInfo(QDir(portraits->path()).filePath(result)).dir().path(), portraits->path());
}

void TestDownloadDialog::rowsListTheEntriesCheckedUnlessListed()
{
    // Both files are written before the Session, whose constructor scans the folder. They decide
    // the check marks: Bo Chen matches exactly and starts unchecked, while the name in other case
    // does not count as present.
    writeFile(QDir(portraits->path()).filePath(QStringLiteral("Bo Chen_5150_102.jpg")), "earlier copy");
    writeFile(QDir(portraits->path()).filePath(QStringLiteral("ann lee_5150_101.png")), "other case");
    Session s(portraits->path());
    s.open();
    QVERIFY(s.waitIdle());
    QCOMPARE(s.table->rowCount(), 3);
    QCOMPARE(s.table->item(0, 0)->text(), QStringLiteral("Ann Lee"));
    // The address is kept in the name cell's user data. It stays percent-encoded there, %20 for
    // the space, while the cell shows the plain name.
    QCOMPARE(s.table->item(0, 0)->data(Qt::UserRole).toString(), service.origin() + QStringLiteral("/files/Ann%20Lee.png"));
    QVERIFY(s.checked(0));  // only a differently cased name is present
    QVERIFY(!s.checked(1)); // already in the portrait list
    QVERIFY(s.checked(2));
    QCOMPARE(s.table->item(1, 1)->text(), QStringLiteral("5150"));
    QCOMPARE(s.table->item(1, 3)->text(), QStringLiteral("102"));
    QVERIFY(s.table->item(1, 2)->text().endsWith(QStringLiteral(" MB")));
    QCOMPARE(s.table->item(1, 5)->text(), QString()); // never downloaded
    // The service's upload date is not fixed, so only its form is checked: a string that does not
    // parse as month, day and year gives an invalid date.
    QVERIFY(QDate::fromString(s.table->item(1, 4)->text(), QStringLiteral("MM/dd/yyyy")).isValid());
    for (int c = 0; c < 7; ++c)
        QCOMPARE(s.table->item(2, c)->data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
}

void TestDownloadDialog::wholeChainWritesFilesAndRescans()
{
    const QString dir = portraits->path();
    Session s(dir);
    s.open();
    QVERIFY(s.waitIdle());
    QCOMPARE(s.table->rowCount(), 3);
    s.download->click();
    // The chain starts inside click(), so the button is disabled before any event is processed.
    // waitIdle() relies on this: if the button were disabled later, the wait could return before
    // the chain had begun.
    QVERIFY(!s.download->isEnabled()); // busy until the chain is done
    QVERIFY(s.waitIdle());

    const QStringList names{"Ann Lee_5150_101.png", "Bo Chen_5150_102.jpg", "Cy.final_5150_103.final.png"};
    QCOMPARE(entries(dir), names); // and no temporary file left behind
    QCOMPARE(readAll(QDir(dir).filePath(names[0])), readAll(pictures.filePath("Ann Lee.png")));
    QCOMPARE(readAll(QDir(dir).filePath(names[1])), readAll(pictures.filePath("Bo Chen.jpg")));
    QCOMPARE(readAll(QDir(dir).filePath(names[2])), readAll(pictures.filePath("Cy.final.png")));
    for (int row = 0; row < 3; ++row) {
        QVERIFY(!s.checked(row));
        QCOMPARE(s.table->item(row, 5)->text(), QStringLiteral("Now"));
    }
    // The window was built when the folder was empty, so it can list these names only if the end
    // of the chain made it rescan.
    for (const QString &name : names)
        QVERIFY2(s.window->isFileListed(name), qPrintable(name));
    QVERIFY(!s.table->isHidden()); // Done: the table view
    QVERIFY(s.text().contains(QStringLiteral("Downloading Bo Chen_5150_102.jpg")));
    QVERIFY(s.text().contains(QStringLiteral("Downloaded... 100%")));

    // Checked again, a file is fetched again over the existing copy.
    writeFile(QDir(dir).filePath(names[1]), "stale");
    // The first run left the row unchecked, and only checked rows are fetched, so it has to be
    // checked again by hand.
    s.table->item(1, 0)->setCheckState(Qt::Checked);
    s.download->click();
    QVERIFY(s.waitIdle());
    QCOMPARE(readAll(QDir(dir).filePath(names[1])), readAll(pictures.filePath("Bo Chen.jpg")));
}

void TestDownloadDialog::chunkedAndUnsizedBodiesAreWhole()
{
    // Neither form of transfer announces the body's length: one sends it in chunks, the other ends
    // it by closing the connection. The stored file must still equal the original byte for byte.
    for (const char *kind : {"chunked", "close"}) {
        PortraitServiceProcess other;
        QVERIFY(other.start({"--account", "A1001", "--password", "p&w<+%=1", "--folder", pictures.path(),
                             "--transfer", kind}));
        other.useFromSettings();
        // Each round needs its own folder. In a shared one the second round would find the files
        // already listed, start with all rows unchecked and fetch nothing.
        QTemporaryDir dir;
        Session s(dir.path());
        s.open();
        QVERIFY(s.waitIdle());
        s.download->click();
        QVERIFY(s.waitIdle());
        QCOMPARE(entries(dir.path()).size(), 3);
        QCOMPARE(readAll(QDir(dir.path()).filePath("Bo Chen_5150_102.jpg")), readAll(pictures.filePath("Bo Chen.jpg")));
    }
}

void TestDownloadDialog::downloadWithoutCheckedRowOnlyRescans()
{
    PortraitServiceProcess empty;
    QVERIFY(empty.start({"--account", "A1001", "--password", "p&w<+%=1", "--shape", "nofiles"}));
    empty.useFromSettings();
    Session s(portraits->path());
    s.open();
    QVERIFY(s.waitIdle());
    QVERIFY(s.text().endsWith(QStringLiteral("There is no files available for download.\n\n")));
    QCOMPARE(s.table->rowCount(), 0);

    // Written after the window's scan, so it serves as a marker: it becomes listed only if the
    // press on the button causes a rescan.
    writeFile(QDir(portraits->path()).filePath(QStringLiteral("added.jpg")), "x");
    QVERIFY(!s.window->isFileListed(QStringLiteral("added.jpg")));
    const int requests = empty.log().size();
    s.download->click();
    QVERIFY(!s.table->isHidden());
    QVERIFY(s.window->isFileListed(QStringLiteral("added.jpg")));
    QVERIFY(s.nothingInFlight());
    QCOMPARE(empty.log().size(), requests); // nothing was sent
    // Said beside the table, not left as a press that did nothing.
    auto *chain = s.dialog->findChild<QLabel *>(QStringLiteral("chain_lbl"));
    QVERIFY(!chain->isHidden());
    QCOMPARE(chain->text(), QStringLiteral("There are no files to download."));
}

void TestDownloadDialog::downloadWithNothingCheckedSaysSo()
{
    Session s(portraits->path());
    s.open();
    QVERIFY(s.waitIdle());
    for (int row = 0; row < s.table->rowCount(); ++row)
        s.table->item(row, 0)->setCheckState(Qt::Unchecked);
    // Taken after the list has arrived, so the login's own lines are already counted and any
    // growth must come from the press.
    const int requests = service.log().size();
    s.download->click();
    QVERIFY(s.nothingInFlight());
    QCOMPARE(service.log().size(), requests);
    QVERIFY(!s.table->isHidden());
    auto *chain = s.dialog->findChild<QLabel *>(QStringLiteral("chain_lbl"));
    QVERIFY(!chain->isHidden());
    QCOMPARE(chain->text(), QStringLiteral("No file is checked: check the files to download, then press Download."));
    // Checked again, the next press fetches it and the words give way.
    s.table->item(1, 0)->setCheckState(Qt::Checked);
    s.download->click();
    // The count covers the checked rows only: one of the three here. The text is set during
    // click(), before the transfer has had a chance to run.
    QCOMPARE(chain->text(), QStringLiteral("Downloading file 1 of 1"));
    QVERIFY(s.waitIdle());
    QCOMPARE(entries(portraits->path()), QStringList{"Bo Chen_5150_102.jpg"});
}

// The total bar runs once over the whole chain, beside the file's own bar,
// with the files, the bytes and the time left in words.
void TestDownloadDialog::totalProgressOverTheChain()
{
    QTemporaryDir offered;
    const qint64 mib = 1024 * 1024;
    // The files are 1, 2 and 3 MiB, so the total is 6 MiB, and the second and third start after
    // 1/6 and 3/6 of it. The unequal sizes tell a total by bytes from one by number of files,
    // which would put those starts at 1/3 and 2/3.
    for (int i = 1; i <= 3; ++i)
        writeFile(offered.filePath(QStringLiteral("P%1.jpg").arg(i)), QByteArray(i * mib, char('a' + i)));
    PortraitServiceProcess other;
    QVERIFY(other.start({"--account", "A1001", "--password", "p&w<+%=1", "--folder", offered.path()}));
    other.useFromSettings();
    Session s(portraits->path());
    s.open();
    QVERIFY(s.waitIdle());
    auto *total = s.dialog->findChild<QProgressBar *>(QStringLiteral("total_progress_bar"));
    auto *words = s.dialog->findChild<QLabel *>(QStringLiteral("total_lbl"));
    auto *fileBar = s.dialog->findChild<QProgressBar *>(QStringLiteral("file_progress_bar"));
    QVERIFY(total && words && fileBar);
    QVERIFY(!total->accessibleName().isEmpty() && !words->accessibleName().isEmpty());
    QVERIFY(total->isHidden() && words->isHidden());

    QList<int> values;
    QStringList texts;
    bool besideFileBar = true;
    // The handler runs at the moment of each change, so it also records whether both bars were in
    // view then. Looking at them after the chain would be too late, as they are hidden again.
    connect(total, &QProgressBar::valueChanged, this, [&](int value) {
        values << value;
        besideFileBar = besideFileBar && !fileBar->isHidden() && !total->isHidden();
    });
    // The words are sampled whenever the pane's text changes, and repeats are dropped. This keeps
    // the intermediate texts, which are gone once the chain has ended.
    connect(s.pane, &QPlainTextEdit::textChanged, this, [&] {
        if (texts.isEmpty() || texts.last() != words->text())
            texts << words->text();
    });
    s.download->click();
    QVERIFY(!total->isHidden() && !words->isHidden());
    QVERIFY2(words->text().startsWith(QStringLiteral("file 1 of 3, 0 bytes of 6.0 MB, ")), qPrintable(words->text()));
    QVERIFY(s.waitIdle());
    QCOMPARE(entries(portraits->path()).size(), 3);

    QVERIFY(!values.isEmpty());
    QVERIFY(std::is_sorted(values.begin(), values.end())); // never back
    QCOMPARE(values.last(), total->maximum());
    // The second and third files start a sixth and a half of the way in.
    QVERIFY(std::any_of(values.begin(), values.end(), [](int v) { return v > 150 && v < 520; }));
    // This also covers the end of the chain: a value set after either bar was hidden, such as a
    // reset to zero, would turn the flag false.
    QVERIFY(besideFileBar);
    QVERIFY2(std::any_of(texts.begin(), texts.end(),
                         [](const QString &t) { return t.startsWith(QStringLiteral("file 3 of 3, ")) && t.contains(QStringLiteral(" of 6.0 MB, ")); }),
             qPrintable(texts.join(QLatin1Char('|'))));
    QVERIFY(total->isHidden() && words->isHidden()); // the chain is over
    QCOMPARE(s.dialog->findChild<QLabel *>(QStringLiteral("chain_lbl"))->text(), QStringLiteral("3 files downloaded."));
}

void TestDownloadDialog::answersOtherThanAList_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("expectedEnd");
    // The password differs from the right one only in its last character. The other two rows log
    // in correctly and get their special answer from the service's --shape option.
    QTest::newRow("wrong password") << QStringList() << "p&w<+%=2"
                                    << "Received... 100%\n\n\nThe account number or password is incorrect.\n\n";
    QTest::newRow("refused") << QStringList{"--shape", "refused"} << "p&w<+%=1"
                             << "\nThe account number or password is incorrect.\n\n";
    QTest::newRow("unrecognised") << QStringList{"--shape", "unrecognised"} << "p&w<+%=1"
                                  << "Cannot find <FILELISTRESPONSE>\n<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                     "<LFXML><MAINTENANCE/></LFXML>\n";
}

void TestDownloadDialog::answersOtherThanAList()
{
    QFETCH(QStringList, options);
    QFETCH(QString, password);
    QFETCH(QString, expectedEnd);
    PortraitServiceProcess other;
    QVERIFY(other.start(QStringList{"--account", "A1001", "--password", "p&w<+%=1", "--folder", pictures.path()}
                        + options));
    other.useFromSettings();
    Session s(portraits->path(), QStringLiteral("A1001"), password);
    s.open();
    QVERIFY(s.waitIdle());
    // Only the end is compared, because the request and progress lines come before it in the pane.
    QVERIFY2(s.text().endsWith(expectedEnd), qPrintable(s.text()));
    // Without a list the pane stays in view, so that the message can be read; the table takes over
    // only when a list has arrived.
    QVERIFY(s.table->isHidden());
    QCOMPARE(s.table->rowCount(), 0);
}

void TestDownloadDialog::entryFaultKeepsEarlierRowsDownloadable()
{
    PortraitServiceProcess faulty;
    QVERIFY(faulty.start({"--account", "A1001", "--password", "p&w<+%=1", "--folder", pictures.path(), "--shape",
                          "fault:2"}));
    faulty.useFromSettings();
    Session s(portraits->path());
    s.open();
    QVERIFY(s.waitIdle());
    // The service offers three files and the second entry is malformed. Reading stops there: the
    // first row is kept, and the third is not added although nothing is wrong with it.
    QCOMPARE(s.table->rowCount(), 1);
    QVERIFY(s.text().startsWith(QStringLiteral("The file entry 2 has a malformed value under <FILESIZE> tag.\n"
                                               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LFXML><FILELISTRESPONSE>")));
    // The table stays hidden so that the message is seen first. The row in it is usable all the
    // same, as the download that follows shows.
    QVERIFY(s.table->isHidden());
    s.download->click();
    QVERIFY(s.waitIdle());
    QCOMPARE(entries(portraits->path()), QStringList{"Ann Lee_5150_101.png"});
}

void TestDownloadDialog::droppedConnectionKeepsEarlierCopy()
{
    QTemporaryDir big;
    QByteArray data(3 * 1024 * 1024, '\0');
    for (qsizetype i = 0; i < data.size(); ++i)
        data[i] = char(i * 7);
    writeFile(big.filePath(QStringLiteral("Dee.jpg")), data);
    PortraitServiceProcess dropping;
    QVERIFY(dropping.start({"--account", "A1001", "--password", "p&w<+%=1", "--folder", big.path(), "--transfer",
                            "drop"}));
    dropping.useFromSettings();
    const QString target = QDir(portraits->path()).filePath(QStringLiteral("Dee_5150_101.jpg"));
    // This earlier copy does two jobs: it makes the row start unchecked, and its text shows
    // afterwards whether the broken transfer touched the file.
    writeFile(target, "the earlier complete copy");

    Session s(portraits->path());
    s.open();
    QVERIFY(s.waitIdle());
    QVERIFY(!s.checked(0)); // already listed
    s.table->item(0, 0)->setCheckState(Qt::Checked);
    s.download->click();
    QVERIFY(s.waitIdle());
    QVERIFY2(s.text().startsWith(QStringLiteral("\nError #2, the remote server closed the connection prematurely")),
             qPrintable(s.text()));
    QCOMPARE(readAll(target), QByteArray("the earlier complete copy"));
    // The folder holds the one file and nothing else, so the part that did arrive has been
    // removed, including any temporary file.
    QCOMPARE(entries(portraits->path()), QStringList{"Dee_5150_101.jpg"});
    // The row is unchecked and its date cell reads "Now" although the transfer failed, so these
    // two cells tell that the file was tried, not that it was saved.
    QVERIFY(!s.checked(0));
    QCOMPARE(s.table->item(0, 5)->text(), QStringLiteral("Now"));
    QVERIFY(!s.window->isFileListed(QStringLiteral("nothing")));
}

void TestDownloadDialog::httpErrorsAreReported_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QString>("line");
    QTest::newRow("404") << QByteArray("/status/404")
                         << "Error #203, the remote content was not found at the server (similar to HTTP error 404).";
    QTest::newRow("500") << QByteArray("/status/500")
                         << "Error #401, the server encountered an unexpected condition which prevented it from "
                            "fulfilling the request..";
    QTest::newRow("redirect to http") << QByteArray("/redirect-http/Ann%20Lee.png")
                                      << "Error #11, while following redirects, the network access API detected a "
                                         "redirect from a encrypted protocol (https) to an unencrypted one (http). "
                                         "(This value was introduced in 5.6.).";
}

void TestDownloadDialog::httpErrorsAreReported()
{
    QFETCH(QByteArray, path);
    QFETCH(QString, line);
    PortraitServiceProcess other;
    // The failing entry comes first and a good one second. That makes it visible both that the
    // chain stops at the failure and that a second press goes on from there.
    const QByteArray answer = "<LFXML><FILELISTRESPONSE>" + fileEntry("Eve", "{origin}" + path)
        + fileEntry("Fay", "{origin}/files/Ann%20Lee.png", "0.01", "8") + "</FILELISTRESPONSE></LFXML>";
    QVERIFY(other.start({"--answer-file", makeAnswer(answer), "--folder", pictures.path()}));
    other.useFromSettings();
    Session s(portraits->path());
    s.open();
    QVERIFY(s.waitIdle());
    QCOMPARE(s.table->rowCount(), 2);
    s.download->click();
    QVERIFY(s.waitIdle());
    const QStringList lines = s.text().split(QLatin1Char('\n'));
    // The report begins with a line break, so the first line is empty and the error stands on the
    // second. value() gives an empty string for a missing line where at() would assert.
    QCOMPARE(lines.value(0), QString());
    QCOMPARE(lines.value(1), line);
    // Neither the body of the error page nor the second file was stored.
    QVERIFY(entries(portraits->path()).isEmpty());
    QVERIFY(s.checked(1)); // the chain stopped at the failed file
    s.download->click();   // and resumes with the next checked row
    QVERIFY(s.waitIdle());
    QCOMPARE(entries(portraits->path()), QStringList{"Fay_900_8.png"});
}

void TestDownloadDialog::onlyHttpsAddressesAreFetched_data()
{
    QTest::addColumn<QByteArray>("url");
    QTest::newRow("http") << QByteArray("http://127.0.0.1:1/files/x.png");
    QTest::newRow("file") << QByteArray("file:///etc/hostname");
    QTest::newRow("data") << QByteArray("data:image/png;base64,iVBORw0KGgo=");
    QTest::newRow("ftp") << QByteArray("ftp://127.0.0.1/x.png");
    QTest::newRow("qrc") << QByteArray("qrc:/images/lflogo.png");
}

void TestDownloadDialog::onlyHttpsAddressesAreFetched()
{
    QFETCH(QByteArray, url);
    PortraitServiceProcess other;
    const QByteArray answer = "<LFXML><FILELISTRESPONSE>" + fileEntry("Gus", url) + "</FILELISTRESPONSE></LFXML>";
    QVERIFY(other.start({"--answer-file", makeAnswer(answer)}));
    other.useFromSettings();
    Session s(portraits->path());
    s.open();
    QVERIFY(s.waitIdle());
    QCOMPARE(s.table->rowCount(), 1);
    s.download->click();
    QVERIFY(s.waitIdle());
    QVERIFY2(s.text().contains(QStringLiteral("Refused to download Gus_900_7")), qPrintable(s.text()));
    QVERIFY(!s.checked(0));
    // Nothing was requested, so the cell keeps the date from the list. After a transfer that began
    // and failed it would read "Now".
    QCOMPARE(s.table->item(0, 5)->text(), QStringLiteral("01/02/2025"));
    QVERIFY(entries(portraits->path()).isEmpty());
}

void TestDownloadDialog::untrustedCertificateIsRefusedBeforeLogin()
{
    // init() has just set the test authority. With that entry gone the service's certificate has
    // no known issuer, and the handshake must fail.
    QSettings().remove(QStringLiteral("service/ca_certificates")); // only the system's roots
    const int before = service.log().size();
    Session s(portraits->path());
    s.open();
    QVERIFY(s.waitIdle());
    const QString text = s.text();
    QVERIFY2(text.contains(QStringLiteral("\nError #6, the SSL/TLS handshake failed")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("certificate")), qPrintable(text)); // the TLS error lines
    QCOMPARE(s.table->rowCount(), 0);
    // The refused handshake is the connection's last word.
    QTRY_VERIFY(service.log().mid(before).contains(QStringLiteral("tls-failed")));
    QVERIFY(s.nothingInFlight());
    for (const QString &line : service.log().mid(before))
        QVERIFY2(!line.startsWith(QLatin1String("request")) && !line.startsWith(QLatin1String("login")),
                 qPrintable(line));
}

void TestDownloadDialog::missingPortraitDirectorySendsNothing()
{
    const QString missing = portraits->filePath(QStringLiteral("not here"));
    const int before = service.log().size();
    Session s(missing);
    s.open();
    // The folder is checked while the dialog is being constructed, so the text is complete without
    // waiting, and the button is enabled at once because nothing was started.
    QCOMPARE(s.text(), QStringLiteral("Portrait directory: %1\ndoes not exist or isn't accessible.\n"
                                      "Open the Settings dialog and select an existing directory.\n")
                           .arg(missing));
    QVERIFY(s.download->isEnabled());
    QVERIFY(s.nothingInFlight());
    QCOMPARE(service.log().size(), before);
}

// The account and the portrait folder are the main window's: a dialog
// opened over anything else has no folder to write into and sends nothing.
void TestDownloadDialog::withoutTheMainWindowSendsNothing_data()
{
    QTest::addColumn<bool>("otherParent");
    QTest::newRow("another widget") << true;
    QTest::newRow("no parent") << false;
}

void TestDownloadDialog::withoutTheMainWindowSendsNothing()
{
    QFETCH(bool, otherParent);
    const int before = service.log().size();
    // Declared before the dialog so that it is destroyed after it. As the parent it would
    // otherwise try to delete a child that lives on the stack.
    QWidget other;
    DownloadDialog dialog(otherParent ? &other : nullptr);
    auto *pane = dialog.findChild<QPlainTextEdit *>(QStringLiteral("debug_text_ed"));
    auto *download = dialog.findChild<QPushButton *>(QStringLiteral("download_btn"));
    const QString refusal = QStringLiteral("Portrait directory: \ndoes not exist or isn't accessible.\n"
                                           "Open the Settings dialog and select an existing directory.\n");
    QCOMPARE(pane->toPlainText(), refusal);
    download->click();
    // The press runs the same check again and replaces the text. Were the message appended, the
    // pane would now hold it twice.
    QCOMPARE(pane->toPlainText(), refusal);
    QCoreApplication::processEvents();
    QCOMPARE(service.log().size(), before);
}

void TestDownloadDialog::progressEstimatesFromSizeCellAndReturnsToMessages()
{
    // No length from the server: the "0.01 MB" cell (10486 bytes) gives the
    // total, so the percentage passes 100 for a larger file.
    QTemporaryDir slow;
    // 64 KiB are 65536 bytes. Measured against the listed 10486 bytes, the estimate can rise to
    // 65536 * 100 / 10486 = 624 %.
    writeFile(slow.filePath(QStringLiteral("Hal.jpg")), QByteArray(64 * 1024, 'h'));
    PortraitServiceProcess other;
    const QByteArray answer = "<LFXML><FILELISTRESPONSE>" + fileEntry("Hal", "{origin}/slow-chunked/Hal.jpg", "0.01")
        + fileEntry("Ida", "{origin}/slow/Hal.jpg", "0.2", "8") + "</FILELISTRESPONSE></LFXML>";
    QVERIFY(other.start({"--answer-file", makeAnswer(answer), "--folder", slow.path()}));
    other.useFromSettings();
    Session s(portraits->path());
    s.open();
    QVERIFY(s.waitIdle());

    QStringList progress;
    // Each progress line overwrites the one before, so the last line is noted at every change. If
    // the text has no line break, lastIndexOf() gives -1 and the whole text is taken.
    connect(s.pane, &QPlainTextEdit::textChanged, this, [&] {
        const QString text = s.pane->toPlainText();
        progress << text.mid(text.lastIndexOf(QLatin1Char('\n')) + 1);
    });
    s.download->click();
    // While the slow file arrives, switching to the table lasts only until the next progress line.
    QVERIFY(QTest::qWaitFor([&] { return s.text().contains(QStringLiteral("Downloading Ida_900_8.jpg")); }, netTimeout));
    // Wait until a percentage is the last line, so that the file is already arriving. The switch
    // to the table below then happens between two progress lines.
    QVERIFY(QTest::qWaitFor([&] { return s.text().endsWith(QStringLiteral("%")); }, netTimeout));
    s.toggle->click();
    QVERIFY(!s.table->isHidden());
    QVERIFY(QTest::qWaitFor([&] { return s.table->isHidden(); }, netTimeout));
    QVERIFY(!s.pane->isHidden());
    QVERIFY(s.waitIdle());

    bool beyond100 = false;
    for (const QString &line : std::as_const(progress)) {
        // The prefix is 14 characters long and chopped(1) drops the percent sign, so
        // "Downloaded... 250%" yields 250.
        if (line.startsWith(QLatin1String("Downloaded... ")) && line.mid(14).chopped(1).toInt() > 100)
            beyond100 = true;
    }
    QVERIFY2(beyond100, qPrintable(progress.join(QLatin1Char('|'))));
    // The progress line replaces only the last line: "Downloading" above it stays.
    QVERIFY(s.text().contains(QStringLiteral("Downloading Hal_900_7.jpg\n")));
    QCOMPARE(entries(portraits->path()), (QStringList{"Hal_900_7.jpg", "Ida_900_8.jpg"}));
}

void TestDownloadDialog::sizesAndDatesInTheTranslationsForm_data()
{
    QTest::addColumn<QString>("localeName"); // empty: the program's own English
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("uploaded");
    QTest::addColumn<QString>("downloaded");
    // The service sends month, day, year without leading zeros: 3/9/2024 is March 9. The day and
    // month differ, so a swapped order would show in the other rows.
    QTest::newRow("English") << "" << "0.01 MB" << "03/09/2024" << "01/02/2025";
    QTest::newRow("French") << "fr_FR" << "0,01 Mo" << "09/03/2024" << "02/01/2025";
    QTest::newRow("German") << "de_DE" << "0,01 MB" << "09.03.24" << "02.01.25";
}

// Translated, the table shows the locale's numbers and dates; the progress
// estimate of a body without a length still comes from the listed size.
void TestDownloadDialog::sizesAndDatesInTheTranslationsForm()
{
    QFETCH(QString, localeName);
    QFETCH(QString, size);
    QFETCH(QString, uploaded);
    QFETCH(QString, downloaded);
    // A failed QVERIFY returns from the test at once, and the guard still runs then. Without it a
    // translator left installed would change the texts the later tests compare.
    const auto removeTranslators = qScopeGuard([] {
        for (QTranslator *translator : qApp->findChildren<QTranslator *>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    });
    // The translation has to be installed before the Session, since the widgets take their texts
    // when they are built.
    if (!localeName.isEmpty())
        QVERIFY(lf::installTranslations(QLocale(localeName), QStringLiteral(LF_BINARY_DIR "/share/lumenfold-printer/translations")));

    // 40 KiB sent slowly without a length, listed as 0.01 MB (10486 bytes).
    QTemporaryDir served;
    writeFile(served.filePath(QStringLiteral("Hal.jpg")), QByteArray(40 * 1024, 'h'));
    PortraitServiceProcess other;
    const QByteArray answer =
        "<LFXML><FILELISTRESPONSE>" + fileEntry("Hal", "{origin}/slow-chunked/Hal.jpg", "0.01") + "</FILELISTRESPONSE></LFXML>";
    QVERIFY(other.start({"--answer-file", makeAnswer(answer), "--folder", served.path()}));
    other.useFromSettings();
    Session s(portraits->path());
    s.open();
    QVERIFY(s.waitIdle());
    QCOMPARE(s.table->rowCount(), 1);
    QCOMPARE(s.table->item(0, 2)->text(), size);
    QCOMPARE(s.table->item(0, 4)->text(), uploaded);
    QCOMPARE(s.table->item(0, 5)->text(), downloaded);
    QCOMPARE(s.table->item(0, 6)->text(), QString()); // 2/30 is no date in any language

    int highest = -1;
    connect(s.pane, &QPlainTextEdit::textChanged, this, [&] {
        // Accepts the number with or without white space before the sign, because the form of a
        // percentage depends on the language. Matching at the end of the last line avoids any
        // fixed words around it.
        static const QRegularExpression percent(QStringLiteral("(\\d+)\\s*%$"));
        const QRegularExpressionMatch m = percent.match(s.pane->toPlainText().section(QLatin1Char('\n'), -1));
        if (m.hasMatch())
            highest = std::max(highest, m.captured(1).toInt());
    });
    s.download->click();
    QVERIFY(s.waitIdle());
    QCOMPARE(entries(portraits->path()), QStringList{"Hal_900_7.jpg"});
    // Past 100 only with the listed size as the total (and the login's
    // "100%" line is no higher).
    QVERIFY2(highest > 100 && highest <= 40 * 1024 * 100 / 10486, qPrintable(QString::number(highest)));
}

void TestDownloadDialog::closingDuringTransferAbandonsIt()
{
    QTemporaryDir slow;
    writeFile(slow.filePath(QStringLiteral("Jo.jpg")), QByteArray(400 * 1024, 'j'));
    PortraitServiceProcess other;
    QVERIFY(other.start({"--account", "A1001", "--password", "p&w<+%=1", "--folder", slow.path(), "--transfer",
                         "slow"}));
    other.useFromSettings();
    Session s(portraits->path());
    s.open();
    QVERIFY(s.waitIdle());
    s.download->click();
    // The first progress line proves that bytes are arriving. Closing earlier would test only a
    // request that had not been answered.
    QVERIFY(QTest::qWaitFor([&] { return s.text().contains(QStringLiteral("Downloaded... ")); }, netTimeout));
    // A marker put there after the window's scan: if closing the dialog caused a rescan, the
    // window would list it.
    writeFile(QDir(portraits->path()).filePath(QStringLiteral("meanwhile.jpg")), "m");
    s.dialog->reject();
    s.dialog.reset();
    // The dialog took its transfer with it; whatever it had queued runs now.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QVERIFY(!s.window->isFileListed(QStringLiteral("meanwhile.jpg"))); // no rescan on close
    QCOMPARE(entries(portraits->path()), QStringList{"meanwhile.jpg"}); // no partial file
}

void TestDownloadDialog::sizeIsStoredOnlyByDownload()
{
    Session s(portraits->path());
    s.open();
    QVERIFY(s.waitIdle());
    s.dialog->resize(900, 500);
    s.dialog->reject();
    s.dialog.reset();
    // Closing the dialog does not store the size; the second half of the test shows that pressing
    // the button does.
    QVERIFY(!QSettings().contains(QStringLiteral("download/size")));

    s.open();
    QCOMPARE(s.dialog->size(), QSize(1082, 627));
    QVERIFY(s.waitIdle());
    s.dialog->resize(900, 500);
    s.download->click();
    // Checked before the chain has finished, so the size is stored at the press and not at the end
    // of the downloads.
    QCOMPARE(QSettings().value(QStringLiteral("download/size")).toSize(), QSize(900, 500));
    QVERIFY(s.waitIdle());
    // Destroy the old dialog first, so that the new one can take its size only from the settings.
    s.dialog.reset();
    s.open();
    QCOMPARE(s.dialog->size(), QSize(900, 500));
    QVERIFY(s.waitIdle());
}

void TestDownloadDialog::loginIsNeverSentInClear()
{
    // The same service, addressed over plain http: the password must not go.
    QSettings().setValue(QStringLiteral("service/origin"),
                         QString(service.origin()).replace(QLatin1String("https:"), QLatin1String("http:")));
    const int before = service.log().size();
    Session s(portraits->path());
    s.open();
    // The scheme is checked during construction, before a connection is made, so the message is
    // there without waiting.
    QVERIFY2(s.text().startsWith(QStringLiteral("The service address http://127.0.0.1:")), qPrintable(s.text()));
    QVERIFY(s.download->isEnabled());
    QVERIFY(s.nothingInFlight());
    QCOMPARE(service.log().size(), before);
}

void TestDownloadDialog::linkInPortraitDirectoryIsNotWrittenThrough()
{
    QTemporaryDir outside;
    const QString victim = outside.filePath(QStringLiteral("keep.jpg"));
    writeFile(victim, "not the service's to change");
    // The link has exactly the name the first download will use, and its target lies outside the
    // portrait folder. Writing through it would change a file elsewhere.
    QVERIFY(QFile::link(victim, QDir(portraits->path()).filePath(QStringLiteral("Ann Lee_5150_101.png"))));
    Session s(portraits->path());
    s.open();
    QVERIFY(s.waitIdle());
    QVERIFY(s.checked(0)); // the list shows the link under its target's name
    s.download->click();
    QVERIFY(s.waitIdle());
    QVERIFY2(s.text().contains(QStringLiteral("Error opening file for writing: ")
                               + QDir(portraits->path()).filePath(QStringLiteral("Ann Lee_5150_101.png"))),
             qPrintable(s.text()));
    QCOMPARE(readAll(victim), QByteArray("not the service's to change"));
    // The failed row is unchecked and the next one is still checked, so another press would move
    // on instead of meeting the same link again.
    QVERIFY(!s.checked(0));
    QVERIFY(s.checked(1)); // the chain stopped there
}

void TestDownloadDialog::failedWriteStopsAndKeepsEarlierCopy()
{
    // A file-size limit makes writes fail even for root; the service, already
    // running, is not affected.
    QTemporaryDir big;
    // The limit set below is 256 KiB. The first file, 2 MiB, exceeds it, and the second, 1000
    // bytes, would fit, so only the first can cause the failure.
    writeFile(big.filePath(QStringLiteral("Kim.jpg")), QByteArray(2 * 1024 * 1024, 'k'));
    writeFile(big.filePath(QStringLiteral("Lou.jpg")), QByteArray(1000, 'l'));
    PortraitServiceProcess other;
    QVERIFY(other.start({"--account", "A1001", "--password", "p&w<+%=1", "--folder", big.path()}));
    other.useFromSettings();
    const QString target = QDir(portraits->path()).filePath(QStringLiteral("Kim_5150_101.jpg"));
    writeFile(target, "earlier");
    Session s(portraits->path());
    s.open();
    QVERIFY(s.waitIdle());
    s.table->item(0, 0)->setCheckState(Qt::Checked);

    struct rlimit saved;
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    struct rlimit small = saved;
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again without special rights.
    small.rlim_cur = 256 * 1024;
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error the program can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    s.download->click();
    // The result is kept and checked only after the limit and the handler are restored. A QVERIFY
    // here would return early on failure and leave both in force for the later tests.
    const bool idle = s.waitIdle();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    QVERIFY(idle);

    QVERIFY2(s.text().contains(QStringLiteral("Error writing file: ") + target), qPrintable(s.text()));
    QCOMPARE(readAll(target), QByteArray("earlier"));
    QCOMPARE(entries(portraits->path()), QStringList{"Kim_5150_101.jpg"});
    QVERIFY(s.checked(1)); // the chain stopped
    s.download->click();   // and goes on with the next file
    QVERIFY(s.waitIdle());
    QCOMPARE(readAll(QDir(portraits->path()).filePath(QStringLiteral("Lou_5150_102.jpg"))), QByteArray(1000, 'l'));
}

void TestDownloadDialog::mainWindowCommandsOpenTheDialog()
{
    Session s(portraits->path());
    for (int i = 0; i < 2; ++i) {
        QString title;
        // Must be set up before the click: the dialog runs its own event loop and the click
        // returns only when it has closed. If no dialog came up, the title would stay empty and
        // the comparison would fail.
        lf::test::answerNextModal([&](QWidget *w) {
            title = w->windowTitle();
            if (auto *d = qobject_cast<QDialog *>(w))
                d->reject();
        });
        if (i == 0)
            s.window->findChild<QToolButton *>(QStringLiteral("download_btn"))->click();
        else
            s.window->findChild<QAction *>(QStringLiteral("action_download_Center"))->trigger();
        QCOMPARE(title, QStringLiteral("Download files"));
    }
}

void TestDownloadDialog::bodyWithoutLengthIsCheckedAgainstListedSize_data()
{
    QTest::addColumn<QString>("transfer");
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<bool>("saved");
    // The service lists the size in megabytes with two decimals: 3.00.
    QTest::newRow("cut after a third") << "cut" << qint64(3 * 1024 * 1024) << false;
    // 3 MiB less 4000 bytes are 3141728 bytes, about 2.996 MB, which is listed as 3.00. The least
    // size accepted is 2.99 MB, or 3135242 bytes, so the whole file passes although it is shorter
    // than listed.
    QTest::newRow("whole, listed rounded up") << "close" << qint64(3 * 1024 * 1024 - 4000) << true;
    // The opposite rounding: 3149728 bytes are about 3.004 MB and are also listed as 3.00, so a
    // body somewhat longer than listed must be accepted too.
    QTest::newRow("whole, chunked") << "chunked" << qint64(3 * 1024 * 1024 + 4000) << true;
}

void TestDownloadDialog::bodyWithoutLengthIsCheckedAgainstListedSize()
{
    QFETCH(QString, transfer);
    QFETCH(qint64, bytes);
    QFETCH(bool, saved);
    QTemporaryDir offered;
    QByteArray data(bytes, '\0');
    for (qsizetype i = 0; i < data.size(); ++i)
        data[i] = char(i * 13);
    writeFile(offered.filePath(QStringLiteral("Dee.jpg")), data);
    writeFile(offered.filePath(QStringLiteral("Eli.jpg")), "second");
    PortraitServiceProcess other;
    QVERIFY(other.start({"--account", "A1001", "--password", "p&w<+%=1", "--folder", offered.path(), "--transfer",
                         transfer}));
    other.useFromSettings();
    const QString target = QDir(portraits->path()).filePath(QStringLiteral("Dee_5150_101.jpg"));
    writeFile(target, "the earlier complete copy");

    Session s(portraits->path());
    s.open();
    QVERIFY(s.waitIdle());
    QCOMPARE(s.table->item(0, 2)->text(), QStringLiteral("3 MB"));
    // The earlier copy makes this row start unchecked. The second row is checked from the start,
    // which is why the good cases count two files.
    s.table->item(0, 0)->setCheckState(Qt::Checked);
    s.download->click();
    QVERIFY(s.waitIdle());
    auto *chain = s.dialog->findChild<QLabel *>(QStringLiteral("chain_lbl"));
    if (saved) {
        QCOMPARE(readAll(target), data);
        QCOMPARE(chain->text(), QStringLiteral("2 files downloaded."));
        return;
    }
    QCOMPARE(readAll(target), QByteArray("the earlier complete copy"));
    QCOMPARE(entries(portraits->path()), QStringList{"Dee_5150_101.jpg"}); // nothing committed
    QVERIFY2(s.text().contains(QStringLiteral("The transfer of Dee_5150_101.jpg ended after %1 bytes, but the file "
                                              "list gives its size as 3 MB (at least %2 bytes). The file was not saved.")
                                   .arg(bytes / 3)
                                   .arg(qint64(2.99 * 1024 * 1024))),
             qPrintable(s.text()));
    QVERIFY(s.text().contains(QStringLiteral("Downloading Dee_5150_101.jpg"))); // the pane's own lines stay
    // The second file counts neither as downloaded nor as failed, because the chain ended before
    // reaching it.
    QCOMPARE(chain->text(), QStringLiteral("0 files downloaded, 1 failed."));
    QVERIFY(s.checked(1)); // the chain stopped there
}

void TestDownloadDialog::chainShowsFileProgressAndClosingLine()
{
    Session s(portraits->path());
    s.open();
    auto *chain = s.dialog->findChild<QLabel *>(QStringLiteral("chain_lbl"));
    auto *bar = s.dialog->findChild<QProgressBar *>(QStringLiteral("file_progress_bar"));
    QVERIFY(chain && bar);
    QVERIFY(!chain->accessibleName().isEmpty() && !bar->accessibleName().isEmpty());
    QVERIFY(s.waitIdle());
    QVERIFY(chain->isHidden() && bar->isHidden()); // nothing runs yet

    QStringList positions;
    QSignalSpy values(bar, &QProgressBar::valueChanged);
    // The position text changes from file to file and is replaced at the end, so it is collected
    // while the chain runs, without repeats.
    connect(s.pane, &QPlainTextEdit::textChanged, this, [&] {
        if (positions.isEmpty() || positions.last() != chain->text())
            positions << chain->text();
    });
    s.download->click();
    QCOMPARE(chain->text(), QStringLiteral("Downloading file 1 of 3"));
    QVERIFY(!bar->isHidden());
    QVERIFY(s.waitIdle());
    QVERIFY(positions.contains(QStringLiteral("Downloading file 2 of 3")));
    QVERIFY(positions.contains(QStringLiteral("Downloading file 3 of 3")));
    QCOMPARE(chain->text(), QStringLiteral("3 files downloaded."));
    QVERIFY(!chain->isHidden());
    QVERIFY(bar->isHidden());
    QVERIFY(!values.isEmpty());
    QCOMPARE(values.last().at(0).toInt(), bar->maximum());

    // One file alone, then a chain whose last file fails.
    s.table->item(1, 0)->setCheckState(Qt::Checked);
    s.download->click();
    QVERIFY(s.waitIdle());
    QCOMPARE(chain->text(), QStringLiteral("1 file downloaded."));

    // Here the failing file comes last, so the closing line has to report both numbers. These
    // entries have order 900, and their local names differ from the files stored above, so all
    // three rows start checked.
    PortraitServiceProcess other;
    const QByteArray answer = "<LFXML><FILELISTRESPONSE>" + fileEntry("Fay", "{origin}/files/Ann%20Lee.png", "0.01", "8")
        + fileEntry("Gil", "{origin}/files/Bo%20Chen.jpg", "0.01", "9") + fileEntry("Eve", "{origin}/status/404")
        + "</FILELISTRESPONSE></LFXML>";
    QVERIFY(other.start({"--answer-file", makeAnswer(answer), "--folder", pictures.path()}));
    other.useFromSettings();
    Session t(portraits->path());
    t.open();
    QVERIFY(t.waitIdle());
    t.download->click();
    QVERIFY(t.waitIdle());
    QCOMPARE(t.dialog->findChild<QLabel *>(QStringLiteral("chain_lbl"))->text(),
             QStringLiteral("2 files downloaded, 1 failed."));
    QVERIFY(t.text().contains(QStringLiteral("Error #203"))); // the error report stays as it was
}

// The trusted authorities are read when the dialog opens: a CA file that
// goes away afterwards does not break the downloads, so no request reads
// them (and the system's roots) again. The files come from another host
// name of the same service, so no connection of the login is reused.
void TestDownloadDialog::trustedAuthoritiesAreReadOnce()
{
    const QString answerPath = work.filePath(QStringLiteral("once-answer.xml"));
    // A provisional answer, so that the file exists when the service starts. The real one needs
    // the port, which is known only after that; rewriting the file works because the service reads
    // it when the list is requested.
    writeFile(answerPath, "<LFXML><FILELISTRESPONSE/></LFXML>");
    PortraitServiceProcess other;
    QVERIFY(other.start({"--answer-file", answerPath, "--folder", pictures.path()}));
    const QByteArray files = QUrl(other.origin()).port() > 0
        ? "https://localhost:" + QByteArray::number(QUrl(other.origin()).port()) + "/files/"
        : QByteArray();
    writeFile(answerPath, "<LFXML><FILELISTRESPONSE>" + fileEntry("Fay", files + "Ann%20Lee.png", "0.01", "8")
                              + fileEntry("Gil", files + "Bo%20Chen.jpg", "0.01", "9") + "</FILELISTRESPONSE></LFXML>");
    other.useFromSettings();
    const QString ca = work.filePath(QStringLiteral("once-ca.pem"));
    // QFile::copy() refuses to overwrite, so a file of that name has to go first. The result is
    // not checked, since normally there is none.
    QFile::remove(ca);
    QVERIFY(QFile::copy(other.caCertificates(), ca));
    // Has to follow useFromSettings(), which would put the service's own certificate path back.
    QSettings().setValue(QStringLiteral("service/ca_certificates"), ca);

    Session s(portraits->path());
    s.open();
    QVERIFY(s.waitIdle());
    QCOMPARE(s.table->rowCount(), 2);
    // The list has been fetched by now, so the authority was needed once already. The downloads
    // need it again for the new host name, and they can only have it from memory.
    QVERIFY(QFile::remove(ca));
    s.download->click();
    QVERIFY(s.waitIdle());
    QCOMPARE(entries(portraits->path()), (QStringList{"Fay_900_8.png", "Gil_900_9.jpg"}));
    QCOMPARE(s.dialog->findChild<QLabel *>(QStringLiteral("chain_lbl"))->text(), QStringLiteral("2 files downloaded."));
}

void TestDownloadDialog::returnPressesDownload()
{
    Session s(portraits->path());
    s.open();
    // Keyboard focus and the default button need a window on screen, so this test shows the dialog
    // and waits until it is exposed before sending a key.
    s.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(s.dialog.get()));
    QVERIFY(s.waitIdle());
    QVERIFY(s.download->isDefault());
    auto *help = s.dialog->findChild<QPushButton *>(QStringLiteral("help_btn"));
    // A button with autoDefault becomes the default one when it gets the focus, and Return would
    // then press it instead of Download.
    QVERIFY(!help->autoDefault() && !help->isDefault());
    QSignalSpy helpClicks(help, &QPushButton::clicked);
    // With the focus on the table, Return has to pass through it to the dialog, which presses its
    // default button. That is the way a user meets it after choosing rows.
    s.table->setFocus();
    QTest::keyClick(s.table, Qt::Key_Return);
    QVERIFY(!s.download->isEnabled()); // the chain started
    QVERIFY(s.waitIdle());
    QCOMPARE(entries(portraits->path()).size(), 3);
    QCOMPARE(helpClicks.count(), 0);
}

// The program keeps its own pause from one file's last byte to the next
// request; only the tests above shorten it.
void TestDownloadDialog::chainPausesBetweenFiles()
{
    // A negative value restores the program's own pause. The dialog takes the value when it is
    // opened, so the short one is put back right after open(), before any check could leave the
    // test early and slow down the others.
    DownloadDialog::setChainPauseForTesting(-1);
    Session s(portraits->path());
    s.open();
    DownloadDialog::setChainPauseForTesting(shortPauseMs);
    QVERIFY(s.waitIdle());
    // Two files are enough, as there is one pause between them.
    s.table->item(2, 0)->setCheckState(Qt::Unchecked);

    QElapsedTimer clock;
    qint64 lastByteMs = -1;
    qint64 nextRequestMs = -1;
    QObject watching; // gone before the dialog, and the connections with it
    connect(s.pane, &QPlainTextEdit::textChanged, &watching, [&] {
        // Only the first appearance counts. The line stays in the pane while progress is added
        // below it, so without the test for a negative value each later change would move the time
        // on.
        if (nextRequestMs < 0 && s.text().contains(QStringLiteral("Downloading Bo Chen_5150_102.jpg")))
            nextRequestMs = clock.elapsed();
    });
    // Started before the click, so that both times are measured on one running clock.
    clock.start();
    s.download->click();
    const QList<QNetworkReply *> replies = s.dialog->findChildren<QNetworkReply *>();
    // The finished reply of the login may still be among the children. The running one is that of
    // the first file, because the chain sends its request during the click.
    const auto first = std::find_if(replies.begin(), replies.end(), [](QNetworkReply *r) { return r->isRunning(); });
    QVERIFY(first != replies.end());
    // The total is -1 while the length is unknown, so the test for a positive total keeps an early
    // signal from being taken for the last byte.
    connect(*first, &QNetworkReply::downloadProgress, &watching, [&](qint64 received, qint64 total) {
        if (total > 0 && received == total)
            lastByteMs = clock.elapsed();
    });
    // The second file need not arrive: closing the dialog abandons it.
    QVERIFY(QTest::qWaitFor([&] { return nextRequestMs >= 0; }, netTimeout));
    QVERIFY(entries(portraits->path()).contains(QStringLiteral("Ann Lee_5150_101.png")));
    QVERIFY(lastByteMs >= 0);
    // In whole numbers the bound is 451 * 95 / 100 = 428 ms. There is no upper bound here, since
    // saving the file and a busy machine can only make the gap longer.
    QVERIFY2(nextRequestMs - lastByteMs >= ownPauseLeastMs,
             qPrintable(QStringLiteral("%1 ms between the files").arg(nextRequestMs - lastByteMs)));
}

LF_TEST_MAIN(TestDownloadDialog)
#include "tst_downloaddialog.moc"
