#pragma once

// The print history as a table, newest first, fetched a page at a time
// from the ledger as the view scrolls: a history of a hundred thousand runs
// opens with its first rows at once. New runs, here or on another station,
// come in at the top; a run whose state changed is shown anew.

#include "core/ledger/printledger.h"

#include <QAbstractTableModel>
#include <QCache>
#include <QImage>
#include <QSet>

namespace lf {

class PrintHistoryModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Thumbnail, Portrait, Order, Printer, State, Time, ColumnCount };
    enum Role { UidRole = Qt::UserRole + 1 };
    static constexpr int pageSize = 200;
    static constexpr int thumbnailEdge = 48;

    explicit PrintHistoryModel(PrintLedger *ledger, QObject *parent = nullptr);

    // Thumbnails are those of the desktop's cache for the portraits in it.
    void setPortraitFolder(const QString &folder);
    // Shows the runs that pass the filter, from the newest.
    void setFilter(const LedgerFilter &filter);
    const LedgerFilter &filter() const { return shownFilter; }
    // How many runs pass the filter, as the ledger last counted; -1 before
    // its first answer.
    int totalCount() const { return total; }
    const LedgerEntry &entryAt(int row) const { return rows.at(row); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

    // The text of a run's cells, as shown and exported.
    static QString portraitText(const LedgerEntry &entry);
    static QString orderText(const LedgerEntry &entry);
    static QString timeText(const LedgerEntry &entry);
    // The runs as CSV (UTF-8, a header line, fields quoted where needed).
    static QByteArray csv(const QList<LedgerEntry> &entries);

signals:
    // A page arrived (the first after a new filter too).
    void pageLoaded();

private:
    void takePage(int ticket, const QList<lf::LedgerEntry> &entries, int offset, int count);
    void refresh();
    QImage thumbnail(const LedgerEntry &entry) const;

    PrintLedger *ledger;
    LedgerFilter shownFilter;
    QString portraitFolder;
    QList<LedgerEntry> rows;
    int total = -1;
    int pageTicket = 0;    // the page asked for, 0 when none is awaited
    int refreshTicket = 0; // the newest runs asked for after a change
    mutable QCache<QString, QImage> thumbnails{400};
};

} // namespace lf
