#include "doda/dfe/base/DODaGerador.h"

#include "doda/dfe/base/DODaCampoXml.h"
#include "doda/dfe/base/DODaUtil.h"

#include <QRegularExpression>

namespace doda {

namespace {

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

    TOpcoesCampoXml formato;
    formato.Escritor = TEscritorXml::exGerador;
    formato.Ocorrencias = ocorrencias;
    formato.DecimalChar = op.DecimalChar;
    formato.SuprimirDecimais = op.SuprimirDecimais;
    const TCampoXml campo = FormatarCampo(tipo, valor, min, max, formato);
    const QString& conteudo = campo.Conteudo;
    const bool vazio = campo.Vazio;
    for (const QString& msg : campo.Alertas)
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
