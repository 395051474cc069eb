// The print history from the operator's side, through the real CUPS queue:
// a print from the Print Center is on record with its portrait, crop,
// counts and the queue's job, and ends as printed; the list marks the row
// and says it in words; the next day's press of the same portrait asks
// first; Reprint fills the batch with the same portrait, crop and counts,
// and the pixels that reach the paper are the same.
#include "support/modaldriver.h"
#include "support/pdfprobe.h"
#include "support/printoutput.h"
#include "support/testmain.h"

#include "core/ledger/ledgerstore.h"
#include "core/ledger/printhistorymodel.h"
#include "core/ledger/printledger.h"
#include "ui/browser/mainwindow.h"
#include "ui/ledger/printhistorywindow.h"
#include "ui/printing/batchprintdialog.h"
#include "ui/printing/printdialog.h"
#include "ui/printing/printjobwatcher.h"

#include <QAction>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>

using namespace lf::test;

namespace {

// A picture whose crop is told apart from the rest: distinct quarters.
QImage portraitPicture()
{
    QImage image(480, 600, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(0, 0, 240, 300, Qt::red);
    p.fillRect(240, 0, 240, 300, Qt::green);
    p.fillRect(0, 300, 240, 300, Qt::blue);
    p.fillRect(240, 300, 240, 300, Qt::yellow);
    return image;
}

// The images a PDF embeds, as pdfimages writes them (PNG).
QList<QImage> embeddedImages(const QString &pdf)
{
    QTemporaryDir out;
    QProcess::execute(QStringLiteral("pdfimages"), {QStringLiteral("-png"), pdf, out.filePath(QStringLiteral("i"))});
    QList<QImage> images;
    for (const QString &name : QDir(out.path()).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name))
        images << QImage(out.filePath(name)).convertToFormat(QImage::Format_RGB32);
    return images;
}

// The largest difference of any channel of any pixel of two images of one size.
int largestDifference(const QImage &a, const QImage &b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

std::optional<lf::LedgerEntry> newestEntry()
{
    lf::LedgerStore store;
    if (!store.openFile(MainWindow::printHistoryFile()))
        return std::nullopt;
    const QList<lf::LedgerEntry> entries = store.history({}, 0, 1);
    return entries.isEmpty() ? std::nullopt : std::optional<lf::LedgerEntry>(entries.first());
}

} // namespace

class TestPrintHistory : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void printIsOnRecordAndMarked();
    void historyWindowFromTheKeyWithTheMenuBarHidden();

private:
    void skipWithoutQueue();
    void openWindow();
    // Prints the listed portrait from the Print Center: 1 x 8x10, 2 x 5x7.
    void printNow();
    bool printed() const;

    QTemporaryDir folder;
    std::unique_ptr<MainWindow> window;
    // A name no other suite prints: they share the queue, and its files are
    // named after the jobs.
    const QString name = QStringLiteral("Bo Lindqvist_7070_9.png");
};

void TestPrintHistory::init()
{
    QSettings().clear();
    QFile::remove(MainWindow::printHistoryFile());
    QFile::remove(MainWindow::printHistoryFile() + QStringLiteral("-wal"));
    QFile::remove(MainWindow::printHistoryFile() + QStringLiteral("-shm"));
    QVERIFY(portraitPicture().save(folder.filePath(name)));
    QSettings store;
    store.setValue(QStringLiteral("settings/portrait_dir"), folder.path());
    savePrinterStateFor(store, cupsQueue());
    store.sync();
}

void TestPrintHistory::cleanup()
{
    window.reset();
}

void TestPrintHistory::skipWithoutQueue()
{
    const QString why = cupsUnavailableReason();
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
}

void TestPrintHistory::openWindow()
{
    window = std::make_unique<MainWindow>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->waitForPicture();
    QVERIFY(window->printLedger);
    // Opened once the window is painted.
    QTRY_VERIFY(QTest::qWaitFor([&] {
        window->printLedger->flush();
        return QFileInfo::exists(MainWindow::printHistoryFile());
    }));
}

void TestPrintHistory::printNow()
{
    PrintDialog dialog(window.get());
    dialog.show();
    QVERIFY(QTest::qWaitFor([&] { return dialog.layoutValid; }));
    dialog.findChild<QSpinBox *>(QStringLiteral("print_8_10_spin"))->setValue(1);
    dialog.findChild<QSpinBox *>(QStringLiteral("print_5_7_spin"))->setValue(2);
    QVERIFY(dialog.layoutValid);
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("print_now_btn")), Qt::LeftButton);
}

bool TestPrintHistory::printed() const
{
    return QTest::qWaitFor([&] { return window->printJobs->statusText().startsWith(QStringLiteral("Printed on")); },
                           30000);
}

void TestPrintHistory::printIsOnRecordAndMarked()
{
    skipWithoutQueue();
    openWindow();
    const QRect crop = window->scene.cropRect();
    const QSet<QString> pdfsBefore = pdfFiles();
    printNow();
    QVERIFY2(printed(), qPrintable(window->printJobs->statusText()));
    const PdfDocument first = waitForPdf(
        pdfsBefore, [](const PdfDocument &doc) { return doc.pages > 0 && doc.path.contains(QLatin1String("Lindqvist")); });
    QVERIFY(!first.path.isEmpty());

    // On record: the portrait by its name in the folder, its subject and
    // order, content, crop and counts, the queue and its job; printed.
    QTRY_VERIFY(QTest::qWaitFor([&] {
        window->printLedger->flush();
        const auto entry = newestEntry();
        return entry && entry->state == lf::LedgerState::Completed;
    }));
    const lf::LedgerEntry entry = *newestEntry();
    QCOMPARE(entry.printer, cupsQueue());
    QVERIFY(!entry.queueJobs.isEmpty());
    QCOMPARE(entry.title, QStringLiteral("Bo Lindqvist_7070_9: 1 x 8x10, 2 x 5x7"));
    QCOMPARE(entry.portraits.size(), 1);
    const lf::LedgerPortrait &p = entry.portraits.first();
    QCOMPARE(p.path, name);
    QCOMPARE(p.name, QStringLiteral("Bo Lindqvist"));
    QCOMPARE(p.orderId, QStringLiteral("7070"));
    QCOMPARE(p.contentHash, lf::contentHashOf(folder.filePath(name)));
    QCOMPARE(p.frame, crop);
    QCOMPARE(p.counts, (std::array<int, 4>{0, 0, 1, 2}));

    // The list's row says so.
    auto *list = window->findChild<QListWidget *>(QStringLiteral("job_list"));
    QListWidgetItem *row = list->item(0);
    QCOMPARE(row->data(PrintedMarkRole).toInt(), 1);
    const QString said = row->data(Qt::ToolTipRole).toString();
    QVERIFY2(said.startsWith(QStringLiteral("Printed: 1 x 8x10, 2 x 5x7 on %1, ").arg(cupsQueue())), qPrintable(said));
    QCOMPARE(row->data(Qt::AccessibleDescriptionRole).toString(), said);

    // The next day (a new window, nothing pending): the press asks first,
    // and No prints nothing.
    window.reset();
    openWindow();
    const int newestBefore = newestQueueJob();
    QString question;
    answerNextModal([&](QWidget *w) {
        if (auto *box = qobject_cast<QMessageBox *>(w)) {
            question = box->text();
            box->button(QMessageBox::No)->click();
        }
    });
    printNow();
    QVERIFY2(question.startsWith(QStringLiteral("This picture was printed for this order before:\nPrinted: ")),
             qPrintable(question));
    QCOMPARE(jobsTitledSince(newestBefore, QStringLiteral("Bo Lindqvist_7070_9: 1 x 8x10, 2 x 5x7")), 0);

    // Reprint from the history: the batch comes filled with the same
    // portrait, crop and counts, and the same pixels reach the paper.
    window->findChild<QAction *>(QStringLiteral("action_print_history"))->trigger();
    PrintHistoryWindow *history = window->historyWindow();
    QVERIFY(history);
    QTRY_COMPARE(history->model()->rowCount(), 1);
    history->findChild<QTableView *>(QStringLiteral("history_view"))->selectRow(0);
    const QSet<QString> pdfsBeforeReprint = pdfFiles();
    QList<PortraitCounts> filled;
    answerNextModal([&](QWidget *w) {
        auto *batch = qobject_cast<BatchPrintDialog *>(w);
        if (!batch)
            return;
        filled = batch->orders();
        acceptNextModal(); // the system print dialog, on the queue
        QTest::mouseClick(batch->findChild<QPushButton *>(QStringLiteral("print_btn")), Qt::LeftButton);
        batch->reject();
    });
    QTest::mouseClick(history->findChild<QPushButton *>(QStringLiteral("reprint_btn")), Qt::LeftButton);
    QCOMPARE(filled, QList<PortraitCounts>{PortraitCounts({0, 0, 1, 2})});
    // The reprint's file: a batch whose pictures are the first print's,
    // pixel for pixel. Other suites' batches come meanwhile, and every 8x10
    // is resampled to the same size: only the pixels tell them apart.
    const QList<QImage> before = embeddedImages(first.path);
    QVERIFY(!before.isEmpty());
    const auto samePixels = [&](const QList<QImage> &after) {
        if (after.size() != before.size())
            return false;
        for (int i = 0; i < before.size(); ++i)
            if (after.at(i).size() != before.at(i).size() || largestDifference(after.at(i), before.at(i)) != 0)
                return false;
        return true;
    };
    const PdfDocument again = waitForPdf(pdfsBeforeReprint, [&](const PdfDocument &doc) {
        return doc.pages > 0 && doc.path.contains(QLatin1String("Batch")) && samePixels(embeddedImages(doc.path));
    });
    QVERIFY2(!again.path.isEmpty(), "no batch printed the same pixels");
}

void TestPrintHistory::historyWindowFromTheKeyWithTheMenuBarHidden()
{
    openWindow();
    QVERIFY(!window->menuBar()->isVisible());
    QTest::keyClick(window.get(), Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_VERIFY(window->historyWindow() && window->historyWindow()->isVisible());
}

LF_TEST_MAIN(TestPrintHistory)
#include "tst_printhistory.moc"
