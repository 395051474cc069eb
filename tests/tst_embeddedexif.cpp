// The EXIF orientation of PNG and WebP files: the block's own rules (both
// byte orders, the JPEG prefix, the tag among others), the chunk found by
// the files' header reader wherever it is, and damaged or truncated files,
// which give no orientation and are never read past.
#include "support/picturefixtures.h"
#include "support/testmain.h"

#include "core/picture/embeddedexif.h"
#include "core/picture/pictureheader.h"

#include <QBuffer>
#include <QDataStream>
#include <QImage>
#include <QtEndian>

using namespace lf::test;

namespace {

// A TIFF block whose first directory holds the entries (tag, type, count,
// value), big-endian.
QByteArray tiffWith(const QList<std::array<quint32, 4>> &entries)
{
    QByteArray tiff;
    QDataStream out(&tiff, QIODevice::WriteOnly);
    out.writeRawData("MM", 2);
    out << quint16(42) << quint32(8) << quint16(entries.size());
    for (const auto &e : entries)
        out << quint16(e[0]) << quint16(e[1]) << quint32(e[2]) << quint16(e[3]) << quint16(0);
    out << quint32(0);
    return tiff;
}

QByteArray le32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// A WebP of the extended format from its chunks (each a code and data).
QByteArray webpOf(const QList<QPair<QByteArray, QByteArray>> &chunks)
{
    QByteArray body("WEBP");
    for (const auto &[code, data] : chunks) {
        body += code + le32(quint32(data.size())) + data;
        if (data.size() % 2)
            body += '\0';
    }
    return QByteArray("RIFF") + le32(quint32(body.size())) + body;
}

QImage picture()
{
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return image;
}

} // namespace

class TestEmbeddedExif : public QObject
{
    Q_OBJECT

private slots:
    void block_data();
    void block();
    void file_data();
    void file();
};

void TestEmbeddedExif::block_data()
{
    QTest::addColumn<QByteArray>("exif");
    QTest::addColumn<int>("orientation");
    QTest::newRow("big-endian") << exifTiff(6) << 6;
    QTest::newRow("little-endian") << exifTiff(8, true) << 8;
    QTest::newRow("with the JPEG prefix") << QByteArray("Exif\0\0", 6) + exifTiff(3) << 3;
    QTest::newRow("among other tags")
        << tiffWith({{0x010F, 2, 4, 0}, {0x0112, 3, 1, 5}, {0x8769, 4, 1, 0}}) << 5;
    QTest::newRow("no orientation tag") << tiffWith({{0x010F, 2, 4, 0}}) << 0;
    QTest::newRow("value 0") << exifTiff(0) << 0;
    QTest::newRow("value 9") << exifTiff(9) << 0;
    QTest::newRow("not a SHORT") << tiffWith({{0x0112, 4, 1, 6}}) << 0;
    QTest::newRow("no value") << tiffWith({{0x0112, 3, 0, 6}}) << 0;
    QTest::newRow("entry cut off") << exifTiff(6).left(16) << 0;
    QTest::newRow("header only") << exifTiff(6).left(8) << 0;
    QTest::newRow("directory past the end") << QByteArray("MM\0\x2A\0\0\x10\0", 8) << 0;
    QTest::newRow("directory at the last byte") << QByteArray("MM\0\x2A\0\0\0\x08\0", 9) << 0;
    QTest::newRow("more entries than bytes") << QByteArray("MM\0\x2A\0\0\0\x08\xFF\xFF", 10) << 0;
    QTest::newRow("not TIFF") << QByteArray("XX\0\x2A\0\0\0\x08\0\0\0\0", 12) << 0;
    QTest::newRow("wrong magic") << QByteArray("MM\0\x2B\0\0\0\x08\0\0\0\0", 12) << 0;
    QTest::newRow("empty") << QByteArray() << 0;
}

void TestEmbeddedExif::block()
{
    QFETCH(QByteArray, exif);
    QFETCH(int, orientation);
    QCOMPARE(lf::exifOrientation(exif), orientation);
}

void TestEmbeddedExif::file_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("orientation");

    const QByteArray png = pngWithExif(picture(), 6);
    QTest::newRow("PNG, eXIf first") << png << 6;
    QTest::newRow("PNG, eXIf last") << pngWithExif(picture(), 8, true, true) << 8;
    QByteArray plainPng;
    {
        QBuffer buffer(&plainPng);
        buffer.open(QIODevice::WriteOnly);
        picture().save(&buffer, "PNG");
    }
    QTest::newRow("PNG without eXIf") << plainPng << 0;
    QTest::newRow("PNG cut inside eXIf") << png.left(8 + 25 + 12) << 0;
    QTest::newRow("PNG cut before eXIf") << png.left(8 + 20) << 0;
    QByteArray huge = plainPng;
    qToBigEndian(quint32(0xFFFFFFF0u), huge.data() + 8 + 25); // the chunk after IHDR
    QTest::newRow("PNG chunk longer than the format allows") << huge << 0;
    QByteArray longChunk = plainPng;
    qToBigEndian(quint32(0x7FFFFFF0u), longChunk.data() + 8 + 25);
    QTest::newRow("PNG chunk longer than the file") << longChunk << 0;

    QTest::newRow("WebP, EXIF after the image") << webpWithExif(picture(), 6) << 6;
    QTest::newRow("WebP, prefixed block") << webpWithExif(picture(), 7, true) << 7;
    const QByteArray vp8x = QByteArray("\x08\0\0\0", 4) + QByteArray("\x1D\0\0\x13\0\0", 6);
    QByteArray simpleWebp;
    {
        QBuffer buffer(&simpleWebp);
        buffer.open(QIODevice::WriteOnly);
        picture().save(&buffer, "WEBP");
    }
    // The simple file's image chunk (after "RIFF", its size and "WEBP").
    const QByteArray imageCode = simpleWebp.mid(12, 4);
    const QByteArray imageData = simpleWebp.mid(20, qFromLittleEndian<quint32>(simpleWebp.constData() + 16));
    QTest::newRow("WebP, odd chunk padded before EXIF")
        << webpOf({{"VP8X", vp8x}, {"ABCD", "odd"}, {imageCode, imageData}, {"EXIF", exifTiff(2)}}) << 2;
    QTest::newRow("WebP, simple format") << simpleWebp << 0;
    QByteArray lying = webpOf({{"VP8X", vp8x}, {"ABCD", "data"}, {"EXIF", exifTiff(6)}});
    qToLittleEndian(quint32(0xFFFFFFF0u), lying.data() + 12 + 18 + 4); // ABCD's size
    QTest::newRow("WebP, chunk longer than the file") << lying << 0;
    QByteArray shortRiff = webpOf({{"VP8X", vp8x}, {"EXIF", exifTiff(6)}});
    qToLittleEndian(quint32(4 + 18), shortRiff.data() + 4); // ends before EXIF
    QTest::newRow("WebP, EXIF outside the RIFF size") << shortRiff << 0;
    QTest::newRow("WebP, cut inside the header") << QByteArray("RIFF\0\0\0\0WEBP", 12) << 0;

    QTest::newRow("JPEG") << jpegBytes(picture(), 90, 6) << 0;
    QTest::newRow("empty") << QByteArray() << 0;
}

void TestEmbeddedExif::file()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, orientation);
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QCOMPARE(lf::readPictureHeader(&buffer).orientation, orientation);
}

LF_TEST_MAIN(TestEmbeddedExif)
#include "tst_embeddedexif.moc"
