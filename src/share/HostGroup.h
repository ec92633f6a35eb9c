#pragma once

#include <QByteArray>
#include <QHostAddress>

namespace zelvorn {

// The addresses one host can take without asking anyone: one IPv4 address
// (whether it arrives as IPv4 or mapped into IPv6), or an IPv6 /64, the least
// a network gives each of its hosts. Equal keys, one host.
QByteArray hostGroup(const QHostAddress& address);

} // namespace zelvorn
