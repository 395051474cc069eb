/*
 * Turns ledger data into the forms its users need: state keys and back, uids, content hashes,
 * fields read out of file names, and the text shown for a printed or failed run. The functions
 * keep no state between calls. PrintedMark::text() takes its lines from LedgerTexts, where
 * printedText() and failedText() both build on countsText() and whenText(), so a change to either
 * of those shows in both lines.
 */
#include "core/ledger/ledgerentry.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRandomGenerator>

namespace lf {

namespace {

struct StateKey
{
    LedgerState state;
    const char *key;
};

// Searched in both directions, so each state and each key must stand here once; a state without a
// row would be written as "sent" and come back as Sent.
constexpr StateKey stateKeys[] = {
    {LedgerState::Sent, "sent"},
    {LedgerState::Completed, "completed"},
    {LedgerState::Cancelled, "cancelled"},
    {LedgerState::Aborted, "aborted"},
    {LedgerState::Refused, "refused"},
};

// Indexed by the same position as the counts arrays, so the order here must match theirs.
const char *const sizeNames[] = {"16x20", "11x14", "8x10", "5x7"};

} // namespace

QString ledgerStateKey(LedgerState state)
{
    for (const StateKey &k : stateKeys)
        if (k.state == state)
            return QString::fromLatin1(k.key);
    return QStringLiteral("sent");
}

LedgerState ledgerStateFromKey(const QString &key)
{
    for (const StateKey &k : stateKeys)
        if (key == QLatin1String(k.key))
            return k.state;
    // Text that matches no key, the empty one included, counts as Sent.
    return LedgerState::Sent;
}

bool LedgerPortrait::operator==(const LedgerPortrait &other) const
{
    return path == other.path && contentHash == other.contentHash && name == other.name && orderId == other.orderId
           && frame == other.frame && turned == other.turned && strip11x14 == other.strip11x14
           && strip5x7 == other.strip5x7 && counts == other.counts;
}

bool LedgerEntry::operator==(const LedgerEntry &other) const
{
    // updatedAt counts too, so entries alike but for their last update differ. A field left out
    // here would let a change in it pass as equal.
    return uid == other.uid && recordedAt == other.recordedAt && station == other.station && account == other.account
           && printer == other.printer && title == other.title && queueJobs == other.queueJobs
           && medium == other.medium && layout == other.layout && settings == other.settings && state == other.state
           && reason == other.reason && updatedAt == other.updatedAt && portraits == other.portraits;
}

QHash<int, LedgerQueueJob> queueJobsOf(const LedgerEntry &entry)
{
    QHash<int, LedgerQueueJob> jobs;
    const int parts = int(entry.queueJobs.size());
    // Queue jobs {41, 42} make 41 part 1 of 2 and 42 part 2 of 2; a number listed twice keeps its
    // later part, as insert() replaces.
    for (int i = 0; i < parts; ++i)
        jobs.insert(entry.queueJobs.at(i), LedgerQueueJob{entry.uid, entry.printer, i + 1, parts});
    return jobs;
}

QString newLedgerUid(const QString &station)
{
    // Tells apart uids made in the same millisecond. Thirteen base-36 digits hold any 64-bit
    // number (36^13 exceeds 2^64), so the padded last part has a fixed width.
    const quint64 random = QRandomGenerator::system()->generate64();
    return QStringLiteral("%1-%2-%3")
        .arg(station)
        .arg(QDateTime::currentMSecsSinceEpoch(), 0, 36)
        .arg(random, 13, 36, QLatin1Char('0'));
}

QByteArray contentHashOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Reads the file in pieces rather than loading it whole. A read error gives an empty result,
    // while an empty file still gives a hash of 64 hex digits.
    if (!hash.addData(&file))
        return QByteArray();
    return hash.result().toHex();
}

namespace {

// "name_order_file.ext": the fields the service's names are made of.
QStringList serviceNameFields(const QString &fileName)
{
    // "team_a_1234_7.jpg" gives "team_a", "1234" and "7". Fewer than three fields give an empty
    // list, which both callers test before they index it.
    const QString base = QFileInfo(fileName).completeBaseName();
    const QStringList fields = base.split(QLatin1Char('_'));
    if (fields.size() < 3)
        return {};
    // The name itself may hold "_"; the last two fields are the order and
    // the file's own number.
    return {fields.mid(0, fields.size() - 2).join(QLatin1Char('_')), fields.at(fields.size() - 2),
            fields.last()};
}

} // namespace

QString orderIdOfFileName(const QString &fileName)
{
    const QStringList fields = serviceNameFields(fileName);
    return fields.isEmpty() ? QString() : fields.at(1);
}

QString subjectOfFileName(const QString &fileName)
{
    const QStringList fields = serviceNameFields(fileName);
    // A name of another form is its own subject: "holiday.jpg" gives "holiday".
    return fields.isEmpty() ? QFileInfo(fileName).completeBaseName() : fields.at(0);
}

QString PrintedMark::text() const
{
    // A mark can hold both runs, the printed one coming first; with neither the text is empty.
    QStringList lines;
    if (printed)
        lines << LedgerTexts::printedText(printedRun.counts, printedRun.printer, printedRun.when);
    if (failed)
        lines << LedgerTexts::failedText(failedRun.counts, failedRun.printer, failedRun.when, failedRun.reason);
    return lines.join(QLatin1Char('\n'));
}

QString LedgerTexts::countsText(const std::array<int, 4> &counts)
{
    QStringList parts;
    // Counts {0, 2, 1, 0} read "2 x 11x14, 1 x 8x10"; all zeros give an empty text.
    for (int size = 0; size < 4; ++size)
        if (counts[size] > 0)
            parts << tr("%1 x %2").arg(counts[size]).arg(QLatin1String(sizeNames[size]));
    return parts.join(QStringLiteral(", "));
}

QString LedgerTexts::stateText(LedgerState state)
{
    switch (state) {
    case LedgerState::Sent:
        return tr("Sent");
    case LedgerState::Completed:
        return tr("Printed");
    case LedgerState::Cancelled:
        return tr("Cancelled");
    case LedgerState::Aborted:
        return tr("Failed");
    case LedgerState::Refused:
        return tr("Refused");
    }
    return QString();
}

QString LedgerTexts::whenText(const QDateTime &when)
{
    // The month's name follows the default locale, while the order of the parts is fixed.
    return QLocale().toString(when.toLocalTime(), QStringLiteral("d MMM HH:mm"));
}

QString LedgerTexts::printedText(const std::array<int, 4> &counts, const QString &printer, const QDateTime &when)
{
    // arg() with several strings fills the places in one pass, so a "%1" within a printer's name
    // stays as it is.
    return tr("Printed: %1 on %2, %3").arg(countsText(counts), printer, whenText(when));
}

QString LedgerTexts::failedText(const std::array<int, 4> &counts, const QString &printer, const QDateTime &when,
                                const QString &reason)
{
    const QString text = tr("Not printed: %1 on %2, %3").arg(countsText(counts), printer, whenText(when));
    return reason.isEmpty() ? text : tr("%1 (%2)").arg(text, reason);
}

} // namespace lf
