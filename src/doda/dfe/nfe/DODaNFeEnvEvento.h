#pragma once
// TEventoNFe: a batch of NF-e events (cancellation, correction letter, recipient manifestations,
// EPEC, delivery proof and failure, financial reconciliation, the tax-reform events...) and the
// event request document "envEvento" built from it, which the event service signs (one signature
// per "evento", over its "infEvento") and sends. It also loads stored event XML back into its list.
//
// Building never raises for content: every rule the layout sets (sizes, required values, CNPJ,
// CPF and key checks, list lengths) that a value breaks becomes an alert in ListaDeAlertas, and the
// element is written all the same.
#include "doda/dfe/base/DODaXmlBase.h"
#include "doda/dfe/base/DODaXmlWriter.h"
#include "doda/dfe/nfe/DODaNFeEventoClass.h"

#include <QString>

#include <memory>
#include <vector>

namespace doda {

class TInfEventoCollectionItem {
public:
    TOwned<TInfEvento> InfEvento = std::make_unique<TInfEvento>();
    TOwned<TSignature> Signature = std::make_unique<TSignature>();
    TOwned<TRetInfEvento> RetInfEvento = std::make_unique<TRetInfEvento>();
    QString XML; // the text the entry was loaded from; empty for an entry built in memory
};
using TInfEventoCollection = TDODaObjectList<TInfEventoCollectionItem>;

class TEventoNFe : public TDODaXmlWriter {
public:
    TEventoNFe();
    ~TEventoNFe() override;

    qint64 idLote = 0;
    TOwned<TInfEventoCollection> Evento = std::make_unique<TInfEventoCollection>();
    QString Versao; // versao of envEvento, evento and detEvento, and the text of verEvento
    QString Xml;    // the last document built, without line breaks

    std::unique_ptr<TDODaXmlWriterOptions> CriarOpcoes() override;
    TDODaXmlWriterOptions& GetOpcoes() { return Opcoes(); }
    // Builds envEvento from idLote, Versao and the entries (rewriting every entry's Id), stores it
    // in Xml and returns true.
    bool MontarDocumento() override;
    // Appends one entry holding the event read from the text (also when it cannot be read); the
    // result is whether it was read, the reason in MsgErro.
    bool LerXMLFromString(const QString& xml);
    // The file's text through LerXMLFromString; raises EDODaException for a missing or oversized file.
    bool LerXML(const QString& arquivo);
    QString MsgErro;

private:
    using TNo = std::unique_ptr<TDODaXmlNode>;
    void Campo(TDODaXmlNode* pai, TTipoCampoXml tipo, const char* id, const char* tag, int min, int max,
               int ocorrencia, const QVariant& valor, const QString& descricao = QString());
    void AlertaOcorrencias(const char* tag, int quantidade, int maximo);
    TNo NovoDetEvento(int i, const char* idDesc);
    void BlocoAutor(TDODaXmlNode* det, const TDetEvento& d, const char* id1, const char* id2, const char* id3,
                    const QString& tpAutor);
    void DocumentoDest(TDODaXmlNode* pai, const TDestinatario& dest);

    std::vector<TNo> EscreverEventos();
    TNo EscreverInfEvento(int i);
    TNo EscreverDetalhe(int i);

    TNo EscreverDetCCe(int i);
    TNo EscreverDetCancelamento(int i);
    TNo EscreverDetManifestacao(int i);
    TNo EscreverDetEPEC(int i);
    TNo EscreverDestEPECNFe(const TInfEventoCollectionItem& item);
    TNo EscreverDestEPECNFCe(const TInfEventoCollectionItem& item);
    TNo EscreverDetPedProrrog(int i);
    TNo EscreverDetCanPedProrrog(int i);
    TNo EscreverDetCancSubst(int i);
    TNo EscreverDetComprEntrega(int i);
    TNo EscreverDetCancComprEntrega(int i);
    TNo EscreverDetAtorInteressado(int i);
    TNo EscreverDetInsucessoEntrega(int i);
    TNo EscreverDetCancInsucessoEntrega(int i);
    TNo EscreverDetConcFinanceira(int i);
    TNo EscreverDetCancConcFinanceira(int i);
    TNo EscreverDetCancGenerico(int i);
    // The tax-reform events and the delivery-forecast update.
    TNo EscreverDetReforma(int i);
    void EscreverItensReforma(TDODaXmlNode* det, const TDetEvento& d, TDODaTipoEvento tipo);
};

} // namespace doda
