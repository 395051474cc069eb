#pragma once

#include "core/printing/jobstate.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <atomic>

// The CUPS server of the printers, asked through libcups: the server Qt
// prints on (CUPS_SERVER, ~/.cups/client.conf, else the local one). Every
// call blocks for one request and answers on the calling thread's own
// connection, so the job watcher asks from a thread of its own.
namespace lf::cups {

// The queue of a Qt printer name: "Photo24/draft" is an instance of Photo24.
QString queueName(const QString &printerName);

// The newest job of this user on the queue; 0 when there is none.
int newestJobId(const QString &queue);

// What became of the document that Qt has just handed to the queue on this
// thread: the status and message of that request, and the jobs titled title
// that this user has on the queue beyond newestBefore (in id order).
struct Submission
{
    int status = 0;
    QString statusMessage;
    QList<int> jobIds;
};
Submission lastSubmission(const QString &queue, int newestBefore, const QString &title);

PrinterStatus printerStatus(const QString &queue);
// Every queue of the server, from one request.
QList<PrinterStatus> printerStatuses();
JobStatus jobStatus(int jobId);

// Whether the server runs on this machine: only then are the addresses its
// queues send to the ones this machine reaches.
bool serverIsLocal();

// Asks the printer at a queue's device URI for its state over IPP, as the
// server's own backend does before it sends a job: Silent when it refuses
// the connection or gives no answer within timeoutMs, NotAsked for an
// address that is not a network printer's (a DNS-SD service name, a local
// device) or when cancel was set while it waited for the answer.
enum class PrinterAnswer { NotAsked, Answers, Silent };
PrinterAnswer askPrinter(const QString &deviceUri, int timeoutMs, const std::atomic_int &cancel);
// A job not finished yet on a queue of the server.
struct QueuedJob
{
    int id = 0;
    QString queue;
    QString title;
    IppJobState state = IppJobState::Pending;
    QDateTime created;
};
// This user's jobs on every queue that are not finished yet (waiting, held,
// printing or stopped), in id order. answered is false when the server could
// not be asked, and then problem says why.
QList<QueuedJob> unfinishedJobs(bool *answered = nullptr, QString *problem = nullptr);

// What the server answered to a request about a job: ok, else in its words.
struct JobAnswer
{
    bool ok = false;
    int status = 0;
    QString message;
};
// Keeps a waiting job on the queue until it is released (Hold-Job, held
// indefinitely).
JobAnswer holdJob(int jobId);
// Lets a held job print (Release-Job).
JobAnswer releaseJob(int jobId);
// Takes the job off its queue (Cancel-Job).
JobAnswer cancelJob(const QString &queue, int jobId);

} // namespace lf::cups
