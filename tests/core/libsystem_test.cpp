#include "core/libsystem.h"
#include "platform/os/Autostart.h"
#include "platform/os/Printers.h"
#include "platform/os/SystemInfo.h"
#include "support/temp_install.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QRegularExpression>
#include <QScreen>
#include <QSysInfo>
#include <QUrl>
#include <QWidget>

using namespace ordavo;
using testsupport::TempInstall;

// Theme flags ----------------------------------------------------------------------------------

TEST(LibSystemTags, HasTagNeedsAPositiveTagHoldingEveryBitOfTheFlag)
{
    struct Case {
        int tag, flag;
        bool expected;
    };
    const Case cases[] = {
        {0, 0, false},
        {2099200, 2048, true},
        {8192, 8192 | 2097152, false},
        {8192 | 2097152, 8192 | 2097152, true},
        {-1, 8192, false}, // all bits set, but not a tag
        {8192, 0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sys_hastag(c.tag, c.flag), c.expected) << c.tag << " / " << c.flag;
}

TEST(LibSystemTags, MakeTagOrsAllFlags)
{
    EXPECT_EQ(sys_maketag({2048, 2097152}), 2099200);
    EXPECT_EQ(sys_maketag({}), 0);
    EXPECT_EQ(sys_maketag({1, 1, 2, 8192}), 8195);
}

TEST(LibSystemTags, TagControlsMarksEveryChildWidgetAtAnyDepthLabelsBold)
{
    QWidget top;
    auto* label = new QLabel(&top);
    auto* edit = new QLineEdit(&top);
    auto* panel = new QFrame(&top);
    auto* innerLabel = new QLabel(panel);
    auto* helper = new QObject(&top); // not a control
    QWidget second;
    auto* secondEdit = new QLineEdit(&second);

    sys_tagcontrols({&top, nullptr, &second});

    EXPECT_FALSE(top.property(sys_tagproperty).isValid());
    EXPECT_EQ(label->property(sys_tagproperty).toInt(), tagFont12 | tagBold);
    EXPECT_EQ(innerLabel->property(sys_tagproperty).toInt(), tagFont12 | tagBold);
    EXPECT_EQ(edit->property(sys_tagproperty).toInt(), tagFont12);
    EXPECT_EQ(panel->property(sys_tagproperty).toInt(), tagFont12);
    EXPECT_EQ(secondEdit->property(sys_tagproperty).toInt(), tagFont12);
    EXPECT_FALSE(helper->property(sys_tagproperty).isValid());
}

// Clipboard ------------------------------------------------------------------------------------

class LibSystemClipboard : public TempInstall {};

TEST_F(LibSystemClipboard, TextGoesOnAndComesBack)
{
    sys_copytoclipboard(QStringLiteral("Ação nº 1\nsegunda linha"));
    EXPECT_EQ(sys_pastefromclipboard(), QStringLiteral("Ação nº 1\nsegunda linha"));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(LibSystemClipboard, FilesGoOnAsFileUrls)
{
    const QString folder = root + QStringLiteral("Temp");
    Put(folder + QStringLiteral("/relatorio.pdf"), "%PDF");
    Put(folder + QStringLiteral("/nota fiscal.xml"), "<x/>");

    sys_copyfilestoclipboard(folder, {QStringLiteral("relatorio.pdf"), QStringLiteral("nota fiscal.xml")});
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    const QList<QUrl> expected{QUrl::fromLocalFile(folder + QStringLiteral("/relatorio.pdf")),
                               QUrl::fromLocalFile(folder + QStringLiteral("/nota fiscal.xml"))};
    EXPECT_EQ(data->urls(), expected);
    EXPECT_EQ(data->data(QStringLiteral("x-special/gnome-copied-files")),
              "copy\n" + expected[0].toEncoded() + '\n' + expected[1].toEncoded());

    sys_copyfiletoclipboard(folder + u'/', QStringLiteral("relatorio.pdf"));
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->urls(), QList<QUrl>{expected[0]});
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(LibSystemClipboard, NothingToCopyIsReportedAndLeavesTheClipboardAsItWas)
{
    const QString folder = root + QStringLiteral("Temp");
    Put(folder + QStringLiteral("/relatorio.pdf"), "%PDF");
    struct Case {
        QString folder;
        QStringList names;
        QString message;
    };
    const Case cases[] = {
        {folder, {}, QStringLiteral("Nenhum arquivo para copiar!")},
        {QString(), {QStringLiteral("relatorio.pdf")}, QStringLiteral("Nenhum arquivo para copiar!")},
        {folder, {QStringLiteral("relatorio.pdf"), QStringLiteral("falta.pdf")}, QStringLiteral("falta.pdf")},
        {root + QStringLiteral("NaoExiste"), {QStringLiteral("relatorio.pdf")}, QStringLiteral("NaoExiste")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        sys_copytoclipboard(QStringLiteral("antes"));
        errors.clear();
        sys_copyfilestoclipboard(c.folder, c.names);
        EXPECT_EQ(sys_pastefromclipboard(), QStringLiteral("antes"));
        EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasUrls());
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors[0].contains(c.message)) << errors[0].toStdString();
    }
}

// Printers -------------------------------------------------------------------------------------

class LibSystemPrinters : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::SetPrinterListSource([] {
            return QList<platform::PrinterEntry>{
                {QStringLiteral("EPSON TM-T20 Caixa"), QStringLiteral("usb://EPSON/TM-T20"), true, QStringLiteral("caixa")},
                {QStringLiteral("HP LaserJet"), QStringLiteral("ipp://10.0.0.5/ipp/print"), false, QString()},
                {QString(), QStringLiteral("file:/dev/null"), false, QString()},
            };
        });
    }
    void TearDown() override { platform::SetPrinterListSource({}); }
};

TEST_F(LibSystemPrinters, FoundByNameIgnoringCaseAndBlanks)
{
    EXPECT_EQ(sys_printerindex(QStringLiteral("  epson tm-t20 caixa ")), 0);
    EXPECT_EQ(sys_printerindex(QStringLiteral("HP LASERJET")), 1);
    EXPECT_EQ(sys_printerindex(QStringLiteral("HP")), -1);
    EXPECT_TRUE(sys_printernameexists(QStringLiteral("hp laserjet")));
    EXPECT_FALSE(sys_printernameexists(QStringLiteral("Outra")));
}

TEST_F(LibSystemPrinters, IndexesOutsideTheListOrWithoutNameAreInvalid)
{
    struct Case {
        int index;
        bool exists;
        QString name, port;
    };
    const Case cases[] = {
        {0, true, QStringLiteral("EPSON TM-T20 Caixa"), QStringLiteral("usb://EPSON/TM-T20")},
        {1, true, QStringLiteral("HP LaserJet"), QStringLiteral("ipp://10.0.0.5/ipp/print")},
        {2, false, QStringLiteral("impressora inválida"), QString()}, // no name
        {3, false, QStringLiteral("impressora inválida"), QString()}, // index = count
        {-1, false, QStringLiteral("impressora inválida"), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(sys_printerexists(c.index), c.exists);
        EXPECT_EQ(sys_printername(c.index), c.name);
        EXPECT_EQ(sys_printerport(c.index), c.port);
    }
}

TEST_F(LibSystemPrinters, NetworkNameOnlyForSharedPrinters)
{
    EXPECT_EQ(sys_printernetname(0), QStringLiteral("\\\\") + sys_computername() + QStringLiteral("\\caixa"));
    EXPECT_EQ(sys_printernetname(1), QString());
    EXPECT_EQ(sys_printernetname(3), QString());
}

// Forms ----------------------------------------------------------------------------------------

TEST(LibSystemForms, AlignPutsTheFormOnAHalfOfTheWorkArea)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const int half = qRound(area.width() / 2.0);
    QWidget form;
    form.setGeometry(area.left() + 10, area.top() + 10, 300, 200);
    form.showMaximized();

    SysAlignForm(&form, 0);
    EXPECT_EQ(form.geometry(), QRect(area.left(), area.top(), half, area.height()));
    EXPECT_FALSE(form.isMaximized());

    SysAlignForm(&form, 1);
    EXPECT_EQ(form.geometry(), QRect(area.left() + half, area.top(), half, area.height()));

    const QRect before = form.geometry();
    SysAlignForm(&form, 2);
    SysAlignForm(&form, -1);
    EXPECT_EQ(form.geometry(), before);
}

TEST(LibSystemForms, LimitToMaximizeCapsTheFormAtTheWorkArea)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget form;
    sys_limittomaximize(&form);
    EXPECT_EQ(form.maximumWidth(), area.width());
    EXPECT_EQ(form.maximumHeight(), area.height());
    sys_limittomaximize(nullptr); // nothing happens
}

// Machine --------------------------------------------------------------------------------------

TEST(LibSystemMachine, ComputerNameIsTheShortHostNameCutAt15)
{
    const QString name = sys_computername();
    EXPECT_FALSE(name.isEmpty());
    EXPECT_LE(name.size(), 15);
    EXPECT_FALSE(name.contains(u'.'));
    EXPECT_TRUE(QSysInfo::machineHostName().startsWith(name));
}

TEST(LibSystemMachine, NetIpJoinsTheIPv4Addresses)
{
    const QString ip = sys_netip();
    EXPECT_EQ(ip.split(QStringLiteral(" / "), Qt::SkipEmptyParts), platform::LocalIPv4Addresses());
    EXPECT_FALSE(ip.contains(u':'));
}

TEST(LibSystemMachine, OsVersionNumberAndName)
{
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d+$")).match(sys_osversion(true)).hasMatch())
        << sys_osversion(true).toStdString();
    EXPECT_FALSE(sys_osversion(false).isEmpty());
    EXPECT_EQ(sys_firewallexe(), QString()); // no netsh here
}

class LibSystemHardware : public TempInstall {
protected:
    void TearDown() override
    {
        platform::SetSystemInfoRoot(QString());
        TempInstall::TearDown();
    }
};

TEST_F(LibSystemHardware, MemoryInGigabytesAndTheOtherTexts)
{
    const QString machine = root + QStringLiteral("maquina/");
    Put(machine + QStringLiteral("sys/devices/system/memory/block_size_bytes"), "8000000");
    for (int i = 0; i < 128; ++i)
        Put(machine + QStringLiteral("sys/devices/system/memory/memory%1/online").arg(i), "1");
    Put(machine + QStringLiteral("proc/meminfo"), "MemTotal:       16266532 kB\n");
    Put(machine + QStringLiteral("proc/cpuinfo"), "model name\t: Intel(R) Core(TM) i5-10400 CPU @ 2.90GHz\n");
    Put(machine + QStringLiteral("sys/class/dmi/id/board_name"), "H410M-E\n");
    Put(machine + QStringLiteral("sys/class/drm/card0/device/uevent"), "DRIVER=i915\n");
    platform::SetSystemInfoRoot(machine);

    const TSysHardware hardware = sys_gethardware();
    EXPECT_EQ(hardware.InstalledMemory, QStringLiteral("16 GB"));
    EXPECT_EQ(hardware.UsableMemory, QStringLiteral("15,51 GB"));
    EXPECT_EQ(hardware.BoardProduct, QStringLiteral("H410M-E"));
    EXPECT_EQ(hardware.ProcessorName, QStringLiteral("Intel(R) Core(TM) i5-10400 CPU @ 2.90GHz"));
    EXPECT_EQ(hardware.VideoAdapter, QStringLiteral("i915"));

    platform::SetSystemInfoRoot(root + QStringLiteral("nada"));
    const TSysHardware none = sys_gethardware();
    EXPECT_EQ(none.InstalledMemory, QString());
    EXPECT_EQ(none.UsableMemory, QString());
    EXPECT_TRUE(errors.isEmpty());
}

// Start with the session -----------------------------------------------------------------------

class LibSystemAutostart : public TempInstall {
protected:
    void SetUp() override
    {
        TempInstall::SetUp();
        folder = root + QStringLiteral("autostart");
        platform::SetAutostartDir(folder);
    }
    void TearDown() override
    {
        platform::SetAutostartDir(QString());
        TempInstall::TearDown();
    }
    QString ExecLine(const QString& entry)
    {
        const QStringList lines = QString::fromUtf8(Bytes(folder + u'/' + entry + QStringLiteral(".desktop"))).split(u'\n');
        for (const QString& line : lines)
            if (line.startsWith(QStringLiteral("Exec="))) return line.mid(5);
        return {};
    }
    QString folder;
};

TEST_F(LibSystemAutostart, AddWritesTheProgramPathABlankAndTheArguments)
{
    const QString program = QCoreApplication::applicationFilePath();
    ASSERT_FALSE(program.contains(u' ')); // the expected lines below hold it unquoted

    sys_autostart(true, QStringLiteral("Ordavo"), QStringLiteral("TOOLS AUTO DELAY=60"));
    EXPECT_TRUE(sys_autostartactive(QStringLiteral("Ordavo")));
    EXPECT_EQ(ExecLine(QStringLiteral("Ordavo")), program + QStringLiteral(" TOOLS AUTO DELAY=60"));

    sys_autostart(true, QStringLiteral("Ordavo"), QStringLiteral("  "));
    EXPECT_EQ(ExecLine(QStringLiteral("Ordavo")), program);

    sys_autostart(false, QStringLiteral("Ordavo"), QString());
    EXPECT_FALSE(sys_autostartactive(QStringLiteral("Ordavo")));
    EXPECT_FALSE(sys_autostartactive(QStringLiteral("Outro")));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(LibSystemAutostart, AnEntryThatCannotBeWrittenIsReported)
{
    sys_autostart(true, QStringLiteral("../fora"), QStringLiteral("TOOLS"));
    EXPECT_EQ(errors.size(), 1);
    EXPECT_FALSE(QFile::exists(root + QStringLiteral("fora.desktop")));
    EXPECT_FALSE(sys_autostartactive(QStringLiteral("../fora")));
}
