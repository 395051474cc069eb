#pragma once

#include "core/ledger/ledgerentry.h"
#include "core/printing/jobstate.h"

#include <QList>
#include <QString>

// What a run handed to a print queue: the job of each part that went out,
// or the part the queue refused and why. Empty for a run into a file.
struct PrintSubmission
{
    struct SentPart
    {
        int part = 1; // from 1
        int pages = 0;
        int jobId = 0;
    };

    QString printer; // the queue; empty when the run went to a file
    // What the print history keeps of the run: its title, medium, layout,
    // settings and portraits (the job watcher adds the printer, the jobs
    // and the time when it records it).
    lf::LedgerEntry record;
    int parts = 0;   // the run's parts (jobs it is sent as)
    QList<SentPart> sent;

    // The part the queue refused (0: none), with the queue's answer and the
    // printer's state at that moment.
    int refusedPart = 0;
    int status = 0;
    QString statusMessage;
    lf::PrinterStatus printerStatus;

    bool toQueue() const { return !printer.isEmpty(); }
    bool refused() const { return refusedPart > 0; }
    int pages() const
    {
        int n = 0;
        for (const SentPart &part : sent)
            n += part.pages;
        return n;
    }

    // The words for a refusal: which parts went out before it, if any, and
    // which did not and why; then what to do.
    QString refusalText() const
    {
        QList<int> went;
        for (const SentPart &part : sent)
            went.append(part.part);
        return lf::JobStateText::runRefused(printer, went, refusedPart, parts, status, statusMessage, printerStatus);
    }
    // Why the parts that did not go out did not, once some did.
    QString refusalCause() const
    {
        return lf::JobStateText::refusalCause(refusedPart, status, statusMessage, printerStatus);
    }
    QString refusalFix() const { return lf::JobStateText::refusalFix(status); }
};
