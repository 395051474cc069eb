#include "core/colour/colourengine.h"

#include "core/concurrency/bandwork.h"
#include "core/concurrency/workpools.h"

#include <QColorSpace>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

#include <lcms2.h>

#include <algorithm>
#include <memory>

namespace lf {

namespace {

// A damaged profile is the file's problem, said once to the user by the
// reader; Little CMS's own complaints would only reach a terminal.
[[maybe_unused]] const bool quietEngine = [] {
    cmsSetLogErrorHandler(nullptr);
    // The gamut warning's colour, in the output's channel order (R, G, B).
    cmsUInt16Number alarm[cmsMAXCHANNELS] = {};
    alarm[0] = quint16(qRed(gamutWarningColour) * 257);
    alarm[1] = quint16(qGreen(gamutWarningColour) * 257);
    alarm[2] = quint16(qBlue(gamutWarningColour) * 257);
    cmsSetAlarmCodes(alarm);
    return true;
}();

// Qt's 32-bit formats as bytes in memory: B, G, R, A on little-endian
// machines, A, R, G, B on big-endian ones.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr cmsUInt32Number pixel32 = TYPE_BGRA_8;
#else
constexpr cmsUInt32Number pixel32 = TYPE_ARGB_8;
#endif

using Transform = std::unique_ptr<void, void (*)(cmsHTRANSFORM)>;

Transform makeTransform(cmsHTRANSFORM transform)
{
    return Transform(transform, [](cmsHTRANSFORM t) {
        if (t)
            cmsDeleteTransform(t);
    });
}

// Transforms rows of src into dst (they may be the same image), band by band.
void transformRows(cmsHTRANSFORM transform, const uchar *src, qsizetype srcStride, uchar *dst,
                   qsizetype dstStride, int width, int height)
{
    lf::forEachBand(height, [&](int first, int count) {
        cmsDoTransformLineStride(transform, src + first * srcStride, dst + first * dstStride,
                                 cmsUInt32Number(width), cmsUInt32Number(count), cmsUInt32Number(srcStride),
                                 cmsUInt32Number(dstStride), 0, 0);
    });
}

bool isDeep(QImage::Format format)
{
    return format == QImage::Format_RGBX64 || format == QImage::Format_RGBA64
           || format == QImage::Format_RGBA64_Premultiplied;
}

// Converts an RGB image in place through transform (8-bit: pixel32, deep:
// TYPE_RGBA_16 as Qt's 64-bit formats lay out). Alpha is left as it is, so
// premultiplied pixels are unpremultiplied around the transform.
void transformRgbInPlace(QImage &image, cmsHTRANSFORM transform8, cmsHTRANSFORM transform16)
{
    const QImage::Format format = image.format();
    if (isDeep(format)) {
        if (format == QImage::Format_RGBA64_Premultiplied)
            image.convertTo(QImage::Format_RGBA64);
        transformRows(transform16, image.constBits(), image.bytesPerLine(), image.bits(), image.bytesPerLine(),
                      image.width(), image.height());
        return;
    }
    const bool premultiplied = format == QImage::Format_ARGB32_Premultiplied;
    if (premultiplied || (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32))
        image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    uchar *bits = image.bits(); // detaches: the image is ours alone from here
    transformRows(transform8, bits, image.bytesPerLine(), bits, image.bytesPerLine(), image.width(), image.height());
    if (premultiplied)
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
}

cmsUInt32Number intentOf(RenderingIntent intent)
{
    return intent == RenderingIntent::Perceptual ? INTENT_PERCEPTUAL : INTENT_RELATIVE_COLORIMETRIC;
}

// The printer's 32-bit picture: its own copy, 8 bits a channel.
QImage printable32(const QImage &image)
{
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

} // namespace

ColourProfile ColourProfile::fromIcc(const QByteArray &icc)
{
    ColourProfile profile;
    if (icc.isEmpty())
        return profile;
    cmsHPROFILE handle = cmsOpenProfileFromMem(icc.constData(), cmsUInt32Number(icc.size()));
    if (handle)
        profile.d = std::shared_ptr<void>(handle, [](void *p) { cmsCloseProfile(p); });
    return profile;
}

ColourProfile ColourProfile::fromFile(const QString &path)
{
    QFile file(path);
    // A profile is kilobytes, a large LUT one a few megabytes.
    constexpr qint64 largestProfile = 64 << 20;
    if (!file.open(QIODevice::ReadOnly) || file.size() > largestProfile)
        return ColourProfile();
    return fromIcc(file.readAll());
}

ColourProfile ColourProfile::sRgb()
{
    static const ColourProfile profile = [] {
        ColourProfile p;
        p.d = std::shared_ptr<void>(cmsCreate_sRGBProfile(), [](void *h) { cmsCloseProfile(h); });
        return p;
    }();
    return profile;
}

ColourProfile::Space ColourProfile::space() const
{
    if (!d)
        return Space::Other;
    switch (cmsGetColorSpace(d.get())) {
    case cmsSigGrayData:
        return Space::Grey;
    case cmsSigRgbData:
        return Space::Rgb;
    case cmsSigCmykData:
        return Space::Cmyk;
    default:
        return Space::Other;
    }
}

bool ColourProfile::isOutput() const
{
    return d && cmsGetDeviceClass(d.get()) == cmsSigOutputClass;
}

namespace {

QString descriptionOf(cmsHPROFILE profile)
{
    const cmsUInt32Number length = cmsGetProfileInfo(profile, cmsInfoDescription, "en", "US", nullptr, 0);
    if (length < sizeof(wchar_t))
        return QString();
    std::wstring text(length / sizeof(wchar_t), L'\0');
    cmsGetProfileInfo(profile, cmsInfoDescription, "en", "US", text.data(), length);
    return QString::fromWCharArray(text.c_str()).trimmed();
}

} // namespace

QString ColourProfile::description() const
{
    return d ? descriptionOf(d.get()) : QString();
}

bool convertToSRgb(QImage &image, const ColourProfile &source)
{
    if (!source.isValid() || image.isNull())
        return false;
    const ColourProfile sRgb = ColourProfile::sRgb();
    const bool grey = image.format() == QImage::Format_Grayscale8 || image.format() == QImage::Format_Grayscale16;
    if (source.space() == ColourProfile::Space::Grey) {
        if (!grey)
            return false;
        const bool deep = image.format() == QImage::Format_Grayscale16;
        const Transform transform = makeTransform(cmsCreateTransform(
            source.handle(), deep ? TYPE_GRAY_16 : TYPE_GRAY_8, sRgb.handle(), pixel32, INTENT_RELATIVE_COLORIMETRIC, 0));
        if (!transform)
            return false;
        QImage rgb(image.size(), QImage::Format_RGB32);
        if (rgb.isNull())
            return false;
        rgb.fill(0xFFFFFFFF); // the padding byte, which the transform leaves alone
        transformRows(transform.get(), image.constBits(), image.bytesPerLine(), rgb.bits(), rgb.bytesPerLine(),
                      image.width(), image.height());
        rgb.setDotsPerMeterX(image.dotsPerMeterX());
        rgb.setDotsPerMeterY(image.dotsPerMeterY());
        rgb.setColorSpace(QColorSpace::SRgb);
        image = std::move(rgb);
        return true;
    }
    if (source.space() != ColourProfile::Space::Rgb || grey)
        return false;
    const bool deep = isDeep(image.format());
    // Deep pictures through the unoptimised pipeline: Little CMS's 16-bit
    // shortcut loses several levels in dark channels, the precision such a
    // file is delivered for.
    const Transform transform = makeTransform(cmsCreateTransform(source.handle(), deep ? TYPE_RGBA_16 : pixel32,
                                                                 sRgb.handle(), deep ? TYPE_RGBA_16 : pixel32,
                                                                 INTENT_RELATIVE_COLORIMETRIC,
                                                                 deep ? cmsFLAGS_NOOPTIMIZE : 0));
    if (!transform)
        return false;
    transformRgbInPlace(image, deep ? nullptr : transform.get(), deep ? transform.get() : nullptr);
    image.setColorSpace(QColorSpace::SRgb);
    return true;
}

QImage cmykToSRgb(const uchar *cmyk, int width, int height, qsizetype stride, bool inverted,
                  const ColourProfile &source)
{
    if (source.space() != ColourProfile::Space::Cmyk)
        return QImage();
    const Transform transform =
        makeTransform(cmsCreateTransform(source.handle(), inverted ? TYPE_CMYK_8_REV : TYPE_CMYK_8,
                                         ColourProfile::sRgb().handle(), pixel32, INTENT_RELATIVE_COLORIMETRIC, 0));
    if (!transform)
        return QImage();
    QImage rgb(width, height, QImage::Format_RGB32);
    if (rgb.isNull())
        return rgb;
    uchar *bits = rgb.bits();
    const qsizetype rgbStride = rgb.bytesPerLine();
    lf::forEachBand(height, [&](int first, int count) {
        // The padding byte first, which the transform leaves alone.
        for (int y = first; y < first + count; ++y)
            std::fill_n(reinterpret_cast<quint32 *>(bits + y * rgbStride), width, 0xFFFFFFFFu);
        cmsDoTransformLineStride(transform.get(), cmyk + first * stride, bits + first * rgbStride,
                                 cmsUInt32Number(width), cmsUInt32Number(count), cmsUInt32Number(stride),
                                 cmsUInt32Number(rgbStride), 0, 0);
    });
    rgb.setColorSpace(QColorSpace::SRgb);
    return rgb;
}

struct RowConverter::Private
{
    Transform transform{nullptr, [](cmsHTRANSFORM) {}};
    QImage *target = nullptr;
    bool fillPadding = false;
    // The batches, on the Bands pool; those no worker has begun by finish()
    // are converted by its caller.
    BandWork batches;
};

RowConverter::RowConverter(const ColourProfile &source, Input input, QImage &target)
    : d(std::make_unique<Private>())
{
    d->target = &target;
    const ColourProfile::Space wanted = input == Input::Rgb32 ? ColourProfile::Space::Rgb
                                        : input == Input::Grey ? ColourProfile::Space::Grey
                                                               : ColourProfile::Space::Cmyk;
    if (source.space() != wanted || target.format() != QImage::Format_RGB32)
        return;
    const cmsUInt32Number format = input == Input::Rgb32          ? pixel32
                                   : input == Input::Grey         ? TYPE_GRAY_8
                                   : input == Input::InvertedCmyk ? TYPE_CMYK_8_REV
                                                                  : TYPE_CMYK_8;
    d->transform = makeTransform(cmsCreateTransform(source.handle(), format, ColourProfile::sRgb().handle(),
                                                    pixel32, INTENT_RELATIVE_COLORIMETRIC, 0));
    d->fillPadding = input != Input::Rgb32;
}

RowConverter::~RowConverter()
{
    finish();
}

bool RowConverter::isValid() const
{
    return bool(d->transform);
}

void RowConverter::convert(const uchar *rows, qsizetype stride, int firstRow, int count)
{
    if (!isValid() || count <= 0)
        return;
    cmsHTRANSFORM transform = d->transform.get();
    uchar *out = d->target->bits() + firstRow * d->target->bytesPerLine();
    const qsizetype outStride = d->target->bytesPerLine();
    const int width = d->target->width();
    const bool fill = d->fillPadding;
    d->batches.add([=] {
        if (fill) // the padding byte, which the transform leaves alone
            for (int y = 0; y < count; ++y)
                std::fill_n(reinterpret_cast<quint32 *>(out + y * outStride), width, 0xFFFFFFFFu);
        cmsDoTransformLineStride(transform, rows, out, cmsUInt32Number(width), cmsUInt32Number(count),
                                 cmsUInt32Number(stride), cmsUInt32Number(outStride), 0, 0);
    });
}

void RowConverter::finish()
{
    d->batches.waitForDone();
}

namespace {

// A copy of an sRGB image through transform, in the image's own format,
// tagged with the colour space the transform's numbers are in.
QImage transformedCopy(const QImage &sRgb, cmsHTRANSFORM transform, const QColorSpace &space)
{
    const bool premultiplied = sRgb.format() == QImage::Format_ARGB32_Premultiplied;
    QImage out = printable32(sRgb);
    transformRgbInPlace(out, transform, nullptr);
    if (premultiplied)
        out.convertTo(QImage::Format_ARGB32_Premultiplied);
    out.setColorSpace(space);
    return out;
}

} // namespace

QImage toPrinter(const QImage &sRgb, const PrinterColour &colour)
{
    if (!colour.managed() || sRgb.isNull())
        return sRgb;
    const cmsUInt32Number flags = colour.blackPointCompensation ? cmsFLAGS_BLACKPOINTCOMPENSATION : 0;
    const Transform transform = makeTransform(cmsCreateTransform(ColourProfile::sRgb().handle(), pixel32,
                                                                 colour.profile.handle(), pixel32,
                                                                 intentOf(colour.intent), flags));
    if (!transform || colour.profile.space() != ColourProfile::Space::Rgb)
        return sRgb;
    return transformedCopy(sRgb, transform.get(), QColorSpace()); // the printer's own numbers, not sRGB
}

QImage softProof(const QImage &sRgb, const PrinterColour &colour, bool gamutWarning)
{
    if (!colour.managed() || sRgb.isNull())
        return sRgb;
    cmsUInt32Number flags = cmsFLAGS_SOFTPROOFING;
    if (gamutWarning)
        flags |= cmsFLAGS_GAMUTCHECK;
    if (colour.blackPointCompensation)
        flags |= cmsFLAGS_BLACKPOINTCOMPENSATION;
    const cmsHPROFILE screen = ColourProfile::sRgb().handle();
    // The print's own intent onto the paper, then the paper's white and
    // black as they are (absolute colorimetric) back to the screen.
    const Transform transform = makeTransform(cmsCreateProofingTransform(
        screen, pixel32, screen, pixel32, colour.profile.handle(), intentOf(colour.intent),
        INTENT_ABSOLUTE_COLORIMETRIC, flags));
    if (!transform)
        return sRgb;
    return transformedCopy(sRgb, transform.get(), QColorSpace::SRgb);
}

QStringList iccFolders()
{
    const QString home = QDir::homePath();
    return {home + QStringLiteral("/.local/share/icc"), home + QStringLiteral("/.color/icc"),
            QStringLiteral("/usr/share/color/icc")};
}

namespace {

// What a profile file in a folder was found to be, with the size and
// modification time of the file as it was read: while both stay, the file
// is not read again.
struct ListedProfile
{
    qint64 size = -1;
    QDateTime modified;
    bool rgbOutput = false;
    QString description;
};

// An RGB profile of a printing device, as its 128-byte header says: the
// device class at byte 12, the colour space at 16, the signature at 36.
bool isRgbOutputHeader(const QByteArray &header)
{
    return header.size() == 128 && header.mid(36, 4) == "acsp" && header.mid(12, 4) == "prtr"
           && header.mid(16, 4) == "RGB ";
}

ListedProfile readListedProfile(const QString &path, const QFileInfo &info)
{
    ListedProfile listed;
    listed.size = info.size();
    listed.modified = info.lastModified();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !isRgbOutputHeader(file.read(128)))
        return listed;
    file.close();
    // A paper profile: opened for its name, which Little CMS reads from
    // the file's tag directory and description tag alone.
    cmsHPROFILE profile = cmsOpenProfileFromFile(QFile::encodeName(path).constData(), "r");
    if (!profile)
        return listed;
    listed.rgbOutput = cmsGetDeviceClass(profile) == cmsSigOutputClass && cmsGetColorSpace(profile) == cmsSigRgbData;
    listed.description = descriptionOf(profile);
    cmsCloseProfile(profile);
    return listed;
}

// The folders are listed on every opening of a print dialog; most of their
// files (display, camera, press profiles) are no paper's, and none changes
// between two openings.
ListedProfile listedProfile(const QString &path, const QFileInfo &info)
{
    static QMutex mutex;
    static QHash<QString, ListedProfile> listed;
    {
        const QMutexLocker lock(&mutex);
        const auto known = listed.constFind(path);
        if (known != listed.constEnd() && known->size == info.size() && known->modified == info.lastModified())
            return *known;
    }
    const ListedProfile fresh = readListedProfile(path, info);
    const QMutexLocker lock(&mutex);
    listed.insert(path, fresh);
    return fresh;
}

} // namespace

QList<ProfileFile> rgbOutputProfiles(const QStringList &folders)
{
    QList<ProfileFile> found;
    QStringList seen;
    for (const QString &folder : folders) {
        QDirIterator it(folder, {QStringLiteral("*.icc"), QStringLiteral("*.icm"), QStringLiteral("*.ICC"),
                                 QStringLiteral("*.ICM")},
                        QDir::Files | QDir::Readable, QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
        while (it.hasNext()) {
            const QString path = it.next();
            const QFileInfo info = it.fileInfo();
            const QString canonical = info.canonicalFilePath();
            if (seen.contains(canonical))
                continue;
            seen.append(canonical);
            const ListedProfile profile = listedProfile(path, info);
            if (!profile.rgbOutput)
                continue;
            found.append({path, profile.description.isEmpty() ? info.fileName() : profile.description});
        }
    }
    std::stable_sort(found.begin(), found.end(), [](const ProfileFile &a, const ProfileFile &b) {
        return QString::localeAwareCompare(a.description, b.description) < 0;
    });
    return found;
}

} // namespace lf
