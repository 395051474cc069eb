#pragma once

// One print run as the print history keeps it: when and where it went, what
// it was sent with, and each portrait with its crop, sizes and counts, so
// that the run can be told, marked in the list and printed again the same.

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QRect>
#include <QString>
#include <QVariantMap>

#include <array>

namespace lf {

// Where the run's jobs ended, as the job watcher sees them.
enum class LedgerState { Sent, Completed, Cancelled, Aborted, Refused };

// The state's key as the history stores it ("sent", "completed", ...), and
// back; an unknown key reads as Sent.
QString ledgerStateKey(LedgerState state);
LedgerState ledgerStateFromKey(const QString &key);
// The states a job does not leave again.
inline bool isFinalState(LedgerState state) { return state != LedgerState::Sent; }

struct LedgerPortrait
{
    QString path;            // relative to the portrait folder
    QByteArray contentHash;  // SHA-256 of the file's bytes, hex
    QString name;            // the name printed and shown (the order's, else the file's)
    QString orderId;
    QRect frame;             // the crop frame, in the upright picture's pixels
    bool turned = false;     // a 5:4 frame instead of 4:5
    int strip11x14 = -1;     // the 11x14 strip's left edge in the frame; -1: centred
    int strip5x7 = -1;       // the same for 5x7
    std::array<int, 4> counts{}; // 16x20, 11x14, 8x10, 5x7
    // Where the file is, for the ledger to hash it (on its own thread) when
    // contentHash is empty; not stored.
    QString file;

    bool operator==(const LedgerPortrait &other) const;
};

struct LedgerEntry
{
    QString uid;             // made by the station: the same entry is never recorded twice
    QDateTime recordedAt;    // UTC, to the millisecond
    QString station;         // the host name
    QString account;
    QString printer;
    QString title;           // the job's title on the queue
    QList<int> queueJobs;    // the queue's job ids, one a part
    QString medium;          // e.g. "US Letter" or "Roll 8 in"
    QString layout;          // "as described" or "save paper"
    QVariantMap settings;    // colour and output settings
    LedgerState state = LedgerState::Sent;
    QString reason;          // why it was cancelled, aborted or refused
    QDateTime updatedAt;     // when the state last changed
    QList<LedgerPortrait> portraits;

    bool operator==(const LedgerEntry &other) const;
};

// A queue job of a run not finished yet: the entry it belongs to, the
// printer it was sent to, and which of the run's parts it is (from 1).
struct LedgerQueueJob
{
    QString uid;
    QString printer;
    int part = 1;
    int parts = 1;

    bool operator==(const LedgerQueueJob &other) const
    {
        return uid == other.uid && printer == other.printer && part == other.part && parts == other.parts;
    }
};

// The queue jobs of an entry, by job id.
QHash<int, LedgerQueueJob> queueJobsOf(const LedgerEntry &entry);

// Which entries the history shows: text found in a portrait's name, order or
// file, the printer or the title; days recorded (local dates, both ends
// included, either open); states (all when empty).
struct LedgerFilter
{
    QString text;
    QDate from;
    QDate to;
    QList<LedgerState> states;
};

// What the list says of a portrait's last print: the newest completed run
// and whether the newest finished run failed. The facts alone are kept (a
// folder's worth of marks is read at every start); the words are made when
// they are shown.
struct PrintedMark
{
    struct Run
    {
        std::array<int, 4> counts{};
        QString printer;
        QDateTime when;
        QString reason;
    };
    bool printed = false;
    bool failed = false;
    Run printedRun; // when printed
    Run failedRun;  // when failed

    // "Printed: 1 x 8x10, 2 x 5x7 on Photo24, 5 Jan 14:02", and a failure
    // after it on a line of its own; empty for no mark.
    QString text() const;
};

// A new entry's uid: the station, the time and random bits, unique across
// stations without asking any of them.
QString newLedgerUid(const QString &station);

// The SHA-256 of the file at path, hex; empty when it cannot be read.
QByteArray contentHashOf(const QString &path);

// The order ID in a file name the service gave ("Avery Quinn_5150_101.jpg"
// is of order 5150); empty for a name of another form.
QString orderIdOfFileName(const QString &fileName);
// The subject's name in such a file name ("Avery Quinn"); the base name for
// a name of another form.
QString subjectOfFileName(const QString &fileName);

class LedgerTexts
{
    Q_DECLARE_TR_FUNCTIONS(LedgerTexts)

public:
    // "1 x 8x10, 2 x 5x7"
    static QString countsText(const std::array<int, 4> &counts);
    static QString stateText(LedgerState state);
    // "Printed: 1 x 8x10, 2 x 5x7 on Photo24, 5 Jan 14:02"
    static QString printedText(const std::array<int, 4> &counts, const QString &printer, const QDateTime &when);
    // "Not printed: 1 x 8x10 on Photo24, 5 Jan 14:02 (Out of paper)"
    static QString failedText(const std::array<int, 4> &counts, const QString &printer, const QDateTime &when,
                              const QString &reason);
    // "5 Jan 14:02", in local time
    static QString whenText(const QDateTime &when);
};

} // namespace lf
