#pragma once
#include <QtGlobal>

// What the demo server lets a peer hold of it. Tests shrink these to reach them quickly.
struct HttpLimits {
    qint64 maxBodyBytes = 64LL * 1024 * 1024;  // one request body
    qsizetype maxHeaderBytes = 64 * 1024;      // request line and header fields
    qint64 maxHeldBytes = 160LL * 1024 * 1024; // request bytes held across all connections
    int maxConnections = 64;                   // open connections at once
    int idleTimeoutMs = 120 * 1000;            // a kept-alive connection waiting for its next request
    int requestTimeoutMs = 60 * 1000;          // from a request's first byte to its last
};
