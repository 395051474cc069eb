#pragma once

#include "core/printing/pagelayoutplanner.h"

#include <QCoreApplication>
#include <QString>

// The titles of print jobs at the printer, so that an operator can tell the
// jobs in a queue apart.
class PrintJobTitle
{
    Q_DECLARE_TR_FUNCTIONS(PrintRun)

public:
    // A run's title when none is given.
    static QString portrait();
    // A single portrait's run: the picture's name without its extension and
    // its order, "Avery Quinn_5150_101: 1 x 8x10, 2 x 5x7" (the sizes with a
    // count, largest first; the name alone when there is none).
    static QString portraitOrder(const QString &path, const PortraitCounts &counts);
    // A batch by the number of its portraits: "Batch: 12 portraits".
    static QString batch(int portraits);
    // A profiling target's run.
    static QString colourTarget();
    // The title of one job of a run sent in several (pages of several sizes
    // on a roll): "Portrait (part 2 of 3)".
    static QString part(const QString &title, int part, int parts);
};
