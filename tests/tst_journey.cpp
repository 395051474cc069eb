// One portrait from the service to paper, the way a user makes the journey:
// the real program in a real X11 window (a private Xvfb, the xcb platform),
// the bundled portrait service over HTTPS, and the CUPS PDF queue. Each step
// leaves a screenshot in journey-screens/ beside the test's build folder.
#include "support/modaldriver.h"
#include "support/pdfprobe.h"
#include "support/portraitservice.h"
#include "support/testmain.h"
#include "support/xserver.h"

#include "ui/app/application.h"
#include "ui/browser/mainwindow.h"
#include "ui/download/downloaddialog.h"
#include "ui/preview/portraitrectitem.h"
#include "core/printing/pagelayoutplanner.h"
#include "ui/printing/printdialog.h"
#include "ui/settings/passwordvault.h"
#include "ui/config/settingsdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPrintDialog>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <cmath>
#include <memory>

namespace {

const QString account = QStringLiteral("A2040");
const QString secret = QStringLiteral("journey&pass%1<word>");

// A picture whose every region differs: red grows to the right, green
// downwards, with a blue diagonal band, so a crop shifted by a few percent
// compares clearly worse than the right one.
QImage journeyPicture(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int band = std::abs((x - y) % 400) < 80 ? 200 : 40;
            line[x] = qRgb(x * 255 / (w - 1), y * 255 / (h - 1), band);
        }
    }
    return img;
}

// Mean absolute channel difference of two images of the same size.
double meanDifference(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    if (x.size() != y.size())
        return 1e9;
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            sum += std::abs(qRed(p[col]) - qRed(q[col])) + std::abs(qGreen(p[col]) - qGreen(q[col]))
                + std::abs(qBlue(p[col]) - qBlue(q[col]));
    }
    return sum / (3.0 * x.width() * x.height());
}

// Closes a modal dialog when a check inside its answer fails and returns
// early, so a failure ends the test instead of leaving the dialog waiting.
struct RejectOnExit
{
    QWidget *modal;
    ~RejectOnExit()
    {
        if (auto *dialog = qobject_cast<QDialog *>(modal); dialog && dialog->isVisible())
            dialog->reject();
    }
};

template <typename T>
T *child(QWidget *parent, const char *name)
{
    T *w = parent->findChild<T *>(QString::fromLatin1(name));
    if (!w)
        qWarning("no %s", name);
    return w;
}

} // namespace

class TestJourney : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void journey();

private:
    void screenshot(const QString &name);
    void runSettings(MainWindow &w, const std::function<void(QDialog *)> &edit);
    QRectF frameRect(MainWindow &w);
    void drag(MainWindow &w, const QPointF &fromScene, const QPointF &toScene);

    QString shotDir;
    int shotNumber = 0;
    QTemporaryDir pictures;
    QTemporaryDir userFolder;
    lf::test::PortraitServiceProcess service;
};

void TestJourney::screenshot(const QString &name)
{
    QCoreApplication::processEvents();
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
    shot.save(QStringLiteral("%1/%2-%3.png").arg(shotDir).arg(++shotNumber, 2, 10, QLatin1Char('0')).arg(name));
}

void TestJourney::initTestCase()
{
    if (lf::test::cupsQueue().isEmpty())
        QSKIP("no CUPS queue (scripts/test starts one when run as root)");
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        QSKIP("no session bus with a keyring (scripts/test starts one)");
    // The pause between downloaded files is its own test's subject.
    DownloadDialog::setChainPauseForTesting(10);
    shotDir = QStringLiteral(LF_BINARY_DIR "/tests/journey-screens");
    QDir(shotDir).removeRecursively();
    QDir().mkpath(shotDir);

    // The service offers a landscape portrait first (by name), then two more.
    QVERIFY(journeyPicture(1500, 1000).save(pictures.filePath("Avery.jpg"), "JPEG", 95));
    QVERIFY(journeyPicture(800, 1000).save(pictures.filePath("Blake.jpg"), "JPEG", 90));
    QVERIFY(journeyPicture(640, 480).save(pictures.filePath("Casey.png"), "PNG"));
    QVERIFY2(service.start({"--account", account, "--password", secret, "--folder", pictures.path()}),
             qPrintable(service.errorString()));
}

void TestJourney::runSettings(MainWindow &w, const std::function<void(QDialog *)> &edit)
{
    bool answered = false;
    lf::test::answerNextModal([&](QWidget *modal) {
        RejectOnExit guard{modal};
        auto *dialog = qobject_cast<SettingsDialog *>(modal);
        QVERIFY(dialog);
        edit(dialog);
        answered = true;
        QTest::mouseClick(child<QPushButton>(dialog, "ok_btn"), Qt::LeftButton);
    });
    QTest::mouseClick(child<QToolButton>(&w, "settings_btn"), Qt::LeftButton);
    QVERIFY(answered);
}

QRectF TestJourney::frameRect(MainWindow &w)
{
    return w.scene.frame ? w.scene.frame->rect() : QRectF();
}

void TestJourney::drag(MainWindow &w, const QPointF &fromScene, const QPointF &toScene)
{
    auto *view = child<QGraphicsView>(&w, "graphics_view");
    QWidget *viewport = view->viewport();
    const QPoint from = view->mapFromScene(fromScene);
    const QPoint to = view->mapFromScene(toScene);
    QTest::mouseMove(viewport, from);
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    // Several steps, as a hand moves.
    for (int i = 1; i <= 8; ++i)
        QTest::mouseMove(viewport, from + (to - from) * i / 8);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
}

void TestJourney::journey()
{
    const QString portraitDir = userFolder.filePath(QStringLiteral("My Portraits"));
    QVERIFY(QDir().mkpath(portraitDir));
    service.useFromSettings();
    QSettings().remove(QStringLiteral("main_window"));

    auto window = std::make_unique<MainWindow>();
    MainWindow &w = *window;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    screenshot("first-start");

    // 1. Settings: account, password and the new portrait folder.
    runSettings(w, [&](QDialog *d) {
        QTest::keyClicks(child<QLineEdit>(d, "account_id_ed"), account);
        QTest::keyClicks(child<QLineEdit>(d, "password_ed"), secret);
        auto *dir = child<QLineEdit>(d, "portrait_dir_ed");
        dir->selectAll();
        QTest::keyClick(dir, Qt::Key_Delete);
        QTest::keyClicks(dir, portraitDir);
        QVERIFY(!child<QLineEdit>(d, "password_ed")->displayText().contains(QStringLiteral("journey")));
        screenshot("settings-filled");
    });
    QCOMPARE(w.account_id, account);
    QCOMPARE(w.password, secret);
    QCOMPARE(w.portrait_dir, portraitDir);

    // 2. Download: every offered file listed and checked, fetched in turn.
    bool downloaded = false;
    lf::test::answerNextModal([&](QWidget *modal) {
        RejectOnExit guard{modal};
        auto *d = qobject_cast<DownloadDialog *>(modal);
        QVERIFY(d);
        auto *table = child<QTableWidget>(d, "table_widget");
        QTRY_VERIFY_WITH_TIMEOUT(table->isVisible() && table->rowCount() == 3, 30000);
        for (int row = 0; row < 3; ++row)
            QCOMPARE(table->item(row, 0)->checkState(), Qt::Checked);
        screenshot("download-list");
        QTest::mouseClick(child<QPushButton>(d, "download_btn"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!table->isVisible(), 5000);
        screenshot("downloading");
        QTRY_VERIFY_WITH_TIMEOUT(table->isVisible() && w.findChild<QListWidget *>("job_list")->count() == 3, 60000);
        for (int row = 0; row < 3; ++row) {
            QCOMPARE(table->item(row, 0)->checkState(), Qt::Unchecked);
            QCOMPARE(table->item(row, 5)->text(), QStringLiteral("Now"));
        }
        screenshot("download-done");
        downloaded = true;
        QTest::mouseClick(child<QPushButton>(d, "close_btn"), Qt::LeftButton);
    });
    QTest::mouseClick(child<QToolButton>(&w, "download_btn"), Qt::LeftButton);
    QVERIFY(downloaded);
    auto *list = child<QListWidget>(&w, "job_list");
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->item(0)->text(), QStringLiteral("Avery_5150_101.jpg"));
    QCOMPARE(list->currentRow(), 0);
    QVERIFY(QFileInfo::exists(QDir(portraitDir).filePath("Casey_5150_103.png")));
    QTRY_COMPARE(w.pixmap.size(), QSize(1500, 1000)); // read off the GUI thread
    QVERIFY(w.scene.pixmapItem);
    screenshot("listed");

    // 3. The crop frame on (and the Print Center); move it and resize it.
    runSettings(w, [&](QDialog *d) {
        for (const char *name : {"show_crop_frame", "advanced_print_check"}) {
            auto *box = child<QCheckBox>(d, name);
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2)); // on the box itself
            QVERIFY(box->isChecked());
        }
        screenshot("settings-crop-frame");
    });
    QVERIFY(w.show_crop_frame && w.advanced_print_dialog);
    QTRY_VERIFY(w.scene.frame);
    QCOMPARE(frameRect(w), QRectF(350, 0, 800, 1000));
    const double unit = 1.0 / child<QGraphicsView>(&w, "graphics_view")->transform().m11(); // scene units per view pixel
    drag(w, QPointF(750, 500), QPointF(750 - 300, 500));
    QRectF moved = frameRect(w);
    QVERIFY2(std::abs(moved.x() - 50) <= 2 * unit, qPrintable(QString::number(moved.x())));
    QCOMPARE(moved.size(), QSizeF(800, 1000));
    screenshot("frame-moved");
    // The bottom-right corner inwards along the diagonal: a smaller frame, top left kept.
    drag(w, moved.bottomRight() - QPointF(1, 1), moved.bottomRight() - QPointF(1 + 160, 1 + 200));
    const QRectF cropFrame = frameRect(w);
    QVERIFY2(cropFrame.width() < 700 && cropFrame.width() > 550, qPrintable(QString::number(cropFrame.width())));
    QCOMPARE(cropFrame.topLeft(), moved.topLeft());
    QVERIFY(std::abs(cropFrame.width() / cropFrame.height() - 0.8) < 1e-9);
    screenshot("frame-resized");
    const QImage expectedCrop = w.scene.croppedPixmap().toImage();
    QCOMPARE(expectedCrop.size(), QSize(int(cropFrame.width() + 0.5), int(cropFrame.height() + 0.5)));

    // 4. The Print Center: the CUPS queue, Letter, one 8x10 and two 5x7.
    const QString queue = lf::test::cupsQueue();
    const QStringList before = QDir(lf::test::cupsPdfDir()).entryList({"*.pdf"}, QDir::Files);
    bool printed = false;
    QString letter;
    lf::test::answerNextModal([&](QWidget *modal) {
        RejectOnExit guard{modal};
        auto *d = qobject_cast<PrintDialog *>(modal);
        QVERIFY(d);
        auto *printers = child<QComboBox>(d, "printer_combo");
        const int queueIndex = printers->findText(queue);
        QVERIFY(queueIndex >= 0);
        printers->setCurrentIndex(queueIndex);
        // CUPS names it "US Letter"; other drivers "Letter".
        auto *media = child<QComboBox>(d, "media_name_combo");
        QTRY_VERIFY(media->findText(QStringLiteral("Letter"), Qt::MatchEndsWith) >= 0);
        letter = media->itemText(media->findText(QStringLiteral("Letter"), Qt::MatchEndsWith));
        // A first start already opens on a Letter-sized medium, whatever the driver calls it.
        QCOMPARE(child<QDoubleSpinBox>(d, "media_width_spin")->value(), 612.0);
        QCOMPARE(child<QDoubleSpinBox>(d, "media_height_spin")->value(), 792.0);
        media->setCurrentIndex(media->findText(letter));
        child<QSpinBox>(d, "print_16_20_spin")->setValue(0);
        child<QSpinBox>(d, "print_11_14_spin")->setValue(0);
        child<QSpinBox>(d, "print_8_10_spin")->setValue(1);
        child<QSpinBox>(d, "print_5_7_spin")->setValue(2);
        auto *label = child<QLabel>(d, "page_num_label");
        QTRY_COMPARE(label->text().remove(QLatin1Char('&')), QStringLiteral("Page 1 of 2"));
        screenshot("print-center-page-1");
        QTest::mouseClick(child<QToolButton>(d, "next_page_btn"), Qt::LeftButton);
        QCOMPARE(label->text().remove(QLatin1Char('&')), QStringLiteral("Page 2 of 2"));
        screenshot("print-center-page-2");
        QTest::mouseClick(child<QToolButton>(d, "prev_page_btn"), Qt::LeftButton);
        QCOMPARE(label->text().remove(QLatin1Char('&')), QStringLiteral("Page 1 of 2"));

        // First run: the system print dialog comes up even for "Print now!".
        bool systemDialog = false;
        lf::test::answerNextModal([&](QWidget *m) {
            RejectOnExit guard{m};
            systemDialog = qobject_cast<QPrintDialog *>(m) != nullptr;
            screenshot("system-print-dialog");
            if (auto *pd = qobject_cast<QDialog *>(m))
                pd->accept();
        });
        QTest::mouseClick(child<QPushButton>(d, "print_now_btn"), Qt::LeftButton);
        QVERIFY(systemDialog);
        printed = true;
        QTest::mouseClick(child<QPushButton>(d, "cancel_btn"), Qt::LeftButton);
    });
    QTest::mouseClick(child<QToolButton>(&w, "print_btn"), Qt::LeftButton);
    QVERIFY(printed);

    // 5. What CUPS wrote: two Letter pages, the cells where planned, the
    // portrait inside the moved frame.
    const int dpi = 36; // half a point per pixel
    const double px = dpi / 72.0;
    auto cellOf = [&](const QImage &page, const QRect &cell) {
        // A pixel inside each edge, so the cell's own border does not count.
        const QRect r(int(std::ceil(cell.x() * px)) + 1, int(std::ceil(cell.y() * px)) + 1,
                      int(cell.width() * px) - 2, int(cell.height() * px) - 2);
        return page.copy(r);
    };
    // 8x10: the whole crop stretched into the upright cell.
    auto diffOf8x10 = [&](const QImage &page1) {
        const QImage printed = cellOf(page1, QRect(0, 0, 576, 720));
        return meanDifference(printed,
                              expectedCrop.scaled(printed.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    };
    auto isLetter = [](const QSizeF &s) { return std::abs(s.width() - 612) < 1 && std::abs(s.height() - 792) < 1; };

    // Other tests print on the same queue at the same time: ours is the new
    // two-page Letter document that shows this crop.
    QString pdf;
    QSet<QString> rejected;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            const QDir out(lf::test::cupsPdfDir());
            for (const QString &name : out.entryList({"*.pdf"}, QDir::Files)) {
                if (before.contains(name) || rejected.contains(name))
                    continue;
                const QList<QSizeF> pages = lf::test::pdfPageSizes(out.filePath(name));
                if (pages.isEmpty())
                    continue; // still being written
                if (pages.size() == 2 && isLetter(pages[0]) && isLetter(pages[1])
                    && diffOf8x10(lf::test::pdfPageImage(out.filePath(name), 1, dpi)) < 12) {
                    pdf = out.filePath(name);
                    return true;
                }
                rejected.insert(name);
            }
            return false;
        }(),
        60000);
    PageLayoutPlanner planner;
    PortraitCounts counts{0, 0, 1, 2};
    QVERIFY(planner.layOut(counts, 612, 792));
    QCOMPARE(planner.pages.size(), 2);
    QCOMPARE(planner.pages[0].mid(PageLayoutPlanner::FirstCell), QList<QRect>{QRect(0, 0, 576, 720)});
    QCOMPARE(planner.pages[1].mid(PageLayoutPlanner::FirstCell),
             (QList<QRect>{QRect(0, 0, 504, 360), QRect(0, 360, 504, 360)}));

    const QImage page1 = lf::test::pdfPageImage(pdf, 1, dpi);
    const QImage page2 = lf::test::pdfPageImage(pdf, 2, dpi);
    QVERIFY(!page1.isNull() && !page2.isNull());
    page1.save(shotDir + "/paper-page-1.png");
    page2.save(shotDir + "/paper-page-2.png");

    const double diff8x10 = diffOf8x10(page1);
    // The same comparison with the frame where it started shows the measure tells crops apart.
    const QImage printed8x10 = cellOf(page1, QRect(0, 0, 576, 720));
    const QImage unmovedCrop = journeyPicture(1500, 1000).copy(350, 0, 800, 1000);
    const double diffUnmoved = meanDifference(printed8x10, unmovedCrop.scaled(printed8x10.size()));
    QVERIFY2(diff8x10 < 12, qPrintable(QString::number(diff8x10)));
    QVERIFY2(diffUnmoved > 3 * diff8x10, qPrintable(QString("%1 vs %2").arg(diffUnmoved).arg(diff8x10)));

    // 5x7: the centred strip of the crop, turned by -90 degrees into the wide cells.
    const double g = 360.0 / 504.0;
    const int Hp = expectedCrop.height();
    const int sx = int((0.8 - g) * 0.5 * Hp + 0.5);
    const int sw = int(Hp * g + 0.5);
    const QImage strip = expectedCrop.copy(sx, 0, sw, Hp).transformed(QTransform().rotate(-90));
    for (const QRect &cell : {QRect(0, 0, 504, 360), QRect(0, 360, 504, 360)}) {
        const QImage printed5x7 = cellOf(page2, cell);
        const double d = meanDifference(printed5x7, strip.scaled(printed5x7.size(), Qt::IgnoreAspectRatio,
                                                                 Qt::SmoothTransformation));
        QVERIFY2(d < 12, qPrintable(QString::number(d)));
    }
    // Nothing printed beyond the cells: the paper stays white there.
    QVERIFY(lf::test::similarColor(lf::test::colorAtPoint(page1, 600, 780, dpi), Qt::white, 10));
    QVERIFY(lf::test::similarColor(lf::test::colorAtPoint(page2, 560, 100, dpi), Qt::white, 10));

    // 6. Close and start again: geometry, record, profile and counts come back;
    // the password is in the keyring, not in the settings file.
    w.resize(1100, 600);
    w.move(60, 40);
    QCoreApplication::processEvents();
    const QRect geometry = w.geometry();
    const QByteArray split = child<QSplitter>(&w, "splitter")->saveState();
    screenshot("before-close");
    QVERIFY(w.close());
    window.reset();

    QSettings store;
    store.sync();
    QCOMPARE(PasswordVault::formOf(store.value("settings/password").toString()), PasswordVault::Form::Keyring);
    QFile file(store.fileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray stored = file.readAll();
    QVERIFY(!stored.contains("journey"));
    QVERIFY(!stored.contains(secret.toUtf8()));
    QCOMPARE(store.value("printer/model").toString(), queue);

    MainWindow again;
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    QCOMPARE(again.size(), geometry.size());
    QCOMPARE(child<QSplitter>(&again, "splitter")->saveState(), split);
    QCOMPARE(again.account_id, account);
    // Read from the keyring once the window has been painted.
    QTRY_COMPARE(again.password, secret);
    QCOMPARE(again.portrait_dir, portraitDir);
    QVERIFY(again.show_crop_frame && again.advanced_print_dialog);
    QCOMPARE(again.print_16x20, 0);
    QCOMPARE(again.print_11x14, 0);
    QCOMPARE(again.print_8x10, 1);
    QCOMPARE(again.print_5x7, 2);
    QCOMPARE(child<QListWidget>(&again, "job_list")->count(), 3);
    screenshot("restarted");

    // The Print Center opens on the saved printer and medium and prints without asking.
    bool restored = false;
    lf::test::answerNextModal([&](QWidget *modal) {
        RejectOnExit guard{modal};
        auto *d = qobject_cast<PrintDialog *>(modal);
        QVERIFY(d);
        QCOMPARE(child<QComboBox>(d, "printer_combo")->currentText(), queue);
        QCOMPARE(child<QComboBox>(d, "media_name_combo")->currentText(), letter);
        QCOMPARE(child<QSpinBox>(d, "print_8_10_spin")->value(), 1);
        QCOMPARE(child<QSpinBox>(d, "print_5_7_spin")->value(), 2);
        screenshot("print-center-restored");
        restored = true;
        QTest::mouseClick(child<QPushButton>(d, "cancel_btn"), Qt::LeftButton);
    });
    QTest::mouseClick(child<QToolButton>(&again, "print_btn"), Qt::LeftButton);
    QVERIFY(restored);
    again.close();
}

int main(int argc, char *argv[])
{
    lf::test::isolateUserFolders();
    lf::test::XServer x;
    const bool haveX = x.start(1600, 1200);
    if (!haveX)
        qWarning("journey: %s", qPrintable(x.error()));
    lf::test::setTestIdentity();
    int status = 1;
    {
        QApplication app(argc, argv);
        TestJourney tc;
        if (haveX)
            status = QTest::qExec(&tc, argc, argv);
    }
    lf::test::removeUserFolders();
    return status;
}
#include "tst_journey.moc"
