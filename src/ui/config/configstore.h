#pragma once

#include <QVariantMap>

class QSettings;

namespace lf {

// Writes an imported configuration into the store, in ascending key order.
// Keys the configuration lacks keep their stored values; values keep the
// types they have. A password (however its key is spelt) is stored only in
// protected form.
void storeConfiguration(QSettings &store, const QVariantMap &config);

} // namespace lf
