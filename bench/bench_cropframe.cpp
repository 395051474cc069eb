// The crop frame's turn and trims: turning the frame and moving a trim on a
// 24-megapixel picture repaint the preview within one frame (16 ms), and
// printing a 5:4 crop costs no more than the same crop upright (at most
// 1.05 times, the two alternated in one run). Figures print as FIGURE lines.
#include "support/benchsupport.h"
#include "core/printing/printplan.h"
#include "core/printing/pagelayoutplanner.h"
#include "ui/app/application.h"
#include "ui/browser/mainwindow.h"
#include "ui/preview/portraitrectitem.h"
#include "ui/preview/portraitscene.h"
#include "ui/preview/portraitview.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

std::vector<double> turnMs, trimMs, uprightPrintMs, turnedPrintMs;

// A 6000 x 4000 group picture (24 megapixels) with some detail to paint.
QImage groupPicture()
{
    QImage image(6000, 4000, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 6000, 4000);
    gradient.setColorAt(0, QColor(0xd9, 0x8c, 0x3f));
    gradient.setColorAt(1, QColor(0x4f, 0x8f, 0xb8));
    painter.fillRect(image.rect(), gradient);
    for (int i = 0; i < 60; ++i)
        painter.fillRect(QRect(i * 100, (i * 37) % 3800, 60, 200), QColor::fromHsv(i * 6, 180, 200));
    return image;
}

class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// Runs the event loop until the widget has been painted after before (its
// paint event delivered and done).
void waitForPaint(const PaintCounter &counter, int before)
{
    QElapsedTimer guard;
    guard.start();
    while (counter.count == before && guard.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// The preview as the main window shows a picture: the picture, its screen
// copy at the view's size, the frame with both trims, dimmed outside.
struct Preview
{
    MainWindow window;
    PortraitView view;
    Preview()
    {
        window.show_crop_frame = true;
        window.print_11x14 = window.print_5x7 = 1;
        const QPixmap picture = QPixmap::fromImage(groupPicture());
        view.resize(1200, 800);
        const QPixmap copy = picture.scaled(view.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        window.scene.showPortrait(picture, QString(), copy);
        view.setScene(&window.scene);
        view.show();
        QCoreApplication::processEvents();
        view.fitPicture();
        QCoreApplication::processEvents();
    }
};

void BM_TurnFrame(benchmark::State &state)
{
    Preview preview;
    PaintCounter paints(preview.view.viewport());
    int turned = 0;
    for (auto _ : state) {
        const bool before = preview.window.scene.frame->isTurned();
        const int painted = paints.count;
        QElapsedTimer timer;
        timer.start();
        preview.window.scene.turnFrame();
        waitForPaint(paints, painted);
        const double ms = timer.nsecsElapsed() / 1e6;
        turnMs.push_back(ms);
        state.SetIterationTime(ms / 1e3);
        turned += preview.window.scene.frame->isTurned() != before;
    }
    if (turned != int(state.iterations()))
        lf::bench::skip(state, "the frame did not turn");
}
BENCHMARK(BM_TurnFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);

void BM_MoveTrim(benchmark::State &state)
{
    Preview preview;
    preview.view.setFocus();
    PaintCounter paints(preview.view.viewport());
    int step = 0;
    int moved = 0;
    for (auto _ : state) {
        // Alt and the arrows, back and forth across the frame.
        ++step;
        const int key = (step / 20) % 2 ? Qt::Key_Left : Qt::Key_Right;
        const lf::CropStrips before = preview.window.scene.cropStrips();
        const int painted = paints.count;
        QElapsedTimer timer;
        timer.start();
        QKeyEvent press(QEvent::KeyPress, key, Qt::AltModifier);
        QApplication::sendEvent(&preview.view, &press);
        waitForPaint(paints, painted);
        const double ms = timer.nsecsElapsed() / 1e6;
        trimMs.push_back(ms);
        state.SetIterationTime(ms / 1e3);
        moved += preview.window.scene.cropStrips() != before;
    }
    if (moved < int(state.iterations()) / 2)
        lf::bench::skip(state, "the trim did not move");
}
BENCHMARK(BM_MoveTrim)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);

// One of each size either way up on a 24-inch roll, from a crop of 20
// megapixels: upright 4000 x 5000, or the same turned 5000 x 4000.
double printSeconds(const QImage &crop, const QString &pdf)
{
    PageLayoutPlanner planner;
    PortraitCounts counts{1, 2, 2, 2};
    planner.layOut(counts, 1728, 10000);
    const PrintPlan plan = lf::onePortraitPlan(planner.pages);
    QElapsedTimer timer;
    timer.start();
    QPdfWriter writer(pdf);
    writer.setResolution(72);
    lf::CropStrips strips;
    strips.strip5x7 = 100;
    // As a printer queue gets them: each size's cells resampled to 300 ppi.
    lf::CellRendering rendering;
    rendering.ppi = 300;
    PlanPortraits portraits{{crop}, {}, rendering};
    portraits.strips = {strips};
    lf::paintPlan(writer, plan, {}, PrintMedium{1728, 10000, true, 1, 0}, portraits, true);
    return timer.nsecsElapsed() / 1e9;
}

void BM_PrintTurnedAgainstUpright(benchmark::State &state)
{
    const QImage group = groupPicture();
    const QImage turned = group.copy(500, 0, 5000, 4000);
    const QImage upright = turned.transformed(QTransform().rotate(90));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("run.pdf"));
    for (auto _ : state) {
        // Alternated, so both sides see the same machine.
        uprightPrintMs.push_back(printSeconds(upright, pdf) * 1e3);
        turnedPrintMs.push_back(printSeconds(turned, pdf) * 1e3);
    }
}
BENCHMARK(BM_PrintTurnedAgainstUpright)->Iterations(7)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    lf::bench::useHomeFolder(home.path());
    lf::setApplicationIdentity();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    using lf::bench::atMost;
    using lf::bench::median;
    atMost("turn_frame_repaint_median", turnMs, 16.0, " ms", "<= 16 ms");
    atMost("move_trim_repaint_median", trimMs, 16.0, " ms", "<= 16 ms");
    if (!uprightPrintMs.empty() && !turnedPrintMs.empty()) {
        const double ratio = median(turnedPrintMs) / median(uprightPrintMs);
        std::printf("# 5:4 crop printed in %.0f ms, the same crop upright in %.0f ms\n", median(turnedPrintMs),
                    median(uprightPrintMs));
        lf::bench::figure("print_turned_vs_upright", ratio <= 1.05, "%.3fx (target: <= 1.05x)", ratio);
    } else {
        lf::bench::noMeasurement("print_turned_vs_upright", "<= 1.05x");
    }
    return lf::bench::exitStatus();
}
