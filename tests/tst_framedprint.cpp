// What prints is what the preview framed: each size's cells show the region
// the preview draws for it (the frame, or its 11x14 or 5x7 trim), upright and
// turned, for 4:5 and 5:4 frames, after the trims were moved and after a
// restart, read back from the PDF the private CUPS queue writes.
#include "core/preview/portraitcrop.h"
#include "core/printing/printrenderer.h"
#include "ui/browser/mainwindow.h"
#include "ui/preview/portraitrectitem.h"
#include "ui/preview/portraitview.h"
#include "ui/printing/printrun.h"
#include "support/printoutput.h"
#include "support/testmain.h"

#include <QAccessible>
#include <QAction>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <algorithm>
#include <memory>

using namespace lf::test;

namespace {

constexpr int kDpi = 36;
constexpr int kPageW = 1800;
constexpr int kPageH = 2500;

// Every size either way up on one page, in points.
const QList<QRect> kCells{
    QRect(0, 0, 792, 1008),     // 11x14
    QRect(800, 0, 360, 504),    // 5x7
    QRect(1180, 0, 576, 720),   // 8x10
    QRect(800, 730, 504, 360),  // 5x7 turned
    QRect(800, 1100, 720, 576), // 8x10 turned
    QRect(0, 1690, 1008, 792),  // 11x14 turned
};

PrintPage testPage()
{
    PrintPage page{QRect(QPoint(kPageW, 0), QPoint(kPageW, kPageH)), QRect(QPoint(0, kPageH), QPoint(kPageW - 1, kPageH))};
    page += kCells;
    return page;
}

// Each pixel tells where it is: red grows to the right across the middle
// 1400 pixels, green downwards, each a level every few pixels, so a region
// a few dozen pixels off prints visibly other colours.
QColor gradientAt(const QSize &size, double x, double y)
{
    const double red = std::clamp((x - 500) * 255 / 1400, 0.0, 255.0);
    return QColor(int(red + 0.5), int(y * 255 / (size.height() - 1) + 0.5), 0);
}

QImage gradientPicture(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = gradientAt(size, x, y).rgb();
    }
    return image;
}

// Where a point of the region (u, v across and down it, 0 to 1) lands on
// paper in a cell: upright, or turned by -90 degrees (its top along the
// cell's left side).
QPointF paperPoint(const QRect &cell, bool turned, double u, double v)
{
    if (turned)
        return QPointF(cell.x() + v * cell.width(), cell.y() + cell.height() - u * cell.height());
    return QPointF(cell.x() + u * cell.width(), cell.y() + v * cell.height());
}

std::unique_ptr<MainWindow> openWindow()
{
    auto window = std::make_unique<MainWindow>();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    window->waitForPicture();
    return window;
}

QString printPage(MainWindow &window, const QTemporaryDir &dir)
{
    QSettings store(dir.filePath(QStringLiteral("cups.ini")), QSettings::IniFormat);
    savePrinterStateFor(store, cupsQueue());
    const QString title = QStringLiteral("lfframe-%1").arg(QUuid::createUuid().toString(QUuid::Id128).left(12));
    const PrintJob job = lf::portraitJob({testPage()}, PrintMedium{kPageW, kPageH, false, 0, 0},
                                         window.scene.croppedImage(), false, title, window.scene.cropStrips());
    if (lf::runPrintCenterJob(store, cupsQueue(), false, job) != PrintRunStatus::Printed)
        return QString();
    return waitForCupsPdf(title);
}

// The region of the picture the preview draws for a cell's size.
QRect previewedRegion(const PortraitRectItem &frame, const QRect &cell)
{
    const std::optional<lf::Trim> trim = lf::trimForCell(cell.size());
    return trim ? frame.trimPixels(*trim) : frame.cropPixels();
}

} // namespace

class TestFramedPrint : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void printedCellsShowThePreviewedRegions_data();
    void printedCellsShowThePreviewedRegions();
    void turnedGroupPrintsBothChildrenWhole();
    void keysMoveTrimsAndTheNameFollows();
    void landscapePicturesStartTurnedWhenAsked();
    void trimDraggedByItsLine();

private:
    QTemporaryDir folder;
};

void TestFramedPrint::init()
{
    QSettings store;
    store.clear();
    store.setValue(QStringLiteral("settings/portrait_dir"), folder.path());
    store.setValue(QStringLiteral("settings/show_crop_frame"), true);
    store.setValue(QStringLiteral("printer/print_11x14"), 1);
    store.setValue(QStringLiteral("printer/print_5x7"), 1);
    QFile::remove(lf::CropStore::defaultFile());
    for (const QString &name : QDir(folder.path()).entryList(QDir::Files))
        QFile::remove(folder.filePath(name));
}

void TestFramedPrint::printedCellsShowThePreviewedRegions_data()
{
    QTest::addColumn<bool>("turn");
    QTest::addColumn<int>("move11x14");
    QTest::addColumn<int>("move5x7");
    QTest::addColumn<bool>("restart");
    QTest::newRow("4:5 centred") << false << 0 << 0 << false;
    QTest::newRow("4:5 trims moved") << false << 40 << -90 << false;
    QTest::newRow("5:4 centred") << true << 0 << 0 << false;
    QTest::newRow("5:4 trims moved") << true << -45 << 120 << false;
    QTest::newRow("5:4 trims moved, after a restart") << true << 30 << -100 << true;
}

void TestFramedPrint::printedCellsShowThePreviewedRegions()
{
    const QString why = cupsUnavailableReason();
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    QFETCH(bool, turn);
    QFETCH(int, move11x14);
    QFETCH(int, move5x7);
    QFETCH(bool, restart);

    const QSize size(2400, 1600);
    QVERIFY(gradientPicture(size).save(folder.filePath(QStringLiteral("Gradient_1001_1.png"))));
    std::unique_ptr<MainWindow> window = openWindow();
    QVERIFY(window && window->scene.frame);
    if (turn)
        window->scene.turnFrame();
    // A smaller frame off centre, so the frame's own place is checked too.
    window->scene.frame->moveFrame(-150, 40);
    window->scene.frame->resizeFrame(-160);
    window->scene.frame->moveTrim(lf::Trim::Size11x14, move11x14);
    window->scene.frame->moveTrim(lf::Trim::Size5x7, move5x7);
    window->scene.cropChanged();
    // Each trim asked to move did, by more than the colours' tolerance.
    const QSize cropSize = window->scene.cropRect().size();
    if (move11x14 != 0)
        QVERIFY(std::abs(lf::stripShift(cropSize, lf::Trim::Size11x14, window->scene.cropStrips())) >= 8);
    if (move5x7 != 0)
        QVERIFY(std::abs(lf::stripShift(cropSize, lf::Trim::Size5x7, window->scene.cropStrips())) >= 40);
    const lf::PortraitCrop set = window->scene.currentCrop();
    QCOMPARE(set.turned, turn);
    if (restart) {
        window.reset();
        window = openWindow();
        QVERIFY(window && window->scene.frame);
        QCOMPARE(window->scene.currentCrop(), set);
    }

    const QString pdf = printPage(*window, folder);
    QVERIFY2(!pdf.isEmpty(), "no PDF came from the queue");
    const QImage paper = pdfPageImage(pdf, 1, kDpi);
    QVERIFY(!paper.isNull());
    const QSize crop = window->scene.cropRect().size();
    for (const QRect &cell : kCells) {
        const QRect region = previewedRegion(*window->scene.frame, cell);
        const bool turned = lf::turnedInCell(cell.size(), crop);
        for (double u : {0.08, 0.5, 0.92}) {
            for (double v : {0.08, 0.5, 0.92}) {
                const QColor expected = gradientAt(size, region.x() + u * region.width(), region.y() + v * region.height());
                const QPointF at = paperPoint(cell, turned, u, v);
                const QColor printed = colorAtPoint(paper, at.x(), at.y(), kDpi);
                QVERIFY2(similarColor(printed, expected, 6),
                         qPrintable(QStringLiteral("cell %1,%2 %3x%4 at (%5, %6): printed %7, previewed %8")
                                        .arg(cell.x()).arg(cell.y()).arg(cell.width()).arg(cell.height())
                                        .arg(u).arg(v).arg(printed.name(), expected.name())));
            }
        }
    }
}

void TestFramedPrint::turnedGroupPrintsBothChildrenWhole()
{
    const QString why = cupsUnavailableReason();
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    // Two children near the sides of a 6000 x 4000 group picture: the
    // upright frame cuts both; the turned one holds both on every size.
    QImage group(6000, 4000, QImage::Format_RGB32);
    group.fill(Qt::white);
    const QRect leo(800, 1500, 400, 1000);
    const QRect emma(4800, 1500, 400, 1000);
    {
        QPainter painter(&group);
        painter.fillRect(leo, Qt::red);
        painter.fillRect(emma, Qt::blue);
    }
    QVERIFY(group.save(folder.filePath(QStringLiteral("Emma_and_Leo_1003_1.png"))));
    std::unique_ptr<MainWindow> window = openWindow();
    QVERIFY(window && window->scene.frame);
    QVERIFY(!window->scene.frame->cropPixels().contains(leo));
    auto *turn = window->findChild<QAction *>(QStringLiteral("action_turn_frame"));
    QVERIFY(turn);
    turn->trigger();
    QCOMPARE(window->scene.cropRect(), QRect(500, 0, 5000, 4000));

    const QString pdf = printPage(*window, folder);
    QVERIFY2(!pdf.isEmpty(), "no PDF came from the queue");
    const QImage paper = pdfPageImage(pdf, 1, kDpi);
    QVERIFY(!paper.isNull());
    for (const QRect &cell : kCells) {
        const QRect pixels(QPoint(cell.x() * kDpi / 72, cell.y() * kDpi / 72),
                           QPoint((cell.x() + cell.width()) * kDpi / 72 - 1, (cell.y() + cell.height()) * kDpi / 72 - 1));
        for (const QColor &child : {QColor(Qt::red), QColor(Qt::blue)}) {
            QRect found;
            for (int y = pixels.top(); y <= pixels.bottom(); ++y)
                for (int x = pixels.left(); x <= pixels.right(); ++x)
                    if (similarColor(paper.pixelColor(x, y), child, 40))
                        found = found.united(QRect(x, y, 1, 1));
            const QString where = QStringLiteral("%1 in cell %2,%3 %4x%5")
                                      .arg(child.name()).arg(cell.x()).arg(cell.y()).arg(cell.width()).arg(cell.height());
            QVERIFY2(!found.isEmpty(), qPrintable(where + QStringLiteral(" missing")));
            // Whole: clear of every side of the cell, and as large as the
            // child's share of the crop.
            QVERIFY2(pixels.adjusted(2, 2, -2, -2).contains(found), qPrintable(where + QStringLiteral(" cut")));
            const QRect region = previewedRegion(*window->scene.frame, cell);
            const double scale = double(std::max(cell.width(), cell.height())) / region.width() * kDpi / 72;
            QVERIFY2(std::abs(std::max(found.width(), found.height()) - 1000 * scale) <= 3,
                     qPrintable(where + QStringLiteral(" not whole")));
        }
    }
}

void TestFramedPrint::keysMoveTrimsAndTheNameFollows()
{
    QImage picture(1800, 2000, QImage::Format_RGB32);
    picture.fill(QColor(0xd9, 0x8c, 0x3f));
    QVERIFY(picture.save(folder.filePath(QStringLiteral("Avery_1001_1.png"))));
    std::unique_ptr<MainWindow> window = openWindow();
    QVERIFY(window && window->scene.frame);
    QVERIFY(!window->menuBar()->isVisible());
    auto *view = window->findChild<PortraitView *>(QStringLiteral("graphics_view"));
    QVERIFY(view);
    view->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QAccessibleInterface *preview = QAccessible::queryAccessibleInterface(view);
    QCOMPARE(preview->text(QAccessible::Name), QStringLiteral("Portrait preview, 4:5 frame"));
    PortraitRectItem *frame = window->scene.frame;
    QVERIFY(frame->isTrimShown(lf::Trim::Size5x7) && frame->isTrimShown(lf::Trim::Size11x14));

    const QRect centred = frame->trimPixels(lf::Trim::Size5x7);
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(view, Qt::Key_Left, Qt::AltModifier);
    const QRect moved = frame->trimPixels(lf::Trim::Size5x7);
    QCOMPARE(moved.size(), centred.size());
    QVERIFY(moved.x() < centred.x());
    QCOMPARE((centred.x() - moved.x()) % 4, 0); // four equal whole-pixel steps
    QCOMPARE(preview->text(QAccessible::Name), QStringLiteral("Portrait preview, 4:5 frame, 5x7 trim moved left"));
    // Up and down do not move a trim across an upright frame; the frame
    // stays where it was too.
    const QRectF frameAt = frame->rect();
    QTest::keyClick(view, Qt::Key_Up, Qt::AltModifier);
    QCOMPARE(frame->rect(), frameAt);
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(view, Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(frame->trimPixels(lf::Trim::Size5x7), centred);
    QCOMPARE(preview->text(QAccessible::Name), QStringLiteral("Portrait preview, 4:5 frame"));

    // W makes the 11x14 the trim the keys move; R turns the frame, with the
    // menu bar hidden.
    QTest::keyClick(view, Qt::Key_W);
    QTest::keyClick(view, Qt::Key_Right, Qt::AltModifier | Qt::ShiftModifier);
    QCOMPARE(preview->text(QAccessible::Name), QStringLiteral("Portrait preview, 4:5 frame, 11x14 trim moved right"));
    QTest::keyClick(view, Qt::Key_R);
    QVERIFY(frame->isTurned());
    QCOMPARE(window->scene.cropRect(), QRect(0, 280, 1800, 1440));
    QTest::keyClick(view, Qt::Key_Down, Qt::AltModifier);
    QCOMPARE(preview->text(QAccessible::Name), QStringLiteral("Portrait preview, 5:4 frame, 11x14 trim moved down"));
    QTest::keyClick(view, Qt::Key_R);
    QVERIFY(!frame->isTurned());
    QCOMPARE(window->scene.cropRect(), QRect(100, 0, 1600, 2000));

    // Without counts of those sizes the trims are not drawn unless asked for.
    window->print_11x14 = window->print_5x7 = 0;
    window->scene.updateTrims();
    QVERIFY(!frame->isTrimShown(lf::Trim::Size5x7) && !frame->isTrimShown(lf::Trim::Size11x14));
    QTest::keyClick(view, Qt::Key_T);
    QVERIFY(frame->isTrimShown(lf::Trim::Size5x7) && frame->isTrimShown(lf::Trim::Size11x14));
    QTest::keyClick(view, Qt::Key_T);
    QVERIFY(!frame->isTrimShown(lf::Trim::Size5x7));
}

void TestFramedPrint::landscapePicturesStartTurnedWhenAsked()
{
    QImage group(3000, 2000, QImage::Format_RGB32);
    group.fill(Qt::white);
    QVERIFY(group.save(folder.filePath(QStringLiteral("Group_1004_1.png"))));
    {
        // Off by default: the upright frame as always, the outside dimmed.
        std::unique_ptr<MainWindow> window = openWindow();
        QVERIFY(window && window->scene.frame);
        QCOMPARE(window->scene.cropRect(), QRect(700, 0, 1600, 2000));
        QVERIFY(window->scene.frame->isDimmed());
        auto *view = window->findChild<PortraitView *>(QStringLiteral("graphics_view"));
        QCOMPARE(view->viewport()->backgroundRole(), QPalette::Window);
    }
    QSettings().setValue(QStringLiteral("preview/landscape_frames"), true);
    QSettings().setValue(QStringLiteral("preview/dim_outside"), false);
    std::unique_ptr<MainWindow> window = openWindow();
    QVERIFY(window && window->scene.frame);
    QVERIFY(window->scene.frame->isTurned());
    QCOMPARE(window->scene.cropRect(), QRect(250, 0, 2500, 2000));
    QVERIFY(!window->scene.frame->isDimmed());
    // Reset crop goes back to that start, and nothing is kept for it.
    window->scene.turnFrame();
    window->scene.cropChanged();
    QVERIFY(window->scene.saveCrops());
    QVERIFY(QFileInfo::exists(lf::CropStore::defaultFile()));
    window->scene.resetFrame();
    QVERIFY(window->scene.frame->isTurned());
    QVERIFY(window->scene.saveCrops());
    QVERIFY(!lf::CropStore(lf::CropStore::defaultFile())
                 .crop(window->currentPortraitPath(), QSize(3000, 2000)));
}

void TestFramedPrint::trimDraggedByItsLine()
{
    QImage picture(1800, 2000, QImage::Format_RGB32);
    picture.fill(QColor(0x4f, 0x8f, 0xb8));
    QVERIFY(picture.save(folder.filePath(QStringLiteral("Avery_1001_1.png"))));
    std::unique_ptr<MainWindow> window = openWindow();
    QVERIFY(window && window->scene.frame);
    auto *view = window->findChild<PortraitView *>(QStringLiteral("graphics_view"));
    PortraitRectItem *frame = window->scene.frame;
    const QRectF frameAt = frame->rect();
    const QRect centred = frame->trimPixels(lf::Trim::Size5x7);
    // The 5x7's left line, half way down: dragged 12 screen pixels right
    // (less than the frame leaves it), then past the frame's side.
    const QPoint line = view->mapFromScene(QPointF(centred.left(), centred.center().y()));
    QWidget *viewport = view->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, line);
    QTest::mouseMove(viewport, line + QPoint(6, 0));
    QTest::mouseMove(viewport, line + QPoint(12, 3));
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, line + QPoint(12, 3));
    QCOMPARE(frame->rect(), frameAt);
    const QRect moved = frame->trimPixels(lf::Trim::Size5x7);
    QCOMPARE(moved.size(), centred.size());
    const double dragged = view->mapToScene(line + QPoint(12, 0)).x() - view->mapToScene(line).x();
    QVERIFY2(std::abs(moved.x() - centred.x() - dragged) <= 1,
             qPrintable(QStringLiteral("moved by %1 for %2").arg(moved.x() - centred.x()).arg(dragged)));
    const QPoint movedLine = view->mapFromScene(QPointF(moved.left(), moved.center().y()));
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, movedLine);
    QTest::mouseMove(viewport, movedLine + QPoint(100, 0));
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, movedLine + QPoint(100, 0));
    const QRect atSide = frame->trimPixels(lf::Trim::Size5x7);
    QCOMPARE(atSide.left() + atSide.width(), frame->cropPixels().left() + frame->cropPixels().width());
    QCOMPARE(frame->rect(), frameAt);
    // Kept for the picture: back when it is shown again.
    const QString shown = window->currentPortraitPath();
    window->scene.clear();
    window->scene.showPortrait(window->pixmap, shown);
    QVERIFY(window->scene.frame);
    QCOMPARE(window->scene.frame->trimPixels(lf::Trim::Size5x7), atSide);
}

LF_TEST_MAIN(TestFramedPrint)
#include "tst_framedprint.moc"
