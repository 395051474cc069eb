// The batch dialog: the folder's portraits listed with their names and
// thumbnails, counts or a package per portrait, one plan and one run, each
// portrait printed from its own crop (the frame kept for it, else its
// initial frame), read back from the PDF; through a print queue, in the
// paper profile kept for its printer.
#include "support/testmain.h"

#include "support/colourfixtures.h"
#include "support/pdfprobe.h"
#include "support/picturefixtures.h"
#include "support/printoutput.h"
#include "core/printing/printercolour.h"
#include "ui/browser/mainwindow.h"
#include "ui/printing/batchprintdialog.h"
#include "ui/preview/portraitrectitem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>

#include <lcms2.h>

namespace {

// A picture of two halves: what a crop of either half prints is one colour.
QImage halves(const QColor &left, const QColor &right)
{
    QImage image(1000, 500, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, 500, 500, left);
    painter.fillRect(500, 0, 500, 500, right);
    return image;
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
    void choosesARoll();
    void choosesAPageSizeOfThePrinter();

private:
    QTemporaryDir folder;
    std::unique_ptr<MainWindow> window;
};

void TestBatchPrintDialog::init()
{
    QSettings().clear();
    // A 24-inch roll in the printer profile.
    QSettings store;
    store.setValue(QStringLiteral("printer/paper_format"), QStringLiteral("Custom size"));
    store.setValue(QStringLiteral("printer/media_width"), 1728);
    store.setValue(QStringLiteral("printer/roll"), 1);
    store.sync();
    QImage red(400, 500, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(folder.filePath(QStringLiteral("Ada_1001_1.png"))));
    QVERIFY(halves(Qt::green, Qt::blue).save(folder.filePath(QStringLiteral("Ben_1002_2.png"))));
    QVERIFY(halves(Qt::yellow, Qt::magenta).save(folder.filePath(QStringLiteral("Cy_1003_3.png"))));
    window = std::make_unique<MainWindow>();
    window->portrait_dir = folder.path();
    window->show_crop_frame = true;
}

void TestBatchPrintDialog::cleanup()
{
    window.reset();
}

void TestBatchPrintDialog::listsThePortraits()
{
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

    auto *package = qobject_cast<QComboBox *>(table->cellWidget(1, PortraitSizeCount + 1));
    QVERIFY(package);
    package->setCurrentIndex(1);
    emit package->activated(1);
    QCOMPARE(dialog.orders().at(1), (PortraitCounts{1, 0, 2, 4}));
    qobject_cast<QSpinBox *>(table->cellWidget(2, 3))->setValue(3); // three 8x10
    QVERIFY(dialog.planValid);
    QVERIFY(dialog.findChild<QPushButton *>(QStringLiteral("print_btn"))->isEnabled());
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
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

LF_TEST_MAIN(TestBatchPrintDialog)
#include "tst_batchprintdialog.moc"
