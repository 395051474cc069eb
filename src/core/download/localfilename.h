#pragma once

#include <QString>

namespace lf {

// The name a listed file is stored under in the portrait folder:
// "<name>_<order>_<file><extension of the URL>", made a single safe
// file-name component. The extension runs from the leftmost dot of the
// URL's last segment (a query included) to its end.
QString localFileName(const QString &name, const QString &url, const QString &orderId, const QString &fileId);

} // namespace lf
