// What a print queue's answers mean in words: a refused job, a run of one
// or several parts on its way, waiting, printed or failed, a printer of the
// list that will not print; and the roll length planned for a printer.
#include "support/testmain.h"

#include "core/printing/jobstate.h"

using lf::IppJobState;
using lf::IppPrinterState;
using lf::JobStateText;
using lf::JobStatus;
using lf::PrinterStatus;
using lf::RunPart;
using lf::RunReport;

// Both types travel through test data columns, which hold their values as meta types. The macro
// has to stand outside any namespace and ahead of the first addColumn() or QFETCH() that names the
// type. QList<int>, used by runRefused_data(), is known to Qt already.
Q_DECLARE_METATYPE(QList<lf::RunPart>)
Q_DECLARE_METATYPE(lf::PrinterStatus)

namespace {

// This queue name goes into each call below and into printer(). The expected sentences spell it
// out as literal text, so a change here has to be made in them too.
const QString photo24 = QStringLiteral("Photo24");

// With no arguments this is a printer in good order: known, idle, accepting jobs and with nothing
// to say. Rows that pass a plain PrinterStatus() instead stand for a printer about which nothing
// was learned. The gone and unreachable flags are not parameters; rows that need them set them on
// the result.
PrinterStatus printer(IppPrinterState state = IppPrinterState::Idle, const QString &message = QString(),
                      const QStringList &reasons = {}, bool accepting = true)
{
    PrinterStatus status;
    status.name = photo24;
    status.known = true;
    status.state = state;
    status.message = message;
    status.reasons = reasons;
    status.accepting = accepting;
    return status;
}

// One job of a run as the queue last reported it. The message lands in the job's own copy of the
// printer's message, separate from PrinterStatus::message, so a row can let the two disagree.
// Setting job.gone is left to the row.
RunPart part(int number, int pages, IppJobState state, const QStringList &reasons = {},
             const QString &message = QString())
{
    RunPart p;
    p.part = number;
    p.pages = pages;
    // Parts of one run get different job ids, part 1 being job 101 and part 2 job 102. No expected
    // text contains an id.
    p.job.id = 100 + number;
    p.job.known = true;
    p.job.state = state;
    p.job.reasons = reasons;
    p.job.printerStateMessage = message;
    return p;
}

} // namespace

// Except for partsSent(), each test function is paired by name with a _data() function that fills
// its table, and Qt Test runs the function once per row. The column names and types given to
// addColumn() must match those in QFETCH(), which is checked at run time and not by the compiler.
class TestJobState : public QObject
{
    Q_OBJECT

private slots:
    void rollPlanLength_data();
    void rollPlanLength();
    void refusal_data();
    void refusal();
    void partsSent();
    void runRefused_data();
    void runRefused();
    void describeRun_data();
    void describeRun();
    void saysUnreachable_data();
    void saysUnreachable();
    void printerListState_data();
    void printerListState();
};

// Lengths are in points, 72 to the inch: 24 inches are 1728 and 120 inches are 8640. The rows pin
// the rule that the longer side of the largest page is the length, capped at 10000, which also
// serves when there is no limit to go by.
void TestJobState::rollPlanLength_data()
{
    QTest::addColumn<QSize>("maximumPage");
    QTest::addColumn<int>("length");
    // A 24-inch photo roll of at most 120 inches.
    QTest::newRow("120 in roll") << QSize(1728, 8640) << 8640;
    // Both sides exceed the cap, so 100000 is cut to 10000.
    QTest::newRow("longer than the planner's roll") << QSize(100000, 100000) << 10000;
    QTest::newRow("exactly the planner's roll") << QSize(1728, 10000) << 10000;
    // The same roll as in the first row with its sides swapped. Taking the height as the length
    // would plan 1728 points, a fifth of the roll.
    QTest::newRow("reported landscape") << QSize(8640, 1728) << 8640;
    // A default QSize is invalid, with both sides -1. It has to be read as "no limit" before any
    // minimum is taken, or the length would come out as -1.
    QTest::newRow("no limit reported") << QSize() << 10000;
}

void TestJobState::rollPlanLength()
{
    QFETCH(QSize, maximumPage);
    QFETCH(int, length);
    QCOMPARE(lf::rollPlanLength(maximumPage), length);
}

// The status is an int because one row uses a code that is not written as a named constant. The
// text column is the whole sentence to be shown, while the last column holds just a telling
// fragment of the advice that goes with it.
void TestJobState::refusal_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("statusMessage");
    QTest::addColumn<PrinterStatus>("printerStatus");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fix");

    // The server's own sentence would merely repeat that jobs are not accepted, so none of the
    // expected texts quotes it. The reason in brackets comes from the printer's status.
    const QString notAccepting = QStringLiteral("Destination \"Photo24\" is not accepting jobs.");
    QTest::newRow("rejecting, with its reason")
        << int(lf::IppNotAcceptingJobs) << notAccepting
        << printer(IppPrinterState::Idle, QStringLiteral("out of paper"), {}, false)
        << QStringLiteral("The printer Photo24 is not accepting jobs (out of paper). Nothing was printed.")
        << QStringLiteral("accept jobs again");
    // With no message to quote, the keyword media-empty-error is put into words as "out of paper",
    // and the toner warning beside it is not mentioned. The printer is stopped as well, but the
    // refusal is still described as not accepting jobs.
    QTest::newRow("rejecting, reason only as a keyword")
        << int(lf::IppNotAcceptingJobs) << notAccepting
        << printer(IppPrinterState::Stopped, QString(),
                   {QStringLiteral("media-empty-error"), QStringLiteral("toner-low-warning")}, false)
        << QStringLiteral("The printer Photo24 is not accepting jobs (out of paper). Nothing was printed.")
        << QStringLiteral("accept jobs again");
    // Nothing is known of the printer, so the brackets disappear altogether; they must not be left
    // empty or filled with the server's sentence.
    QTest::newRow("rejecting, no reason") << int(lf::IppNotAcceptingJobs) << notAccepting << PrinterStatus()
                                          << QStringLiteral("The printer Photo24 is not accepting jobs. Nothing was printed.")
                                          << QStringLiteral("accept jobs again");
    QTest::newRow("queue gone") << int(lf::IppNotFound) << QStringLiteral("The printer or class does not exist.")
                                << PrinterStatus()
                                << QStringLiteral("The printer Photo24 is not installed any more. Nothing was printed.")
                                << QStringLiteral("add this one again");
    // The server's full stop is dropped inside the brackets, otherwise the text would read
    // "(Forbidden.). Nothing was printed."
    QTest::newRow("not allowed") << int(lf::IppForbidden) << QStringLiteral("Forbidden.") << PrinterStatus()
                                 << QStringLiteral("The printer Photo24 did not let you print (Forbidden). Nothing was printed.")
                                 << QStringLiteral("right to print");
    // Here the sentence puts the blame on the print server, not on the printer, and the advice
    // follows suit.
    QTest::newRow("no server") << int(lf::IppClientNoServer) << QStringLiteral("Connection refused") << PrinterStatus()
                               << QStringLiteral("The print server of Photo24 cannot be reached (Connection refused). "
                                                 "Nothing was printed.")
                               << QStringLiteral("print server is running");
    // A successful status without a job still counts as a refusal. The words "successful-ok" must
    // not show up in the text, since they would contradict it.
    QTest::newRow("accepted, yet no job") << int(lf::IppOk) << QStringLiteral("successful-ok") << PrinterStatus()
                                          << QStringLiteral("The printer Photo24 took no job. Nothing was printed.")
                                          << QStringLiteral("Check the printer");
    // The general case: the server's message is the best explanation at hand, so it is quoted
    // without its final full stop. The advice is the same general one as in the row above.
    QTest::newRow("any other refusal") << 0x040A << QStringLiteral("Unsupported document-format.") << PrinterStatus()
                                       << QStringLiteral("The printer Photo24 refused the job (Unsupported "
                                                         "document-format). Nothing was printed.")
                                       << QStringLiteral("Check the printer");
}

// The sentence is compared exactly, but the advice just has to contain its fragment, so the words
// around it may change without touching the table. The advice depends on the status alone. On a
// mismatch the whole advice is printed.
void TestJobState::refusal()
{
    QFETCH(int, status);
    QFETCH(QString, statusMessage);
    QFETCH(PrinterStatus, printerStatus);
    QFETCH(QString, text);
    QFETCH(QString, fix);
    QCOMPARE(JobStateText::refusal(photo24, status, statusMessage, printerStatus), text);
    QVERIFY2(JobStateText::refusalFix(status).contains(fix), qPrintable(JobStateText::refusalFix(status)));
}

// An empty list gives an empty text, one part takes the singular, and several are joined by commas
// with "and" before the last. The final argument is the size of the whole run, not the number of
// parts sent: three sent out of four reads "Parts 1, 2 and 3 of 4".
void TestJobState::partsSent()
{
    QCOMPARE(JobStateText::partsSent(photo24, {}, 2), QString());
    QCOMPARE(JobStateText::partsSent(photo24, {1}, 2), QStringLiteral("Part 1 of 2 went to Photo24."));
    QCOMPARE(JobStateText::partsSent(photo24, {1, 2, 3}, 4), QStringLiteral("Parts 1, 2 and 3 of 4 went to Photo24."));
}

// Each row follows one refusal through two moments. The first text is shown at once, when earlier
// parts have merely gone to the printer; the second comes after those parts have completed. Both
// carry the same cause in brackets. Where no part was sent there is no second moment, and the last
// column is empty.
void TestJobState::runRefused_data()
{
    QTest::addColumn<QList<int>>("sent");
    QTest::addColumn<int>("refusedPart");
    QTest::addColumn<int>("partCount");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("statusMessage");
    QTest::addColumn<PrinterStatus>("printerStatus");
    QTest::addColumn<QString>("text");
    // What the status bar says once every part that went out has printed.
    QTest::addColumn<QString>("printedText");

    // This request belongs to the later text alone, when it is settled which parts printed.
    const QString again = QStringLiteral(" Print the missing portraits again.");
    // The general cause names the refused part itself, "the printer refused part 2", which is why
    // refusalCause() takes the part number as well as the status.
    QTest::newRow("second of two refused")
        << QList<int>{1} << 2 << 2 << 0x0507 << QStringLiteral("Quota limit reached.") << printer()
        << QStringLiteral("On Photo24, part 1 of 2 went to the printer; part 2 of 2 did not (the printer refused part "
                          "2: Quota limit reached).")
        << QStringLiteral("On Photo24, part 1 of 2 printed; part 2 of 2 did not (the printer refused part 2: Quota "
                          "limit reached).") + again;
    // Part 3 was refused and parts 4 and 5 were not tried, yet all three must be listed as
    // missing. Inside the brackets the printer's own message follows a colon, as a second pair of
    // brackets would be nested in the first.
    QTest::newRow("the rest never sent after a refusal")
        << QList<int>{1, 2} << 3 << 5 << int(lf::IppNotAcceptingJobs)
        << QStringLiteral("Destination \"Photo24\" is not accepting jobs.")
        << printer(IppPrinterState::Idle, QStringLiteral("roll empty"), {}, false)
        << QStringLiteral("On Photo24, parts 1 and 2 of 5 went to the printer; parts 3, 4 and 5 of 5 did not (the "
                          "printer is not accepting jobs: roll empty).")
        << QStringLiteral("On Photo24, parts 1 and 2 of 5 printed; parts 3, 4 and 5 of 5 did not (the printer is not "
                          "accepting jobs: roll empty).") + again;
    QTest::newRow("server gone mid-run")
        << QList<int>{1} << 2 << 2 << int(lf::IppClientNoServer) << QStringLiteral("Connection refused")
        << PrinterStatus()
        << QStringLiteral("On Photo24, part 1 of 2 went to the printer; part 2 of 2 did not (the print server cannot "
                          "be reached: Connection refused).")
        << QStringLiteral("On Photo24, part 1 of 2 printed; part 2 of 2 did not (the print server cannot be reached: "
                          "Connection refused).") + again;
    QTest::newRow("accepted, yet no job for the part")
        << QList<int>{1} << 2 << 2 << int(lf::IppOk) << QStringLiteral("successful-ok") << printer()
        << QStringLiteral("On Photo24, part 1 of 2 went to the printer; part 2 of 2 did not (the printer took no job "
                          "for part 2).")
        << QStringLiteral("On Photo24, part 1 of 2 printed; part 2 of 2 did not (the printer took no job for part 2).")
               + again;
    // The sent list {3, 1} must come out sorted as "1 and 3". The missing parts are those of 1 to
    // 4 absent from that list, so 2 and 4; counting up from the refused part 4 would lose part 2.
    QTest::newRow("parts out of order")
        << QList<int>{3, 1} << 4 << 4 << int(lf::IppNotFound) << QString() << PrinterStatus()
        << QStringLiteral("On Photo24, parts 1 and 3 of 4 went to the printer; parts 2 and 4 of 4 did not (the "
                          "printer is not installed any more).")
        << QStringLiteral("On Photo24, parts 1 and 3 of 4 printed; parts 2 and 4 of 4 did not (the printer is not "
                          "installed any more).") + again;
    // The refused part is also the last one, so exactly one number is missing and the singular
    // "part 3 of 3" is due. The server sent no message, and the cause stands without a colon.
    QTest::newRow("refused at the last of three")
        << QList<int>{1, 2} << 3 << 3 << int(lf::IppNotFound) << QString() << PrinterStatus()
        << QStringLiteral("On Photo24, parts 1 and 2 of 3 went to the printer; part 3 of 3 did not (the printer is not "
                          "installed any more).")
        << QStringLiteral("On Photo24, parts 1 and 2 of 3 printed; part 3 of 3 did not (the printer is not installed "
                          "any more).") + again;
    // With nothing sent, the sentence is the one refusal() gives, and no part numbers appear
    // although the run has two parts.
    QTest::newRow("first part refused: nothing printed")
        << QList<int>{} << 1 << 2 << 0x0507 << QStringLiteral("Quota limit reached.") << printer()
        << QStringLiteral("The printer Photo24 refused the job (Quota limit reached). Nothing was printed.")
        << QString();
    QTest::newRow("a run of one part refused")
        << QList<int>{} << 1 << 1 << int(lf::IppForbidden) << QStringLiteral("Forbidden") << printer()
        << QStringLiteral("The printer Photo24 did not let you print (Forbidden). Nothing was printed.") << QString();
}

// The row is played in two steps: runRefused() for the moment of the refusal, then describeRun()
// for the end of the parts that did go out. The second step checks that the cause of the refusal
// survives until then.
void TestJobState::runRefused()
{
    QFETCH(QList<int>, sent);
    QFETCH(int, refusedPart);
    QFETCH(int, partCount);
    QFETCH(int, status);
    QFETCH(QString, statusMessage);
    QFETCH(PrinterStatus, printerStatus);
    QFETCH(QString, text);
    QFETCH(QString, printedText);
    const QString said =
        JobStateText::runRefused(photo24, sent, refusedPart, partCount, status, statusMessage, printerStatus);
    QCOMPARE(said, text);
    // Nothing went out: the window follows no run, nothing more is said.
    if (sent.isEmpty())
        return;
    // At least one part has gone out by now, so a claim that nothing was printed would be false.
    QVERIFY2(!said.contains(QStringLiteral("Nothing was printed")), qPrintable(said));
    // The parts are built in the order of the sent list, so the row with {3, 1} also makes
    // describeRun() put the numbers in order.
    QList<RunPart> printed;
    for (int number : sent)
        printed.append(part(number, 1, IppJobState::Completed));
    // The list of parts says nothing about those that were not sent, so the reason has to be kept
    // as text and handed to describeRun() separately. Without it the report could name the missing
    // parts but not say why.
    const QString cause = JobStateText::refusalCause(refusedPart, status, statusMessage, printerStatus);
    const RunReport report = JobStateText::describeRun(photo24, printed, partCount, printer(), cause);
    QCOMPARE(report.text, printedText);
    // All parts in the list completed and the printer is fine, yet the run has failed because the
    // list is shorter than partCount. For instance, one completed part out of 2 leaves part 2
    // missing.
    QCOMPARE(int(report.kind), int(RunReport::Failed));
}

// The parts column holds the jobs that were sent, and partCount tells how many the run should have
// had. Many rows set signs that point different ways, such as a job "processing" on a printer out
// of paper, and so fix which one wins. The kind is stored as an int, which spares the enum a meta
// type declaration.
void TestJobState::describeRun_data()
{
    QTest::addColumn<QList<RunPart>>("parts");
    QTest::addColumn<int>("partCount");
    QTest::addColumn<PrinterStatus>("printerStatus");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");

    // It starts with a space because it is appended to a finished sentence. Jobs that are held or
    // stopped have advice of their own.
    const QString resume = QStringLiteral(
        " Resume the printer in the system's printer settings (on most desktops: Settings, then Printers).");
    // Used as the message kept with a job. Its full stop has to go when it is set in brackets.
    const QString cannot = QStringLiteral("Printer cannot print with supplied options.");

    // A job waiting its turn on a working printer is reported as printing, not as waiting; the
    // latter is for cases where something holds the job up.
    QTest::newRow("queued") << QList<RunPart>{part(1, 2, IppJobState::Pending)} << 1 << printer()
                            << int(RunReport::Printing) << QStringLiteral("Printing 2 pages on Photo24…");
    QTest::newRow("one page printing") << QList<RunPart>{part(1, 1, IppJobState::Processing)} << 1
                                       << printer(IppPrinterState::Processing) << int(RunReport::Printing)
                                       << QStringLiteral("Printing 1 page on Photo24…");
    // The job is formally held, but job-incoming means that its data is still arriving. Nobody
    // needs to release it, so it counts as printing, unlike the held job further down.
    QTest::newRow("still being sent") << QList<RunPart>{part(1, 2, IppJobState::Held, {QStringLiteral("job-incoming")})}
                                      << 1 << printer() << int(RunReport::Printing)
                                      << QStringLiteral("Printing 2 pages on Photo24…");
    QTest::newRow("queue paused") << QList<RunPart>{part(1, 2, IppJobState::Pending, {QStringLiteral("printer-stopped")})}
                                  << 1 << printer(IppPrinterState::Stopped, QStringLiteral("changing the roll"))
                                  << int(RunReport::Waiting)
                                  << QStringLiteral("Photo24 is paused (changing the roll): the portraits wait.") + resume;
    // The keyword "paused" adds nothing to the sentence and is left out, or the text would read
    // "is paused (paused)". The next row asks the same of the message "Paused", with its capital
    // letter.
    QTest::newRow("queue paused, no reason") << QList<RunPart>{part(1, 2, IppJobState::Pending)} << 1
                                             << printer(IppPrinterState::Stopped, QString(), {QStringLiteral("paused")})
                                             << int(RunReport::Waiting)
                                             << QStringLiteral("Photo24 is paused: the portraits wait.") + resume;
    QTest::newRow("queue paused, the server's own word") << QList<RunPart>{part(1, 2, IppJobState::Pending)} << 1
                                                         << printer(IppPrinterState::Stopped, QStringLiteral("Paused"))
                                                         << int(RunReport::Waiting)
                                                         << QStringLiteral("Photo24 is paused: the portraits wait.") + resume;
    // The printer is idle and ready, so the hold comes from the job, and the advice is to release
    // the job instead of resuming the printer.
    QTest::newRow("held") << QList<RunPart>{part(1, 2, IppJobState::Held, {QStringLiteral("job-hold-until-specified")})}
                          << 1 << printer() << int(RunReport::Waiting)
                          << QStringLiteral("The print job on Photo24 is held (until released). Release it in the "
                                            "printer's queue in the system's printer settings (on most desktops: "
                                            "Settings, then Printers).");
    // Printer and job are both stopped. The job's state decides the wording, "has stopped" and not
    // "is paused", and the keyword media-jam-error supplies "paper jam".
    QTest::newRow("stopped mid-way") << QList<RunPart>{part(1, 2, IppJobState::Stopped)} << 1
                                     << printer(IppPrinterState::Stopped, QString(), {QStringLiteral("media-jam-error")})
                                     << int(RunReport::Waiting)
                                     << QStringLiteral("Printing on Photo24 has stopped (paper jam). See to the printer, "
                                                       "then resume it in the system's printer settings (on most "
                                                       "desktops: Settings, then Printers).");
    // Both states say "processing", but the reason media-empty-error turns the report into
    // waiting. The queue itself is not stopped, so there is no advice to resume it.
    QTest::newRow("printer out of paper while printing")
        << QList<RunPart>{part(1, 2, IppJobState::Processing)} << 1
        << printer(IppPrinterState::Processing, QString(), {QStringLiteral("media-empty-error")})
        << int(RunReport::Waiting)
        << QStringLiteral("Photo24 is waiting (out of paper). See to the printer; printing goes on by itself.");
    QTest::newRow("printed") << QList<RunPart>{part(1, 2, IppJobState::Completed)} << 1 << printer()
                             << int(RunReport::Printed) << QStringLiteral("Printed on Photo24: 2 pages");
    QTest::newRow("printed, one page") << QList<RunPart>{part(1, 1, IppJobState::Completed)} << 1 << printer()
                                       << int(RunReport::Printed) << QStringLiteral("Printed on Photo24: 1 page");
    // A queue may drop a job once it is done. The last state seen was pending, but the gone flag
    // outweighs it and the part counts as printed, unless the printer itself was removed.
    RunPart forgotten = part(1, 2, IppJobState::Pending);
    forgotten.job.gone = true;
    QTest::newRow("printed and forgotten by the queue") << QList<RunPart>{forgotten} << 1 << PrinterStatus()
                                                        << int(RunReport::Printed)
                                                        << QStringLiteral("Printed on Photo24: 2 pages");
    // The job has both a keyword and a message; the message is the one quoted.
    QTest::newRow("cancelled by the printer")
        << QList<RunPart>{part(1, 1, IppJobState::Canceled, {QStringLiteral("job-canceled-at-device")}, cannot)} << 1
        << printer() << int(RunReport::Failed)
        << QStringLiteral("Photo24 did not print the portraits (Printer cannot print with supplied options). Check the "
                          "printer, then print again.");
    QTest::newRow("aborted, reason keyword only")
        << QList<RunPart>{part(1, 1, IppJobState::Aborted, {QStringLiteral("aborted-by-system")})} << 1 << printer()
        << int(RunReport::Failed)
        << QStringLiteral("Photo24 did not print the portraits (stopped by the printing system). Check the printer, "
                          "then print again.");
    // The same vanished job now means the opposite: with the whole queue gone, its disappearance
    // is no sign that it printed.
    PrinterStatus removed;
    removed.gone = true;
    // A copy of the vanished job, numbered as part 2 so that the report can name it.
    RunPart forgottenSecond = forgotten;
    forgottenSecond.part = 2;
    QTest::newRow("printer removed while waiting") << QList<RunPart>{forgotten} << 1 << removed << int(RunReport::Failed)
                                                   << QStringLiteral("Photo24 was removed before it printed the "
                                                                     "portraits. Choose another printer, then print again.");
    // Part 1 was seen to complete before the removal and stays printed; just the vanished part 2
    // is counted as lost.
    QTest::newRow("printer removed after the first part")
        << QList<RunPart>{part(1, 1, IppJobState::Completed), forgottenSecond} << 2 << removed << int(RunReport::Failed)
        << QStringLiteral("On Photo24, part 1 of 2 printed; part 2 of 2 did not (the printer was removed). Print the "
                          "missing portraits again.");
    // The cause is taken from the part that was lost, not from the last part or the printer, both
    // of which are in order.
    QTest::newRow("roll, first part lost")
        << QList<RunPart>{part(1, 1, IppJobState::Canceled, {}, cannot), part(2, 1, IppJobState::Completed)} << 2
        << printer() << int(RunReport::Failed)
        << QStringLiteral("On Photo24, part 2 of 2 printed; part 1 of 2 did not (Printer cannot print with supplied "
                          "options). Print the missing portraits again.");
    // Both jobs completed, but the run should have had three parts. No cause is passed in here, so
    // the sentence has no brackets.
    QTest::newRow("roll, last part never sent")
        << QList<RunPart>{part(1, 1, IppJobState::Completed), part(2, 1, IppJobState::Completed)} << 3 << printer()
        << int(RunReport::Failed)
        << QStringLiteral("On Photo24, parts 1 and 2 of 3 printed; part 3 of 3 did not. Print the missing portraits again.");
    // Both parts failed for the same reason, which is given once.
    QTest::newRow("roll, none printed")
        << QList<RunPart>{part(1, 1, IppJobState::Aborted, {}, cannot), part(2, 1, IppJobState::Aborted, {}, cannot)}
        << 2 << printer() << int(RunReport::Failed)
        << QStringLiteral("Photo24 printed none of the 2 parts (Printer cannot print with supplied options). Check the "
                          "printer, then print again.");
    // The loss of part 1 is not reported while part 2 is still printing; the verdict waits until
    // no part is under way. The page count covers both parts, 1 + 1, including the cancelled one.
    QTest::newRow("roll, one part still printing")
        << QList<RunPart>{part(1, 1, IppJobState::Canceled, {}, cannot), part(2, 1, IppJobState::Processing)} << 2
        << printer(IppPrinterState::Processing) << int(RunReport::Printing)
        << QStringLiteral("Printing 2 pages on Photo24…");
    QTest::newRow("roll, both parts printed")
        << QList<RunPart>{part(1, 1, IppJobState::Completed), part(2, 1, IppJobState::Completed)} << 2 << printer()
        << int(RunReport::Printed) << QStringLiteral("Printed on Photo24: 2 pages");

    // The printer out of reach: the queue calls the job "processing" all the
    // while and retries.
    const QString unreachable =
        QStringLiteral("Photo24 cannot be reached: check that it is on and connected. The job waits.");
    // The words are the queue's own, and saysUnreachable() must recognise them. The rows below
    // place them in the job, in the printer or in both.
    const QString mayNotExist = QStringLiteral("The printer may not exist or is unavailable at this time.");
    QTest::newRow("printer gone before the job")
        << QList<RunPart>{part(1, 1, IppJobState::Processing, {QStringLiteral("job-printing")}, mayNotExist)} << 1
        << printer(IppPrinterState::Processing, mayNotExist) << int(RunReport::Waiting) << unreachable;
    // Nothing is known of the printer here, so the message kept with the job has to be enough.
    QTest::newRow("printer unreachable, queue not answering for it")
        << QList<RunPart>{part(1, 1, IppJobState::Processing, {}, QStringLiteral("The printer is unreachable at this time."))}
        << 1 << PrinterStatus() << int(RunReport::Waiting) << unreachable;
    // A job still waiting its turn has no message of its own; what the printer says about the job
    // ahead of it applies to this one as well.
    QTest::newRow("queued behind a job for a printer gone")
        << QList<RunPart>{part(1, 2, IppJobState::Pending)} << 1 << printer(IppPrinterState::Processing, mayNotExist)
        << int(RunReport::Waiting) << unreachable;
    // The job keeps that word after the printer is back; the printer's own
    // message is the current one.
    QTest::newRow("printer back, the job's word lingers")
        << QList<RunPart>{part(1, 1, IppJobState::Processing, {}, mayNotExist)} << 1
        << printer(IppPrinterState::Processing, QStringLiteral("Printing.")) << int(RunReport::Printing)
        << QStringLiteral("Printing 1 page on Photo24…");
    // Both the printer's message and the job's say "Printing.", so the flag is the sole sign that
    // the printer does not answer, and it has to outweigh them.
    PrinterStatus silent = printer(IppPrinterState::Processing, QStringLiteral("Printing."));
    silent.unreachable = true;
    QTest::newRow("printer silent at its address mid-job")
        << QList<RunPart>{part(1, 1, IppJobState::Processing, {QStringLiteral("job-printing")}, QStringLiteral("Printing."))}
        << 1 << silent << int(RunReport::Waiting) << unreachable;
    // The completed first part does not hide the trouble: the run waits as long as an unfinished
    // part needs the printer.
    QTest::newRow("roll, second part waits for the printer")
        << QList<RunPart>{part(1, 1, IppJobState::Completed), part(2, 1, IppJobState::Processing)} << 2 << silent
        << int(RunReport::Waiting) << unreachable;
    // A completed job is final. Neither the flag nor the message left in the job may turn it back
    // into a waiting one.
    QTest::newRow("printed before the printer went")
        << QList<RunPart>{part(1, 1, IppJobState::Completed, {}, mayNotExist)} << 1 << silent << int(RunReport::Printed)
        << QStringLiteral("Printed on Photo24: 1 page");
    // Two obstacles at once. The pause is reported first, since a paused queue sends nothing even
    // when the printer is back within reach.
    PrinterStatus pausedAndSilent = printer(IppPrinterState::Stopped, QStringLiteral("changing the roll"));
    pausedAndSilent.unreachable = true;
    QTest::newRow("paused queue says paused, whatever the printer")
        << QList<RunPart>{part(1, 2, IppJobState::Pending, {QStringLiteral("printer-stopped")})} << 1 << pausedAndSilent
        << int(RunReport::Waiting)
        << QStringLiteral("Photo24 is paused (changing the roll): the portraits wait.") + resume;
}

// No cause is passed, so any reason in the text comes from the parts and the printer. Besides text
// and kind, finished() is checked on every row: it must hold for printed and failed runs and for
// no others, so a waiting run is still under way.
void TestJobState::describeRun()
{
    QFETCH(QList<RunPart>, parts);
    QFETCH(int, partCount);
    QFETCH(PrinterStatus, printerStatus);
    QFETCH(int, kind);
    QFETCH(QString, text);
    const RunReport report = JobStateText::describeRun(photo24, parts, partCount, printerStatus);
    QCOMPARE(report.text, text);
    QCOMPARE(int(report.kind), kind);
    QCOMPARE(report.finished(), kind == RunReport::Printed || kind == RunReport::Failed);
}

// Three sentences count as "out of reach". The match tolerates spaces around them and a missing
// full stop.
void TestJobState::saysUnreachable_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("unreachable");
    QTest::newRow("refused") << QStringLiteral("The printer may not exist or is unavailable at this time.") << true;
    QTest::newRow("no route") << QStringLiteral("The printer is unreachable at this time.") << true;
    QTest::newRow("gave up") << QStringLiteral("The printer is not responding.") << true;
    QTest::newRow("without the full stop, spaced") << QStringLiteral(" The printer is not responding ") << true;
    QTest::newRow("printing") << QStringLiteral("Printing.") << false;
    // This begins like the sentences above, so a test for "The printer is" would be too loose: a
    // busy printer can be reached.
    QTest::newRow("busy") << QStringLiteral("The printer is in use.") << false;
    QTest::newRow("none") << QString() << false;
}

void TestJobState::saysUnreachable()
{
    QFETCH(QString, message);
    QFETCH(bool, unreachable);
    QCOMPARE(JobStateText::saysUnreachable(message), unreachable);
}

// An empty state means that the list has nothing to add to the printer's name. That holds for a
// printer that is ready, for one at work and for one not known.
void TestJobState::printerListState_data()
{
    QTest::addColumn<PrinterStatus>("printerStatus");
    QTest::addColumn<QString>("state");
    QTest::newRow("ready") << printer() << QString();
    QTest::newRow("printing") << printer(IppPrinterState::Processing) << QString();
    // The full stop of the message is dropped before it goes into the brackets.
    QTest::newRow("paused") << printer(IppPrinterState::Stopped, QStringLiteral("changing the roll."))
                            << QStringLiteral("paused (changing the roll)");
    QTest::newRow("not accepting") << printer(IppPrinterState::Idle, QStringLiteral("out of paper"), {}, false)
                                   << QStringLiteral("not accepting jobs (out of paper)");
    // Both obstacles apply, and not accepting jobs takes precedence over the pause. With no
    // message, the keyword cover-open-error supplies the reason.
    QTest::newRow("paused and not accepting")
        << printer(IppPrinterState::Stopped, QString(), {QStringLiteral("cover-open-error")}, false)
        << QStringLiteral("not accepting jobs (cover open)");
    // Without an answer from the printer nothing is claimed about it, neither a pause nor a
    // refusal.
    QTest::newRow("not known") << PrinterStatus() << QString();
}

void TestJobState::printerListState()
{
    QFETCH(PrinterStatus, printerStatus);
    QFETCH(QString, state);
    QCOMPARE(JobStateText::printerListState(printerStatus), state);
}

// The moc output is included after this because the class with Q_OBJECT is defined in a .cpp file;
// without it the class would have no meta-object code and the test would not link.
LF_TEST_MAIN(TestJobState)
#include "tst_jobstate.moc"
