#pragma once
// Reachability probe of a host. Plain ICMP echo needs privileges a desktop program does not have,
// so the probe opens (and closes at once) a TCP connection: the round trip of the connection
// handshake stands for the echo time. The host may name its port ("host:port", "[v6]:port");
// port 443 otherwise. Nothing is sent over the connection.
#include <QString>

namespace platform {

class TPingSend {
public:
    int Timeout = 5000;  // milliseconds
    // Milliseconds of the last successful probe; -1 after a failed one.
    int PingTime = -1;
    // The reason of the last failure (empty after a success).
    QString ReplyError;

    // True when the host accepted the connection within the time-out.
    bool Ping(const QString& host);
};

} // namespace platform
