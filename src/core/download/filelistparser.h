#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// A calendar date as the file list writes it: month/day/year. All three are 0
// for a file that was never downloaded. Not checked against the calendar.
struct FileDate
{
    int month = 0;
    int day = 0;
    int year = 0;
};

// One accepted <FILE> element of the service's file list.
struct FileEntry
{
    qint64 orderId = 0;
    QString subjectName;
    QString imageUrl;
    double fileSizeMb = 0.0;
    // One unit of the last digit FILESIZE was written with (0.01 for "3.00"):
    // how far the listed size may lie from the true one by rounding.
    double fileSizeResolutionMb = 1.0;
    qint64 fileId = 0;
    FileDate dateUploaded;
    FileDate dateExpires;
    FileDate dateDownloaded;
};

enum class FileListOutcome {
    Complete,     // every entry was read
    NoFiles,      // <FILELISTRESPONSE/>
    Refused,      // the login was not accepted
    Unrecognised, // neither a file list nor a refusal
    EntryFault,   // an entry failed a check; earlier entries were handed over
};

struct FileListResult
{
    FileListOutcome outcome = FileListOutcome::Unrecognised;
    QString message; // empty for Complete
};

// Where a tag was found by findTag.
struct TagMatch
{
    bool found = false;
    qsizetype after = -1; // position just past the tag
    bool empty = false;   // written as an empty element, <TAG/>
};

namespace lf {

// The answer as the parser sees it: the bytes up to the first NUL.
QByteArray answerText(const QByteArray &answer);

// Looks for tag in text from position start. An opening tag "<NAME>" matches
// only at the first occurrence of "<NAME", followed by ">" or "/>"; any other
// tag text (closing tags, "<![CDATA[") is a plain substring search.
TagMatch findTag(const QByteArray &text, qsizetype start, const QByteArray &tag);

using FileEntrySink = std::function<void(const FileEntry &)>;

// Scans the login answer (up to its first NUL) for the file list and hands
// every accepted entry to sink, in order, before looking at the next one.
// The first faulty entry ends the scan.
FileListResult parseFileList(const QByteArray &answer, const FileEntrySink &sink);

} // namespace lf
