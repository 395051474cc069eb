#pragma once

// Where a chain of downloads stands as a whole: the total bar, the bytes and
// files of the chain and the time it is likely still to take.

#include <QtGlobal>

namespace lf {

struct ChainProgress
{
    qint64 bytesReceived = 0; // by the chain so far: the files before and the current one
    qint64 bytesExpected = 0; // bytesReceived and what the current and waiting files are expected to bring
    int fileNumber = 0;       // the file being fetched, counted from 1
    int fileCount = 0;        // the files before, the current one and those waiting
    qint64 elapsedMs = 0;     // since the chain started, the pauses between files included
};

// The share of the chain received, in steps of the given range: 0 when
// nothing is expected yet, never more than steps (a file may bring more
// than its listed size).
int chainProgressSteps(const ChainProgress &progress, int steps);

// The milliseconds still to go at the chain's pace so far, the pauses
// included; -1 while too little has been seen to tell (the first second,
// or nothing received yet).
qint64 chainTimeLeftMs(const ChainProgress &progress);

} // namespace lf
