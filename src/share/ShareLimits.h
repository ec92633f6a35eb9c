#pragma once

#include <chrono>

namespace zelvorn {

// What one sharing run lets the network take from the program.
struct ShareLimits {
    int MaxViewers = 32;     // open live connections
    int MaxConnections = 64; // every open connection, live ones included
    // Connections from one address that are not live: a browser opens a few at
    // once, and one host cannot take every seat from the others.
    int MaxConnectionsPerAddress = 8;
    // The most a connection may have sent and not yet answered: a request head
    // larger than this ends the connection.
    int MaxRequestBytes = 16 * 1024;
    // A connection that is not live is closed this long after it opened.
    std::chrono::milliseconds RequestDeadline{10000};
    // A connection that has not taken this much of what it was sent is dropped.
    int MaxUnsentBytes = 8 * 1024 * 1024;
};

} // namespace zelvorn
