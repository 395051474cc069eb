// The Print Center's response to one count change: a 24-megapixel 4:5
// portrait, 99 portraits of every size on a roll; one edit of a count spin box
// lays the order out again, redraws the preview and repaints the view, until
// the pixels are on the view. Two rolls, edited in turn in one run: 24 inches
// (1728 pt, a few cells per page) and the widest medium the dialog accepts,
// 120 inches (8640 pt, over two hundred cells on the first page).
// Target: median at most 16 ms (one frame at 60 Hz) for each.

#include "support/benchsupport.h"
#include "ui/app/application.h"
#include "ui/browser/mainwindow.h"
#include "ui/printing/printdialog.h"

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

#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr double targetMs = 16.0;

struct Roll
{
    int width = 0; // points
    const char *figure = nullptr;
    std::unique_ptr<PrintDialog> dialog;
    QSpinBox *countSpin = nullptr;
    QGraphicsView *view = nullptr;
    int value = 99;
    std::vector<double> samplesMs;
};

std::unique_ptr<MainWindow> mainWindow;
Roll rolls[2];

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

void loadPortrait()
{
    mainWindow = std::make_unique<MainWindow>();
    mainWindow->print_16x20 = mainWindow->print_11x14 = mainWindow->print_8x10 = mainWindow->print_5x7 = 99;
    mainWindow->print_frames = true;
    QImage picture(4382, 5477, QImage::Format_RGB32); // 24 megapixels, 4:5
    QPainter p(&picture);
    QLinearGradient gradient(0, 0, 4382, 5477);
    gradient.setColorAt(0, QColor(210, 170, 130));
    gradient.setColorAt(1, QColor(30, 50, 90));
    p.fillRect(picture.rect(), gradient);
    p.end();
    mainWindow->pixmap = QPixmap::fromImage(picture);
    mainWindow->scene.showPortrait(mainWindow->pixmap);
}

void openPrintCenter(Roll &roll)
{
    QSettings store;
    store.beginGroup(QStringLiteral("printer"));
    store.setValue(QStringLiteral("paper_format"), QStringLiteral("Custom size"));
    store.setValue(QStringLiteral("media_width"), roll.width);
    store.setValue(QStringLiteral("media_height"), 792);
    store.setValue(QStringLiteral("roll"), 1);
    store.endGroup();
    store.sync();

    roll.dialog = std::make_unique<PrintDialog>(mainWindow.get());
    roll.dialog->show();
    settle(300);
    roll.countSpin = roll.dialog->findChild<QSpinBox *>(QStringLiteral("print_5_7_spin"));
    roll.view = roll.dialog->findChild<QGraphicsView *>(QStringLiteral("graphics_view"));
}

double countChange(Roll &roll)
{
    roll.value = roll.value == 99 ? 98 : 99;
    QElapsedTimer clock;
    clock.start();
    roll.countSpin->setValue(roll.value); // textChanged: layout and preview
    roll.view->viewport()->repaint();
    const double ms = clock.nsecsElapsed() / 1e6;
    roll.samplesMs.push_back(ms);
    QApplication::processEvents();
    return ms;
}

void BM_CountChange(benchmark::State &state)
{
    // The two rolls in turn, so load on the machine falls on both alike.
    double totalMs = 0;
    for (auto _ : state) {
        totalMs = 0;
        for (Roll &roll : rolls)
            totalMs += countChange(roll);
        state.SetIterationTime(totalMs / 1000.0);
    }
    for (const Roll &roll : rolls) {
        const QString prefix = QStringLiteral("w%1_").arg(roll.width);
        state.counters[(prefix + QStringLiteral("pages")).toStdString()] = double(roll.dialog->pages.size());
        state.counters[(prefix + QStringLiteral("cells")).toStdString()] = double(roll.dialog->pages.value(0).size() - 2);
    }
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
    loadPortrait();
    rolls[0].width = 1728;
    rolls[0].figure = "print_center_count_change_ms";
    rolls[1].width = 8640;
    rolls[1].figure = "print_center_count_change_8640pt_ms";
    for (Roll &roll : rolls)
        openPrintCenter(roll);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    for (Roll &roll : rolls) {
        lf::bench::atMost(roll.figure, roll.samplesMs, targetMs, "", "<= 16");
        roll.dialog.reset();
    }
    mainWindow.reset();
    return lf::bench::exitStatus();
}
