#pragma once
// A throw-away MariaDB server for the tests that need a real one: its own data folder in a
// temporary folder, a free loopback port, root without a password. The system tables are made once
// per build tree (a template folder, shared by the test programs under a lock file) and copied for
// each server, so a test pays only the server's start. Readiness is read from the server's error
// log; on a failure `Why` tells what happened and ends with that log.
#include "platform/data/MySQLConnection.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include "support/test_paths.h"

namespace testsupport {

class TMariaServer {
public:
    ~TMariaServer() { Stop(); }

    // Starts the server; false with `Why` set when it cannot.
    bool Start()
    {
        const QStringList dirs{u"/usr/sbin"_qs, u"/usr/bin"_qs, u"/usr/local/sbin"_qs, u"/usr/local/bin"_qs};
        const QString server = QStandardPaths::findExecutable(u"mariadbd"_qs, dirs);
        const QString install = QStandardPaths::findExecutable(u"mariadb-install-db"_qs, dirs);
        if (server.isEmpty() || install.isEmpty()) return Fail(u"mariadb-server is not installed"_qs);
        if (!FDir.isValid()) return Fail(u"no temporary folder"_qs);
        const QString data = FDir.filePath(u"data"_qs);
        if (!Template(server, install, data)) return false;
        for (int attempt = 0; attempt < 3; ++attempt) {
            Port = FreePort();
            if (Port <= 0) return Fail(u"no free loopback port"_qs);
            const QString log = FDir.filePath(u"err%1.log"_qs.arg(attempt));
            FProcess.start(server, ServerOptions(data) + QStringList{
                                       u"--socket="_qs + FDir.filePath(u"sock"_qs), u"--port=%1"_qs.arg(Port),
                                       u"--bind-address=127.0.0.1"_qs, u"--pid-file="_qs + FDir.filePath(u"pid"_qs),
                                       u"--log-error="_qs + log, u"--skip-log-bin"_qs, u"--skip-name-resolve"_qs});
            if (!FProcess.waitForStarted(30000)) return Fail(u"mariadbd did not start: "_qs + FProcess.errorString());
            const QDeadlineTimer deadline(45000);
            QString text;
            while (!deadline.hasExpired() && FProcess.state() == QProcess::Running) {
                text = ReadText(log);
                if (text.contains(u"ready for connections"_qs)) break;
                QThread::msleep(50);
            }
            text = ReadText(log);
            QString refused;
            if (FProcess.state() == QProcess::Running && text.contains(u"ready for connections"_qs) && Probe(refused))
                return true;
            Stop();
            if (!refused.isEmpty()) return Fail(u"mariadbd refused the connection: "_qs + refused + u"\nits log:\n"_qs + text);
            // The port was taken between finding it and the server's bind: another one.
            if (text.contains(u"Address already in use"_qs) || text.contains(u"Bind on TCP/IP port"_qs)) continue;
            return Fail(u"mariadbd did not get ready on port %1; its log:\n"_qs.arg(Port) + text);
        }
        return Fail(u"mariadbd found no free loopback port"_qs);
    }

    void Stop()
    {
        if (FProcess.state() == QProcess::NotRunning) return;
        FProcess.kill(); // throw-away data: no clean shutdown needed
        FProcess.waitForFinished(10000);
    }

    platform::data::TSQLConnectionSettings Settings(const QString& database) const
    {
        platform::data::TSQLConnectionSettings s;
        s.HostName = u"127.0.0.1"_qs;
        s.Port = Port;
        s.User = u"root"_qs;
        s.Database = database;
        return s;
    }

    bool Running() const { return FProcess.state() == QProcess::Running && Why.isEmpty(); }

    int Port = 0;
    QString Why;

private:
    // Options of both the template's making and the server: small files, no waiting for the disk
    // (the data is thrown away).
    static QStringList ServerOptions(const QString& data)
    {
        return {u"--no-defaults"_qs, u"--datadir="_qs + data, u"--user=root"_qs, u"--innodb-buffer-pool-size=16M"_qs,
                u"--innodb-log-file-size=4M"_qs, u"--innodb-flush-log-at-trx-commit=0"_qs, u"--innodb-doublewrite=0"_qs,
                u"--innodb-temp-data-file-path=ibtmp1:1M:autoextend"_qs, u"--innodb-buffer-pool-load-at-startup=0"_qs,
                u"--innodb-buffer-pool-dump-at-shutdown=0"_qs, u"--innodb-use-native-aio=0"_qs};
    }

    // A port nobody listens on: the one the system gives to a socket bound to port 0.
    static int FreePort()
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        if (fd < 0) return 0;
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        socklen_t length = sizeof addr;
        int port = 0;
        if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &length) == 0)
            port = ntohs(addr.sin_port);
        ::close(fd);
        return port;
    }

    static QString ReadText(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
    }

    // The system tables, made once per build tree and server binary, copied into `data`.
    bool Template(const QString& server, const QString& install, const QString& data)
    {
        const QFileInfo binary(server);
        const QString root = testsupport::BinaryDir() + u"/test-mariadb"_qs;
        const QString folder = root + u"/template-%1-%2"_qs.arg(binary.lastModified().toSecsSinceEpoch()).arg(binary.size());
        if (!QDir().mkpath(root)) return Fail(u"cannot make "_qs + root);
        QLockFile lock(root + u"/template.lock"_qs);
        lock.setStaleLockTime(0); // a lock left by a killed test program is cleared by its process id
        if (!lock.tryLock(90000)) return Fail(u"the MariaDB template is locked by another test program"_qs);
        if (!QFile::exists(folder + u"/.ready"_qs)) {
            const QString partial = folder + u".partial"_qs;
            QDir(partial).removeRecursively();
            QProcess init;
            init.setProcessChannelMode(QProcess::MergedChannels);
            init.start(install, ServerOptions(partial) + QStringList{u"--auth-root-authentication-method=normal"_qs,
                                                                     u"--skip-test-db"_qs});
            if (!init.waitForFinished(60000) || init.exitStatus() != QProcess::NormalExit || init.exitCode() != 0) {
                init.kill();
                init.waitForFinished(5000);
                return Fail(u"mariadb-install-db failed:\n"_qs + QString::fromLocal8Bit(init.readAll()));
            }
            QDir(folder).removeRecursively();
            QFile ready(partial + u"/.ready"_qs);
            const bool marked = ready.open(QIODevice::WriteOnly);
            ready.close();
            if (!marked || !QDir().rename(partial, folder)) return Fail(u"cannot keep the MariaDB template in "_qs + folder);
        }
        lock.unlock();
        // The template is only ever read from now on: no lock needed for the copy.
        QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
        const QDir from(folder);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString target = data + u'/' + from.relativeFilePath(path);
            const bool ok = it.fileInfo().isDir() ? QDir().mkpath(target)
                                                  : (QDir().mkpath(QFileInfo(target).path()) && QFile::copy(path, target));
            if (!ok) return Fail(u"cannot copy the MariaDB template to "_qs + target);
        }
        return true;
    }

    bool Probe(QString& refused)
    {
        for (int attempt = 0; attempt < 20; ++attempt) {
            platform::data::TMySQLConnection probe;
            probe.Settings = Settings(QString());
            probe.ConnectTimeout = 5;
            try {
                probe.Connect();
                refused.clear();
                return true;
            } catch (const platform::data::ESQLError& e) {
                refused = e.message();
                QThread::msleep(100);
            }
        }
        return false;
    }

    bool Fail(const QString& why)
    {
        Why = why;
        Stop();
        return false;
    }

    QTemporaryDir FDir;
    QProcess FProcess;
};

} // namespace testsupport
