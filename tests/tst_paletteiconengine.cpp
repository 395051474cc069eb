// The icon engine of PNG icons on a screen of normal density: the 48 px
// image is there for a high-density screen all the same; the artwork's ink
// follows a dark palette, its colours and other programs' pictures stay.
#include "support/testmain.h"

#include "ui/app/paletteiconengine.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPalette>
#include <QTemporaryDir>

class TestPaletteIconEngine : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void largeImageWhateverTheScreen();
    void modesAndMissingFiles();
    void inkFollowsPalette();
    void recolouring();
};

namespace {

QImage premultiplied(const QPixmap &pm)
{
    return pm.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage premultiplied(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QPalette darkPalette()
{
    QPalette p(QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    return p;
}

} // namespace

void TestPaletteIconEngine::cleanup()
{
    QApplication::setPalette(QPalette());
}

void TestPaletteIconEngine::largeImageWhateverTheScreen()
{
    QCOMPARE(qApp->devicePixelRatio(), 1.0);
    const QIcon icon(QStringLiteral(":/images/printer.png"));
    QCOMPARE(icon.availableSizes(), (QList<QSize>{QSize(24, 24), QSize(48, 48)}));
    QCOMPARE(premultiplied(icon.pixmap(QSize(24, 24), 1.0)), premultiplied(QImage(":/images/printer.png")));
    const QPixmap large = icon.pixmap(QSize(24, 24), 2.0);
    QCOMPARE(large.devicePixelRatio(), 2.0);
    QCOMPARE(premultiplied(large), premultiplied(QImage(":/images/printer@2x.png")));
    // Painting into a high-density device uses it too.
    QImage target(48, 48, QImage::Format_ARGB32_Premultiplied);
    target.setDevicePixelRatio(2.0);
    target.fill(Qt::transparent);
    {
        QPainter p(&target);
        icon.paint(&p, QRect(0, 0, 24, 24));
    }
    QCOMPARE(target, premultiplied(QImage(":/images/printer@2x.png")));
    // Sizes between and beyond come from the nearest larger image.
    QCOMPARE(icon.actualSize(QSize(32, 32)), QSize(32, 32));
    QCOMPARE(icon.actualSize(QSize(96, 96)), QSize(48, 48));
}

void TestPaletteIconEngine::modesAndMissingFiles()
{
    QVERIFY(QIcon(QStringLiteral(":/images/no-such-icon.png")).isNull());
    const QIcon icon(QStringLiteral(":/images/trash.png"));
    const QImage disabled = premultiplied(icon.pixmap(QSize(24, 24), 2.0, QIcon::Disabled));
    QCOMPARE(disabled.size(), QSize(48, 48));
    QVERIFY(disabled != premultiplied(QImage(":/images/trash@2x.png")));
    // The style greys it out: no strong red left.
    for (int y = 0; y < disabled.height(); ++y)
        for (int x = 0; x < disabled.width(); ++x)
            QVERIFY(qAbs(qRed(disabled.pixel(x, y)) - qGreen(disabled.pixel(x, y))) < 40);
}

void TestPaletteIconEngine::inkFollowsPalette()
{
    const QImage light = premultiplied(QIcon(":/images/settings.png").pixmap(QSize(24, 24), 2.0));
    QCOMPARE(light, premultiplied(QImage(":/images/settings@2x.png")));

    QApplication::setPalette(darkPalette());
    QCOMPARE(PaletteIconEngine::inkFor(QGuiApplication::palette()), QColor(0xee, 0xee, 0xee));
    const QImage dark = QIcon(":/images/settings.png").pixmap(QSize(24, 24), 2.0).toImage();
    QCOMPARE(premultiplied(dark),
             premultiplied(PaletteIconEngine::recolourInk(QImage(":/images/settings@2x.png"), QColor(0xee, 0xee, 0xee))));
    // The gear is light now.
    QVERIFY(qGray(dark.pixel(24, 8)) > 200);

    // A picture that is not the program's artwork keeps its colours.
    QTemporaryDir dir;
    QImage inked(8, 8, QImage::Format_ARGB32);
    inked.fill(PaletteIconEngine::artworkInk());
    const QString file = dir.filePath(QStringLiteral("other.png"));
    QVERIFY(inked.save(file));
    QCOMPARE(premultiplied(QIcon(file).pixmap(QSize(8, 8), 1.0)), premultiplied(inked));
}

void TestPaletteIconEngine::recolouring()
{
    // Ink and its antialiased edges move together; colours and paper stay.
    const QColor light(0xee, 0xee, 0xee);
    const QColor ink = PaletteIconEngine::artworkInk();
    QImage image(5, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, ink.rgba());
    image.setPixel(1, 0, qRgba(ink.red(), ink.green(), ink.blue(), 100));
    image.setPixel(2, 0, qRgb(0x1e, 0x88, 0xe5));
    image.setPixel(3, 0, qRgb(0xfa, 0xfa, 0xfa));
    // Halfway between ink and paper: halfway between the new ink and paper.
    image.setPixel(4, 0, qRgb((0x37 + 0xfa) / 2, (0x47 + 0xfa) / 2, (0x4f + 0xfa) / 2));
    const QImage out = PaletteIconEngine::recolourInk(image, light);
    QCOMPARE(out.pixel(0, 0), light.rgba());
    QCOMPARE(out.pixel(1, 0), qRgba(0xee, 0xee, 0xee, 100));
    QCOMPARE(out.pixel(2, 0), image.pixel(2, 0));
    QCOMPARE(out.pixel(3, 0), image.pixel(3, 0));
    QVERIFY(qAbs(qRed(out.pixel(4, 0)) - (0xee + 0xfa) / 2) <= 2);
    QCOMPARE(PaletteIconEngine::recolourInk(image, ink), image);
}

LF_TEST_MAIN(TestPaletteIconEngine)
#include "tst_paletteiconengine.moc"
