#pragma once

// Small pieces every benchmark program shares.

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <vector>

namespace lf::bench {

// The median of the samples (the mean of the middle two for an even count).
inline double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Points HOME and the XDG folders of this process at home, so a benchmark
// never touches the user's own settings, and defaults to the offscreen
// platform. Call before the application object exists.
inline void useHomeFolder(const QString &home)
{
    const QByteArray path = home.toUtf8();
    qputenv("HOME", path);
    qputenv("XDG_CONFIG_HOME", path + "/.config");
    qputenv("XDG_DATA_HOME", path + "/.local/share");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace lf::bench
