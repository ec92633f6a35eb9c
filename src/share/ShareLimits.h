#pragma once

#include <chrono>

namespace zelvorn {

// What one sharing run lets the network take from the program.
struct TShareLimits {
    int MaxViewers = 32;     // open live connections
    int MaxConnections = 64; // every open connection, live ones included
    // A request larger than this never completes and is dropped at its deadline.
    int MaxRequestBytes = 16 * 1024;
    // A connection that is not live is closed this long after it opened.
    std::chrono::milliseconds RequestDeadline{10000};
    // A viewer that has not taken this much of what was pushed to it is dropped.
    int MaxUnsentBytes = 8 * 1024 * 1024;
};

} // namespace zelvorn
