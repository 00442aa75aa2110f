#include "doda/common/DODaMail.h"

#include "platform/base/Exceptions.h"
#include "platform/net/NetClient.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <algorithm>
#include <QUuid>
#include <curl/curl.h>
#include <memory>
#include <vector>

namespace doda {

namespace {

struct SlistDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};
struct MimeDeleter {
    void operator()(curl_mime* m) const { curl_mime_free(m); }
};
using SlistPtr = std::unique_ptr<curl_slist, SlistDeleter>;

void Append(SlistPtr& list, const QByteArray& line)
{
    curl_slist* grown = curl_slist_append(list.get(), line.constData());
    if (!grown) throw platform::Exception(QStringLiteral("Memória insuficiente para montar a mensagem"));
    list.release();
    list.reset(grown);
}

QString OneLine(const QString& text)
{
    QString s = text;
    s.replace(QLatin1String("\r\n"), QLatin1String(" "));
    s.replace(u'\r', u' ');
    s.replace(u'\n', u' ');
    return s;
}

bool PlainAscii(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E) return false;
    return true;
}

// A bare address as the SMTP envelope and the headers carry it.
QByteArray CheckedAddress(const QString& address)
{
    const QString a = address.trimmed();
    const bool bad = a.isEmpty() || !a.contains(u'@') || a.startsWith(u'@') || a.endsWith(u'@') ||
                     a.contains(u'<') || a.contains(u'>') || a.contains(u'"') || a.contains(u'\r') ||
                     a.contains(u'\n') || a.contains(u' ') || a.contains(u',') || a.contains(u';');
    if (bad) throw platform::Exception(QStringLiteral("Endereço de e-mail inválido: \"%1\"").arg(OneLine(address)));
    return a.toUtf8();
}

// "Name <address>" with the name quoted or encoded as needed.
QByteArray Mailbox(const QString& address, const QString& name)
{
    const QByteArray addr = CheckedAddress(address);
    const QString n = OneLine(name).trimmed();
    if (n.isEmpty()) return '<' + addr + '>';
    QByteArray phrase;
    if (PlainAscii(n)) {
        QString q = n;
        q.replace(u'\\', QLatin1String("\\\\"));
        q.replace(u'"', QLatin1String("\\\""));
        phrase = '"' + q.toLatin1() + '"';
    } else {
        phrase = TDODaMail::EncodeHeader(n);
    }
    return phrase + " <" + addr + '>';
}

// A file name as a header parameter value: quotes, backslashes and line breaks dropped.
QString SafeFileName(const QString& name)
{
    QString n = OneLine(name);
    n.remove(u'"');
    n.remove(u'\\');
    n.remove(u'/');
    return n.trimmed();
}

QByteArray DispositionHeader(const QString& name, bool inlined)
{
    QByteArray h = QByteArray("Content-Disposition: ") + (inlined ? "inline" : "attachment");
    if (PlainAscii(name)) return h + "; filename=\"" + name.toLatin1() + '"';
    // Both forms: the standard extended parameter and the encoded word older readers understand.
    return h + "; filename*=UTF-8''" + name.toUtf8().toPercentEncoding() + "; filename=\"" +
           TDODaMail::EncodeHeader(name).replace("\r\n ", "") + '"';
}

struct AttachmentReader {
    QFile file;
};

size_t ReadAttachment(char* buffer, size_t size, size_t count, void* arg)
{
    auto* r = static_cast<AttachmentReader*>(arg);
    const qint64 n = r->file.read(buffer, qint64(size * count));
    return n < 0 ? CURL_READFUNC_ABORT : size_t(n);
}

int SeekAttachment(void* arg, curl_off_t offset, int origin)
{
    auto* r = static_cast<AttachmentReader*>(arg);
    qint64 target = offset;
    if (origin == SEEK_CUR) target += r->file.pos();
    else if (origin == SEEK_END) target += r->file.size();
    return r->file.seek(target) ? CURL_SEEKFUNC_OK : CURL_SEEKFUNC_FAIL;
}

void Check(CURLcode rc, const char* what)
{
    if (rc != CURLE_OK)
        throw platform::Exception(QStringLiteral("Falha ao preparar a mensagem (%1): %2")
                            .arg(QString::fromLatin1(what), QString::fromUtf8(curl_easy_strerror(rc))));
}

void AddTextPart(curl_mime* mime, const QString& text, const char* type)
{
    curl_mimepart* part = curl_mime_addpart(mime);
    const QByteArray bytes = text.toUtf8();
    Check(curl_mime_data(part, bytes.constData(), size_t(bytes.size())), "corpo");
    Check(curl_mime_type(part, type), "corpo");
    Check(curl_mime_encoder(part, "quoted-printable"), "corpo");
}

} // namespace

void TDODaMail::AddAddress(const QString& address, const QString& name)
{
    Addresses.append({address, name});
}

void TDODaMail::AddAttachment(const QString& fileName, const QString& name)
{
    Attachments.append({fileName, name, false});
}

QByteArray TDODaMail::EncodeHeader(const QString& text)
{
    const QString s = OneLine(text);
    if (PlainAscii(s)) return s.toLatin1();
    // 75 characters a word: "=?UTF-8?B?" + 60 Base64 characters (45 bytes) + "?=", never splitting
    // a character's bytes.
    QByteArray out;
    QByteArray chunk;
    const auto flush = [&] {
        if (chunk.isEmpty()) return;
        if (!out.isEmpty()) out += "\r\n ";
        out += "=?UTF-8?B?" + chunk.toBase64() + "?=";
        chunk.clear();
    };
    for (qsizetype i = 0; i < s.size(); ++i) {
        QString one(s[i]);
        if (s[i].isHighSurrogate() && i + 1 < s.size()) one += s[++i];
        const QByteArray bytes = one.toUtf8();
        if (chunk.size() + bytes.size() > 45) flush();
        chunk += bytes;
    }
    flush();
    return out;
}

void TDODaMail::Send()
{
    if (Host.trimmed().isEmpty()) throw platform::Exception(QStringLiteral("Servidor SMTP não informado"));
    if (Addresses.isEmpty()) throw platform::Exception(QStringLiteral("Nenhum destinatário informado"));
    const QByteArray from = CheckedAddress(From);

    // Every attachment must be readable before anything is sent.
    std::vector<std::unique_ptr<AttachmentReader>> readers;
    for (const TDODaMailAttachment& a : Attachments) {
        auto r = std::make_unique<AttachmentReader>();
        r->file.setFileName(a.FileName);
        if (!QFileInfo(a.FileName).isFile())
            throw platform::Exception(QStringLiteral("Arquivo anexo não encontrado: %1").arg(a.FileName));
        if (!r->file.open(QIODevice::ReadOnly))
            throw platform::Exception(QStringLiteral("Não foi possível abrir o anexo %1: %2").arg(a.FileName, r->file.errorString()));
        readers.push_back(std::move(r));
    }

    platform::TNetClient client;
    platform::TNetRequest request;
    request.Protocolo = platform::TNetProtocolo::npSmtp;

    QString port = Port.trimmed();
    if (port.isEmpty()) port = SetSSL ? QStringLiteral("465") : QStringLiteral("587");
    QString host = Host.trimmed();
    if (host.contains(u':') && !host.startsWith(u'[')) host = u'[' + host + u']';  // IPv6 literal
    request.URL = (SetSSL ? QStringLiteral("smtps://") : QStringLiteral("smtp://")) + host + u':' + port;
    request.ExigirStartTLS = SetTLS && !SetSSL;
    const int timeout = TimeOut > 0 ? TimeOut : 60000;
    request.TimeOutConexao = timeout;
    request.TimeOutOcioso = timeout;
    // A message with attachments may take a while to go, but never for ever (a server that
    // answers a byte now and then is cut here).
    request.TimeOutTotal = std::max(10 * 60 * 1000, timeout);

    if (!Username.isEmpty()) {
        request.Usuario = Username.toUtf8();
        const QByteArray password = Password.toUtf8();
        request.Senha.Assign(password.constData(), size_t(password.size()));
    }

    request.MailFrom = '<' + from + '>';
    QByteArray toHeader;
    for (const TDODaMailAddress& a : Addresses) {
        request.MailRcpt << '<' + CheckedAddress(a.Address) + '>';
        if (!toHeader.isEmpty()) toHeader += ",\r\n ";
        toHeader += Mailbox(a.Address, a.Name);
    }

    QList<QByteArray> headerLines;
    headerLines << "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1();
    headerLines << "From: " + Mailbox(From, FromName);
    headerLines << "To: " + toHeader;
    headerLines << "Subject: " + EncodeHeader(Subject);
    const QByteArray domain = from.mid(from.lastIndexOf('@') + 1);
    headerLines << "Message-ID: <" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces) + '@' + domain + '>';

    std::unique_ptr<curl_mime, MimeDeleter> mime(client.NovoMime());
    if (!mime) throw platform::Exception(QStringLiteral("Não foi possível iniciar o cliente SMTP"));
    if (IsHTML && !AltBody.isEmpty()) {
        curl_mime* alt = client.NovoMime();
        AddTextPart(alt, AltBody, "text/plain; charset=UTF-8");
        AddTextPart(alt, Body, "text/html; charset=UTF-8");
        curl_mimepart* part = curl_mime_addpart(mime.get());
        Check(curl_mime_subparts(part, alt), "corpo");
        Check(curl_mime_type(part, "multipart/alternative"), "corpo");
    } else {
        AddTextPart(mime.get(), Body, IsHTML ? "text/html; charset=UTF-8" : "text/plain; charset=UTF-8");
    }

    QMimeDatabase types;
    for (qsizetype i = 0; i < Attachments.size(); ++i) {
        const TDODaMailAttachment& a = Attachments[i];
        AttachmentReader* r = readers[size_t(i)].get();
        QString name = SafeFileName(a.Name.isEmpty() ? QFileInfo(a.FileName).fileName() : a.Name);
        if (name.isEmpty()) name = QStringLiteral("anexo");
        curl_mimepart* part = curl_mime_addpart(mime.get());
        Check(curl_mime_data_cb(part, curl_off_t(r->file.size()), ReadAttachment, SeekAttachment, nullptr, r), "anexo");
        QByteArray type = types.mimeTypeForFile(a.FileName, QMimeDatabase::MatchExtension).name().toLatin1();
        if (type.isEmpty()) type = "application/octet-stream";
        Check(curl_mime_type(part, type.constData()), "anexo");
        Check(curl_mime_encoder(part, "base64"), "anexo");
        SlistPtr partHeaders;
        Append(partHeaders, DispositionHeader(name, a.Inline));
        Check(curl_mime_headers(part, partHeaders.get(), 1), "anexo");
        partHeaders.release();  // owned by the part now
    }
    request.Mime = mime.get();
    request.Headers = headerLines;

    const platform::TNetResult result = client.Executar(request);
    if (!result.Ok()) throw platform::Exception(result.Erro);
}

} // namespace doda
