#include "platform/os/SystemInfo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

class PlatformSystemInfo : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        SetSystemInfoRoot(dir.path());
    }
    void TearDown() override { SetSystemInfoRoot(QString()); }
    void Put(const QString& relative, const QByteArray& bytes)
    {
        const QString path = dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A machine with 16 GiB in 128 blocks of 128 MiB (one more block offline), two processors,
    // a named board and an NVIDIA adapter (with a connector entry beside the card).
    void MakeMachine()
    {
        Put("sys/devices/system/memory/block_size_bytes", "8000000\n");
        for (int i = 0; i < 129; ++i)
            Put(QStringLiteral("sys/devices/system/memory/memory%1/online").arg(i), i == 128 ? "0\n" : "1\n");
        Put("proc/meminfo", "MemTotal:       16266532 kB\nMemFree:         1000000 kB\n");
        Put("proc/cpuinfo", "processor\t: 0\nmodel name\t: AMD Ryzen 7 5700G with Radeon Graphics\n\n"
                            "processor\t: 1\nmodel name\t: AMD Ryzen 7 5700G with Radeon Graphics\n");
        Put("sys/class/dmi/id/board_name", "B550M AORUS ELITE\n");
        Put("sys/class/drm/card0-HDMI-A-1/status", "connected\n");
        Put("sys/class/drm/card0/device/vendor", "0x10de\n");
        Put("sys/class/drm/card0/device/device", "0x1c81\n");
        Put("sys/class/drm/card0/device/uevent", "DRIVER=nouveau\nPCI_CLASS=30000\n");
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(PlatformSystemInfo, ReadsMemoryBoardProcessorAndAdapterName)
{
    MakeMachine();
    Put("usr/share/misc/pci.ids", "# comment\n"
                                  "1002  Advanced Micro Devices, Inc. [AMD/ATI]\n"
                                  "\t1c81  Not this one\n"
                                  "10de  NVIDIA Corporation\n"
                                  "\t1c80  GP107 [Other]\n"
                                  "\t1c81  GP107 [GeForce GTX 1050]\n"
                                  "\t\t1043 85d7  Subsystem line\n"
                                  "10df  Emulex Corporation\n");
    const HardwareFacts facts = ReadHardwareFacts();
    EXPECT_EQ(facts.installedKiB, 16LL * 1024 * 1024);
    EXPECT_EQ(facts.usableBytes, 16266532LL * 1024);
    EXPECT_EQ(facts.boardProduct, QStringLiteral("B550M AORUS ELITE"));
    EXPECT_EQ(facts.processorName, QStringLiteral("AMD Ryzen 7 5700G with Radeon Graphics"));
    EXPECT_EQ(facts.videoAdapter, QStringLiteral("NVIDIA Corporation GP107 [GeForce GTX 1050]"));
}

TEST_F(PlatformSystemInfo, AdapterFallsBackToTheDriverAndNothingIsGuessedOnAnEmptyMachine)
{
    MakeMachine();
    EXPECT_EQ(ReadHardwareFacts().videoAdapter, QStringLiteral("nouveau"));

    SetSystemInfoRoot(dir.filePath(QStringLiteral("vazio")));
    const HardwareFacts none = ReadHardwareFacts();
    EXPECT_EQ(none.installedKiB, -1);
    EXPECT_EQ(none.usableBytes, -1);
    EXPECT_TRUE(none.boardProduct.isEmpty());
    EXPECT_TRUE(none.processorName.isEmpty());
    EXPECT_TRUE(none.videoAdapter.isEmpty());
}

TEST(PlatformNetwork, IPv4AddressesLeaveOutLoopbackAndIPv6)
{
    QStringList addresses = LocalIPv4Addresses();
    for (const QString& ip : addresses) {
        EXPECT_FALSE(ip.startsWith(QStringLiteral("127."))) << ip.toStdString();
        EXPECT_EQ(ip.count(u'.'), 3) << ip.toStdString();
        EXPECT_FALSE(ip.contains(u':')) << ip.toStdString();
    }
    EXPECT_EQ(addresses.removeDuplicates(), 0);
}
