/*
 * Moves kept orders between a settings store and a hash keyed by path. Both directions use the
 * same array and key names, so a renamed key would lose what is already stored. Saving rewrites
 * the whole array, while loading drops entries without a path and bounds the counts.
 */
#include "core/orders/keptorders.h"

#include <QSettings>

#include <algorithm>

namespace {

const QString arrayName = QStringLiteral("batch_orders");
const QString pathKey = QStringLiteral("path");
const QString nameKey = QStringLiteral("name");
const QString orderIdKey = QStringLiteral("order_id");
// The position in this list is the index into a KeptOrder's counts, so changing the order would
// hand a stored count to another size.
const char *const countKeys[PortraitSizeCount] = {"print_16x20", "print_11x14", "print_8x10", "print_5x7"};

constexpr int MaxCount = 99;

} // namespace

namespace lf {

KeptOrders loadKeptOrders(QSettings &store)
{
    KeptOrders orders;
    const int size = store.beginReadArray(arrayName);
    for (int i = 0; i < size; ++i) {
        store.setArrayIndex(i);
        const QString path = store.value(pathKey).toString();
        if (path.isEmpty())
            continue;
        KeptOrder order;
        order.name = store.value(nameKey).toString();
        order.orderId = store.value(orderIdKey).toString();
        // A missing or unreadable count becomes 0, a stored 150 becomes 99 and a -3 becomes 0.
        for (int j = 0; j < PortraitSizeCount; ++j)
            order.counts[std::size_t(j)] = qBound(0, store.value(QLatin1String(countKeys[j]), 0).toInt(), MaxCount);
        orders.insert(path, order);
    }
    store.endArray();
    return orders;
}

void saveKeptOrders(QSettings &store, const KeptOrders &orders)
{
    QStringList paths = orders.keys();
    std::sort(paths.begin(), paths.end());
    // Entries beyond the new size would outlive a removal in the store.
    store.remove(arrayName);
    store.beginWriteArray(arrayName, int(paths.size()));
    for (int i = 0; i < paths.size(); ++i) {
        const KeptOrder &order = orders[paths.at(i)];
        store.setArrayIndex(i);
        store.setValue(pathKey, paths.at(i));
        // An empty name or order ID is left out, as a missing key reads back as empty.
        if (!order.name.isEmpty())
            store.setValue(nameKey, order.name);
        if (!order.orderId.isEmpty())
            store.setValue(orderIdKey, order.orderId);
        for (int j = 0; j < PortraitSizeCount; ++j)
            store.setValue(QLatin1String(countKeys[j]), order.counts[std::size_t(j)]);
    }
    store.endArray();
}

} // namespace lf
