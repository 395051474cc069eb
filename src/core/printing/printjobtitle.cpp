/*
 * Builds translated job titles from fixed words, a count, or a picture's name with its ordered
 * sizes.
 */
#include "core/printing/printjobtitle.h"

#include <QFileInfo>
#include <QStringList>

QString PrintJobTitle::portrait()
{
    return tr("Portrait");
}

QString PrintJobTitle::portraitOrder(const QString &path, const PortraitCounts &counts)
{
    QStringList sizes;
    for (int i = 0; i < PortraitSizeCount; ++i) {
        if (counts[std::size_t(i)] > 0)
            sizes.append(tr("%1 x %2").arg(counts[std::size_t(i)]).arg(QLatin1String(PortraitSizes[std::size_t(i)].name)));
    }
    // Only the last suffix is dropped: "a.b.jpg" gives "a.b".
    const QString base = QFileInfo(path).completeBaseName();
    const QString name = base.isEmpty() ? portrait() : base;
    // One arg call fills both places, so a "%2" inside the file name is not itself replaced.
    return sizes.isEmpty() ? name : tr("%1: %2").arg(name, sizes.join(tr(", ")));
}

QString PrintJobTitle::batch(int portraits)
{
    return portraits == 1 ? tr("Batch: 1 portrait") : tr("Batch: %n portraits", nullptr, portraits);
}

QString PrintJobTitle::colourTarget()
{
    return tr("Colour target");
}

QString PrintJobTitle::part(const QString &title, int part, int parts)
{
    return tr("%1 (part %2 of %3)").arg(title).arg(part).arg(parts);
}
