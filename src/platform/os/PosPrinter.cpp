#include "platform/os/PosPrinter.h"

#include "platform/base/Exceptions.h"

#include <QFile>
#include <QProcess>

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

namespace platform {

namespace {

void EnviarTcp(const QString& destino, const QByteArray& bytes)
{
    QString host = destino;
    QString porta = QStringLiteral("9100");
    const qsizetype sep = destino.lastIndexOf(u':');
    if (sep > 0) {
        host = destino.left(sep);
        porta = destino.mid(sep + 1);
    }
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* lista = nullptr;
    if (getaddrinfo(host.toUtf8().constData(), porta.toUtf8().constData(), &hints, &lista) != 0 || !lista)
        throw Exception(QStringLiteral("Impressora não encontrada: ") + destino);
    int fd = -1;
    for (addrinfo* a = lista; a; a = a->ai_next) {
        fd = ::socket(a->ai_family, a->ai_socktype, a->ai_protocol);
        if (fd < 0) continue;
        timeval espera{5, 0};
        setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &espera, sizeof espera);
        if (::connect(fd, a->ai_addr, a->ai_addrlen) == 0) break;
        ::close(fd);
        fd = -1;
    }
    freeaddrinfo(lista);
    if (fd < 0) throw Exception(QStringLiteral("Não foi possível conectar à impressora: ") + destino);
    qsizetype enviado = 0;
    while (enviado < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.constData() + enviado, size_t(bytes.size() - enviado), MSG_NOSIGNAL);
        if (n <= 0) {
            ::close(fd);
            throw Exception(QStringLiteral("Falha ao enviar à impressora: ") + destino);
        }
        enviado += n;
    }
    ::close(fd);
}

void EnviarCups(const QString& fila, const QByteArray& bytes)
{
    QProcess lp;
    // the queue is one argument of its own: no shell, nothing in the name is run
    lp.start(QStringLiteral("lp"), {QStringLiteral("-d"), fila, QStringLiteral("-o"), QStringLiteral("raw")});
    if (!lp.waitForStarted(5000)) throw Exception(QStringLiteral("O comando lp não está disponível!"));
    lp.write(bytes);
    lp.closeWriteChannel();
    if (!lp.waitForFinished(10000) || lp.exitCode() != 0)
        throw Exception(QStringLiteral("Falha ao enviar à fila de impressão ") + fila + QStringLiteral(": ") +
                        QString::fromLocal8Bit(lp.readAllStandardError()).trimmed());
}

} // namespace

QByteArray PosPrinter::ComandoGaveta(int numero) const
{
    auto passos = [](int ms) { return char(std::clamp(ms / 2, 1, 255)); };
    QByteArray c;
    c.append('\x1b');
    c.append('p');
    c.append(numero == 2 ? '\x01' : '\x00');
    c.append(passos(SinalInvertido ? TempoOFF : TempoON));
    c.append(passos(SinalInvertido ? TempoON : TempoOFF));
    return c;
}

void PosPrinter::Enviar(const QByteArray& bytes) const
{
    const QString porta = Porta.trimmed();
    if (porta.isEmpty()) throw Exception(QStringLiteral("A porta da impressora não foi configurada!"));
    if (porta.startsWith(QLatin1String("TCP:"), Qt::CaseInsensitive)) return EnviarTcp(porta.mid(4), bytes);
    if (porta.startsWith(QLatin1String("CUPS:"), Qt::CaseInsensitive)) return EnviarCups(porta.mid(5), bytes);
    QFile saida(porta);
    if (!saida.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        throw Exception(QStringLiteral("Não foi possível abrir a porta ") + porta + QStringLiteral(": ") + saida.errorString());
    if (saida.write(bytes) != bytes.size())
        throw Exception(QStringLiteral("Falha ao enviar à porta ") + porta + QStringLiteral(": ") + saida.errorString());
}

} // namespace platform
