// The simple print dialog: its form, what Print stores before the system
// print dialog, the paper mismatch message, and runs through the real CUPS
// queue read back from the PDF files it writes.
#include "support/resolutionlabels.h"
#include "support/modaldriver.h"
#include "support/printoutput.h"
#include "support/testmain.h"

#include "core/printing/printjobtitle.h"
#include "support/urlcatcher.h"

#include "ui/browser/mainwindow.h"
#include "core/printing/printresolution.h"
#include "core/printing/printerprofile.h"
#include "ui/printing/simpleprintdialog.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>

#include <memory>

namespace {

// A 4:5 portrait with a magenta band down its left edge and a red top left
// quarter, so position and stretch show on paper.
QImage testPortrait()
{
    // The picture is filled green first, so whatever the two rectangles leave uncovered stays
    // green. Colour alone then tells a checker which part of the portrait a sheet point shows.
    QImage image(800, 1000, QImage::Format_RGB32);
    image.fill(Qt::green);
    QPainter p(&image);
    p.fillRect(0, 0, 400, 500, Qt::red);
    // Painted after the red quarter so that the band stays magenta over the full height. It takes
    // 40 of 800 pixels, so on an 8x10 that is 576 points wide it covers 28.8 points.
    p.fillRect(0, 0, 40, 1000, Qt::magenta);
    return image;
}

// Each channel may be off by up to 69, which leaves room for colour conversion and smoothing on
// the way through the print chain. The colours compared here differ by 255 in at least one
// channel, so the slack can't make one pass for another.
bool near(QRgb c, QColor expected)
{
    return qAbs(qRed(c) - expected.red()) < 70 && qAbs(qGreen(c) - expected.green()) < 70
           && qAbs(qBlue(c) - expected.blue()) < 70;
}

// A one-page Letter printout of the test portrait at the Letter example's
// place (other tests may print on the same queue at the same time).
bool isLetterExample(const lf::test::PdfDocument &doc)
{
    // The cheap checks come first, so only a one-page Letter file is rasterised. value(0) gives an
    // invalid QSize for an empty list, and that fails the comparison instead of reading out of
    // range.
    if (doc.pages != 1 || doc.pageSizes.value(0) != QSize(612, 792))
        return false;
    const QImage page = lf::test::rasterPage(doc.path, 1);
    // The null test must precede pixel(). With the 8x10 placed at (18, 36), the band spans x 18 to
    // 46.8 and y 36 to 756, so (30, 140) lies well inside it.
    return !page.isNull() && near(page.pixel(30, 140), Qt::magenta);
}

// Answers the system print dialog: chooses that paper (none: as it comes)
// and prints.
void printOnPaper(const QString &paper, bool *answered)
{
    // Call this before the click on Print, because the click returns only when the modal dialog
    // has closed. The paper name is captured by value since the handler runs after this function
    // has returned. The flag is captured as a pointer, so the caller's variable must outlive the
    // dialog.
    lf::test::answerNextModal([paper, answered](QWidget *w) {
        auto *dialog = qobject_cast<QPrintDialog *>(w);
        // If some other modal widget turns up, the flag stays false and the test fails at its
        // check of it.
        if (!dialog)
            return;
        if (!paper.isEmpty())
            lf::test::chooseSystemPaper(dialog, paper);
        *answered = true;
        dialog->accept();
    });
}

} // namespace

// Qt Test runs init() and cleanup() around each test function and each data row, so every run has
// a fresh window and an emptied settings store. Tests that need the real queue skip themselves
// when CUPS can't be used.
class TestSimplePrintDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void form();
    void countsAndSizeFromTheRecordAndStore();
    void cancelledSystemDialogStillStoresSizeAndCounts();
    void letterExampleCentred();
    void portraitLargerThanPaper();
    void zeroCountsPrintOneEmptyPage();
    void returnInACountPressesPrint();
    void resolutionBesideEachCount_data();
    void resolutionBesideEachCount();
    void runThatCannotBeginSaysSo();
    void noPrinterInstalled();

private:
    // The dialog is built on the raw window pointer, so it must be destroyed before the window.
    // Holding it in a local variable of the test does that, as locals end before cleanup() runs.
    std::unique_ptr<SimplePrintDialog> openDialog();
    // The counts go from the largest size to the smallest, the same order as the list given to
    // PrintJobTitle::portraitOrder.
    void setCounts(SimplePrintDialog *dialog, int c16x20, int c11x14, int c8x10, int c5x7);

    std::unique_ptr<MainWindow> window;
};

void TestSimplePrintDialog::init()
{
    // Without this, a size stored by an earlier test, such as 470x230, could still be there when
    // form() expects 442x209.
    QSettings().clear();
    window = std::make_unique<MainWindow>();
    window->pixmap = QPixmap::fromImage(testPortrait());
    window->scene.showPortrait(window->pixmap);
}

void TestSimplePrintDialog::cleanup()
{
    // Qt Test calls this after a failed or skipped test too, so no window is carried into the next
    // one.
    window.reset();
}

std::unique_ptr<SimplePrintDialog> TestSimplePrintDialog::openDialog()
{
    auto dialog = std::make_unique<SimplePrintDialog>(window.get());
    dialog->show();
    return dialog;
}

void TestSimplePrintDialog::setCounts(SimplePrintDialog *dialog, int c16x20, int c11x14, int c8x10, int c5x7)
{
    // The widgets are found by object name, and findChild returns null for a name that doesn't
    // exist. The result is used at once, so renaming a spin box in the form means changing these
    // names as well.
    dialog->findChild<QSpinBox *>(QStringLiteral("print_16_20_spin"))->setValue(c16x20);
    dialog->findChild<QSpinBox *>(QStringLiteral("print_11_14_spin"))->setValue(c11x14);
    dialog->findChild<QSpinBox *>(QStringLiteral("print_8_10_spin"))->setValue(c8x10);
    dialog->findChild<QSpinBox *>(QStringLiteral("print_5_7_spin"))->setValue(c5x7);
}

void TestSimplePrintDialog::form()
{
    auto dialog = openDialog();
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Print center"));
    QCOMPARE(dialog->size(), QSize(442, 209));
    QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("label"))->text(),
             QStringLiteral("Select the number of portraits you want to print."));
    QCOMPARE(dialog->findChild<QPushButton *>(QStringLiteral("help_btn"))->text(), QStringLiteral("Help"));
    QCOMPARE(dialog->findChild<QPushButton *>(QStringLiteral("cancel_btn"))->text(), QStringLiteral("Cancel"));
    QCOMPARE(dialog->findChild<QPushButton *>(QStringLiteral("print_btn"))->text(), QStringLiteral("Print"));
    QVERIFY(dialog->findChild<QPushButton *>(QStringLiteral("print_btn"))->isEnabled());

    // Row and column are those of the text label. The spin box is expected one column further
    // right and the resolution label two, so the 8x10 label in column 3 has its count in column 4
    // and its resolution in column 5.
    struct Cell { const char *label, *text, *spin; int row, column; };
    const Cell cells[] = {
        {"label_3", "1&6\"x20\":", "print_16_20_spin", 0, 0},
        {"label_5", "&8\"x10\":", "print_8_10_spin", 0, 3},
        {"label_4", "1&1\"x14\":", "print_11_14_spin", 1, 0},
        {"label_6", "&5\"x7\":", "print_5_7_spin", 1, 3},
    };
    auto *grid = dialog->findChild<QGridLayout *>();
    QVERIFY(grid);
    for (const Cell &cell : cells) {
        auto *label = dialog->findChild<QLabel *>(QLatin1String(cell.label));
        auto *spin = dialog->findChild<QSpinBox *>(QLatin1String(cell.spin));
        QVERIFY(label && spin);
        // The ampersand marks the shortcut letter, so "1&6" reacts to Alt+6. The shortcut moves
        // the focus to the label's buddy, which is why the buddy is checked as well.
        QCOMPARE(label->text(), QString::fromUtf8(cell.text));
        QCOMPARE(label->buddy(), spin);
        QCOMPARE(spin->minimum(), 0);
        QCOMPARE(spin->maximum(), 99);
        int row, column, rowSpan, columnSpan;
        grid->getItemPosition(grid->indexOf(label), &row, &column, &rowSpan, &columnSpan);
        // Packing column and row into a QPoint compares both at once and shows both when they
        // differ.
        QCOMPARE(QPoint(column, row), QPoint(cell.column, cell.row));
        grid->getItemPosition(grid->indexOf(spin), &row, &column, &rowSpan, &columnSpan);
        QCOMPARE(QPoint(column, row), QPoint(cell.column + 1, cell.row));
    }

    // Each size's resolution right of its count.
    for (const Cell &cell : cells) {
        // The label's name is derived from the spin box's name: print_16_20_spin becomes
        // ppi_16_20_lbl. The two sets of names must keep this pattern.
        const QString name = QString::fromLatin1(cell.spin).replace(QStringLiteral("print_"), QStringLiteral("ppi_"))
                                 .replace(QStringLiteral("_spin"), QStringLiteral("_lbl"));
        auto *ppi = dialog->findChild<QLabel *>(name);
        QVERIFY2(ppi, qPrintable(name));
        int row, column, rowSpan, columnSpan;
        grid->getItemPosition(grid->indexOf(ppi), &row, &column, &rowSpan, &columnSpan);
        QCOMPARE(QPoint(column, row), QPoint(cell.column + 2, cell.row));
    }

    // Cancel closes the dialog.
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("cancel_btn")), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
}

void TestSimplePrintDialog::countsAndSizeFromTheRecordAndStore()
{
    // Four different values, so a count that lands in the wrong spin box is noticed.
    window->print_16x20 = 1;
    window->print_11x14 = 2;
    window->print_8x10 = 3;
    window->print_5x7 = 4;
    {
        // The inner block destroys this QSettings object, which writes its changes out, before the
        // dialog is opened.
        QSettings store;
        store.setValue(QStringLiteral("printer/size"), QSize(500, 260));
    }
    auto dialog = openDialog();
    // The stored size must win over the 442x209 that form() finds with an empty store.
    QCOMPARE(dialog->size(), QSize(500, 260));
    QCOMPARE(dialog->findChild<QSpinBox *>(QStringLiteral("print_16_20_spin"))->value(), 1);
    QCOMPARE(dialog->findChild<QSpinBox *>(QStringLiteral("print_11_14_spin"))->value(), 2);
    QCOMPARE(dialog->findChild<QSpinBox *>(QStringLiteral("print_8_10_spin"))->value(), 3);
    QCOMPARE(dialog->findChild<QSpinBox *>(QStringLiteral("print_5_7_spin"))->value(), 4);
}

void TestSimplePrintDialog::cancelledSystemDialogStillStoresSizeAndCounts()
{
    // The function returns the reason as text, and an empty string means that the queue can be
    // used.
    if (const QString why = lf::test::cupsUnavailableReason(); !why.isEmpty())
        QSKIP(qPrintable(why));
    auto dialog = openDialog();
    // Different from both the default and the other stored size in these tests, so the value read
    // back later can only come from this resize.
    dialog->resize(470, 230);
    setCounts(dialog.get(), 0, 1, 0, 5);
    dialog->findChild<QComboBox *>(QStringLiteral("layout_combo"))->setCurrentIndex(1);
    const QSet<QString> before = lf::test::pdfFiles();
    bool shown = false;
    lf::test::answerNextModal([&shown](QWidget *w) {
        // The flag records whether it really was the system print dialog. The reject follows in
        // either case, so that the click on Print can return.
        shown = qobject_cast<QPrintDialog *>(w) != nullptr;
        qobject_cast<QDialog *>(w)->reject();
    });
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("print_btn")), Qt::LeftButton);
    QVERIFY(shown);
    // Rejecting the system dialog must not undo what Print stored before opening it. A missing
    // layout key would read as 0, so the 1 expected below proves that it was written.
    QCOMPARE(QSettings().value(QStringLiteral("printer/size")).toSize(), QSize(470, 230));
    // The layout is kept with the printer profile, as the Print Center keeps it.
    QCOMPARE(QSettings().value(QStringLiteral("printer/layout")).toInt(), 1);
    QCOMPARE(lf::loadPrinterProfile(QSize()).layout, 1);
    QCOMPARE(window->print_11x14, 1);
    QCOMPARE(window->print_5x7, 5);
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->pages.isEmpty()); // stopped before laying out
}

void TestSimplePrintDialog::letterExampleCentred()
{
    if (const QString why = lf::test::cupsUnavailableReason(); !why.isEmpty())
        QSKIP(qPrintable(why));
    auto dialog = openDialog();
    setCounts(dialog.get(), 0, 0, 1, 0);
    // Taken before Print is clicked, so that files already there aren't mistaken for this run's
    // output.
    const QSet<QString> before = lf::test::pdfFiles();
    bool answered = false;
    printOnPaper(QStringLiteral("US Letter"), &answered);
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("print_btn")), Qt::LeftButton);
    QVERIFY(answered);
    QCOMPARE(dialog->pages.size(), 1);
    // The first two entries of a page are the barriers, so index 2 is the first portrait. 8x10
    // inches at 72 points per inch gives 576x720. The layout starts at (0, 0), and the centring
    // shows only on the printed sheet: (612 - 576) / 2 = 18 and (792 - 720) / 2 = 36.
    QCOMPARE(dialog->pages.first().value(2), QRect(0, 0, 576, 720));
    QVERIFY(dialog->isVisible()); // stays open after printing

    // The printed page: one 8x10 at (18, 36), the whole picture stretched.
    const lf::test::PdfDocument printed = lf::test::waitForPdf(before, isLetterExample);
    QVERIFY2(!printed.path.isEmpty(), "no Letter page with the portrait");
    const QImage page = lf::test::rasterPage(printed.path, 1);
    // One pixel per point, so the sample coordinates below can be read as points on the sheet.
    QCOMPARE(page.size(), QSize(612, 792));
    struct Sample { int x, y; QColor colour; };
    // Each edge is sampled 3 points outside and 3 points inside, which tolerates a smoothed border
    // but not a shifted one. The last pair lies on either side of the centre. The scale is 576 /
    // 800 = 0.72, so x 300 maps to picture column 392, still red, and x 310 to column 406, already
    // green.
    const Sample samples[] = {
        {15, 400, Qt::white},  {21, 400, Qt::magenta}, // left edge at 18
        {597, 400, Qt::white}, {591, 400, Qt::green},  // right edge at 594
        {300, 33, Qt::white},  {100, 39, Qt::red},     // top edge at 36
        {300, 759, Qt::white}, {300, 753, Qt::green},  // bottom edge at 756
        {300, 390, Qt::red},   {310, 402, Qt::green},  // picture's centre at (306, 396)
    };
    for (const Sample &s : samples)
        QVERIFY2(near(page.pixel(s.x, s.y), s.colour),
                 qPrintable(QStringLiteral("%1,%2 is %3, not %4")
                                .arg(s.x).arg(s.y).arg(QColor(page.pixel(s.x, s.y)).name(), s.colour.name())));
}

void TestSimplePrintDialog::portraitLargerThanPaper()
{
    if (const QString why = lf::test::cupsUnavailableReason(); !why.isEmpty())
        QSKIP(qPrintable(why));
    auto dialog = openDialog();
    // A 16x20 needs 1152x1440 points, far more than the 612x792 of Letter.
    setCounts(dialog.get(), 1, 0, 0, 0);
    // Remembered before printing, so that only later jobs are counted at the end.
    const int newestBefore = lf::test::newestQueueJob();
    QString title, text;
    bool answered = false;
    lf::test::answerNextModal([&](QWidget *w) {
        auto *printDialog = qobject_cast<QPrintDialog *>(w);
        if (!printDialog)
            return;
        lf::test::chooseSystemPaper(printDialog, QStringLiteral("US Letter"));
        answered = true;
        // The message follows once the system dialog has closed.
        lf::test::answerNextModal([&](QWidget *box) {
            // This handler is set while the system dialog is still open, since the message box
            // appears within the same click on Print. Capturing by reference works because the
            // test's locals live until that click returns.
            if (auto *message = qobject_cast<QMessageBox *>(box)) {
                title = message->windowTitle();
                text = message->text();
                QCOMPARE(message->icon(), QMessageBox::Critical);
                QCOMPARE(message->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
                message->button(QMessageBox::Ok)->click();
            }
        });
        printDialog->accept();
    });
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("print_btn")), Qt::LeftButton);
    QVERIFY(answered);
    // Both strings stay empty if no message box came, so these comparisons also prove that it was
    // shown.
    QCOMPARE(title, QStringLiteral("Page size mismatch"));
    QCOMPARE(text, QStringLiteral("The largest selected portrait does not fin on the selected media."));
    QVERIFY(dialog->isVisible());
    // Matching on the title for this portrait and these counts keeps jobs of other tests on the
    // same queue out of the result, which must be 0.
    QCOMPARE(lf::test::jobsTitledSince(newestBefore, PrintJobTitle::portraitOrder(window->currentPortraitPath(),
                                                                                 {1, 0, 0, 0})),
             0);
}

void TestSimplePrintDialog::zeroCountsPrintOneEmptyPage()
{
    if (const QString why = lf::test::cupsUnavailableReason(); !why.isEmpty())
        QSKIP(qPrintable(why));
    auto dialog = openDialog();
    setCounts(dialog.get(), 0, 0, 0, 0);
    const QSet<QString> before = lf::test::pdfFiles();
    bool answered = false;
    // A5 keeps this sheet apart from the Letter page that letterExampleCentred() prints.
    printOnPaper(QStringLiteral("A5"), &answered);
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("print_btn")), Qt::LeftButton);
    QVERIFY(answered);
    QCOMPARE(dialog->pages.size(), 1);
    QCOMPARE(dialog->pages.first().size(), 2); // the barriers only
    const bool blankA5 = !lf::test::waitForPdf(before, [](const lf::test::PdfDocument &doc) {
        // A5 is 419.5 points wide: the chain may round it either way.
        const QSize size = doc.pageSizes.value(0);
        // A5 is 148x210 mm, or about 419.5x595.3 points. Widths from 419 to 421 are accepted,
        // while the height rounds to 595 either way.
        return doc.pages == 1 && qAbs(size.width() - 420) <= 1 && size.height() == 595;
    }).path.isEmpty();
    QVERIFY2(blankA5, "no empty A5 page printed");
}

// Return in a count presses Print, never Help: the counts are kept and the
// system print dialog comes (and is cancelled).
void TestSimplePrintDialog::returnInACountPressesPrint()
{
    if (const QString why = lf::test::cupsUnavailableReason(); !why.isEmpty())
        QSKIP(qPrintable(why));
    // Must exist before the key is pressed. It collects opened URLs, so an empty list at the end
    // shows that Help did not react.
    lf::test::UrlCatcher catcher;
    auto dialog = openDialog();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // In a QDialog, Return goes to the default button, but an auto-default button can take that
    // role over. Push buttons in a dialog are auto-default unless told otherwise, so Help needs it
    // switched off.
    QVERIFY(dialog->findChild<QPushButton *>(QStringLiteral("print_btn"))->isDefault());
    QVERIFY(!dialog->findChild<QPushButton *>(QStringLiteral("help_btn"))->autoDefault());
    auto *spin = dialog->findChild<QSpinBox *>(QStringLiteral("print_8_10_spin"));
    spin->setFocus();
    spin->setValue(5);
    bool systemDialogCame = false;
    lf::test::answerNextModal([&](QWidget *w) {
        if (auto *print = qobject_cast<QPrintDialog *>(w)) {
            systemDialogCame = true;
            print->reject();
        }
    });
    // Returns only after the system dialog has been answered, so the flag and the stored count can
    // be checked right away.
    QTest::keyClick(spin, Qt::Key_Return);
    QVERIFY(systemDialogCame);
    QCOMPARE(window->print_8x10, 5);
    QVERIFY(catcher.urls.isEmpty());
}

void TestSimplePrintDialog::resolutionBesideEachCount_data()
{
    lf::test::addResolutionRows();
}

void TestSimplePrintDialog::resolutionBesideEachCount()
{
    // The names and types must match the columns that addResolutionRows() sets up.
    QFETCH(QSize, portrait);
    QFETCH(QStringList, texts);
    QFETCH(QList<bool>, soft);
    // A plain fill is enough, as only the pixel size of the portrait changes from row to row.
    QImage picture(portrait, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    // Replaces the picture from init() before the dialog is opened, so the labels are worked out
    // for this row's size.
    window->pixmap = QPixmap::fromImage(picture);
    window->scene.showPortrait(window->pixmap);
    auto dialog = openDialog();
    lf::test::checkResolutionLabels(dialog.get(), texts, soft);
}

void TestSimplePrintDialog::runThatCannotBeginSaysSo()
{
    // The user prints to a file on a drive that goes away once the system
    // dialog is confirmed: the file cannot be opened, and the dialog says so.
    QTemporaryDir dir;
    // A subfolder plays the drive, so it can be removed while the temporary directory itself
    // remains.
    const QString folder = dir.filePath(QStringLiteral("drive"));
    QVERIFY(QDir().mkpath(folder));
    const QString pdf = folder + QStringLiteral("/portrait.pdf");
    auto dialog = openDialog();
    setCounts(dialog.get(), 0, 0, 1, 0);
    QString title, text;
    bool answered = false;
    lf::test::answerNextModal([&](QWidget *w) {
        auto *printDialog = qobject_cast<QPrintDialog *>(w);
        if (!printDialog)
            return;
        // "printers" and "filename" are object names inside Qt's own print dialog, not names from
        // this program.
        if (auto *entries = w->findChild<QComboBox *>(QStringLiteral("printers")))
            entries->setCurrentIndex(entries->count() - 1); // print to file
        if (auto *name = w->findChild<QLineEdit *>(QStringLiteral("filename")))
            name->setText(pdf);
        // Set up before accept(), since the failure message comes once the system dialog has
        // closed.
        lf::test::answerNextModal([&](QWidget *box) {
            if (auto *message = qobject_cast<QMessageBox *>(box)) {
                title = message->windowTitle();
                text = message->text();
                message->accept();
            }
        });
        printDialog->accept();
        // The order matters. The folder must still exist while the system dialog checks the file
        // name, and the result confirms that it accepted it. Only then is the folder removed,
        // before control returns to the code that starts printing.
        answered = printDialog->result() == QDialog::Accepted;
        QDir(folder).removeRecursively();
    });
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("print_btn")), Qt::LeftButton);
    QVERIFY(answered);
    QCOMPARE(title, QStringLiteral("Printing failed"));
    // The message must name the file that could not be opened, not just report a failure.
    QVERIFY2(text.contains(pdf), qPrintable(text));
    QVERIFY(!QFile::exists(pdf));
    QVERIFY(dialog->isVisible());
}

// With no printer installed the system print dialog can only print to a
// file: the dialog says so as the Print Center does, and Print still opens
// the system dialog for that file.
void TestSimplePrintDialog::noPrinterInstalled()
{
    // The variable tells the two roles of this test apart. Without it the test starts itself again
    // as a child process and judges the output. With it, the code runs as that child and goes on
    // to the checks after this block.
    if (!qEnvironmentVariableIsSet("LF_TEST_NO_PRINTER")) {
        // Qt lists the printers of a process once: look in a process of its
        // own whose CUPS server has no queue at all (a socket nobody serves).
        QTemporaryDir cups;
        // Based on the current environment, so the child keeps the settings it needs to start,
        // such as those for the display.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("CUPS_SERVER"), cups.filePath(QStringLiteral("cups.sock")));
        environment.insert(QStringLiteral("LF_TEST_NO_PRINTER"), QStringLiteral("1"));
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        // Naming the function on the command line makes the child run this test alone.
        process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("noPrinterInstalled")});
        QVERIFY(process.waitForFinished(120000));
        const QString output = QString::fromLocal8Bit(process.readAll());
        QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0, qPrintable(output));
        // A skipped test also ends with exit code 0, so the PASS line is required too. The text
        // must match Qt Test's log format, including the spaces before the colon.
        QVERIFY2(output.contains(QStringLiteral("PASS   : TestSimplePrintDialog::noPrinterInstalled()")),
                 qPrintable(output));

        // With a printer there is nothing to say.
        if (lf::test::cupsUnavailableReason().isEmpty()) {
            auto dialog = openDialog();
            QVERIFY(!dialog->findChild<QLabel *>(QStringLiteral("no_printer_lbl"))->isVisible());
        }
        // The parent stops here, because its own printer list may not be empty and the checks
        // below depend on that.
        return;
    }
    // Confirms that the changed CUPS server took effect. Otherwise the checks below would test the
    // wrong situation.
    QVERIFY(QPrinterInfo::availablePrinterNames().isEmpty());
    auto dialog = openDialog();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    auto *notice = dialog->findChild<QLabel *>(QStringLiteral("no_printer_lbl"));
    // The null check comes first, so a missing label fails the test instead of crashing it.
    QVERIFY(notice && notice->isVisible());
    QVERIFY(notice->text().contains(QStringLiteral("No printer is installed")));
    QVERIFY(notice->text().contains(QStringLiteral("can print to a PDF file")));
    auto *print = dialog->findChild<QPushButton *>(QStringLiteral("print_btn"));
    // Print must stay usable without a printer, as printing to a file is still possible.
    QVERIFY(print->isEnabled());
    bool systemDialogCame = false;
    lf::test::answerNextModal([&](QWidget *w) {
        if (auto *system = qobject_cast<QPrintDialog *>(w)) {
            systemDialogCame = true;
            system->reject();
        }
    });
    QTest::mouseClick(print, Qt::LeftButton);
    QVERIFY(systemDialogCame);
}

// The test class is declared in a source file rather than a header, so the moc output has to be
// included after it for its signal and slot tables to be compiled in.
LF_TEST_MAIN(TestSimplePrintDialog)
#include "tst_simpleprintdialog.moc"
