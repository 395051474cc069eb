// Print jobs followed on real queues: a driverless queue of CUPS's own
// reference printer that refuses, pauses or limits its page length, and the
// cups-pdf queue reached through a client.conf. What the user is told (the
// Print Center's words, the main window's status bar) and what the printer
// was given (its kept PDF files, read back by pixel).
#include "support/ippeveprinter.h"
#include "support/modaldriver.h"
#include "support/pdfprobe.h"
#include "support/testmain.h"

#include "ui/browser/mainwindow.h"
#include "ui/printing/batchprintdialog.h"
#include "ui/printing/cupsqueue.h"
#include "ui/printing/printdialog.h"
#include "ui/printing/printerlistdelegate.h"
#include "ui/printing/printjobwatcher.h"
#include "ui/printing/printrun.h"
#include "ui/printing/simpleprintdialog.h"

#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>

#include <memory>

using namespace lf::test;

namespace {

// Sends print runs to CUPS queues and compares the job watcher's words, the message boxes and the
// PDF files the printer kept. One printer is shared by the tests, while each test gets cleared
// settings and a new window, and cleanup brings the printer and its queue back. A dialog test
// saves the queue, opens the dialog, chooses the paper, sets the counts and presses print; others
// call the print functions and hand the result to the watcher themselves. An answer to a modal
// dialog has to be arranged before the click that opens it, because that click does not return
// until the dialog closes.
const QString photo24 = QStringLiteral("Photo24");

// Four coloured quadrants: where each lands tells how a portrait was turned.
QImage testPortrait()
{
    // 800 by 1000 has the 4:5 shape of an 8x10 and a 16x20, so on those sizes all four quadrants
    // show uncropped and in equal parts.
    QImage image(800, 1000, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(0, 0, 400, 500, Qt::red);
    p.fillRect(400, 0, 400, 500, Qt::green);
    p.fillRect(0, 500, 400, 500, Qt::blue);
    p.fillRect(400, 500, 400, 500, Qt::yellow);
    return image;
}

// A miss returns null, and the warning puts the object name in the log, which tells a renamed
// widget from a failing print.
template<typename T>
T *child(QWidget *parent, const char *name)
{
    T *w = parent->findChild<T *>(QString::fromLatin1(name));
    if (!w)
        qWarning("no child %s", name);
    return w;
}

// The system dialog's state saved with that queue: "Print now!" prints
// there straight away.
void saveStateFor(const QString &queue)
{
    // Has to run before the dialog is built, which picks its printer from these keys. The native
    // format with an empty file name sends the output to the queue and not to a file.
    QSettings store;
    store.beginGroup(QStringLiteral("printer"));
    store.setValue(QStringLiteral("model"), queue);
    store.setValue(QStringLiteral("color_mode"), int(QPrinter::Color));
    store.setValue(QStringLiteral("paper_source"), int(QPrinter::Auto));
    store.setValue(QStringLiteral("output_format"), int(QPrinter::NativeFormat));
    store.setValue(QStringLiteral("output_file_name"), QString());
    store.setValue(QStringLiteral("resolution"), 300);
    store.endGroup();
}

// Whether the cell of a portrait on a page rasterised at dpi shows the
// portrait whole and turned as planned: each quadrant's colour where it
// belongs (a turned portrait's top runs along the cell's left side).
bool portraitAt(const QImage &page, const QRect &cell, int dpi)
{
    // The picture is higher than it is wide, so a cell wider than it is high can only hold it
    // turned.
    const bool turned = cell.width() > cell.height();
    struct Sample
    {
        // Fractions of the cell's width and height. The samples sit in the middle of each
        // quadrant, as far as possible from the cell's edges and the borders between colours.
        double fx, fy;
        QColor colour;
    };
    // The turn is a quarter to the left: the picture's top right, green, comes to the cell's top
    // left, and its top left, red, to the bottom left.
    const QList<Sample> samples = turned ? QList<Sample>{{0.25, 0.25, Qt::green},
                                                         {0.25, 0.75, Qt::red},
                                                         {0.75, 0.25, Qt::yellow},
                                                         {0.75, 0.75, Qt::blue}}
                                         : QList<Sample>{{0.25, 0.25, Qt::red},
                                                         {0.75, 0.25, Qt::green},
                                                         {0.25, 0.75, Qt::blue},
                                                         {0.75, 0.75, Qt::yellow}};
    for (const Sample &s : samples) {
        // The point is in page points, as the cell is. For a 16x20 cell of 1152 by 1440 at the
        // origin, the first sample is at 288, 360.
        const QColor seen = colorAtPoint(page, cell.x() + s.fx * cell.width(), cell.y() + s.fy * cell.height(), dpi);
        // Similar and not equal, since printing and rasterising may shift a colour a little. One
        // wrong quadrant is enough to fail the cell.
        if (!similarColor(seen, s.colour))
            return false;
    }
    return true;
}

} // namespace

class TestPrintJobWatcher : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void refusedQueueSaysWhy();
    void pausedQueueHeldThenPrinted();
    void heldJobSaidUntilReleased();
    void simpleDialogRefusalSaysWhy();
    void batchRefusalIsNotPrinted();
    void partLostByThePrinterIsNamed();
    void printerRemovedWhileWaiting();
    void silentServerSaid();
    void printerGoneBeforeThePress();
    void printerGoneMidJob();
    void longRollWithinThePrintersLength();
    void savedPrinterGoneIsNamed();
    void followedThroughClientConf();

private:
    std::unique_ptr<PrintDialog> openDialog();
    void chooseCustomSize(PrintDialog *dialog, int width, int height, bool roll);
    void setCounts(PrintDialog *dialog, int c16x20, int c11x14, int c8x10, int c5x7);
    QString status() const { return window->printJobs->statusText(); }
    void skipWithoutPrinter();

    // Null in the child run that followedThroughClientConf starts, so cleanup and
    // skipWithoutPrinter test the pointer before they use it. A printer that could not be set up
    // is an object with a reason instead.
    std::unique_ptr<IppEvePrinter> printer;
    std::unique_ptr<MainWindow> window;
};

// Builds the printer once for all tests, so the documents it keeps add up over the run. Tests
// therefore compare with a count taken beforehand and never with a fixed number.
void TestPrintJobWatcher::initTestCase()
{
    // A child run of one function needs no printer of its own.
    if (qEnvironmentVariableIsSet("LF_TEST_CLIENT_CONF_SERVER"))
        return;
    printer = std::make_unique<IppEvePrinter>(photo24);
}

void TestPrintJobWatcher::init()
{
    // Cleared before the window is built, so that neither it nor a dialog finds a printer or paper
    // that an earlier test saved.
    QSettings().clear();
    window = std::make_unique<MainWindow>();
}

void TestPrintJobWatcher::cleanup()
{
    // Destroyed before the next init clears the settings, so nothing it may save on its way out
    // reaches the next test.
    window.reset();
    // Needed when a test fails between stopping the printer and starting it again. A printer that
    // was never available is left alone, and an empty string from restart means success.
    if (printer && printer->unavailableReason().isEmpty() && !printer->isRunning())
        QVERIFY2(printer->restart().isEmpty(), "the printer did not come back");
    // Whatever a test did to the queue, the next finds it ready.
    if (printer && printer->unavailableReason().isEmpty()) {
        // Two commands because CUPS keeps two separate switches: cupsaccept undoes cupsreject,
        // which turns new jobs away, and cupsenable undoes cupsdisable, which keeps accepted jobs
        // waiting.
        IppEvePrinter::cupsCommand(QStringLiteral("cupsaccept"), {photo24});
        IppEvePrinter::cupsCommand(QStringLiteral("cupsenable"), {photo24});
    }
}

void TestPrintJobWatcher::skipWithoutPrinter()
{
    if (!printer)
        QSKIP("no ippeveprinter in this run");
    if (!printer->unavailableReason().isEmpty())
        QSKIP(qPrintable(printer->unavailableReason()));
}

// Shows the test portrait in the window without a file and opens the Print Center on it. A test
// that wants a certain printer selected calls saveStateFor first. The dialog is returned even
// after a failure has been recorded.
std::unique_ptr<PrintDialog> TestPrintJobWatcher::openDialog()
{
    window->pixmap = QPixmap::fromImage(testPortrait());
    window->scene.showPortrait(window->pixmap);
    auto dialog = std::make_unique<PrintDialog>(window.get());
    dialog->show();
    // QVERIFY returns without a value, which does not compile in a function that returns one, so
    // the failure is recorded by calling qFail.
    if (!QTest::qWaitForWindowExposed(dialog.get()))
        QTest::qFail("the dialog was never shown", __FILE__, __LINE__);
    // A first layout that ended in an error counts as run too. Without this wait a test could set
    // sizes and counts before the dialog has settled.
    if (!QTest::qWaitFor([&] { return dialog->layoutValid || dialog->errorShown; }))
        QTest::qFail("the first layout never ran", __FILE__, __LINE__);
    return dialog;
}

// Sizes are in points, 72 to the inch: 576 by 720 is 8 by 10 inches, and 1728 is a 24-inch roll.
// For a roll the height is ignored, so callers pass 0.
void TestPrintJobWatcher::chooseCustomSize(PrintDialog *dialog, int width, int height, bool roll)
{
    auto *names = child<QComboBox>(dialog, "media_name_combo");
    // The custom size is the last entry, so it is found from the end however many named sizes come
    // before it.
    names->setCurrentIndex(names->count() - 1);
    // The unit is set before the numbers, because the spin boxes take them in the unit chosen at
    // that moment.
    child<QComboBox>(dialog, "media_unit_combo")->setCurrentIndex(0);
    child<QComboBox>(dialog, "feed_type_combo")->setCurrentIndex(roll ? 1 : 0);
    child<QDoubleSpinBox>(dialog, "media_width_spin")->setValue(width);
    if (!roll)
        child<QDoubleSpinBox>(dialog, "media_height_spin")->setValue(height);
}

// The order is largest size first, the same as in the PortraitCounts lists elsewhere in these
// tests, so {0, 0, 1, 0} and 0, 0, 1, 0 both mean one 8x10.
void TestPrintJobWatcher::setCounts(PrintDialog *dialog, int c16x20, int c11x14, int c8x10, int c5x7)
{
    child<QSpinBox>(dialog, "print_16_20_spin")->setValue(c16x20);
    child<QSpinBox>(dialog, "print_11_14_spin")->setValue(c11x14);
    child<QSpinBox>(dialog, "print_8_10_spin")->setValue(c8x10);
    child<QSpinBox>(dialog, "print_5_7_spin")->setValue(c5x7);
}

void TestPrintJobWatcher::refusedQueueSaysWhy()
{
    skipWithoutPrinter();
    // Rejecting makes the server turn new jobs away, unlike pausing, where it takes them and lets
    // them wait. The text after -r is the reason the user should read.
    QVERIFY(IppEvePrinter::cupsCommand(QStringLiteral("cupsreject"), {QStringLiteral("-r"), QStringLiteral("out of paper"), photo24}));
    saveStateFor(photo24);
    auto dialog = openDialog();
    auto *printers = child<QComboBox>(dialog.get(), "printer_combo");
    QCOMPARE(printers->currentText(), photo24);
    // The printer list says so before anything is printed.
    const QModelIndex item = printers->model()->index(printers->currentIndex(), 0);
    // Polled, because the printer's state may reach the list after the dialog is up.
    QTRY_COMPARE(PrinterListDelegate::shownText(item), QStringLiteral("Photo24 — not accepting jobs (out of paper)"));

    // 8 by 10 inches, exactly the one 8x10 that is ordered.
    chooseCustomSize(dialog.get(), 576, 720, false);
    setCounts(dialog.get(), 0, 0, 1, 0);
    const int documentsBefore = int(printer->documents().size());
    QString said;
    QString fix;
    answerNextModal([&](QWidget *w) {
        if (auto *box = qobject_cast<QMessageBox *>(w)) {
            said = box->text();
            fix = box->informativeText();
        }
        qobject_cast<QDialog *>(w)->accept();
    });
    QTest::mouseClick(child<QPushButton>(dialog.get(), "print_now_btn"), Qt::LeftButton);
    QCOMPARE(said, QStringLiteral("The printer Photo24 is not accepting jobs (out of paper). Nothing was printed."));
    QVERIFY2(fix.contains(QStringLiteral("accept jobs again")), qPrintable(fix));
    // Not printed: no word of it in the window, no profile saved, no job.
    QVERIFY2(!status().contains(QStringLiteral("Print")), qPrintable(status()));
    // The paper is saved with a run that went out, so the missing key shows that the refusal came
    // before that step.
    QVERIFY(!QSettings().contains(QStringLiteral("printer/paper_format")));
    // A job sent by mistake would need a moment to reach the printer. Without the pause the
    // unchanged count would prove little.
    QTest::qWait(1000);
    QCOMPARE(int(printer->documents().size()), documentsBefore);
}

void TestPrintJobWatcher::pausedQueueHeldThenPrinted()
{
    skipWithoutPrinter();
    // A disabled queue still accepts the job, so this run goes out and then waits, where the
    // refused one never left.
    QVERIFY(IppEvePrinter::cupsCommand(QStringLiteral("cupsdisable"),
                                       {QStringLiteral("-r"), QStringLiteral("changing the roll"), photo24}));
    saveStateFor(photo24);
    auto dialog = openDialog();
    auto *printers = child<QComboBox>(dialog.get(), "printer_combo");
    QTRY_COMPARE(PrinterListDelegate::shownText(printers->model()->index(printers->currentIndex(), 0)),
                 QStringLiteral("Photo24 — paused (changing the roll)"));
    chooseCustomSize(dialog.get(), 576, 720, false);
    setCounts(dialog.get(), 0, 0, 1, 0);
    const int documentsBefore = int(printer->documents().size());
    QTest::mouseClick(child<QPushButton>(dialog.get(), "print_now_btn"), Qt::LeftButton);
    QTRY_VERIFY2_WITH_TIMEOUT(status().startsWith(QStringLiteral("Photo24 is paused (changing the roll): the portraits wait.")),
                              qPrintable(status()), 30000);
    QVERIFY2(status().contains(QStringLiteral("Resume the printer")), qPrintable(status()));
    // The window's own label says it, and keeps saying it.
    QCOMPARE(window->printJobs->statusLabel()->text(), status());

    // A second press of the same order asks first; the default is No.
    const int newest = lf::cups::newestJobId(photo24);
    QString asked;
    answerNextModal([&](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        QVERIFY(box);
        asked = box->text();
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::No));
        // Return presses the default button, so this answers No by the same route as an operator
        // who presses the key without reading.
        QTest::keyClick(box, Qt::Key_Return);
    });
    QTest::mouseClick(child<QPushButton>(dialog.get(), "print_now_btn"), Qt::LeftButton);
    QCOMPARE(asked, QStringLiteral("This order is still printing on Photo24. Print it again?"));
    QCOMPARE(lf::cups::newestJobId(photo24), newest);

    QVERIFY(IppEvePrinter::cupsCommand(QStringLiteral("cupsenable"), {photo24}));
    QTRY_COMPARE_WITH_TIMEOUT(status(), QStringLiteral("Printed on Photo24: 1 page"), 60000);
    // The document has a wait of its own, since it need not be in the printer's folder at the
    // moment the job is reported as printed.
    QTRY_COMPARE_WITH_TIMEOUT(int(printer->documents().size()), documentsBefore + 1, 10000);
}

void TestPrintJobWatcher::heldJobSaidUntilReleased()
{
    skipWithoutPrinter();
    // Paused first, so the job is still there to be held.
    QVERIFY(IppEvePrinter::cupsCommand(QStringLiteral("cupsdisable"), {photo24}));
    saveStateFor(photo24);
    auto dialog = openDialog();
    chooseCustomSize(dialog.get(), 576, 720, false);
    setCounts(dialog.get(), 0, 0, 0, 1);
    QTest::mouseClick(child<QPushButton>(dialog.get(), "print_now_btn"), Qt::LeftButton);
    QTRY_VERIFY2_WITH_TIMEOUT(status().startsWith(QStringLiteral("Photo24 is paused: the portraits wait.")),
                              qPrintable(status()), 30000);
    // Read once the status says that the job waits: by then the server has it, and on the paused
    // queue it is the newest.
    const QString job = QString::number(lf::cups::newestJobId(photo24));
    // With -i, lp changes a job that exists instead of sending a new one. The hold belongs to the
    // job and outlasts the pause of the queue, so after cupsenable the hold is the only thing in
    // the way.
    QVERIFY(IppEvePrinter::cupsCommand(QStringLiteral("lp"), {QStringLiteral("-i"), job, QStringLiteral("-H"), QStringLiteral("hold")}));
    QVERIFY(IppEvePrinter::cupsCommand(QStringLiteral("cupsenable"), {photo24}));
    QTRY_VERIFY2_WITH_TIMEOUT(status().startsWith(QStringLiteral("The print job on Photo24 is held (until released). "
                                                                 "Release it in the printer's queue")),
                              qPrintable(status()), 30000);
    QVERIFY(IppEvePrinter::cupsCommand(QStringLiteral("lp"), {QStringLiteral("-i"), job, QStringLiteral("-H"), QStringLiteral("resume")}));
    QTRY_COMPARE_WITH_TIMEOUT(status(), QStringLiteral("Printed on Photo24: 1 page"), 60000);
}

// Calls the batch dialog's printOn directly, with no system dialog or message box, to check the
// result a caller gets: the status Refused, the refused part counted from 1, and an empty list of
// sent parts.
void TestPrintJobWatcher::batchRefusalIsNotPrinted()
{
    skipWithoutPrinter();
    QVERIFY(IppEvePrinter::cupsCommand(QStringLiteral("cupsreject"), {QStringLiteral("-r"), QStringLiteral("roll empty"), photo24}));
    QTemporaryDir folder;
    QVERIFY(testPortrait().save(folder.filePath(QStringLiteral("Ada_1001_1.png"))));
    // Set before the batch dialog is built, which takes its portraits from this folder. The one
    // file in it is the row 0 that gets its count below.
    window->portrait_dir = folder.path();
    BatchPrintDialog dialog(window.get());
    dialog.setCounts(0, {0, 0, 0, 1});
    QVERIFY(dialog.planValid);
    QPrinter queue(QPrinter::ScreenResolution);
    queue.setPrinterName(photo24);
    const int documentsBefore = int(printer->documents().size());
    PrintSubmission submission;
    QCOMPARE(dialog.printOn(queue, nullptr, &submission), PrintRunStatus::Refused);
    QCOMPARE(submission.refusedPart, 1);
    QVERIFY(submission.sent.isEmpty());
    QCOMPARE(int(printer->documents().size()), documentsBefore);
}

// Three modal dialogs follow from one click. The system dialog is answered first, and inside that
// answer the next one is arranged twice: for the properties page before its button is clicked, and
// for the refusal before the system dialog is accepted. Arranged later, either would wait for an
// answer that never comes.
void TestPrintJobWatcher::simpleDialogRefusalSaysWhy()
{
    skipWithoutPrinter();
    QVERIFY(IppEvePrinter::cupsCommand(QStringLiteral("cupsreject"), {QStringLiteral("-r"), QStringLiteral("roll empty"), photo24}));
    window->pixmap = QPixmap::fromImage(testPortrait());
    window->scene.showPortrait(window->pixmap);
    SimplePrintDialog dialog(window.get());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    child<QSpinBox>(&dialog, "print_5_7_spin")->setValue(1);
    QString said;
    answerNextModal([&](QWidget *w) {
        auto *system = qobject_cast<QPrintDialog *>(w);
        QVERIFY(system);
        // These object names belong to Qt's own print dialog for CUPS and not to this program, so
        // they depend on how Qt builds it.
        auto *printers = system->findChild<QComboBox *>(QStringLiteral("printers"));
        QVERIFY(printers);
        printers->setCurrentIndex(printers->findText(photo24));
        // Letter, as the printer names it, in the printer's properties.
        auto *properties = system->findChild<QPushButton *>(QStringLiteral("properties"));
        QVERIFY(properties);
        answerNextModal([](QWidget *page) {
            // The entry is looked for by a part of its text, because the full wording comes from
            // the printer. If several match, the last one is chosen.
            if (auto *sizes = page->findChild<QComboBox *>(QStringLiteral("pageSizeCombo")))
                for (int i = 0; i < sizes->count(); ++i)
                    if (sizes->itemText(i).contains(QStringLiteral("Letter")))
                        sizes->setCurrentIndex(i);
            qobject_cast<QDialog *>(page)->accept();
        });
        properties->click();
        answerNextModal([&](QWidget *box) {
            if (auto *message = qobject_cast<QMessageBox *>(box))
                said = message->text();
            qobject_cast<QDialog *>(box)->accept();
        });
        system->accept();
    });
    QTest::mouseClick(child<QPushButton>(&dialog, "print_btn"), Qt::LeftButton);
    QCOMPARE(said, QStringLiteral("The printer Photo24 is not accepting jobs (roll empty). Nothing was printed."));
    QVERIFY2(!status().contains(QStringLiteral("Print")), qPrintable(status()));
}

void TestPrintJobWatcher::partLostByThePrinterIsNamed()
{
    skipWithoutPrinter();
    // The planner's own roll: nine 16x20 on 24 inches make a first page of
    // 9216 points, longer than the printer feeds, sent as the first of two
    // parts. The printer refuses that part once it has it; the run says which
    // part went out on paper.
    PageLayoutPlanner planner;
    // A 16x20 is 1152 by 1440 points. Turned, it takes 1440 of the roll's 1728 points and 1152 of
    // its length, so eight in a row make 9216 and the ninth goes to a second page.
    PortraitCounts counts{9, 0, 0, 0};
    QVERIFY(planner.layOut(counts, 1728, lf::DefaultRollLength));
    QCOMPARE(PageLayoutPlanner::cellBounds(planner.pages.first()).height(), 9216);
    const PrintJob job = lf::portraitJob(planner.pages, PrintMedium{1728, 792, true, 0, 0}, testPortrait(), false,
                                         QStringLiteral("Too long"));
    QPrinter device(QPrinter::ScreenResolution);
    device.setPrinterName(photo24);
    PrintSubmission submission;
    // Printed here means that both parts were handed to the server. What the printer then does
    // with them is learned only by following the jobs.
    QCOMPARE(lf::printJob(device, job, nullptr, &submission), PrintRunStatus::Printed);
    QCOMPARE(submission.parts, 2);
    QCOMPARE(submission.sent.size(), 2);
    // The dialogs do this after a press. A test that calls printJob itself has to hand the
    // submission over, or the status would say nothing of it.
    window->printJobs->follow(submission, QString());
    QTRY_VERIFY2_WITH_TIMEOUT(status().startsWith(QStringLiteral("On Photo24, part 2 of 2 printed; part 1 of 2 did not")),
                              qPrintable(status()), 60000);
    QVERIFY2(status().endsWith(QStringLiteral("Print the missing portraits again.")), qPrintable(status()));
}

void TestPrintJobWatcher::printerRemovedWhileWaiting()
{
    skipWithoutPrinter();
    // A second queue on the same printer, paused, then removed with the job
    // still waiting: the server forgets the job, which did not print.
    const QString spare = QStringLiteral("Photo24-spare");
    // The -E after -p enables the new queue and lets it accept jobs, and the model "everywhere"
    // makes it driverless. It is a queue of its own so that removing it leaves Photo24 to the
    // other tests.
    QVERIFY(IppEvePrinter::cupsCommand(QStringLiteral("lpadmin"), {QStringLiteral("-p"), spare, QStringLiteral("-E"),
                                                                  QStringLiteral("-v"), printer->deviceUri(),
                                                                  QStringLiteral("-m"), QStringLiteral("everywhere")}));
    // The server finishes a driverless queue after lpadmin returns, and
    // enables it then: paused only once it is complete.
    QTRY_VERIFY_WITH_TIMEOUT(QPrinterInfo::printerInfo(spare).maximumPhysicalPageSize().sizePoints().height() == 8640,
                             30000);
    QTRY_VERIFY(lf::cups::printerStatus(spare).state == lf::IppPrinterState::Idle);
    QVERIFY(IppEvePrinter::cupsCommand(QStringLiteral("cupsdisable"), {spare}));
    // The job may only go out once the pause has taken hold. Otherwise it could print before the
    // queue is removed.
    QTRY_VERIFY(lf::cups::printerStatus(spare).state == lf::IppPrinterState::Stopped);
    PageLayoutPlanner planner;
    PortraitCounts counts{0, 0, 1, 0};
    QVERIFY(planner.layOut(counts, 612, 792));
    const PrintJob job = lf::portraitJob(planner.pages, PrintMedium{612, 792, false, 0, 0}, testPortrait(), false,
                                         QStringLiteral("Removed"));
    QPrinter device(QPrinter::ScreenResolution);
    device.setPrinterName(spare);
    // QPrinter keeps its former printer when it is given a name it does not know, so this catches
    // a job about to go to another queue.
    QCOMPARE(device.printerName(), spare);
    PrintSubmission submission;
    const PrintRunStatus sent = lf::printJob(device, job, nullptr, &submission);
    // Removed before the check below can leave the test, so a failed run does not leave the spare
    // queue behind.
    if (sent != PrintRunStatus::Printed)
        IppEvePrinter::cupsCommand(QStringLiteral("lpadmin"), {QStringLiteral("-x"), spare});
    QVERIFY2(sent == PrintRunStatus::Printed,
             qPrintable(QStringLiteral("not printed: IPP status %1 (%2), printer %3")
                            .arg(submission.status)
                            .arg(submission.statusMessage, submission.printerStatus.message)));
    window->printJobs->follow(submission, QString());
    // The watcher has to have seen the job waiting before the queue goes, so that the removal
    // comes upon a job already being followed.
    QTRY_VERIFY2_WITH_TIMEOUT(status().startsWith(QStringLiteral("Photo24-spare is paused")), qPrintable(status()), 30000);
    QVERIFY(IppEvePrinter::cupsCommand(QStringLiteral("lpadmin"), {QStringLiteral("-x"), spare}));
    QTRY_COMPARE_WITH_TIMEOUT(status(), QStringLiteral("Photo24-spare was removed before it printed the portraits. "
                                                       "Choose another printer, then print again."),
                              30000);
}

// Needs no printer and no queue: the submission is made up by hand, and the server it is looked up
// on does not exist.
void TestPrintJobWatcher::silentServerSaid()
{
    // A watcher asks from a thread of its own, which finds the server anew:
    // here one whose socket nobody serves.
    QTemporaryDir dir;
    const QByteArray saved = qgetenv("CUPS_SERVER");
    // Set before the watcher is made, so that its thread finds this address when it looks for the
    // server. The folder is new and empty, so a connection to the socket fails.
    qputenv("CUPS_SERVER", dir.filePath(QStringLiteral("cups.sock")).toLocal8Bit());
    PrintJobWatcher watcher(nullptr);
    PrintSubmission submission;
    submission.printer = photo24;
    submission.parts = 1;
    // The 2 is the number of pages, which the first status repeats. The last number is a job that
    // no server was asked to create.
    submission.sent.append({1, 2, 4711});
    watcher.follow(submission, QString());
    // Compared at once and without polling: follow sets this text itself, before any answer from
    // the server.
    QCOMPARE(watcher.statusText(), QStringLiteral("Printing 2 pages on Photo24…"));
    QTRY_COMPARE_WITH_TIMEOUT(watcher.statusText(),
                              QStringLiteral("The print server of Photo24 does not answer, so whether the portraits "
                                             "print is not known. Check that the print server is running and can be "
                                             "reached."),
                              30000);
    // With no answer the outcome is unknown, so the order still counts as pending.
    QVERIFY(watcher.isPending(photo24, QString()));
    // A variable that was not set is removed and not set to an empty value. Later tests use the
    // same process, and followedThroughClientConf passes this variable on to its child.
    if (saved.isNull())
        qunsetenv("CUPS_SERVER");
    else
        qputenv("CUPS_SERVER", saved);
}

void TestPrintJobWatcher::printerGoneBeforeThePress()
{
    skipWithoutPrinter();
    // Switched off with its queue still there: the server takes the job and
    // retries the printer, calling the job "processing" all the while.
    printer->stop();
    saveStateFor(photo24);
    auto dialog = openDialog();
    chooseCustomSize(dialog.get(), 576, 720, false);
    setCounts(dialog.get(), 0, 0, 1, 0);
    const int documentsBefore = int(printer->documents().size());
    QTest::mouseClick(child<QPushButton>(dialog.get(), "print_now_btn"), Qt::LeftButton);
    const QString words = QStringLiteral("Photo24 cannot be reached: check that it is on and connected. The job waits.");
    QTRY_COMPARE_WITH_TIMEOUT(status(), words, 10000);
    QCOMPARE(window->printJobs->statusLabel()->text(), words);
    // A lasting word: it stays while the printer is away.
    QSignalSpy changed(window->printJobs, &PrintJobWatcher::statusChanged);
    // The wait is meant to run out: a status that switched between "printing" and "cannot be
    // reached" would emit the signal within these three seconds.
    QVERIFY(!changed.wait(3000));
    QCOMPARE(status(), words);

    QVERIFY2(printer->restart().isEmpty(), "the printer did not come back");
    // Nothing is sent again here. The server still has the job and tries the printer at its own
    // intervals, hence the longer limit.
    QTRY_COMPARE_WITH_TIMEOUT(status(), QStringLiteral("Printed on Photo24: 1 page"), 90000);
    QTRY_COMPARE_WITH_TIMEOUT(int(printer->documents().size()), documentsBefore + 1, 10000);
}

void TestPrintJobWatcher::printerGoneMidJob()
{
    skipWithoutPrinter();
    // A printer of its own that takes its time over a job, so it goes while
    // it has the job in hand.
    IppEvePrinter slow(QStringLiteral("Photo24-slow"), 30);
    if (!slow.unavailableReason().isEmpty())
        QSKIP(qPrintable(slow.unavailableReason()));
    PageLayoutPlanner planner;
    PortraitCounts counts{0, 0, 1, 0};
    QVERIFY(planner.layOut(counts, 612, 792));
    const PrintJob job = lf::portraitJob(planner.pages, PrintMedium{612, 792, false, 0, 0}, testPortrait(), false,
                                         QStringLiteral("Mid-job"));
    QPrinter device(QPrinter::ScreenResolution);
    device.setPrinterName(slow.queue());
    PrintSubmission submission;
    QCOMPARE(lf::printJob(device, job, nullptr, &submission), PrintRunStatus::Printed);
    QCOMPARE(submission.sent.size(), 1);
    window->printJobs->follow(submission, QString());
    // A document in its folder shows that the printer has received the job. Killed earlier, it
    // would only repeat the case of a printer that was away from the start.
    QTRY_VERIFY_WITH_TIMEOUT(!slow.documents().isEmpty(), 30000);
    QCOMPARE(status(), QStringLiteral("Printing 1 page on Photo24-slow…"));

    slow.kill();
    const QString words =
        QStringLiteral("Photo24-slow cannot be reached: check that it is on and connected. The job waits.");
    QTRY_COMPARE_WITH_TIMEOUT(status(), words, 30000);
    // The server still has it printing, and says nothing of the printer.
    const lf::JobStatus queued = lf::cups::jobStatus(submission.sent.first().jobId);
    QCOMPARE(queued.state, lf::IppJobState::Processing);
    QVERIFY2(!lf::JobStateText::saysUnreachable(lf::cups::printerStatus(slow.queue()).message),
             qPrintable(lf::cups::printerStatus(slow.queue()).message));

    QVERIFY2(slow.restart().isEmpty(), "the printer did not come back");
    QTRY_COMPARE_WITH_TIMEOUT(status(), QStringLiteral("Printed on Photo24-slow: 1 page"), 90000);
}

void TestPrintJobWatcher::longRollWithinThePrintersLength()
{
    skipWithoutPrinter();
    saveStateFor(photo24);
    auto dialog = openDialog();
    // Nine 16x20 on a 24-inch roll: the printer feeds at most 120 inches.
    chooseCustomSize(dialog.get(), 1728, 0, true);
    setCounts(dialog.get(), 9, 0, 0, 0);
    // The dialog plans with the length the printer reports, 120 times 72 points, where
    // partLostByThePrinterIsNamed plans with the default roll length and gets a page that is too
    // long.
    QCOMPARE(dialog->rollLength, 8640);
    auto *limit = child<QLabel>(dialog.get(), "roll_limit_lbl");
    QVERIFY(limit->isVisible());
    QVERIFY2(limit->text().contains(QStringLiteral("8640 points")), qPrintable(limit->text()));
    // Entry 2 is inches. The label has to follow the unit: 8640 / 72 = 120.00, written with the
    // locale's decimal sign as the dialog writes it.
    child<QComboBox>(dialog.get(), "media_unit_combo")->setCurrentIndex(2);
    QVERIFY2(limit->text().contains(QLocale().toString(120.0, 'f', 2) + QStringLiteral(" inch")), qPrintable(limit->text()));

    // A copy of the plan as it stood at the press, so the printed parts are compared with what was
    // planned and not with a later layout.
    const PageList pages = dialog->pages;
    int planned = 0;
    for (const PrintPage &page : pages) {
        // QRect's bottom is its top plus its height minus 1, so a page of exactly 8640 points ends
        // at 8639 and passes.
        QVERIFY(PageLayoutPlanner::cellBounds(page).bottom() < 8640);
        // The entries of a page before FirstCell are not portraits, so they are taken off its size
        // to count the cells.
        planned += int(page.size()) - PageLayoutPlanner::FirstCell;
    }
    QCOMPARE(planned, 9);
    // A turned 16x20 takes 1152 points of length, so seven fit into 8640 and an eighth would need
    // 9216. Nine portraits therefore need a second page.
    QCOMPARE(pages.size(), 2);

    const int documentsBefore = int(printer->documents().size());
    QTest::mouseClick(child<QPushButton>(dialog.get(), "print_now_btn"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(status(), QStringLiteral("Printed on Photo24: 2 pages"), 120000);
    QTRY_COMPARE_WITH_TIMEOUT(int(printer->documents().size()), documentsBefore + 2, 10000);
    // Only the documents this run added. The loop below compares document i with planned page i,
    // so it relies on the list being in the order of printing.
    const QStringList documents = printer->documents().mid(documentsBefore);

    // Each part is one page, as long as its portraits and no longer than
    // the printer feeds; every portrait is on it, whole and turned as planned.
    constexpr int dpi = 18;
    int found = 0;
    for (int i = 0; i < documents.size(); ++i) {
        const QList<QSizeF> sizes = pdfPageSizes(documents.at(i));
        QCOMPARE(sizes.size(), 1);
        const QRect bounds = PageLayoutPlanner::cellBounds(pages.at(i));
        QVERIFY2(qAbs(sizes.first().width() - 1728) <= 1, qPrintable(documents.at(i)));
        // The paper is cut to the portraits and not to the limit. One point is allowed for
        // rounding in the PDF's page size.
        QVERIFY2(qAbs(sizes.first().height() - bounds.height()) <= 1, qPrintable(documents.at(i)));
        QVERIFY(sizes.first().height() <= 8640 + 0.5);
        const QImage page = pdfPageImage(documents.at(i), 1, dpi);
        QVERIFY(!page.isNull());
        for (qsizetype c = PageLayoutPlanner::FirstCell; c < pages.at(i).size(); ++c) {
            const QRect cell = pages.at(i).at(c);
            QVERIFY2(portraitAt(page, cell, dpi),
                     qPrintable(QStringLiteral("no portrait at %1,%2 on part %3").arg(cell.x()).arg(cell.y()).arg(i + 1)));
            ++found;
        }
    }
    // Guards the loops above: had they run over too few cells, no comparison in them would have
    // failed.
    QCOMPARE(found, 9);
}

void TestPrintJobWatcher::savedPrinterGoneIsNamed()
{
    if (QPrinterInfo::availablePrinters().isEmpty())
        QSKIP("no printer installed: the Print Center says that instead");
    {
        // The inner scope ends the settings object, and so writes the name out, before the dialog
        // is built and reads it.
        QSettings store;
        store.setValue(QStringLiteral("printer/model"), QStringLiteral("Photo24-studio"));
    }
    auto dialog = openDialog();
    auto *printers = child<QComboBox>(dialog.get(), "printer_combo");
    // No other printer is chosen in place of the missing one, so a press cannot send the portraits
    // to a queue the operator did not pick.
    QCOMPARE(printers->currentIndex(), -1);
    QCOMPARE(printers->placeholderText(), QStringLiteral("Photo24-studio (not installed)"));
    auto *notice = child<QLabel>(dialog.get(), "no_printer_lbl");
    QVERIFY(notice->isVisible());
    QVERIFY2(notice->text().contains(QStringLiteral("The printer \"Photo24-studio\" is not installed.")),
             qPrintable(notice->text()));
    // Choosing a printer puts the notice away.
    printers->setCurrentIndex(0);
    QVERIFY(!notice->isVisible());
}

// Runs twice. The parent, without the variable, starts this same program for this one function and
// judges its output. The child, with the variable, writes client.conf and prints through it. A
// separate process is needed because CUPS_SERVER takes precedence over the file and has to be
// absent from the start.
void TestPrintJobWatcher::followedThroughClientConf()
{
    const QString server = qEnvironmentVariable("LF_TEST_CLIENT_CONF_SERVER");
    if (server.isEmpty()) {
        if (const QString why = lf::test::cupsQueue().isEmpty() ? QStringLiteral("no CUPS test queue") : QString();
            !why.isEmpty())
            QSKIP(qPrintable(why));
        // The print server named in ~/.cups/client.conf only: a process of
        // its own without CUPS_SERVER, whose home gets that file.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The variable does two jobs: it tells the child that it is the child, and it carries the
        // server's address after CUPS_SERVER has been taken out.
        environment.insert(QStringLiteral("LF_TEST_CLIENT_CONF_SERVER"), qEnvironmentVariable("CUPS_SERVER"));
        environment.remove(QStringLiteral("CUPS_SERVER"));
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("followedThroughClientConf")});
        // Longer than the 60 seconds the child allows its print, so that a slow print fails there,
        // with its own message in the output.
        QVERIFY(process.waitForFinished(180000));
        const QString output = QString::fromLocal8Bit(process.readAll());
        QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0, qPrintable(output));
        // A skipped test also ends with exit code 0. Only the PASS line shows that the child did
        // print.
        QVERIFY2(output.contains(QStringLiteral("PASS   : TestPrintJobWatcher::followedThroughClientConf()")),
                 qPrintable(output));
        return;
    }
    // From here on it is the child. If CUPS_SERVER were still set, the test would pass without the
    // file ever being read.
    QVERIFY(qEnvironmentVariableIsEmpty("CUPS_SERVER"));
    QVERIFY(QDir(testHome()).mkpath(QStringLiteral(".cups")));
    QFile conf(QDir(testHome()).filePath(QStringLiteral(".cups/client.conf")));
    QVERIFY(conf.open(QIODevice::WriteOnly));
    // Written and closed before the dialog opens, so that the file is complete when the printers
    // are looked up.
    conf.write("ServerName " + server.toLocal8Bit() + "\n");
    conf.close();

    const QString queue = qEnvironmentVariable("LF_CUPS_QUEUE");
    saveStateFor(queue);
    auto dialog = openDialog();
    QCOMPARE(child<QComboBox>(dialog.get(), "printer_combo")->currentText(), queue);
    // Slightly larger than the 576 by 720 points of an 8x10, so the one portrait fits on a single
    // page.
    chooseCustomSize(dialog.get(), 580, 730, false);
    setCounts(dialog.get(), 0, 0, 1, 0);
    QTest::mouseClick(child<QPushButton>(dialog.get(), "print_now_btn"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(status(), QStringLiteral("Printed on %1: 1 page").arg(queue), 60000);
}

LF_TEST_MAIN(TestPrintJobWatcher)
#include "tst_printjobwatcher.moc"
