// Proof sheets: rows of 4:5 cells N across, centred, each named under it,
// as many rows to a page as fit; pictures read no larger than their cells
// need (the desktop's large thumbnail when it is enough); on paper through
// the CUPS queue each cell shows its portrait and its name under it (the
// words read from the same run into a file), and "PROOF" across it when
// asked; the File menu's entry, its key and the portraits it takes.
#include "support/testmain.h"

#include "support/pdfprobe.h"
#include "support/pdftext.h"
#include "support/printoutput.h"
#include "core/browser/thumbnailcache.h"
#include "core/files/safefile.h"
#include "core/printing/namestrips.h"
#include "core/printing/proofsheet.h"
#include "ui/browser/mainwindow.h"
#include "ui/printing/proofsheetdialog.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QList<QColor> colours{Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::magenta, Qt::cyan};

bool cellClean(const QImage &page, const QRect &cell, const QColor &colour)
{
    for (int y = cell.top() + 2; y <= cell.bottom() - 2; ++y)
        for (int x = cell.left() + 2; x <= cell.right() - 2; ++x)
            if (!lf::test::similarColor(page.pixelColor(x, y), colour, 40))
                return false;
    return true;
}

bool hasInk(const QImage &page, const QRect &area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(page.pixel(x, y)) < 110)
                return true;
    return false;
}

} // namespace

class TestProofSheet : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void planLaysOutRows_data();
    void planLaysOutRows();
    void pictureReadForTheCell();
    void dialogSaysWhatItTakes();
    void proofSheetPrinted_data();
    void proofSheetPrinted();
    void fileMenuEntryAndSelection();

private:
    QTemporaryDir folder;
    QStringList paths;
    std::unique_ptr<MainWindow> window;
};

void TestProofSheet::init()
{
    QSettings().clear();
    QSettings store;
    store.setValue(QStringLiteral("printer/paper_format"), QStringLiteral("Custom size"));
    store.setValue(QStringLiteral("printer/media_width"), 612);
    store.setValue(QStringLiteral("printer/media_height"), 792);
    store.setValue(QStringLiteral("printer/roll"), 0);
    store.sync();
    paths.clear();
    for (int i = 0; i < colours.size(); ++i) {
        QImage image(800, 1000, QImage::Format_RGB32);
        image.fill(colours.at(i));
        const QString path = folder.filePath(QStringLiteral("Kid %1_700%1_1.png").arg(i));
        QVERIFY(image.save(path));
        paths.append(QFileInfo(path).canonicalFilePath());
    }
    window = std::make_unique<MainWindow>();
    window->portrait_dir = folder.path();
}

void TestProofSheet::cleanup()
{
    window.reset();
}

void TestProofSheet::planLaysOutRows_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("across");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("perPage");
    // Letter, 4 across: cells 141 x 176, rows of 203 points, 3 rows.
    QTest::newRow("a full letter sheet") << 12 << 4 << 612 << 792 << 1 << 12;
    QTest::newRow("one more: a second sheet") << 13 << 4 << 612 << 792 << 2 << 12;
    QTest::newRow("2 across: one row a sheet") << 5 << 2 << 612 << 792 << 3 << 2;
    QTest::newRow("8 across") << 200 << 8 << 612 << 792 << 4 << 56;
    QTest::newRow("below 2 across is 2") << 4 << 1 << 612 << 792 << 2 << 2;
    QTest::newRow("above 8 across is 8") << 8 << 20 << 612 << 792 << 1 << 8;
    // A 24-inch roll on pages of 100 inches: 13 rows of 4 to a page.
    QTest::newRow("a roll's long pages") << 200 << 4 << 1728 << 7200 << 4 << 52;
    QTest::newRow("no portraits: one blank page") << 0 << 4 << 612 << 792 << 1 << 0;
    QTest::newRow("too narrow") << 3 << 8 << 150 << 792 << 0 << 0;
    QTest::newRow("too short for a row") << 3 << 2 << 612 << 200 << 0 << 0;
}

void TestProofSheet::planLaysOutRows()
{
    QFETCH(int, count);
    QFETCH(int, across);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, pages);
    QFETCH(int, perPage);
    PrintPlan plan;
    QCOMPARE(lf::planProofSheet(count, across, width, height, false, plan), pages > 0);
    if (pages == 0)
        return;
    QCOMPARE(int(plan.pages.size()), pages);
    QCOMPARE(int(plan.pages.first().size()) - PageLayoutPlanner::FirstCell, perPage);
    const int n = qBound(ProofAcrossMin, across, ProofAcrossMax);
    int next = 0;
    for (qsizetype p = 0; p < plan.pages.size(); ++p) {
        const PrintPage &page = plan.pages[p];
        QCOMPARE(plan.nameStrips[p].size(), page.size() - PageLayoutPlanner::FirstCell);
        for (qsizetype i = PageLayoutPlanner::FirstCell; i < page.size(); ++i) {
            const QRect cell = page[i];
            const int index = int(i - PageLayoutPlanner::FirstCell);
            // In order, each cell its own portrait, 4:5.
            QCOMPARE(plan.cellPortraits[p][index], next++);
            QCOMPARE(cell.height(), cell.width() * 5 / 4);
            QVERIFY(cell.left() >= ProofGap && cell.right() < width - ProofGap + 4);
            QVERIFY(cell.bottom() + NameStripHeight < height);
            // The name right under its cell.
            const NameStrip &strip = plan.nameStrips[p][index];
            QCOMPARE(strip.portrait, plan.cellPortraits[p][index]);
            QCOMPARE(strip.strip, QRect(cell.left(), cell.bottom() + 1, cell.width(), NameStripHeight));
            for (qsizetype j = PageLayoutPlanner::FirstCell; j < page.size(); ++j)
                QVERIFY(j == i || (!page[j].intersects(cell) && !page[j].intersects(strip.strip)));
        }
        // Rows centred across the medium.
        if (page.size() - PageLayoutPlanner::FirstCell >= n) {
            const int left = page[PageLayoutPlanner::FirstCell].left();
            const int right = page[PageLayoutPlanner::FirstCell + n - 1].right();
            QVERIFY(qAbs(left - (width - 1 - right)) <= 1);
        }
    }
    QCOMPARE(next, count);
}

void TestProofSheet::pictureReadForTheCell()
{
    // A 24 MP landscape picture: its 4:5 frame, read about 300 pixels high.
    const QString big = folder.filePath(QStringLiteral("wide.jpg"));
    QImage wide(6000, 4000, QImage::Format_RGB32);
    wide.fill(QColor(30, 90, 200));
    QVERIFY(wide.save(big, "JPEG", 80));
    const QImage proof = ProofSheetDialog::proofPicture(big, 300, nullptr);
    QVERIFY(proof.height() >= 300 && proof.height() <= 340);
    QCOMPARE(proof.width(), proof.height() * 4 / 5);
    QVERIFY(lf::test::similarColor(proof.pixelColor(proof.rect().center()), QColor(30, 90, 200), 10));
    QVERIFY(QFile::remove(big));

    // What the large thumbnail gives is taken from it: no decode. (The
    // cached one is marked so it shows.)
    const QString path = paths.first();
    lf::FileStamp stamp;
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        stamp = lf::stampOf(file);
    }
    QImage marked(800, 1000, QImage::Format_RGB32);
    marked.fill(Qt::black);
    QVERIFY(!lf::storeThumbnail(path, lf::ThumbnailSize::Large, marked, stamp).isNull());
    QVERIFY(!lf::cachedThumbnail(path, lf::ThumbnailSize::Large).isNull());
    const QImage small = ProofSheetDialog::proofPicture(path, 200, nullptr);
    QVERIFY(lf::test::similarColor(small.pixelColor(small.rect().center()), Qt::black, 10));
    QVERIFY(small.height() >= 200 && small.height() <= 256);
    // More than it has: the picture itself, scaled on decode.
    const QImage larger = ProofSheetDialog::proofPicture(path, 600, nullptr);
    QCOMPARE(larger.height(), 600);
    QVERIFY(lf::test::similarColor(larger.pixelColor(larger.rect().center()), colours.first(), 10));
}

void TestProofSheet::dialogSaysWhatItTakes()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ProofSheetDialog dialog(paths, window.get());
    auto *across = dialog.findChild<QSpinBox *>(QStringLiteral("across_spin"));
    QCOMPARE(across->value(), 4);
    QCOMPARE(across->minimum(), 2);
    QCOMPARE(across->maximum(), 8);
    auto *sheets = dialog.findChild<QLabel *>(QStringLiteral("sheets_lbl"));
    QVERIFY2(sheets->text().contains(QStringLiteral("1 sheet")), qPrintable(sheets->text()));
    across->setValue(2);
    QVERIFY2(sheets->text().contains(QStringLiteral("3 sheets")), qPrintable(sheets->text()));
    QCOMPARE(dialog.captions.first(), QStringLiteral("Kid 0_7000_1.png"));
    QVERIFY(dialog.findChild<QPushButton *>(QStringLiteral("print_btn"))->isEnabled());
    QLocale::setDefault(QLocale::system());
}

void TestProofSheet::proofSheetPrinted_data()
{
    QTest::addColumn<bool>("marks");
    QTest::newRow("plain") << false;
    QTest::newRow("marked PROOF") << true;
}

void TestProofSheet::proofSheetPrinted()
{
    QFETCH(bool, marks);
    const QString why = lf::test::cupsUnavailableReason();
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    ProofSheetDialog dialog(paths, window.get());
    dialog.findChild<QSpinBox *>(QStringLiteral("across_spin"))->setValue(3);
    dialog.findChild<QCheckBox *>(QStringLiteral("marks_check"))->setChecked(marks);
    QVERIFY(dialog.planValid);
    QCOMPARE(dialog.plan.pages.size(), 1);

    QPrinter printer(QPrinter::ScreenResolution);
    printer.setPrinterName(lf::test::cupsQueue());
    static QSet<QString> seen; // a file an earlier row read is not this row's
    QSet<QString> before = lf::test::pdfFiles();
    before.unite(seen);
    QCOMPARE(dialog.printOn(printer), PrintRunStatus::Printed);
    // Other suites print on the queue meanwhile: cups-pdf names the file
    // after the job's title.
    const lf::test::PdfDocument doc = lf::test::waitForPdf(before, [](const lf::test::PdfDocument &d) {
        return QFileInfo(d.path).fileName().startsWith(QLatin1String("Proofs")) && d.pages == 1
               && lf::test::aboutSize(d.pageSizes.value(0), QSize(612, 792));
    });
    QVERIFY2(!doc.path.isEmpty(), "cups-pdf wrote no file for the proofs");
    seen.insert(QFileInfo(doc.path).fileName());
    const QImage page = lf::test::rasterPage(doc.path, 1);
    QVERIFY(!page.isNull());

    // Into a file as well, for its words (the queue's filters redraw type
    // as shapes without their letters).
    QTemporaryDir out;
    QPrinter file(QPrinter::ScreenResolution);
    file.setOutputFormat(QPrinter::PdfFormat);
    file.setOutputFileName(out.filePath(QStringLiteral("proofs.pdf")));
    QCOMPARE(dialog.printOn(file), PrintRunStatus::Printed);

    const PrintPage &cells = dialog.plan.pages.first();
    QCOMPARE(int(cells.size()) - PageLayoutPlanner::FirstCell, 6);
    for (qsizetype i = PageLayoutPlanner::FirstCell; i < cells.size(); ++i) {
        const int portrait = int(i - PageLayoutPlanner::FirstCell);
        const QRect cell = cells[i];
        const QRect strip = dialog.plan.nameStrips.first().at(portrait).strip;
        const QColor centre = lf::test::colorAtPoint(page, cell.center().x(), cell.top() + cell.height() / 6, 72);
        QVERIFY2(lf::test::similarColor(centre, colours.at(portrait)), qPrintable(centre.name()));
        QCOMPARE(cellClean(page, cell, colours.at(portrait)), !marks);
        QVERIFY(hasInk(page, strip));
        QCOMPARE(lf::test::pdfText(file.outputFileName(), 1, strip.adjusted(-1, -1, 1, 1)),
                 QStringLiteral("Kid %1_700%1_1.png").arg(portrait));
        // The mark is drawn as shapes: no words on a picture either way.
        QCOMPARE(lf::test::pdfText(file.outputFileName(), 1, cell.adjusted(2, 2, -2, -2)), QString());
    }
}

void TestProofSheet::fileMenuEntryAndSelection()
{
    auto *action = window->findChild<QAction *>(QStringLiteral("action_print_proofs"));
    QVERIFY(action);
    QCOMPARE(action->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+P")));
    // Its key works with the menu bar hidden: the window holds the action.
    QVERIFY(window->actions().contains(action));
    auto *file = window->findChild<QMenu *>(QStringLiteral("menuFile"));
    QVERIFY(file->actions().contains(action));

    window->rescanPortraits();
    auto *list = window->findChild<QListWidget *>(QStringLiteral("job_list"));
    QTRY_COMPARE(list->count(), int(paths.size()));
    QCOMPARE(window->proofPortraits(), paths);
    list->item(1)->setSelected(true);
    // One portrait selected is where the list stands, not a choice.
    list->clearSelection();
    list->item(1)->setSelected(true);
    QCOMPARE(window->proofPortraits(), paths);
    list->item(4)->setSelected(true);
    QCOMPARE(window->proofPortraits(), (QStringList{paths.at(1), paths.at(4)}));
}

LF_TEST_MAIN(TestProofSheet)
#include "tst_proofsheet.moc"
