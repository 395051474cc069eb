/*
 * Turns the state of a print job and its printer into sentences for the user. Nothing here asks
 * the queue or keeps anything between calls, so the same values give the same text, apart from the
 * language in use. A run is judged in two steps: each part gets one verdict from its job and the
 * shared printer status, then the verdicts are weighed together into a single report. Refusals
 * take a separate path, from a status code to a sentence, a remedy or a clause. Both paths draw
 * their reasons from the same helpers, which prefer a written message to keywords.
 */
#include "core/printing/jobstate.h"

#include <algorithm>

namespace lf {

// The longer side counts, so it does not matter which way round the page is reported. 612 x 3000
// gives 3000, 612 x 14400 gives 10000, and an empty size, whose sides are zero or less, gives
// 10000 as well.
int rollPlanLength(const QSize &maximumPage)
{
    const int longest = qMax(maximumPage.width(), maximumPage.height());
    return longest > 0 && longest < DefaultRollLength ? longest : DefaultRollLength;
}

namespace {

QString withoutFullStop(QString text)
{
    // Trimmed first, or a space after the stop would hide it from endsWith. The loop takes every
    // closing stop, so "Busy..." becomes "Busy" and a message of stops alone becomes empty, which
    // callers take as no message.
    text = text.trimmed();
    while (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

// " (reason)" or nothing.
QString inParentheses(const QString &reason)
{
    return reason.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(reason);
}

// Only the suffix makes an error: a bare "media-empty" is put into words for the user but does not
// by itself make a part wait, while "media-empty-error" does both.
bool isError(const QString &keyword)
{
    return keyword.endsWith(QLatin1String("-error"));
}

// Reasons worth a word: errors and bare keywords, not warnings or reports.
bool tellsTheUser(const QString &keyword)
{
    return !keyword.endsWith(QLatin1String("-warning")) && !keyword.endsWith(QLatin1String("-report"));
}

QString joinedReasons(const QStringList &keywords)
{
    QStringList words;
    for (const QString &keyword : keywords) {
        if (!tellsTheUser(keyword))
            continue;
        // Keywords the table does not know are dropped. Duplicates are looked for in the words,
        // not the keywords: "media-empty" and "media-empty-error" together give "out of paper"
        // once. The order of the queue is kept.
        const QString word = JobStateText::reasonWords(keyword);
        if (!word.isEmpty() && !words.contains(word))
            words.append(word);
    }
    return words.join(QStringLiteral(", "));
}

// The message wins over the keywords, and the two are never mixed. It is the job's copy of the
// printer's message, so it may describe the printer rather than the job.
QString jobReason(const JobStatus &job)
{
    const QString message = withoutFullStop(job.printerStateMessage);
    return message.isEmpty() ? joinedReasons(job.reasons) : message;
}

bool printerHasError(const PrinterStatus &printer)
{
    return std::any_of(printer.reasons.begin(), printer.reasons.end(), isError);
}

// The verdict on one part. Done and Failed are final; Waiting needs somebody to act, Unreachable
// needs the printer back, and Going needs nothing. describeRun weighs these against each other.
enum class PartState { Done, Failed, Waiting, Unreachable, Going };

// The queue goes on calling a job "processing" while its printer does not
// answer: the backend retries for as long as it takes. The job's copy of the
// printer's message is the one of when it was last set, and lingers after
// the printer is back; the printer's own is current.
bool printerUnreachable(const JobStatus &job, const PrinterStatus &printer)
{
    if (printer.unreachable)
        return true;
    // Once the printer has answered, its own message decides even when it is empty; the job's copy
    // is used only while nothing is known of the printer.
    return JobStateText::saysUnreachable(printer.known ? printer.message : job.printerStateMessage);
}

PartState partState(const JobStatus &job, const PrinterStatus &printer)
{
    // A queue forgets finished jobs, and the jobs of a printer removed
    // before it printed them.
    if (job.gone)
        return printer.gone ? PartState::Failed : PartState::Done;
    // A final job state is settled before the printer is looked at, so a completed part stays Done
    // when its printer is later stopped or removed.
    switch (job.state) {
    case IppJobState::Completed:
        return PartState::Done;
    case IppJobState::Canceled:
    case IppJobState::Aborted:
        return PartState::Failed;
    case IppJobState::Stopped:
        return PartState::Waiting;
    case IppJobState::Held:
        // A job still being sent to the queue is held for that moment only.
        return job.reasons == QStringList{QStringLiteral("job-incoming")} ? PartState::Going : PartState::Waiting;
    case IppJobState::Pending:
    case IppJobState::Processing:
        break;
    }
    // From here on the job is pending or processing, and the printer decides. The order matters: a
    // removed printer can never finish the job, so it comes before anything that could still be
    // put right.
    if (printer.gone)
        return PartState::Failed;
    // Without known, the state would be just the default of the struct. This comes before the
    // check for an unreachable printer, because a paused queue has to be resumed by hand whether
    // or not the printer answers.
    if (printer.known && (printer.state == IppPrinterState::Stopped || printerHasError(printer)))
        return PartState::Waiting;
    if (job.reasons.contains(QStringLiteral("printer-stopped")))
        return PartState::Waiting;
    if (printerUnreachable(job, printer))
        return PartState::Unreachable;
    return PartState::Going;
}

} // namespace

QString JobStateText::reasonWords(const QString &keyword)
{
    // The severity suffix is cut off so that one table row serves all forms: "media-low-warning"
    // and "media-low" both find "paper low". The rest must match a row exactly.
    QString base = keyword;
    for (const char *suffix : {"-error", "-warning", "-report"})
        if (base.endsWith(QLatin1String(suffix)))
            base.chop(int(qstrlen(suffix)));
    // The words are only marked for translation here and translated by tr at each lookup.
    // Translating them in this static table would fix them in the language of the first call.
    static const struct
    {
        const char *keyword;
        const char *words;
    } table[] = {
        {"media-empty", QT_TR_NOOP("out of paper")},
        {"media-needed", QT_TR_NOOP("paper needed")},
        {"media-jam", QT_TR_NOOP("paper jam")},
        {"media-low", QT_TR_NOOP("paper low")},
        {"input-tray-missing", QT_TR_NOOP("paper tray missing")},
        {"cover-open", QT_TR_NOOP("cover open")},
        {"door-open", QT_TR_NOOP("door open")},
        {"marker-supply-empty", QT_TR_NOOP("out of ink")},
        {"marker-supply-low", QT_TR_NOOP("ink low")},
        {"marker-waste-full", QT_TR_NOOP("waste ink tank full")},
        {"toner-empty", QT_TR_NOOP("out of toner")},
        {"offline", QT_TR_NOOP("offline")},
        {"shutdown", QT_TR_NOOP("switched off")},
        {"timed-out", QT_TR_NOOP("not answering")},
        {"connecting-to-device", QT_TR_NOOP("connecting to the printer")},
        {"spool-area-full", QT_TR_NOOP("no room left for jobs")},
        {"job-hold-until-specified", QT_TR_NOOP("until released")},
        {"job-canceled-by-user", QT_TR_NOOP("cancelled by a user")},
        {"job-canceled-by-operator", QT_TR_NOOP("cancelled by an operator")},
        {"job-canceled-at-device", QT_TR_NOOP("cancelled at the printer")},
        {"aborted-by-system", QT_TR_NOOP("stopped by the printing system")},
        {"document-format", QT_TR_NOOP("the printer could not read the pages")},
        {"document-unprintable", QT_TR_NOOP("the printer cannot print these pages")},
        {"unsupported-document-format", QT_TR_NOOP("the printer cannot read this kind of document")},
    };
    for (const auto &entry : table)
        if (base == QLatin1String(entry.keyword))
            return tr(entry.words);
    return QString();
}

QString JobStateText::printerReason(const PrinterStatus &printer)
{
    QString message = withoutFullStop(printer.message);
    // The server's own word for a queue paused without a reason says
    // nothing the sentence does not.
    if (message.compare(QLatin1String("Paused"), Qt::CaseInsensitive) == 0)
        message.clear();
    return message.isEmpty() ? joinedReasons(printer.reasons) : message;
}

// Every sentence ends by saying that nothing was printed, so this holds only when no part of the
// run has gone out; runRefused checks that before it calls. The statuses are grouped as in
// refusalFix and refusalCause: a new code belongs in all three, or it gets the default in some.
QString JobStateText::refusal(const QString &printer, int status, const QString &statusMessage,
                              const PrinterStatus &printerStatus)
{
    const QString said = withoutFullStop(statusMessage);
    switch (status) {
    case IppNotAcceptingJobs:
        if (const QString reason = printerReason(printerStatus); !reason.isEmpty())
            return tr("The printer %1 is not accepting jobs (%2). Nothing was printed.").arg(printer, reason);
        return tr("The printer %1 is not accepting jobs. Nothing was printed.").arg(printer);
    case IppNotFound:
        return tr("The printer %1 is not installed any more. Nothing was printed.").arg(printer);
    case IppForbidden:
    case IppNotAuthenticated:
    case IppNotAuthorized:
        // The reason brings its own leading space and brackets, so %2 stands right after the word
        // and leaves no gap when there is no reason. Both texts go in with one arg call, so a "%1"
        // inside a printer name or server message is not taken for a place marker.
        return tr("The printer %1 did not let you print%2. Nothing was printed.").arg(printer, inParentheses(said));
    case IppServiceUnavailable:
    case IppClientNoServer:
        return tr("The print server of %1 cannot be reached%2. Nothing was printed.").arg(printer, inParentheses(said));
    default:
        // A success status gets here when the queue accepted the request but no job came of it.
        // There is no refusal to quote, so the server's text is left out.
        if (isIppSuccess(status))
            return tr("The printer %1 took no job. Nothing was printed.").arg(printer);
        return tr("The printer %1 refused the job%2. Nothing was printed.").arg(printer, inParentheses(said));
    }
}

QString JobStateText::refusalFix(int status)
{
    switch (status) {
    case IppNotAcceptingJobs:
        return tr("To print there, let the printer accept jobs again in the system's printer settings (on most "
                  "desktops: Settings, then Printers), or choose another printer.");
    case IppNotFound:
        return tr("Choose another printer, or add this one again in the system's printer settings.");
    case IppForbidden:
    case IppNotAuthenticated:
    case IppNotAuthorized:
        return tr("Ask whoever looks after the printer for the right to print on it.");
    case IppServiceUnavailable:
    case IppClientNoServer:
        return tr("Check that the print server is running and can be reached, then print again.");
    default:
        return tr("Check the printer in the system's printer settings, then print again.");
    }
}

// The result starts in lower case and has no full stop, because runRefused sets it in brackets
// inside a sentence.
QString JobStateText::refusalCause(int refusedPart, int status, const QString &statusMessage,
                                   const PrinterStatus &printerStatus)
{
    const QString said = withoutFullStop(statusMessage);
    const auto saying = [](const QString &clause, const QString &why) {
        // The colon is spaced as the language spaces it.
        return why.isEmpty() ? clause : tr("%1: %2", "a cause: what the printer said").arg(clause, why);
    };
    switch (status) {
    case IppNotAcceptingJobs:
        return saying(tr("the printer is not accepting jobs"), printerReason(printerStatus));
    case IppNotFound:
        return tr("the printer is not installed any more");
    case IppForbidden:
    case IppNotAuthenticated:
    case IppNotAuthorized:
        return saying(tr("the printer did not let you print"), said);
    case IppServiceUnavailable:
    case IppClientNoServer:
        return saying(tr("the print server cannot be reached"), said);
    default:
        if (isIppSuccess(status))
            return tr("the printer took no job for part %1").arg(refusedPart);
        return saying(tr("the printer refused part %1").arg(refusedPart), said);
    }
}

namespace {

// "part 2 of 3", "parts 1 and 2 of 3", "parts 1, 2 and 4 of 5".
QString partList(const QList<int> &list, int parts)
{
    // The list must not be empty, since last() below needs an element; callers check first.
    // Numbers appear in the order given, so callers that want them ascending sort beforehand.
    if (list.size() == 1)
        return JobStateText::tr("part %1 of %2").arg(list.first()).arg(parts);
    QStringList numbers;
    for (int i = 0; i < list.size() - 1; ++i)
        numbers.append(QString::number(list.at(i)));
    return JobStateText::tr("parts %1 and %2 of %3")
        .arg(numbers.join(QStringLiteral(", ")))
        .arg(list.last())
        .arg(parts);
}

QString capitalised(QString text)
{
    if (!text.isEmpty())
        text[0] = text.at(0).toUpper();
    return text;
}

} // namespace

QString JobStateText::partsSent(const QString &printer, const QList<int> &sentParts, int parts)
{
    if (sentParts.isEmpty())
        return QString();
    return tr("%1 went to %2.").arg(capitalised(partList(sentParts, parts)), printer);
}

QString JobStateText::runRefused(const QString &printer, const QList<int> &sentParts, int refusedPart, int parts,
                                 int status, const QString &statusMessage, const PrinterStatus &printerStatus)
{
    // With nothing sent, the plain refusal is true as it stands, and the lists below are known to
    // have something to name.
    if (sentParts.isEmpty())
        return refusal(printer, status, statusMessage, printerStatus);
    // A run stops at the part refused: that part and every later one did
    // not go out. Counted as the run's report counts them once the rest
    // has printed.
    QList<int> sent = sentParts;
    std::sort(sent.begin(), sent.end());
    // A refused part beyond the stated count raises the count, so that it is still listed: part 1
    // sent, part 3 refused, parts given as 2 makes 3 parts, with 2 and 3 unsent.
    parts = qMax(parts, refusedPart);
    QList<int> unsent;
    for (int part = 1; part <= parts; ++part)
        if (!sent.contains(part))
            unsent.append(part);
    // Happens when the refused part is also listed as sent and no other is left. partList cannot
    // take an empty list, so only what went out is told.
    if (unsent.isEmpty())
        return partsSent(printer, sent, parts);
    return tr("On %1, %2 went to the printer; %3 did not (%4).")
        .arg(printer, partList(sent, parts), partList(unsent, parts),
             refusalCause(refusedPart, status, statusMessage, printerStatus));
}

QString JobStateText::printing(const QString &printer, int pages)
{
    // One page has its own sentence because without a loaded translation %n is merely replaced by
    // the number, which would read "1 pages".
    if (pages == 1)
        return tr("Printing 1 page on %1…").arg(printer);
    return tr("Printing %n pages on %1…", nullptr, pages).arg(printer);
}

QString JobStateText::printed(const QString &printer, int pages)
{
    if (pages == 1)
        return tr("Printed on %1: 1 page").arg(printer);
    return tr("Printed on %1: %n pages", nullptr, pages).arg(printer);
}

RunReport JobStateText::describeRun(const QString &printer, const QList<RunPart> &runParts, int parts,
                                    const PrinterStatus &printerStatus, const QString &unsentReason)
{
    int pages = 0;
    QList<int> done;
    QList<int> failed;
    QString failure;
    // Points into runParts, which stays unchanged for the whole call. Only the first waiting part
    // is kept, and its job alone chooses the wording below.
    const RunPart *waiting = nullptr;
    bool unreachable = false;
    bool going = false;
    for (const RunPart &part : runParts) {
        // Pages of every part sent are added, whatever its verdict, so the count shown while
        // printing does not shrink as parts finish.
        pages += part.pages;
        switch (partState(part.job, printerStatus)) {
        case PartState::Done:
            done.append(part.part);
            break;
        case PartState::Failed:
            failed.append(part.part);
            // The first reason that is not empty stands for all failed parts; a part that failed
            // without a reason leaves room for the next one.
            if (failure.isEmpty())
                failure = jobReason(part.job);
            break;
        case PartState::Waiting:
            if (!waiting)
                waiting = &part;
            break;
        case PartState::Unreachable:
            unreachable = true;
            break;
        case PartState::Going:
            going = true;
            break;
        }
    }
    // Parts that were never sent count as not printed.
    for (int part = 1; part <= parts; ++part) {
        // Parts are matched by number, so runParts may be in any order. With 3 parts and jobs for
        // 1 and 2, part 3 is added as failed, with unsentReason if no earlier reason was found.
        const bool sent = std::any_of(runParts.begin(), runParts.end(),
                                      [part](const RunPart &p) { return p.part == part; });
        if (!sent) {
            failed.append(part);
            if (failure.isEmpty())
                failure = unsentReason;
        }
    }
    std::sort(failed.begin(), failed.end());

    RunReport report;
    // The most pressing verdict wins: waiting, then unreachable, then going, and only then the
    // final outcome. A failed part is therefore not reported while another can still print, and
    // the run is not called finished too early.
    if (waiting) {
        report.kind = RunReport::Waiting;
        const JobStatus &job = waiting->job;
        if (job.state == IppJobState::Held) {
            // Uses the job's keywords and not jobReason, whose message speaks of the printer and
            // would not explain the hold.
            report.text = tr("The print job on %1 is held%2. Release it in the printer's queue in the system's "
                             "printer settings (on most desktops: Settings, then Printers).")
                              .arg(printer, inParentheses(joinedReasons(job.reasons)));
        } else if (job.state == IppJobState::Stopped) {
            // The printer's present reason comes first; the job's copy only fills in when the
            // printer gives none.
            const QString printerSays = printerReason(printerStatus);
            report.text = tr("Printing on %1 has stopped%2. See to the printer, then resume it in the system's "
                             "printer settings (on most desktops: Settings, then Printers).")
                              .arg(printer, inParentheses(printerSays.isEmpty() ? jobReason(job) : printerSays));
        } else if (printerStatus.known && printerStatus.state != IppPrinterState::Stopped
                   && printerHasError(printerStatus)) {
            // An error on a printer that is not stopped, such as an empty tray, clears once it is
            // seen to, so no resume is asked for. A stopped printer with an error takes the branch
            // below, where it is.
            report.text = tr("%1 is waiting%2. See to the printer; printing goes on by itself.")
                              .arg(printer, inParentheses(printerReason(printerStatus)));
        } else {
            report.text = tr("%1 is paused%2: the portraits wait. Resume the printer in the system's printer "
                             "settings (on most desktops: Settings, then Printers).")
                              .arg(printer, inParentheses(printerReason(printerStatus)));
        }
        return report;
    }
    if (unreachable) {
        report.kind = RunReport::Waiting;
        report.text = JobStateText::unreachable(printer);
        return report;
    }
    if (going) {
        report.kind = RunReport::Printing;
        report.text = printing(printer, pages);
        return report;
    }
    // Every part is now either done or failed, so an empty failed list means the whole run
    // printed.
    if (failed.isEmpty()) {
        report.kind = RunReport::Printed;
        report.text = printed(printer, pages);
        return report;
    }
    report.kind = RunReport::Failed;
    if (printerStatus.gone && done.isEmpty()) {
        report.text = tr("%1 was removed before it printed the portraits. Choose another printer, then print again.")
                          .arg(printer);
        return report;
    }
    // Removal replaces any reason collected from the jobs, since it explains why the remaining
    // parts cannot print.
    if (printerStatus.gone)
        failure = tr("the printer was removed");
    if (parts <= 1) {
        report.text = tr("%1 did not print the portraits%2. Check the printer, then print again.")
                          .arg(printer, inParentheses(failure));
    } else if (done.isEmpty()) {
        report.text = tr("%1 printed none of the %2 parts%3. Check the printer, then print again.")
                          .arg(printer)
                          .arg(parts)
                          .arg(inParentheses(failure));
    } else {
        // Jobs may be listed in any order, and partList does not sort. Parts 3 and 1 done out of 3
        // gives "parts 1 and 3 of 3 printed; part 2 of 3 did not".
        std::sort(done.begin(), done.end());
        report.text = tr("On %1, %2 printed; %3 did not%4. Print the missing portraits again.")
                          .arg(printer, partList(done, parts), partList(failed, parts), inParentheses(failure));
    }
    return report;
}

QString JobStateText::unreachable(const QString &printer)
{
    return tr("%1 cannot be reached: check that it is on and connected. The job waits.").arg(printer);
}

bool JobStateText::saysUnreachable(const QString &message)
{
    // What the network backends (ipp, socket, lpd) say while they retry a
    // printer that refuses or drops the connection, or does not answer.
    static const char *const words[] = {
        "The printer may not exist or is unavailable at this time",
        "The printer is unreachable at this time",
        "The printer is not responding",
    };
    // The listed sentences have no full stop, so the message must lose its own before comparing.
    // The whole text has to match, apart from case: a message that merely contains one of them
    // does not count.
    const QString said = withoutFullStop(message);
    return std::any_of(std::begin(words), std::end(words),
                       [&said](const char *w) { return said.compare(QLatin1String(w), Qt::CaseInsensitive) == 0; });
}

QString JobStateText::serverSilent(const QString &printer)
{
    return tr("The print server of %1 does not answer, so whether the portraits print is not known. Check that the "
              "print server is running and can be reached.")
        .arg(printer);
}

QString JobStateText::printerListState(const PrinterStatus &printer)
{
    // An unknown printer gets no remark, because its other fields are still defaults and would say
    // nothing real.
    if (!printer.known)
        return QString();
    const QString reason = inParentheses(printerReason(printer));
    // Tested before the pause: a paused queue can still take jobs that wait, but one that accepts
    // none cannot be used at all, so that is what the user is told when both hold.
    if (!printer.accepting)
        return tr("not accepting jobs%1").arg(reason);
    if (printer.state == IppPrinterState::Stopped)
        return tr("paused%1").arg(reason);
    return QString();
}

} // namespace lf
