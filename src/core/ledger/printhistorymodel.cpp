/*
 * Feeds a table view from a list of runs that grows by pages, and turns runs into cell text and
 * CSV. Requests go to the ledger and return a ticket at once; the answers come back later through
 * takePage(), which tells a further page from a look at the newest runs by comparing tickets. A
 * ticket of 0 means nothing of that kind is awaited, and a page and a refresh may be under way
 * together. setFilter() has to be called once before anything is shown, since refresh() does
 * nothing until a first page has set the total.
 */
#include "core/ledger/printhistorymodel.h"

#include "core/browser/thumbnailcache.h"

#include <QDir>
#include <QLocale>

namespace lf {

namespace {

// Text with a comma, quote or line break is wrapped in quotes and its inner quotes doubled: 5" x
// 7", matte becomes "5"" x 7"", matte".
QString csvField(const QString &text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n'))
        && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// Adds up the four size counts over the run's portraits: {1,0,2,0} and {0,0,1,0} give {1,0,3,0}. A
// run without portraits gives four zeros.
std::array<int, 4> countsOf(const LedgerEntry &entry)
{
    std::array<int, 4> counts{};
    for (const LedgerPortrait &p : entry.portraits)
        for (int size = 0; size < 4; ++size)
            counts[size] += p.counts[size];
    return counts;
}

} // namespace

PrintHistoryModel::PrintHistoryModel(PrintLedger *ledger, QObject *parent)
    : QAbstractTableModel(parent)
    , ledger(ledger)
{
    // The ledger announces each answer to whoever is connected, so takePage() also sees tickets
    // this model never asked for and has to pass over them.
    connect(ledger, &PrintLedger::historyReady, this, &PrintHistoryModel::takePage);
    connect(ledger, &PrintLedger::changed, this, &PrintHistoryModel::refresh);
}

void PrintHistoryModel::setPortraitFolder(const QString &folder)
{
    portraitFolder = folder;
    // Cached images are keyed by full path, misses included; clearing lets files that had no
    // thumbnail be looked up again.
    thumbnails.clear();
    // With no rows the last index would be row -1, hence the check.
    if (!rows.isEmpty())
        emit dataChanged(index(0, Thumbnail), index(int(rows.size()) - 1, Thumbnail), {Qt::DecorationRole});
}

void PrintHistoryModel::setFilter(const LedgerFilter &filter)
{
    beginResetModel();
    shownFilter = filter;
    rows.clear();
    // Until the first page answers, -1 keeps both refresh() and canFetchMore() from asking for
    // more.
    total = -1;
    // Forgetting the refresh, and replacing pageTicket below, makes late answers for the former
    // filter match neither ticket.
    refreshTicket = 0;
    endResetModel();
    pageTicket = ledger->requestHistory(shownFilter, 0, pageSize);
}

int PrintHistoryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(rows.size());
}

int PrintHistoryModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

bool PrintHistoryModel::canFetchMore(const QModelIndex &parent) const
{
    // One page at a time: a second request before the first answer would start at the same offset
    // and fetch the same runs.
    return !parent.isValid() && pageTicket == 0 && total > rows.size();
}

void PrintHistoryModel::fetchMore(const QModelIndex &parent)
{
    if (!canFetchMore(parent))
        return;
    pageTicket = ledger->requestHistory(shownFilter, int(rows.size()), pageSize);
}

void PrintHistoryModel::takePage(int ticket, const QList<LedgerEntry> &entries, int offset, int count)
{
    if (ticket == refreshTicket) {
        refreshTicket = 0;
        // The newest runs: those not shown yet go on top, those shown take
        // their state as it is now.
        QHash<QString, int> shown;
        // Row numbers by uid, valid throughout the loop below because new runs are gathered in
        // added and inserted after it.
        for (int row = 0; row < rows.size(); ++row)
            shown.insert(rows.at(row).uid, row);
        QList<LedgerEntry> added;
        for (const LedgerEntry &e : entries) {
            const auto at = shown.constFind(e.uid);
            if (at == shown.cend()) {
                added << e;
                continue;
            }
            if (!(rows.at(*at) == e)) {
                rows[*at] = e;
                emit dataChanged(index(*at, 0), index(*at, ColumnCount - 1));
            }
        }
        if (!added.isEmpty()) {
            beginInsertRows(QModelIndex(), 0, int(added.size()) - 1);
            // The answer is newest first, so the new runs keep their order when put in front as a
            // block.
            rows = added + rows;
            endInsertRows();
        }
        total = count;
        // Leaves without pageLoaded(), which is for pages; a page still awaited keeps its ticket.
        return;
    }
    if (ticket != pageTicket)
        return; // a page of a filter no longer shown
    pageTicket = 0;
    total = count;
    // Say 200 rows are shown, the page at offset 200 is asked for, and a refresh puts 3 runs on
    // top before it arrives. Now 203 rows are shown, and if the page was read after those runs
    // were recorded, it begins with the last 3 rows again. They are dropped by uid and the other
    // 197 appended.
    if (offset != rows.size()) {
        // Runs came in at the top meanwhile: this page overlaps what is shown.
        QSet<QString> shown;
        for (const LedgerEntry &e : rows)
            shown.insert(e.uid);
        QList<LedgerEntry> fresh;
        for (const LedgerEntry &e : entries)
            if (!shown.contains(e.uid))
                fresh << e;
        // An insertion of no rows would announce a last row before the first, which Qt does not
        // allow.
        if (!fresh.isEmpty()) {
            beginInsertRows(QModelIndex(), int(rows.size()), int(rows.size() + fresh.size()) - 1);
            rows += fresh;
            endInsertRows();
        }
    } else if (!entries.isEmpty()) {
        beginInsertRows(QModelIndex(), int(rows.size()), int(rows.size() + entries.size()) - 1);
        rows += entries;
        endInsertRows();
    }
    // Sent for an empty page too, so a listener learns that a filter matched nothing.
    emit pageLoaded();
}

void PrintHistoryModel::refresh()
{
    // Changes that come while a refresh is awaited start no second one.
    if (total < 0 || refreshTicket != 0)
        return;
    refreshTicket = ledger->requestHistory(shownFilter, 0, pageSize);
}

QImage PrintHistoryModel::thumbnail(const LedgerEntry &entry) const
{
    if (portraitFolder.isEmpty() || entry.portraits.isEmpty())
        return QImage();
    const QString path = QDir(portraitFolder).filePath(entry.portraits.first().path);
    // Returns a copy, as the cache owns the image and may delete it at a later insert.
    if (QImage *cached = thumbnails.object(path))
        return *cached;
    // Only what the desktop's cache holds: a history row never decodes a
    // picture.
    QImage image = cachedThumbnail(path, ThumbnailSize::Normal);
    if (!image.isNull())
        image = image.scaled(thumbnailEdge, thumbnailEdge, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // A null image is stored as well, so that a portrait without a thumbnail is not looked up at
    // each repaint. Each image costs 1, so the cache's limit is a number of images.
    thumbnails.insert(path, new QImage(image));
    return image;
}

QString PrintHistoryModel::portraitText(const LedgerEntry &entry)
{
    if (entry.portraits.isEmpty())
        return entry.title;
    const QString first = entry.portraits.first().name.isEmpty() ? entry.portraits.first().path
                                                                 : entry.portraits.first().name;
    if (entry.portraits.size() == 1)
        return first;
    // The first portrait is named and the rest counted: three portraits read "A and 2 more".
    // Inserting the name last keeps a %n inside it from being taken for the count.
    return tr("%1 and %n more", nullptr, int(entry.portraits.size()) - 1).arg(first);
}

QString PrintHistoryModel::orderText(const LedgerEntry &entry)
{
    // Each order is listed once, in order of first appearance: portraits of orders 7, 9 and 7 give
    // "7, 9".
    QStringList orders;
    for (const LedgerPortrait &p : entry.portraits)
        if (!p.orderId.isEmpty() && !orders.contains(p.orderId))
            orders << p.orderId;
    return orders.join(QStringLiteral(", "));
}

QString PrintHistoryModel::timeText(const LedgerEntry &entry)
{
    return QLocale().toString(entry.recordedAt.toLocalTime(), QLocale::ShortFormat);
}

QVariant PrintHistoryModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rows.size())
        return QVariant();
    const LedgerEntry &e = rows.at(index.row());
    if (role == UidRole)
        return e.uid;
    if (role == Qt::DecorationRole && index.column() == Thumbnail)
        return thumbnail(e);
    if (role == Qt::ToolTipRole) {
        // The three texts go in with one arg() call, so a %2 inside one of them is not replaced by
        // the next.
        QString tip = tr("%1 on %2, from %3").arg(LedgerTexts::countsText(countsOf(e)), e.printer, e.station);
        if (!e.reason.isEmpty())
            tip += QLatin1Char('\n') + e.reason;
        return tip;
    }
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return QVariant();
    switch (index.column()) {
    case Thumbnail:
        // The picture column has no visible text, but a screen reader gets the portrait's name.
        return role == Qt::AccessibleTextRole ? portraitText(e) : QVariant();
    case Portrait:
        return portraitText(e);
    case Order:
        return orderText(e);
    case Printer:
        return e.printer;
    case State:
        return LedgerTexts::stateText(e.state);
    case Time:
        return timeText(e);
    default:
        return QVariant();
    }
}

QVariant PrintHistoryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case Thumbnail:
        return QString();
    case Portrait:
        return tr("Portrait");
    case Order:
        return tr("Order");
    case Printer:
        return tr("Printer");
    case State:
        return tr("State");
    case Time:
        return tr("Time");
    default:
        return QVariant();
    }
}

// Uses the same text helpers as the table, except for the time, and adds sizes, station and
// reason. An empty list still gives the header line.
QByteArray PrintHistoryModel::csv(const QList<LedgerEntry> &entries)
{
    QStringList lines;
    lines << QStringList{tr("Time"), tr("Portrait"), tr("Order"), tr("Printer"), tr("State"), tr("Sizes"),
                         tr("Station"), tr("Reason")}
                 .join(QLatin1Char(','));
    for (const LedgerEntry &e : entries) {
        // ISO times: a spreadsheet reads them whatever its locale.
        const QStringList fields{e.recordedAt.toLocalTime().toString(Qt::ISODate), portraitText(e), orderText(e),
                                 e.printer, LedgerTexts::stateText(e.state), LedgerTexts::countsText(countsOf(e)),
                                 e.station, e.reason};
        QStringList quoted;
        for (const QString &field : fields)
            quoted << csvField(field);
        lines << quoted.join(QLatin1Char(','));
    }
    // join() puts breaks between lines only; the last line gets its own here.
    return lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
}

} // namespace lf
