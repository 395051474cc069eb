#pragma once

#include <QCoreApplication>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

// What a print queue says about a printer and a job (the IPP attributes the
// program follows), and what that means to the user, in words. Pure: the
// values come from whoever asked the queue.
namespace lf {

// IPP job-state values.
enum class IppJobState {
    Pending = 3,
    Held = 4,
    Processing = 5,
    Stopped = 6,
    Canceled = 7,
    Aborted = 8,
    Completed = 9
};

// IPP printer-state values.
enum class IppPrinterState { Idle = 3, Processing = 4, Stopped = 5 };

// IPP status codes the words tell apart.
enum IppStatusCode : int {
    IppOk = 0x0000,
    IppOkIgnoredOrSubstituted = 0x0001,
    IppOkConflicting = 0x0002,
    IppForbidden = 0x0401,
    IppNotAuthenticated = 0x0402,
    IppNotAuthorized = 0x0403,
    IppNotFound = 0x0406,
    IppNotPossible = 0x0404,
    IppServiceUnavailable = 0x0502,
    IppNotAcceptingJobs = 0x0506,
    IppInternalError = 0x0500,
    // What the client library reports when it reached no server at all.
    IppClientNoServer = 0x1000
};

inline bool isIppSuccess(int status)
{
    return status >= 0 && status < 0x0100;
}

struct PrinterStatus
{
    QString name;
    bool known = false; // the queue answered for this printer
    bool gone = false;  // the server has no such printer (any more)
    IppPrinterState state = IppPrinterState::Idle;
    bool accepting = true;
    QStringList reasons; // printer-state-reasons, without "none"
    QString message;     // printer-state-message
    QString deviceUri;   // where the queue sends its jobs
    // The printer's own address did not answer for a while, whatever the
    // queue still says.
    bool unreachable = false;
};

struct JobStatus
{
    int id = 0;
    bool known = false; // the queue answered for this job
    bool gone = false;  // the queue no longer knows it (history purged)
    IppJobState state = IppJobState::Pending;
    QStringList reasons;        // job-state-reasons
    QString printerStateMessage; // job-printer-state-message
};

// One job of a run: a whole run, or one part of a run sent in several.
struct RunPart
{
    int part = 1;  // from 1
    int pages = 0;
    JobStatus job;
};

// How a run stands, as the main window's status bar tells it.
struct RunReport
{
    enum Kind {
        Printing, // on its way: a passing word while it goes
        Waiting,  // stopped or held: a lasting word with the reason and the fix
        Printed,  // every part printed: said for a while, then gone
        Failed    // a part will not print: a lasting word
    };
    Kind kind = Printing;
    QString text;
    bool finished() const { return kind == Printed || kind == Failed; }
};

// How long the main window shows that a run has printed.
inline constexpr int PrintedMessageMs = 10000;

// The planner's roll length: far more than any order needs.
inline constexpr int DefaultRollLength = 10000;

// The length a roll is planned on for a printer whose longest page is
// maximumPage (points; empty when the printer reports none): that length when
// it is shorter than the default, so no page is longer than the printer can
// feed; the default otherwise.
int rollPlanLength(const QSize &maximumPage);

class JobStateText
{
    Q_DECLARE_TR_FUNCTIONS(JobState)

public:
    // A printer-state or job-state reason keyword in words ("media-empty-error"
    // is "out of paper"); empty for one that says nothing to the user.
    static QString reasonWords(const QString &keyword);
    // Why the printer is as it is: its message, else its reasons in words.
    static QString printerReason(const PrinterStatus &printer);

    // The queue refused a job, or none came of it: what happened, nothing
    // printed. status is the IPP status, statusMessage the queue's own text.
    static QString refusal(const QString &printer, int status, const QString &statusMessage,
                           const PrinterStatus &printerStatus);
    // What to do about that refusal.
    static QString refusalFix(int status);
    // Why the queue refused refusedPart, as a clause ("the printer refused
    // part 2: Quota limit reached"), for a run some of whose parts went out.
    static QString refusalCause(int refusedPart, int status, const QString &statusMessage,
                                const PrinterStatus &printerStatus);
    // The queue refused refusedPart of a run of parts after sentParts had
    // gone out: which went to the printer and which did not, and why; the
    // plain refusal when none went.
    static QString runRefused(const QString &printer, const QList<int> &sentParts, int refusedPart, int parts,
                              int status, const QString &statusMessage, const PrinterStatus &printerStatus);

    // Which parts of a run went out before a part was refused ("Part 1 of 3
    // went to Photo24."); empty when none did.
    static QString partsSent(const QString &printer, const QList<int> &sentParts, int parts);

    static QString printing(const QString &printer, int pages);
    static QString printed(const QString &printer, int pages);

    // The state of a run of one or more parts (parts is the run's number of
    // parts; a part missing from the list was never sent, for unsentReason
    // when the queue said why).
    static RunReport describeRun(const QString &printer, const QList<RunPart> &runParts, int parts,
                                 const PrinterStatus &printerStatus, const QString &unsentReason = QString());

    // The printer of a job cannot be reached: what to do, the job waits.
    static QString unreachable(const QString &printer);
    // Whether a queue's printer-state-message says its printer cannot be
    // reached (the words of the server's network backends).
    static bool saysUnreachable(const QString &message);

    // The print server has not answered about a run for a while.
    static QString serverSilent(const QString &printer);

    // A printer of the printer list that will not print now ("paused", "not
    // accepting jobs"), with its reason; empty for one that prints.
    static QString printerListState(const PrinterStatus &printer);
};

} // namespace lf
