#pragma once
// A virtual X server with a small window manager, and the real program started on it, driven by real
// X key and mouse events (xdotool) as a person at the keyboard would: for the tests that must see
// what the program does outside Qt's own test events (window activation, focus, key releases, the
// end of the process).
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QThread>

namespace apptest {

// The programs the session needs; empty when all are installed (scripts/setup installs them).
inline QString XSessionMissing()
{
    QStringList missing;
    for (const char* tool : {"Xvfb", "openbox", "xdotool", "xclip", "xprop"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) missing << QString::fromLatin1(tool);
    return missing.join(QStringLiteral(", "));
}

// Polls `done` every 50 ms until it answers true or `ms` have passed.
template <class F>
bool WaitUntil(F done, int ms)
{
    QElapsedTimer t;
    t.start();
    for (;;) {
        if (done()) return true;
        if (t.elapsed() > ms) return false;
        QThread::msleep(50);
    }
}

class XSession {
public:
    QString Display;

    XSession()
    {
        // Tests run side by side: each process starts at a display of its own and, when another server
        // took that one first (Xvfb then ends at once), goes on to the next.
        const int first = int(QCoreApplication::applicationPid() % 100);
        for (int i = 0; i < 100 && Display.isEmpty(); ++i) {
            const int n = 140 + (first + i) % 100;
            if (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) ||
                QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
                continue;
            const QString display = QStringLiteral(":%1").arg(n);
            FServer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            FServer.start(QStringLiteral("Xvfb"), {display, QStringLiteral("-screen"), QStringLiteral("0"),
                                                   QStringLiteral("1366x768x24"), QStringLiteral("-nolisten"),
                                                   QStringLiteral("tcp")});
            const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(n);
            WaitUntil([&] { return QFileInfo::exists(socket) || FServer.state() == QProcess::NotRunning; }, 5000);
            // a server that lost the race ends just after the winner made the socket
            if (FServer.state() != QProcess::NotRunning) FServer.waitForFinished(300);
            if (FServer.state() == QProcess::NotRunning) continue;
            Display = display;
        }
        if (Display.isEmpty()) return;
        FWm.setProcessEnvironment(Environment());
        FWm.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        // the window manager announces itself on the root window once it runs
        FOk = WaitUntil(
            [&] {
                return Run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                    .contains(QLatin1String("window id"));
            },
            5000);
    }
    ~XSession()
    {
        StopServer();
    }
    bool Ok() const { return FOk; }
    bool ServerRunning() const { return FServer.state() != QProcess::NotRunning; }

    // Ends the X server (and so the window manager) at once.
    void StopServer()
    {
        for (QProcess* p : {&FWm, &FServer}) {
            if (p->state() == QProcess::NotRunning) continue;
            p->kill();
            p->waitForFinished(3000);
        }
    }

    QProcessEnvironment Environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), Display);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        return env;
    }

    // Runs a tool of the session; what it printed, trimmed.
    QString Run(const QString& program, const QStringList& args) const
    {
        QProcess p;
        p.setProcessEnvironment(Environment());
        p.start(program, args);
        if (!p.waitForFinished(5000)) {
            p.kill();
            p.waitForFinished(1000);
        }
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }
    QString Tool(const QStringList& args) const { return Run(QStringLiteral("xdotool"), args); }

    // The active window's id once its title matches `title` (and it is not `other`); empty after
    // `ms` without one.
    QString WaitActive(const QString& title, const QString& other = QString(), int ms = 8000) const
    {
        const QRegularExpression re(title);
        QString id;
        WaitUntil(
            [&] {
                const QString active = Tool({QStringLiteral("getactivewindow")});
                if (active.isEmpty() || active == other) return false;
                if (!re.match(Tool({QStringLiteral("getwindowname"), active})).hasMatch()) return false;
                id = active;
                return true;
            },
            ms);
        return id;
    }
    QString ActiveTitle() const { return Tool({QStringLiteral("getactivewindow"), QStringLiteral("getwindowname")}); }
    bool WaitGone(const QString& id, int ms = 8000) const
    {
        return WaitUntil([&] { return Tool({QStringLiteral("getactivewindow")}) != id; }, ms);
    }
    void Type(const QString& text) const { Tool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), text}); }
    void Key(const QString& key) const { Tool({QStringLiteral("key"), key}); }
    void Click(int x, int y) const
    {
        Tool({QStringLiteral("mousemove"), QString::number(x), QString::number(y), QStringLiteral("click"),
              QStringLiteral("1")});
    }
    // "x y width height" of a window (its inside, without the frame).
    QRect Geometry(const QString& id) const
    {
        const QString out = Tool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), id});
        QRect r;
        for (const QString& line : out.split(u'\n')) {
            const int v = line.section(u'=', 1).toInt();
            if (line.startsWith(u"X=")) r.moveLeft(v);
            else if (line.startsWith(u"Y=")) r.moveTop(v);
            else if (line.startsWith(u"WIDTH=")) r.setWidth(v);
            else if (line.startsWith(u"HEIGHT=")) r.setHeight(v);
        }
        return r;
    }
    // The text of the focused field, through the clipboard (select all, copy).
    QString FieldText() const
    {
        Key(QStringLiteral("ctrl+a"));
        Key(QStringLiteral("ctrl+c"));
        return Run(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
    }

private:
    QProcess FServer, FWm;
    bool FOk = false;
};

// The installed program of an installation folder, started with its start words.
class XProgram {
public:
    QProcess Process;
    XProgram(const XSession& x, const QString& root, const QStringList& words = {})
    {
        QProcessEnvironment env = x.Environment();
        env.remove(QStringLiteral("FIREBIRD"));
        Process.setProcessEnvironment(env);
        Process.setWorkingDirectory(root + QStringLiteral("/Bin"));
        Process.setProcessChannelMode(QProcess::MergedChannels);
        Process.start(root + QStringLiteral("/Bin/Ordavo"), words);
    }
    ~XProgram()
    {
        if (Process.state() == QProcess::NotRunning) return;
        Process.kill();
        Process.waitForFinished(3000);
    }
    // The exit code once it ended by itself within `ms`; -1 when it did not, -2 when it died of a signal.
    int Wait(int ms = 5000)
    {
        if (!Process.waitForFinished(ms)) return -1;
        return Process.exitStatus() == QProcess::NormalExit ? Process.exitCode() : -2;
    }
    QString Output() { return QString::fromUtf8(Process.readAll()); }
};

} // namespace apptest
