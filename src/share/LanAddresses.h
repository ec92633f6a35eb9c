#pragma once

#include <QStringList>

namespace zelvorn {

// The addresses this computer has on its local networks, the ones players are
// most likely to reach first: IPv4 on interfaces that are up, private ranges
// before others; the loopback address when there is none.
QStringList lanAddresses();

} // namespace zelvorn
