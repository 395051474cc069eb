/*
 * Computes crop frames of 4:5, or 5:4 when turned, inside a picture, with no state between calls.
 * For the mouse, a zone as zoneAt finds it tells proposedFrame which edges to scale, and
 * fittedFrame shifts the resulting edges into the bounds or refuses them. The keyboard functions
 * work on whole pixels instead: movedFrame and resizedFrame both start from snappedFrame and end
 * flush with an edge rather than refusing.
 */
#include "core/preview/framegeometry.h"

#include <algorithm>
#include <cmath>

namespace lf {

namespace {

// Edges computed as a + dx and b + dx differ from b - a by rounding noise;
// sizes are compared with this slack so a frame as wide as the picture can
// still be moved along it.
constexpr double kSizeSlack = 1e-6;

// Both ends are exclusive, so a grip of 0 matches nothing.
bool near(double v, double line, double grip)
{
    return line - grip < v && v < line + grip;
}

} // namespace

// The largest centred 4:5 frame, with fractions cut off so that it never exceeds the picture. 4000
// x 3000 gives width 2400 at x 800; 3000 x 5000 gives height 3750 at y 625.
QRect initialFrame(int w, int h)
{
    if (5 * w < 4 * h) {
        const int height = 5 * w / 4;
        return QRect(0, (h - height) / 2, w, height);
    }
    const int width = 4 * h / 5;
    return QRect((w - width) / 2, 0, width, h);
}

// Like initialFrame, but rounded to the nearest pixel: the added halves of each divisor do that.
// For 1001 x 1001 the width 800.8 becomes 801 and the left edge 100.1 becomes 100, where
// initialFrame has width 800.
QRect centredCrop(int w, int h)
{
    if (5 * w > 4 * h)
        return QRect((5 * w - 4 * h + 5) / 10, 0, (4 * h + 2) / 5, h);
    return QRect(0, (4 * h - 5 * w + 4) / 8, w, (5 * w + 2) / 4);
}

// Adding 0.5 and truncating rounds to nearest for values from 0 up. Position and size are rounded
// separately, so the far edge can land a pixel outside the picture; callers that need it inside
// must move it back.
QRect roundedFrame(const QRectF &frame)
{
    return QRect(int(frame.x() + 0.5), int(frame.y() + 0.5), int(frame.width() + 0.5),
                 int(frame.height() + 0.5));
}

QRect frameCrop(const QRectF &frame, const QSize &picture)
{
    QRect crop = roundedFrame(frame);
    // A frame at 0.5 and 99.5 wide in a 100 pixel picture rounds to x 1, width 100, and is moved
    // back to 0. The size is left as it is.
    crop.moveLeft(std::max(0, std::min(crop.x(), picture.width() - crop.width())));
    crop.moveTop(std::max(0, std::min(crop.y(), picture.height() - crop.height())));
    return crop;
}

FrameZone zoneAt(const QRectF &frame, double px, double py, double grip)
{
    const double x = frame.x();
    const double y = frame.y();
    const double right = x + frame.width();
    const double bottom = y + frame.height();

    // Left is tried before right and top before bottom, so in a frame narrower than the grips the
    // left and top zones win.
    if (near(px, x, grip)) {
        if (near(py, y, grip))
            return FrameZone::TopLeft;
        if (near(py, bottom, grip))
            return FrameZone::BottomLeft;
        if (y < py && py < bottom)
            return FrameZone::Left;
        return FrameZone::Inside;
    }
    if (near(px, right, grip)) {
        if (near(py, y, grip))
            return FrameZone::TopRight;
        if (near(py, bottom, grip))
            return FrameZone::BottomRight;
        if (y < py && py < bottom)
            return FrameZone::Right;
        return FrameZone::Inside;
    }
    if (near(py, y, grip))
        return FrameZone::Top;
    if (near(py, bottom, grip))
        return FrameZone::Bottom;
    if (x < px && px < right && y < py && py < bottom)
        return FrameZone::Inside;
    return FrameZone::Outside;
}

Qt::CursorShape cursorForZone(FrameZone zone)
{
    switch (zone) {
    case FrameZone::Inside:
        return Qt::OpenHandCursor;
    case FrameZone::Right:
    case FrameZone::Left:
        return Qt::SizeHorCursor;
    case FrameZone::TopRight:
    case FrameZone::BottomLeft:
        return Qt::SizeBDiagCursor;
    case FrameZone::Top:
    case FrameZone::Bottom:
        return Qt::SizeVerCursor;
    case FrameZone::TopLeft:
    case FrameZone::BottomRight:
        return Qt::SizeFDiagCursor;
    case FrameZone::Outside:
        break;
    }
    return Qt::ArrowCursor;
}

// Scales the start frame by one factor s, which keeps its proportions. A side drag holds the
// opposite side and grows the other dimension about its centre; a corner drag holds the opposite
// corner. Bounds are not looked at, and dragging past the held edge gives a negative size, which
// fittedFrame refuses.
FrameEdges proposedFrame(FrameZone zone, const FrameEdges &start, double dx, double dy, bool turned)
{
    const double left0 = start.left;
    const double top0 = start.top;
    const double right0 = start.right;
    const double bottom0 = start.bottom;
    const double w0 = right0 - left0;
    const double h0 = bottom0 - top0;
    const double cx = (left0 + right0) * 0.5;
    const double cy = (top0 + bottom0) * 0.5;
    // A corner drag divides by the frame's short side and by 2.25, its width
    // plus height in units of that side (1 + 5/4, either way round).
    const double shortSide = turned ? h0 : w0;

    double s = 1;
    switch (zone) {
    case FrameZone::Inside:
        return {left0 + dx, top0 + dy, right0 + dx, bottom0 + dy};
    case FrameZone::Right:
        // A 400 x 500 frame at the origin with dx 40 gets s 1.1: 440 wide, and from -25 to 525 in
        // height.
        s = 1 + dx / w0;
        return {left0, cy - s * h0 * 0.5, left0 + s * w0, cy + s * h0 * 0.5};
    case FrameZone::Left:
        s = 1 - dx / w0;
        return {right0 - s * w0, cy - s * h0 * 0.5, right0, cy + s * h0 * 0.5};
    case FrameZone::Bottom:
        s = 1 + dy / h0;
        return {cx - s * w0 * 0.5, top0, cx + s * w0 * 0.5, top0 + s * h0};
    case FrameZone::Top:
        s = 1 - dy / h0;
        return {cx - s * w0 * 0.5, bottom0 - s * h0, cx + s * w0 * 0.5, bottom0};
    case FrameZone::BottomRight:
        // On a 400 x 500 frame, dx 40 and dy 50 give 90 / 400 / 2.25 = 0.1, so s is 1.1 and the
        // corner, now at 440 x 550, stays under the pointer.
        s = 1 + (dx + dy) / shortSide / 2.25;
        return {left0, top0, left0 + s * w0, top0 + s * h0};
    case FrameZone::TopLeft:
        s = 1 - (dx + dy) / shortSide / 2.25;
        return {right0 - s * w0, bottom0 - s * h0, right0, bottom0};
    case FrameZone::TopRight:
        // Upward movement is a negative dy, hence the minus: moving right or up enlarges the frame
        // from this corner.
        s = 1 + (dx - dy) / shortSide / 2.25;
        return {left0, bottom0 - s * h0, left0 + s * w0, bottom0};
    case FrameZone::BottomLeft:
        s = 1 - (dx - dy) / shortSide / 2.25;
        return {right0 - s * w0, top0, right0, top0 + s * h0};
    case FrameZone::Outside:
        break;
    }
    return start;
}

QSizeF minimumFrameSize(const QRectF &bounds, bool turned)
{
    // A turned frame is worked out with the axes swapped, then swapped back, giving at most 25 x
    // 20.
    if (turned)
        return minimumFrameSize(QRectF(bounds.y(), bounds.x(), bounds.height(), bounds.width())).transposed();
    const QRect initial = initialFrame(int(bounds.width()), int(bounds.height()));
    // A picture too small for 20 x 25 allows its own largest frame: 10 x 10 gives 8 x 10.
    return QSizeF(std::min(20, initial.width()), std::min(25, initial.height()));
}

// Refuses a wrong size but corrects a wrong position: a frame 550 high proposed at -25 within 1000
// comes back at 0, still 550 high.
std::optional<QRectF> fittedFrame(const FrameEdges &proposed, const QRectF &bounds, bool turned)
{
    double w = proposed.right - proposed.left;
    double h = proposed.bottom - proposed.top;
    const QSizeF least = minimumFrameSize(bounds, turned);
    // Written as acceptance so that a NaN size (a zero-sized frame scaled)
    // is refused as well.
    const bool fits = w <= bounds.width() + kSizeSlack && h <= bounds.height() + kSizeSlack
                      && w >= least.width() - kSizeSlack && h >= least.height() - kSizeSlack;
    if (!fits)
        return std::nullopt;
    // Cuts off the excess the slack let through, so the limits below cannot cross.
    w = std::min(w, bounds.width());
    h = std::min(h, bounds.height());
    const double x = std::min(std::max(bounds.x(), proposed.left), bounds.x() + bounds.width() - w);
    const double y = std::min(std::max(bounds.y(), proposed.top), bounds.y() + bounds.height() - h);
    return QRectF(x, y, w, h);
}

int keyMoveStep(double screenPixel, bool far)
{
    // The range test also turns away NaN and keeps lround's result within int. 3.4 gives a step of
    // 3, or 30 when far; 0.2 still gives 1.
    const int step = screenPixel > 0 && screenPixel < 1e6 ? std::max(1, int(std::lround(screenPixel))) : 1;
    return far ? 10 * step : step;
}

int keyResizeStep(double screenPixel)
{
    const double pixels = screenPixel > 0 && screenPixel < 1e6 ? kKeyResizeScreenPixels * screenPixel : 8.0;
    // A multiple of 8, at least 8: 20 pixels are 2.5 eighths, which round to 3 and give 24.
    return 8 * std::max(1, int(std::lround(pixels / 8)));
}

namespace {

// The frame r pushed back inside bounds where it crosses them (r fits).
QRect keptInside(QRect r, const QRect &bounds)
{
    // Adds x and width because QRect::right() is one less than their sum.
    r.moveLeft(std::max(bounds.x(), std::min(r.x(), bounds.x() + bounds.width() - r.width())));
    r.moveTop(std::max(bounds.y(), std::min(r.y(), bounds.y() + bounds.height() - r.height())));
    return r;
}

} // namespace

QRect snappedFrame(const QRectF &frame, const QRect &bounds)
{
    QRect r = roundedFrame(frame);
    // The size is cut first, since keptInside only moves the frame.
    r.setWidth(std::min(r.width(), bounds.width()));
    r.setHeight(std::min(r.height(), bounds.height()));
    return keptInside(r, bounds);
}

QRect movedFrame(const QRectF &frame, int dx, int dy, const QRect &bounds)
{
    return keptInside(snappedFrame(frame, bounds).translated(dx, dy), bounds);
}

QRect resizedFrame(const QRectF &frame, int widthChange, const QRect &bounds, bool turned)
{
    // On its side, widthChange applies to the frame's height, its short side.
    if (turned) {
        const auto onSide = [](const QRect &r) { return QRect(r.y(), r.x(), r.height(), r.width()); };
        const QRect r = resizedFrame(QRectF(frame.y(), frame.x(), frame.height(), frame.width()), widthChange,
                                     onSide(bounds));
        return onSide(r);
    }
    const QRect start = snappedFrame(frame, bounds);
    const QRect largest = initialFrame(bounds.width(), bounds.height());
    const QSizeF least = minimumFrameSize(QRectF(bounds));
    // From the nearest whole 4:5 frame (width a multiple of 4), so that
    // steps of 8 keep the centre on whole pixels.
    const int width = (start.width() + 2) / 4 * 4 + widthChange;
    // The height is exact only while width is a multiple of 4, so widthChange must be one too.
    // From 401, a change of 8 gives 400 + 8 = 408 and height 510.
    QSize size(width, width / 4 * 5);
    if (width >= largest.width() || size.height() >= largest.height())
        size = largest.size();
    else if (width < least.width() || size.height() < least.height())
        size = least.toSize();
    // About the start's centre: twice its coordinates are whole numbers.
    const QRect r(int(std::floor((2.0 * start.x() + start.width() - size.width()) / 2)),
                  int(std::floor((2.0 * start.y() + start.height() - size.height()) / 2)), size.width(),
                  size.height());
    // A 400 x 500 frame at (100, 100) grown by 8 goes to (96, 95). Near an edge, growth about the
    // centre would cross it, so the frame is moved inside and its centre shifts.
    return keptInside(r, bounds);
}

} // namespace lf
