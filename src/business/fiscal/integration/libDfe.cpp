#include "business/fiscal/integration/libDfe.h"

#include "core/liblog.h"
#include "core/libtext.h"

#include <initializer_list>

namespace ordavo {

namespace {

bool DfeEm(int cStat, std::initializer_list<int> codigos)
{
    for (int c : codigos)
        if (c == cStat) return true;
    return false;
}

// A part of the key (1-based positions), as a whole number; 0 when empty, not a number or too large.
int DfeParte(const QString& chave, int inicio, int fim)
{
    bool ok = false;
    const int v = chave.mid(inicio - 1, fim - inicio + 1).toInt(&ok);
    return ok ? v : 0;
}

// Empty after trimming blanks and control characters.
bool DfeVazio(const QString& texto)
{
    for (QChar c : texto)
        if (c > u' ') return false;
    return true;
}

QString DfeDigitos(const QString& texto)
{
    QString r;
    for (QChar c : texto)
        if (c >= u'0' && c <= u'9') r += c;
    return r;
}

} // namespace

bool DfeDenegado(int cStat) { return DfeEm(cStat, {110, 301, 302, 303}); }
bool DfeDuplicidade(int cStat) { return DfeEm(cStat, {204, 539}); }
bool DfeEnvioSucesso(int cStat) { return DfeEm(cStat, {100, 103, 104, 105, 120, 150}); }
bool DfeEnvioSucessoAviso(int cStat) { return DfeEm(cStat, {120, 150}); }
bool DfeStatusSucesso(int cStat) { return DfeEm(cStat, {107, 113}); }
bool DfeConsultaSucesso(int cStat) { return DfeEm(cStat, {100, 101}); }
bool DfeCadastroSucesso(int cStat) { return DfeEm(cStat, {111, 112}); }
bool DfeEventoSucesso(int cStat) { return DfeEm(cStat, {134, 135, 136}); }
bool DfeEncerramentoSucesso(int cStat) { return cStat == 132 || DfeEventoSucesso(cStat); }
bool DfeDistribuicaoSucesso(int cStat) { return cStat == 138; }
bool DfeAdmCSCSucesso(int cStat) { return DfeEm(cStat, {150, 151, 152, 153}); }

void DfeExtractInfoChave(const QString& chave, TInfoChave& info)
{
    try {
        if (chave.size() == 50) {
            info.cUF = DfeParte(chave, 1, 2);
            info.Ano = DfeParte(chave, 37, 38);
            info.Mes = DfeParte(chave, 39, 40);
            info.CNPJ = chave.mid(9, 14);
            info.Modelo = 0;
            info.Numero = DfeParte(chave, 24, 36);
            info.Codigo = DfeParte(chave, 41, 49);
            info.Digito = DfeParte(chave, 50, 50);
            return;
        }
        info.cUF = DfeParte(chave, 1, 2);
        info.Ano = DfeParte(chave, 3, 4);
        info.Mes = DfeParte(chave, 5, 6);
        info.CNPJ = chave.mid(6, 14);
        info.Modelo = DfeParte(chave, 21, 22);
        if (info.Modelo == 59) {
            info.Numero = DfeParte(chave, 32, 37);
            info.Codigo = DfeParte(chave, 38, 43);
        } else {
            info.Serie = DfeParte(chave, 23, 25);
            info.Numero = DfeParte(chave, 26, 34);
            info.TipoEmissao = DfeParte(chave, 35, 35);
            info.Codigo = DfeParte(chave, 36, 43);
        }
        info.Digito = DfeParte(chave, 44, 44);
    } catch (const std::exception& e) {
        TraceErrorSimple(QStringLiteral("libDfe"), QString(), QStringLiteral("DfeExtractInfoChave"), QString::fromUtf8(e.what()));
    }
}

QString DfeExtractProtocoloXml(const QString& xml)
{
    QString r;
    try {
        const QString l = TextLower(xml);
        for (const char* par : {"nprot", "protocolo", "protnfe", "protmdfe", "protcte"}) {
            const QString tag = QString::fromLatin1(par);
            r = TextBetween(l, u'<' + tag + u'>', QStringLiteral("</") + tag + u'>');
            if (!DfeVazio(r)) break;
        }
    } catch (const std::exception& e) {
        TraceErrorSimple(QStringLiteral("libDfe"), QString(), QStringLiteral("DfeExtractProtocoloXml"), QString::fromUtf8(e.what()));
    }
    return r;
}

QString DfeExtractChaveXml(const QString& xml)
{
    QString r;
    try {
        const QString l = TextLower(xml);
        const QString evento = TextBetween(l, QStringLiteral("<infevento"), QStringLiteral("</infevento>"));
        if (!evento.isEmpty()) {
            for (const char* tag : {"chnfe", "chcte", "chmdfe"}) {
                const QString t = QString::fromLatin1(tag);
                r = TextBetween(evento, u'<' + t + u'>', QStringLiteral("</") + t + u'>');
                if (!DfeVazio(r)) return r;
            }
        }
        for (const char* prefixo : {"cfe", "nfe", "nfs", "cte", "mdfe"}) {
            r = TextBetween(l, QStringLiteral(" id=\"") + QString::fromLatin1(prefixo), QStringLiteral("\""));
            if (!DfeVazio(r)) break;
        }
        r = DfeDigitos(r);
    } catch (const std::exception& e) {
        TraceErrorSimple(QStringLiteral("libDfe"), QString(), QStringLiteral("DfeExtractChaveXml"), QString::fromUtf8(e.what()));
    }
    return r;
}

QString DfeExtractEmailXml(const QString& xml)
{
    QString r;
    try {
        const QString l = TextLower(xml);
        r = TextBetween(TextBetween(l, QStringLiteral("<toma"), QStringLiteral("</toma>")), QStringLiteral("<email>"),
                        QStringLiteral("</email>"));
        if (DfeVazio(r))
            r = TextBetween(TextBetween(l, QStringLiteral("<tomador"), QStringLiteral("</tomador>")),
                            QStringLiteral("<ns4:email>"), QStringLiteral("</ns4:email>"));
        if (DfeVazio(r))
            r = TextBetween(TextBetween(l, QStringLiteral("<dest"), QStringLiteral("</dest>")), QStringLiteral("<email>"),
                            QStringLiteral("</email>"));
    } catch (const std::exception& e) {
        TraceErrorSimple(QStringLiteral("libDfe"), QString(), QStringLiteral("DfeExtractEmailXml"), QString::fromUtf8(e.what()));
    }
    return r;
}

int DfeTrataException(const QString& mensagem)
{
    int r = 6;
    try {
        const QString m = TextUpper(TextTiraAcentos(mensagem));
        auto tem = [&m](const char* t) { return m.contains(QString::fromLatin1(t)); };
        if (tem("FALHA NA VALIDACAO ")) r = 0;
        if (tem("AUTORIZADO O USO ")) r = 1;
        bool conexao = false;
        for (const char* codigo : {"12002", "11004", "12007", "12029", "10060"}) {
            const QString c = QString::fromLatin1(codigo);
            if (m.contains(u' ' + c) || m.contains(c + u' ')) conexao = true;
        }
        for (const char* t : {"NAO PODE SER RESOLVIDO", "NAO PODE SER ESTABELE", "TEMPO LIMITE DA OPERA", "ERRO HTTP: 0",
                              "ERRO HTTP: 500", "ERRO NAO CATALOGADO"})
            if (tem(t)) conexao = true;
        if (conexao) r = 2;
        if (tem("FORBIDDEN") || tem("ERRO HTTP: 403") || tem("CRYPTOGRAPHIC")) r = 3;
        if (tem("REJEICAO: ")) r = 5;
        if (tem("DUPLICIDADE DE ") && tem("NREC")) r = 4;
    } catch (const std::exception& e) {
        TraceErrorSimple(QStringLiteral("libDfe"), QString(), QStringLiteral("DfeTrataException"), QString::fromUtf8(e.what()));
    }
    return r;
}

} // namespace ordavo
