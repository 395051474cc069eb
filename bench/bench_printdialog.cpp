// The Print Center's response to one count change: a 24-megapixel 4:5
// portrait, 99 portraits of every size on a roll; one edit of a count spin box
// lays the order out again, redraws the preview and repaints the view, until
// the pixels are on the view. Two rolls, edited in turn in one run: 24 inches
// (1728 pt, a few cells per page) and the widest medium the dialog accepts,
// 120 inches (8640 pt, over two hundred cells on the first page); and the
// 24-inch roll again with a paper profile chosen and the soft proof on; and
// once more with the "Save paper" layout, whose search runs on every edit.
// Target: median at most 16 ms (one frame at 60 Hz) for each.

#include "support/benchsupport.h"
#include "ui/app/application.h"
#include "ui/browser/mainwindow.h"
#include "ui/printing/printdialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGraphicsView>
#include <QLinearGradient>
#include <QPainter>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>
#include <lcms2.h>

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
    bool softProof = false;
    int layout = 0; // 0 as described, 1 save paper
    std::vector<double> samplesMs;
};

std::unique_ptr<MainWindow> mainWindow;
Roll rolls[4];

// A paper of narrow primaries, as an RGB output profile in the user's ICC folder.
QString paperProfile()
{
    const QString path = QDir::homePath() + QStringLiteral("/.local/share/icc/bench-paper.icc");
    QDir().mkpath(QFileInfo(path).path());
    const cmsCIExyYTRIPLE primaries = {{0.54, 0.34, 1.0}, {0.33, 0.50, 1.0}, {0.20, 0.16, 1.0}};
    cmsToneCurve *gamma = cmsBuildGamma(nullptr, 1.8);
    cmsToneCurve *curves[3] = {gamma, gamma, gamma};
    cmsHPROFILE paper = cmsCreateRGBProfile(cmsD50_xyY(), &primaries, curves);
    cmsSetDeviceClass(paper, cmsSigOutputClass);
    cmsSaveProfileToFile(paper, QFile::encodeName(path).constData());
    cmsCloseProfile(paper);
    cmsFreeToneCurve(gamma);
    return path;
}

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
    store.setValue(QStringLiteral("layout"), roll.layout);
    store.endGroup();
    store.sync();

    roll.dialog = std::make_unique<PrintDialog>(mainWindow.get());
    roll.dialog->show();
    settle(300);
    if (roll.softProof) {
        auto *profiles = roll.dialog->findChild<QComboBox *>(QStringLiteral("colour_profile_combo"));
        const int paper = profiles->findData(paperProfile());
        profiles->setCurrentIndex(paper);
        emit profiles->activated(paper);
        roll.dialog->findChild<QCheckBox *>(QStringLiteral("soft_proof_check"))->setChecked(true);
        settle(100);
    }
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
    // The rolls in turn, so load on the machine falls on all alike.
    double totalMs = 0;
    for (auto _ : state) {
        totalMs = 0;
        for (Roll &roll : rolls)
            totalMs += countChange(roll);
        state.SetIterationTime(totalMs / 1000.0);
    }
    for (const Roll &roll : rolls) {
        const QString prefix = QStringLiteral("w%1%2%3_")
                                   .arg(roll.width)
                                   .arg(roll.softProof ? "_proof" : "")
                                   .arg(roll.layout ? "_save_paper" : "");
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
    rolls[2].width = 1728;
    rolls[2].softProof = true;
    rolls[2].figure = "print_center_count_change_soft_proof_ms";
    rolls[3].width = 1728;
    rolls[3].layout = 1;
    rolls[3].figure = "print_center_count_change_save_paper_ms";
    paperProfile(); // listed by the colour row as the dialogs open
    for (Roll &roll : rolls)
        openPrintCenter(roll);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    for (Roll &roll : rolls) {
        const auto *proof = roll.dialog->findChild<QCheckBox *>(QStringLiteral("soft_proof_check"));
        if (roll.softProof && !(proof->isChecked() && proof->isEnabled()))
            lf::bench::noMeasurement(roll.figure, "<= 16"); // the proof was never on
        else
            lf::bench::atMost(roll.figure, roll.samplesMs, targetMs, "", "<= 16");
        roll.dialog.reset();
    }
    mainWindow.reset();
    return lf::bench::exitStatus();
}
