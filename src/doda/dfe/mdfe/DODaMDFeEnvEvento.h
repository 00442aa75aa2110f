#pragma once
// TEventoMDFe: the MDF-e event request. It holds the events the application wants to send and
// writes the first one as the request document eventoMDFe (no lot wrapper). Content problems are
// alerts of the writer, never exceptions.
#include "doda/dfe/base/DODaXmlWriter.h"
#include "doda/dfe/mdfe/DODaMDFeEventoClass.h"

namespace doda::mdfe {

class TEventoMDFe : public TDODaXmlWriter {
public:
    using No = std::unique_ptr<TDODaXmlNode>;

    TEventoMDFe();

    qint64 idLote = 0;
    TOwned<mdfe::TInfEventoCollection> Evento = std::make_unique<mdfe::TInfEventoCollection>();
    QString Versao = QStringLiteral("3.00");
    QString Xml;

    std::unique_ptr<TDODaXmlWriterOptions> CriarOpcoes() override;
    // Writes event 0 (there must be one) into Xml, without line breaks, and stores its Id.
    bool MontarDocumento() override;
    bool GerarXml() { return MontarDocumento(); }

private:
    No Campo(TTipoCampoXml tipo, const char* id, const char* tag, int min, int max, int oc, const QVariant& valor,
             const char* descricao = "");
    void Limite(const char* tag, int quantidade);
    No GerarInfEvento(mdfe::TInfEvento& ev);
    No GerarDetEvento(const mdfe::TInfEvento& ev);
    No GerarInfPag(const mdfe::TinfPagCollectionItem& pag);
};

} // namespace doda::mdfe

namespace doda {
using mdfe::TEventoMDFe;
} // namespace doda
