#include "ui/printing/cupsqueue.h"

#include <cups/cups.h>

#include <QElapsedTimer>

#include <atomic>
#include <memory>

namespace lf::cups {

namespace {

struct IppDeleter
{
    void operator()(ipp_t *ipp) const { ippDelete(ipp); }
};
using Ipp = std::unique_ptr<ipp_t, IppDeleter>;

QString text(const char *value)
{
    return value ? QString::fromUtf8(value) : QString();
}

QStringList keywords(ipp_attribute_t *attribute)
{
    QStringList list;
    for (int i = 0; attribute && i < ippGetCount(attribute); ++i) {
        const QString keyword = text(ippGetString(attribute, i, nullptr));
        if (!keyword.isEmpty() && keyword != QLatin1String("none"))
            list.append(keyword);
    }
    return list;
}

// The scheduler takes the queue or job from the path; the host part of the
// URI is not looked at, whichever server answers.
QByteArray printerUri(const QString &queue)
{
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                     queue.toUtf8().constData());
    return QByteArray(uri);
}

const char *const printerAttributes[] = {"printer-name",          "printer-state",
                                         "printer-state-reasons", "printer-state-message",
                                         "printer-is-accepting-jobs", "device-uri"};

PrinterStatus readPrinter(ipp_t *response, ipp_attribute_t *from, const QString &queue, ipp_attribute_t **next)
{
    PrinterStatus status;
    status.name = queue;
    status.known = true;
    ipp_attribute_t *attribute = from;
    // One printer's attributes run up to the next group separator.
    for (; attribute && ippGetGroupTag(attribute) == IPP_TAG_PRINTER; attribute = ippNextAttribute(response)) {
        const char *name = ippGetName(attribute);
        if (!name)
            continue;
        const QByteArray key(name);
        if (key == "printer-name")
            status.name = text(ippGetString(attribute, 0, nullptr));
        else if (key == "printer-state")
            status.state = IppPrinterState(ippGetInteger(attribute, 0));
        else if (key == "printer-state-reasons")
            status.reasons = keywords(attribute);
        else if (key == "printer-state-message")
            status.message = text(ippGetString(attribute, 0, nullptr));
        else if (key == "printer-is-accepting-jobs")
            status.accepting = ippGetBoolean(attribute, 0);
        else if (key == "device-uri")
            status.deviceUri = text(ippGetString(attribute, 0, nullptr));
    }
    if (next)
        *next = attribute;
    return status;
}

struct ProbeWait
{
    QElapsedTimer clock;
    int timeoutMs = 0;
    const std::atomic_int *cancel = nullptr;
};

// libcups asks on every quiet interval whether to go on waiting.
int keepWaiting(http_t *, void *data)
{
    const auto *wait = static_cast<const ProbeWait *>(data);
    return !wait->cancel->load() && !wait->clock.hasExpired(wait->timeoutMs) ? 1 : 0;
}

QByteArray jobUri(int jobId)
{
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/jobs/%d", jobId);
    return QByteArray(uri);
}

JobAnswer lastAnswer()
{
    JobAnswer answer;
    answer.status = int(cupsLastError());
    answer.ok = isIppSuccess(answer.status);
    answer.message = text(cupsLastErrorString());
    return answer;
}

// Hold-Job and Release-Job: the same request but for its operation and,
// for a hold, how long.
JobAnswer changeHold(ipp_op_t operation, int jobId)
{
    ipp_t *request = ippNewRequest(operation);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, jobUri(jobId).constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    if (operation == IPP_OP_HOLD_JOB)
        ippAddString(request, IPP_TAG_JOB, IPP_TAG_KEYWORD, "job-hold-until", nullptr, "indefinite");
    const Ipp response(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/jobs/"));
    return lastAnswer();
}

} // namespace

QString queueName(const QString &printerName)
{
    return printerName.section(QLatin1Char('/'), 0, 0);
}

int newestJobId(const QString &queue)
{
    cups_job_t *jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.toUtf8().constData(), 1, CUPS_WHICHJOBS_ALL);
    int newest = 0;
    for (int i = 0; i < count; ++i)
        newest = qMax(newest, jobs[i].id);
    cupsFreeJobs(count, jobs);
    return newest;
}

Submission lastSubmission(const QString &queue, int newestBefore, const QString &title)
{
    // Qt's print engine sends the document on this thread and does not look
    // at the answer; libcups keeps that answer for the thread until the next
    // request, which is the one below.
    Submission submission;
    submission.status = int(cupsLastError());
    submission.statusMessage = text(cupsLastErrorString());
    if (!isIppSuccess(submission.status))
        return submission;
    cups_job_t *jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.toUtf8().constData(), 1, CUPS_WHICHJOBS_ALL);
    const QByteArray wanted = title.toUtf8();
    for (int i = 0; i < count; ++i)
        if (jobs[i].id > newestBefore && jobs[i].title && wanted == jobs[i].title)
            submission.jobIds.append(jobs[i].id);
    cupsFreeJobs(count, jobs);
    std::sort(submission.jobIds.begin(), submission.jobIds.end());
    return submission;
}

PrinterStatus printerStatus(const QString &queue)
{
    ipp_t *request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printerUri(queue).constData());
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  int(std::size(printerAttributes)), nullptr, printerAttributes);
    const Ipp response(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"));
    if (!response || !isIppSuccess(int(cupsLastError()))) {
        PrinterStatus unknown;
        unknown.name = queue;
        unknown.gone = cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND;
        return unknown;
    }
    ipp_attribute_t *first = ippFirstAttribute(response.get());
    while (first && ippGetGroupTag(first) != IPP_TAG_PRINTER)
        first = ippNextAttribute(response.get());
    return readPrinter(response.get(), first, queue, nullptr);
}

QList<PrinterStatus> printerStatuses()
{
    ipp_t *request = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  int(std::size(printerAttributes)), nullptr, printerAttributes);
    const Ipp response(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"));
    QList<PrinterStatus> printers;
    if (!response)
        return printers;
    ipp_attribute_t *attribute = ippFirstAttribute(response.get());
    while (attribute) {
        if (ippGetGroupTag(attribute) != IPP_TAG_PRINTER) {
            attribute = ippNextAttribute(response.get());
            continue;
        }
        PrinterStatus printer = readPrinter(response.get(), attribute, QString(), &attribute);
        if (!printer.name.isEmpty())
            printers.append(printer);
    }
    return printers;
}

JobStatus jobStatus(int jobId)
{
    static const char *const attributes[] = {"job-id", "job-state", "job-state-reasons", "job-printer-state-message"};
    ipp_t *request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, jobUri(jobId).constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", int(std::size(attributes)),
                  nullptr, attributes);
    const Ipp response(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"));
    JobStatus job;
    job.id = jobId;
    const int status = int(cupsLastError());
    if (status == IppNotFound) {
        job.known = true;
        job.gone = true;
        return job;
    }
    if (!response || !isIppSuccess(status))
        return job;
    job.known = true;
    if (ipp_attribute_t *state = ippFindAttribute(response.get(), "job-state", IPP_TAG_ENUM))
        job.state = IppJobState(ippGetInteger(state, 0));
    job.reasons = keywords(ippFindAttribute(response.get(), "job-state-reasons", IPP_TAG_KEYWORD));
    if (ipp_attribute_t *message = ippFindAttribute(response.get(), "job-printer-state-message", IPP_TAG_TEXT))
        job.printerStateMessage = text(ippGetString(message, 0, nullptr));
    return job;
}

bool serverIsLocal()
{
    // A domain socket, or this machine by name or loopback address.
    const QString server = text(cupsServer());
    return server.startsWith(QLatin1Char('/')) || server == QLatin1String("localhost")
           || server.startsWith(QLatin1String("127.")) || server == QLatin1String("::1")
           || server == QLatin1String("[::1]");
}

PrinterAnswer askPrinter(const QString &deviceUri, int timeoutMs, const std::atomic_int &cancel)
{
    const QByteArray uri = deviceUri.toUtf8();
    char scheme[32];
    char userPass[256];
    char host[256];
    char resource[1024];
    int port = 0;
    if (httpSeparateURI(HTTP_URI_CODING_ALL, uri.constData(), scheme, sizeof scheme, userPass, sizeof userPass, host,
                        sizeof host, &port, resource, sizeof resource)
        < HTTP_URI_STATUS_OK)
        return PrinterAnswer::NotAsked;
    const QByteArray kind(scheme);
    if (kind != "ipp" && kind != "ipps" && kind != "http" && kind != "https")
        return PrinterAnswer::NotAsked;
    // A socket path is no network printer's.
    if (host[0] == '\0' || host[0] == '/')
        return PrinterAnswer::NotAsked;
    const http_encryption_t encryption =
        kind == "ipps" || kind == "https" ? HTTP_ENCRYPTION_ALWAYS : HTTP_ENCRYPTION_IF_REQUESTED;
    http_t *http = httpConnect2(host, port, nullptr, AF_UNSPEC, encryption, 1, timeoutMs, nullptr);
    if (!http)
        return cancel.load() ? PrinterAnswer::NotAsked : PrinterAnswer::Silent;
    ProbeWait wait;
    wait.clock.start();
    wait.timeoutMs = timeoutMs;
    wait.cancel = &cancel;
    httpSetTimeout(http, 0.25, keepWaiting, &wait);
    ipp_t *request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-state");
    const Ipp response(cupsDoRequest(http, request, resource[0] ? resource : "/"));
    // Any answer over HTTP, even a refusal, is the printer there.
    const bool answered = response || httpGetStatus(http) != HTTP_STATUS_ERROR;
    httpClose(http);
    if (cancel.load())
        return PrinterAnswer::NotAsked;
    return answered ? PrinterAnswer::Answers : PrinterAnswer::Silent;
}

QList<QueuedJob> unfinishedJobs(bool *answered, QString *problem)
{
    cups_job_t *jobs = nullptr;
    // Every queue at once; the user's own jobs only.
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 1, CUPS_WHICHJOBS_ACTIVE);
    const JobAnswer answer = lastAnswer();
    if (answered)
        *answered = count >= 0 && answer.ok;
    if (problem)
        *problem = count >= 0 && answer.ok ? QString() : answer.message;
    QList<QueuedJob> list;
    for (int i = 0; i < count; ++i) {
        QueuedJob job;
        job.id = jobs[i].id;
        job.queue = text(jobs[i].dest);
        job.title = text(jobs[i].title);
        job.state = IppJobState(jobs[i].state);
        if (jobs[i].creation_time > 0)
            job.created = QDateTime::fromSecsSinceEpoch(qint64(jobs[i].creation_time));
        list.append(job);
    }
    cupsFreeJobs(count, jobs);
    std::sort(list.begin(), list.end(), [](const QueuedJob &a, const QueuedJob &b) { return a.id < b.id; });
    return list;
}

JobAnswer holdJob(int jobId)
{
    return changeHold(IPP_OP_HOLD_JOB, jobId);
}

JobAnswer releaseJob(int jobId)
{
    return changeHold(IPP_OP_RELEASE_JOB, jobId);
}

JobAnswer cancelJob(const QString &queue, int jobId)
{
    cupsCancelJob2(CUPS_HTTP_DEFAULT, queue.toUtf8().constData(), jobId, 0);
    return lastAnswer();
}

} // namespace lf::cups
