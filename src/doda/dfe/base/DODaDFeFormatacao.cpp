#include "doda/dfe/base/DODaDFeFormatacao.h"

#include "doda/common/DODaUtil.h"
#include "platform/base/FormatSettings.h"

#include <algorithm>

namespace doda {

namespace {

const platform::TFormatSettings& FormatoBr()
{
    static const platform::TFormatSettings fs = [] {
        platform::TFormatSettings f = platform::TFormatSettings::Brazilian();
        f.DecimalSeparator = u',';
        f.ThousandSeparator = u'.';
        f.DateSeparator = u'/';
        f.TimeSeparator = u':';
        return f;
    }();
    return fs;
}

QString Mascarar(const QString& digitos, const QString& mascara)
{
    QString r;
    qsizetype d = 0;
    for (const QChar c : mascara) {
        if (c == u'#') {
            if (d >= digitos.size())
                break;
            r += digitos[d++];
        } else {
            r += c;
        }
    }
    return r;
}

} // namespace

QString FloatMask(int decimais)
{
    if (decimais < 1)
        return QStringLiteral("0");
    return QStringLiteral(",0.") + QString(decimais, u'0');
}

QString FormatFloatBr(double valor, const QString& mascara)
{
    return platform::FormatFloat(mascara.isEmpty() ? QStringLiteral(",0.00") : mascara, valor, FormatoBr());
}

QString FormatFloatBr(platform::Currency valor, const QString& mascara)
{
    return FormatFloatBr(valor.toDouble(), mascara);
}

QString FormatDateTimeBr(const QDateTime& valor)
{
    if (!valor.isValid())
        return QString();
    return platform::FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), valor, FormatoBr());
}

QString FormatDateBr(const QDateTime& valor, const QString& mascara)
{
    if (!valor.isValid())
        return QString();
    return platform::FormatDateTime(mascara, valor, FormatoBr());
}

QString FormatDateBr(const QDate& valor, const QString& mascara)
{
    if (!valor.isValid())
        return QString();
    return platform::FormatDateTime(mascara, valor, QTime(), FormatoBr());
}

QString FormatarCPF(const QString& documento)
{
    const QString d = OnlyNumber(documento);
    if (d.size() != 11)
        return documento;
    return Mascarar(d, QStringLiteral("###.###.###-##"));
}

QString FormatarCNPJ(const QString& documento)
{
    const QString d = OnlyNumber(documento);
    if (d.size() != 14)
        return documento;
    return Mascarar(d, QStringLiteral("##.###.###/####-##"));
}

QString FormatarCNPJouCPF(const QString& documento)
{
    const QString d = OnlyNumber(documento);
    if (d.size() == 11)
        return FormatarCPF(d);
    if (d.size() == 14)
        return FormatarCNPJ(d);
    return documento;
}

QString FormatarCEP(const QString& cep)
{
    const QString d = OnlyNumber(cep);
    if (d.size() != 8)
        return cep;
    return Mascarar(d, QStringLiteral("#####-###"));
}

QString FormatarFone(const QString& fone)
{
    QString d = OnlyNumber(fone);
    if (d.startsWith(u'0') && d.size() > 11)
        d = d.mid(1);
    switch (d.size()) {
    case 8: return Mascarar(d, QStringLiteral("####-####"));
    case 9: return Mascarar(d, QStringLiteral("#####-####"));
    case 10: return Mascarar(d, QStringLiteral("(##)####-####"));
    case 11: return Mascarar(d, QStringLiteral("(##)#####-####"));
    default: return fone;
    }
}

QString PadSpace(const QString& texto, int tamanho, const QString& separador, QChar preenchimento)
{
    if (tamanho < 0)
        tamanho = 0;
    QString t = texto.trimmed();
    const QStringList partes = separador.isEmpty() ? QStringList{t} : t.split(separador);
    if (partes.size() < 2)
        return t.left(tamanho).leftJustified(tamanho, preenchimento);
    qsizetype semSeparadores = 0;
    for (const QString& p : partes) semSeparadores += p.size();
    const qsizetype vagas = partes.size() - 1;
    const qsizetype brancos = std::max<qsizetype>(tamanho - semSeparadores, vagas > 0 ? 0 : 0);
    const qsizetype porVaga = brancos / vagas;
    const qsizetype resto = brancos % vagas;
    QString r = partes.front();
    for (qsizetype i = 1; i < partes.size(); ++i) {
        // the remainder goes one each to the rightmost separators
        const qsizetype extra = (i - 1) >= vagas - resto ? 1 : 0;
        r += QString(porVaga + extra, preenchimento);
        r += partes[i];
    }
    return r.left(tamanho);
}

QString RemoverQuebraLinhaFinal(const QString& texto)
{
    QString r = texto;
    while (!r.isEmpty() && (r.endsWith(u'\n') || r.endsWith(u'\r'))) r.chop(1);
    return r;
}

QString DefinirNomeArquivo(const QString& pasta, const QString& nomePadrao, const QString& nomePersonalizado,
                           const QString& extensao)
{
    QString nome = nomePersonalizado.trimmed();
    if (nome.isEmpty())
        nome = nomePadrao.trimmed();
    const qsizetype barra = std::max(nome.lastIndexOf(u'/'), nome.lastIndexOf(u'\\'));
    QString pastaFinal = pasta;
    if (barra >= 0) {
        pastaFinal = nome.left(barra + 1);
        nome = nome.mid(barra + 1);
    }
    if (!pastaFinal.isEmpty() && !pastaFinal.endsWith(u'/') && !pastaFinal.endsWith(u'\\'))
        pastaFinal += u'/';
    const qsizetype ponto = nome.lastIndexOf(u'.');
    if (ponto < 0 || ponto == nome.size() - 1) {
        QString ext = extensao;
        if (ext.startsWith(u'.'))
            ext = ext.mid(1);
        if (nome.endsWith(u'.'))
            nome.chop(1);
        nome += u'.' + ext;
    }
    return pastaFinal + nome;
}

QString DateTimeTodh(const QDateTime& valor)
{
    return valor.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

} // namespace doda
