// The colour engine against Little CMS's own answers: CMYK JPEGs and TIFFs
// as jpgicc and tificc read them, LUT-based and grey profiles of ICC
// version 2 and 4, damaged profiles taken as absent, the printer's numbers,
// the soft proof with its gamut warning, and the paper profiles found in
// the ICC folders.
#include "support/colourfixtures.h"
#include "support/picturefixtures.h"
#include "support/testmain.h"

#include "core/colour/colourengine.h"
#include "core/picture/pictureheader.h"
#include "core/picture/picturereader.h"
#include "ui/browser/mainwindow.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QtEndian>
#include <QImageReader>
#include <QStatusBar>
#include <QTemporaryDir>

#include <lcms2.h>

using namespace lf::test;

namespace {

const QColor skin(200, 120, 90);
const QColor leaf(40, 200, 60);

QString rgb(const QColor &c)
{
    return QStringLiteral("(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

// The tolerance holds for each channel on its own, so a colour may be off by that much in three at
// once and still match.
bool within(const QColor &a, const QColor &b, int tolerance)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
           && qAbs(a.blue() - b.blue()) <= tolerance;
}

QColor centre(const QImage &image)
{
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// The numbers as stored in the file, no profile applied.
QColor storedCentre(const QString &path)
{
    QImage raw = QImageReader(path).read();
    // Dropping the colour space first makes the conversion to RGB32 a change of layout alone, with
    // no profile to act on.
    raw.setColorSpace(QColorSpace());
    return centre(raw.convertToFormat(QImage::Format_RGB32));
}

QImage plain(const QSize &size, const QColor &colour, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(size, format);
    image.fill(colour);
    return image;
}

// PNG's chunk checksum (CRC-32 of ISO 3309).
quint32 pngCrc(const QByteArray &bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        // Shifts one bit out at a time. If the lowest bit is 1, 0 - 1 wraps to all ones and the
        // polynomial is mixed in; if it is 0, the mask is 0 and the shift stands alone.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// The image as a PNG with icc in an iCCP chunk after the header chunk.
QByteArray pngWithProfile(const QImage &image, const QByteArray &icc)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // The chunk's data are a profile name ended by a zero byte, a compression method of 0, then a
    // zlib stream. qCompress puts a four-byte length of its own in front, which PNG does not know,
    // hence mid(4). The explicit size of 6 keeps the two zero bytes.
    const QByteArray body = QByteArray("test\0\0", 6) + qCompress(icc).mid(4);
    QByteArray chunk(4, '\0');
    // The length field counts the data without the chunk's name, while the checksum below covers
    // name and data but not the length.
    qToBigEndian<quint32>(quint32(body.size()), chunk.data());
    const QByteArray typed = "iCCP" + body;
    chunk += typed;
    QByteArray crc(4, '\0');
    qToBigEndian<quint32>(pngCrc(typed), crc.data());
    chunk += crc;
    // 33 is 8 bytes of signature plus 25 of IHDR: 4 length, 4 name, 13 data, 4 checksum. The
    // profile has to come before the pixel data.
    png.insert(33, chunk); // after the signature and IHDR
    return png;
}

lf::PrinterColour paper(const QByteArray &icc, lf::RenderingIntent intent, bool bpc)
{
    return {lf::ColourProfile::fromIcc(icc), intent, bpc};
}

} // namespace

class TestColourEngine : public QObject
{
    Q_OBJECT

private slots:
    void cmykPictures_data();
    void cmykPictures();
    void embeddedProfiles_data();
    void embeddedProfiles();
    void damagedProfiles_data();
    void damagedProfiles();
    void damagedProfileSaidInStatusBar();
    void pngProfileInflatedWithinBound_data();
    void pngProfileInflatedWithinBound();
    void printerNumbers_data();
    void printerNumbers();
    void softProof_data();
    void softProof();
    void paperProfilesListed();
    void paperProfilesRereadWhenChanged_data();
    void paperProfilesRereadWhenChanged();

private:
    // Shared by the slots and removed with the test object. The CMYK rows put their tag into the
    // file names, while damaged.jpg and profile.png are written over by each row.
    QTemporaryDir dir;
};

void TestColourEngine::cmykPictures_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QSize>("fitInto");
    for (const char *format : {"jpg", "tif"}) {
        QTest::addRow("%s, skin", format) << QString::fromLatin1(format) << skin << QSize();
        QTest::addRow("%s, green beyond the press", format) << QString::fromLatin1(format) << leaf << QSize();
    }
    QTest::newRow("jpg, scaled preview") << QStringLiteral("jpg") << skin << QSize(60, 75);
}

void TestColourEngine::cmykPictures()
{
    QFETCH(QString, format);
    QFETCH(QColor, colour);
    QFETCH(QSize, fitInto);

    // An sRGB picture made CMYK by Little CMS's own tool, its press profile
    // embedded, as print shops deliver them; the tool reads it back too.
    const bool jpeg = format == QLatin1String("jpg");
    const QString tool = jpeg ? QStringLiteral("jpgicc") : QStringLiteral("tificc");
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
    const QString source = dir.filePath(tag + QStringLiteral("-srgb.") + format);
    const QString cmyk = dir.filePath(tag + QStringLiteral("-cmyk.") + format);
    const QString back = dir.filePath(tag + QStringLiteral("-back.") + format);
    QVERIFY(plain(QSize(240, 300), colour).save(source, jpeg ? "JPEG" : "TIFF", 100));
    const QStringList quality = jpeg ? QStringList{QStringLiteral("-q100")} : QStringList();
    // -o names the press profile, -t1 chooses the relative colorimetric intent and -e embeds the
    // profile. Without -e neither the way back nor the reader could know which inks the numbers
    // mean.
    QVERIFY(runColourTool(tool, QStringList{QStringLiteral("-o") + defaultCmykProfilePath(), QStringLiteral("-t1"),
                                            QStringLiteral("-e")}
                                    + quality + QStringList{source, cmyk}));
    // Back to sRGB by way of the embedded profile, with the same intent as on the way out.
    QVERIFY(runColourTool(tool, QStringList{QStringLiteral("-t1")} + quality + QStringList{cmyk, back}));
    // The colour read back is the measure, not the one painted: the leaf green lies beyond the
    // press, so it has already changed on the way to CMYK.
    const QColor expected = storedCentre(back);

    const PictureRead read = PictureReader::read(cmyk, fitInto);
    QCOMPARE(read.failure, PictureFailure::None);
    QVERIFY(!read.profileIgnored);
    QCOMPARE(read.image.format(), QImage::Format_RGB32);
    QCOMPARE(read.image.size(), fitInto.isValid() ? fitInto : QSize(240, 300));
    const QColor seen = centre(read.image);
    QVERIFY2(within(seen, expected, 2), qPrintable(rgb(seen) + QStringLiteral(" vs Little CMS ") + rgb(expected)));
}

void TestColourEngine::embeddedProfiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("icc");
    QTest::addColumn<QColor>("stored");
    QTest::addColumn<bool>("grey");
    const QColor warm(180, 140, 100);
    for (int version : {2, 4}) {
        QTest::addRow("LUT RGB v%d JPEG", version)
            << QStringLiteral("lut%1.jpg").arg(version) << lutRgbOutputProfile(version) << warm << false;
        QTest::addRow("grey gamma 1.0 v%d JPEG", version)
            << QStringLiteral("grey%1.jpg").arg(version) << greyProfile(1.0, version) << QColor(90, 90, 90) << true;
    }
    QTest::newRow("LUT RGB PNG") << QStringLiteral("lut.png") << lutRgbOutputProfile(4) << warm << false;
    QTest::newRow("matrix RGB PNG") << QStringLiteral("matrix.png") << matrixRgbDisplayProfile() << warm << false;
    QTest::newRow("grey PNG") << QStringLiteral("grey.png") << greyProfile(1.4) << QColor(90, 90, 90) << true;
}

void TestColourEngine::embeddedProfiles()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, icc);
    QFETCH(QColor, stored);
    QFETCH(bool, grey);

    QImage image = plain(QSize(64, 80), stored);
    // A grey profile describes one channel, so the picture is stored as 8-bit grey to match it; on
    // RGB pixels it counts as damaged, as damagedProfiles expects.
    if (grey)
        image.convertTo(QImage::Format_Grayscale8);
    const QString path = dir.filePath(name);
    const QByteArray bytes = name.endsWith(QLatin1String(".png")) ? pngWithProfile(image, icc)
                                                                   : withJpegProfile(jpegBytes(image, 100), icc);
    QVERIFY(writeFile(path, bytes));
    // JPEG may shift a level even at quality 100. Little CMS therefore gets the numbers as they
    // are in the file, and what remains to compare is the profile's work.
    const QColor numbers = storedCentre(path);
    const QColor expected = lcmsTransform(icc, QByteArray(), numbers, INTENT_RELATIVE_COLORIMETRIC);

    const PictureRead read = PictureReader::read(path);
    QCOMPARE(read.failure, PictureFailure::None);
    QVERIFY(!read.profileIgnored);
    QCOMPARE(read.image.format(), QImage::Format_RGB32);
    const QColor seen = centre(read.image);
    QVERIFY2(within(seen, expected, 2), qPrintable(rgb(seen) + QStringLiteral(" vs Little CMS ") + rgb(expected)));
    // Guards the check above: if the profile hardly changed the colour, a reader that ignored it
    // would pass as well.
    QVERIFY2(!within(seen, numbers, 4), "the profile was not applied");
}

void TestColourEngine::damagedProfiles_data()
{
    QTest::addColumn<QByteArray>("icc");
    QTest::addColumn<bool>("cmyk");
    QByteArray garbage(3000, '\0');
    // 7919 is odd, so its multiples run through the 256 byte values before repeating: 0, 239, 222
    // and so on. The noise is the same in each run.
    for (int i = 0; i < garbage.size(); ++i)
        garbage[i] = char((i * 7919) & 0xFF);
    const QByteArray lut = lutRgbOutputProfile(4);
    QTest::newRow("noise") << garbage << false;
    // 200 bytes hold the 128-byte ICC header and the start of the tag table, but not the data the
    // tags point to.
    QTest::newRow("truncated LUT profile") << lut.left(200) << false;
    QTest::newRow("grey profile on RGB pixels") << greyProfile(2.2) << false;
    QTest::newRow("CMYK picture, noise") << garbage << true;
}

void TestColourEngine::damagedProfiles()
{
    QFETCH(QByteArray, icc);
    QFETCH(bool, cmyk);

    const QString path = dir.filePath(QStringLiteral("damaged.jpg"));
    QByteArray jpeg;
    if (cmyk) {
        // Four bytes a pixel, no cyan, full magenta and yellow, no black: red, which is why 255,
        // 0, 0 is expected further down.
        QByteArray ink;
        for (int i = 0; i < 64 * 80; ++i)
            ink.append(char(0)).append(char(255)).append(char(255)).append(char(0));
        // Written first without a profile and read back, because withJpegProfile takes the JPEG as
        // bytes; the same path is then written over.
        QVERIFY(writeCmykJpeg(path, 64, 80, ink));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        jpeg = file.readAll();
    } else {
        jpeg = jpegBytes(plain(QSize(64, 80), skin), 100);
    }
    QVERIFY(writeFile(path, withJpegProfile(jpeg, icc)));

    const PictureRead read = PictureReader::read(path);
    QCOMPARE(read.failure, PictureFailure::None);
    // Two answers are kept apart: the picture was read, and its profile was left out.
    QVERIFY(read.profileIgnored);
    // The numbers as sRGB (a CMYK one as Qt reads inks without a profile).
    const QColor expected = cmyk ? QColor(255, 0, 0) : skin;
    const QColor seen = centre(read.image);
    QVERIFY2(within(seen, expected, 4), qPrintable(rgb(seen)));
}

void TestColourEngine::damagedProfileSaidInStatusBar()
{
    QTemporaryDir folder;
    QVERIFY(writeFile(folder.filePath(QStringLiteral("portrait.jpg")),
                      withJpegProfile(jpegBytes(plain(QSize(64, 80), skin), 100), QByteArray(500, 'x'))));
    MainWindow window;
    // The folder is set before the rescan that looks into it, and waitForPicture comes before the
    // checks, which could otherwise run while pixmap does not yet hold the picture.
    window.portrait_dir = folder.path();
    window.rescanPortraits();
    window.waitForPicture();
    QCOMPARE(window.pixmap.size(), QSize(64, 80));
    QCOMPARE(window.statusBar()->currentMessage(),
             QStringLiteral("portrait.jpg: its colour profile is damaged; shown as sRGB."));
}

void TestColourEngine::pngProfileInflatedWithinBound_data()
{
    QTest::addColumn<QByteArray>("icc");
    QTest::addColumn<bool>("kept");
    QTest::newRow("a profile") << lutRgbOutputProfile(4) << true;
    // 64 MiB and a byte of zeros, packed into 64 KB: no profile is that
    // large, and a chunk like it can as well unpack to gigabytes.
    QTest::newRow("more than a profile holds") << QByteArray((64 << 20) + 1, '\0') << false;
    QByteArray noise(3000, '\0');
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919) & 0xFF);
    QTest::newRow("noise") << noise << false;
    QTest::newRow("truncated LUT profile") << lutRgbOutputProfile(4).left(200) << false;
}

void TestColourEngine::pngProfileInflatedWithinBound()
{
    QFETCH(QByteArray, icc);
    QFETCH(bool, kept);
    const QString path = dir.filePath(QStringLiteral("profile.png"));
    QVERIFY(writeFile(path, pngWithProfile(plain(QSize(8, 8), skin), icc)));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const lf::PictureHeader header = lf::readPictureHeader(&file);
    // A profile that is kept comes out byte for byte as it was packed; a refused one leaves an
    // empty array and the damaged flag.
    QCOMPARE(header.colour.icc, kept ? icc : QByteArray());
    QCOMPARE(header.profileDamaged, !kept);
    // A profile refused is said as any damaged one, and the picture shown.
    const PictureRead read = PictureReader::read(path);
    QCOMPARE(read.failure, PictureFailure::None);
    QCOMPARE(read.profileIgnored, !kept);
}

void TestColourEngine::printerNumbers_data()
{
    QTest::addColumn<int>("intent");
    QTest::addColumn<bool>("bpc");
    QTest::addColumn<QColor>("colour");
    // Three colours by three settings make nine rows. The dark one matters most for black point
    // compensation, which maps the picture's black to the paper's.
    for (const QColor &colour : {skin, leaf, QColor(20, 20, 30)}) {
        QTest::addRow("perceptual %s", qPrintable(rgb(colour))) << 0 << false << colour;
        QTest::addRow("relative %s", qPrintable(rgb(colour))) << 1 << false << colour;
        QTest::addRow("relative, BPC %s", qPrintable(rgb(colour))) << 1 << true << colour;
    }
}

void TestColourEngine::printerNumbers()
{
    QFETCH(int, intent);
    QFETCH(bool, bpc);
    QFETCH(QColor, colour);

    const QByteArray icc = lutRgbOutputProfile(4);
    // The row's number is cast straight to the engine's intent, so 0 has to be perceptual and 1
    // relative there, as the choice for Little CMS below assumes.
    const QImage printed = lf::toPrinter(plain(QSize(32, 40), colour),
                                         paper(icc, lf::RenderingIntent(intent), bpc));
    // The profile stands second here and first in embeddedProfiles: the colour goes to the paper
    // instead of coming from the file.
    const QColor expected = lcmsTransform(QByteArray(), icc, colour, intent == 0 ? INTENT_PERCEPTUAL
                                                                                : INTENT_RELATIVE_COLORIMETRIC, bpc);
    QVERIFY2(within(centre(printed), expected, 2), qPrintable(rgb(centre(printed)) + QStringLiteral(" vs ") + rgb(expected)));
    // None: the picture goes as it is.
    const QImage unmanaged = lf::toPrinter(plain(QSize(32, 40), colour), lf::PrinterColour());
    // Without a profile the check is exact, with no tolerance, so even a rounding of one level
    // would fail it.
    QCOMPARE(centre(unmanaged), colour);
}

void TestColourEngine::softProof_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("outOfGamut");
    QTest::newRow("skin") << skin << false;
    QTest::newRow("grey") << QColor(128, 128, 128) << false;
    QTest::newRow("pure green") << QColor(0, 255, 0) << true;
}

void TestColourEngine::softProof()
{
    QFETCH(QColor, colour);
    QFETCH(bool, outOfGamut);

    const QByteArray icc = lutRgbOutputProfile(4);
    const lf::PrinterColour onPaper = paper(icc, lf::RenderingIntent::RelativeColorimetric, false);
    const QColor proof = centre(lf::softProof(plain(QSize(32, 40), colour), onPaper, false));
    const QColor expected = lcmsProof(icc, colour, INTENT_RELATIVE_COLORIMETRIC);
    QVERIFY2(within(proof, expected, 2), qPrintable(rgb(proof) + QStringLiteral(" vs ") + rgb(expected)));
    // The paper's white is not the screen's: the proof differs from the picture.
    QVERIFY2(!within(proof, colour, 3), qPrintable(rgb(proof)));

    // The same proof with the warning on. A colour the paper can hold must come out as it does
    // without the warning, while one beyond it must be the warning colour exactly; a tolerance
    // would let a near miss pass.
    const QColor warned = centre(lf::softProof(plain(QSize(32, 40), colour), onPaper, true));
    if (outOfGamut)
        QCOMPARE(warned.rgb(), lf::gamutWarningColour);
    else
        QVERIFY2(within(warned, expected, 2), qPrintable(rgb(warned)));
}

void TestColourEngine::paperProfilesListed()
{
    QTemporaryDir home;
    QDir(home.path()).mkpath(QStringLiteral("user/lustre"));
    QDir(home.path()).mkpath(QStringLiteral("system"));
    // Of the five files two may be listed: the display profile, the broken one and the CMYK press
    // profile are no RGB paper profiles. The two that remain also try a subfolder, an upper-case
    // ending and both ICC versions.
    QVERIFY(writeFile(home.filePath(QStringLiteral("user/lustre/lustre.icc")), lutRgbOutputProfile(4)));
    QVERIFY(writeFile(home.filePath(QStringLiteral("system/Lustre-v2.ICM")), lutRgbOutputProfile(2)));
    QVERIFY(writeFile(home.filePath(QStringLiteral("user/monitor.icc")), matrixRgbDisplayProfile()));
    QVERIFY(writeFile(home.filePath(QStringLiteral("user/broken.icc")), QByteArray(200, 'x')));
    QVERIFY(QFile::copy(defaultCmykProfilePath(), home.filePath(QStringLiteral("system/press.icc"))));

    // The absent folder must neither fail the search nor add to it.
    const QList<lf::ProfileFile> found =
        lf::rgbOutputProfiles({home.filePath(QStringLiteral("user")), home.filePath(QStringLiteral("system")),
                               home.filePath(QStringLiteral("absent"))});
    QCOMPARE(found.size(), 2);
    QCOMPARE(found.at(0).description, QStringLiteral("Test Lustre"));
    QCOMPARE(found.at(0).path, home.filePath(QStringLiteral("user/lustre/lustre.icc")));
    QCOMPARE(found.at(1).description, QStringLiteral("Test Lustre v2"));
    const QString home2 = QDir::homePath();
    QCOMPARE(lf::iccFolders(), (QStringList{home2 + QStringLiteral("/.local/share/icc"),
                                            home2 + QStringLiteral("/.color/icc"),
                                            QStringLiteral("/usr/share/color/icc")}));
}

void TestColourEngine::paperProfilesRereadWhenChanged_data()
{
    // The profile named "Best Lustre" instead of "Test Lustre": the same
    // size, other bytes.
    QByteArray renamed = lutRgbOutputProfile(4);
    // ICC version 4 keeps names in UTF-16, two bytes a letter, so the text is searched with its
    // zero bytes and an explicit length of 8. The check below matters because a replace that finds
    // nothing would leave the profile as it was without a word.
    const QByteArray utf16Test("\0T\0e\0s\0t", 8);
    QVERIFY(renamed.contains(utf16Test));
    // The new name is as long as the old, so the file size and the offsets in the tag table still
    // hold.
    renamed.replace(utf16Test, QByteArray("\0B\0e\0s\0t", 8));

    QTest::addColumn<QByteArray>("replacement");
    QTest::addColumn<int>("secondsLater");
    QTest::addColumn<QStringList>("listed");
    // Neither size nor time changed: the file is taken as the one read.
    QTest::newRow("same size and time") << renamed << 0 << QStringList{QStringLiteral("Test Lustre")};
    QTest::newRow("modified later") << renamed << 10 << QStringList{QStringLiteral("Best Lustre")};
    QTest::newRow("another size, same time")
        << lutRgbOutputProfile(2) << 0 << QStringList{QStringLiteral("Test Lustre v2")};
    QTest::newRow("no longer a paper's") << matrixRgbDisplayProfile() << 10 << QStringList();
}

void TestColourEngine::paperProfilesRereadWhenChanged()
{
    QFETCH(QByteArray, replacement);
    QFETCH(int, secondsLater);
    QFETCH(QStringList, listed);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("lustre.icc"));
    QVERIFY(writeFile(path, lutRgbOutputProfile(4)));
    // The first file's time is the base for the second's: adding 0 seconds gives a file that looks
    // unchanged, adding 10 one that looks newer, whatever the clock did meanwhile.
    const QDateTime written = QFileInfo(path).lastModified();
    const auto descriptions = [&] {
        QStringList names;
        for (const lf::ProfileFile &profile : lf::rgbOutputProfiles({folder.path()}))
            names.append(profile.description);
        return names;
    };
    // This first listing is needed, not just a check: it lets the engine read the file once, so
    // that the next call can show whether it reads it again.
    QCOMPARE(descriptions(), QStringList{QStringLiteral("Test Lustre")});

    QVERIFY(writeFile(path, replacement));
    QFile file(path);
    // ReadWrite opens the file without emptying it, which WriteOnly alone would do, and the time
    // is set while it is open. This comes after the writing, which sets a time of its own.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(written.addSecs(secondsLater), QFileDevice::FileModificationTime));
    file.close();
    QCOMPARE(descriptions(), listed);
}

LF_TEST_MAIN(TestColourEngine)
#include "tst_colourengine.moc"
