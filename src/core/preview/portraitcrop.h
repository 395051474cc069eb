#pragma once

// A picture's crop as the preview keeps it and printing takes it: the frame,
// which way round it stands, and where the two narrower sizes trim it. The
// geometry here is free of widgets; units are upright picture pixels.

#include <QRect>
#include <QRectF>
#include <QSize>

#include <optional>

namespace lf {

// The sizes printed from a strip of the frame rather than the whole of it.
enum class Trim { Size11x14 = 0, Size5x7 = 1 };
inline constexpr int TrimCount = 2;

// Where each trim sits along the frame's short side: its leading edge (left
// in a 4:5 frame, top in a 5:4 one) in pixels from the frame's, or -1 for
// the centred strip printing has always taken.
struct CropStrips
{
    int strip11x14 = -1;
    int strip5x7 = -1;

    int offset(Trim trim) const { return trim == Trim::Size11x14 ? strip11x14 : strip5x7; }
    void setOffset(Trim trim, int value) { (trim == Trim::Size11x14 ? strip11x14 : strip5x7) = value; }
    bool operator==(const CropStrips &other) const
    {
        return strip11x14 == other.strip11x14 && strip5x7 == other.strip5x7;
    }
    bool operator!=(const CropStrips &other) const { return !(*this == other); }
};

// One picture's crop: the frame over the upright picture, turned (5:4
// instead of 4:5) or not, and its trims.
struct PortraitCrop
{
    QRectF frame;
    bool turned = false;
    CropStrips strips;

    bool operator==(const PortraitCrop &other) const
    {
        return frame == other.frame && turned == other.turned && strips == other.strips;
    }
    bool operator!=(const PortraitCrop &other) const { return !(*this == other); }
};

// A trim's aspect, short side over long side: 792/1008 and 360/504.
double trimAspect(Trim trim);
// The trim a cell of that size (either way up) prints from: none for the
// 4:5 sizes (aspect above 0.79), the 11x14 strip down to 0.75, else 5x7.
std::optional<Trim> trimForCell(const QSize &cell);
// The trim's name on screen and in the ledger: "11x14", "5x7".
const char *trimName(Trim trim);

// The largest frame of the crop's shape (5:4 when turned) centred in a w x h
// picture, truncating as the upright frame does: a turned frame is the
// upright frame of the picture on its side, put back.
QRect initialFrame(int w, int h, bool turned);
// The centred part of that shape rounded to the nearest pixel.
QRect centredCrop(int w, int h, bool turned);

// The frame turned to the other shape about its centre, as large as the
// picture allows, moved back inside where the larger frame would cross an
// edge; whole pixels.
QRect turnedFrame(const QRectF &frame, bool toTurned, const QRect &bounds);

// The strip of a crop of cropSize pixels that a cell of aspect g (at most
// 0.79) prints, in the crop's pixels: the full long side by round(L x g)
// across, at offset along the short side (-1: centred, exactly as printing
// has always placed it, (0.8 - g) x 0.5 x L + 0.5 truncated), kept inside.
QRect stripRegion(const QSize &cropSize, double g, int offset);
// The same for a trim.
QRect trimRegion(const QSize &cropSize, Trim trim, const CropStrips &strips);
// The source region a cell of cellSize prints from a crop: a null rectangle
// for the whole crop, else its trim.
QRect cellRegion(const QSize &cellSize, const QSize &cropSize, const CropStrips &strips);

// A trim's offset moved by delta whole pixels along the short side from
// where it sits now (the centred place when -1), kept inside the crop.
int movedStrip(const QSize &cropSize, Trim trim, const CropStrips &strips, int delta);
// Where a trim sits relative to its centred place: negative before it (left
// or up), 0 centred, positive after.
int stripShift(const QSize &cropSize, Trim trim, const CropStrips &strips);

// The strip offsets scaled to a copy of the crop of another size (a preview
// at screen resolution); centred strips stay centred.
CropStrips scaledStrips(const CropStrips &strips, const QSize &from, const QSize &to);

} // namespace lf
