#include "doda/dfe/base/DODaUtil.h"

#include <QTimeZone>

namespace doda {

QString Poem_Zeros(const QString& text, int width)
{
    return PadLeft(text, width, u'0');
}

QString Poem_Zeros(qint64 value, int width)
{
    return IntToStrZero(value, width);
}

int Modulo11(const QString& valor, int pesoInicial, int pesoFinal)
{
    int soma = 0;
    int peso = pesoInicial;
    for (qsizetype i = valor.size() - 1; i >= 0; --i) {
        soma += (valor.at(i).toUpper().unicode() - u'0') * peso;
        peso = peso >= pesoFinal ? pesoInicial : peso + 1;
    }
    const int digito = 11 - soma % 11;
    return digito >= 10 ? 0 : digito;
}

QString ChangeLineBreak(const QString& text, const QString& replacement)
{
    QString r = text;
    r.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    r.replace(u'\r', u'\n');
    r.replace(QStringLiteral("\n"), replacement);
    return r;
}

QString ParseText(const QString& text)
{
    QString r;
    r.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'&': r += QStringLiteral("&amp;"); break;
        case u'<': r += QStringLiteral("&lt;"); break;
        case u'>': r += QStringLiteral("&gt;"); break;
        case u'"': r += QStringLiteral("&quot;"); break;
        case u'\'': r += QStringLiteral("&#39;"); break;
        default: r += c;
        }
    }
    return r;
}

QString DecodeHTMLEntities(const QString& text)
{
    if (!text.contains(u'&'))
        return text;
    QString r;
    r.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        const qsizetype fim = c == u'&' ? text.indexOf(u';', i + 1) : -1;
        if (fim > i + 1 && fim - i <= 10) {
            const QString nome = text.mid(i + 1, fim - i - 1);
            QString dec;
            if (nome == u"amp") dec = QStringLiteral("&");
            else if (nome == u"lt") dec = QStringLiteral("<");
            else if (nome == u"gt") dec = QStringLiteral(">");
            else if (nome == u"quot") dec = QStringLiteral("\"");
            else if (nome == u"apos") dec = QStringLiteral("'");
            else if (nome.startsWith(u'#')) {
                bool ok = false;
                const uint code = (nome.size() > 1 && (nome.at(1) == u'x' || nome.at(1) == u'X'))
                                      ? nome.mid(2).toUInt(&ok, 16)
                                      : nome.mid(1).toUInt(&ok, 10);
                if (ok && code > 0 && code <= 0x10FFFF) {
                    const char32_t cp = code;
                    dec = QString::fromUcs4(&cp, 1);
                }
            }
            if (!dec.isEmpty()) {
                r += dec;
                i = fim + 1;
                continue;
            }
        }
        r += c;
        ++i;
    }
    return r;
}

QString ReverterFiltroTextoXML(const QString& text)
{
    return DecodeHTMLEntities(text);
}

QString FiltrarTextoXML(bool retirarEspacos, const QString& text, bool retirarAcentos,
                        bool substituirQuebrasLinha, const QString& quebraDeLinha)
{
    QString r = retirarAcentos ? TiraAcentos(text) : text;
    r = ParseText(r);
    if (retirarEspacos)
        while (r.contains(QStringLiteral("  ")))
            r.replace(QStringLiteral("  "), QStringLiteral(" "));
    if (substituirQuebrasLinha)
        r = ChangeLineBreak(r, quebraDeLinha);
    return r.trimmed();
}

QString ObtemDeclaracaoXML(const QString& xml)
{
    const qsizetype ini = xml.indexOf(QStringLiteral("<?xml"));
    if (ini < 0)
        return {};
    const qsizetype fim = xml.indexOf(QStringLiteral("?>"), ini);
    if (fim < 0)
        return {};
    return xml.mid(ini, fim + 2 - ini);
}

QString RetornarConteudoEntre(const QString& text, const QString& inicio, const QString& fim)
{
    const qsizetype i = text.indexOf(inicio);
    if (i < 0)
        return {};
    const qsizetype desde = i + inicio.size();
    const qsizetype f = text.indexOf(fim, desde);
    if (f < 0)
        return {};
    return text.mid(desde, f - desde);
}

QString SeparaDados(const QString& xml, const QString& tag)
{
    // Opening tag: "<" [prefix ":"] tag followed by ">" , a blank or "/"; case ignored.
    const QString alvo = tag.toLower();
    const QString baixo = xml.toLower();
    qsizetype pos = 0;
    while ((pos = baixo.indexOf(u'<', pos)) >= 0) {
        qsizetype n = pos + 1;
        qsizetype fimNome = n;
        while (fimNome < baixo.size() && !baixo.at(fimNome).isSpace() && baixo.at(fimNome) != u'>'
               && baixo.at(fimNome) != u'/')
            ++fimNome;
        QString nome = baixo.mid(n, fimNome - n);
        QString prefixo;
        if (const qsizetype dp = nome.indexOf(u':'); dp >= 0) {
            prefixo = nome.left(dp + 1);
            nome = nome.mid(dp + 1);
        }
        if (nome == alvo) {
            const qsizetype fimAbre = baixo.indexOf(u'>', fimNome);
            if (fimAbre < 0)
                return {};
            if (baixo.at(fimAbre - 1) == u'/')
                return {};
            const QString fecha = QStringLiteral("</") + prefixo + alvo + QStringLiteral(">");
            const qsizetype f = baixo.indexOf(fecha, fimAbre + 1);
            if (f < 0)
                return {};
            return xml.mid(fimAbre + 1, f - fimAbre - 1);
        }
        pos = fimNome;
    }
    return {};
}

// Time zones --------------------------------------------------------------------------------

namespace {

struct TUFInfo {
    int codigo;
    const char* sigla;
    int offsetMinutos;
};

constexpr TUFInfo kUFs[] = {
    {11, "RO", -240}, {12, "AC", -300}, {13, "AM", -240}, {14, "RR", -240}, {15, "PA", -180},
    {16, "AP", -180}, {17, "TO", -180}, {21, "MA", -180}, {22, "PI", -180}, {23, "CE", -180},
    {24, "RN", -180}, {25, "PB", -180}, {26, "PE", -180}, {27, "AL", -180}, {28, "SE", -180},
    {29, "BA", -180}, {31, "MG", -180}, {32, "ES", -180}, {33, "RJ", -180}, {35, "SP", -180},
    {41, "PR", -180}, {42, "SC", -180}, {43, "RS", -180}, {50, "MS", -240}, {51, "MT", -240},
    {52, "GO", -180}, {53, "DF", -180},
};

QString OffsetParaTexto(int segundos)
{
    const QChar sinal = segundos < 0 ? u'-' : u'+';
    const int abs = segundos < 0 ? -segundos : segundos;
    return sinal + Poem_Zeros(abs / 3600, 2) + u':' + Poem_Zeros((abs % 3600) / 60, 2);
}

int OffsetDaUF(const QString& uf)
{
    for (const auto& info : kUFs)
        if (uf.compare(QLatin1String(info.sigla), Qt::CaseInsensitive) == 0)
            return info.offsetMinutos * 60;
    return -3 * 3600;
}

} // namespace

QString GetUTCSistema(const QDateTime& dataHora)
{
    return OffsetParaTexto(dataHora.toLocalTime().offsetFromUtc());
}

QString GetUTC(const QString& uf, const QDateTime& dataHora, const TTimeZoneConf* conf)
{
    if (conf) {
        if (conf->ModoDeteccao == TTimeZoneModoDeteccao::tzManual)
            return conf->TimeZoneStr;
        if (conf->ModoDeteccao == TTimeZoneModoDeteccao::tzSistema)
            return GetUTCSistema(dataHora);
    }
    return OffsetParaTexto(OffsetDaUF(uf));
}

bool UTCParaSegundos(const QString& utc, int& segundos)
{
    const QString t = utc.trimmed();
    if (t.size() != 6 || (t.at(0) != u'-' && t.at(0) != u'+') || t.at(3) != u':')
        return false;
    bool okH = false, okM = false;
    const int h = t.mid(1, 2).toInt(&okH);
    const int m = t.mid(4, 2).toInt(&okM);
    if (!okH || !okM || m > 59)
        return false;
    segundos = (h * 3600 + m * 60) * (t.at(0) == u'-' ? -1 : 1);
    return true;
}

QString CodigoUFparaUF(int codigo)
{
    for (const auto& info : kUFs)
        if (info.codigo == codigo)
            return QLatin1String(info.sigla);
    return {};
}

QDateTime DataHoraNoFusoDaUF(const QDateTime& dataHora, int codigoUF)
{
    const QString uf = CodigoUFparaUF(codigoUF);
    if (uf.isEmpty() || !dataHora.isValid())
        return dataHora;
    return dataHora.toOffsetFromUtc(OffsetDaUF(uf));
}

} // namespace doda
