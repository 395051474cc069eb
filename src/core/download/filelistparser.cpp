// The service's file list is read by tag search rather than with an XML
// parser: the service has always written it in one fixed shape, and the
// numbers follow the C scanf rules it was first read with. The scan works on
// a NUL-terminated copy of the answer, so no number read can pass its end.
#include "core/download/filelistparser.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string>

namespace {

// The parser's texts are shown by the download dialog; translators find them
// under the parser's own context.
struct FileListParser
{
    Q_DECLARE_TR_FUNCTIONS(FileListParser)
};

QString noTagMessage(int entry, const char *tag)
{
    return FileListParser::tr("The file entry %1 has no %2 tag.").arg(entry).arg(QLatin1String(tag));
}

QString malformedMessage(int entry, const char *tag)
{
    return FileListParser::tr("The file entry %1 has a malformed value under %2 tag.").arg(entry).arg(QLatin1String(tag));
}

bool isCSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The C library's own sscanf reads the numbers, so every corner of its rules
// ("0x", "infinit", "1e+", hex floats, int truncation in %d) is kept. It is
// given only the stretch that a conversion could consume: the white space it
// skips, then the characters a number may be made of. scanf stops at the
// first character outside that set, so the result is the same as over the
// whole answer, without sscanf measuring the rest of the answer each time.
// The C locale is used whatever the user's locale is (the application object
// sets the process locale).
template <typename... Out>
int scanField(const char *p, const char *format, bool withSlashes, Out *...out)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    const char *end = p;
    while (isCSpace(*end))
        ++end;
    for (;; ++end) {
        const char c = *end;
        const bool numeric = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.'
            || c == '+' || c == '-' || c == '_' || c == '(' || c == ')';
        if (!numeric && !(withSlashes && (c == '/' || isCSpace(c))))
            break;
    }
    const std::string field(p, size_t(end - p));
    const locale_t previous = uselocale(cLocale);
    const int converted = std::sscanf(field.c_str(), format, out...);
    uselocale(previous);
    return converted;
}

// scanf "%lld".
bool readInt64(const char *p, qint64 *value)
{
    long long v = 0;
    if (scanField(p, "%lld", false, &v) != 1)
        return false;
    *value = v;
    return true;
}

// scanf "%lf". resolution takes one unit of the last digit written (0.01 for
// "3.00", 1 for "3"), so the caller knows how far the number may have been
// rounded.
bool readDouble(const char *p, double *value, double *resolution)
{
    int consumed = 0;
    if (scanField(p, "%lf%n", false, value, &consumed) < 1)
        return false;
    const char *q = p;
    while (isCSpace(*q))
        ++q;
    const std::string digits(q, size_t(p + consumed - q));
    const bool hex = digits.find_first_of("xX") != std::string::npos;
    const size_t exponentAt = digits.find_first_of(hex ? "pP" : "eE");
    const std::string mantissa = digits.substr(0, exponentAt);
    const size_t dot = mantissa.find('.');
    const int decimals = dot == std::string::npos ? 0 : int(mantissa.size() - dot - 1);
    long exponent = 0;
    if (exponentAt != std::string::npos)
        exponent = std::strtol(digits.c_str() + exponentAt + 1, nullptr, 10);
    exponent = qBound(-4000L, exponent, 4000L);
    *resolution = hex ? std::ldexp(1.0, int(exponent) - 4 * decimals) : std::pow(10.0, double(exponent - decimals));
    return true;
}

// scanf "%d/%d/%d", then month 1-12, day 1-31, year 2001-2050.
bool readDate(const char *p, FileDate *date)
{
    int month = 0, day = 0, year = 0;
    if (scanField(p, "%d/%d/%d", true, &month, &day, &year) != 3)
        return false;
    if (month < 1 || month > 12 || day < 1 || day > 31 || year < 2001 || year > 2050)
        return false;
    date->month = month;
    date->day = day;
    date->year = year;
    return true;
}

const QByteArray fileListTag = QByteArrayLiteral("<FILELISTRESPONSE>");
const QByteArray loginIncorrect = QByteArrayLiteral("<ERROR msg=\"Login Incorrect\"/>");

} // namespace

namespace lf {

QByteArray answerText(const QByteArray &answer)
{
    return QByteArray(answer.constData(), qstrnlen(answer.constData(), size_t(answer.size())));
}

TagMatch findTag(const QByteArray &text, qsizetype start, const QByteArray &tag)
{
    TagMatch match;
    const bool openingTag = tag.size() >= 3 && tag.startsWith('<') && tag.endsWith('>') && tag.at(1) != '/';
    if (!openingTag) {
        const qsizetype at = text.indexOf(tag, start);
        if (at >= 0) {
            match.found = true;
            match.after = at + tag.size();
        }
        return match;
    }
    const QByteArray stem = tag.left(tag.size() - 1);
    const qsizetype at = text.indexOf(stem, start);
    if (at < 0)
        return match;
    const qsizetype next = at + stem.size();
    if (next < text.size() && text.at(next) == '>') {
        match.found = true;
        match.after = next + 1;
    } else if (next + 1 < text.size() && text.at(next) == '/' && text.at(next + 1) == '>') {
        match.found = true;
        match.empty = true;
        match.after = next + 2;
    }
    return match;
}

FileListResult parseFileList(const QByteArray &answer, const FileEntrySink &sink)
{
    const QByteArray text = answerText(answer);
    const char *const data = text.constData(); // NUL-terminated
    FileListResult result;

    const TagMatch list = findTag(text, 0, fileListTag);
    if (!list.found) {
        if (text.contains(loginIncorrect)) {
            result.outcome = FileListOutcome::Refused;
            result.message = FileListParser::tr("The account number or password is incorrect.");
        } else {
            result.outcome = FileListOutcome::Unrecognised;
            result.message = FileListParser::tr("Cannot find <FILELISTRESPONSE>");
        }
        return result;
    }
    if (list.empty) {
        result.outcome = FileListOutcome::NoFiles;
        result.message = FileListParser::tr("There is no files available for download.");
        return result;
    }

    auto fault = [&result](const QString &message) {
        result.outcome = FileListOutcome::EntryFault;
        result.message = message;
        return result;
    };

    qsizetype pos = list.after;
    for (int entryNumber = 1;; ++entryNumber) {
        const TagMatch file = findTag(text, pos, QByteArrayLiteral("<FILE>"));
        if (!file.found) {
            result.outcome = FileListOutcome::Complete;
            return result;
        }
        if (file.empty) {
            pos = file.after;
            continue;
        }
        const qsizetype begin = file.after;
        const TagMatch close = findTag(text, begin, QByteArrayLiteral("</FILE>"));
        if (!close.found)
            return fault(noTagMessage(entryNumber, "</FILE>"));
        const qsizetype end = close.after;
        pos = end;

        // A tag counts only when it lies inside this entry.
        auto inEntry = [&](const char *tag, qsizetype from = -1) {
            TagMatch m = findTag(text, from < 0 ? begin : from, QByteArray(tag));
            if (m.found && m.after > end)
                m.found = false;
            return m;
        };
        // Plain search for the text that ends a value; its start must lie inside the entry.
        auto valueEnd = [&](const char *marker, qsizetype from) -> qsizetype {
            const qsizetype at = text.indexOf(marker, from);
            return (at >= 0 && at <= end) ? at : -1;
        };

        FileEntry entry;

        const TagMatch orderId = inEntry("<ORDERID>");
        if (!orderId.found)
            return fault(noTagMessage(entryNumber, "<ORDERID>"));
        if (!readInt64(data + orderId.after, &entry.orderId))
            return fault(malformedMessage(entryNumber, "<ORDERID>"));

        const TagMatch subject = inEntry("<SUBJECTNAME>");
        if (!subject.found)
            return fault(noTagMessage(entryNumber, "<SUBJECTNAME>"));
        const TagMatch cdata = inEntry("<![CDATA[", subject.after);
        if (!cdata.found)
            return fault(FileListParser::tr("The file entry %1 has <SUBJECTNAME> without CDATA tag but this parser requites it.")
                             .arg(entryNumber));
        const qsizetype nameEnd = valueEnd("]]", cdata.after);
        if (nameEnd < 0)
            return fault(FileListParser::tr("The file entry %1 has CDATA tag but but no ]]").arg(entryNumber));
        entry.subjectName = QString::fromUtf8(text.mid(cdata.after, nameEnd - cdata.after));

        const TagMatch url = inEntry("<IMAGEURL>");
        if (!url.found)
            return fault(noTagMessage(entryNumber, "<IMAGEURL>"));
        const qsizetype urlEnd = valueEnd("</IMAGEURL>", url.after);
        if (urlEnd < 0)
            return fault(noTagMessage(entryNumber, "</IMAGEURL>"));
        entry.imageUrl = QString::fromUtf8(text.mid(url.after, urlEnd - url.after));

        const TagMatch size = inEntry("<FILESIZE>");
        if (!size.found)
            return fault(noTagMessage(entryNumber, "<FILESIZE>"));
        if (!readDouble(data + size.after, &entry.fileSizeMb, &entry.fileSizeResolutionMb))
            return fault(malformedMessage(entryNumber, "<FILESIZE>"));

        const TagMatch fileId = inEntry("<FILEID>");
        if (!fileId.found)
            return fault(noTagMessage(entryNumber, "<FILEID>"));
        if (!readInt64(data + fileId.after, &entry.fileId))
            return fault(malformedMessage(entryNumber, "<FILEID>"));

        const TagMatch uploaded = inEntry("<DATEUPLOADED>");
        if (!uploaded.found)
            return fault(noTagMessage(entryNumber, "<DATEUPLOADED>"));
        if (!readDate(data + uploaded.after, &entry.dateUploaded))
            return fault(malformedMessage(entryNumber, "<DATEUPLOADED>"));

        const TagMatch expires = inEntry("<DATEEXPIRES>");
        if (!expires.found)
            return fault(noTagMessage(entryNumber, "<DATEEXPIRES>"));
        if (!readDate(data + expires.after, &entry.dateExpires))
            return fault(malformedMessage(entryNumber, "<DATEEXPIRES>"));

        const TagMatch downloaded = inEntry("<DATEDOWNLOADED>");
        if (!downloaded.found)
            return fault(noTagMessage(entryNumber, "<DATEDOWNLOADED>"));
        if (!downloaded.empty && !readDate(data + downloaded.after, &entry.dateDownloaded))
            return fault(malformedMessage(entryNumber, "<DATEDOWNLOADED>"));

        if (sink)
            sink(entry);
    }
}

} // namespace lf
