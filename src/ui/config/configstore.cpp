#include "ui/config/configstore.h"

#include "core/config/configfile.h"
#include "ui/settings/passwordvault.h"

#include <QSettings>

namespace lf {

void storeConfiguration(QSettings &store, const QVariantMap &config)
{
    for (auto it = config.cbegin(); it != config.cend(); ++it) {
        // The store files "/settings//password" under settings/password too,
        // so the test is on the key as the store will see it.
        if (isPasswordSettingsKey(it.key())) {
            const QString key = normalizedSettingsKey(it.key());
            store.setValue(key, PasswordVault(key).protect(it.value().toString()));
        } else {
            store.setValue(it.key(), it.value());
        }
    }
}

} // namespace lf
