// The print queue pane on a real print server: a queue of its own, paused so
// that jobs stay on it, with jobs sent through libcups. The pane lists the
// jobs the print history knows as this station's, live; Hold, Release and
// Cancel act on the server (read back through libcups); a cancel is written
// into a real history file as cancelled.
#include "support/modaldriver.h"
#include "support/testmain.h"

#include "core/ledger/ledgerstore.h"
#include "core/ledger/printledger.h"
#include "ui/browser/mainwindow.h"
#include "ui/printing/cupsqueue.h"
#include "ui/printing/printqueuepane.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <cups/cups.h>

#include <memory>

using lf::LedgerEntry;
using lf::LedgerState;
using lf::PrintLedger;

namespace {

// Every helper and test uses this one name, both for the lpadmin commands and as the printer of
// the recorded runs.
const QString queue = QStringLiteral("LF_QUEUE_PANE");

// True only if the program started, ended within 30 seconds, did not crash and returned 0. A
// program that is not installed also gives false, because waitForFinished fails for a process that
// never started.
bool cupsCommand(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

template<typename T>
T *child(QWidget *parent, const char *name)
{
    T *w = parent->findChild<T *>(QString::fromLatin1(name));
    // The warning puts the missing name in the log, which a null pointer alone would not tell.
    if (!w)
        qWarning("no child %s", name);
    return w;
}

// Builds a history entry that ties queue jobs to one run. The uid is new on each call, so a test
// that looks the entry up later has to keep the returned object. The state stays at its default
// unless the caller changes it.
LedgerEntry run(const QList<int> &jobs, const QString &title)
{
    LedgerEntry e;
    e.uid = lf::newLedgerUid(QStringLiteral("desk"));
    e.recordedAt = QDateTime::currentDateTimeUtc();
    e.updatedAt = e.recordedAt;
    e.station = QStringLiteral("desk");
    e.printer = queue;
    e.title = title;
    // The order matters: a job's position in this list is its part number, as the reason text for
    // a cancelled second part shows.
    e.queueJobs = jobs;
    lf::LedgerPortrait p;
    p.path = QStringLiteral("Avery Quinn_5150_1.jpg");
    p.contentHash = QByteArray("ab").repeated(32);
    p.name = QStringLiteral("Avery Quinn");
    p.orderId = QStringLiteral("5150");
    p.counts = {0, 0, 1, 0};
    e.portraits << p;
    return e;
}

// Titles come in row order, so comparing them with a list also checks the order of the jobs.
QStringList listedTitles(PrintQueuePane *pane)
{
    auto *list = child<QTreeWidget>(pane, "job_list");
    QStringList titles;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        titles << list->topLevelItem(i)->text(0);
    return titles;
}

// Finds the first row whose first column equals the title, or null. Tests look the row up again
// for each check instead of keeping the pointer, since the pane updates its list while events are
// processed.
QTreeWidgetItem *rowOf(PrintQueuePane *pane, const QString &title)
{
    auto *list = child<QTreeWidget>(pane, "job_list");
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(0) == title)
            return list->topLevelItem(i);
    return nullptr;
}

void selectOnly(PrintQueuePane *pane, const QString &title)
{
    auto *list = child<QTreeWidget>(pane, "job_list");
    // Clearing first makes the result exact: at most one row is selected, and none if the title is
    // not listed.
    list->clearSelection();
    if (QTreeWidgetItem *item = rowOf(pane, title))
        item->setSelected(true);
}

lf::IppJobState serverState(int job)
{
    // Asks the server directly, so a check on the state does not depend on what the pane displays.
    return lf::cups::jobStatus(job).state;
}

} // namespace

class TestPrintQueuePane : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void listsThisProgramsJobsLive();
    void holdReleaseAndCancelActOnTheQueue();
    void cancelOfOnePartKeepsTheOthers();
    void jobsOfAnEarlierSessionAreListed();
    void openedFromTheMainWindowWithTheMenuBarHidden();

private:
    void skipWithoutServer();
    // Sends a small document to the test queue; held keeps it until released.
    int send(const QString &title, bool held = false);

    // Set only once the queue exists and is paused; it also decides whether cleanup touches the
    // server at all.
    bool haveQueue = false;
    QString whyNoQueue;
    std::unique_ptr<QTemporaryDir> folder;
    // The pane works on this ledger through a plain pointer, so the ledger has to outlive it.
    std::unique_ptr<PrintLedger> ledger;
    std::unique_ptr<PrintQueuePane> pane;
    QString ledgerFile;
};

void TestPrintQueuePane::initTestCase()
{
    // Without CUPS_SERVER, libcups would talk to the machine's usual server, and this test would
    // add and delete a queue there.
    if (qEnvironmentVariableIsEmpty("CUPS_SERVER")) {
        whyNoQueue = QStringLiteral("no private print server in this run");
        return;
    }
    // A raw queue of its own towards a port where nothing listens, paused:
    // what is sent stays on it, and the other tests' queue is left alone.
    cupsCommand(QStringLiteral("lpadmin"), {QStringLiteral("-x"), queue});
    // The order of the two commands counts. -E after -p enables the queue and makes it accept
    // jobs; cupsdisable then stops the printing only, so jobs are still accepted but stay pending.
    // The other way round, -E would start the queue again.
    if (!cupsCommand(QStringLiteral("lpadmin"),
                     {QStringLiteral("-p"), queue, QStringLiteral("-E"), QStringLiteral("-v"),
                      QStringLiteral("ipp://127.0.0.1:9/ipp/print")})
        || !cupsCommand(QStringLiteral("cupsdisable"), {queue})) {
        whyNoQueue = QStringLiteral("the test queue could not be added");
        return;
    }
    haveQueue = true;
}

void TestPrintQueuePane::cleanupTestCase()
{
    if (haveQueue)
        cupsCommand(QStringLiteral("lpadmin"), {QStringLiteral("-x"), queue});
}

void TestPrintQueuePane::init()
{
    // A new folder for each test, so no history carries over from one to the next.
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    // The history subfolder does not exist yet; opening the ledger has to cope with that.
    ledgerFile = folder->filePath(QStringLiteral("history/print-history.sqlite"));
    ledger = std::make_unique<PrintLedger>();
    // The spy is connected before open(), so the signal cannot slip by. open() returns before the
    // file is ready, and recording starts only after opened has arrived.
    QSignalSpy opened(ledger.get(), &PrintLedger::opened);
    ledger->open(ledgerFile);
    QVERIFY(opened.wait(10000));
}

void TestPrintQueuePane::cleanup()
{
    // Order matters here: the pane goes before the ledger it points to, and the ledger before the
    // folder that holds its file.
    pane.reset();
    ledger.reset();
    // Held jobs never leave a queue by themselves. Cancelling all of them here, which also happens
    // after a failed test, keeps them out of the next one.
    if (haveQueue)
        cupsCancelJob(queue.toUtf8().constData(), CUPS_JOBID_ALL);
    folder.reset();
}

void TestPrintQueuePane::skipWithoutServer()
{
    if (!haveQueue)
        QSKIP(qPrintable(whyNoQueue));
}

int TestPrintQueuePane::send(const QString &title, bool held)
{
    const QString path = folder->filePath(QStringLiteral("page.txt"));
    QFile page(path);
    // The page is written by the first call in a test and reused by later ones. A file that cannot
    // be written gives 0, the same value cupsPrintFile returns on failure, so callers need just
    // one check.
    if (!page.exists() && (!page.open(QIODevice::WriteOnly) || page.write("a page\n") <= 0))
        return 0;
    // Closing flushes the text to disk before libcups reads the file by its path.
    page.close();
    cups_option_t *options = nullptr;
    int count = 0;
    if (held)
        count = cupsAddOption("job-hold-until", "indefinite", count, &options);
    const int id = cupsPrintFile(queue.toUtf8().constData(), QFile::encodeName(path).constData(),
                                 title.toUtf8().constData(), count, options);
    cupsFreeOptions(count, options);
    return id;
}

void TestPrintQueuePane::listsThisProgramsJobsLive()
{
    skipWithoutServer();
    const int held = send(QStringLiteral("Avery Quinn"), true);
    // Sent to the same queue but never recorded, so only the history can tell the two jobs apart.
    const int other = send(QStringLiteral("Another program's page"), true);
    QVERIFY(held > 0 && other > 0);
    QCOMPARE(serverState(held), lf::IppJobState::Held);
    // Recorded before the pane exists, so this job has to come from the ledger's present content
    // and not from a later signal.
    ledger->record(run({held}, QStringLiteral("Avery Quinn")));

    pane = std::make_unique<PrintQueuePane>();
    pane->setLedger(ledger.get());
    pane->show();
    // Only the job the history knows; the other program's is not listed.
    QTRY_COMPARE_WITH_TIMEOUT(listedTitles(pane.get()), QStringList{QStringLiteral("Avery Quinn")}, 10000);
    // Column 1 holds the printer and column 2 the state in words.
    QCOMPARE(rowOf(pane.get(), QStringLiteral("Avery Quinn"))->text(1), queue);
    QCOMPARE(rowOf(pane.get(), QStringLiteral("Avery Quinn"))->text(2), QStringLiteral("Held"));

    // A run recorded while the pane shows joins it; one whose job leaves the
    // queue elsewhere leaves it, with no action in the pane.
    const int waiting = send(QStringLiteral("Blake Rowan"));
    QVERIFY(waiting > 0);
    ledger->record(run({waiting}, QStringLiteral("Blake Rowan")));
    QTRY_COMPARE_WITH_TIMEOUT(listedTitles(pane.get()),
                              QStringList({QStringLiteral("Avery Quinn"), QStringLiteral("Blake Rowan")}), 10000);
    // This job was sent without a hold. It is pending only because the queue is paused, and the
    // pane calls that Waiting.
    QCOMPARE(rowOf(pane.get(), QStringLiteral("Blake Rowan"))->text(2), QStringLiteral("Waiting"));
    // The cancel command goes past the pane, so the row can only disappear through the pane's own
    // refresh.
    QVERIFY(cupsCommand(QStringLiteral("cancel"), {QString::number(held)}));
    QTRY_COMPARE_WITH_TIMEOUT(listedTitles(pane.get()), QStringList{QStringLiteral("Blake Rowan")}, 10000);

    // The last one gone, the pane says there is nothing.
    QVERIFY(cupsCommand(QStringLiteral("cancel"), {QString::number(waiting)}));
    QTRY_VERIFY_WITH_TIMEOUT(listedTitles(pane.get()).isEmpty(), 10000);
    QCOMPARE(child<QLabel>(pane.get(), "status_lbl")->text(),
             QStringLiteral("No print jobs of this program are waiting."));
    // The unlisted job has been left alone throughout.
    QCOMPARE(serverState(other), lf::IppJobState::Held);
}

void TestPrintQueuePane::holdReleaseAndCancelActOnTheQueue()
{
    skipWithoutServer();
    const int job = send(QStringLiteral("Avery Quinn"));
    QVERIFY(job > 0);
    QCOMPARE(serverState(job), lf::IppJobState::Pending);
    const LedgerEntry entry = run({job}, QStringLiteral("Avery Quinn"));
    ledger->record(entry);
    // There is no wait between record() and this lookup: the ledger must know the job at once,
    // before anything is read back from the file.
    QCOMPARE(ledger->entryOfQueueJob(job), entry.uid);

    pane = std::make_unique<PrintQueuePane>();
    pane->setLedger(ledger.get());
    pane->show();
    QTRY_COMPARE_WITH_TIMEOUT(listedTitles(pane.get()), QStringList{QStringLiteral("Avery Quinn")}, 10000);
    auto *hold = child<QPushButton>(pane.get(), "hold_btn");
    auto *release = child<QPushButton>(pane.get(), "release_btn");
    auto *cancel = child<QPushButton>(pane.get(), "cancel_btn");
    // Nothing chosen, nothing to do.
    QVERIFY(!hold->isEnabled() && !release->isEnabled() && !cancel->isEnabled());

    selectOnly(pane.get(), QStringLiteral("Avery Quinn"));
    // A pending job can be held or cancelled, but there is nothing to release.
    QVERIFY(hold->isEnabled() && !release->isEnabled() && cancel->isEnabled());
    QTest::mouseClick(hold, Qt::LeftButton);
    // The server is polled first and the row after it, which separates a failed action from a pane
    // that did not refresh.
    QTRY_COMPARE_WITH_TIMEOUT(serverState(job), lf::IppJobState::Held, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(rowOf(pane.get(), QStringLiteral("Avery Quinn"))->text(2), QStringLiteral("Held"),
                              10000);
    // The selection outlives the list brought up to date.
    QVERIFY(rowOf(pane.get(), QStringLiteral("Avery Quinn"))->isSelected());
    QVERIFY(!hold->isEnabled() && release->isEnabled());

    QTest::mouseClick(release, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(serverState(job), lf::IppJobState::Pending, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(rowOf(pane.get(), QStringLiteral("Avery Quinn"))->text(2), QStringLiteral("Waiting"),
                              10000);

    // Asked first; No leaves the job and the history as they were.
    QString asked;
    // Armed before the click, because the click does not return until the message box has been
    // closed; an answer set up afterwards would come too late.
    lf::test::answerNextModal([&asked](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        asked = box->text();
        // With No as the default button, a stray Enter does not cancel a job.
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::No));
        box->button(QMessageBox::No)->click();
    });
    QTest::mouseClick(cancel, Qt::LeftButton);
    QCOMPARE(asked, QStringLiteral("Cancel the print job \u201cAvery Quinn\u201d on LF_QUEUE_PANE? It will not be "
                                   "printed."));
    QCOMPARE(serverState(job), lf::IppJobState::Pending);

    lf::test::pressNextMessageBoxButton(QMessageBox::Yes);
    // The spy must exist before the click that starts the cancel. The signal's first argument is a
    // text, empty when the cancel succeeded.
    QSignalSpy done(pane.get(), &PrintQueuePane::actionDone);
    QTest::mouseClick(cancel, Qt::LeftButton);
    QVERIFY(done.wait(10000));
    QCOMPARE(done.first().first().toString(), QString());
    QCOMPARE(serverState(job), lf::IppJobState::Canceled);
    QTRY_VERIFY_WITH_TIMEOUT(listedTitles(pane.get()).isEmpty(), 10000);

    // Written into the file as a cancelled run.
    ledger->flush();
    // A second store on the same file reads what was really written, not what the ledger holds in
    // memory.
    lf::LedgerStore store;
    QVERIFY(store.openFile(ledgerFile));
    const std::optional<LedgerEntry> recorded = store.entry(entry.uid);
    QVERIFY(recorded);
    QCOMPARE(recorded->state, LedgerState::Cancelled);
    QCOMPARE(recorded->reason, QStringLiteral("Cancelled in the print queue."));
}

void TestPrintQueuePane::cancelOfOnePartKeepsTheOthers()
{
    skipWithoutServer();
    // Both parts are held, so the one that is not cancelled keeps a state that can be checked
    // exactly.
    const int first = send(QStringLiteral("Avery Quinn (part 1 of 2)"), true);
    const int second = send(QStringLiteral("Avery Quinn (part 2 of 2)"), true);
    QVERIFY(first > 0 && second > 0);
    // One run with two jobs: second is at position 2, which gives the "Part 2 of 2" expected
    // below.
    const LedgerEntry entry = run({first, second}, QStringLiteral("Avery Quinn"));
    ledger->record(entry);

    pane = std::make_unique<PrintQueuePane>();
    pane->setLedger(ledger.get());
    pane->show();
    QTRY_COMPARE_WITH_TIMEOUT(listedTitles(pane.get()).size(), 2, 10000);
    selectOnly(pane.get(), QStringLiteral("Avery Quinn (part 2 of 2)"));
    lf::test::pressNextMessageBoxButton(QMessageBox::Yes);
    QSignalSpy done(pane.get(), &PrintQueuePane::actionDone);
    QTest::mouseClick(child<QPushButton>(pane.get(), "cancel_btn"), Qt::LeftButton);
    QVERIFY(done.wait(10000));
    QCOMPARE(serverState(second), lf::IppJobState::Canceled);
    // Cancelling acts on the selected job alone, not on the whole run.
    QCOMPARE(serverState(first), lf::IppJobState::Held);

    // The run did not print whole: recorded as cancelled, saying which part;
    // its other part is still there to release or cancel.
    ledger->flush();
    QTRY_COMPARE_WITH_TIMEOUT(listedTitles(pane.get()), QStringList{QStringLiteral("Avery Quinn (part 1 of 2)")},
                              10000);
    lf::LedgerStore store;
    QVERIFY(store.openFile(ledgerFile));
    QCOMPARE(store.entry(entry.uid)->state, LedgerState::Cancelled);
    QCOMPARE(store.entry(entry.uid)->reason, QStringLiteral("Part 2 of 2 was cancelled in the print queue."));
    // Although the run is now recorded as cancelled, its remaining job still leads to it. Without
    // this link the pane would no longer count part 1 as one of its own.
    QCOMPARE(ledger->entryOfQueueJob(first), entry.uid);
}

void TestPrintQueuePane::jobsOfAnEarlierSessionAreListed()
{
    skipWithoutServer();
    const int held = send(QStringLiteral("Held overnight"), true);
    // Still held on the server, so if it is left out of the list, that is due to the history and
    // not to a missing job.
    const int printed = send(QStringLiteral("Printed yesterday"), true);
    QVERIFY(held > 0 && printed > 0);
    LedgerEntry done = run({printed}, QStringLiteral("Printed yesterday"));
    // Set before recording, so the file has this run as completed from the start.
    done.state = LedgerState::Completed;
    const LedgerEntry waiting = run({held}, QStringLiteral("Held overnight"));
    ledger->record(done);
    ledger->record(waiting);
    // No flush comes first: closing the ledger has to write both entries, or the reopened one
    // would find neither.
    ledger.reset(); // the program closed

    ledger = std::make_unique<PrintLedger>();
    // The new ledger learns its jobs from the file alone, and this signal tells that they are
    // loaded. Looking a job up before then could miss it.
    QSignalSpy changed(ledger.get(), &PrintLedger::queueJobsChanged);
    ledger->open(ledgerFile);
    QVERIFY(changed.wait(10000));
    QCOMPARE(ledger->entryOfQueueJob(held), waiting.uid);
    // A completed run's id is no job of this program's any more, whatever the
    // server has under it.
    QCOMPARE(ledger->entryOfQueueJob(printed), QString());

    pane = std::make_unique<PrintQueuePane>();
    pane->setLedger(ledger.get());
    pane->show();
    QTRY_COMPARE_WITH_TIMEOUT(listedTitles(pane.get()), QStringList{QStringLiteral("Held overnight")}, 10000);
}

void TestPrintQueuePane::openedFromTheMainWindowWithTheMenuBarHidden()
{
    MainWindow w;
    w.show();
    w.activateWindow();
    // Key events go to the active window, so the shortcut is not tried before the window has
    // become active.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // A shortcut that worked only through a visible menu bar would fail here.
    QVERIFY(w.menuBar()->isHidden());
    auto *action = w.findChild<QAction *>(QStringLiteral("action_print_queue"));
    QVERIFY(action);
    QCOMPARE(action->text(), QStringLiteral("Print &queue"));
    // The pane is not built with the window; the first use of the action creates it.
    QVERIFY(!w.printQueue);

    QTest::keySequence(&w, QKeySequence(QStringLiteral("Ctrl+Shift+J")));
    QVERIFY(w.printQueue);
    QTRY_VERIFY(w.printQueue->isVisible());
    QCOMPARE(w.dockWidgetArea(w.printQueue), Qt::BottomDockWidgetArea);
    QCOMPARE(w.printQueue->windowTitle(), QStringLiteral("Print queue"));
    QVERIFY(action->isChecked());

    // The same shortcut hides the pane again. The object remains, so only its visibility is
    // checked.
    QTest::keySequence(&w, QKeySequence(QStringLiteral("Ctrl+Shift+J")));
    QTRY_VERIFY(!w.printQueue->isVisible());
    QVERIFY(!action->isChecked());

    // Closed by its own button, the menu's check follows.
    QTest::keySequence(&w, QKeySequence(QStringLiteral("Ctrl+Shift+J")));
    QTRY_VERIFY(w.printQueue->isVisible());
    // Closing the dock bypasses the action, so its check mark has to follow the pane's visibility
    // and not just its own trigger.
    w.printQueue->close();
    QTRY_VERIFY(!action->isChecked());
}

LF_TEST_MAIN(TestPrintQueuePane)
#include "tst_printqueuepane.moc"
