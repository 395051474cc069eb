// The print history window over a real ledger file: the first page at once
// and the rest as the view asks; a new run on top and a changed state shown
// without a reset; the filter; Reprint hands over the run chosen; the export
// writes every run that passes the filter as CSV.
#include "support/testmain.h"

#include "core/ledger/printhistorymodel.h"
#include "core/ledger/printledger.h"
#include "ui/ledger/printhistorywindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>

using lf::LedgerEntry;
using lf::LedgerState;

// Sets the history model and its window against a ledger of 450 numbered runs, written to an
// SQLite file anew before each test. Every expected value follows from a run's number: newest
// first, row r holds run 449 - r. Pages, counts and the export come back later than the call that
// asks for them, so the tests wait on a signal or poll before they compare. This declaration lets
// an entry travel in a QVariant, as filterAndReprint needs to read one back from a signal spy.
Q_DECLARE_METATYPE(lf::LedgerEntry)

namespace {

// The number decides everything but the state. Padding to five digits keeps the uids in number
// order as text, and each run is a minute after the one before. Run 3 is run-00003 at 08:03 UTC on
// Photo24, order 5003. Run 7 alone has a name with a comma, for the filter and for the CSV
// quoting.
LedgerEntry run(int n, LedgerState state = LedgerState::Completed)
{
    LedgerEntry e;
    e.uid = QStringLiteral("run-%1").arg(n, 5, 10, QLatin1Char('0'));
    e.recordedAt = QDateTime(QDate(2027, 1, 5), QTime(8, 0), Qt::UTC).addSecs(n * 60);
    e.updatedAt = e.recordedAt;
    e.station = QStringLiteral("desk");
    e.printer = n % 2 ? QStringLiteral("Photo24") : QStringLiteral("Roll44");
    e.state = state;
    lf::LedgerPortrait p;
    p.name = n == 7 ? QStringLiteral("Quinn, Avery") : QStringLiteral("Child %1").arg(n);
    p.orderId = QString::number(5000 + n);
    p.path = QStringLiteral("%1_%2_1.jpg").arg(p.name, p.orderId);
    p.counts = {0, 0, 1, 2};
    e.portraits << p;
    return e;
}

} // namespace

class TestPrintHistoryWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pagesFetchedAsTheViewAsks();
    void newRunsAndStatesComeIn();
    void filterAndReprint();
    void exportWritesWhatPassesTheFilter();

private:
    QTemporaryDir folder;
    std::unique_ptr<lf::PrintLedger> ledger;
};

void TestPrintHistoryWindow::init()
{
    QFile::remove(folder.filePath(QStringLiteral("history.sqlite")));
    ledger = std::make_unique<lf::PrintLedger>();
    ledger->open(folder.filePath(QStringLiteral("history.sqlite")));
    // One run of the 450 is aborted, which gives the state filter its two answers: 449 printed and
    // 1 failed.
    for (int n = 0; n < 450; ++n)
        ledger->record(run(n, n == 3 ? LedgerState::Aborted : LedgerState::Completed));
    ledger->flush();
}

void TestPrintHistoryWindow::cleanup()
{
    // The models and windows are locals of the tests and hold this pointer, so they are gone by
    // now. Closing here also lets init remove the file before it opens it again.
    ledger.reset();
}

void TestPrintHistoryWindow::pagesFetchedAsTheViewAsks()
{
    lf::PrintHistoryModel model(ledger.get());
    QSignalSpy loaded(&model, &lf::PrintHistoryModel::pageLoaded);
    model.setFilter({});
    QVERIFY(loaded.wait(5000));
    // Three loads must bring all 450 rows and two must not, so this test holds only for a page
    // size from 150 to 224.
    QCOMPARE(model.rowCount(), lf::PrintHistoryModel::pageSize);
    QCOMPARE(model.totalCount(), 450);
    QCOMPARE(model.entryAt(0).uid, QStringLiteral("run-00449")); // newest first
    QVERIFY(model.canFetchMore({}));
    model.fetchMore({});
    QVERIFY(!model.canFetchMore({})); // one page at a time
    QVERIFY(loaded.wait(5000));
    model.fetchMore({});
    QVERIFY(loaded.wait(5000));
    QCOMPARE(model.rowCount(), 450);
    QVERIFY(!model.canFetchMore({}));
    QCOMPARE(model.entryAt(449).uid, QStringLiteral("run-00000"));
    QCOMPARE(model.index(449, lf::PrintHistoryModel::Portrait).data().toString(), QStringLiteral("Child 0"));
    // Row 446 is run 449 - 446 = 3, the aborted one, which the model words as "Failed".
    QCOMPARE(model.index(446, lf::PrintHistoryModel::State).data().toString(), QStringLiteral("Failed"));
    QCOMPARE(model.index(449, lf::PrintHistoryModel::Order).data().toString(), QStringLiteral("5000"));
}

void TestPrintHistoryWindow::newRunsAndStatesComeIn()
{
    lf::PrintHistoryModel model(ledger.get());
    QSignalSpy loaded(&model, &lf::PrintHistoryModel::pageLoaded);
    model.setFilter({});
    QVERIFY(loaded.wait(5000));
    // The spies start after the first page, so that what setFilter does to the model is not
    // counted.
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // Run 500 is later than run 449, so its place is row 0.
    LedgerEntry fresh = run(500, LedgerState::Sent);
    ledger->record(fresh);
    QTRY_COMPARE(inserted.count(), 1);
    QCOMPARE(inserted.first().at(1).toInt(), 0);
    QCOMPARE(model.entryAt(0).uid, fresh.uid);
    QCOMPARE(model.index(0, lf::PrintHistoryModel::State).data().toString(), QStringLiteral("Sent"));
    ledger->setState(fresh.uid, LedgerState::Cancelled, QStringLiteral("Cancelled at the printer"),
                     fresh.recordedAt.addSecs(5));
    QTRY_VERIFY(changed.count() >= 1);
    QCOMPARE(model.index(0, lf::PrintHistoryModel::State).data().toString(), QStringLiteral("Cancelled"));
    QCOMPARE(reset.count(), 0);
    QCOMPARE(model.rowCount(), lf::PrintHistoryModel::pageSize + 1);
}

void TestPrintHistoryWindow::filterAndReprint()
{
    PrintHistoryWindow window(ledger.get(), folder.path());
    window.show();
    auto *model = window.model();
    QTRY_COMPARE(model->totalCount(), 450);
    auto *find = window.findChild<QLineEdit *>(QStringLiteral("filter_edit"));
    find->setText(QStringLiteral("avery"));
    QTRY_COMPARE(model->totalCount(), 1);
    QCOMPARE(model->rowCount(), 1);
    window.findChild<QComboBox *>(QStringLiteral("state_combo"))->setCurrentIndex(2); // failed
    // Both filters apply together: run 7 is found by its name but was printed, so nothing is left.
    // Clearing the text then leaves run 3, the failed one.
    QTRY_COMPARE(model->totalCount(), 0);
    find->clear();
    QTRY_COMPARE(model->totalCount(), 1);
    QCOMPARE(model->entryAt(0).uid, QStringLiteral("run-00003"));

    auto *reprint = window.findChild<QPushButton *>(QStringLiteral("reprint_btn"));
    QVERIFY(!reprint->isEnabled());
    auto *view = window.findChild<QTableView *>(QStringLiteral("history_view"));
    view->selectRow(0);
    QVERIFY(reprint->isEnabled());
    QSignalSpy asked(&window, &PrintHistoryWindow::reprintRequested);
    reprint->click();
    QCOMPARE(asked.count(), 1);
    const LedgerEntry chosen = asked.first().first().value<LedgerEntry>();
    QCOMPARE(chosen.uid, QStringLiteral("run-00003"));
    QCOMPARE(chosen.portraits.size(), 1);
    QCOMPARE(chosen.portraits.first().counts, (std::array<int, 4>{0, 0, 1, 2}));
}

void TestPrintHistoryWindow::exportWritesWhatPassesTheFilter()
{
    PrintHistoryWindow window(ledger.get(), folder.path());
    auto *model = window.model();
    window.findChild<QComboBox *>(QStringLiteral("state_combo"))->setCurrentIndex(1); // printed
    // The total shows that the filter has taken effect before the export starts.
    QTRY_COMPARE(model->totalCount(), 449);
    const QString path = folder.filePath(QStringLiteral("out.csv"));
    QSignalSpy done(&window, &PrintHistoryWindow::exported);
    window.exportTo(path);
    QVERIFY(done.wait(5000));
    QVERIFY(done.first().first().toBool());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // The file ends with a line break, so the split leaves an empty last piece: 451 in all. The
    // lines end in CR LF, and the CR stays on each piece.
    QCOMPARE(lines.size(), 1 + 449 + 1); // header, rows, the last line's end
    QCOMPARE(lines.first(), QByteArray("Time,Portrait,Order,Printer,State,Sizes,Station,Reason\r"));
    // The newest run comes first: 449 is odd, so Photo24, with order 5000 + 449. The sizes are
    // quoted because they contain a comma.
    QVERIFY(lines.at(1).contains("Child 449,5449,Photo24,Printed,\"1 x 8x10, 2 x 5x7\",desk,"));
    const auto avery = std::find_if(lines.begin(), lines.end(), [](const QByteArray &l) { return l.contains("5007"); });
    QVERIFY(avery != lines.end());
    QVERIFY2(avery->contains(",\"Quinn, Avery\",5007,"), avery->constData());
}

LF_TEST_MAIN(TestPrintHistoryWindow)
#include "tst_printhistorywindow.moc"
