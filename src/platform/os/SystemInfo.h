#pragma once
// What the machine is made of and how it is reached: the stand-in for the hardware description of
// the Windows registry and the adapter list of "ipconfig". Read from /proc and /sys.
#include <QString>
#include <QStringList>

namespace platform {

struct HardwareFacts {
    qint64 installedKiB = -1;  // memory physically installed, in KiB; -1 when the system cannot tell
    qint64 usableBytes = -1;   // memory the system can use, in bytes; -1 when unknown
    QString boardProduct;      // the main board's product name
    QString processorName;     // the first processor's model name
    QString videoAdapter;      // the first graphics adapter: vendor and device name, else its driver
};

HardwareFacts ReadHardwareFacts();

// The folder under which "proc", "sys" and "usr/share" are looked for; "/" by default (tests point
// it at a made-up tree). An empty text goes back to "/".
void SetSystemInfoRoot(const QString& root);

// The IPv4 addresses of the network adapters that are up, loopback left out, in the system's
// order, each once.
QStringList LocalIPv4Addresses();

} // namespace platform
