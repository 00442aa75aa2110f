#pragma once
// Base of every tree-based document writer. A derived writer builds its document element by
// element; each simple element goes through EscreverCampo, which formats the value by its field
// type, checks it against the layout's size and occurrence rules, records every problem as a text
// in ListaDeAlertas and creates the element all the same. A document is valid when the list is
// empty. Writers never raise for content.
#include "doda/dfe/base/DODaXml.h"
#include "doda/dfe/base/DODaXmlBase.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace doda {

class TDODaXmlWriterOptions {
public:
    virtual ~TDODaXmlWriterOptions() = default;

    QChar DecimalChar = QLatin1Char('.'); // decimal mark of written decimal values
    bool SomenteValidar = false;          // check and record alerts, create no elements
    bool RetirarEspacos = true;           // collapse repeated blanks in normalised texts
    bool RetirarAcentos = true;           // remove accents in normalised texts
    bool IdentarXML = false;              // set from the settings; not read by the base
    bool SuprimirDecimais = false;        // write whole decimal values without decimals
    bool SomenteLatin1 = false;           // normalised texts limited to Latin-1 (TextoLatin1)
    QString FormatoAlerta = QStringLiteral("TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.");
    QString QuebraLinha = QStringLiteral(";"); // what line breaks inside normalised texts become
};

class TDODaXmlWriter {
public:
    TDODaXmlWriter();
    virtual ~TDODaXmlWriter();
    TDODaXmlWriter(const TDODaXmlWriter&) = delete;
    TDODaXmlWriter& operator=(const TDODaXmlWriter&) = delete;

    QStringList ListaDeAlertas;
    QString Prefixo; // when set, CriarElemento names every element Prefixo + ":" + name

    // Serialised without the XML declaration and with empty elements as an opening and a closing
    // tag, not indented.
    TDODaXmlDocument& Documento() { return *m_documento; }
    // The options object, made by CriarOpcoes on first use.
    TDODaXmlWriterOptions& Opcoes();

    // A new, unattached element of Documento.
    virtual std::unique_ptr<TDODaXmlNode> CriarElemento(const QString& nome, const QString& namespaceUri = QString(),
                                                        const QString& prefixo = QString());
    // Occurrence: 1 required, 0 optional, negative switches the field off. The attribute text is
    // empty or "name=value" (the value may stand in double quotes). The element is not attached.
    virtual std::unique_ptr<TDODaXmlNode> EscreverCampo(TTipoCampoXml tipo, const QString& id, const QString& tag,
                                                        qint16 minimo, qint16 maximo, qint16 ocorrencia,
                                                        const QVariant& valor, const QString& descricao = QString(),
                                                        bool normalizar = true, const QString& atributo = QString());
    virtual std::unique_ptr<TDODaXmlWriterOptions> CriarOpcoes() = 0;
    virtual bool MontarDocumento() = 0;

    std::unique_ptr<TDODaXmlNode> EscreverCNPJCPF(const QString& idCNPJ, const QString& idCPF, const QString& documento,
                                                  bool obrigatorio = true, bool preencherZeros = true);
    std::unique_ptr<TDODaXmlNode> EscreverCNPJ(const QString& id, const QString& documento, int codigoPais,
                                               bool obrigatorio = true);
    void RegistrarAlerta(const QString& id, const QString& tag, const QString& descricao, const QString& alerta);
    // A new, unattached XML-DSig Signature element with the signature's values.
    std::unique_ptr<TDODaXmlNode> CriarNoAssinatura(const TSignature& signature);

private:
    std::unique_ptr<TDODaXmlDocument> m_documento;
    std::unique_ptr<TDODaXmlWriterOptions> m_opcoes;
};

} // namespace doda
