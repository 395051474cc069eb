#pragma once

// The numbers and dates of the download table's cells. The program in its
// own English shows the texts the service's other clients show
// ("MM/dd/yyyy", "0.59"); translated, it shows them in the form of the
// translation's locale ("21/12/2026", "0,59").

#include <QDate>
#include <QLocale>
#include <QString>

#include <optional>

namespace lf {

// A date cell: empty for a date that is not a calendar date (the service's
// 0/0/0 for "never", or a day its month lacks).
QString fileDateText(const QDate &date, const std::optional<QLocale> &locale);

// The number of a size cell: the shortest decimal that reads back to mb.
QString fileSizeNumber(double mb, const std::optional<QLocale> &locale);

// The bytes a listed size of mb megabytes stands for (rounded to the
// nearest byte); 0 when it tells nothing. The progress estimate of a
// transfer without a length.
qint64 listedBytes(double mb);

} // namespace lf
