#include "core/picture/picturereader.h"

#include "core/colour/colourengine.h"
#include "core/concurrency/workpools.h"
#include "core/picture/embeddedcolour.h"
#include "core/picture/pictureheader.h"
#include "core/files/safefile.h"

#include <QColorSpace>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtPlugin>

#include <algorithm>
#include <atomic>

// HEIC and HEIF (heifimageplugin.cpp). Imported here so that every program
// that reads pictures through this reader has it, for every QImageReader.
Q_IMPORT_PLUGIN(HeifImagePlugin)

namespace {

// Qt refuses images above 128 MiB by default, a 34 megapixel photograph.
// Set as the program loads, before any reader runs: room for the largest
// picture at 16 bits a channel (8 bytes a pixel), the deepest format read.
constexpr int allocationLimitMiB = int(PictureReader::maxPixels * 8 / (1024 * 1024)) + 1;
[[maybe_unused]] const bool allocationLimitSet = [] {
    QImageReader::setAllocationLimit(allocationLimitMiB);
    return true;
}();

// The first bytes of picture formats that exist, whether or not a reader for
// them is installed: such a file is a picture of a format without support,
// anything else is not a picture at all.
bool looksLikeAPicture(const QByteArray &head)
{
    static const QByteArray signatures[] = {
        QByteArrayLiteral("\xFF\xD8\xFF"),                 // JPEG
        QByteArrayLiteral("\x89PNG\r\n\x1A\n"),          // PNG
        QByteArrayLiteral("GIF87a"),                       // GIF
        QByteArrayLiteral("GIF89a"),
        QByteArrayLiteral("II*\0"),                        // TIFF, and raw formats built on it
        QByteArrayLiteral("MM\0*"),
        QByteArrayLiteral("8BPS"),                         // Photoshop
        QByteArrayLiteral("\xFF\x0A"),                     // JPEG XL codestream
        QByteArrayLiteral("\x76\x2F\x31\x01"),             // OpenEXR
        QByteArrayLiteral("\0\0\0\x0CjP  \r\n\x87\n"),     // JPEG 2000
        QByteArrayLiteral("\0\0\0\x0CJXL \r\n\x87\n"),     // JPEG XL container
    };
    for (const QByteArray &signature : signatures)
        if (head.startsWith(signature))
            return true;
    if (head.startsWith("RIFF") && head.mid(8, 4) == "WEBP")
        return true;
    // ISO base media files (HEIF, AVIF): a "ftyp" box naming an image brand.
    if (head.mid(4, 4) == "ftyp") {
        const QByteArray brand = head.mid(8, 4);
        for (const char *image : {"heic", "heix", "heim", "heis", "hevc", "hevx", "mif1", "msf1", "avif", "avis"})
            if (brand == image)
                return true;
    }
    return false;
}

PictureFailure whyNoReader(QIODevice *file)
{
    if (!file->seek(0))
        return PictureFailure::Unreadable;
    return looksLikeAPicture(file->read(16)) ? PictureFailure::UnsupportedFormat : PictureFailure::NotAPicture;
}

using Cancelled = std::function<bool()>;

std::function<void(const QString &)> &openedHook()
{
    static std::function<void(const QString &)> hook;
    return hook;
}

bool isCancelled(const Cancelled &cancelled)
{
    return cancelled && cancelled();
}

// The formats the screen and the PDF engine take as they are: 8 bits a
// channel, premultiplied when transparent. Deeper, grey and other formats
// would be converted by every paint or by QPixmap, into a second full copy.
QImage::Format displayFormat(const QImage &image)
{
    return image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
}

// The picture turned a quarter clockwise after mirroring it horizontally
// and/or vertically as asked: dst(x, y) = src(h ? W-1-y : y, v ? x : H-1-x).
// Covers every orientation with a quarter turn (mirror and flip together
// make the anticlockwise turn). Tiles keep reads and writes in the cache;
// bands of rows run in parallel, so the turn costs a fraction of the decode.
QImage turnedQuarter(const QImage &src, bool horizontally, bool vertically, const Cancelled &cancelled)
{
    const int w = src.width();
    const int h = src.height();
    QImage dst(h, w, src.format());
    if (dst.isNull())
        return dst;
    const uchar *srcBits = src.constBits();
    const qsizetype srcStride = src.bytesPerLine();
    uchar *dstBits = dst.bits();
    const qsizetype dstStride = dst.bytesPerLine();
    constexpr int tile = 64;
    const bool done = lf::forEachBand(w, cancelled, [&](int first, int count) {
        for (int y0 = first; y0 < first + count; y0 += tile) {
            const int y1 = std::min(y0 + tile, first + count);
            for (int x0 = 0; x0 < h; x0 += tile) {
                const int x1 = std::min(x0 + tile, h);
                for (int x = x0; x < x1; ++x) {
                    const int sy = vertically ? x : h - 1 - x;
                    const auto *line = reinterpret_cast<const quint32 *>(srcBits + sy * srcStride);
                    for (int y = y0; y < y1; ++y) {
                        const int sx = horizontally ? w - 1 - y : y;
                        reinterpret_cast<quint32 *>(dstBits + y * dstStride)[x] = line[sx];
                    }
                }
            }
        }
    });
    if (!done)
        return QImage();
    dst.setColorSpace(src.colorSpace());
    dst.setDotsPerMeterX(src.dotsPerMeterY());
    dst.setDotsPerMeterY(src.dotsPerMeterX());
    return dst;
}

// Stands the picture (of a 32-bit format) upright as its file says.
// Applied here rather than by Qt's auto-transform, which drops the colour
// space on the quarter turns (every portrait shot upright) in Qt 6.4, and
// turns on one thread only.
void applyOrientation(QImage &image, QImageIOHandler::Transformations orientation, const Cancelled &cancelled)
{
    const bool horizontally = orientation & QImageIOHandler::TransformationMirror;
    const bool vertically = orientation & QImageIOHandler::TransformationFlip;
    if (orientation & QImageIOHandler::TransformationRotate90) {
        // Null when there is no memory for the turned copy, or it was given up.
        image = turnedQuarter(image, horizontally, vertically, cancelled);
    } else if (horizontally || vertically) {
        image = std::move(image).mirrored(horizontally, vertically); // in place
    }
}

// EXIF's orientation numbers as Qt names them.
QImageIOHandler::Transformations fromExif(int orientation)
{
    switch (orientation) {
    case 2:
        return QImageIOHandler::TransformationMirror;
    case 3:
        return QImageIOHandler::TransformationRotate180;
    case 4:
        return QImageIOHandler::TransformationFlip;
    case 5:
        return QImageIOHandler::TransformationFlipAndRotate90;
    case 6:
        return QImageIOHandler::TransformationRotate90;
    case 7:
        return QImageIOHandler::TransformationMirrorAndRotate90;
    case 8:
        return QImageIOHandler::TransformationRotate270;
    default:
        return QImageIOHandler::TransformationNone;
    }
}

// Converts the decoded picture into sRGB through its embedded profile (or
// the colour space Qt found without one, such as PNG's gamma and
// chromaticities). False when a profile is there but cannot be used: the
// picture's numbers are then taken as sRGB.
bool toSRgb(QImage &image, const QByteArray &embeddedIcc, QImage::Format target)
{
    const QColorSpace declared = image.colorSpace();
    if (embeddedIcc.isEmpty() && (!declared.isValid() || declared == QColorSpace(QColorSpace::SRgb)))
        return true;
    if (declared == QColorSpace(QColorSpace::SRgb))
        return true; // the common sRGB profile: nothing to convert
    const lf::ColourProfile profile =
        lf::ColourProfile::fromIcc(embeddedIcc.isEmpty() ? declared.iccProfile() : embeddedIcc);
    // Deep pictures are converted at their own precision, then reduced;
    // others are reduced first, so the conversion touches 4 bytes a pixel.
    if (profile.space() == lf::ColourProfile::Space::Rgb && image.depth() != 64 && image.format() != target)
        image.convertTo(target);
    if (lf::convertToSRgb(image, profile))
        return true;
    image.setColorSpace(QColorSpace::SRgb);
    return false;
}

} // namespace

QImageIOHandler::Transformations PictureReader::orientation(QImageReader &reader, const lf::PictureHeader &header)
{
    const QImageIOHandler::Transformations reported = reader.transformation();
    if (reported != QImageIOHandler::TransformationNone)
        return reported;
    // Qt's PNG and WebP readers do not look at the EXIF chunk of those
    // formats, though phones and tag editors write it there.
    const QByteArray format = reader.format();
    if (format != "png" && format != "webp")
        return reported;
    return fromExif(header.orientation);
}

PictureRead PictureReader::read(const QString &path, const QSize &fitInto, const std::function<bool()> &cancelled)
{
    PictureRead result;
    // A FIFO, device or socket put where a picture was is not a picture, and
    // opening or reading it must not wait for a writer that never comes.
    QFile file;
    switch (lf::openRegularFile(file, path)) {
    case lf::OpenedFile::Opened:
        break;
    case lf::OpenedFile::NotAFile:
        result.failure = PictureFailure::NotAPicture;
        return result;
    case lf::OpenedFile::Failed:
        result.failure = PictureFailure::Unreadable;
        return result;
    }
    // What is told of the file is told of the one opened.
    result.file = lf::stampOf(file);
    if (openedHook())
        openedHook()(path);
    // Its header (orientation, colour, damage) read once, from the bytes of
    // the file opened: the format is told by the bytes alone, as the name's
    // extension would tell it anyway for every format read here.
    lf::PictureHeader header = lf::readPictureHeader(&file);
    if (header.damaged) {
        result.failure = PictureFailure::Unreadable;
        return result;
    }
    QImageReader reader(&file);
    reader.setAutoTransform(false); // applyOrientation does it
    if (!reader.canRead()) {
        result.failure = whyNoReader(&file);
        return result;
    }
    // Told once: a handler that has read its file may no longer tell it.
    const QByteArray format = reader.format();
    if (format == "heif" && reader.text(QStringLiteral("Items")).toLongLong() > maxItems) {
        result.failure = PictureFailure::TooComplex;
        return result;
    }
    // A HEIF grid's tiles go onto the canvas its data declares, whatever
    // size the file gives: that canvas is what memory must hold.
    if (format == "heif") {
        const QStringList canvas = reader.text(QStringLiteral("Canvas")).split(QLatin1Char('x'));
        if (canvas.size() == 2 && canvas[0].toLongLong() * canvas[1].toLongLong() > maxPixels) {
            result.failure = PictureFailure::TooLarge;
            return result;
        }
    }
    // The size as stored, before the orientation is applied.
    const QSize stored = reader.size();
    if (stored.isValid() && qint64(stored.width()) * stored.height() > maxPixels) {
        result.failure = PictureFailure::TooLarge;
        return result;
    }
    const QImageIOHandler::Transformations orientation = PictureReader::orientation(reader, header);
    // The box to fit, in the picture's stored orientation.
    QSize box = fitInto;
    if (box.isValid() && (orientation & QImageIOHandler::TransformationRotate90))
        box.transpose();
    if (box.isValid() && stored.isValid() && (stored.width() > box.width() || stored.height() > box.height()))
        reader.setScaledSize(stored.scaled(box, Qt::KeepAspectRatio));
    const lf::EmbeddedColour &embedded = header.colour;
    QImage image;
    if (embedded.cmyk && !embedded.icc.isEmpty()) {
        // Qt would turn the inks into RGB by a formula; the profile knows better.
        image = lf::readCmykPicture(embedded, box);
        result.profileIgnored = image.isNull() && !lf::ColourProfile::fromIcc(embedded.icc).isValid();
    } else if ((format == "jpeg" || format == "jpg") && !embedded.icc.isEmpty()
               && QColorSpace::fromIccProfile(embedded.icc) != QColorSpace(QColorSpace::SRgb)) {
        // Converted as it is decoded, so the conversion hides behind the decode.
        const lf::ColourProfile profile = lf::ColourProfile::fromIcc(embedded.icc);
        if (profile.isValid())
            image = lf::readJpegInSRgb(embedded, profile, box);
    }
    // A decoder kept past the header, and the file's mapped pages with it,
    // are not needed by Qt's reader, nor while the picture is turned.
    header.colour.opened.reset();
    const bool converted = !image.isNull();
    if (!converted)
        image = reader.read();
    if (image.isNull()) {
        if (reader.error() == QImageReader::UnsupportedFormatError)
            result.failure = PictureFailure::UnsupportedFormat;
        // No memory for even one copy: beyond the readers' limit that is
        // told without asking for the memory.
        else if (stored.isValid()
                 && (qint64(stored.width()) * stored.height() * 4
                         > qint64(QImageReader::allocationLimit()) * 1024 * 1024
                     || QImage(stored, QImage::Format_ARGB32).isNull()))
            result.failure = PictureFailure::TooLarge;
        else
            result.failure = PictureFailure::Unreadable;
        return result;
    }
    const auto giveUp = [&result] {
        result.failure = PictureFailure::Cancelled;
        return result;
    };
    if (isCancelled(cancelled))
        return giveUp();
    const QImage::Format target = displayFormat(image);
    if (!converted && header.profileDamaged) {
        image.setColorSpace(QColorSpace::SRgb);
        result.profileIgnored = true;
    } else if (!converted && !result.profileIgnored) {
        result.profileIgnored = !toSRgb(image, embedded.icc, target);
    }
    if (isCancelled(cancelled))
        return giveUp();
    if (image.format() != target)
        image.convertTo(target);
    applyOrientation(image, orientation, cancelled);
    if (isCancelled(cancelled))
        return giveUp();
    if (image.isNull()) {
        result.failure = PictureFailure::TooLarge;
        return result;
    }
    result.image = std::move(image);
    return result;
}

void PictureReader::setOpenedHookForTesting(std::function<void(const QString &path)> hook)
{
    openedHook() = std::move(hook);
}

QString PictureReader::failureText(PictureFailure failure)
{
    switch (failure) {
    case PictureFailure::None:
        return QString();
    case PictureFailure::NotAPicture:
        return tr("it is not a picture");
    case PictureFailure::UnsupportedFormat:
        return tr("its picture format is not supported");
    case PictureFailure::TooLarge:
        return tr("it is too large for memory");
    case PictureFailure::TooComplex:
        return tr("it is too complex to show");
    case PictureFailure::Unreadable:
        return tr("it cannot be read");
    case PictureFailure::Cancelled:
        return QString(); // never shown: nobody waits for a cancelled read
    }
    return QString();
}

QString PictureReader::cannotShowMessage(const QString &fileName, PictureFailure failure)
{
    return tr("Cannot show %1: %2.").arg(fileName, failureText(failure));
}

QString PictureReader::profileIgnoredMessage(const QString &fileName)
{
    return tr("%1: its colour profile is damaged; shown as sRGB.").arg(fileName);
}

QStringList PictureReader::nameFilters()
{
    return {QStringLiteral("*.png"), QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"),
            QStringLiteral("*.bmp"), QStringLiteral("*.tif"), QStringLiteral("*.tiff"),
            QStringLiteral("*.webp"), QStringLiteral("*.heic"), QStringLiteral("*.heif")};
}
