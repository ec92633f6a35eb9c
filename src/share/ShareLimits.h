#pragma once

#include <chrono>

namespace zelvorn {

// What one sharing run lets the network take from the program.
struct ShareLimits {
    int MaxViewers = 32; // open live connections
    // Connections that have not shown the run's token: when they are this many,
    // the oldest of the host that holds the most makes room for a newcomer, so
    // that no few hosts keep the players out.
    int MaxTokenlessConnections = 64;
    int MaxConnections = 160; // every open connection, live ones included
    // The most a connection may have sent and not yet answered: a request head
    // larger than this is refused.
    int MaxRequestBytes = 16 * 1024;
    // A request head arrives whole within this time, from the connection's
    // opening or from the end of the previous answer.
    std::chrono::milliseconds HeadDeadline{5000};
    // A connection whose client took nothing of what it was sent for this long
    // is closed; so is one that is closing.
    std::chrono::milliseconds StallDeadline{10000};
    // A live connection is pinged this often; one that in two of these sent no
    // frame and took nothing it was sent has gone.
    std::chrono::milliseconds PingInterval{15000};
};

} // namespace zelvorn
