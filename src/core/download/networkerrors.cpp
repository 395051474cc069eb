/*
 * Turns a numeric network error code into a sentence and wraps that sentence into a report for the
 * user. The table holds plain English source strings that are only marked for translation; the
 * lookup translates the matching row when it is called, so a translator installed later still
 * takes effect. The report calls the lookup, puts code and sentence into its own translated frame
 * and appends the caller's description. The table is constant and nothing else is kept between
 * calls.
 */
#include "core/download/networkerrors.h"

#include <QCoreApplication>

// Shown in the download dialog's messages, so translated (context NetworkErrors)
// when shown; the table keeps the English texts.
const NetworkErrorText networkErrorTexts[33] = {
    {1, QT_TRANSLATE_NOOP("NetworkErrors", "the remote server refused the connection (the server is not accepting requests)")},
    {2, QT_TRANSLATE_NOOP("NetworkErrors", "the remote server closed the connection prematurely, before the entire reply was received and processed")},
    {3, QT_TRANSLATE_NOOP("NetworkErrors", "the remote host name was not found (invalid hostname)")},
    {4, QT_TRANSLATE_NOOP("NetworkErrors", "the connection to the remote server timed out")},
    {5, QT_TRANSLATE_NOOP("NetworkErrors", "the operation was canceled via calls to abort() or close() before it was finished.")},
    {6, QT_TRANSLATE_NOOP("NetworkErrors", "the SSL/TLS handshake failed and the encrypted channel could not be established. The sslErrors() signal "
        "should have been emitted.")},
    {7, QT_TRANSLATE_NOOP("NetworkErrors", "the connection was broken due to disconnection from the network, however the system has initiated roaming "
        "to another access point. The request should be resubmitted and will be processed as soon as the connection "
        "is re-established.")},
    {8, QT_TRANSLATE_NOOP("NetworkErrors", "the connection was broken due to disconnection from the network or failure to start the network.")},
    {9, QT_TRANSLATE_NOOP("NetworkErrors", "the background request is not currently allowed due to platform policy.")},
    {10, QT_TRANSLATE_NOOP("NetworkErrors", "while following redirects, the maximum limit was reached. The limit is by default set to 50 or as set by "
         "QNetworkRequest::setMaxRedirectsAllowed(). (This value was introduced in 5.6.)")},
    {11, QT_TRANSLATE_NOOP("NetworkErrors", "while following redirects, the network access API detected a redirect from a encrypted protocol (https) to "
         "an unencrypted one (http). (This value was introduced in 5.6.)")},
    {101, QT_TRANSLATE_NOOP("NetworkErrors", "the connection to the proxy server was refused (the proxy server is not accepting requests)")},
    {102, QT_TRANSLATE_NOOP("NetworkErrors", "the proxy server closed the connection prematurely, before the entire reply was received and processed")},
    {103, QT_TRANSLATE_NOOP("NetworkErrors", "the proxy host name was not found (invalid proxy hostname)")},
    {104, QT_TRANSLATE_NOOP("NetworkErrors", "the connection to the proxy timed out or the proxy did not reply in time to the request sent")},
    {105, QT_TRANSLATE_NOOP("NetworkErrors", "the proxy requires authentication in order to honour the request but did not accept any credentials "
          "offered (if any)")},
    {201, QT_TRANSLATE_NOOP("NetworkErrors", "the access to the remote content was denied (similar to HTTP error 403)")},
    {202, QT_TRANSLATE_NOOP("NetworkErrors", "the operation requested on the remote content is not permitted")},
    {203, QT_TRANSLATE_NOOP("NetworkErrors", "the remote content was not found at the server (similar to HTTP error 404)")},
    {204, QT_TRANSLATE_NOOP("NetworkErrors", "the remote server requires authentication to serve the content but the credentials provided were not "
          "accepted (if any)")},
    {205, QT_TRANSLATE_NOOP("NetworkErrors", "the request needed to be sent again, but this failed for example because the upload data could not be "
          "read a second time.")},
    {206, QT_TRANSLATE_NOOP("NetworkErrors", "the request could not be completed due to a conflict with the current state of the resource.")},
    {207, QT_TRANSLATE_NOOP("NetworkErrors", "the requested resource is no longer available at the server.")},
    {401, QT_TRANSLATE_NOOP("NetworkErrors", "the server encountered an unexpected condition which prevented it from fulfilling the request.")},
    {402, QT_TRANSLATE_NOOP("NetworkErrors", "the server does not support the functionality required to fulfill the request.")},
    {403, QT_TRANSLATE_NOOP("NetworkErrors", "the server is unable to handle the request at this time.")},
    {301, QT_TRANSLATE_NOOP("NetworkErrors", "the Network Access API cannot honor the request because the protocol is not known")},
    {302, QT_TRANSLATE_NOOP("NetworkErrors", "the requested operation is invalid for this protocol")},
    {99, QT_TRANSLATE_NOOP("NetworkErrors", "an unknown network-related error was detected")},
    {199, QT_TRANSLATE_NOOP("NetworkErrors", "an unknown proxy-related error was detected")},
    {299, QT_TRANSLATE_NOOP("NetworkErrors", "an unknown error related to the remote content was detected")},
    {399, QT_TRANSLATE_NOOP("NetworkErrors", "a breakdown in protocol was detected (parsing error, invalid or unexpected responses, etc.)")},
    {499, QT_TRANSLATE_NOOP("NetworkErrors", "an unknown error related to the server response was detected")},
};

namespace lf {

// The context string here must stay the same as the one in the table's QT_TRANSLATE_NOOP marks,
// because translations are looked up by context and source text together. With no translation
// found, translate() gives back the English text, so a row always yields something readable.
QString networkErrorText(int code)
{
    // The scan has to be linear because the rows are grouped, not sorted: 301 comes after 403, and
    // 99 after 302. The array size stands in the header as well, so adding a row means changing
    // both numbers. A size larger than the list would leave rows with code 0 and a null text, and
    // code 0 would then match one of them.
    for (const NetworkErrorText &row : networkErrorTexts) {
        // No code occurs twice in the table, so the first match is the only one. Code 203, for
        // example, passes 18 rows and stops at the nineteenth.
        if (row.code == code)
            return QCoreApplication::translate("NetworkErrors", row.text);
    }
    // Reached by codes without a row, such as 0 or 12. This text is a literal inside the
    // translate() call, so the translation tools find it without a separate mark.
    return QCoreApplication::translate("NetworkErrors", "unlisted error");
}

// The description is appended as it comes, after the substitution, so a percent sign in it is
// never taken for a place marker. If it is empty, the report simply ends with the line feed of the
// frame.
QString networkErrorReport(int code, const QString &description)
{
    // The frame is looked up under DownloadDialog, not NetworkErrors, so moving it to the other
    // context would lose its translations. Both values go in with one arg() call, and the number
    // is formatted without locale grouping. Code 4 gives a line feed, then "Error #4, the
    // connection to the remote server timed out.", another line feed and the description.
    return QCoreApplication::translate("DownloadDialog", "\nError #%1, %2.\n")
               .arg(QString::number(code), networkErrorText(code))
        + description;
}

} // namespace lf
