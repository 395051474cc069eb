// Feeds arbitrary answers to the file list parser. The input is given to it
// without a terminating NUL of its own (a fresh QByteArray adds one); any read
// past the answer's end, overflow or undefined behaviour fails the run.
#include "core/download/filelistparser.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray answer(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype textSize = lf::answerText(answer).size();
    int accepted = 0;
    const FileListResult result = lf::parseFileList(answer, [&](const FileEntry &entry) {
        ++accepted;
        // Whatever was accepted passed the date rule.
        if (entry.dateUploaded.year < 2001 || entry.dateUploaded.year > 2050 || entry.dateExpires.month < 1
            || entry.dateExpires.month > 12)
            std::abort();
    });
    if ((result.outcome == FileListOutcome::Complete) != result.message.isEmpty())
        std::abort();
    if (result.outcome != FileListOutcome::Complete && result.outcome != FileListOutcome::EntryFault && accepted != 0)
        std::abort();

    for (const char *tag : {"<FILE>", "</FILE>", "<![CDATA[", "<A>", "<>"}) {
        const TagMatch m = lf::findTag(answer, size > 0 ? qsizetype(data[0]) % (answer.size() + 1) : 0, tag);
        if (m.found && (m.after < 0 || m.after > answer.size()))
            std::abort();
    }
    (void)textSize;
    return 0;
}
