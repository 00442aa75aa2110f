#include "doda/dfe/base/DODaLeitor.h"

#include "doda/common/DODaException.h"
#include "doda/dfe/base/DODaUtil.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QTime>

#include <cmath>

namespace doda {

namespace {

const QDate kLeitorDataZero(1899, 12, 30);

// Strict integer of a piece of text; raises the conversion error for anything but digits.
int LeitorInteiro(const QString& t)
{
    bool ok = false;
    const int v = t.toInt(&ok);
    if (!ok || t.isEmpty() || t.at(0).isSpace() || t.back().isSpace())
        throw EDODaException(QStringLiteral("\"%1\" não é um valor inteiro válido").arg(t));
    return v;
}

QDate Data(int ano, int mes, int dia)
{
    const QDate d(ano, mes, dia);
    if (!d.isValid())
        throw EDODaException(QStringLiteral("Data inválida: %1-%2-%3").arg(ano).arg(mes).arg(dia));
    return d;
}

QTime Hora(int h, int m, int s)
{
    const QTime t(h, m, s);
    if (!t.isValid())
        throw EDODaException(QStringLiteral("Hora inválida: %1:%2:%3").arg(h).arg(m).arg(s));
    return t;
}

// Pieces by 1-based position, as the layouts describe them.
QString P(const QString& t, int inicio, int fim)
{
    return t.mid(inicio - 1, fim - inicio + 1);
}

QDateTime LeitorDataHora(const QString& c)
{
    QDate d;
    QString hora;
    int segundosDe = 0;
    if (c.contains(u'/')) {
        d = Data(LeitorInteiro(P(c, 7, 10)), LeitorInteiro(P(c, 4, 5)), LeitorInteiro(P(c, 1, 2)));
        const bool separador = c.size() >= 11 && (c.at(10) == u'T' || c.at(10) == u' ');
        const int h = separador ? 12 : 11;
        hora = c.mid(h - 1);
    } else {
        d = Data(LeitorInteiro(P(c, 1, 4)), LeitorInteiro(P(c, 6, 7)), LeitorInteiro(P(c, 9, 10)));
        hora = c.mid(11);
    }
    if (hora.isEmpty())
        return QDateTime(d, QTime(0, 0));
    const int h = LeitorInteiro(P(hora, 1, 2));
    const int m = LeitorInteiro(P(hora, 4, 5));
    // Seconds only where a ":" announces them: "10:20-03:00" has none, not 3.
    const QString s = P(hora, 7, 8);
    if (P(hora, 6, 6) == u":" && s.size() == 2 && s.at(0).isDigit() && s.at(1).isDigit())
        segundosDe = s.toInt();
    return QDateTime(d, Hora(h, m, segundosDe));
}

QString ListIndexError(int nivel)
{
    return QStringLiteral("Índice da lista fora dos limites (%1)").arg(nivel);
}

} // namespace

TLeitor::TLeitor()
{
    for (int i = 0; i <= 10; ++i)
        FGrupos << QString();
}

bool TLeitor::CarregarArquivo(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw EDODaException(QStringLiteral("Não foi possível abrir o arquivo \"%1\"").arg(caminho));
    QString texto = QString::fromUtf8(f.readAll());
    if (texto.endsWith(u'\n'))
        texto.chop(1);
    Arquivo = texto;
    return true;
}

QString TLeitor::ExtrairGrupo(int nivel, const QString& tagInicio, const QString& tagFim, int item)
{
    if (nivel < 1 || nivel > 10)
        throw EDODaException(ListIndexError(nivel));
    FGrupos[0] = Arquivo;
    const QString inicio = tagInicio.trimmed();
    const QString fim = tagFim.trimmed().isEmpty() ? inicio : tagFim.trimmed();
    QString fonte = FGrupos.at(nivel - 1);
    Grupo.clear();

    const QString fecha = QStringLiteral("</") + fim + u'>';
    const QString fechaPrefixo = QStringLiteral("</") + fim + u':';
    for (int i = 1; i < item; ++i) {
        const qsizetype p = fonte.indexOf(fecha);
        fonte = p < 0 ? QString() : fonte.mid(p + fecha.size());
    }
    // End of the first closing tag in a text, or -1.
    const auto fimDoFechamento = [&](const QString& t, qsizetype desde) -> qsizetype {
        qsizetype p = t.indexOf(fecha, desde);
        if (p >= 0)
            return p + fecha.size();
        p = t.indexOf(fechaPrefixo, desde);
        if (p < 0)
            return -1;
        const qsizetype gt = t.indexOf(u'>', p);
        return gt < 0 ? t.size() : gt + 1;
    };
    const qsizetype corte = fimDoFechamento(fonte, 0);
    if (corte < 0)
        return {};
    fonte.truncate(corte);

    qsizetype ini = fonte.indexOf(u'<' + inicio + u'>');
    if (ini < 0)
        ini = fonte.indexOf(u'<' + inicio + u' ');
    if (ini < 0)
        ini = fonte.indexOf(u'<' + inicio + u':');
    if (ini < 0)
        return {};
    const qsizetype f = fimDoFechamento(fonte, ini);
    if (f < 0)
        return {};
    const QString resultado = fonte.mid(ini, f - ini).trimmed();
    FGrupos[nivel] = resultado;
    Grupo = resultado;
    return resultado;
}

QVariant TLeitor::LerCampo(TTipoCampoXml tipo, const QString& tag, const QString& tagParada)
{
    const QString TAG = tag.trimmed().toUpper();
    const QString alto = Grupo.toUpper();
    const QString abre = u'<' + TAG + u'>';
    const QString fecha = QStringLiteral("</") + TAG + u'>';
    const qsizetype i = alto.indexOf(abre);
    const qsizetype fc = alto.indexOf(fecha);
    qsizetype f = fc;
    const QString parada = tagParada.trimmed().toUpper();
    if (!parada.isEmpty()) {
        f = alto.indexOf(u'<' + parada + u'>');
        if (f < 0)
            f = i;
    }
    QString conteudo;
    if (f >= i && fc >= 0) {
        qsizetype inicio = -1;
        if (i >= 0) {
            inicio = i + abre.size();
        } else {
            // The opening tag carries attributes: the content starts after the last ">" before
            // the closing tag, provided the element is there at all.
            const qsizetype comAtributos = alto.lastIndexOf(u'<' + TAG + u' ', fc);
            if (comAtributos >= 0)
                inicio = alto.lastIndexOf(u'>', fc) + 1;
        }
        if (inicio >= 0) {
            const qsizetype termino = alto.indexOf(fecha, inicio);
            if (termino >= inicio)
                conteudo = Grupo.mid(inicio, termino - inicio).trimmed();
        }
    }

    const auto dataZero = [] { return QVariant(QDateTime(kLeitorDataZero, QTime(0, 0))); };
    switch (tipo) {
    case tcxTexto:
        return DecodeHTMLEntities(conteudo);
    case tcxNumerico:
        return conteudo;
    case tcxInteiro: {
        bool ok = false;
        const int v = OnlyNumber(conteudo).trimmed().toInt(&ok);
        return ok ? v : 0;
    }
    case tcxInteiro64: {
        bool ok = false;
        const qint64 v = OnlyNumber(conteudo).trimmed().toLongLong(&ok);
        return ok ? v : qint64(0);
    }
    case tcxData:
        if (conteudo.isEmpty())
            return dataZero();
        return QDateTime(Data(LeitorInteiro(P(conteudo, 1, 4)), LeitorInteiro(P(conteudo, 6, 7)), LeitorInteiro(P(conteudo, 9, 10))),
                         QTime(0, 0));
    case tcxDataHora:
        if (conteudo.isEmpty())
            return dataZero();
        return LeitorDataHora(conteudo);
    case tcxDecimal1:
    case tcxDecimal2:
    case tcxDecimal3:
    case tcxDecimal4:
    case tcxDecimal5:
    case tcxDecimal6:
    case tcxDecimal7:
    case tcxDecimal8:
    case tcxDecimal10: {
        const int casas = CasasDecimais(tipo);
        if (FloatIsIntString) {
            if (conteudo.isEmpty())
                return 0.0;
            bool ok = false;
            const qint64 inteiro = conteudo.toLongLong(&ok);
            if (!ok || OnlyNumber(conteudo) != conteudo)
                throw EDODaException(QStringLiteral("\"%1\" não é um valor numérico válido").arg(conteudo));
            return double(inteiro) / std::pow(10.0, casas);
        }
        // "." and "," both mark the decimals; all marks but the last are thousands marks.
        QString t = conteudo;
        t.replace(u',', u'.');
        const qsizetype ultima = t.lastIndexOf(u'.');
        if (ultima >= 0)
            t = t.left(ultima).remove(u'.') + t.mid(ultima);
        bool ok = false;
        const double v = t.toDouble(&ok);
        return ok ? v : 0.0;
    }
    case tcxHora:
        if (conteudo.isEmpty())
            return dataZero();
        return QDateTime(kLeitorDataZero, Hora(LeitorInteiro(P(conteudo, 1, 2)), LeitorInteiro(P(conteudo, 4, 5)), LeitorInteiro(P(conteudo, 7, 8))));
    case tcxDataCompacta:
        if (conteudo.isEmpty())
            return dataZero();
        return QDateTime(Data(LeitorInteiro(P(conteudo, 1, 4)), LeitorInteiro(P(conteudo, 5, 6)), LeitorInteiro(P(conteudo, 7, 8))),
                         QTime(0, 0));
    case tcxHoraCompacta:
        if (conteudo.isEmpty())
            return dataZero();
        return QDateTime(kLeitorDataZero, Hora(LeitorInteiro(P(conteudo, 1, 2)), LeitorInteiro(P(conteudo, 3, 4)), LeitorInteiro(P(conteudo, 5, 6))));
    case tcxDataBR:
        if (conteudo.isEmpty())
            return dataZero();
        return QDateTime(Data(LeitorInteiro(P(conteudo, 7, 10)), LeitorInteiro(P(conteudo, 4, 5)), LeitorInteiro(P(conteudo, 1, 2))),
                         QTime(0, 0));
    case tcxDataHoraCompacta:
        if (conteudo.isEmpty())
            return dataZero();
        return QDateTime(Data(LeitorInteiro(P(conteudo, 1, 4)), LeitorInteiro(P(conteudo, 5, 6)), LeitorInteiro(P(conteudo, 7, 8))),
                         Hora(LeitorInteiro(P(conteudo, 9, 10)), LeitorInteiro(P(conteudo, 11, 12)), LeitorInteiro(P(conteudo, 13, 14))));
    case tcxDataCompactaBR:
        if (conteudo.isEmpty())
            return dataZero();
        return QDateTime(Data(LeitorInteiro(P(conteudo, 5, 8)), LeitorInteiro(P(conteudo, 3, 4)), LeitorInteiro(P(conteudo, 1, 2))),
                         QTime(0, 0));
    default:
        throw EDODaException(QStringLiteral("Tag <") + TAG + QStringLiteral("> com conteúdo inválido. ") + conteudo);
    }
}

QVariant TLeitor::LerAtributo(const QString& nomeAtributo, const QString& tag)
{
    const QString nome = nomeAtributo.trimmed();
    if (nome.isEmpty())
        return QString();
    const QString t = tag.trimmed();
    const qsizetype posTag = t.isEmpty() ? -1 : Grupo.indexOf(t);

    // Position just after the attribute name found from `desde`, or -1.
    const auto buscar = [&](qsizetype desde) -> qsizetype {
        if (nome.endsWith(u'=')) {
            const qsizetype p = Grupo.indexOf(nome, desde);
            return p < 0 ? -1 : p + nome.size();
        }
        qsizetype p = Grupo.indexOf(nome + u'=', desde);
        if (p >= 0)
            return p + nome.size();
        p = Grupo.indexOf(nome + u' ', desde);
        return p < 0 ? -1 : p + nome.size();
    };
    qsizetype depois = buscar(0);
    if (posTag >= 0 && depois >= 0 && posTag > depois - nome.size())
        depois = buscar(posTag);
    else if (posTag >= 0 && depois < 0)
        depois = -1;
    if (depois < 0)
        return QString();

    QString resto = Grupo.mid(depois).trimmed();
    const qsizetype aspas = resto.indexOf(u'"');
    const qsizetype apostrofo = resto.indexOf(u'\'');
    QChar marca = u'"';
    if (apostrofo >= 0 && (aspas < 0 || apostrofo < aspas))
        marca = u'\'';
    const qsizetype m1 = resto.indexOf(marca);
    if (m1 < 0)
        return QString();
    resto = resto.mid(m1 + 1).trimmed();
    const qsizetype m2 = resto.indexOf(marca);
    const QString valor = m2 < 0 ? QString() : resto.left(m2);
    if (valor.isEmpty())
        return QString();
    return ReverterFiltroTextoXML(valor);
}

} // namespace doda
