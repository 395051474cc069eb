#pragma once

#include "core/printing/jobstate.h"

#include <QList>
#include <QString>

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

} // namespace lf::cups
