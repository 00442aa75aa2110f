#include "platform/os/SystemInfo.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace platform {

namespace {

QMutex g_lock;
QString g_root;

QString Root()
{
    QMutexLocker lock(&g_lock);
    return g_root.isEmpty() ? QStringLiteral("/") : g_root;
}

QString ReadText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).trimmed();
}

// The value of the first "key : value" line of a /proc text whose key is `key`.
QString ProcValue(const QString& text, const QString& key)
{
    const QStringList lines = text.split(u'\n');
    for (const QString& line : lines) {
        const qsizetype colon = line.indexOf(u':');
        if (colon > 0 && line.left(colon).trimmed() == key) return line.mid(colon + 1).trimmed();
    }
    return {};
}

qint64 InstalledKiB(const QDir& root)
{
    // The memory blocks of the physical address space that hold memory, each block_size_bytes
    // long (hexadecimal): what the firmware reports as installed, less the holes.
    const QDir memory(root.filePath(QStringLiteral("sys/devices/system/memory")));
    bool ok = false;
    const qint64 blockSize = ReadText(memory.filePath(QStringLiteral("block_size_bytes"))).toLongLong(&ok, 16);
    if (!ok || blockSize <= 0) return -1;
    const QStringList blocks = memory.entryList({QStringLiteral("memory*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    qint64 count = 0;
    for (const QString& block : blocks) {
        const QString state = ReadText(memory.filePath(block + QStringLiteral("/online")));
        if (state.isEmpty() || state == QLatin1String("1")) ++count;
    }
    return count > 0 ? count * blockSize / 1024 : -1;
}

QString PciName(const QDir& root, const QString& vendorId, const QString& deviceId)
{
    for (const char* candidate : {"usr/share/misc/pci.ids", "usr/share/hwdata/pci.ids"}) {
        QFile file(root.filePath(QString::fromLatin1(candidate)));
        if (!file.open(QIODevice::ReadOnly)) continue;
        QString vendor;
        while (!file.atEnd()) {
            QByteArray raw = file.readLine();
            while (raw.endsWith('\n') || raw.endsWith('\r')) raw.chop(1);
            if (raw.isEmpty() || raw.startsWith('#')) continue;
            if (raw.at(0) != '\t') {
                if (!vendor.isEmpty()) break; // the vendor's device lines are over
                if (raw.left(4).toLower() == vendorId.toLatin1()) vendor = QString::fromUtf8(raw.mid(4)).trimmed();
            } else if (!vendor.isEmpty() && raw.size() > 5 && raw.at(1) != '\t'
                       && raw.mid(1, 4).toLower() == deviceId.toLatin1()) {
                return vendor + u' ' + QString::fromUtf8(raw.mid(5)).trimmed();
            }
        }
        if (!vendor.isEmpty()) return vendor;
    }
    return {};
}

QString VideoAdapter(const QDir& root)
{
    const QDir drm(root.filePath(QStringLiteral("sys/class/drm")));
    QStringList cards = drm.entryList({QStringLiteral("card*")}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::System);
    cards.removeIf([](const QString& name) { return name.contains(u'-'); }); // connectors, not cards
    std::sort(cards.begin(), cards.end(), [](const QString& a, const QString& b) {
        return a.mid(4).toInt() < b.mid(4).toInt();
    });
    for (const QString& card : cards) {
        const QString device = drm.filePath(card + QStringLiteral("/device/"));
        const QString vendorId = ReadText(device + QStringLiteral("vendor")).remove(QStringLiteral("0x")).toLower();
        const QString deviceId = ReadText(device + QStringLiteral("device")).remove(QStringLiteral("0x")).toLower();
        if (vendorId.size() == 4 && deviceId.size() == 4) {
            const QString name = PciName(root, vendorId, deviceId);
            if (!name.isEmpty()) return name;
        }
        const QString driver = ProcValue(ReadText(device + QStringLiteral("uevent")).replace(u'=', u':'),
                                         QStringLiteral("DRIVER"));
        if (!driver.isEmpty()) return driver;
    }
    return {};
}

} // namespace

void SetSystemInfoRoot(const QString& root)
{
    QMutexLocker lock(&g_lock);
    g_root = root;
}

HardwareFacts ReadHardwareFacts()
{
    const QDir root(Root());
    HardwareFacts facts;
    facts.installedKiB = InstalledKiB(root);
    const QString total = ProcValue(ReadText(root.filePath(QStringLiteral("proc/meminfo"))), QStringLiteral("MemTotal"));
    bool ok = false;
    const qint64 totalKiB = total.section(u' ', 0, 0).toLongLong(&ok);
    if (ok) facts.usableBytes = totalKiB * 1024;
    facts.boardProduct = ReadText(root.filePath(QStringLiteral("sys/class/dmi/id/board_name")));
    facts.processorName = ProcValue(ReadText(root.filePath(QStringLiteral("proc/cpuinfo"))), QStringLiteral("model name"));
    facts.videoAdapter = VideoAdapter(root);
    return facts;
}

QStringList LocalIPv4Addresses()
{
    QStringList list;
    ifaddrs* head = nullptr;
    if (::getifaddrs(&head) != 0) return list;
    for (const ifaddrs* item = head; item; item = item->ifa_next) {
        if (!item->ifa_addr || item->ifa_addr->sa_family != AF_INET) continue;
        if (!(item->ifa_flags & IFF_UP) || (item->ifa_flags & IFF_LOOPBACK)) continue;
        char text[INET_ADDRSTRLEN] = {};
        const auto* address = reinterpret_cast<const sockaddr_in*>(item->ifa_addr);
        if (!::inet_ntop(AF_INET, &address->sin_addr, text, sizeof text)) continue;
        const QString ip = QString::fromLatin1(text);
        if (!list.contains(ip)) list.append(ip);
    }
    ::freeifaddrs(head);
    return list;
}

} // namespace platform
