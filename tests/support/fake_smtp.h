#pragma once
// A tiny SMTP server on 127.0.0.1 for the e-mail tests: answers the dialogue (EHLO, AUTH PLAIN,
// MAIL, RCPT, DATA, QUIT) on its own thread and records what the client said. Recipients listed in
// `refused` are answered 550. Read the record after Stop().
#include <QByteArray>
#include <QHostAddress>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <atomic>
#include <future>
#include <thread>

namespace testsupport {

class FakeSmtp {
public:
    struct Record {
        int connections = 0;
        QByteArray authPlain;  // decoded: "\0user\0password"
        QString mailFrom;
        QStringList rcptTo;
        QByteArray data;  // the message as received, dot-stuffing removed
    };

    explicit FakeSmtp(QStringList refusedRecipients = {}) : refused(std::move(refusedRecipients))
    {
        std::promise<quint16> ready;
        auto portFuture = ready.get_future();
        thread = std::thread([this, &ready] {
            QTcpServer server;
            server.listen(QHostAddress::LocalHost, 0);
            ready.set_value(server.serverPort());
            while (!stopping) {
                if (!server.waitForNewConnection(50)) continue;
                QTcpSocket* socket = server.nextPendingConnection();
                ++record.connections;
                Serve(*socket);
                socket->disconnectFromHost();
                delete socket;
            }
        });
        port = portFuture.get();
    }
    ~FakeSmtp() { Stop(); }

    void Stop()
    {
        stopping = true;
        if (thread.joinable()) thread.join();
    }

    quint16 port = 0;
    Record record;

private:
    static bool ReadLine(QTcpSocket& s, QByteArray& line)
    {
        while (!s.canReadLine())
            if (!s.waitForReadyRead(5000)) return false;
        line = s.readLine();
        return true;
    }
    static void Say(QTcpSocket& s, const QByteArray& text)
    {
        s.write(text);
        s.waitForBytesWritten(5000);
    }

    void Serve(QTcpSocket& s)
    {
        Say(s, "220 teste ESMTP\r\n");
        QByteArray line;
        while (ReadLine(s, line)) {
            const QByteArray cmd = line.trimmed();
            const QByteArray upper = cmd.toUpper();
            if (upper.startsWith("EHLO")) {
                Say(s, "250-teste\r\n250-AUTH PLAIN\r\n250 8BITMIME\r\n");
            } else if (upper.startsWith("AUTH PLAIN")) {
                QByteArray b64 = cmd.mid(10).trimmed();
                if (b64.isEmpty()) {
                    Say(s, "334 \r\n");
                    if (!ReadLine(s, b64)) return;
                }
                record.authPlain = QByteArray::fromBase64(b64.trimmed());
                Say(s, "235 2.7.0 Autenticado\r\n");
            } else if (upper.startsWith("MAIL FROM:")) {
                record.mailFrom = QString::fromUtf8(cmd.mid(10).trimmed());
                Say(s, "250 OK\r\n");
            } else if (upper.startsWith("RCPT TO:")) {
                const QString to = QString::fromUtf8(cmd.mid(8).trimmed());
                record.rcptTo << to;
                if (refused.contains(to)) Say(s, "550 5.1.1 Caixa postal inexistente\r\n");
                else Say(s, "250 OK\r\n");
            } else if (upper == "DATA") {
                Say(s, "354 Envie\r\n");
                QByteArray data;
                while (ReadLine(s, line)) {
                    if (line == ".\r\n") break;
                    if (line.startsWith("..")) line.remove(0, 1);
                    data += line;
                }
                record.data = data;
                Say(s, "250 OK na fila\r\n");
            } else if (upper == "QUIT") {
                Say(s, "221 Tchau\r\n");
                return;
            } else {
                Say(s, "250 OK\r\n");
            }
        }
    }

    QStringList refused;
    std::atomic<bool> stopping{false};
    std::thread thread;
};

} // namespace testsupport
