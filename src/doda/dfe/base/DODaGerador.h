#pragma once
// The tag-by-tag XML generator of the older document layouts: a writer calls it element by element
// in document order and it appends text to a growing XML string, formatting each value by its
// field type and recording every size, format or occurrence problem as an alert. It can fill a
// fixed-layout text file from a layout description at the same time.
#include "doda/dfe/base/DODaXmlBase.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace doda {

class TGeradorOpcoes {
public:
    bool SomenteValidar = false;
    bool RetirarEspacos = true;
    bool RetirarAcentos = true;
    bool IdentarXML = false;
    int TamanhoIdentacao = 3;
    bool SuprimirDecimais = false;
    bool TagVaziaNoFormatoResumido = true;
    QString FormatoAlerta = QStringLiteral("TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.");
    QChar DecimalChar = u'.';
    QString QuebraLinha;
    // Current indentation level, raised and lowered as groups open and close.
    int Nivel = 0;
};

class TGerador {
public:
    TGerador();
    TGerador(const TGerador&) = delete;
    TGerador& operator=(const TGerador&) = delete;

    QString ArquivoFormatoXML;
    QString ArquivoFormatoTXT;
    QString IDNivel;
    QStringList ListaDeAlertas;
    QStringList LayoutArquivoTXT;
    QString Prefixo;

    TGeradorOpcoes& Opcoes() { return *FOpcoes; }
    const TGeradorOpcoes& Opcoes() const { return *FOpcoes; }

    // Path of the open groups (their opening tags, brackets and attributes included).
    QString TagNivel;
    // Lists of tag-text beginnings written "|item|item|": groups left out of TagNivel, and
    // groups that lower the indentation level by one more.
    QString TagsIgnoradasNivel;
    QString TagsReduzIdentacao;

    // Opening ("tag attr=\"v\""), closing ("/tag") or self-closing ("tag attr=\"v\" /") group tag.
    void EscreverGrupo(const QString& tag, const QString& id = QString(), bool identar = true);
    // One simple element. Occurrences: 1 required, 0 optional, negative switched off.
    // A date or time type given a value that is not a date raises EDODaException.
    void GerarCampo(TTipoCampoXml tipo, const QString& id, const QString& tag, int min, int max, int ocorrencias,
                    const QVariant& valor, const QString& descricao = QString(), bool filtro = true,
                    const QString& atributo = QString());
    void IncluirAlerta(const QString& id, const QString& tag, const QString& msg, const QString& descricao);
    void EscreverTexto(const QString& texto);

private:
    std::unique_ptr<TGeradorOpcoes> FOpcoes;
};

} // namespace doda
