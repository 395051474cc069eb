// Scaling a picture down by area averaging: each result pixel the rounded
// mean of what it covers, a plain colour kept exactly, the alpha of a
// premultiplied picture averaged with its colours, other formats taken in.
#include "support/testmain.h"

#include "core/picture/areaaverage.h"

#include <QColorSpace>
#include <QImage>

class TestAreaAverage : public QObject
{
    Q_OBJECT

private slots:
    void plainColourKept_data();
    void plainColourKept();
    void roundedMeanOfWhatEachPixelCovers();
    void noUpscale_data();
    void noUpscale();
};

void TestAreaAverage::plainColourKept_data()
{
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QImage::Format>("made");
    QTest::newRow("RGB32") << QImage::Format_RGB32 << QColor(12, 200, 77) << QImage::Format_RGB32;
    QTest::newRow("premultiplied, half transparent")
        << QImage::Format_ARGB32_Premultiplied << QColor(200, 100, 50, 128) << QImage::Format_ARGB32_Premultiplied;
    QTest::newRow("24-bit, taken in as premultiplied")
        << QImage::Format_RGB888 << QColor(1, 254, 128) << QImage::Format_ARGB32_Premultiplied;
}

void TestAreaAverage::plainColourKept()
{
    QFETCH(QImage::Format, format);
    QFETCH(QColor, colour);
    QFETCH(QImage::Format, made);
    // Sizes that share no factor: every result pixel covers parts of pixels.
    QImage picture(997, 613, format);
    picture.fill(colour);
    picture.setColorSpace(QColorSpace::DisplayP3);
    const QImage scaled = lf::areaAverageScaled(picture, QSize(101, 67));
    QCOMPARE(scaled.size(), QSize(101, 67));
    QCOMPARE(scaled.format(), made);
    QCOMPARE(scaled.colorSpace(), QColorSpace(QColorSpace::DisplayP3));
    const QRgb expected = picture.convertToFormat(made).pixel(0, 0);
    for (int y = 0; y < scaled.height(); ++y)
        for (int x = 0; x < scaled.width(); ++x)
            QCOMPARE(scaled.pixel(x, y), expected);
}

void TestAreaAverage::roundedMeanOfWhatEachPixelCovers()
{
    // Three columns into two (and two rows into one): the middle column is
    // shared half and half.
    QImage picture(3, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(0, 10, 255));
    picture.setPixel(1, 0, qRgb(255, 11, 0));
    picture.setPixel(2, 0, qRgb(100, 0, 1));
    QImage tall(3, 2, QImage::Format_RGB32);
    for (int x = 0; x < 3; ++x) {
        tall.setPixel(x, 0, picture.pixel(x, 0));
        tall.setPixel(x, 1, picture.pixel(x, 0));
    }
    const QImage two = lf::areaAverageScaled(tall, QSize(2, 1));
    QCOMPARE(two.size(), QSize(2, 1));
    // (0 + 255 / 2) / 1.5 = 85, (10 + 5.5) / 1.5 = 10.33, (255 + 0) / 1.5 = 170;
    // (127.5 + 100) / 1.5 = 151.67, (5.5 + 0) / 1.5 = 3.67, (0 + 1) / 1.5 = 0.67.
    QCOMPARE(QColor(two.pixel(0, 0)), QColor(85, 10, 170));
    QCOMPARE(QColor(two.pixel(1, 0)), QColor(152, 4, 1));
}

void TestAreaAverage::noUpscale_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("the same size") << QSize(40, 30);
    QTest::newRow("wider") << QSize(41, 20);
    QTest::newRow("as tall") << QSize(20, 30);
    QTest::newRow("empty") << QSize(0, 10);
}

void TestAreaAverage::noUpscale()
{
    QFETCH(QSize, size);
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    QVERIFY(lf::areaAverageScaled(picture, size).isNull());
}

LF_TEST_MAIN(TestAreaAverage)
#include "tst_areaaverage.moc"
