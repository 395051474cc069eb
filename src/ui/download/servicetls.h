#pragma once

#include <QSslConfiguration>

namespace lf {

// The TLS configuration of every request to the service and of the image
// downloads: the system's trusted roots plus, when the setting
// service/ca_certificates names a PEM file, the authorities in it. Peers are
// always verified; nothing here relaxes that.
QSslConfiguration serviceSslConfiguration();

} // namespace lf
