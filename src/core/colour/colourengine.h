#pragma once

// The program's one colour engine, on Little CMS: pictures into sRGB as they
// are read, sRGB portraits into a printer's profile as they are printed, and
// the soft proof of what that paper will show.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace lf {

// An ICC profile opened by Little CMS; cheap to copy (shared), usable from
// any thread. A default-constructed or damaged one is invalid.
class ColourProfile
{
public:
    enum class Space { Other, Grey, Rgb, Cmyk };

    ColourProfile() = default;
    static ColourProfile fromIcc(const QByteArray &icc);
    static ColourProfile fromFile(const QString &path);
    static ColourProfile sRgb();

    bool isValid() const { return bool(d); }
    Space space() const;
    // A profile of a printing device ('prtr' class), as paper profiles are.
    bool isOutput() const;
    // The profile's own name for itself (its description tag); may be empty.
    QString description() const;

    void *handle() const { return d.get(); } // cmsHPROFILE

private:
    std::shared_ptr<void> d;
};

// The intents the print path offers, in the order of their combo box.
enum class RenderingIntent { Perceptual = 0, RelativeColorimetric = 1 };

// How a portrait goes onto a paper: its profile (invalid: the printer
// manages colour and gets sRGB), intent and black point compensation.
struct PrinterColour
{
    ColourProfile profile;
    RenderingIntent intent = RenderingIntent::RelativeColorimetric;
    bool blackPointCompensation = false;

    bool managed() const { return profile.isValid(); }
};

// Converts the picture's pixels from source into sRGB with the relative
// colorimetric intent, over bands of rows in parallel. Takes RGB images of
// any Qt format and grey ones (Grayscale8/16) with a grey profile; the
// result is RGB32 or ARGB32_Premultiplied (alpha kept), tagged sRGB. False,
// image unchanged, when the profile does not describe such pixels.
bool convertToSRgb(QImage &image, const ColourProfile &source);

// CMYK samples (8 bits each, 4 a pixel, rows stride bytes apart; inverted
// as Adobe writes them: 0 is full ink) converted from source into a new
// RGB32 sRGB image, relative colorimetric, over bands in parallel. Null
// when source is not a CMYK profile or memory runs out.
QImage cmykToSRgb(const uchar *cmyk, int width, int height, qsizetype stride, bool inverted,
                  const ColourProfile &source);

// Converts rows into sRGB while the caller decodes the next ones: each batch
// handed over is converted on other threads, so a decoder on one thread is
// not kept waiting by the conversion. Relative colorimetric.
class RowConverter
{
public:
    enum class Input {
        Rgb32,          // the target's own rows, converted in place
        Cmyk,           // 4 bytes a pixel, 0 meaning no ink
        InvertedCmyk,   // 4 bytes a pixel, 0 meaning full ink (Adobe's CMYK JPEGs)
        Grey            // 1 byte a pixel
    };
    // target: an RGB32 image of the picture's size, which the converter fills.
    RowConverter(const ColourProfile &source, Input input, QImage &target);
    ~RowConverter();
    RowConverter(const RowConverter &) = delete;
    RowConverter &operator=(const RowConverter &) = delete;

    // False when the profile does not describe such pixels.
    bool isValid() const;
    // Queues the conversion of count rows from firstRow; rows (stride apart)
    // must stay as they are until finish returns. For Rgb32, rows are the
    // target's.
    void convert(const uchar *rows, qsizetype stride, int firstRow, int count);
    // Waits for every queued batch.
    void finish();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// The sRGB portrait in the printer's numbers (RGB32 or ARGB32_Premultiplied,
// untagged: device values): converted once, with the colour's intent and
// black point compensation. The image itself when the colour is unmanaged.
QImage toPrinter(const QImage &sRgb, const PrinterColour &colour);

// The sRGB picture as that paper shows it: sRGB -> printer -> sRGB with the
// paper's white (absolute colorimetric back to the screen). With
// gamutWarning, colours the paper cannot reach are painted warningColour.
QImage softProof(const QImage &sRgb, const PrinterColour &colour, bool gamutWarning);
inline constexpr QRgb gamutWarningColour = 0xFFFF00FF; // magenta, as proofing tools paint it

// An ICC profile file found in a folder.
struct ProfileFile
{
    QString path;
    QString description; // or the file name when the profile names nothing
};

// The folders where users and the system keep ICC profiles: ~/.local/share/icc,
// ~/.color/icc, /usr/share/color/icc.
QStringList iccFolders();
// Every RGB output profile under folders (sub-folders too), by description.
QList<ProfileFile> rgbOutputProfiles(const QStringList &folders = iccFolders());

} // namespace lf
