#include "core/libsystem.h"

#include "core/libfiles.h"
#include "core/liblog.h"
#include "platform/base/Exceptions.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/traced.h"
#include "platform/os/Autostart.h"
#include "platform/os/Printers.h"
#include "platform/os/SystemInfo.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMetaObject>
#include <QMimeData>
#include <QOperatingSystemVersion>
#include <QProcess>
#include <QRect>
#include <QScreen>
#include <QSysInfo>
#include <QUrl>
#include <QWindow>

using platform::traced;

namespace ordavo {

namespace {

QClipboard* Clipboard()
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    QClipboard* clipboard = app ? QGuiApplication::clipboard() : nullptr;
    if (!clipboard) throw platform::Exception(QStringLiteral("Área de transferência não disponível"));
    return clipboard;
}

QRect WorkArea()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) throw platform::Exception(QStringLiteral("Nenhuma tela disponível"));
    return screen->availableGeometry();
}

// A form is a QWindow or a widget window, whose size limits and geometry are its properties.
void RequireWidgetProperty(QObject* form, const char* property)
{
    if (form->metaObject()->indexOfProperty(property) < 0)
        throw platform::Exception(QStringLiteral("O objeto \"%1\" não é uma janela")
                                      .arg(QString::fromLatin1(form->metaObject()->className())));
}

QString GigaBytes(double value)
{
    return platform::FormatFloat(QStringLiteral("###.##"), value) + QStringLiteral(" GB");
}

[[maybe_unused]] QString WindowsName(const QOperatingSystemVersion& v)
{
    const int major = v.majorVersion(), minor = v.minorVersion();
    if (major == 10) return v.microVersion() >= 22000 ? QStringLiteral("Windows 11") : QStringLiteral("Windows 10");
    if (major == 6) {
        switch (minor) {
        case 0: return QStringLiteral("Windows Vista");
        case 1: return QStringLiteral("Windows 7");
        case 2: return QStringLiteral("Windows 8");
        case 3: return QStringLiteral("Windows 8.1");
        default: break;
        }
    }
    if (major == 5) {
        switch (minor) {
        case 0: return QStringLiteral("Windows 2000");
        case 1: return QStringLiteral("Windows XP");
        case 2: return QStringLiteral("Windows Server 2003");
        default: break;
        }
    }
    return QStringLiteral("Windows");
}

} // namespace

bool sys_hastag(int tag, int flag)
{
    return traced(false, [&] { return tag >= 1 && (tag & flag) == flag; });
}

int sys_maketag(const QList<int>& flags)
{
    return traced(0, [&] {
        int tag = 0;
        for (const int flag : flags) tag |= flag;
        return tag;
    });
}

void sys_tagcontrols(const QList<QObject*>& containers)
{
    traced([&] {
        for (QObject* container : containers) {
            if (!container) continue;
            const QList<QObject*> children = container->findChildren<QObject*>();
            for (QObject* child : children) {
                if (!child->isWidgetType()) continue;
                child->setProperty(sys_tagproperty, child->inherits("QLabel") ? (tagFont12 | tagBold) : tagFont12);
            }
        }
    });
}

void sys_copytoclipboard(const QString& text)
{
    traced([&] { Clipboard()->setText(text); });
}

QString sys_pastefromclipboard()
{
    return traced(QString(), [&] { return Clipboard()->text(); });
}

void sys_copyfiletoclipboard(const QString& folder, const QString& fileName)
{
    traced([&] { sys_copyfilestoclipboard(folder, QStringList{fileName}); });
}

void sys_copyfilestoclipboard(const QString& folder, const QStringList& fileNames)
{
    traced([&] {
        if (folder.trimmed().isEmpty() || fileNames.isEmpty())
            throw platform::Exception(QStringLiteral("Nenhum arquivo para copiar!"));
        const QDir dir(folder);
        if (!dir.exists())
            throw platform::Exception(QStringLiteral("A pasta \"%1\" não foi encontrada!").arg(folder));
        QList<QUrl> urls;
        QByteArray copied("copy");
        for (const QString& name : fileNames) {
            const QString path = dir.absoluteFilePath(name);
            if (name.trimmed().isEmpty() || !QFileInfo::exists(path))
                throw platform::Exception(QStringLiteral("O arquivo \"%1\" não foi encontrado!").arg(path));
            const QUrl url = QUrl::fromLocalFile(QDir::cleanPath(path));
            urls << url;
            copied += '\n' + url.toEncoded();
        }
        QClipboard* clipboard = Clipboard();
        auto* data = new QMimeData;
        data->setUrls(urls); // "text/uri-list": file managers and chat programs
        data->setData(QStringLiteral("x-special/gnome-copied-files"), copied);
        clipboard->setMimeData(data);
    });
}

QString sys_firewallexe()
{
    return traced(QString(), [&] {
        const QString netsh = FileSystemDir() + QStringLiteral("netsh.exe");
        return QFileInfo::exists(netsh) ? netsh : QString();
    });
}

TSysHardware sys_gethardware()
{
    return traced(TSysHardware(), [&] {
        const platform::HardwareFacts facts = platform::ReadHardwareFacts();
        TSysHardware hardware;
        if (facts.installedKiB >= 0) hardware.InstalledMemory = GigaBytes(double(facts.installedKiB) / 1048576.0);
        if (facts.usableBytes >= 0) hardware.UsableMemory = GigaBytes(double(facts.usableBytes) / 1073741824.0);
        hardware.BoardProduct = facts.boardProduct;
        hardware.ProcessorName = facts.processorName;
        hardware.VideoAdapter = facts.videoAdapter;
        return hardware;
    });
}

int sys_printerindex(const QString& printerName)
{
    return traced(-1, [&] {
        const QString wanted = printerName.trimmed().toUpper();
        const QList<platform::PrinterEntry> printers = platform::PrinterList();
        for (qsizetype i = 0; i < printers.size(); ++i)
            if (printers.at(i).name.trimmed().toUpper() == wanted) return int(i);
        return -1;
    });
}

bool sys_printernameexists(const QString& printerName)
{
    return traced(false, [&] { return sys_printerindex(printerName) >= 0; });
}

bool sys_printerexists(int index)
{
    return traced(false, [&] {
        const QList<platform::PrinterEntry> printers = platform::PrinterList();
        return index >= 0 && index < printers.size() && !printers.at(index).name.isEmpty();
    });
}

QString sys_printername(int index)
{
    return traced(QString(), [&] {
        if (!sys_printerexists(index)) return QStringLiteral("impressora inválida");
        return platform::PrinterList().value(index).name;
    });
}

QString sys_printerport(int index)
{
    return traced(QString(), [&] {
        if (!sys_printerexists(index)) return QString();
        return platform::PrinterList().value(index).port;
    });
}

QString sys_printernetname(int index)
{
    return traced(QString(), [&] {
        if (!sys_printerexists(index)) return QString();
        const platform::PrinterEntry printer = platform::PrinterList().value(index);
        if (!printer.shared || printer.shareName.isEmpty()) return QString();
        return QString(QStringLiteral("\\\\") + sys_computername() + u'\\' + printer.shareName);
    });
}

void sys_limittomaximize(QObject* form)
{
    traced([&] {
        if (!form) return;
        const QRect area = WorkArea();
        if (auto* window = qobject_cast<QWindow*>(form)) {
            window->setMaximumWidth(area.width());
            window->setMaximumHeight(area.height());
            return;
        }
        RequireWidgetProperty(form, "maximumWidth");
        form->setProperty("maximumWidth", area.width());
        form->setProperty("maximumHeight", area.height());
    });
}

void SysAlignForm(QObject* form, int position)
{
    traced([&] {
        if (position != 0 && position != 1) return;
        QObject* target = form ? form : QGuiApplication::focusWindow();
        if (!target) return;
        const QRect area = WorkArea();
        const int half = qRound(area.width() / 2.0);
        const QRect bounds = position == 0 ? QRect(area.left(), area.top(), half, area.height())
                                           : QRect(area.left() + half, area.top(), half, area.height());
        if (auto* window = qobject_cast<QWindow*>(target)) {
            window->setWindowStates(Qt::WindowNoState);
            window->setGeometry(bounds);
            return;
        }
        RequireWidgetProperty(target, "geometry");
        if (target->property("visible").toBool()) QMetaObject::invokeMethod(target, "showNormal");
        target->setProperty("geometry", bounds);
    });
}

QString sys_computername()
{
    return traced(QString(), [&] { return QSysInfo::machineHostName().section(u'.', 0, 0).left(15); });
}

QString sys_netip()
{
    return traced(QString(), [&] { return platform::LocalIPv4Addresses().join(QStringLiteral(" / ")).trimmed(); });
}

void sys_autostart(bool add, const QString& name, const QString& arguments)
{
    traced([&] {
        if (!add) {
            platform::AutostartRemove(name);
            return;
        }
        QStringList argv{QCoreApplication::applicationFilePath()};
        argv += QProcess::splitCommand(arguments.trimmed());
        platform::AutostartWrite(name, argv);
    });
}

bool sys_autostartactive(const QString& name)
{
    return traced(false, [&] { return platform::AutostartExists(name); });
}

QString sys_osversion(bool numeric)
{
    return traced(QString(), [&] {
        if (numeric) {
            // The kernel's version: on Windows "10.0.19045", here "6.1.0-18-amd64".
            const QStringList parts = QSysInfo::kernelVersion().split(u'.');
            const QString major = parts.value(0);
            QString minor = parts.value(1);
            qsizetype digits = 0;
            while (digits < minor.size() && minor.at(digits).isDigit()) ++digits;
            minor.truncate(digits);
            return QString(major + u'.' + (minor.isEmpty() ? QStringLiteral("0") : minor));
        }
#ifdef Q_OS_WIN
        return WindowsName(QOperatingSystemVersion::current());
#else
        return QSysInfo::prettyProductName();
#endif
    });
}

} // namespace ordavo
