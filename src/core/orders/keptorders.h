#pragma once

#include "core/printing/pagelayoutplanner.h"

#include <QHash>
#include <QString>

class QSettings;

// What the batch dialog keeps of a portrait between runs until it has been
// printed: its counts and the name and order ID an order list gave it.
struct KeptOrder
{
    QString name;
    QString orderId;
    PortraitCounts counts{};

    bool operator==(const KeptOrder &other) const
    {
        return name == other.name && orderId == other.orderId && counts == other.counts;
    }
};

// By the portrait's canonical path.
using KeptOrders = QHash<QString, KeptOrder>;

namespace lf {

// The array "batch_orders" of the settings store: path, name, order_id and
// the four count keys of a package, each count kept within 0 to 99.
KeptOrders loadKeptOrders(QSettings &store);
// Replaces the stored orders by these (sorted by path, so that the file does
// not change when they do not).
void saveKeptOrders(QSettings &store, const KeptOrders &orders);

} // namespace lf
