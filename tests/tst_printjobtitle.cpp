// Every print job is titled so that an operator can tell the jobs in a queue
// apart: a portrait by its name and its order, a batch by its portraits, a
// colour target as such. The titles are read back from the test server's
// queue, and every run is followed in the main window's status bar.
#include "support/modaldriver.h"
#include "support/pdfprobe.h"
#include "support/printoutput.h"
#include "support/testmain.h"

#include "core/printing/printjobtitle.h"
#include "ui/browser/mainwindow.h"
#include "ui/printing/batchprintdialog.h"
#include "ui/printing/colourtargetrun.h"
#include "ui/printing/printdialog.h"
#include "ui/printing/printjobwatcher.h"

#include <QMap>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>

#include <cups/cups.h>

using namespace lf::test;

namespace {

// The jobs of the queue (of any user) by id, with the titles it keeps.
QMap<int, QString> queuedTitles(const QString &queue)
{
    cups_job_t *jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.toUtf8().constData(), 0, CUPS_WHICHJOBS_ALL);
    QMap<int, QString> titles;
    for (int i = 0; i < count; ++i)
        titles.insert(jobs[i].id, QString::fromUtf8(jobs[i].title));
    cupsFreeJobs(count, jobs);
    return titles;
}

// The titles of the jobs that came since `before` (other suites print on
// the same queue meanwhile).
QStringList titlesSince(const QMap<int, QString> &before)
{
    QStringList titles;
    const QMap<int, QString> now = queuedTitles(cupsQueue());
    for (auto it = now.begin(); it != now.end(); ++it)
        if (!before.contains(it.key()))
            titles.append(it.value());
    return titles;
}

QImage plain(const QColor &colour)
{
    QImage image(400, 500, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

class TestPrintJobTitle : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void titles_data();
    void titles();
    void portraitRunTitledWithItsOrder();
    void batchTitledByItsPortraits();
    void colourTargetTitledAndFollowed();

private:
    void skipWithoutQueue();
    // The status bar names the queue once the run has gone out.
    bool followedOnQueue() const;

    QTemporaryDir folder;
    std::unique_ptr<MainWindow> window;
};

void TestPrintJobTitle::init()
{
    QSettings().clear();
    window = std::make_unique<MainWindow>();
    window->portrait_dir = folder.path();
}

void TestPrintJobTitle::cleanup()
{
    window.reset();
}

void TestPrintJobTitle::skipWithoutQueue()
{
    const QString why = cupsUnavailableReason();
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
}

bool TestPrintJobTitle::followedOnQueue() const
{
    return QTest::qWaitFor([&] { return window->printJobs->statusText().contains(cupsQueue()); });
}

void TestPrintJobTitle::titles_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("expected");

    const QString avery = QStringLiteral("/portraits/Avery Quinn_5150_101.jpg");
    QTest::newRow("order") << PrintJobTitle::portraitOrder(avery, {0, 0, 1, 2})
                           << QStringLiteral("Avery Quinn_5150_101: 1 x 8x10, 2 x 5x7");
    QTest::newRow("largest first") << PrintJobTitle::portraitOrder(avery, {2, 1, 0, 4})
                                   << QStringLiteral("Avery Quinn_5150_101: 2 x 16x20, 1 x 11x14, 4 x 5x7");
    QTest::newRow("nothing ordered") << PrintJobTitle::portraitOrder(avery, {0, 0, 0, 0})
                                     << QStringLiteral("Avery Quinn_5150_101");
    // Only the last extension goes: the rest is the portrait's name.
    QTest::newRow("dotted name") << PrintJobTitle::portraitOrder(QStringLiteral("/p/J. Doe_1_2.png"), {0, 0, 0, 1})
                                 << QStringLiteral("J. Doe_1_2: 1 x 5x7");
    QTest::newRow("no name") << PrintJobTitle::portraitOrder(QString(), {0, 0, 1, 0})
                             << QStringLiteral("Portrait: 1 x 8x10");
    QTest::newRow("batch") << PrintJobTitle::batch(12) << QStringLiteral("Batch: 12 portraits");
    QTest::newRow("batch of one") << PrintJobTitle::batch(1) << QStringLiteral("Batch: 1 portrait");
    QTest::newRow("part") << PrintJobTitle::part(PrintJobTitle::batch(3), 2, 3)
                          << QStringLiteral("Batch: 3 portraits (part 2 of 3)");
}

void TestPrintJobTitle::titles()
{
    QFETCH(QString, title);
    QFETCH(QString, expected);
    QCOMPARE(title, expected);
}

void TestPrintJobTitle::portraitRunTitledWithItsOrder()
{
    skipWithoutQueue();
    QVERIFY(plain(Qt::darkCyan).save(folder.filePath(QStringLiteral("Avery Quinn_5150_101.png"))));
    window->rescanPortraits();
    window->waitForPicture();
    QSettings store;
    savePrinterStateFor(store, cupsQueue());
    PrintDialog dialog(window.get());
    dialog.show();
    QVERIFY(QTest::qWaitFor([&] { return dialog.layoutValid; }));
    dialog.findChild<QSpinBox *>(QStringLiteral("print_8_10_spin"))->setValue(1);
    dialog.findChild<QSpinBox *>(QStringLiteral("print_5_7_spin"))->setValue(2);
    const QMap<int, QString> before = queuedTitles(cupsQueue());
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("print_now_btn")), Qt::LeftButton);
    QVERIFY2(followedOnQueue(), qPrintable(window->printJobs->statusText()));
    const QStringList queued = titlesSince(before);
    QVERIFY2(queued.contains(QStringLiteral("Avery Quinn_5150_101: 1 x 8x10, 2 x 5x7")),
             qPrintable(queued.join(QLatin1Char('|'))));
}

void TestPrintJobTitle::batchTitledByItsPortraits()
{
    skipWithoutQueue();
    QVERIFY(plain(Qt::red).save(folder.filePath(QStringLiteral("Ada_1001_1.png"))));
    QVERIFY(plain(Qt::green).save(folder.filePath(QStringLiteral("Ben_1002_2.png"))));
    QVERIFY(plain(Qt::blue).save(folder.filePath(QStringLiteral("Cy_1003_3.png"))));
    QSettings store;
    savePrinterStateFor(store, cupsQueue());
    BatchPrintDialog dialog(window.get());
    // Two of the three have prints: the batch is of two portraits.
    dialog.setCounts(0, {0, 0, 1, 0});
    dialog.setCounts(2, {0, 0, 0, 2});
    QVERIFY(dialog.planValid);
    acceptNextModal(); // the system print dialog, on the queue
    const QMap<int, QString> before = queuedTitles(cupsQueue());
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("print_btn")), Qt::LeftButton);
    QVERIFY2(followedOnQueue(), qPrintable(window->printJobs->statusText()));
    const QStringList queued = titlesSince(before);
    QVERIFY2(queued.contains(QStringLiteral("Batch: 2 portraits")), qPrintable(queued.join(QLatin1Char('|'))));
}

void TestPrintJobTitle::colourTargetTitledAndFollowed()
{
    skipWithoutQueue();
    // Two inches square at 20 pixels an inch.
    QImage target(40, 40, QImage::Format_RGB32);
    target.fill(Qt::magenta);
    target.setDotsPerMeterX(qRound(20 * 100 / 2.54));
    target.setDotsPerMeterY(qRound(20 * 100 / 2.54));
    QTemporaryDir targets;
    const QString path = targets.filePath(QStringLiteral("target.png"));
    QVERIFY(target.save(path));
    QSettings store;
    savePrinterStateFor(store, cupsQueue());
    // As the Print Center's "Print a colour target…" prints the file picked.
    acceptNextModal(); // the system print dialog, on the queue
    const QMap<int, QString> before = queuedTitles(cupsQueue());
    ColourTargetRun::printPicked(window.get(), cupsQueue(), PrintMedium{}, window->printJobs, path);
    QVERIFY2(followedOnQueue(), qPrintable(window->printJobs->statusText()));
    const QStringList queued = titlesSince(before);
    QVERIFY2(queued.contains(QStringLiteral("Colour target")), qPrintable(queued.join(QLatin1Char('|'))));
}

LF_TEST_MAIN(TestPrintJobTitle)
#include "tst_printjobtitle.moc"
