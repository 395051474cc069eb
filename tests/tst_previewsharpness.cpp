// The preview as the user sees it: the picture fitted into the view,
// grabbed from the screen (at the device pixel ratio of the run: this test
// runs at 1 and, as previewsharpness_2x, at 2), against an exact
// area-average downscale of the picture to the size it is shown at. Made
// again for a smaller view, and the picture itself when it is shown at its
// own size or larger.
#include "support/testmain.h"

#include "core/browser/portraitloader.h"
#include "ui/browser/mainwindow.h"
#include "ui/preview/portraitpixmapitem.h"
#include "ui/preview/portraitscene.h"
#include "ui/preview/portraitview.h"

#include <QImage>
#include <QListWidget>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A picture with detail at every scale: blocks of three pixels in random
// colours over gradients, so that a copy resampled on its way to the
// screen, or one a pixel off, differs from the exact downscale.
QImage detailedPicture(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator random(7);
    const int block = 3;
    std::vector<QRgb> row((size.width() + block - 1) / block);
    for (int y = 0; y < size.height(); ++y) {
        if (y % block == 0)
            for (QRgb &c : row)
                c = random.generate();
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const QRgb noise = row[x / block];
            line[x] = qRgb((qRed(noise) / 2 + x * 127 / size.width()) & 255,
                           (qGreen(noise) / 2 + y * 127 / size.height()) & 255, qBlue(noise));
        }
    }
    return image;
}

// Each pixel of the result the average of the picture's pixels it covers,
// parts of pixels counted by the part covered.
QImage areaAverage(const QImage &picture, const QSize &size)
{
    const int sw = picture.width(), sh = picture.height(), dw = size.width(), dh = size.height();
    // Which source pixels, and how much of each, one result pixel of a row
    // or column covers.
    struct Share
    {
        int from;
        std::vector<double> weights;
    };
    const auto shares = [](int source, int target) {
        std::vector<Share> result;
        result.resize(size_t(target));
        const double step = double(source) / target;
        for (int i = 0; i < target; ++i) {
            const double begin = i * step, end = (i + 1) * step;
            Share &s = result[size_t(i)];
            s.from = int(std::floor(begin));
            for (int p = s.from; p < source && p < end; ++p)
                s.weights.push_back((std::min(end, p + 1.0) - std::max(begin, double(p))) / step);
        }
        return result;
    };
    const std::vector<Share> across = shares(sw, dw), down = shares(sh, dh);
    // Rows first, to doubles; then the columns of those.
    std::vector<double> rows(size_t(sh) * dw * 3);
    for (int y = 0; y < sh; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = 0; x < dw; ++x) {
            const Share &s = across[size_t(x)];
            double r = 0, g = 0, b = 0;
            for (size_t k = 0; k < s.weights.size(); ++k) {
                const QRgb c = line[s.from + int(k)];
                r += s.weights[k] * qRed(c);
                g += s.weights[k] * qGreen(c);
                b += s.weights[k] * qBlue(c);
            }
            double *out = &rows[(size_t(y) * dw + x) * 3];
            out[0] = r;
            out[1] = g;
            out[2] = b;
        }
    }
    QImage result(size, QImage::Format_RGB32);
    for (int y = 0; y < dh; ++y) {
        const Share &s = down[size_t(y)];
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < dw; ++x) {
            double c[3] = {0, 0, 0};
            for (size_t k = 0; k < s.weights.size(); ++k)
                for (int i = 0; i < 3; ++i)
                    c[i] += s.weights[k] * rows[(size_t(s.from + int(k)) * dw + x) * 3 + i];
            const auto level = [](double v) { return std::clamp(int(std::lround(v)), 0, 255); };
            line[x] = qRgb(level(c[0]), level(c[1]), level(c[2]));
        }
    }
    return result;
}

// The mean difference, in levels of 255, of the colour channels of the two
// (of one size), a pixel's border left out: the edges of the fit round.
double meanDifference(const QImage &a, const QImage &b)
{
    double sum = 0;
    qint64 count = 0;
    for (int y = 1; y + 1 < a.height(); ++y) {
        for (int x = 1; x + 1 < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
            count += 3;
        }
    }
    return count ? sum / count : 255;
}

QListWidget *jobList(MainWindow &window)
{
    return window.findChild<QListWidget *>(QStringLiteral("job_list"));
}

} // namespace

class TestPreviewSharpness : public QObject
{
    Q_OBJECT

private slots:
    void fittedPictureMatchesAnAreaAverage_data();
    void fittedPictureMatchesAnAreaAverage();
    void pictureShownAtItsOwnSizeOrLargerPaintedItself();
};

void TestPreviewSharpness::fittedPictureMatchesAnAreaAverage_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QSize>("resizedTo");
    QTest::newRow("portrait, the default window") << QSize(3000, 4000) << QSize(1201, 800) << QSize(900, 620);
    QTest::newRow("landscape, a wide window") << QSize(4000, 2400) << QSize(1400, 700) << QSize(1100, 560);
    QTest::newRow("a modest picture, on a 2x screen a little larger than shown")
        << QSize(1600, 2000) << QSize(1100, 760) << QSize(800, 500);
}

void TestPreviewSharpness::fittedPictureMatchesAnAreaAverage()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, window);
    QFETCH(QSize, resizedTo);
    QTemporaryDir dir;
    const QImage image = detailedPicture(picture);
    QVERIFY(image.save(dir.filePath(QStringLiteral("a.png")), "PNG", 100));

    MainWindow main;
    main.show_crop_frame = false; // nothing drawn over the picture
    main.portrait_dir = dir.path();
    main.resize(window);
    main.show();
    main.rescanPortraits();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    main.waitForPicture();
    auto *view = main.findChild<PortraitView *>(QStringLiteral("graphics_view"));
    QVERIFY(view);
    PortraitPixmapItem *item = main.scene.pixmapItem;

    // Twice: as first shown, then in a smaller window, once a resize has
    // made the copy again.
    QSize before;
    for (const QSize &size : {window, resizedTo}) {
        main.resize(size);
        const QSize shown = PortraitLoader::screenCopySize(picture, view->fitArea());
        QVERIFY(shown.isValid());
        QTRY_COMPARE(item->screenCopy().size(), shown);
        if (before.isValid())
            QVERIFY(shown.width() < before.width() && shown.height() < before.height());
        before = shown;

        const qreal ratio = view->devicePixelRatioF();
        const QImage grabbed = view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY(item->paintedCopyUnscaled());
        QCOMPARE(main.pixmap.size(), picture); // the crop reads the picture, not the copy
        const QPointF corner = view->viewportTransform().map(QPointF(0, 0)) * ratio;
        const QRect onScreen(QPoint(int(std::lround(corner.x())), int(std::lround(corner.y()))), shown);
        QVERIFY(grabbed.rect().contains(onScreen));
        const QImage exact = areaAverage(image, shown);
        const double difference = meanDifference(grabbed.copy(onScreen), exact);
        QVERIFY2(difference < 0.5, qPrintable(QStringLiteral("%1 levels from the exact downscale at %2x%3")
                                                  .arg(difference)
                                                  .arg(shown.width())
                                                  .arg(shown.height())));
        // The picture tells a soft preview from a sharp one: the exact
        // downscale made a few pixels larger and stretched into place, as a
        // copy sized to the viewport would be, is well off.
        const QImage stretched = areaAverage(image, shown + QSize(4, 4))
                                     .scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QVERIFY2(meanDifference(stretched, exact) > 1.0, "the picture has too little detail to tell");
    }
}

void TestPreviewSharpness::pictureShownAtItsOwnSizeOrLargerPaintedItself()
{
    QTemporaryDir dir;
    QVERIFY(detailedPicture(QSize(300, 200)).save(dir.filePath(QStringLiteral("a.png")), "PNG", 100));
    MainWindow main;
    main.show_crop_frame = false;
    main.portrait_dir = dir.path();
    main.resize(1201, 800);
    main.show();
    main.rescanPortraits();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    main.waitForPicture();
    QCOMPARE(jobList(main)->count(), 1);
    auto *view = main.findChild<PortraitView *>(QStringLiteral("graphics_view"));
    view->viewport()->grab();
    QVERIFY(main.scene.pixmapItem);
    QVERIFY(main.scene.pixmapItem->screenCopy().isNull());
    QVERIFY(!main.scene.pixmapItem->paintedScreenCopy());
}

LF_TEST_MAIN(TestPreviewSharpness)
#include "tst_previewsharpness.moc"
