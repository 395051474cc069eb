// Pictures as cameras and phones make them: each EXIF orientation shown and
// cropped upright, embedded colour profiles converted to sRGB, every format
// previewed in the main window, a 50 megapixel photograph previewed and
// printed, the status-bar message for a file that cannot be shown, and the
// Open dialog showing camera names in capitals.
#include "support/heicgrid.h"
#include "support/modaldriver.h"
#include "support/pdfprobe.h"
#include "support/picturefixtures.h"
#include "support/testmain.h"

#include "ui/browser/mainwindow.h"
#include "ui/browser/statusmessagetime.h"
#include "core/picture/picturereader.h"
#include "core/preview/framegeometry.h"
#include "ui/preview/portraitrectitem.h"
#include "ui/printing/printrun.h"

#include <QAbstractItemModel>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QImageReader>
#include <QListView>
#include <QLocalServer>
#include <QListWidget>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>

#include <fcntl.h>
#include <functional>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

using namespace lf::test;

namespace {

const QColor red(220, 30, 30);
const QColor green(30, 200, 30);
const QColor blue(30, 30, 220);
const QColor yellow(230, 220, 30);

// The four quadrants of a picture, top-left, top-right, bottom-left,
// bottom-right, sampled at their middles.
using Quadrants = QList<QColor>;

QImage quadrantPicture(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, w / 2, h / 2, red);
    painter.fillRect(w / 2, 0, w - w / 2, h / 2, green);
    painter.fillRect(0, h / 2, w / 2, h - h / 2, blue);
    painter.fillRect(w / 2, h / 2, w - w / 2, h - h / 2, yellow);
    return image;
}

Quadrants quadrantsOf(const QImage &image)
{
    const int w = image.width();
    const int h = image.height();
    return {image.pixelColor(w / 4, h / 4), image.pixelColor(3 * w / 4, h / 4), image.pixelColor(w / 4, 3 * h / 4),
            image.pixelColor(3 * w / 4, 3 * h / 4)};
}

bool similar(const Quadrants &a, const Quadrants &b)
{
    for (int i = 0; i < 4; ++i)
        if (!similarColor(a.at(i), b.at(i), 40))
            return false;
    return true;
}

QString describe(const Quadrants &q)
{
    QStringList parts;
    for (const QColor &c : q)
        parts << QStringLiteral("(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue());
    return parts.join(QLatin1Char(' '));
}

bool within(const QColor &a, const QColor &b, int tolerance)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
           && qAbs(a.blue() - b.blue()) <= tolerance;
}

QString rgb(const QColor &c)
{
    return QStringLiteral("(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

// A main window previewing the single file of its own portrait folder.
struct Preview
{
    QTemporaryDir folder;
    MainWindow window;

    QString file(const QString &name) const { return folder.filePath(name); }
    // Lists the folder and shows the window: its first row becomes current
    // and is previewed once the window has been painted.
    void show(bool cropFrame = false)
    {
        window.show_crop_frame = cropFrame;
        window.portrait_dir = folder.path();
        window.rescanPortraits();
        // Small: these tests look at the picture, not at the view, and a
        // small window paints sooner.
        window.resize(320, 240);
        window.show();
    }
    QString status() const { return window.statusBar()->currentMessage(); }
    // Runs the event loop until done() holds or the time is up, and returns
    // as soon as the event that makes it hold has run (QTRY_ looks again only
    // every 50 ms, QTest::qWaitFor sleeps 10 ms between looks).
    template <typename Done>
    static void waitUntil(Done done, int timeoutMs = 5000)
    {
        QDeadlineTimer deadline(timeoutMs);
        QTimer tick; // wakes the loop even when nothing else happens
        tick.start(5);
        while (!done() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
};

using Writer = std::function<bool(const QString &)>;

Writer savedAs(const QImage &image, const char *format, int quality = -1)
{
    return [=](const QString &path) { return image.save(path, format, quality); };
}

QImage plain(const QSize &size, const QColor &colour, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(size, format);
    image.fill(colour);
    return image;
}

} // namespace

class TestPictureReader : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void orientation_data();
    void orientation();
    void colourProfile_data();
    void colourProfile();
    void formatPreviews_data();
    void formatPreviews();
    void cannotShow_data();
    void cannotShow();
    void heifWithoutLinkingLibheif();
    void heicGrids_data();
    void heicGrids();
    void specialFilesAreNotPictures_data();
    void specialFilesAreNotPictures();
    void largePicturePreviewsAndPrints();
    void openDialogShowsCameraNames();

private:
    QTemporaryDir output;
};

void TestPictureReader::init()
{
    QSettings().clear();
    // Status-bar messages go in a 25th of their time (5 s: a fifth of a second).
    lf::setStatusMessageScaleForTesting(0.04);
}

void TestPictureReader::orientation_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSize>("upright");
    QTest::addColumn<Quadrants>("shown");
    // Stored: 600 x 400, red, green over blue, yellow. Where each stored
    // quadrant stands once the tag is applied.
    const QSize wide(600, 400);
    const QSize tall(400, 600);
    const struct
    {
        const char *name;
        int orientation;
        QSize upright;
        Quadrants shown;
    } tags[] = {
        {"1 normal", 1, wide, {red, green, blue, yellow}},
        {"2 mirrored", 2, wide, {green, red, yellow, blue}},
        {"3 turned 180", 3, wide, {yellow, blue, green, red}},
        {"4 flipped", 4, wide, {blue, yellow, red, green}},
        {"5 transposed", 5, tall, {red, blue, green, yellow}},
        {"6 turned 90 clockwise", 6, tall, {blue, red, yellow, green}},
        {"7 transversed", 7, tall, {yellow, green, blue, red}},
        {"8 turned 90 anticlockwise", 8, tall, {green, yellow, red, blue}},
    };
    // JPEG's tag is read by Qt; PNG's eXIf and WebP's EXIF chunk by the
    // program itself.
    for (const char *format : {"JPEG", "PNG", "WebP"})
        for (const auto &tag : tags)
            QTest::addRow("%s, %s", format, tag.name) << format << tag.orientation << tag.upright << tag.shown;
    // As other writers place and spell it.
    QTest::newRow("PNG, eXIf after the image data, little-endian, 6")
        << "PNG late" << 6 << tall << tags[5].shown;
    QTest::newRow("WebP, EXIF block with its JPEG prefix, 6") << "WebP prefixed" << 6 << tall << tags[5].shown;
}

void TestPictureReader::orientation()
{
    QFETCH(QString, format);
    QFETCH(int, orientation);
    QFETCH(QSize, upright);
    QFETCH(Quadrants, shown);

    Preview p;
    const QImage stored = quadrantPicture(600, 400);
    QString name = QStringLiteral("portrait.jpg");
    QByteArray bytes;
    if (format == QLatin1String("JPEG")) {
        bytes = jpegBytes(stored, 95, orientation);
    } else if (format.startsWith(QLatin1String("PNG"))) {
        name = QStringLiteral("portrait.png");
        const bool late = format.endsWith(QLatin1String("late"));
        bytes = pngWithExif(stored, orientation, late, late);
    } else {
        name = QStringLiteral("portrait.webp");
        bytes = webpWithExif(stored, orientation, format.endsWith(QLatin1String("prefixed")));
    }
    QVERIFY(!bytes.isEmpty());
    QVERIFY(writeFile(p.file(name), bytes));
    // The fixture is a good file of its format, stored sideways.
    QCOMPARE(QImage(p.file(name)).size(), QSize(600, 400));
    p.show(true);
    p.waitUntil([&] { return p.window.pixmap.size() == upright; });
    QCOMPARE(p.window.pixmap.size(), upright);
    const Quadrants seen = quadrantsOf(p.window.pixmap.toImage());
    QVERIFY2(similar(seen, shown), qPrintable(describe(seen)));

    // The frame lies on the upright picture, and the print gets its crop.
    QVERIFY(p.window.scene.frame);
    QCOMPARE(p.window.scene.frame->rect().toRect(), lf::initialFrame(upright.width(), upright.height()));
    const QPixmap cropped = p.window.scene.croppedPixmap();
    QCOMPARE(cropped.size(), lf::centredCrop(upright.width(), upright.height()).size());
    QCOMPARE(cropped.width() * 5, cropped.height() * 4);
    const Quadrants printed = quadrantsOf(cropped.toImage());
    QVERIFY2(similar(printed, shown), qPrintable(describe(printed)));

    // A scaled read (previews, thumbnails) fits the upright picture.
    const PictureRead small = PictureReader::read(p.file(name), QSize(120, 120));
    QCOMPARE(small.image.size(), upright.scaled(120, 120, Qt::KeepAspectRatio));
    QVERIFY2(similar(quadrantsOf(small.image), shown), qPrintable(describe(quadrantsOf(small.image))));
}

void TestPictureReader::colourProfile_data()
{
    QTest::addColumn<QColorSpace>("space");
    QTest::addColumn<QColor>("expected");
    QTest::addColumn<bool>("tagged");
    QTest::addColumn<int>("orientation");
    const QColor leaf(40, 200, 60);
    QTest::newRow("Adobe RGB") << QColorSpace(QColorSpace::AdobeRgb) << leaf << true << 0;
    QTest::newRow("Display P3") << QColorSpace(QColorSpace::DisplayP3) << leaf << true << 0;
    QTest::newRow("ProPhoto RGB") << QColorSpace(QColorSpace::ProPhotoRgb) << leaf << true << 0;
    QTest::newRow("sRGB") << QColorSpace(QColorSpace::SRgb) << leaf << true << 0;
    // No profile: the numbers are taken as sRGB, as they stand.
    QTest::newRow("untagged") << QColorSpace() << encodedIn(leaf, QColorSpace::AdobeRgb) << false << 0;
    // Portraits shot upright: the quarter turns must keep the profile.
    for (int orientation = 2; orientation <= 8; ++orientation)
        QTest::addRow("Adobe RGB, orientation %d", orientation)
            << QColorSpace(QColorSpace::AdobeRgb) << leaf << true << orientation;
    QTest::newRow("Display P3, orientation 6") << QColorSpace(QColorSpace::DisplayP3) << leaf << true << 6;
}

void TestPictureReader::colourProfile()
{
    QFETCH(QColorSpace, space);
    QFETCH(QColor, expected);
    QFETCH(bool, tagged);
    QFETCH(int, orientation);

    // The untagged file holds Adobe RGB numbers without saying so.
    QImage stored = plainImageIn(QSize(64, 80), QColor(40, 200, 60), tagged ? space : QColorSpace(QColorSpace::AdobeRgb));
    if (!tagged)
        stored.setColorSpace(QColorSpace());
    for (const char *format : {"JPEG", "PNG"}) {
        const QString path = output.filePath(QStringLiteral("colour.%1").arg(QLatin1String(format)));
        if (orientation != 0 && qstrcmp(format, "JPEG") != 0)
            continue;
        if (orientation != 0)
            QVERIFY(writeJpeg(path, stored, 100, orientation));
        else
            QVERIFY(stored.save(path, format, 100));
        const PictureRead read = PictureReader::read(path);
        QCOMPARE(read.failure, PictureFailure::None);
        const QColor seen = read.image.pixelColor(read.image.width() / 2, read.image.height() / 2);
        QVERIFY2(within(seen, expected, 2), qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(format), rgb(seen))));
        QCOMPARE(read.image.colorSpace().isValid(), tagged);
        if (tagged)
            QCOMPARE(read.image.colorSpace(), QColorSpace(QColorSpace::SRgb));
    }
}

void TestPictureReader::formatPreviews_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Writer>("writer");
    QTest::addColumn<QColor>("expected");
    QTest::addColumn<int>("tolerance");

    const QSize size(120, 150);
    const QColor leaf(40, 200, 60);
    QTest::newRow("PNG") << "portrait.png" << savedAs(plain(size, leaf), "PNG") << leaf << 0;
    QTest::newRow("BMP") << "portrait.bmp" << savedAs(plain(size, leaf), "BMP") << leaf << 0;
    QTest::newRow("JPEG") << "portrait.jpeg" << savedAs(plain(size, leaf), "JPEG", 95) << leaf << 3;
    QTest::newRow("camera JPG") << "IMG_0001.JPG" << savedAs(plain(size, leaf), "JPEG", 95) << leaf << 3;
    QTest::newRow("TIFF") << "portrait.tif" << savedAs(plain(size, leaf), "TIFF") << leaf << 0;
    QTest::newRow("WebP") << "portrait.webp" << savedAs(plain(size, leaf), "WEBP", 100) << leaf << 2;
    QTest::newRow("PNG with transparency")
        << "cutout.png" << savedAs(plain(size, QColor(40, 200, 60, 255), QImage::Format_ARGB32), "PNG") << leaf << 0;

    // 16 bits a channel, as retouching delivers them; in Adobe RGB too.
    QImage deep = plain(size, QColor::fromRgba64(QRgba64::fromRgba64(10280, 51400, 15420, 65535)), QImage::Format_RGBX64);
    QTest::newRow("16-bit PNG") << "deep.png" << savedAs(deep, "PNG") << leaf << 1;
    QTest::newRow("16-bit TIFF") << "deep.tiff" << savedAs(deep, "TIFF") << leaf << 1;
    QImage deepAdobe = plain(size, encodedIn(leaf, QColorSpace::AdobeRgb), QImage::Format_RGBX64);
    deepAdobe.setColorSpace(QColorSpace::AdobeRgb);
    QTest::newRow("16-bit TIFF, Adobe RGB") << "deep-adobe.tif" << savedAs(deepAdobe, "TIFF") << leaf << 2;

    QTest::newRow("grey JPEG") << "grey.jpg"
                               << savedAs(plain(size, QColor(128, 128, 128)).convertToFormat(QImage::Format_Grayscale8),
                                          "JPEG", 95)
                               << QColor(128, 128, 128) << 2;
    QTest::newRow("CMYK JPEG") << "cmyk.jpg"
                               << Writer([=](const QString &path) {
                                      // Magenta and yellow ink, no cyan or black: red.
                                      QByteArray ink;
                                      for (int i = 0; i < size.width() * size.height(); ++i)
                                          ink.append(char(0)).append(char(255)).append(char(255)).append(char(0));
                                      return writeCmykJpeg(path, size.width(), size.height(), ink);
                                  })
                               << QColor(255, 0, 0) << 4;
    QTest::newRow("HEIC") << "IMG_0002.HEIC" << Writer([=](const QString &path) {
        return writeHeic(path, plain(size, leaf));
    }) << leaf << 6;
    QTest::newRow("HEIF, Display P3") << "phone.heif" << Writer([=](const QString &path) {
        return writeHeic(path, plainImageIn(size, leaf, QColorSpace::DisplayP3));
    }) << leaf << 6;
}

void TestPictureReader::formatPreviews()
{
    QFETCH(QString, name);
    QFETCH(Writer, writer);
    QFETCH(QColor, expected);
    QFETCH(int, tolerance);

    Preview p;
    if (!writer(p.file(name))) {
        if (name.endsWith(QLatin1String("EIC")) || name.endsWith(QLatin1String("heif")))
            QSKIP("libheif has no HEVC encoder here to make the fixture");
        QFAIL("the fixture could not be written");
    }
    if (name.startsWith(QLatin1String("deep"))) { // the fixture really holds 16 bits a channel
        const QImage::Format stored = QImageReader(p.file(name)).imageFormat();
        QVERIFY2(stored == QImage::Format_RGBX64 || stored == QImage::Format_RGBA64, qPrintable(QString::number(stored)));
    }
    p.show();
    p.waitUntil([&] { return p.window.pixmap.size() == QSize(120, 150); });
    QCOMPARE(p.window.pixmap.size(), QSize(120, 150));
    QCOMPARE(p.status(), QString());
    const QColor seen = p.window.pixmap.toImage().pixelColor(60, 75);
    QVERIFY2(within(seen, expected, tolerance), qPrintable(rgb(seen)));
    QVERIFY(p.window.scene.croppedPixmap().size() == QSize(120, 150));

    // Handed on in a format that screen and PDF engine take as it is.
    const QImage read = PictureReader::read(p.file(name)).image;
    QVERIFY2(read.format() == QImage::Format_RGB32 || read.format() == QImage::Format_ARGB32_Premultiplied,
             qPrintable(QString::number(read.format())));
}

void TestPictureReader::cannotShow_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");

    QTest::newRow("text named photo.jpg")
        << "photo.jpg" << QByteArray("Dear customer,\nyour portraits are ready.\n")
        << "Cannot show photo.jpg: it is not a picture.";
    // JPEG 2000: a picture, of a format no installed reader decodes.
    QTest::newRow("format without support")
        << "scan.jp2" << QByteArray("\x00\x00\x00\x0CjP  \r\n\x87\n\x00\x00\x00\x14" "ftypjp2 \x00\x00\x00\x00" "jp2 ", 32)
        << "Cannot show scan.jp2: its picture format is not supported.";
    // A JPEG whose frame says 30000 x 30000 (900 megapixels).
    QByteArray huge = jpegBytes(plain(QSize(16, 16), red), 90);
    const qsizetype frame = huge.indexOf("\xFF\xC0");
    huge[frame + 5] = char(30000 >> 8);
    huge[frame + 6] = char(30000 & 0xFF);
    huge[frame + 7] = char(30000 >> 8);
    huge[frame + 8] = char(30000 & 0xFF);
    QTest::newRow("too large") << "huge.jpg" << huge << "Cannot show huge.jpg: it is too large for memory.";
    // A PNG of 24 x 16 whose eXIf chunk claims 671 MB: libpng would ask for
    // all of it just to tell the picture's size.
    QByteArray overrun;
    {
        QBuffer buffer(&overrun);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(plain(QSize(24, 16), red).save(&buffer, "PNG"));
    }
    const QByteArray exif("\x28\x00\x00\x1A" "eXIf" "MM\0*\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0\x06\0\0", 30);
    overrun.insert(8 + 25, exif);
    QTest::newRow("PNG chunk longer than the file") << "claims.png" << overrun
                                                    << "Cannot show claims.png: it cannot be read.";
    // 140 x 140 tiles of 64 pixels: 0.8 MB, 80 megapixels.
    QTest::newRow("HEIC grid of 19,600 tiles") << "grid.heic" << heicGrid(140, 140, 64, green)
                                               << "Cannot show grid.heic: it is too complex to show.";
}

void TestPictureReader::cannotShow()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);

    Preview p;
    QVERIFY(writeFile(p.file(name), bytes));
    p.show(true);
    p.waitUntil([&] { return p.status() == message; });
    QCOMPARE(p.status(), message);
    QVERIFY(p.window.pixmap.isNull());
    QVERIFY(p.window.scene.items().isEmpty());
    QVERIFY(p.window.scene.croppedPixmap().isNull());
    if (QTest::currentDataTag() == QLatin1String("text named photo.jpg")) {
        p.waitUntil([&] { return p.status().isEmpty(); }, 8000);
        QVERIFY(p.status().isEmpty()); // shown for its time, then gone
    }
}

void TestPictureReader::heifWithoutLinkingLibheif()
{
    // This test links libheif for its fixtures, so the reader would find it
    // loaded anyway; the core check program links only the core, as the
    // program does, and must open libheif itself.
    QTemporaryDir dir;
    const QString heic = dir.filePath(QStringLiteral("IMG_0003.HEIC"));
    QVERIFY(writeHeic(heic, plain(QSize(64, 80), QColor(40, 200, 60))));
    QProcess check;
    check.start(QStringLiteral(LF_CORE_CHECK_PATH), {QStringLiteral("-platform"), QStringLiteral("offscreen"), heic});
    QVERIFY(check.waitForFinished(30000));
    QCOMPARE(check.readAllStandardOutput().trimmed(), QByteArray("64x80"));
    QCOMPARE(check.exitCode(), 0);
}

void TestPictureReader::heicGrids_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QSize>("canvas");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<PictureFailure>("failure");
    // As phones tile their photographs, in a few tiles.
    QTest::newRow("2 x 3 tiles") << 2 << 3 << QSize() << QSize(128, 192) << PictureFailure::None;
    // Refused before a tile is decoded, or it would take minutes.
    QTest::newRow("140 x 140 tiles") << 140 << 140 << QSize() << QSize() << PictureFailure::TooComplex;
    // Four tiles of 64 pixels that claim 128 x 128 but are to go onto a
    // canvas of 900 megapixels: refused before libheif allocates it.
    QTest::newRow("2 x 2 tiles onto 30000 x 30000") << 2 << 2 << QSize(30000, 30000) << QSize()
                                                     << PictureFailure::TooLarge;
}

void TestPictureReader::heicGrids()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(QSize, canvas);
    QFETCH(QSize, size);
    QFETCH(PictureFailure, failure);
    QTemporaryDir dir;
    const QByteArray grid = heicGrid(columns, rows, 64, blue, canvas);
    QVERIFY(!grid.isEmpty());
    QVERIFY(writeFile(dir.filePath("grid.heic"), grid));
    const PictureRead read = PictureReader::read(dir.filePath("grid.heic"));
    QCOMPARE(read.failure, failure);
    QCOMPARE(read.image.isNull(), size.isEmpty());
    if (!size.isEmpty()) {
        QCOMPARE(read.image.size(), size);
        QVERIFY(within(read.image.pixelColor(size.width() - 5, size.height() - 5), blue, 12));
    }
}

void TestPictureReader::specialFilesAreNotPictures_data()
{
    QTest::addColumn<QString>("kind");
    // Each put where a portrait was listed: opening a FIFO waits for a
    // writer, reading /dev/zero never ends.
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("character device") << "device";
    QTest::newRow("socket") << "socket";
    QTest::newRow("folder") << "folder";
}

void TestPictureReader::specialFilesAreNotPictures()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath("IMG_0001.jpg");
    const QByteArray native = QFile::encodeName(path);
    QLocalServer server;
    if (kind == "fifo")
        QVERIFY(::mkfifo(native.constData(), 0600) == 0);
    else if (kind == "device")
        QVERIFY(QFile::link("/dev/zero", path));
    else if (kind == "socket")
        QVERIFY(server.listen(path));
    else
        QVERIFY(QDir().mkdir(path));

    auto read = std::async(std::launch::async, [path] { return PictureReader::read(path, QSize(64, 64)); });
    const bool answered = read.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    if (!answered && kind == "fifo") {
        // Lets a reader blocked in open() go, so the test can end.
        const int writer = ::open(native.constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
    }
    QVERIFY(answered);
    QCOMPARE(read.get().failure, PictureFailure::NotAPicture);
}

void TestPictureReader::largePicturePreviewsAndPrints()
{
    // 50 megapixels, more than Qt allows by default (128 MiB).
    const QSize size(8000, 6250);
    QImage picture(size, QImage::Format_RGB32);
    {
        QPainter painter(&picture);
        painter.fillRect(0, 0, 4000, 6250, red);
        painter.fillRect(4000, 0, 4000, 6250, blue);
    }
    Preview p;
    QVERIFY(writeJpeg(p.file(QStringLiteral("studio.jpg")), picture, 75));
    picture = QImage();
    p.show();
    p.waitUntil([&] { return p.window.pixmap.size() == size; }, 60000);
    QCOMPARE(p.window.pixmap.size(), size);
    QCOMPARE(p.status(), QString());

    const QImage cropped = p.window.scene.croppedImage();
    QCOMPARE(cropped.size(), QSize(5000, 6250));
    const QString pdf = output.filePath(QStringLiteral("studio.pdf"));
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    PrintPage page{QRect(QPoint(612, 0), QPoint(612, 792)), QRect(QPoint(0, 792), QPoint(611, 792)),
                   QRect(0, 0, 576, 720)};
    const PrintJob job = lf::portraitJob({page}, PrintMedium{612, 792, false, 0, 0}, cropped, false, QString());
    QCOMPARE(lf::printJob(printer, job), PrintRunStatus::Printed);

    const QList<PdfImage> images = pdfImages(pdf);
    QCOMPARE(images.size(), 1);
    // The whole crop reaches the file, resampled once to the cell at the
    // file's output resolution (an 8x10 at 300 ppi).
    QCOMPARE(QSize(images.first().width, images.first().height), QSize(8 * 300, 10 * 300));
    const QImage sheet = pdfPageImage(pdf, 1, 36);
    QVERIFY(similarColor(colorAtPoint(sheet, 100, 360, 36), red));
    QVERIFY(similarColor(colorAtPoint(sheet, 476, 360, 36), blue));
}

void TestPictureReader::openDialogShowsCameraNames()
{
    Preview p;
    QTemporaryDir camera;
    for (const char *name : {"IMG_0001.JPG", "IMG_0002.HEIC", "Retouched.TIFF", "phone.heif", "notes.txt"})
        QVERIFY(writeFile(camera.filePath(QLatin1String(name)), "x"));
    QSettings().setValue(QStringLiteral("open/dir"), camera.path());
    p.show();

    QStringList listed;
    answerNextModal([&](QWidget *w) {
        auto *dialog = qobject_cast<QFileDialog *>(w);
        if (!dialog) {
            QMetaObject::invokeMethod(w, "reject");
            return;
        }
        auto *view = dialog->findChild<QListView *>(QStringLiteral("listView"));
        const auto names = [&] {
            QStringList result;
            const QAbstractItemModel *model = view ? view->model() : nullptr;
            for (int row = 0; model && row < model->rowCount(view->rootIndex()); ++row)
                result << model->index(row, 0, view->rootIndex()).data().toString();
            result.sort();
            return result;
        };
        (void)QTest::qWaitFor([&] { return names().size() >= 4; }, 10000);
        listed = names();
        dialog->reject();
    });
    QMetaObject::invokeMethod(&p.window, "on_open_btn_clicked");
    QCOMPARE(listed, QStringList({"IMG_0001.JPG", "IMG_0002.HEIC", "Retouched.TIFF", "phone.heif"}));
}

LF_TEST_MAIN(TestPictureReader)
#include "tst_picturereader.moc"
