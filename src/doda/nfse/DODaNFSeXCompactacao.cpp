#include "doda/nfse/DODaNFSeXCompactacao.h"

#include <zlib.h>

namespace doda {

QString GZipBase64(const QString& texto)
{
    const QByteArray entrada = texto.toUtf8();
    z_stream z{};
    // 15 + 16: a gzip header and trailer around the deflate stream.
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    QByteArray saida;
    saida.resize(static_cast<qsizetype>(deflateBound(&z, static_cast<uLong>(entrada.size()))) + 32);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(entrada.constData()));
    z.avail_in = static_cast<uInt>(entrada.size());
    z.next_out = reinterpret_cast<Bytef*>(saida.data());
    z.avail_out = static_cast<uInt>(saida.size());
    const int r = deflate(&z, Z_FINISH);
    const auto total = static_cast<qsizetype>(z.total_out);
    deflateEnd(&z);
    if (r != Z_STREAM_END)
        return {};
    saida.resize(total);
    return QString::fromLatin1(saida.toBase64());
}

bool DecodificarBase64(const QString& base64, QByteArray& saida, QString& erro)
{
    QByteArray limpo;
    limpo.reserve(base64.size());
    for (const QChar c : base64) {
        if (c == u' ' || c == u'\r' || c == u'\n' || c == u'\t')
            continue;
        if (c.unicode() > 127) {
            erro = QStringLiteral("Base64 inválido");
            return false;
        }
        limpo.append(static_cast<char>(c.unicode()));
    }
    const auto r = QByteArray::fromBase64Encoding(limpo, QByteArray::AbortOnBase64DecodingErrors);
    if (!r) {
        erro = QStringLiteral("Base64 inválido");
        return false;
    }
    saida = *r;
    return true;
}

bool Base64Descompactar(const QString& base64, QByteArray& saida, QString& erro, qint64 teto)
{
    QByteArray dados;
    if (!DecodificarBase64(base64, dados, erro))
        return false;
    const bool gzip = dados.size() >= 2 && static_cast<unsigned char>(dados[0]) == 0x1f &&
                      static_cast<unsigned char>(dados[1]) == 0x8b;
    const bool zlib = dados.size() >= 2 && static_cast<unsigned char>(dados[0]) == 0x78 &&
                      ((static_cast<unsigned char>(dados[0]) << 8) | static_cast<unsigned char>(dados[1])) % 31 == 0;
    if (!gzip && !zlib) {
        if (dados.size() > teto) {
            erro = QStringLiteral("Documento maior que o limite de %1 bytes").arg(teto);
            return false;
        }
        saida = dados;
        return true;
    }
    z_stream z{};
    // 15 + 32: gzip or zlib header detected automatically.
    if (inflateInit2(&z, 15 + 32) != Z_OK) {
        erro = QStringLiteral("Falha ao iniciar a descompactação");
        return false;
    }
    z.next_in = reinterpret_cast<Bytef*>(dados.data());
    z.avail_in = static_cast<uInt>(dados.size());
    QByteArray r;
    char bloco[64 * 1024];
    int st = Z_OK;
    while (st != Z_STREAM_END) {
        z.next_out = reinterpret_cast<Bytef*>(bloco);
        z.avail_out = sizeof bloco;
        st = inflate(&z, Z_NO_FLUSH);
        if (st != Z_OK && st != Z_STREAM_END) {
            inflateEnd(&z);
            erro = QStringLiteral("Dados compactados inválidos");
            return false;
        }
        const qsizetype n = static_cast<qsizetype>(sizeof bloco - z.avail_out);
        if (r.size() + n > teto) {
            inflateEnd(&z);
            erro = QStringLiteral("Documento descompactado maior que o limite de %1 bytes").arg(teto);
            return false;
        }
        r.append(bloco, n);
        if (st == Z_OK && n == 0 && z.avail_in == 0) {
            inflateEnd(&z);
            erro = QStringLiteral("Dados compactados incompletos");
            return false;
        }
    }
    inflateEnd(&z);
    saida = r;
    return true;
}

} // namespace doda
