// The crop frame: its geometry (initial frame, centred crop, zones, drags),
// the scene that shows it and what the scene hands to printing, and drags
// through a real view with real mouse events.
#include "support/testmain.h"

#include "ui/browser/mainwindow.h"
#include "core/preview/framegeometry.h"
#include "ui/preview/portraitrectitem.h"
#include "ui/preview/portraitscene.h"
#include "ui/preview/portraitview.h"

#include <QAction>
#include <QDir>
#include <QGraphicsPixmapItem>
#include <QListWidget>
#include <QTemporaryDir>
#include <QImage>
#include <QMouseEvent>

#include <cmath>

// Lets QVariant, and so the test data columns, carry a FrameZone. It specialises a Qt template and
// therefore has to stand outside any namespace, before the first use of the type in a column.
Q_DECLARE_METATYPE(FrameZone)

namespace {

// A picture whose every pixel tells its own position, so a crop can be
// checked by its corner pixels.
QPixmap positionPicture(int w, int h)
{
    // RGB32 stores the three channels unchanged. Red and green hold x and y modulo 256, and blue
    // holds the two quotients, so colours are unique up to 4096 x 4096; beyond that they repeat.
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 16 + y / 256));
    return QPixmap::fromImage(image);
}

// Must stay the same formula as in positionPicture. Pixel (269, 299), for example, is red 13,
// green 43 and blue 1 * 16 + 1 = 17.
QRgb positionColour(int x, int y)
{
    return qRgb(x % 256, y % 256, (x / 256) * 16 + y / 256);
}

// The data rows give left, top, width and height, while the geometry functions work with four
// edges: (100, 95, 88, 110) becomes 100, 95, 188, 205.
lf::FrameEdges edgesOf(const QRectF &r)
{
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

// Allows a tiny difference because scales such as 1.1 have no exact binary form. A failing check
// returns from this helper alone; the test is marked as failed but its caller goes on.
void compareEdges(const lf::FrameEdges &actual, const lf::FrameEdges &expected)
{
    QVERIFY2(std::abs(actual.left - expected.left) < 1e-9, qPrintable(QString::number(actual.left)));
    QVERIFY2(std::abs(actual.top - expected.top) < 1e-9, qPrintable(QString::number(actual.top)));
    QVERIFY2(std::abs(actual.right - expected.right) < 1e-9, qPrintable(QString::number(actual.right)));
    QVERIFY2(std::abs(actual.bottom - expected.bottom) < 1e-9, qPrintable(QString::number(actual.bottom)));
}

// A preview at scale 1 so that viewport and scene positions differ by a
// plain offset, driven by real mouse events on its viewport.
class DragFixture
{
public:
    explicit DragFixture(const QPixmap &picture)
    {
        // Has to be set before showPortrait, which creates the frame according to the flag at that
        // moment.
        window.show_crop_frame = true;
        window.scene.showPortrait(picture);
        view.setScene(&window.scene);
        // The margin of 200 keeps the whole picture and some ground around it in view at scale 1,
        // so drags may also start or end beside the picture.
        view.resize(picture.width() + 200, picture.height() + 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Done after the view is shown, so that any scale it took on while showing is undone and
        // one scene unit is one screen pixel.
        view.resetTransform();
        // Tells the scene the new scale. Left out, the grip band and the keyboard steps could
        // still follow an earlier one.
        window.scene.updateScreenPixel(&view);
    }

    // Needs a frame in the scene, so it holds while a picture is shown with the crop frame on. The
    // result is a copy and does not follow later drags.
    QRectF frame() const { return window.scene.frame->rect(); }

    void send(QEvent::Type type, const QPointF &scenePos, Qt::MouseButtons buttons)
    {
        // Includes the scroll offset, so the tests can speak in picture coordinates throughout.
        const QPointF local = view.viewportTransform().map(scenePos);
        QMouseEvent event(type, local, view.viewport()->mapToGlobal(local),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                          Qt::NoModifier);
        // Goes to the viewport, where a scroll area receives its mouse events, and is handled
        // before the call returns, so the frame can be read at once.
        QApplication::sendEvent(view.viewport(), &event);
    }

    // Press at from, move through each point, release at the last one.
    void drag(const QPointF &from, const QList<QPointF> &through)
    {
        // A real pointer arrives before it presses, so the frame gets its hover move first.
        send(QEvent::MouseMove, from, Qt::NoButton);
        send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        for (const QPointF &p : through)
            send(QEvent::MouseMove, p, Qt::LeftButton);
        // At the release no button is held any more. Without any points the drag is a plain click
        // at from.
        send(QEvent::MouseButtonRelease, through.isEmpty() ? from : through.last(), Qt::NoButton);
    }

    // Declared before the view so that it is destroyed after it: the view shows a scene that
    // belongs to the window.
    MainWindow window;
    PortraitView view;
};

} // namespace

// The first group of slots calls the geometry functions, mostly without a window, the second
// checks the scene and its crops, and the rest drive a real view with mouse and keyboard. A slot
// ending in _data supplies the rows for the slot it is named after.
class TestCropFrame : public QObject
{
    Q_OBJECT

private slots:
    void initialFrameAndCentredCrop_data();
    void initialFrameAndCentredCrop();
    void zoneAt_data();
    void zoneAt();
    void cursorForZone();
    void proposedFrame_data();
    void proposedFrame();
    void fittedFrame_data();
    void fittedFrame();
    void minimumFrameSize_data();
    void minimumFrameSize();
    void roundedFrame();

    void showPortraitWithAndWithoutFrame();
    void croppedPixmap();
    void croppedPixmapFollowsFlag();
    void croppedPixmapNullWithoutPicture();

    void dragInsidePastRightEdge();
    void dragCornerOutwardStopsAtLastFit();
    void dragRightEdgePastLeftEdgeKeepsMinimum();
    void dragEachZone_data();
    void dragEachZone();
    void fullPictureFrameCannotMoveOrGrow();
    void fullWidthFrameMovesAlongPicture();
    void hoverSetsCursor();

    void gripBandInScreenPixels_data();
    void gripBandInScreenPixels();
    void clickGivesThePreviewFocus();
    void keyboardMovesAndResizes_data();
    void keyboardMovesAndResizes();
    void keyAndItsOppositeReturnTheFrame_data();
    void keyAndItsOppositeReturnTheFrame();
    void rememberedFrameComesBackAndPrints();
};

void TestCropFrame::initialFrameAndCentredCrop_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<QRect>("initial");
    QTest::addColumn<QRect>("crop");
    // At full width the 4:5 frame is 1000 * 5 / 4 = 1250 high, and half of the remaining 750 lies
    // above it.
    QTest::newRow("1000x2000 tall") << 1000 << 2000 << QRect(0, 375, 1000, 1250) << QRect(0, 375, 1000, 1250);
    // Here the height limits the frame: 2000 * 4 / 5 = 1600 wide, with 700 left on either side.
    QTest::newRow("3000x2000 wide") << 3000 << 2000 << QRect(700, 0, 1600, 2000) << QRect(700, 0, 1600, 2000);
    // The exact width is 800.8. The initial frame cuts it to 800 and the centred crop rounds it to
    // 801, so the two functions cannot stand in for each other.
    QTest::newRow("1001x1001 truncates vs rounds")
        << 1001 << 1001 << QRect(100, 0, 800, 1001) << QRect(100, 0, 801, 1001);
    QTest::newRow("800x1000 exact 4:5") << 800 << 1000 << QRect(0, 0, 800, 1000) << QRect(0, 0, 800, 1000);
    QTest::newRow("1001x2000 tall, odd") << 1001 << 2000 << QRect(0, 374, 1001, 1251) << QRect(0, 374, 1001, 1251);
}

void TestCropFrame::initialFrameAndCentredCrop()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(QRect, initial);
    QFETCH(QRect, crop);
    QCOMPARE(lf::initialFrame(w, h), initial);
    QCOMPARE(lf::centredCrop(w, h), crop);
}

void TestCropFrame::zoneAt_data()
{
    QTest::addColumn<QRectF>("frame");
    QTest::addColumn<double>("px");
    QTest::addColumn<double>("py");
    QTest::addColumn<FrameZone>("zone");

    // x 100..180, y 100..200
    const QRectF f(100, 100, 80, 100);
    // The point is 3 from the left line and 4 from the top line. A point near one line of each
    // direction belongs to the corner.
    QTest::newRow("top-left corner") << f << 103.0 << 96.0 << FrameZone::TopLeft;
    QTest::newRow("bottom-left corner") << f << 97.0 << 204.9 << FrameZone::BottomLeft;
    QTest::newRow("left edge") << f << 100.0 << 150.0 << FrameZone::Left;
    // On the left line but 10 above the top, and the answer is Inside. A result of Inside
    // therefore does not prove that the point lies within the rectangle.
    QTest::newRow("near left line above the frame") << f << 100.0 << 90.0 << FrameZone::Inside;
    QTest::newRow("top-right corner") << f << 184.0 << 100.0 << FrameZone::TopRight;
    QTest::newRow("bottom-right corner") << f << 176.0 << 196.0 << FrameZone::BottomRight;
    QTest::newRow("right edge") << f << 180.0 << 120.0 << FrameZone::Right;
    QTest::newRow("near right line below the frame") << f << 180.0 << 230.0 << FrameZone::Inside;
    QTest::newRow("top edge") << f << 140.0 << 104.0 << FrameZone::Top;
    QTest::newRow("bottom edge") << f << 140.0 << 196.0 << FrameZone::Bottom;
    QTest::newRow("inside") << f << 140.0 << 150.0 << FrameZone::Inside;
    QTest::newRow("outside right") << f << 190.0 << 150.0 << FrameZone::Outside;
    QTest::newRow("outside above") << f << 140.0 << 50.0 << FrameZone::Outside;
    // The band is open at its end: a distance of 4.9 counts as near, as in the bottom-left row,
    // and exactly 5 does not.
    QTest::newRow("exactly 5 off the left line is not near") << f << 95.0 << 150.0 << FrameZone::Outside;
    QTest::newRow("exactly 5 off the top line is not near") << f << 140.0 << 95.0 << FrameZone::Outside;
    // The top and bottom bands go on past the ends of the frame, unlike those of the vertical
    // edges: x = 300 is 120 beyond the right edge and still gives Top.
    QTest::newRow("beyond the right end near the top line") << f << 300.0 << 102.0 << FrameZone::Top;
    QTest::newRow("beyond the left end near the bottom line") << f << 10.0 << 199.0 << FrameZone::Bottom;
    // 8 wide: a point within 5 of both vertical lines counts for the left one.
    const QRectF narrow(100, 100, 8, 40);
    QTest::newRow("narrow frame: near both verticals") << narrow << 104.0 << 120.0 << FrameZone::Left;
    // 4.9 from the left line and 3.1 from the right one: the left wins by being asked first, not
    // by being closer.
    QTest::newRow("narrow frame: right of the middle still left") << narrow << 104.9 << 120.0 << FrameZone::Left;
    QTest::newRow("narrow frame: near both, top") << narrow << 104.0 << 101.0 << FrameZone::TopLeft;
    // Exactly 5 from the left line is no longer near it, so the right line, 3 away, gets its turn.
    QTest::newRow("narrow frame: near the right line only") << narrow << 105.0 << 120.0 << FrameZone::Right;
}

void TestCropFrame::zoneAt()
{
    QFETCH(QRectF, frame);
    QFETCH(double, px);
    QFETCH(double, py);
    QFETCH(FrameZone, zone);
    QCOMPARE(lf::zoneAt(frame, px, py), zone);

    // The item answers the same from its own rectangle.
    QGraphicsPixmapItem picture(QPixmap(400, 400));
    // A child of the local picture. Being declared later it is destroyed first and leaves its
    // parent in time, so it is not deleted twice.
    PortraitRectItem item(&picture);
    item.setRect(frame);
    // With no view to tell it a scale, the item has to use the same band of 5 units as the direct
    // call.
    QCOMPARE(item.zoneAt(px, py), zone);
}

void TestCropFrame::cursorForZone()
{
    // The rows stand in the order of the enumerators, because the loop compares each row's index
    // with the zone's numeric value. A new or moved zone has to be entered at the matching place.
    const QList<QPair<FrameZone, Qt::CursorShape>> table = {
        {FrameZone::Inside, Qt::OpenHandCursor},       {FrameZone::Right, Qt::SizeHorCursor},
        {FrameZone::TopRight, Qt::SizeBDiagCursor},    {FrameZone::Top, Qt::SizeVerCursor},
        {FrameZone::TopLeft, Qt::SizeFDiagCursor},     {FrameZone::Left, Qt::SizeHorCursor},
        {FrameZone::BottomLeft, Qt::SizeBDiagCursor},  {FrameZone::Bottom, Qt::SizeVerCursor},
        {FrameZone::BottomRight, Qt::SizeFDiagCursor}, {FrameZone::Outside, Qt::ArrowCursor},
    };
    for (qsizetype i = 0; i < table.size(); ++i) {
        QCOMPARE(int(table[i].first), int(i)); // the zones' fixed values
        QCOMPARE(lf::cursorForZone(table[i].first), table[i].second);
    }
}

// An edge zone scales the frame about the middle of the opposite edge and ignores movement along
// its own edge: "right" with dx 8 gives 88 x 110, keeps left at 100 and moves top to 95, so the
// centre stays at 150. A corner zone holds the opposite corner and divides the combined movement
// by width plus height, 180.
void TestCropFrame::proposedFrame_data()
{
    QTest::addColumn<FrameZone>("zone");
    QTest::addColumn<double>("dx");
    QTest::addColumn<double>("dy");
    QTest::addColumn<QRectF>("expected"); // as left, top, width, height

    // Start: left 100, top 100, right 180, bottom 200 (80 x 100, centre 140, 150).
    QTest::newRow("inside") << FrameZone::Inside << 7.5 << -3.0 << QRectF(107.5, 97, 80, 100);
    // s = 1.1
    QTest::newRow("right") << FrameZone::Right << 8.0 << 50.0 << QRectF(100, 95, 88, 110);
    // s = 0.9
    QTest::newRow("left") << FrameZone::Left << 8.0 << 0.0 << QRectF(108, 105, 72, 90);
    // s = 1.2
    QTest::newRow("bottom") << FrameZone::Bottom << 40.0 << 20.0 << QRectF(92, 100, 96, 120);
    // s = 1.2
    QTest::newRow("top") << FrameZone::Top << 0.0 << -20.0 << QRectF(92, 80, 96, 120);
    // s = 1 + 36 / 80 / 2.25 = 1.2
    QTest::newRow("bottom-right") << FrameZone::BottomRight << 16.0 << 20.0 << QRectF(100, 100, 96, 120);
    // s = 1 - (-36) / 80 / 2.25 = 1.2
    QTest::newRow("top-left") << FrameZone::TopLeft << -16.0 << -20.0 << QRectF(84, 80, 96, 120);
    // s = 1 + (16 - (-20)) / 180 = 1.2
    QTest::newRow("top-right") << FrameZone::TopRight << 16.0 << -20.0 << QRectF(100, 80, 96, 120);
    // s = 1 - (-16 - 20) / 180 = 1.2
    QTest::newRow("bottom-left") << FrameZone::BottomLeft << -16.0 << 20.0 << QRectF(84, 100, 96, 120);
    // s = 1 + (18 - 18) / 180: a drag across the diagonal leaves the size
    QTest::newRow("bottom-right across the diagonal")
        << FrameZone::BottomRight << 18.0 << -18.0 << QRectF(100, 100, 80, 100);
    QTest::newRow("outside proposes the start") << FrameZone::Outside << 30.0 << 30.0 << QRectF(100, 100, 80, 100);
}

void TestCropFrame::proposedFrame()
{
    QFETCH(FrameZone, zone);
    QFETCH(double, dx);
    QFETCH(double, dy);
    QFETCH(QRectF, expected);
    // The proposal takes no account of the picture, so it may lie outside it or be turned inside
    // out. Bringing it back or refusing it is the work of fittedFrame.
    const lf::FrameEdges start{100, 100, 180, 200};
    compareEdges(lf::proposedFrame(zone, start, dx, dy), edgesOf(expected));
}

// When accepted is false the function returns no value and the result column is not looked at.
void TestCropFrame::fittedFrame_data()
{
    QTest::addColumn<QRectF>("bounds");
    QTest::addColumn<QRectF>("proposed"); // as left, top, width, height
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QRectF>("result");

    const QRectF b(0, 0, 400, 600);
    QTest::newRow("inside unchanged") << b << QRectF(10, 20, 80, 100) << true << QRectF(10, 20, 80, 100);
    // A frame over the edge is pushed back whole, not cut: left goes from -30 to 0 and the size
    // stays 80 x 100.
    QTest::newRow("past the left edge") << b << QRectF(-30, 20, 80, 100) << true << QRectF(0, 20, 80, 100);
    QTest::newRow("past the top edge") << b << QRectF(10, -0.5, 80, 100) << true << QRectF(10, 0, 80, 100);
    // The right edge would be at 430 in a picture 400 wide, so left becomes 400 - 80 = 320.
    QTest::newRow("past the right edge") << b << QRectF(350, 20, 80, 100) << true << QRectF(320, 20, 80, 100);
    QTest::newRow("past the bottom-right corner")
        << b << QRectF(390, 590, 80, 100) << true << QRectF(320, 500, 80, 100);
    QTest::newRow("as wide as the picture") << b << QRectF(0, 30, 400, 500) << true << QRectF(0, 30, 400, 500);
    // Half a pixel too wide is enough to be refused, since no push could bring both sides inside.
    QTest::newRow("wider than the picture") << b << QRectF(0, 0, 400.5, 500) << false << QRectF();
    QTest::newRow("taller than the picture") << b << QRectF(0, 0, 300, 601) << false << QRectF();
    // The frame never collapses or inverts: below 20 x 25 the move is dropped.
    QTest::newRow("at the minimum") << b << QRectF(50, 50, 20, 25) << true << QRectF(50, 50, 20, 25);
    // 19.9 x 24.875 is still exactly 4:5, so the size alone is the reason for the refusal.
    QTest::newRow("below the minimum") << b << QRectF(50, 50, 19.9, 24.875) << false << QRectF();
    QTest::newRow("collapsed") << b << QRectF(50, 50, 0, 0) << false << QRectF();
    QTest::newRow("inverted") << b << QRectF(50, 50, -8, -10) << false << QRectF();
    // Comparisons of size with NaN are false, so a check written as "refuse if smaller" would let
    // it through. This row keeps the condition in a form that NaN fails.
    QTest::newRow("not a number") << b << QRectF(50, 50, qQNaN(), qQNaN()) << false << QRectF();
    // A picture too small for the minimum: its own initial frame (8 x 10) is the least.
    const QRectF tiny(0, 0, 8, 30);
    // The bottom would be at 35 in a picture 30 high, so the frame moves up to 30 - 10 = 20.
    QTest::newRow("tiny picture: its initial frame moves")
        << tiny << QRectF(0, 25, 8, 10) << true << QRectF(0, 20, 8, 10);
    QTest::newRow("tiny picture: smaller is dropped") << tiny << QRectF(0, 5, 7, 8.75) << false << QRectF();
}

void TestCropFrame::fittedFrame()
{
    QFETCH(QRectF, bounds);
    QFETCH(QRectF, proposed);
    QFETCH(bool, accepted);
    QFETCH(QRectF, result);
    const std::optional<QRectF> fitted = lf::fittedFrame(edgesOf(proposed), bounds);
    QCOMPARE(fitted.has_value(), accepted);
    // The comparison above has already ended the test if a value is missing, so the optional can
    // be read here.
    if (accepted)
        QCOMPARE(*fitted, result);
}

void TestCropFrame::minimumFrameSize_data()
{
    QTest::addColumn<QSizeF>("picture");
    QTest::addColumn<QSizeF>("minimum");
    QTest::newRow("large") << QSizeF(6000, 4000) << QSizeF(20, 25);
    // Narrower than the usual 20, so the picture's own initial frame sets the limit: 12 wide and
    // 12 * 5 / 4 = 15 high.
    QTest::newRow("narrow") << QSizeF(12, 500) << QSizeF(12, 15);
    // 12 * 4 / 5 is 9.6, cut to 9 just as the initial frame is.
    QTest::newRow("flat") << QSizeF(500, 12) << QSizeF(9, 12);
    // 0.8 is cut to 0, so code that divides by the minimum width has to allow for zero.
    QTest::newRow("one pixel") << QSizeF(1, 1) << QSizeF(0, 1);
}

void TestCropFrame::minimumFrameSize()
{
    QFETCH(QSizeF, picture);
    QFETCH(QSizeF, minimum);
    QCOMPARE(lf::minimumFrameSize(QRectF(QPointF(0, 0), picture)), minimum);
}

void TestCropFrame::roundedFrame()
{
    // Position and size are rounded one by one, halves upwards: 10.49 gives 10, 10.5 gives 11,
    // 99.5 gives 100 and 124.4 gives 124.
    QCOMPARE(lf::roundedFrame(QRectF(10.49, 10.5, 99.5, 124.4)), QRect(10, 11, 100, 124));
    QCOMPARE(lf::roundedFrame(QRectF(0, 0, 800, 1000)), QRect(0, 0, 800, 1000));

    // Each value rounded up alone can reach one pixel past the picture
    // (1 + 1000 > 1000); the crop is moved back so it holds picture only.
    QCOMPARE(lf::roundedFrame(QRectF(0.5, 0.5, 999.5, 1249.5)), QRect(1, 1, 1000, 1250));
    // Rounding gives (1, 1, 1000, 1250), whose far edges lie one past the picture; frameCrop
    // shifts it to (0, 0) and keeps the size.
    QCOMPARE(lf::frameCrop(QRectF(0.5, 0.5, 999.5, 1249.5), QSize(1000, 1250)), QRect(0, 0, 1000, 1250));
    // This one fits after rounding, so frameCrop leaves it where it is: 11 + 100 and 20 + 125 are
    // well inside.
    QCOMPARE(lf::frameCrop(QRectF(10.5, 20.4, 99.6, 124.5), QSize(1000, 1250)), QRect(11, 20, 100, 125));
}

void TestCropFrame::showPortraitWithAndWithoutFrame()
{
    MainWindow window;
    PortraitScene &scene = window.scene;
    // Its pixels are not initialised; this test looks at sizes and items alone.
    const QPixmap picture(1001, 1001);

    window.show_crop_frame = true;
    scene.showPortrait(picture);
    QVERIFY(scene.pixmapItem);
    QVERIFY(scene.frame);
    QCOMPARE(scene.items().size(), 2);
    // The width is cut from 800.8 to 800, as in initialFrame.
    QCOMPARE(scene.frame->rect(), QRectF(100, 0, 800, 1001));
    QCOMPARE(scene.frame->pen(), scene.framePen);
    // A cosmetic pen keeps its width of 3 in screen pixels at any zoom; otherwise the line would
    // all but vanish on a large picture scaled down to fit.
    QVERIFY(scene.framePen.isCosmetic());
    QCOMPARE(scene.framePen.width(), 3);
    // The file's image is brought to the texture's format first, because the trip through a pixmap
    // may change the format and QImage compares images of different formats as unequal.
    QCOMPARE(scene.framePen.brush().texture().toImage(),
             QImage(QStringLiteral(":/images/checkerboard.png")).convertToFormat(
                 scene.framePen.brush().texture().toImage().format()));
    QCOMPARE(scene.frame->cursor().shape(), Qt::OpenHandCursor);
    QVERIFY(scene.frame->acceptHoverEvents());
    // Being no child of the picture, the frame is stacked by the order of insertion among the
    // top-level items, which the next check relies on.
    QVERIFY(scene.frame->parentItem() == nullptr);
    // Added after the picture, so drawn above it.
    QCOMPARE(scene.items(Qt::DescendingOrder).first(), static_cast<QGraphicsItem *>(scene.frame));
    // The scene is exactly as large as the picture and not widened by the pen of a frame that lies
    // on its edge.
    QCOMPARE(scene.sceneRect(), QRectF(0, 0, 1001, 1001));

    // Shows a second picture without clearing first. One remaining item proves that the old
    // picture and its frame are gone, and the scene shrinks to the new size.
    window.show_crop_frame = false;
    scene.showPortrait(QPixmap(300, 200));
    QVERIFY(scene.pixmapItem);
    QVERIFY(!scene.frame);
    QCOMPARE(scene.items().size(), 1);
    QCOMPARE(scene.sceneRect(), QRectF(0, 0, 300, 200));

    // Clearing deletes the items, so both pointers have to be null afterwards or later code would
    // follow them to deleted objects.
    scene.clear();
    QVERIFY(!scene.pixmapItem);
    QVERIFY(!scene.frame);
    QVERIFY(scene.items().isEmpty());
}

void TestCropFrame::croppedPixmap()
{
    MainWindow window;
    window.show_crop_frame = true;
    window.scene.showPortrait(positionPicture(300, 300));
    // Initial frame (30, 0, 240, 300).
    QPixmap crop = window.scene.croppedPixmap();
    QCOMPARE(crop.size(), QSize(240, 300));
    QCOMPARE(crop.toImage().pixel(0, 0), positionColour(30, 0));
    // The last pixel of the crop is 30 + 239 = 269 across and 299 down. Checking both corners
    // catches a shifted crop as well as a scaled one.
    QCOMPARE(crop.toImage().pixel(239, 299), positionColour(269, 299));

    // A dragged frame with fractional edges: each value rounded on its own.
    window.scene.frame->setRect(QRectF(10.5, 20.4, 99.6, 124.5));
    crop = window.scene.croppedPixmap();
    QCOMPARE(crop.size(), QSize(100, 125));
    QCOMPARE(crop.toImage().pixel(0, 0), positionColour(11, 20));
    // The frame rounds to (11, 20, 100, 125), so its last pixel is at 11 + 99 = 110 and 20 + 124 =
    // 144.
    QCOMPARE(crop.toImage().pixel(99, 124), positionColour(110, 144));

    // Rounding past the right edge: still picture pixels only, no black column.
    window.scene.frame->setRect(QRectF(60.5, 0, 239.5, 299.4));
    // 60.5 and 239.5 round to 61 and 240, one past the width of 300, so the crop starts at 60. The
    // height 299.4 goes down to 299.
    crop = window.scene.croppedPixmap();
    QCOMPARE(crop.size(), QSize(240, 299));
    QCOMPARE(crop.toImage().pixel(239, 0), positionColour(299, 0));
    QCOMPARE(crop.toImage().pixel(0, 0), positionColour(60, 0));

    window.scene.frame->setRect(QRectF(10.5, 20.4, 99.6, 124.5));
    // The scene is not changed by cropping.
    QCOMPARE(window.scene.frame->rect(), QRectF(10.5, 20.4, 99.6, 124.5));
}

void TestCropFrame::croppedPixmapFollowsFlag()
{
    MainWindow window;
    window.show_crop_frame = true;
    window.scene.showPortrait(positionPicture(301, 200));
    // Small and in the corner, so a crop taken from it by mistake would be 80 x 100 and not the
    // centred 160 x 200.
    window.scene.frame->setRect(QRectF(0, 0, 80, 100));

    // Flag turned off while the frame is still on screen: the centred crop.
    window.show_crop_frame = false;
    const QPixmap crop = window.scene.croppedPixmap();
    QCOMPARE(crop.size(), QSize(160, 200));
    // Half of the spare 141 pixels is 70.5, rounded up to 71.
    QCOMPARE(crop.toImage().pixel(0, 0), positionColour(71, 0)); // (1505 - 800 + 5) / 10

    // No frame at all (flag off at show time): the centred crop as well.
    window.scene.showPortrait(positionPicture(100, 300));
    const QPixmap tall = window.scene.croppedPixmap();
    QCOMPARE(tall.size(), QSize(100, 125));
    // 175 spare rows give 87.5 above the crop, rounded up to 88.
    QCOMPARE(tall.toImage().pixel(0, 0), positionColour(0, 88)); // (1200 - 500 + 4) / 8
}

void TestCropFrame::croppedPixmapNullWithoutPicture()
{
    MainWindow window;
    // Nothing has been shown yet, and the crop has to be a null pixmap, not a failure. After clear
    // the same must hold again, although a picture was there in between.
    QVERIFY(window.scene.croppedPixmap().isNull());
    window.show_crop_frame = true;
    window.scene.showPortrait(QPixmap(100, 100));
    QVERIFY(!window.scene.croppedPixmap().isNull());
    window.scene.clear();
    QVERIFY(window.scene.croppedPixmap().isNull());
}

void TestCropFrame::dragInsidePastRightEdge()
{
    DragFixture f(QPixmap(400, 600));
    // Initial frame (0, 50, 400, 500): shrink it first, from the bottom-right corner.
    f.drag(QPointF(398, 548), {QPointF(300, 450), QPointF(218, 368)});
    // The corner was gripped 2 units inside and moved by (-180, -180), so s = 1 - 360 / 900 = 0.6
    // and the frame is now about 240 x 300, with room to move.
    const QRectF small = f.frame();
    QVERIFY2(small.width() < 300, qPrintable(QString::number(small.width())));
    QCOMPARE(small.topLeft(), QPointF(0, 50));

    const QPointF middle = small.center();
    f.drag(middle, {middle + QPointF(100, 10), middle + QPointF(1000, 20)});
    const QRectF moved = f.frame();
    QCOMPARE(moved.size(), small.size());
    QCOMPARE(moved.right(), 400.0);
    // The sideways stop at the picture's edge must not swallow the vertical part of the same drag,
    // so the 20 downwards are kept.
    QCOMPARE(moved.top(), small.top() + 20);
}

void TestCropFrame::dragCornerOutwardStopsAtLastFit()
{
    DragFixture f(QPixmap(400, 600));
    f.window.scene.frame->setRect(QRectF(100, 100, 160, 200));
    // A diagonal step of 1 grows s by 2 / 360; at s = 2.5 (step 270) the
    // frame is as wide as the picture and is pushed back to x = 0; every
    // larger proposal is dropped, so the last fit stays.
    QList<QPointF> path;
    // Steps of one unit make sure that step 270, the last that fits, really occurs. In steps of 7
    // the last fit would be 266 and the frame would end smaller.
    for (int i = 1; i <= 400; ++i)
        path << QPointF(258 + i, 298 + i);
    f.drag(QPointF(258, 298), path);
    // At s = 2.5 the frame is 400 x 500. From its corner at 100 it would reach 500, so it is
    // pushed to x = 0, while downwards 100 + 500 just fits the 600.
    QCOMPARE(f.frame(), QRectF(0, 100, 400, 500));
}

void TestCropFrame::dragRightEdgePastLeftEdgeKeepsMinimum()
{
    DragFixture f(QPixmap(400, 600));
    f.window.scene.frame->setRect(QRectF(100, 100, 160, 200));
    // Right edge dragged leftwards to and beyond the left edge: s reaches 0
    // and turns negative; the frame must stay a usable 4:5 frame.
    QList<QPointF> path;
    // The width follows as x - 100. Positions go down by 3, so x = 121 gives 21 and the next, 18,
    // is below the minimum and dropped; hence the range of 20 to 23 below.
    for (int x = 259; x >= 0; x -= 3)
        path << QPointF(x, 200);
    f.drag(QPointF(260, 200), path);
    const QRectF r = f.frame();
    QVERIFY2(r.width() >= 20 && r.width() < 23, qPrintable(QString::number(r.width())));
    QVERIFY(r.height() >= 25);
    QCOMPARE(r.left(), 100.0);
    // Right edge drags scale about the middle of the left edge, so the vertical centre must
    // survive the whole drag, including the part that is refused.
    QCOMPARE(r.center().y(), 200.0);
    // The frame that stays must still give a picture to print, which a collapsed one would not.
    const QPixmap crop = f.window.scene.croppedPixmap();
    QVERIFY(!crop.isNull());
    QVERIFY(crop.width() >= 20 && crop.height() >= 25);
}

void TestCropFrame::dragEachZone_data()
{
    QTest::addColumn<QPointF>("press");
    QTest::addColumn<QPointF>("release");
    QTest::addColumn<QRectF>("expected");

    // Frame (100, 100, 80, 100) in a 400 x 600 picture.
    QTest::newRow("inside") << QPointF(140, 150) << QPointF(150, 130) << QRectF(110, 80, 80, 100);
    // Proposes a corner at (-40, -50); both directions are pushed back to 0 and the size stays.
    QTest::newRow("inside past the top-left") << QPointF(140, 150) << QPointF(0, 0) << QRectF(0, 0, 80, 100);
    QTest::newRow("right") << QPointF(180, 150) << QPointF(188, 150) << QRectF(100, 95, 88, 110);
    QTest::newRow("left") << QPointF(100, 150) << QPointF(108, 150) << QRectF(108, 105, 72, 90);
    QTest::newRow("top") << QPointF(140, 100) << QPointF(140, 80) << QRectF(92, 80, 96, 120);
    QTest::newRow("bottom") << QPointF(140, 200) << QPointF(140, 220) << QRectF(92, 100, 96, 120);
    // Pressed one unit inside the corner. The change is measured from the press point, so (16, 20)
    // counts in full, s = 1.2, and the frame does not jump to the pointer.
    QTest::newRow("bottom-right") << QPointF(179, 199) << QPointF(195, 219) << QRectF(100, 100, 96, 120);
    QTest::newRow("top-left") << QPointF(101, 101) << QPointF(85, 81) << QRectF(84, 80, 96, 120);
    QTest::newRow("top-right") << QPointF(179, 101) << QPointF(195, 81) << QRectF(100, 80, 96, 120);
    QTest::newRow("bottom-left") << QPointF(101, 199) << QPointF(85, 219) << QRectF(84, 100, 96, 120);
    // Grown from the left about the vertical middle, the frame is clamped at x = 0.
    QTest::newRow("left, clamped at the picture edge")
        << QPointF(100, 150) << QPointF(-60, 150) << QRectF(0, 0, 240, 300);
    // A press in the Outside zone grips nothing, so the movement that follows must not be taken as
    // a drag.
    QTest::newRow("press outside the frame does nothing")
        << QPointF(300, 400) << QPointF(350, 450) << QRectF(100, 100, 80, 100);
}

void TestCropFrame::dragEachZone()
{
    QFETCH(QPointF, press);
    QFETCH(QPointF, release);
    QFETCH(QRectF, expected);
    DragFixture f(QPixmap(400, 600));
    f.window.scene.frame->setRect(QRectF(100, 100, 80, 100));
    // Goes by way of the midpoint. The result must depend on the distance from the press alone, so
    // adding up the steps would overshoot. In the clamped row s = 1 + 160 / 80 = 3, and the left
    // edge at -60 is pushed back to 0.
    f.drag(press, {(press + release) / 2, release});
    QCOMPARE(f.frame(), expected);
    // Released: moving the mouse no longer drags.
    f.send(QEvent::MouseMove, release + QPointF(30, 30), Qt::NoButton);
    QCOMPARE(f.frame(), expected);
}

void TestCropFrame::fullPictureFrameCannotMoveOrGrow()
{
    DragFixture f(QPixmap(800, 1000));
    // The picture is exactly 4:5, so its initial frame fills it.
    QCOMPARE(f.frame(), QRectF(0, 0, 800, 1000));
    // Moves are pushed back to (0, 0) in both directions.
    f.drag(QPointF(400, 500), {QPointF(450, 530), QPointF(300, 400)});
    QCOMPARE(f.frame(), QRectF(0, 0, 800, 1000));
    // Growing is refused outright, since a larger frame cannot fit anywhere.
    f.drag(QPointF(799, 999), {QPointF(820, 1020)});
    QCOMPARE(f.frame(), QRectF(0, 0, 800, 1000));
}

void TestCropFrame::fullWidthFrameMovesAlongPicture()
{
    // A frame exactly as wide as the picture must follow every vertical
    // move, whatever fraction the horizontal jitter of the hand adds.
    DragFixture f(QPixmap(1000, 2000));
    QCOMPARE(f.frame(), QRectF(0, 375, 1000, 1250));
    PortraitRectItem *frame = f.window.scene.frame;
    for (int i = 1; i <= 200; ++i) {
        // Adding i * 1.37 to both edges can leave right - left a rounding error away from 1000. A
        // check without tolerance would find the frame wider than the picture and drop the whole
        // move, vertical part included.
        const lf::FrameEdges p = lf::proposedFrame(FrameZone::Inside, {0, 375, 1000, 1625}, i * 1.37, -i * 0.5);
        // Takes four edges, unlike setRect with its width and height, and brings the frame back
        // inside the picture.
        frame->setFrameRect(p.left, p.top, p.right, p.bottom);
        QCOMPARE(frame->rect().top(), 375 - i * 0.5);
        QCOMPARE(frame->rect().width(), 1000.0);
        QCOMPARE(frame->rect().left(), 0.0);
    }
}

void TestCropFrame::hoverSetsCursor()
{
    DragFixture f(QPixmap(400, 600));
    f.window.scene.frame->setRect(QRectF(100, 100, 80, 100));
    PortraitRectItem *frame = f.window.scene.frame;
    // The first point is repeated at the end to show that the hand comes back after a resize
    // cursor.
    const QList<QPair<QPointF, Qt::CursorShape>> points = {
        {QPointF(140, 150), Qt::OpenHandCursor}, {QPointF(180, 150), Qt::SizeHorCursor},
        {QPointF(179, 101), Qt::SizeBDiagCursor}, {QPointF(140, 101), Qt::SizeVerCursor},
        {QPointF(101, 101), Qt::SizeFDiagCursor}, {QPointF(101, 199), Qt::SizeBDiagCursor},
        {QPointF(179, 199), Qt::SizeFDiagCursor}, {QPointF(140, 150), Qt::OpenHandCursor},
    };
    for (const auto &[p, shape] : points) {
        // No button is held, so these moves are hovering and must leave the frame itself alone.
        f.send(QEvent::MouseMove, p, Qt::NoButton);
        QCOMPARE(frame->cursor().shape(), shape);
    }
}

void TestCropFrame::gripBandInScreenPixels_data()
{
    QTest::addColumn<QPointF>("offset"); // screen pixels from the right edge's middle
    QTest::addColumn<bool>("resizes");
    QTest::addColumn<bool>("moves");
    // Pairs of rows at 4 and 8 pixels on both sides of the line bracket the band. They keep clear
    // of its limit of 5 because the press is rounded to whole pixels, which can shift it by half a
    // pixel.
    QTest::newRow("4 outside") << QPointF(4, 0) << true << false;
    QTest::newRow("4 inside") << QPointF(-4, 0) << true << false;
    QTest::newRow("on the line") << QPointF(0, 0) << true << false;
    QTest::newRow("8 inside moves") << QPointF(-8, 0) << false << true;
    QTest::newRow("8 outside: nothing") << QPointF(8, 0) << false << false;
}

void TestCropFrame::gripBandInScreenPixels()
{
    // 24 megapixels in a view of about 600 screen pixels: a screen pixel is
    // about ten picture pixels.
    QFETCH(QPointF, offset);
    QFETCH(bool, resizes);
    QFETCH(bool, moves);
    MainWindow window;
    window.show_crop_frame = true;
    QPixmap picture(6000, 4000);
    picture.fill(Qt::darkGray);
    window.scene.showPortrait(picture);
    PortraitView view;
    view.setScene(&window.scene);
    view.resize(620, 420);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.fitPicture();
    // Makes sure that the scale is small enough to matter. Above nine picture pixels per screen
    // pixel, a band of 5 picture units would be about half a screen pixel wide, and the presses 4
    // pixels off the line would miss it.
    QVERIFY(view.transform().m11() < 0.11);
    const QRectF start = window.scene.frame->rect();
    QCOMPARE(start, QRectF(1400, 0, 3200, 4000));

    // Height 2000 is the middle of the frame, far from the top and bottom bands, so the presses
    // cannot hit a corner.
    const QPointF edge = view.viewportTransform().map(QPointF(start.right(), 2000));
    const QPoint press = (edge + offset).toPoint();
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, press);
    QTest::mouseMove(view.viewport(), press - QPoint(30, 0));
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, press - QPoint(30, 0));
    const QRectF after = window.scene.frame->rect();
    // A drag 30 pixels to the left tells the cases apart: gripped at the right edge the frame gets
    // narrower, gripped inside it moves left, and otherwise neither happens.
    QCOMPARE(after.width() < start.width(), resizes);
    QCOMPARE(after.left() < start.left(), moves);
    // Resizing from the right edge holds the left one still.
    if (resizes)
        QCOMPARE(after.left(), start.left());
    if (!resizes && !moves)
        QCOMPARE(after, start);
}

void TestCropFrame::clickGivesThePreviewFocus()
{
    DragFixture f(QPixmap(400, 600));
    f.view.clearFocus();
    // Confirms the starting point, as the last check would prove nothing if the view had the focus
    // already. Asking the window for its focus widget works even when the window is not the active
    // one.
    QVERIFY(f.view.window()->focusWidget() != &f.view);
    QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, QPoint(100, 100));
    QCOMPARE(f.view.window()->focusWidget(), &f.view);
}

void TestCropFrame::keyboardMovesAndResizes_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QRectF>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QRectF>("expected");
    const QRectF f(100, 100, 80, 100);
    const int none = Qt::NoModifier;
    const int shift = Qt::ShiftModifier;
    // At zoom 1 a key moves the frame by one picture pixel, and with shift by ten.
    QTest::newRow("right") << 1.0 << f << int(Qt::Key_Right) << none << QRectF(101, 100, 80, 100);
    QTest::newRow("left") << 1.0 << f << int(Qt::Key_Left) << none << QRectF(99, 100, 80, 100);
    QTest::newRow("up") << 1.0 << f << int(Qt::Key_Up) << none << QRectF(100, 99, 80, 100);
    QTest::newRow("down") << 1.0 << f << int(Qt::Key_Down) << none << QRectF(100, 101, 80, 100);
    QTest::newRow("shift right") << 1.0 << f << int(Qt::Key_Right) << shift << QRectF(110, 100, 80, 100);
    QTest::newRow("shift up") << 1.0 << f << int(Qt::Key_Up) << shift << QRectF(100, 90, 80, 100);
    QTest::newRow("right at half zoom: 1 screen pixel")
        << 0.5 << f << int(Qt::Key_Right) << none << QRectF(102, 100, 80, 100);
    // At zoom 3 a screen pixel is a third of a picture pixel, but a step is at least one whole
    // picture pixel.
    QTest::newRow("right at a third of a pixel: 3 screen pixels")
        << 3.0 << f << int(Qt::Key_Right) << none << QRectF(101, 100, 80, 100);
    // 1 / 0.37 is 2.7, rounded to 3, so that the frame stays on whole pixels.
    QTest::newRow("right at 0.37 zoom: 3 whole pixels")
        << 0.37 << f << int(Qt::Key_Right) << none << QRectF(103, 100, 80, 100);
    // The frame is first rounded to (100, 100, 80, 100) and then moved down by one, which gives
    // top 101 and not 100.6.
    QTest::newRow("a frame between pixels moves onto them")
        << 1.0 << QRectF(100.4, 99.6, 80.2, 100.3) << int(Qt::Key_Down) << none << QRectF(100, 101, 80, 100);
    // + and - change the width by whole steps of 8 (height 10) about the centre.
    QTest::newRow("plus about the centre") << 1.0 << f << int(Qt::Key_Plus) << none << QRectF(96, 95, 88, 110);
    // Keys of the keypad arrive with a modifier of their own, which must not stop them from being
    // recognised.
    QTest::newRow("keypad plus") << 1.0 << f << int(Qt::Key_Plus) << int(Qt::KeypadModifier)
                                 << QRectF(96, 95, 88, 110);
    QTest::newRow("minus") << 1.0 << f << int(Qt::Key_Minus) << none << QRectF(104, 105, 72, 90);
    QTest::newRow("keypad minus") << 1.0 << f << int(Qt::Key_Minus) << int(Qt::KeypadModifier)
                                  << QRectF(104, 105, 72, 90);
    // Grows by three steps of 8 to 104 x 130; half of the extra 24 and 30 goes to each side, so
    // the corner moves to (88, 85).
    QTest::newRow("plus at half zoom") << 0.5 << f << int(Qt::Key_Plus) << none << QRectF(88, 85, 104, 130);
    QTest::newRow("plus from a frame off 4:5 takes the nearest whole one")
        << 1.0 << QRectF(100, 100, 81, 101) << int(Qt::Key_Plus) << none << QRectF(96, 95, 88, 110);
    // Shift would take the frame to -10; it is held at 0.
    QTest::newRow("left at the picture's edge") << 1.0 << QRectF(0, 100, 80, 100) << int(Qt::Key_Left) << shift
                                                << QRectF(0, 100, 80, 100);
    // Grown about its centre at 40 the frame would start at 40 - 44 = -4, and it is pushed back to
    // 0. The vertical centre at 150 is kept.
    QTest::newRow("plus at the edge pushes back inside")
        << 1.0 << QRectF(0, 100, 80, 100) << int(Qt::Key_Plus) << none << QRectF(0, 95, 88, 110);
    // The next size, 408 x 510, is wider than the picture, so the key changes nothing.
    QTest::newRow("plus at full size stays") << 1.0 << QRectF(0, 50, 400, 500) << int(Qt::Key_Plus) << none
                                             << QRectF(0, 50, 400, 500);
    // One step takes 392 x 490 to 400 x 500, exactly the width of the picture, which still has to
    // be accepted.
    QTest::newRow("plus near full size stops at it")
        << 1.0 << QRectF(4, 55, 392, 490) << int(Qt::Key_Plus) << none << QRectF(0, 50, 400, 500);
    // 12 x 15 would be below the minimum of 20 x 25, so the frame is left as it is instead of
    // being shrunk part of the way.
    QTest::newRow("minus at the minimum stays") << 1.0 << QRectF(100, 100, 20, 25) << int(Qt::Key_Minus) << none
                                                << QRectF(100, 100, 20, 25);
}

void TestCropFrame::keyboardMovesAndResizes()
{
    QFETCH(double, zoom);
    QFETCH(QRectF, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QRectF, expected);
    DragFixture f(QPixmap(400, 600));
    f.view.setTransform(QTransform::fromScale(zoom, zoom));
    // Has to follow the change of transform, because the size of a key's step comes from the scale
    // that the scene was last told.
    f.window.scene.updateScreenPixel(&f.view);
    // Puts in the starting rectangle as it stands, including the fractions that some rows need.
    f.window.scene.frame->setRect(from);
    f.view.setFocus();
    QTest::keyClick(&f.view, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(f.frame(), expected);
}

void TestCropFrame::keyAndItsOppositeReturnTheFrame_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("resizeKey");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("opposite");
    QTest::addColumn<int>("modifiers");
    struct Pair
    {
        const char *name;
        int key, opposite, modifiers;
    };
    const Pair pairs[] = {
        {"right, left", Qt::Key_Right, Qt::Key_Left, Qt::NoModifier},
        {"left, right", Qt::Key_Left, Qt::Key_Right, Qt::NoModifier},
        {"up, down", Qt::Key_Up, Qt::Key_Down, Qt::NoModifier},
        {"down, up", Qt::Key_Down, Qt::Key_Up, Qt::NoModifier},
        {"shift right, shift left", Qt::Key_Right, Qt::Key_Left, Qt::ShiftModifier},
        {"shift down, shift up", Qt::Key_Down, Qt::Key_Up, Qt::ShiftModifier},
        {"plus, minus", Qt::Key_Plus, Qt::Key_Minus, Qt::NoModifier},
        {"minus, plus", Qt::Key_Minus, Qt::Key_Plus, Qt::NoModifier},
    };
    // Zooms whose screen pixel is no whole number of picture pixels.
    for (const double zoom : {0.37, 0.9, 3.0}) {
        // The resize key is pressed once before each pair, as it brings a dragged frame onto whole
        // pixels and exact 4:5. Three zooms, two resize keys and eight pairs make 48 rows.
        for (const int resizeKey : {int(Qt::Key_Plus), int(Qt::Key_Minus)}) {
            for (const Pair &p : pairs)
                QTest::addRow("zoom %g, after %s: %s", zoom, resizeKey == Qt::Key_Plus ? "+" : "-", p.name)
                    << zoom << resizeKey << p.key << p.opposite << p.modifiers;
        }
    }
}

// After + or -, every key and its opposite bring back exactly the frame
// (and so the crop) they started from.
void TestCropFrame::keyAndItsOppositeReturnTheFrame()
{
    QFETCH(double, zoom);
    QFETCH(int, resizeKey);
    QFETCH(int, key);
    QFETCH(int, opposite);
    QFETCH(int, modifiers);
    // Large enough for the frame of about 801 x 1001 to move and grow without touching an edge. A
    // frame pushed back at the edge would not return with the opposite key.
    DragFixture f(QPixmap(1800, 2000));
    f.view.setTransform(QTransform::fromScale(zoom, zoom));
    f.window.scene.updateScreenPixel(&f.view);
    // As a drag leaves it: between pixels, off 4:5.
    f.window.scene.frame->setFrameRect(300.3, 400.7, 1101.6, 1401.9);
    f.view.setFocus();
    QTest::keyClick(&f.view, Qt::Key(resizeKey));
    const QRectF start = f.frame();
    // Compared exactly: any remaining fraction, however small, would be carried along by the
    // following keys.
    for (const double v : {start.x(), start.y(), start.width(), start.height()})
        QVERIFY2(v == std::floor(v), qPrintable(QString::number(v, 'g', 17)));
    // The 4:5 shape as whole numbers, free of division: 800 x 1000, for example, gives 4000 on
    // both sides.
    QCOMPARE(start.width() * 5, start.height() * 4);

    // Repeated so that a small error adding up from one round to the next would show.
    for (int round = 0; round < 3; ++round) {
        QTest::keyClick(&f.view, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // Without this a key that did nothing would pass as one that came back exactly.
        QVERIFY(f.frame() != start);
        QTest::keyClick(&f.view, Qt::Key(opposite), Qt::KeyboardModifiers(modifiers));
        const QRectF back = f.frame();
        // Exactly, not within the fuzz QRectF's comparison allows.
        QVERIFY2(back.x() == start.x() && back.y() == start.y() && back.width() == start.width()
                     && back.height() == start.height(),
                 qPrintable(QStringLiteral("(%1, %2, %3 x %4) after (%5, %6, %7 x %8)")
                                .arg(back.x(), 0, 'g', 17)
                                .arg(back.y(), 0, 'g', 17)
                                .arg(back.width(), 0, 'g', 17)
                                .arg(back.height(), 0, 'g', 17)
                                .arg(start.x())
                                .arg(start.y())
                                .arg(start.width())
                                .arg(start.height())));
    }
    // The frame lies on whole pixels, so its crop has exactly its size with no rounding in
    // between.
    QCOMPARE(f.window.scene.croppedPixmap().size(), start.size().toSize());
}

void TestCropFrame::rememberedFrameComesBackAndPrints()
{
    QTemporaryDir dir;
    // PNG keeps the pixels exactly, which the colour checks below need. The second picture has
    // another width, so its initial frame starts at 80 and not at 30, and the two cannot be
    // confused.
    QVERIFY(positionPicture(300, 300).save(dir.filePath("a.png")));
    QVERIFY(positionPicture(400, 300).save(dir.filePath("b.png")));
    MainWindow window;
    window.show_crop_frame = true;
    window.portrait_dir = dir.path();
    window.show();
    window.rescanPortraits();
    auto *list = window.findChild<QListWidget *>("job_list");
    // The picture is not there as soon as its row is selected, so each change of row or rescan is
    // followed by this wait before the frame is read; without it the pointer could be that of the
    // previous picture.
    window.waitForPicture();
    QCOMPARE(window.scene.frame->rect(), QRectF(30, 0, 240, 300));
    // Given as edges, so this is the rectangle (10, 20, 80, 100).
    window.scene.frame->setFrameRect(10, 20, 90, 120);

    list->setCurrentRow(1);
    window.waitForPicture();
    // The second picture gets its own initial frame and does not inherit the one set for the
    // first.
    QCOMPARE(window.scene.frame->rect(), QRectF(80, 0, 240, 300));
    list->setCurrentRow(0);
    window.waitForPicture();
    QCOMPARE(window.scene.frame->rect(), QRectF(10, 20, 80, 100));
    // What printing receives is the remembered frame's part.
    const QImage crop = window.scene.croppedPixmap().toImage();
    QCOMPARE(crop.size(), QSize(80, 100));
    QCOMPARE(crop.pixel(0, 0), positionColour(10, 20));
    // The far corner is 10 + 79 = 89 across and 20 + 99 = 119 down.
    QCOMPARE(crop.pixel(79, 99), positionColour(89, 119));

    // A rescan (Refresh) keeps it too.
    window.findChild<QAction *>("action_refresh")->trigger();
    window.waitForPicture();
    QCOMPARE(window.scene.frame->rect(), QRectF(10, 20, 80, 100));

    // Reset crop puts back the initial frame, and it stays so.
    auto *reset = window.findChild<QAction *>("action_reset_crop");
    // Checked before use, because a changed object name would make the search return null.
    QVERIFY(reset);
    QCOMPARE(reset->text(), QStringLiteral("Reset &crop"));
    reset->trigger();
    QCOMPARE(window.scene.frame->rect(), QRectF(30, 0, 240, 300));
    // Going to the other picture and back shows that the reset also replaced the remembered frame;
    // had it changed the display alone, (10, 20, 80, 100) would return.
    list->setCurrentRow(1);
    window.waitForPicture();
    list->setCurrentRow(0);
    window.waitForPicture();
    QCOMPARE(window.scene.frame->rect(), QRectF(30, 0, 240, 300));
    QCOMPARE(window.scene.croppedPixmap().size(), QSize(240, 300));
}

LF_TEST_MAIN(TestCropFrame)
#include "tst_cropframe.moc"
