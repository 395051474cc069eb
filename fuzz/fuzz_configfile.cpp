// Feeds arbitrary bytes to the configuration file reader: it must never
// crash or allocate beyond what the input could hold, and whatever it
// accepts must survive being written and read again.
#include "core/config/configfile.h"

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char *>(data), qsizetype(size));
    buffer.open(QIODevice::ReadOnly);
    QVariantMap config;
    if (!lf::readConfigFile(&buffer, &config))
        return config.isEmpty() ? 0 : (std::abort(), 0);

    QBuffer copy;
    copy.open(QIODevice::WriteOnly);
    if (!lf::writeConfigFile(&copy, config))
        std::abort();
    copy.close();
    copy.open(QIODevice::ReadOnly);
    QVariantMap again;
    if (!lf::readConfigFile(&copy, &again) || again.keys() != config.keys())
        std::abort();
    return 0;
}
