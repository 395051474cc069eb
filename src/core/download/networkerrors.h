#pragma once

#include <QString>

// A network error code (QNetworkReply::NetworkError as an integer) and the
// text the download dialog shows for it.
struct NetworkErrorText
{
    int code;
    const char *text;
};

extern const NetworkErrorText networkErrorTexts[33];

namespace lf {

// The text for code, or "unlisted error".
QString networkErrorText(int code);

// "\nError #<code>, <text>.\n" followed by the description Qt gives.
QString networkErrorReport(int code, const QString &description);
// The same for a finished reply (a QNetworkReply; a template so that the
// core needs no network module).
template <typename Reply>
QString networkErrorReport(const Reply *reply)
{
    return networkErrorReport(int(reply->error()), reply->errorString());
}

} // namespace lf
