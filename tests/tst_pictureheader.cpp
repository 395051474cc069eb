// A picture file's header read once by its format's library: the embedded
// profile and the kind of samples of every format that carries them, and
// the PNG chunks that claim more than the file holds, before or after the
// image data, told apart from image data merely cut short.
#include "support/colourfixtures.h"
#include "support/picturefixtures.h"
#include "support/testmain.h"

#include "core/picture/pictureheader.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

using namespace lf::test;

namespace {

QImage picture()
{
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return image;
}

QByteArray saved(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QByteArray be32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray le32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// A chunk header claiming length bytes, with only a few of them there.
QByteArray claimingChunk(const char *type, quint32 length)
{
    return be32(length) + QByteArray(type) + QByteArray("only a few bytes");
}

// The simple WebP made extended, with icc in an ICCP chunk before the image.
QByteArray webpWithProfile(const QByteArray &icc)
{
    const QByteArray simple = saved(picture(), "WEBP");
    QByteArray vp8x = QByteArray("VP8X") + le32(10) + QByteArray("\x20\0\0\0", 4); // the ICCP flag
    vp8x += QByteArray("\x1D\0\0\x13\0\0", 6);                                      // 30 x 20
    QByteArray iccp = QByteArray("ICCP") + le32(quint32(icc.size())) + icc;
    if (icc.size() % 2)
        iccp += '\0';
    QByteArray body = QByteArray("WEBP") + vp8x + iccp + simple.mid(12);
    return QByteArray("RIFF") + le32(quint32(body.size())) + body;
}

} // namespace

class TestPictureHeader : public QObject
{
    Q_OBJECT

private slots:
    void header_data();
    void header();

private:
    QTemporaryDir dir;
};

void TestPictureHeader::header_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<QByteArray>("icc");
    QTest::addColumn<bool>("cmyk");

    const QByteArray png = saved(picture(), "PNG");
    const qsizetype afterHeader = 8 + 25;
    const qsizetype iend = png.size() - 12;
    QTest::newRow("PNG") << png << false << QByteArray() << false;
    QTest::newRow("PNG, text chunk claiming 671 MB before the image data")
        << QByteArray(png).insert(afterHeader, claimingChunk("tEXt", 0x2800001Au)) << true << QByteArray() << false;
    QTest::newRow("PNG, private chunk claiming 2 GB after the image data")
        << QByteArray(png).insert(iend, claimingChunk("prVt", 0x7FFFFFF0u)) << true << QByteArray() << false;
    QTest::newRow("PNG, chunk length beyond the format's limit")
        << QByteArray(png).insert(afterHeader, claimingChunk("zTXt", 0xFFFFFFF0u)) << true << QByteArray() << false;
    // Image data cut short is a download not finished: shown as far as it came.
    const qsizetype idat = png.indexOf("IDAT") - 4;
    QTest::newRow("PNG, image data cut short") << png.left(idat + 8 + 10) << false << QByteArray() << false;
    QTest::newRow("PNG, cut inside the image header") << png.left(20) << true << QByteArray() << false;

    const QByteArray icc = lutRgbOutputProfile(4);
    QTest::newRow("WebP with a profile") << webpWithProfile(icc) << false << icc << false;
    QTest::newRow("WebP, simple format") << saved(picture(), "WEBP") << false << QByteArray() << false;
    QTest::newRow("JPEG with a profile") << withJpegProfile(jpegBytes(picture(), 90), icc) << false << icc << false;
    QByteArray ink;
    for (int i = 0; i < 30 * 20; ++i)
        ink.append(QByteArray("\0\xFF\xFF\0", 4));
    const QString cmykPath = dir.filePath(QStringLiteral("cmyk.jpg"));
    QByteArray cmykJpeg;
    if (writeCmykJpeg(cmykPath, 30, 20, ink)) {
        QFile file(cmykPath);
        if (file.open(QIODevice::ReadOnly))
            cmykJpeg = file.readAll();
    }
    QTest::newRow("CMYK JPEG") << cmykJpeg << false << QByteArray() << true;
    QTest::newRow("JPEG") << jpegBytes(picture(), 90) << false << QByteArray() << false;
    QTest::newRow("TIFF") << saved(picture(), "TIFF") << false << QByteArray() << false;
    QTest::newRow("text") << QByteArray("Dear customer,\nyour portraits are ready.\n") << false << QByteArray() << false;
    QTest::newRow("empty") << QByteArray() << false << QByteArray() << false;
}

void TestPictureHeader::header()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, damaged);
    QFETCH(QByteArray, icc);
    QFETCH(bool, cmyk);

    // From a file, as the reader maps it, and from a buffer, as the fuzzer
    // feeds it: the same answer.
    const QString path = dir.filePath(QStringLiteral("picture"));
    QVERIFY(writeFile(path, bytes));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    for (QIODevice *device : {static_cast<QIODevice *>(&file), static_cast<QIODevice *>(&buffer)}) {
        const lf::PictureHeader header = lf::readPictureHeader(device);
        QCOMPARE(header.damaged, damaged);
        QCOMPARE(header.colour.icc, icc);
        QCOMPARE(header.colour.cmyk, cmyk);
        QCOMPARE(device->pos(), 0);
    }
}

LF_TEST_MAIN(TestPictureHeader)
#include "tst_pictureheader.moc"
