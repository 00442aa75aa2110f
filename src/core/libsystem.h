#pragma once
// Small operating-system helpers used by screens all over the program: the theme flags that
// controls carry in their tag, the clipboard (text and files), the printers, window placement,
// the machine's name, addresses, hardware and system version, and the program's entry in the
// list of programs started with the user's session.
//
// Every routine reports its errors to the trace facility and returns its empty or false result.
// Clipboard and window routines belong to the user-interface thread.
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace ordavo {

// Theme flags set here (the meaning of the other bits belongs to the theme engine).
constexpr int tagFont12 = 8192;
constexpr int tagBold = 2097152;
// The dynamic property of a control (QObject) that holds its tag, an int.
inline constexpr char sys_tagproperty[] = "Tag";

// True when tag >= 1 and holds every bit of flag (tag AND flag = flag).
bool sys_hastag(int tag, int flag);
// The bitwise OR of all flags; 0 for none.
int sys_maketag(const QList<int>& flags);
// Every child control of the containers, at any depth: labels get tagFont12 OR tagBold, any
// other control tagFont12.
void sys_tagcontrols(const QList<QObject*>& containers);

void sys_copytoclipboard(const QString& text);
QString sys_pastefromclipboard();
// Puts the files (names relative to the folder) on the clipboard as files, ready to be pasted
// into a file manager or a chat program. An empty folder or list reports
// "Nenhum arquivo para copiar!" and leaves the clipboard as it was; so does a missing file.
void sys_copyfiletoclipboard(const QString& folder, const QString& fileName);
void sys_copyfilestoclipboard(const QString& folder, const QStringList& fileNames);

// The system folder's "netsh.exe" when it exists, else empty (there is none on this system).
QString sys_firewallexe();

struct TSysHardware {
    QString InstalledMemory; // "15,86 GB"; empty when the system cannot tell
    QString UsableMemory;    // "15,5 GB"
    QString BoardProduct;
    QString ProcessorName;
    QString VideoAdapter;
};
TSysHardware sys_gethardware();

// Printers, by index in the system's printer list or by name.
int sys_printerindex(const QString& printerName);     // case and surrounding blanks ignored; -1 when none
bool sys_printernameexists(const QString& printerName);
QString sys_printername(int index);                   // "impressora inválida" when it does not exist
bool sys_printerexists(int index);                    // 0 <= index < count and a non-empty name
QString sys_printerport(int index);                   // empty when it does not exist
QString sys_printernetname(int index);                // "\\" + computer + "\" + share name; empty when not shared

// Forms are passed as QObject: a QWidget window or a QWindow.
// The form's maximum width and height become the screen work area's; nothing for no form.
void sys_limittomaximize(QObject* form);
// Position 0: left half of the work area; 1: right half (the window state becomes normal). Other
// codes change nothing. No form means the active window.
void SysAlignForm(QObject* form, int position);

// The machine's name (the host name without domain), at most 15 characters.
QString sys_computername();
// The machine's IPv4 addresses joined by " / ".
QString sys_netip();

// add: the entry starts the program's own executable with the arguments when the user's session
// starts; remove: deletes the entry.
void sys_autostart(bool add, const QString& name, const QString& arguments);
bool sys_autostartactive(const QString& name);

// numeric: the system's version as major + "." + minor ("6.1"); otherwise its name
// ("Windows 10", "Debian GNU/Linux 12 (bookworm)").
QString sys_osversion(bool numeric);

} // namespace ordavo
