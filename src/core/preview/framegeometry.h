#pragma once

// The crop frame's geometry, free of any widget so that it can be tested and
// measured on its own. Units are picture pixels (the scene's units).

#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <Qt>

#include <optional>

// The part of the crop frame under a point; the values are fixed.
enum class FrameZone {
    Inside = 0,
    Right = 1,
    TopRight = 2,
    Top = 3,
    TopLeft = 4,
    Left = 5,
    BottomLeft = 6,
    Bottom = 7,
    BottomRight = 8,
    Outside = 9,
};

namespace lf {

// A frame given by its four edges (right = x + width, bottom = y + height).
struct FrameEdges
{
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

// Distance (scene units, exclusive) within which a point counts as on a line
// when no view tells how large a screen pixel is.
inline constexpr double kFrameGrip = 5.0;

// The band around the frame's lines that grabs them, in screen pixels
// whatever the zoom: on a 24-megapixel picture a few picture pixels would be
// less than one screen pixel.
inline constexpr double kFrameGripScreenPixels = 6.0;

// The largest 4:5 frame centred in a w x h picture, every division
// truncating: the frame a picture starts with.
QRect initialFrame(int w, int h);

// The centred 4:5 part of a w x h picture, rounded to the nearest pixel:
// what is printed when no frame is shown.
QRect centredCrop(int w, int h);

// Rounds each of x, y, width and height on its own (add 0.5, truncate).
QRect roundedFrame(const QRectF &frame);

// The pixels a frame selects from a picture of the given size: the frame
// rounded as above, then moved back inside the picture where rounding
// alone pushed it one pixel past the right or bottom edge.
QRect frameCrop(const QRectF &frame, const QSize &picture);

// Classifies a scene point against a frame rectangle; a point within grip
// (exclusive) of a line is on it.
FrameZone zoneAt(const QRectF &frame, double px, double py, double grip = kFrameGrip);

// The cursor shown over a zone.
Qt::CursorShape cursorForZone(FrameZone zone);

// The frame a drag proposes: the edges at the press moved or scaled (keeping
// the aspect) by the drag (dx, dy) from the press point. Outside proposes the
// edges at the press unchanged. A corner takes its scale from the drag along
// the diagonal of the frame's shape: 4:5, or 5:4 when turned.
FrameEdges proposedFrame(FrameZone zone, const FrameEdges &start, double dx, double dy, bool turned = false);

// The smallest frame a drag may leave: 20 x 25 pixels, or the picture's
// initial frame when that is smaller, so that a frame never collapses or
// turns inside out. A turned (5:4) frame's is the same on its side.
QSizeF minimumFrameSize(const QRectF &bounds, bool turned = false);

// Places a proposed frame inside the picture bounds: a frame larger than the
// picture or smaller than the minimum is refused (no value); otherwise the
// frame keeps its size and is pushed back inside at any edge it crosses.
std::optional<QRectF> fittedFrame(const FrameEdges &proposed, const QRectF &bounds, bool turned = false);

// Keys move and resize the frame in whole picture pixels, so that a key and
// its opposite cancel exactly, whatever the zoom, and the frame stays on the
// pixels printing takes.

// Picture pixels one arrow key moves the frame: one screen pixel of a view
// where a screen pixel spans screenPixel picture pixels, rounded, at least
// one; ten times as far when far (Shift).
int keyMoveStep(double screenPixel, bool far);

// Picture pixels + or - changes the frame's width by: about kKeyResizeScreenPixels
// screen pixels, in whole steps of 8 (the height then changes by whole steps
// of 10, so the frame stays 4:5 on whole pixels about a whole-pixel centre).
inline constexpr double kKeyResizeScreenPixels = 10.0;
int keyResizeStep(double screenPixel);

// The frame on whole picture pixels: rounded as printing rounds it and kept
// inside the bounds (whole pixels themselves).
QRect snappedFrame(const QRectF &frame, const QRect &bounds);

// The frame, snapped, moved by (dx, dy) whole pixels and pushed back inside
// the bounds where it would cross them.
QRect movedFrame(const QRectF &frame, int dx, int dy, const QRect &bounds);

// The frame, snapped, resized about its centre by widthChange picture pixels
// (a multiple of 8) to an exact 4:5 frame, kept between the minimum size and
// the picture's initial frame (the largest), and pushed back inside the
// bounds. A turned (5:4) frame is resized the same way on its side: its
// height changes by widthChange.
QRect resizedFrame(const QRectF &frame, int widthChange, const QRect &bounds, bool turned = false);

} // namespace lf
