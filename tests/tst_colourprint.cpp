// A colour-managed portrait printed: the sRGB colour the photographer saw
// arrives in the PDF, whatever profile the file was delivered in, through
// Qt's PDF engine to a file and through the CUPS queue of the test server.
#include "support/modaldriver.h"
#include "support/pdfprobe.h"
#include "support/picturefixtures.h"
#include "support/printoutput.h"
#include "support/testmain.h"

#include "ui/browser/mainwindow.h"
#include "ui/printing/printrun.h"

#include <QPrinter>
#include <QSettings>
#include <QTemporaryDir>
#include <QUuid>

using namespace lf::test;

namespace {

constexpr int dpi = 72;
const QColor leaf(40, 200, 60);

// A Letter sheet with one 8x10 at its top-left corner.
PrintPage letterWith8x10()
{
    return {QRect(QPoint(612, 0), QPoint(612, 792)), QRect(QPoint(0, 792), QPoint(611, 792)), QRect(0, 0, 576, 720)};
}

QString rgb(const QColor &c)
{
    return QStringLiteral("(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

bool within3(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) <= 3 && qAbs(a.green() - b.green()) <= 3 && qAbs(a.blue() - b.blue()) <= 3;
}

} // namespace

class TestColourPrint : public QObject
{
    Q_OBJECT

private slots:
    void profiledPortraitPrints_data();
    void profiledPortraitPrints();

private:
    QTemporaryDir dir;
};

void TestColourPrint::profiledPortraitPrints_data()
{
    QTest::addColumn<QColorSpace>("space");
    QTest::addColumn<int>("orientation");
    // The studio's portrait shot upright, stored landscape with its EXIF
    // orientation; the phone's stored as it stands.
    QTest::newRow("Adobe RGB") << QColorSpace(QColorSpace::AdobeRgb) << 6;
    QTest::newRow("Display P3") << QColorSpace(QColorSpace::DisplayP3) << 0;
}

void TestColourPrint::profiledPortraitPrints()
{
    QFETCH(QColorSpace, space);
    QFETCH(int, orientation);

    // The file stores the profile's numbers for sRGB (40, 200, 60): Adobe
    // RGB (117, 199, 75), Display P3 (97, 197, 82).
    QTemporaryDir portraits;
    const QSize stored = orientation == 6 ? QSize(500, 400) : QSize(400, 500);
    QVERIFY(writeJpeg(portraits.filePath(QStringLiteral("portrait.jpg")), plainImageIn(stored, leaf, space), 100,
                      orientation));
    MainWindow window;
    window.portrait_dir = portraits.path();
    window.rescanPortraits();
    window.waitForPicture();
    QCOMPARE(window.pixmap.size(), QSize(400, 500));
    const QString title = QStringLiteral("lfcolour-%1").arg(QUuid::createUuid().toString(QUuid::Id128).left(12));
    const PrintJob job =
        lf::portraitJob({letterWith8x10()}, PrintMedium{612, 792, false, 0, 0}, window.scene.croppedImage(), false, title);

    // Qt's PDF engine to a file.
    const QString pdf = dir.filePath(QStringLiteral("%1.pdf").arg(QTest::currentDataTag()));
    QPrinter file(QPrinter::ScreenResolution);
    file.setOutputFormat(QPrinter::PdfFormat);
    file.setOutputFileName(pdf);
    QCOMPARE(lf::printJob(file, job), PrintRunStatus::Printed);
    const QColor inFile = colorAtPoint(pdfPageImage(pdf, 1, dpi), 288, 360, dpi);
    QVERIFY2(within3(inFile, leaf), qPrintable(rgb(inFile)));

    // A printer of the system: the CUPS queue, as the Print Center prints.
    const QString queue = cupsQueue();
    if (queue.isEmpty())
        QSKIP("no CUPS server (CUPS_SERVER and LF_CUPS_QUEUE unset; scripts/test starts one as root)");
    QSettings store(dir.filePath(QStringLiteral("cups.ini")), QSettings::IniFormat);
    // Saved with this queue: "Print now!" goes straight to it.
    savePrinterStateFor(store, queue);
    QCOMPARE(lf::runPrintCenterJob(store, queue, false, job, nullptr), PrintRunStatus::Printed);
    const QString printed = waitForCupsPdf(job.documentName);
    QVERIFY2(!printed.isEmpty(), "cups-pdf wrote no file for the job");
    const QColor onPaper = colorAtPoint(pdfPageImage(printed, 1, dpi), 288, 360, dpi);
    QVERIFY2(within3(onPaper, leaf), qPrintable(rgb(onPaper)));
}

LF_TEST_MAIN(TestColourPrint)
#include "tst_colourprint.moc"
