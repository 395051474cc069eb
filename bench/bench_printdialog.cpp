// The Print Center's response to one count change: a 24-megapixel portrait,
// 99 portraits of every size on a 24-inch roll; one edit of a count spin box
// lays the order out again, redraws the preview and repaints the view.
// Target: median at most 16 ms (one frame at 60 Hz).

#include "support/benchsupport.h"
#include "app/application.h"
#include "browser/mainwindow.h"
#include "printing/printdialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QLinearGradient>
#include <QPainter>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr double targetMs = 16.0;

QApplication *app = nullptr;
std::unique_ptr<MainWindow> mainWindow;
std::unique_ptr<PrintDialog> dialog;
QSpinBox *countSpin = nullptr;
QGraphicsView *view = nullptr;
std::vector<double> samplesMs;

// Lets queued work (the deferred first layout, exposure) run.
void settle(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
}

void openPrintCenter()
{
    QSettings store;
    store.beginGroup(QStringLiteral("printer"));
    store.setValue(QStringLiteral("paper_format"), QStringLiteral("Custom size"));
    store.setValue(QStringLiteral("media_width"), 1728); // 24 inches
    store.setValue(QStringLiteral("media_height"), 792);
    store.setValue(QStringLiteral("roll"), 1);
    store.endGroup();
    store.sync();

    mainWindow = std::make_unique<MainWindow>();
    mainWindow->print_16x20 = mainWindow->print_11x14 = mainWindow->print_8x10 = mainWindow->print_5x7 = 99;
    mainWindow->print_frames = true;
    QImage picture(6000, 4000, QImage::Format_RGB32); // 24 megapixels
    QPainter p(&picture);
    QLinearGradient gradient(0, 0, 6000, 4000);
    gradient.setColorAt(0, QColor(210, 170, 130));
    gradient.setColorAt(1, QColor(30, 50, 90));
    p.fillRect(picture.rect(), gradient);
    p.end();
    mainWindow->pixmap = QPixmap::fromImage(picture);
    mainWindow->scene.showPortrait(mainWindow->pixmap);

    dialog = std::make_unique<PrintDialog>(mainWindow.get());
    dialog->show();
    settle(300);
    countSpin = dialog->findChild<QSpinBox *>(QStringLiteral("print_5_7_spin"));
    view = dialog->findChild<QGraphicsView *>(QStringLiteral("graphics_view"));
}

void BM_CountChange(benchmark::State &state)
{
    int value = 99;
    for (auto _ : state) {
        value = value == 99 ? 98 : 99;
        QElapsedTimer clock;
        clock.start();
        countSpin->setValue(value); // textChanged: layout and preview
        view->viewport()->repaint();
        const double ms = clock.nsecsElapsed() / 1e6;
        state.SetIterationTime(ms / 1000.0);
        samplesMs.push_back(ms);
        QApplication::processEvents();
    }
    state.counters["pages"] = double(dialog->pages.size());
    state.counters["cells_on_page"] = double(dialog->pages.value(0).size() - 2);
}
BENCHMARK(BM_CountChange)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(101);

} // namespace

int main(int argc, char *argv[])
{
    // Settings of this run only, never the user's.
    QTemporaryDir home;
    lf::bench::useHomeFolder(home.path());
    lf::setApplicationIdentity();
    QApplication application(argc, argv);
    app = &application;
    openPrintCenter();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    if (samplesMs.empty())
        return 1;
    std::sort(samplesMs.begin(), samplesMs.end());
    const double median = samplesMs[samplesMs.size() / 2];
    std::printf("FIGURE print_center_count_change_ms: %.2f (target: <= %.0f) %s\n", median, targetMs,
                median <= targetMs ? "PASS" : "MISS");
    dialog.reset();
    mainWindow.reset();
    return 0;
}
