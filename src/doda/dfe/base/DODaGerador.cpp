#include "doda/dfe/base/DODaGerador.h"

#include "doda/common/DODaException.h"
#include "doda/dfe/base/DODaUtil.h"
#include "platform/base/FormatSettings.h"

#include <QDate>
#include <QRegularExpression>
#include <QDateTime>
#include <QTime>

namespace doda {

namespace {

const QDate kDataZero(1899, 12, 30);

// The "|a|b|" list holds an item that the tag text starts with.
bool ListaContem(const QString& lista, const QString& tag)
{
    const QStringList partes = lista.split(u'|');
    // The last part is not followed by a "|"; the first stands before the first "|".
    for (qsizetype i = 1; i + 1 < partes.size(); ++i)
        if (!partes.at(i).isEmpty() && tag.startsWith(partes.at(i)))
            return true;
    return false;
}

QDateTime ParaDataHora(const QVariant& valor)
{
    switch (valor.typeId()) {
    case QMetaType::QDateTime: return valor.toDateTime();
    case QMetaType::QDate: return QDateTime(valor.toDate(), QTime(0, 0));
    case QMetaType::QTime: return QDateTime(kDataZero, valor.toTime());
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: return platform::PascalToDateTime(valor.toDouble());
    default: break;
    }
    const QString texto = valor.toString().trimmed();
    QDateTime dt = QDateTime::fromString(texto, Qt::ISODate);
    if (dt.isValid())
        return dt;
    if (const QDate d = QDate::fromString(texto, Qt::ISODate); d.isValid())
        return QDateTime(d, QTime(0, 0));
    if (platform::TryStrToDateTime(texto, dt))
        return dt;
    throw EDODaException(QStringLiteral("Não foi possível converter o valor \"%1\" em data e hora").arg(texto));
}

bool SoDigitos(const QString& t)
{
    return !t.isEmpty() && OnlyNumber(t) == t;
}

} // namespace

TGerador::TGerador() : FOpcoes(std::make_unique<TGeradorOpcoes>()) {}

void TGerador::EscreverGrupo(const QString& tag, const QString& id, bool identar)
{
    TGeradorOpcoes& op = *FOpcoes;
    const bool fechamento = tag.startsWith(u'/');
    const QString texto = fechamento ? QString(u'/' + Prefixo + tag.mid(1)) : QString(Prefixo + tag);

    // Fixed-layout text: the lines of this group's identifier.
    IDNivel = id.toUpper();
    if (!LayoutArquivoTXT.isEmpty() && !id.isEmpty()) {
        const QString marca = u'<' + IDNivel + u'>';
        for (const QString& linha : LayoutArquivoTXT)
            if (linha.toUpper().contains(marca))
                ArquivoFormatoTXT += linha + u'\r';
    }
    if (!LayoutArquivoTXT.isEmpty() && (texto.contains(QStringLiteral("=\"")) || texto.contains(QStringLiteral("= \"")))) {
        const qsizetype a1 = texto.indexOf(u'"');
        const qsizetype a2 = texto.indexOf(u'"', a1 + 1);
        const qsizetype b = texto.indexOf(u' ');
        const qsizetype igual = b >= 0 ? texto.indexOf(u'=', b) : -1;
        if (a2 > a1 && b >= 0 && igual > b) {
            const QString valor = texto.mid(a1 + 1, a2 - a1 - 1);
            const QString nome = texto.mid(b + 1, igual - b - 1).trimmed();
            const QString marca = u'<' + IDNivel + u'>';
            const QString campo = u'|' + nome.toUpper() + u'\u00A8';
            QStringList linhas = ArquivoFormatoTXT.split(u'\r');
            for (QString& linha : linhas)
                if (linha.toUpper().contains(marca) && linha.contains(campo))
                    linha.replace(linha.indexOf(campo), campo.size(), u'|' + valor);
            ArquivoFormatoTXT = linhas.join(u'\r');
        }
    }

    // Path of open groups.
    if (!ListaContem(TagsIgnoradasNivel, texto)) {
        if (!fechamento) {
            TagNivel += u'<' + texto + u'>';
        } else if (texto.mid(1, 3) == u"det") {
            const qsizetype p = TagNivel.indexOf(QStringLiteral("<det"));
            if (p >= 0)
                TagNivel.truncate(p);
        } else {
            const QString abertura = u'<' + texto.mid(1) + u'>';
            const qsizetype p = TagNivel.indexOf(abertura);
            if (p >= 0)
                TagNivel.remove(p, abertura.size());
        }
    }

    if (identar && fechamento)
        --op.Nivel;
    if (ListaContem(TagsReduzIdentacao, texto))
        --op.Nivel;

    if (op.IdentarXML)
        ArquivoFormatoXML += QString(qMax(0, op.Nivel * op.TamanhoIdentacao), u' ') + u'<' + texto
                             + QStringLiteral(">\r\n");
    else
        ArquivoFormatoXML += u'<' + texto + u'>';

    if (identar && !fechamento)
        ++op.Nivel;
}

void TGerador::GerarCampo(TTipoCampoXml tipo, const QString& id, const QString& tag, int min, int max,
                          int ocorrencias, const QVariant& valor, const QString& descricao, bool filtro,
                          const QString& atributo)
{
    if (ocorrencias < 0)
        return;
    TGeradorOpcoes& op = *FOpcoes;
    const QString ID = id.trimmed();
    QString atrib = atributo.trimmed();
    const QString TAG = Prefixo + tag.trimmed();

    QString conteudo;
    bool vazio = false;
    const int casas = CasasDecimais(tipo);

    switch (tipo) {
    case tcxTexto:
        conteudo = valor.toString().trimmed();
        vazio = conteudo.isEmpty();
        break;
    case tcxTextoLivre:
        conteudo = valor.toString();
        vazio = conteudo.isEmpty();
        break;
    case tcxTextoZeros:
        conteudo = valor.toString().trimmed();
        vazio = conteudo.isEmpty();
        if (conteudo.size() < min)
            conteudo = QString(min - conteudo.size(), u'0') + conteudo;
        break;
    case tcxInteiro:
    case tcxInteiro64: {
        bool ok = false;
        const QString t = valor.toString();
        if (tipo == tcxInteiro) {
            const int v = t.toInt(&ok);
            conteudo = ok ? QString::number(v) : QStringLiteral("0");
        } else {
            const qint64 v = t.toLongLong(&ok);
            conteudo = ok ? QString::number(v) : QStringLiteral("0");
        }
        vazio = conteudo == u"0" && ocorrencias == 0;
        if (conteudo.size() < min)
            conteudo = QString(min - conteudo.size(), u'0') + conteudo;
        break;
    }
    case tcxNumerico:
        conteudo = valor.isNull() ? QString() : valor.toString().trimmed();
        vazio = conteudo.isEmpty();
        if (!SoDigitos(conteudo))
            IncluirAlerta(ID, TAG, QStringLiteral("Conteúdo inválido"), descricao);
        break;
    case tcxDecimal1:
    case tcxDecimal2:
    case tcxDecimal3:
    case tcxDecimal4:
    case tcxDecimal5:
    case tcxDecimal6:
    case tcxDecimal8:
    case tcxDecimal10: {
        if (!op.SuprimirDecimais) {
            ++min;
            ++max;
        }
        bool ok = false;
        double numero = valor.isNull() ? 0.0 : valor.toDouble(&ok);
        platform::TFormatSettings fs = platform::TFormatSettings::Brazilian();
        fs.DecimalSeparator = op.DecimalChar;
        fs.ThousandSeparator = QChar();
        if (!ok) {
            numero = 0;
            conteudo = QStringLiteral("0.00");
        } else {
            conteudo = platform::FormatFloat(QStringLiteral("0.") + QString(casas, u'0'), numero, fs);
        }
        vazio = numero == 0 && ocorrencias == 0;
        const qsizetype marca = conteudo.indexOf(op.DecimalChar);
        bool okExcesso = false;
        const qint64 excesso = conteudo.mid((marca < 0 ? 0 : marca + 1) + casas, 10).toLongLong(&okExcesso);
        if (okExcesso && excesso > 0)
            IncluirAlerta(ID, TAG, QStringLiteral("Numero máximo de casas decimais permitidas ") + QString::number(casas),
                          descricao);
        if (op.SuprimirDecimais && ok && numero == qint64(numero))
            conteudo = QString::number(qint64(numero));
        if (conteudo.size() < min)
            conteudo = QString(min - conteudo.size(), u'0') + conteudo;
        break;
    }
    case tcxData:
    case tcxDataCompacta:
    case tcxDataBR: {
        const QDateTime dt = ParaDataHora(valor);
        const QDate d = dt.date();
        vazio = !d.isValid() || d == kDataZero;
        if (tipo == tcxDataBR)
            conteudo = d.toString(QStringLiteral("dd/MM/yyyy"));
        else
            conteudo = d.toString(tipo == tcxData ? QStringLiteral("yyyy-MM-dd") : QStringLiteral("yyyyMMdd"));
        break;
    }
    case tcxDataHora:
    case tcxDataHoraCompacta: {
        const QDateTime dt = ParaDataHora(valor);
        vazio = !dt.date().isValid() || dt.date() == kDataZero;
        conteudo = dt.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
        if (tipo == tcxDataHoraCompacta)
            conteudo = OnlyNumber(conteudo);
        break;
    }
    case tcxHora:
    case tcxHoraCompacta: {
        const QTime t = ParaDataHora(valor).time();
        vazio = !t.isValid() || (t.hour() == 0 && t.minute() == 0 && t.second() == 0);
        conteudo = (t.isValid() ? t : QTime(0, 0)).toString(QStringLiteral("HH:mm:ss"));
        if (tipo == tcxHoraCompacta)
            conteudo = OnlyNumber(conteudo);
        break;
    }
    case tcxLogico:
        conteudo = valor.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        break;
    default: // tcxDecimal7, tcxDataCompactaBR and the tree-only types have no rendering here
        break;
    }

    // At most one message.
    QString msg;
    const QString nenhum = QStringLiteral("Nenhum valor informado");
    if (ocorrencias == 1 && vazio && min > 0)
        msg = nenhum;
    else if (!conteudo.isEmpty() && conteudo.size() < min)
        msg = QStringLiteral("Tamanho menor que o mínimo permitido");
    if (conteudo.size() > max)
        msg = QStringLiteral("Tamanho maior que o máximo permitido");
    if (!msg.isEmpty() && msg != nenhum && !vazio)
        msg += QStringLiteral(" [") + valor.toString() + u']';
    IncluirAlerta(ID, TAG, msg, descricao);

    if (op.SomenteValidar)
        return;

    // Fixed-layout text.
    if (!LayoutArquivoTXT.isEmpty()) {
        const QString marca = u'<' + IDNivel + u'>';
        const QString campo = u'|' + tag.trimmed().toUpper() + u'\u00A8';
        QStringList linhas = ArquivoFormatoTXT.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
        for (QString& linha : linhas) {
            if (linha.toUpper().contains(marca) && linha.toUpper().contains(campo)) {
                const qsizetype p = linha.indexOf(campo);
                if (p >= 0)
                    linha.replace(p, campo.size(), u'|' + (vazio ? QString() : conteudo));
            }
        }
        ArquivoFormatoTXT = linhas.join(QStringLiteral("\r\n"));
    }

    if (!atrib.isEmpty())
        atrib = u' ' + atrib;
    const QString recuo = op.IdentarXML ? QString(qMax(0, op.Nivel * op.TamanhoIdentacao), u' ') : QString();
    const QString fim = op.IdentarXML ? QStringLiteral("\r\n") : QString();

    if (ocorrencias == 1 && vazio) {
        if (op.TagVaziaNoFormatoResumido)
            ArquivoFormatoXML += recuo + u'<' + TAG + atrib + QStringLiteral("/>") + fim;
        else
            ArquivoFormatoXML += recuo + u'<' + TAG + atrib + QStringLiteral("></") + TAG + u'>' + fim;
    } else if (ocorrencias == 1 || !vazio) {
        const QString texto = filtro ? FiltrarTextoXML(op.RetirarEspacos, conteudo, op.RetirarAcentos, true,
                                                       op.QuebraLinha)
                                     : conteudo;
        ArquivoFormatoXML += recuo + u'<' + TAG + atrib + u'>' + texto + QStringLiteral("</") + TAG + u'>' + fim;
    }
}

void TGerador::IncluirAlerta(const QString& id, const QString& tag, const QString& msg, const QString& descricao)
{
    if (msg.trimmed().isEmpty())
        return;
    QString alerta = FOpcoes->FormatoAlerta;
    alerta.replace(QStringLiteral("%TAGNIVEL%"), TagNivel);
    alerta.replace(QStringLiteral("%TAG%"), tag);
    alerta.replace(QStringLiteral("%ID%"), id);
    alerta.replace(QStringLiteral("%MSG%"), msg);
    alerta.replace(QStringLiteral("%DESCRICAO%"), descricao.trimmed());
    ListaDeAlertas << alerta;
}

void TGerador::EscreverTexto(const QString& texto)
{
    ArquivoFormatoXML += texto;
}

} // namespace doda
