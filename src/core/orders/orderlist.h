#pragma once

#include "core/printing/pagelayoutplanner.h"
#include "core/printing/printpackages.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

// One portrait's order, gathered from the lines of an order list that name
// it (their counts added up).
struct PortraitOrder
{
    int portrait = -1;   // index into the portraits the list was matched against
    int line = 0;        // the first line naming it
    QString name;        // the subject's name, empty when the list gives none
    QString orderId;     // empty when the list gives none
    PortraitCounts counts{};

    bool operator==(const PortraitOrder &other) const
    {
        return portrait == other.portrait && line == other.line && name == other.name && orderId == other.orderId
               && counts == other.counts;
    }
};

// A line of the list that could not be used, and why in words.
struct OrderProblem
{
    int line = 0; // as an editor counts: the header is line 1
    QString reason;
};

struct OrderImport
{
    QList<PortraitOrder> orders; // in the order of the list
    QList<OrderProblem> problems; // by line
    int linesRead = 0;           // the lines with an order on them (header and empty lines left out)
};

// The words of the order list's problems.
class OrderListText
{
    Q_DECLARE_TR_FUNCTIONS(OrderList)

public:
    static QString noPictureColumn();
    static QString noCountColumns();
    static QString emptyFile();
    static QString noPicture();
    static QString unknownPicture(const QString &picture);
    static QString ambiguousPicture(const QString &picture, int matches);
    static QString unknownPackage(const QString &package);
    static QString badCount(const QString &size, const QString &value);
    static QString tooMany(const QString &size, const QString &picture);
    static QString nothingOrdered();
    static QString unclosedQuote();
};

namespace lf {

// The column names understood (matched case-insensitively, surrounding
// spaces ignored), for the README, help and messages.
QStringList orderPictureColumns(); // "picture", "file", "subject", "subject id"
QStringList orderNameColumns();    // "name"
QStringList orderIdColumns();      // "order", "order id"
QStringList orderPackageColumns(); // "package"

// Reads an order list: UTF-8 (a byte order mark skipped), comma- or
// semicolon-separated (whichever the header line uses outside quotes),
// fields optionally in double quotes with "" for a quote (a quoted field may
// span lines), a header row naming the columns.
//
// Each line's picture is matched against portraitNames (file names): the file
// name itself, the file name without its extension, else a subject ID, the
// part of a file name before its first "_" (an ID that several portraits
// share is a problem, not a guess). Counts come from the saved package named
// (its name matched case-insensitively) plus the counts of the size columns,
// each a whole number 0 to 99 (an empty cell is 0). Lines naming the same
// portrait add up, to at most 99 of a size.
//
// A line that cannot be used is left out of the orders and listed among
// the problems with its line number; a header without a picture column, or
// with neither a package nor a size column, is one problem on line 1.
OrderImport readOrderList(const QByteArray &data, const QStringList &portraitNames, const PrintPackages &packages);

} // namespace lf
