#pragma once

#include <QMargins>
#include <QSize>
#include <QString>

// What a print queue can print, asked through libcups (cupsCopyDestInfo),
// for PPD queues and driverless ones alike: its resolution and, per medium,
// its margins and whether it prints borderless there. Each call is a request
// to the print server.
namespace lf::cups {

// The queue's default resolution in dots per inch: a driverless queue's
// printer's own printer-resolution-default, else the queue's (from its PPD's
// DefaultResolution on a PPD queue); 0 when it names none or the queue is
// unknown.
int printerResolution(const QString &queue);

// The margins (in whole points, rounded up so nothing is planned where the
// printer cannot print) of a medium of size points, and whether the printer
// prints that medium with no margins at all. known is false when the queue
// is unknown or names no such medium: no margins then, as borderless.
struct MediumMargins
{
    bool known = false;
    bool borderless = true;
    QMargins margins;
};
MediumMargins mediumMargins(const QString &queue, const QSize &points);

} // namespace lf::cups
