// The pixels a printed cell carries: the output resolution of a printer, the
// cell's exact pixel size, a resampling that matches an independent
// Lanczos / bilinear one, output sharpening that raises an edge's MTF50 with
// each step (matte more than glossy) with a bounded halo, and the PDF a run
// writes: one lossless image per cell size, of exactly that size.
#include "support/testmain.h"
#include "support/pdfprobe.h"

#include "core/printing/cellpixels.h"
#include "core/printing/outputquality.h"
#include "core/printing/pagelayoutplanner.h"
#include "core/printing/printplan.h"
#include "core/printing/printrenderer.h"

#include <QPdfWriter>
#include <QRandomGenerator>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>

#include <cmath>
#include <complex>
#include <vector>

namespace {

// A smooth picture with detail at every scale (no pixel-sharp steps, which
// the two resamplings would round differently).
QImage texture(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    // A fixed seed makes the picture repeatable, so the tolerances checked against it do not
    // depend on luck.
    QRandomGenerator random(7);
    std::vector<double> phases(9);
    for (double &p : phases)
        p = random.bounded(6.283);
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // The amplitudes add up to 120 for red and 100 for green and blue, so red stays within
            // 8 to 248. The clamp below does not bite; a clipped wave would bring in sharp bends.
            const double r = 128 + 60 * std::sin(x * 0.031 + phases[0]) + 40 * std::sin(y * 0.057 + phases[1])
                             + 20 * std::sin((x + y) * 0.11 + phases[2]);
            const double g = 128 + 70 * std::sin(x * 0.043 + y * 0.021 + phases[3]) + 30 * std::sin(y * 0.13 + phases[4]);
            const double b = 128 + 50 * std::sin(x * 0.017 + phases[5]) + 50 * std::sin(x * 0.09 - y * 0.07 + phases[6]);
            line[x] = qRgb(qBound(0, int(r), 255), qBound(0, int(g), 255), qBound(0, int(b), 255));
        }
    }
    return image;
}

// The product of two sinc functions, at x and at x / 3, written as one fraction. It is 1 at the
// centre and cut off from 3 outwards.
double lanczos3(double x)
{
    x = std::abs(x);
    // Close to zero the fraction below becomes 0 / 0, so its limit is returned instead.
    if (x < 1e-9)
        return 1.0;
    if (x >= 3.0)
        return 0.0;
    const double px = M_PI * x;
    return 3.0 * std::sin(px) * std::sin(px / 3.0) / (px * px);
}

// One direction of an independent resampling, pixel centres aligned:
// Lanczos 3 stretched over the footprint when reducing, bilinear when
// enlarging, edges extended.
std::vector<double> resampleLine(const std::vector<double> &in, int to)
{
    const int from = int(in.size());
    std::vector<double> out(static_cast<std::size_t>(to));
    const double scale = double(from) / to;
    for (int i = 0; i < to; ++i) {
        // The output pixel's centre, counted in input samples. From 714 to 250 the scale is 2.856,
        // so output pixel 0 sits at 0.5 * 2.856 - 0.5 = 0.928; without the two halves the picture
        // would shift.
        const double centre = (i + 0.5) * scale - 0.5;
        double sum = 0, weights = 0;
        if (scale > 1.0) {
            // The kernel ends at 3 and is stretched by the scale, so it reaches 3 * scale samples
            // to either side, rounded up: 9 for a scale of 2.856.
            const int reach = int(std::ceil(3.0 * scale));
            for (int k = int(std::floor(centre)) - reach; k <= int(std::ceil(centre)) + reach; ++k) {
                const double w = lanczos3((k - centre) / scale);
                // Samples beyond the ends repeat the outermost one with their full weight, and
                // dividing by the sum of the weights keeps a flat area at its level.
                sum += w * in[std::size_t(qBound(0, k, from - 1))];
                weights += w;
            }
        } else {
            // From 160 to 352 the scale is about 0.455 and output pixel 0 lies at -0.27, so k is
            // -1 and t 0.73; both indices clamp to sample 0 and the edge value comes out
            // unchanged. A plain cast instead of floor would make t negative.
            const int k = int(std::floor(centre));
            const double t = centre - k;
            sum = (1 - t) * in[std::size_t(qBound(0, k, from - 1))] + t * in[std::size_t(qBound(0, k + 1, from - 1))];
            weights = 1;
        }
        out[std::size_t(i)] = sum / weights;
    }
    return out;
}

// The reference: horizontally, then vertically, in doubles, one channel.
std::vector<double> referenceChannel(const QImage &image, const QSize &target, int shift)
{
    // shift picks the channel out of a QRgb: 16 for red, 8 for green, 0 for blue. The result is
    // neither rounded nor clamped, so Lanczos overshoot can leave it below 0 or above 255.
    const int w = image.width(), h = image.height();
    std::vector<double> rows(std::size_t(target.width()) * std::size_t(h));
    for (int y = 0; y < h; ++y) {
        std::vector<double> line(static_cast<std::size_t>(w));
        const auto *px = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < w; ++x)
            line[std::size_t(x)] = (px[x] >> shift) & 0xff;
        const std::vector<double> out = resampleLine(line, target.width());
        std::copy(out.begin(), out.end(), rows.begin() + std::ptrdiff_t(y) * target.width());
    }
    std::vector<double> result(std::size_t(target.width()) * std::size_t(target.height()));
    for (int x = 0; x < target.width(); ++x) {
        std::vector<double> column(static_cast<std::size_t>(h));
        for (int y = 0; y < h; ++y)
            column[std::size_t(y)] = rows[std::size_t(y) * std::size_t(target.width()) + std::size_t(x)];
        const std::vector<double> out = resampleLine(column, target.height());
        for (int y = 0; y < target.height(); ++y)
            result[std::size_t(y) * std::size_t(target.width()) + std::size_t(x)] = out[std::size_t(y)];
    }
    return result;
}

// A dark-to-light edge tilted 5 degrees off vertical, already a little soft
// (a Gaussian edge of sigma 1.2 pixels), as a lens and resampling leave it.
constexpr int EdgeDark = 60;
// 60 levels stay free below and 65 above, so a halo somewhat over the 32 levels the sharpening
// test allows still shows instead of being clipped.
constexpr int EdgeLight = 190;
QImage slantedEdge(int size)
{
    QImage image(size, size, QImage::Format_RGB32);
    const double angle = 5.0 * M_PI / 180.0;
    for (int y = 0; y < size; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size; ++x) {
            // Signed distance from a line through the middle, negative on the dark left. The edge
            // moves right by about 0.087 pixels per row, which gives the measurement samples at
            // many fractions of a pixel.
            const double d = (x - size / 2.0) * std::cos(angle) - (y - size / 2.0) * std::sin(angle);
            const double t = 0.5 * (1.0 + std::erf(d / (1.2 * std::sqrt(2.0))));
            const int v = int(std::lround(EdgeDark + t * (EdgeLight - EdgeDark)));
            line[x] = qRgb(v, v, v);
        }
    }
    return image;
}

// The extremes start at the opposite ends of the range so that the first pixel read replaces them.
// mtf50 stays 0 if the response does not fall below a half within 1 cycle per pixel.
struct EdgeMeasure
{
    double mtf50 = 0; // cycles per pixel
    int brightest = 0;
    int darkest = 255;
};

// The slanted-edge method: pixels binned by their distance from the edge at
// a quarter pixel give the edge spread; its derivative, windowed, gives the
// line spread, whose spectrum is the MTF; MTF50 is where it falls to a half.
EdgeMeasure measureEdge(const QImage &image)
{
    // Works for a square picture whose edge passes through the middle at the angle slantedEdge
    // draws; another angle there would smear the bins and lower the result.
    const int size = image.width();
    const double angle = 5.0 * M_PI / 180.0;
    constexpr double bin = 0.25;
    constexpr int half = 64; // bins either side: 16 pixels
    std::vector<double> sum(2 * half), count(2 * half);
    EdgeMeasure measure;
    for (int y = size / 4; y < size * 3 / 4; ++y) {
        for (int x = 0; x < size; ++x) {
            const double d = (x - size / 2.0) * std::cos(angle) - (y - size / 2.0) * std::sin(angle);
            // The picture is grey, so green stands for the three channels. The extremes are taken
            // before the bin test, so a halo counts at whatever distance it appears in these rows.
            const int v = qGreen(image.pixel(x, y));
            measure.brightest = qMax(measure.brightest, v);
            measure.darkest = qMin(measure.darkest, v);
            // A distance of -0.1 pixels gives floor(-0.4) = -1 and lands in bin 63, 0.3 pixels in
            // bin 65. Truncating would mix both sides of the edge in bin 64.
            const int b = int(std::floor(d / bin)) + half;
            if (b < 0 || b >= 2 * half)
                continue;
            sum[std::size_t(b)] += v;
            count[std::size_t(b)] += 1;
        }
    }
    // A bin without pixels takes its left neighbour's value, or the dark level for the first,
    // which avoids dividing by zero and a drop to 0 that would look like an edge.
    std::vector<double> esf(2 * half);
    for (std::size_t i = 0; i < esf.size(); ++i)
        esf[i] = count[i] > 0 ? sum[i] / count[i] : (i > 0 ? esf[i - 1] : EdgeDark);
    std::vector<double> lsf(esf.size() - 1);
    // The factor is a Hamming window, 0.08 at both ends and about 1 in the middle, where the edge
    // is. It plays down what lies far from the edge.
    for (std::size_t i = 0; i + 1 < esf.size(); ++i)
        lsf[i] = (esf[i + 1] - esf[i]) * (0.54 - 0.46 * std::cos(2 * M_PI * double(i) / double(lsf.size() - 1)));
    const auto mtf = [&](double frequency) {
        std::complex<double> s = 0;
        for (std::size_t i = 0; i < lsf.size(); ++i)
            s += lsf[i] * std::exp(std::complex<double>(0, -2 * M_PI * frequency * double(i) * bin));
        return std::abs(s);
    };
    const double dc = mtf(0);
    double previous = 1.0;
    for (double f = 0.005; f <= 1.0; f += 0.005) {
        const double m = mtf(f) / dc;
        if (m < 0.5) {
            // Interpolates between the last two steps: with 0.51 at 0.150 and 0.49 at 0.155 the
            // result is 0.155 - 0.005 * 0.01 / 0.02 = 0.1525.
            measure.mtf50 = f - 0.005 * (0.5 - m) / (previous - m);
            break;
        }
        previous = m;
    }
    return measure;
}

} // namespace

class TestCellPixels : public QObject
{
    Q_OBJECT

private slots:
    void outputResolution_data();
    void outputResolution();
    void cellPixelSize_data();
    void cellPixelSize();
    void matchesIndependentResampling_data();
    void matchesIndependentResampling();
    void sharpeningRaisesMtf50();
    void choiceKeptPerPrinter();
    void runEmbedsEachSizeOnceLosslessly_data();
    void runEmbedsEachSizeOnceLosslessly();
};

void TestCellPixels::outputResolution_data()
{
    // The expected figures follow one rule: the printer's resolution is divided by the smallest
    // whole number that brings it within 360, or within 720 for high detail. So 1200 / 4 gives 300
    // and 1200 / 2 gives 600, while 300 is not raised. A resolution of 0 gets 300 or 600.
    QTest::addColumn<int>("printerDpi");
    QTest::addColumn<bool>("highDetail");
    QTest::addColumn<int>("ppi");
    QTest::newRow("300") << 300 << false << 300;
    QTest::newRow("360") << 360 << false << 360;
    QTest::newRow("600") << 600 << false << 300;
    QTest::newRow("720") << 720 << false << 360;
    QTest::newRow("1200") << 1200 << false << 300;
    QTest::newRow("1440") << 1440 << false << 360;
    QTest::newRow("2400") << 2400 << false << 342; // 2400 / 7: within 360
    QTest::newRow("high 300") << 300 << true << 300;
    QTest::newRow("high 600") << 600 << true << 600;
    QTest::newRow("high 720") << 720 << true << 720;
    QTest::newRow("high 1200") << 1200 << true << 600;
    QTest::newRow("high 1440") << 1440 << true << 720;
    QTest::newRow("none") << 0 << false << 300;
    QTest::newRow("none high") << 0 << true << 600;
}

void TestCellPixels::outputResolution()
{
    QFETCH(int, printerDpi);
    QFETCH(bool, highDetail);
    QFETCH(int, ppi);
    QCOMPARE(lf::outputPpi(printerDpi, highDetail), ppi);
}

void TestCellPixels::cellPixelSize_data()
{
    QTest::addColumn<QSize>("cell");
    QTest::addColumn<int>("ppi");
    QTest::addColumn<QSize>("pixels");
    // Cells are in points, 72 to the inch: 1152 / 72 = 16 inches, times 300 gives 4800 pixels.
    QTest::newRow("16x20 at 300") << QSize(1152, 1440) << 300 << QSize(4800, 6000);
    QTest::newRow("8x10 at 360") << QSize(576, 720) << 360 << QSize(2880, 3600);
    // The cell lies on its side, 7 by 5 inches, but its pixels are expected upright, 3000 wide for
    // the 5 inches.
    QTest::newRow("5x7 turned at 600") << QSize(504, 360) << 600 << QSize(3000, 4200);
    QTest::newRow("11x14 at 300") << QSize(792, 1008) << 300 << QSize(3300, 4200);
}

void TestCellPixels::cellPixelSize()
{
    QFETCH(QSize, cell);
    QFETCH(int, ppi);
    QFETCH(QSize, pixels);
    QCOMPARE(lf::cellPixelSize(cell, ppi), pixels);
}

void TestCellPixels::matchesIndependentResampling_data()
{
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QRect>("region");
    QTest::addColumn<QSize>("target");
    QTest::newRow("reduced 2.6x") << QSize(800, 1000) << QRect() << QSize(300, 375);
    QTest::newRow("reduced strip") << QSize(800, 1000) << QRect(43, 0, 714, 1000) << QSize(250, 350);
    QTest::newRow("enlarged 2.2x") << QSize(160, 200) << QRect() << QSize(352, 440);
    QTest::newRow("enlarged odd") << QSize(161, 203) << QRect(10, 3, 141, 200) << QSize(300, 421);
}

void TestCellPixels::matchesIndependentResampling()
{
    QFETCH(QSize, source);
    QFETCH(QRect, region);
    QFETCH(QSize, target);
    const QImage image = texture(source.width(), source.height());
    const QImage out = lf::cellPixels(image, region, target, 300, {});
    QCOMPARE(out.size(), target);
    // The reference sees the region alone, so its edges are extended from within; a resampling
    // that read neighbours outside the region would differ near the border.
    const QImage part = region.isNull() ? image : image.copy(region);
    double total = 0;
    double worst = 0;
    for (int shift : {16, 8, 0}) {
        const std::vector<double> reference = referenceChannel(part, target, shift);
        for (int y = 0; y < target.height(); ++y) {
            const auto *px = reinterpret_cast<const QRgb *>(out.constScanLine(y));
            for (int x = 0; x < target.width(); ++x) {
                // Lanczos can overshoot beyond 0 and 255, which stored pixels cannot, so the
                // reference is clamped before comparing.
                const double want = qBound(0.0, reference[std::size_t(y) * std::size_t(target.width()) + std::size_t(x)], 255.0);
                const double diff = std::abs(double((px[x] >> shift) & 0xff) - want);
                total += diff;
                worst = qMax(worst, diff);
            }
        }
    }
    const double mean = total / (3.0 * target.width() * target.height());
    qInfo("mean difference %.3f, largest %.1f", mean, worst);
    // Rounding to whole levels alone costs about a quarter level on average, so this limit leaves
    // little room for a shifted grid or another kernel. The second limit catches single bad
    // pixels.
    QVERIFY2(mean < 0.6, qPrintable(QString::number(mean)));
    QVERIFY2(worst <= 4, qPrintable(QString::number(worst)));
}

void TestCellPixels::sharpeningRaisesMtf50()
{
    const QImage edge = slantedEdge(200);
    using S = lf::SharpeningStrength;
    using P = lf::SharpeningPaper;
    const EdgeMeasure off = measureEdge(lf::sharpenForPrint(edge, 300, {S::Off, P::Glossy}));
    for (P paper : {P::Glossy, P::Matte}) {
        // Both papers start from the same unsharpened figure, and each strength must beat the one
        // before by 3 percent: from 0.150, Low has to pass 0.1545.
        double previous = off.mtf50;
        for (S strength : {S::Low, S::Standard, S::High}) {
            const EdgeMeasure m = measureEdge(lf::sharpenForPrint(edge, 300, {strength, paper}));
            qInfo("paper %d strength %d: MTF50 %.3f (off %.3f), %d..%d", int(paper), int(strength), m.mtf50,
                  off.mtf50, m.darkest, m.brightest);
            QVERIFY2(m.mtf50 > previous * 1.03, qPrintable(QStringLiteral("%1 after %2").arg(m.mtf50).arg(previous)));
            previous = m.mtf50;
            // The halo stays a fraction of the edge's step either side.
            const int step = EdgeLight - EdgeDark;
            // The step is 130 and a quarter of it 32 in whole numbers, so levels may run from 28
            // to 222.
            QVERIFY(m.brightest <= EdgeLight + step / 4);
            QVERIFY(m.darkest >= EdgeDark - step / 4);
            if (paper == P::Matte) {
                const EdgeMeasure glossy = measureEdge(lf::sharpenForPrint(edge, 300, {strength, P::Glossy}));
                QVERIFY(m.mtf50 > glossy.mtf50);
            }
        }
    }
    // At twice the resolution the radius grows with it and still sharpens.
    const QImage fine = lf::cellPixels(edge, QRect(), QSize(400, 400), 600, {});
    const EdgeMeasure fineOff = measureEdge(fine);
    // MTF50 is counted per pixel, and the same edge spread over twice as many pixels gives about
    // half the figure. The finer picture is therefore compared with its own unsharpened measure,
    // not with off.
    const EdgeMeasure fineHigh = measureEdge(lf::sharpenForPrint(fine, 600, {S::High, P::Glossy}));
    QVERIFY(fineHigh.mtf50 > fineOff.mtf50);
}

void TestCellPixels::choiceKeptPerPrinter()
{
    QTemporaryDir dir;
    QSettings store(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
    QCOMPARE(lf::loadPrinterOutput(store, QStringLiteral("Photo")), lf::PrinterOutputChoice());
    lf::PrinterOutputChoice matte;
    matte.highDetail = true;
    matte.borderless = false;
    matte.sharpening = {lf::SharpeningStrength::Standard, lf::SharpeningPaper::Matte};
    // The name holds a slash, which QSettings would take as a group separator; the keys checked
    // below have an underscore in its place.
    lf::savePrinterOutput(store, QStringLiteral("Photo/draft"), matte);
    QCOMPARE(lf::loadPrinterOutput(store, QStringLiteral("Photo/draft")), matte);
    QCOMPARE(lf::loadPrinterOutput(store, QStringLiteral("Other")), lf::PrinterOutputChoice());
    // Reading the raw keys pins their names and numbers, since a change to either would lose
    // choices already stored.
    QCOMPARE(store.value(QStringLiteral("printer/colour/Photo_draft/sharpening")).toInt(), 2);
    QCOMPARE(store.value(QStringLiteral("printer/output/Photo_draft/high_detail")).toBool(), true);
}

void TestCellPixels::runEmbedsEachSizeOnceLosslessly_data()
{
    QTest::addColumn<int>("ppi");
    QTest::newRow("300 ppi") << 300;
    QTest::newRow("360 ppi") << 360;
}

void TestCellPixels::runEmbedsEachSizeOnceLosslessly()
{
    QFETCH(int, ppi);
    // One of each size on a 24-inch roll, plus repeats: one image per size.
    PageLayoutPlanner planner;
    PortraitCounts counts = {1, 2, 2, 3};
    QVERIFY(planner.layOut(counts, 1728, 10000));
    const QImage crop = texture(1200, 1500);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("run.pdf"));
    {
        // The writer lives in this block so that the PDF is finished and closed before it is read
        // back.
        QPdfWriter writer(pdf);
        PlanPortraits portraits({crop}, {}, lf::CellRendering{ppi, {}});
        QCOMPARE(lf::paintPlan(writer, lf::onePortraitPlan(planner.pages), {}, PrintMedium{1728, 10000, true, 0, 0},
                               portraits, false),
                 lf::PaintOutcome::Painted);
    }
    QSet<QSize> expected;
    // cells counts the placements, repeats included, while expected keeps one entry per pixel
    // size.
    int cells = 0;
    for (const PrintPage &page : std::as_const(planner.pages))
        for (qsizetype i = PageLayoutPlanner::FirstCell; i < page.size(); ++i, ++cells)
            expected.insert(lf::cellPixelSize(page.at(i).size(), ppi));
    const QList<lf::test::PdfImage> images = lf::test::pdfImages(pdf);
    QCOMPARE(images.size(), cells);
    QSet<QSize> sizes;
    QSet<int> objects;
    for (const lf::test::PdfImage &image : images) {
        sizes.insert(QSize(image.width, image.height));
        // Placements that share an image have the same object number, so the set shrinks to the
        // images really stored; with one per size it is as large as expected.
        objects.insert(image.object);
        QCOMPARE(image.encoding, QStringLiteral("image"));
    }
    QCOMPARE(sizes, expected);
    QCOMPARE(objects.size(), expected.size());
}

LF_TEST_MAIN(TestCellPixels)
#include "tst_cellpixels.moc"
