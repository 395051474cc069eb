// The batch dialog: the folder's portraits listed with their names and
// thumbnails, counts or a package per portrait, one plan and one run, each
// portrait printed from its own crop (the frame kept for it, else its
// initial frame), read back from the PDF; through a print queue, in the
// paper profile kept for its printer. Its rows named at the default size,
// an order list read in, what it keeps for next time (counts until printed,
// its size and column widths) and a size that does not fit said by name.
#include "support/testmain.h"

#include "support/colourfixtures.h"
#include "support/modaldriver.h"
#include "support/pdfprobe.h"
#include "support/picturefixtures.h"
#include "support/printoutput.h"
#include "core/printing/printercolour.h"
#include "ui/browser/mainwindow.h"
#include "ui/printing/batchprintdialog.h"
#include "ui/preview/portraitrectitem.h"

#include <QCheckBox>
#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTableWidget>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <lcms2.h>

namespace {

// A picture of two halves: what a crop of either half prints is one colour.
QImage halves(const QColor &left, const QColor &right)
{
    // At 1000 x 500 each half is 500 wide, so a 400 x 500 frame fits inside one half. The same
    // frame centred runs from x = 300 to 700 and has the colour edge at 500 exactly in its middle.
    QImage image(1000, 500, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, 500, 500, left);
    painter.fillRect(500, 0, 500, 500, right);
    return image;
}

bool writeText(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// The horizontal extent of the dark (text) pixels of an image within the
// rows of band and from column left on; {INT_MAX, -1} when there are none.
QPair<int, int> inkSpan(const QImage &image, const QRect &band, int left)
{
    int first = INT_MAX;
    int last = -1;
    for (int y = qMax(0, band.top()); y <= band.bottom() && y < image.height(); ++y) {
        for (int x = left; x <= band.right() && x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 110) {
                first = qMin(first, x);
                last = qMax(last, x);
            }
        }
    }
    return {first, last};
}

// The ink width of text written whole in that font.
int wholeInkWidth(const QString &text, const QFont &font)
{
    const QFontMetrics metrics(font);
    QImage image(metrics.horizontalAdvance(text) + 20, metrics.height() + 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(10, 4 + metrics.ascent(), text);
    }
    const QPair<int, int> span = inkSpan(image, image.rect(), 0);
    return span.second - span.first + 1;
}

} // namespace

class TestBatchPrintDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void listsThePortraits();
    void eachPortraitFromItsOwnCrop();
    void printedInThePrintersPaperProfile();
    void namesShownBesideTheThumbnails();
    void ordersImported();
    void importRefusedLeavesTheBatch();
    void fileMenuOpensTheBatchWithTheOrders();
    void countsKeptUntilPrinted();
    void sizeAndColumnsKept();
    void misfitNamesRowSizeAndFix();
    void choosesARoll();
    void choosesAPageSizeOfThePrinter();

private:
    QTemporaryDir folder;
    std::unique_ptr<MainWindow> window;
};

void TestBatchPrintDialog::init()
{
    // Starts from empty settings, so that a package or paper profile stored by an earlier test
    // cannot change the plan or the colours.
    QSettings().clear();
    // A 24-inch roll in the printer profile.
    QSettings store;
    store.setValue(QStringLiteral("printer/paper_format"), QStringLiteral("Custom size"));
    // In points: 24 inches x 72 = 1728. The label test expects the same roll back as "24 in".
    store.setValue(QStringLiteral("printer/media_width"), 1728);
    store.setValue(QStringLiteral("printer/roll"), 1);
    store.sync();
    QImage red(400, 500, QImage::Format_RGB32);
    red.fill(Qt::red);
    // The tests address portraits by row number, which rests on these names in order: Ada is 0,
    // Ben 1, Cy 2. A further picture sorting between them would shift the rows.
    QVERIFY(red.save(folder.filePath(QStringLiteral("Ada_1001_1.png"))));
    QVERIFY(halves(Qt::green, Qt::blue).save(folder.filePath(QStringLiteral("Ben_1002_2.png"))));
    QVERIFY(halves(Qt::yellow, Qt::magenta).save(folder.filePath(QStringLiteral("Cy_1003_3.png"))));
    // Built last, when settings and pictures are in place.
    window = std::make_unique<MainWindow>();
    window->portrait_dir = folder.path();
    window->show_crop_frame = true;
}

void TestBatchPrintDialog::cleanup()
{
    // Without this the next init would construct its window while the old one still lived, because
    // the unique_ptr deletes the old object only after the new one is made.
    window.reset();
}

void TestBatchPrintDialog::listsThePortraits()
{
    // Saved before the dialog is built, so that it is on offer as entry 1 of each row's package
    // box. The four counts follow the size columns: 16x20, 11x14, 8x10, then the last.
    lf::savePrintPackages({{QStringLiteral("Package A"), {1, 0, 2, 4}}});
    BatchPrintDialog dialog(window.get());
    auto *table = dialog.findChild<QTableWidget *>(QStringLiteral("portrait_table"));
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Ada_1001_1.png"));
    QVERIFY(!table->item(0, 0)->icon().isNull());
    QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("16x20"));
    // Nothing to print until a count is given.
    QVERIFY(!dialog.findChild<QPushButton *>(QStringLiteral("print_btn"))->isEnabled());
    QVERIFY(!dialog.findChild<QCheckBox *>(QStringLiteral("label_check"))->isChecked());

    // Column 0 holds the name and columns 1 to PortraitSizeCount the sizes, so the package box
    // comes right after them.
    auto *package = qobject_cast<QComboBox *>(table->cellWidget(1, PortraitSizeCount + 1));
    QVERIFY(package);
    package->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so the
    // test emits it itself.
    emit package->activated(1);
    QCOMPARE(dialog.orders().at(1), (PortraitCounts{1, 0, 2, 4}));
    qobject_cast<QSpinBox *>(table->cellWidget(2, 3))->setValue(3); // three 8x10
    QVERIFY(dialog.planValid);
    QVERIFY(dialog.findChild<QPushButton *>(QStringLiteral("print_btn"))->isEnabled());
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The counts are those the spin box has just set; they are given again because a new default
    // locale reaches only QLocale objects made after it, and the label has to be written under the
    // US one to read in inches.
    dialog.setCounts(2, {0, 0, 3, 0});
    QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("paper_used_lbl"))->text().startsWith(QStringLiteral("Roll 24 in × ")));
    QLocale::setDefault(QLocale::system());
}

void TestBatchPrintDialog::eachPortraitFromItsOwnCrop()
{
    // Ben's frame was moved onto the blue half and kept; Cy was never
    // framed, so its initial frame (the centred 400 x 500) prints.
    const QString ben = QFileInfo(folder.filePath(QStringLiteral("Ben_1002_2.png"))).canonicalFilePath();
    const QPixmap benPicture = QPixmap::fromImage(halves(Qt::green, Qt::blue));
    window->scene.showPortrait(benPicture, ben);
    QVERIFY(window->scene.frame);
    window->scene.frame->setRect(QRectF(560, 0, 400, 500));
    window->scene.clear();

    BatchPrintDialog dialog(window.get());
    dialog.setCounts(0, {0, 0, 1, 1});
    dialog.setCounts(1, {0, 0, 1, 1});
    dialog.setCounts(2, {0, 0, 1, 1});
    QVERIFY(dialog.planValid);
    QCOMPARE(dialog.portraitCrop(1).size(), QSize(400, 500));
    QCOMPARE(dialog.portraitCrop(2).size(), QSize(400, 500));

    QTemporaryDir out;
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(out.filePath(QStringLiteral("batch.pdf")));
    QCOMPARE(dialog.printOn(printer), PrintRunStatus::Printed);

    constexpr int dpi = 36;
    const QImage page = lf::test::pdfPageImage(printer.outputFileName(), 1, dpi);
    QVERIFY(!page.isNull());
    const PagePlacement placement = lf::placePage(dialog.plan, 0, dialog.medium());
    const PrintPage &cells = dialog.plan.pages.first();
    int checked = 0;
    for (qsizetype i = PageLayoutPlanner::FirstCell; i < cells.size(); ++i) {
        const QRect cell = cells[i].translated(placement.offset);
        const int portrait = dialog.plan.cellPortraits.first()[i - PageLayoutPlanner::FirstCell];
        // Two points a quarter in from either end of the cell's long side:
        // one colour for a kept or solid crop, the picture's two halves for
        // Cy's initial frame (which straddles them).
        const bool wide = cell.width() > cell.height();
        const QPointF a = wide ? QPointF(cell.left() + cell.width() / 2.0, cell.top() + cell.height() * 0.5)
                               : QPointF(cell.left() + cell.width() * 0.25, cell.center().y());
        const QPointF b = wide ? QPointF(cell.left() + cell.width() / 2.0, cell.top() + cell.height() * 0.5)
                               : QPointF(cell.left() + cell.width() * 0.75, cell.center().y());
        const QColor at = lf::test::colorAtPoint(page, a.x(), a.y(), dpi);
        const QColor bt = lf::test::colorAtPoint(page, b.x(), b.y(), dpi);
        switch (portrait) {
        case 0:
            QVERIFY(lf::test::similarColor(at, Qt::red));
            break;
        case 1:
            QVERIFY2(lf::test::similarColor(at, Qt::blue) && lf::test::similarColor(bt, Qt::blue),
                     qPrintable(at.name() + bt.name()));
            break;
        case 2:
            if (!wide) {
                QVERIFY2(lf::test::similarColor(at, Qt::yellow), qPrintable(at.name()));
                QVERIFY2(lf::test::similarColor(bt, Qt::magenta), qPrintable(bt.name()));
            }
            break;
        default:
            QFAIL("a cell of no portrait");
        }
        ++checked;
    }
    QCOMPARE(checked, 6);
}

void TestBatchPrintDialog::printedInThePrintersPaperProfile()
{
    const QString why = lf::test::cupsUnavailableReason();
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    const QString queue = lf::test::cupsQueue();
    QTemporaryDir icc;
    const QString paper = icc.filePath(QStringLiteral("lustre.icc"));
    QVERIFY(lf::test::writeFile(paper, lf::test::lutRgbOutputProfile(4)));
    lf::savePrinterColour(queue, {paper, lf::RenderingIntent::RelativeColorimetric, false});

    // A skin tone, which the paper reaches but renders in numbers of its own.
    const QColor skin(200, 120, 90);
    QImage ada(400, 500, QImage::Format_RGB32);
    ada.fill(skin);
    QVERIFY(ada.save(folder.filePath(QStringLiteral("Ada_1001_1.png"))));

    BatchPrintDialog dialog(window.get());
    dialog.setCounts(0, {0, 1, 0, 0}); // Ada, one 11x14
    QVERIFY(dialog.planValid);
    const PagePlacement placement = lf::placePage(dialog.plan, 0, dialog.medium());
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setPrinterName(queue);
    QCOMPARE(printer.outputFormat(), QPrinter::NativeFormat);
    const QSet<QString> before = lf::test::pdfFiles();
    QCOMPARE(dialog.printOn(printer), PrintRunStatus::Printed);
    const lf::test::PdfDocument doc = lf::test::waitForPdf(before, [&](const lf::test::PdfDocument &d) {
        return d.pages == 1 && lf::test::aboutSize(d.pageSizes.value(0), placement.pageSize);
    });
    QVERIFY2(!doc.path.isEmpty(), "cups-pdf wrote no file for the batch");

    const QRect cell = dialog.plan.pages.first()[PageLayoutPlanner::FirstCell].translated(placement.offset);
    constexpr int dpi = 36;
    const QColor onPaper = lf::test::colorAtPoint(lf::test::pdfPageImage(doc.path, 1, dpi), cell.center().x(),
                                                  cell.center().y(), dpi);
    const QColor expected = lf::test::lcmsTransform(QByteArray(), lf::test::lutRgbOutputProfile(4), skin,
                                                    INTENT_RELATIVE_COLORIMETRIC, false);
    QVERIFY2(qAbs(onPaper.red() - expected.red()) <= 2 && qAbs(onPaper.green() - expected.green()) <= 2
                 && qAbs(onPaper.blue() - expected.blue()) <= 2,
             qPrintable(onPaper.name() + QStringLiteral(" vs ") + expected.name()));
}

void TestBatchPrintDialog::namesShownBesideTheThumbnails()
{
    // Names a lab gives its files, and a saved package with a long name.
    QImage grey(400, 500, QImage::Format_RGB32);
    grey.fill(Qt::gray);
    const QString extra = folder.filePath(QStringLiteral("S0117_Emma and Leo Haddad.png"));
    QVERIFY(grey.save(extra));
    const auto removeExtra = qScopeGuard([&] { QFile::remove(extra); });
    lf::savePrintPackages({{QStringLiteral("Package A with yearbook"), {1, 0, 2, 4}}});
    const QString csv = folder.filePath(QStringLiteral("orders.csv"));
    QVERIFY(writeText(csv, "picture,name,5x7\nBen_1002_2.png,Benedict Okonkwo-Smith,1\n"));

    BatchPrintDialog dialog(window.get());
    QCOMPARE(dialog.size(), QSize(980, 640));
    QVERIFY(dialog.importOrders(csv));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *table = dialog.findChild<QTableWidget *>(QStringLiteral("portrait_table"));
    QCOMPARE(table->rowCount(), 4);
    QCOMPARE(table->item(1, 0)->text(), QStringLiteral("Benedict Okonkwo-Smith\nBen_1002_2.png"));

    // Every line of every row's name is painted whole: its ink is as wide as
    // the line written whole in the table's font, and within the cell (an
    // elided or clipped name is narrower or runs out of it).
    const QImage viewport = table->viewport()->grab().toImage();
    QCOMPARE(viewport.devicePixelRatio(), 1.0);
    const QFontMetrics metrics(table->font());
    for (int row = 0; row < table->rowCount(); ++row) {
        const QRect cell = table->visualRect(table->model()->index(row, 0));
        QVERIFY2(viewport.rect().contains(cell), qPrintable(QStringLiteral("row %1 outside the view").arg(row)));
        // The thumbnail is drawn at its own width (at most the icon size),
        // the text after it.
        const int textLeft = cell.left() + table->item(row, 0)->icon().actualSize(table->iconSize()).width() + 4;
        const QStringList lines = table->item(row, 0)->text().split(u'\n');
        // The lines are centred in the cell as one block.
        const int blockTop = cell.center().y() - int(lines.size()) * metrics.height() / 2;
        for (int i = 0; i < lines.size(); ++i) {
            const QRect band(cell.left(), blockTop + i * metrics.height(), cell.width(), metrics.height());
            const QPair<int, int> span = inkSpan(viewport, band.intersected(cell), textLeft);
            const int wanted = wholeInkWidth(lines.at(i), table->font());
            QVERIFY2(span.second >= 0, qPrintable(lines.at(i) + QStringLiteral(": no text painted")));
            QVERIFY2(qAbs(span.second - span.first + 1 - wanted) <= 2 && span.second < cell.right(),
                     qPrintable(QStringLiteral("%1: ink %2 px of %3, cell %4 px wide")
                                    .arg(lines.at(i))
                                    .arg(span.second - span.first + 1)
                                    .arg(wanted)
                                    .arg(cell.width())));
        }
    }
}

void TestBatchPrintDialog::ordersImported()
{
    lf::savePrintPackages({{QStringLiteral("Package A"), {1, 0, 2, 4}}});
    const QString csv = folder.filePath(QStringLiteral("orders.csv"));
    QVERIFY(writeText(csv, "Subject ID;Name;Order ID;Package;5x7\n"
                           "ben;Ben Okafor;B-7;Package A;1\n"
                           "Nobody.png;;;;1\n"
                           "Cy_1003_3.png;Cy;;Package Z;\n"
                           "Ada_1001_1.png;Ada;A-1;;2\n"));
    BatchPrintDialog dialog(window.get());
    dialog.setCounts(2, {0, 0, 5, 0}); // Cy's counts before: the list replaces them
    QString text;
    QString informative;
    lf::test::answerNextModal([&](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        QVERIFY(box);
        text = box->text();
        informative = box->informativeText();
        // Nothing taken while the problems are shown.
        QCOMPARE(dialog.orders().at(2), (PortraitCounts{0, 0, 5, 0}));
        box->button(QMessageBox::Ok)->click();
    });
    QVERIFY(dialog.importOrders(csv));
    QCOMPARE(text, QStringLiteral("2 lines of orders.csv cannot be used. The batch can take the other 2 orders; "
                                  "nothing prints until you press Print."));
    QCOMPARE(informative, QStringLiteral("Line 3: \"Nobody.png\" names no portrait of the folder.\n"
                                         "Line 4: Unknown package \"Package Z\"."));
    QCOMPARE(dialog.orders(), (QList<PortraitCounts>{{0, 0, 0, 2}, {1, 0, 2, 5}, {0, 0, 0, 0}}));
    QCOMPARE(dialog.rowName(1), QStringLiteral("Ben Okafor"));
    QCOMPARE(dialog.rowName(2), QStringLiteral("Cy_1003_3"));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("orders_lbl"))->text(), QStringLiteral("2 orders from orders.csv"));
    QVERIFY(dialog.planValid);
}

void TestBatchPrintDialog::importRefusedLeavesTheBatch()
{
    const QString csv = folder.filePath(QStringLiteral("orders.csv"));
    QVERIFY(writeText(csv, "picture,8x10\nAda_1001_1.png,1\nBen_1002_2.png,x\n"));
    BatchPrintDialog dialog(window.get());
    dialog.setCounts(1, {0, 1, 0, 0});
    lf::test::pressNextMessageBoxButton(QMessageBox::Cancel);
    QVERIFY(!dialog.importOrders(csv));
    QCOMPARE(dialog.orders(), (QList<PortraitCounts>{{0, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 0}}));

    // A list with no usable line says so and changes nothing.
    QVERIFY(writeText(csv, "picture,8x10\nNobody.png,1\n"));
    QString text;
    lf::test::answerNextModal([&](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        QVERIFY(box);
        text = box->text();
        box->reject();
    });
    QVERIFY(!dialog.importOrders(csv));
    QCOMPARE(text, QStringLiteral("orders.csv gives no order for the portraits of this folder."));
    QCOMPARE(dialog.orders().at(1), (PortraitCounts{0, 1, 0, 0}));
}

void TestBatchPrintDialog::fileMenuOpensTheBatchWithTheOrders()
{
    const QString csv = folder.filePath(QStringLiteral("orders.csv"));
    QVERIFY(writeText(csv, "file,name,8x10\nCy_1003_3.png,Cy Young,3\n"));
    auto *action = window->findChild<QAction *>(QStringLiteral("action_import_orders"));
    QVERIFY(action);
    QVERIFY(window->findChild<QMenu *>(QStringLiteral("menuFile"))->actions().contains(action));
    QList<PortraitCounts> shown;
    QString name;
    lf::test::answerNextModal([&](QWidget *w) {
        auto *chooser = qobject_cast<QFileDialog *>(w);
        QVERIFY(chooser);
        // As a user would: the path typed over whatever the view preselected.
        if (auto *view = chooser->findChild<QAbstractItemView *>(QStringLiteral("listView")))
            view->selectionModel()->clearSelection();
        auto *nameEdit = chooser->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(nameEdit);
        nameEdit->setText(csv);
        static_cast<QDialog *>(chooser)->accept();
        lf::test::answerNextModal([&](QWidget *opened) {
            auto *batch = qobject_cast<BatchPrintDialog *>(opened);
            QVERIFY2(batch, opened->metaObject()->className());
            shown = batch->orders();
            name = batch->rowName(2);
            batch->reject();
        });
    });
    action->trigger();
    QCOMPARE(shown, (QList<PortraitCounts>{{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 3, 0}}));
    QCOMPARE(name, QStringLiteral("Cy Young"));
}

void TestBatchPrintDialog::countsKeptUntilPrinted()
{
    const QString csv = folder.filePath(QStringLiteral("orders.csv"));
    QVERIFY(writeText(csv, "picture,name,order,8x10\nBen_1002_2.png,Ben Okafor,B-7,2\n"));
    {
        BatchPrintDialog dialog(window.get());
        QVERIFY(dialog.importOrders(csv));
        dialog.setCounts(0, {0, 0, 0, 3});
        dialog.reject();
    }
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("batch.pdf"));
    {
        BatchPrintDialog dialog(window.get());
        QCOMPARE(dialog.orders(), (QList<PortraitCounts>{{0, 0, 0, 3}, {0, 0, 2, 0}, {0, 0, 0, 0}}));
        QCOMPARE(dialog.rowName(1), QStringLiteral("Ben Okafor"));
        QVERIFY(dialog.findChild<QPushButton *>(QStringLiteral("print_btn"))->isEnabled());
        // Printed through the system print dialog, to a file.
        lf::test::answerNextModal([&](QWidget *w) {
            auto *system = qobject_cast<QPrintDialog *>(w);
            QVERIFY(system);
            if (auto *printers = w->findChild<QComboBox *>(QStringLiteral("printers")))
                printers->setCurrentIndex(printers->count() - 1);
            if (auto *name = w->findChild<QLineEdit *>(QStringLiteral("filename")))
                name->setText(pdf);
            system->accept();
        });
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("print_btn")), Qt::LeftButton);
        QVERIFY(QFileInfo(pdf).size() > 0);
        dialog.accept();
    }
    {
        BatchPrintDialog dialog(window.get());
        QCOMPARE(dialog.orders(), (QList<PortraitCounts>{{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}));
        QCOMPARE(dialog.rowName(1), QStringLiteral("Ben_1002_2"));
        // Counts changed after a run are new ones, kept again.
        dialog.setCounts(2, {1, 0, 0, 0});
        dialog.reject();
    }
    BatchPrintDialog dialog(window.get());
    QCOMPARE(dialog.orders().at(2), (PortraitCounts{1, 0, 0, 0}));
}

void TestBatchPrintDialog::sizeAndColumnsKept()
{
    {
        BatchPrintDialog dialog(window.get());
        dialog.resize(1100, 700);
        dialog.findChild<QTableWidget *>(QStringLiteral("portrait_table"))->horizontalHeader()->resizeSection(3, 97);
        dialog.reject();
    }
    BatchPrintDialog dialog(window.get());
    QCOMPARE(dialog.size(), QSize(1100, 700));
    QCOMPARE(dialog.findChild<QTableWidget *>(QStringLiteral("portrait_table"))->horizontalHeader()->sectionSize(3), 97);
}

void TestBatchPrintDialog::misfitNamesRowSizeAndFix()
{
    QSettings store;
    store.setValue(QStringLiteral("printer/paper_format"), QStringLiteral("US Letter"));
    store.setValue(QStringLiteral("printer/media_width"), 612);
    store.setValue(QStringLiteral("printer/media_height"), 792);
    store.setValue(QStringLiteral("printer/roll"), 0);
    store.sync();
    const QString csv = folder.filePath(QStringLiteral("orders.csv"));
    QVERIFY(writeText(csv, "picture,name,16x20,11x14,8x10\nBen_1002_2.png,Avery Quinn,1,0,1\n"));
    BatchPrintDialog dialog(window.get());
    QVERIFY(dialog.importOrders(csv));
    const auto *said = dialog.findChild<QLabel *>(QStringLiteral("paper_used_lbl"));
    QVERIFY(!dialog.planValid);
    // The medium as the dialog names it: the printer's page size, or the
    // sheet's size where the printer offers none of that size.
    const QString sheet = dialog.media.sheetName();
    QVERIFY(sheet == QStringLiteral("US Letter") || sheet == QStringLiteral("8.5 × 11 in"));
    QCOMPARE(said->text(), QStringLiteral("Avery Quinn: 16x20 does not fit %1; choose a 16x20 medium or remove it").arg(sheet));
    QVERIFY(!dialog.findChild<QPushButton *>(QStringLiteral("print_btn"))->isEnabled());

    // Without an order's name, the file's; more rows that do not fit counted.
    dialog.setCounts(0, {0, 2, 1, 0});
    dialog.setCounts(2, {1, 0, 0, 0});
    QCOMPARE(said->text(), QStringLiteral("Ada_1001_1: 11x14 does not fit %1; choose a 11x14 medium or remove it "
                                          "(and 2 more portraits with a size that does not fit)")
                               .arg(sheet));
    dialog.setCounts(0, {0, 0, 1, 0});
    dialog.setCounts(1, {0, 0, 1, 0});
    dialog.setCounts(2, {0, 0, 0, 0});
    QVERIFY(dialog.planValid);
}

void TestBatchPrintDialog::choosesARoll()
{
    // Letter sheets kept in inches: two 16x20 fit no sheet of it.
    QSettings store;
    store.setValue(QStringLiteral("printer/media_width"), 612);
    store.setValue(QStringLiteral("printer/media_height"), 792);
    store.setValue(QStringLiteral("printer/roll"), 0);
    store.setValue(QStringLiteral("printer/units"), 2);
    store.sync();
    BatchPrintDialog dialog(window.get());
    auto *feed = dialog.findChild<QComboBox *>(QStringLiteral("feed_type_combo"));
    auto *width = dialog.findChild<QDoubleSpinBox *>(QStringLiteral("media_width_spin"));
    auto *height = dialog.findChild<QDoubleSpinBox *>(QStringLiteral("media_height_spin"));
    auto *labels = dialog.findChild<QCheckBox *>(QStringLiteral("label_check"));
    QCOMPARE(feed->currentIndex(), 0);
    QCOMPARE(width->value(), 8.5);
    QVERIFY(height->isEnabled());
    QVERIFY(!labels->isEnabled());
    dialog.setCounts(0, {1, 0, 0, 0});
    dialog.setCounts(1, {1, 0, 0, 0});
    QVERIFY(!dialog.planValid);

    // A 24-inch roll, chosen as the user would.
    feed->setCurrentIndex(1);
    width->setValue(24);
    QVERIFY(dialog.planValid);
    QVERIFY(!height->isEnabled());
    QVERIFY(labels->isEnabled());
    QCOMPARE(dialog.medium().width, 1728);
    QVERIFY(dialog.medium().roll);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString used = dialog.findChild<QLabel *>(QStringLiteral("paper_used_lbl"))->text();
    QVERIFY2(used.startsWith(QStringLiteral("Roll 24 in × 32")), qPrintable(used));
    QLocale::setDefault(QLocale::system());

    // Printed on the roll: one page as long as the two turned 16x20.
    QTemporaryDir out;
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(out.filePath(QStringLiteral("roll.pdf")));
    QCOMPARE(dialog.printOn(printer), PrintRunStatus::Printed);
    QCOMPARE(lf::test::pdfPageSizes(printer.outputFileName()), (QList<QSizeF>{QSizeF(1728, 2304)}));
}

void TestBatchPrintDialog::choosesAPageSizeOfThePrinter()
{
    const QString why = lf::test::cupsUnavailableReason();
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    // The roll of init on the queue's printer: its page sizes are offered
    // as in the Print Center, and the kept custom roll comes back as it was.
    QSettings store;
    store.setValue(QStringLiteral("printer/model"), lf::test::cupsQueue());
    store.sync();
    BatchPrintDialog dialog(window.get());
    auto *names = dialog.findChild<QComboBox *>(QStringLiteral("media_name_combo"));
    auto *feed = dialog.findChild<QComboBox *>(QStringLiteral("feed_type_combo"));
    QVERIFY(names->count() > 1);
    QCOMPARE(names->currentIndex(), names->count() - 1);
    QCOMPARE(feed->currentIndex(), 1);
    QVERIFY(feed->isEnabled());
    QCOMPARE(dialog.medium().width, 1728);

    // A page size of the printer: its sheets, the feed type fixed.
    names->setCurrentIndex(0);
    QCOMPARE(feed->currentIndex(), 0);
    QVERIFY(!feed->isEnabled());
    QVERIFY(!dialog.findChild<QDoubleSpinBox *>(QStringLiteral("media_width_spin"))->isEnabled());
    QVERIFY(!dialog.medium().roll);
    QCOMPARE(QSize(dialog.medium().width, dialog.medium().height), QPrinterInfo::printerInfo(lf::test::cupsQueue())
                                                                       .supportedPageSizes()
                                                                       .first()
                                                                       .sizePoints());
}

// The Q_OBJECT class is defined in this source file, so moc's output has to be included below it,
// or the meta-object code would be missing at link time.
LF_TEST_MAIN(TestBatchPrintDialog)
#include "tst_batchprintdialog.moc"
