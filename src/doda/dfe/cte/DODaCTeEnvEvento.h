#pragma once
// TEventoCTe: the CT-e event batch of the component and the writer of the event request
// "eventoCTe" (the first event of the batch; no lot wrapper). Content problems are alerts of the
// writer, never exceptions. Stored event files ("eventoCTe" or "procEventoCTe") load back into it.
#include "doda/dfe/base/DODaXmlWriter.h"
#include "doda/dfe/cte/DODaCTeEventoClass.h"

namespace doda::cte {

class TEventoCTe : public TDODaXmlWriter {
public:
    using No = std::unique_ptr<TDODaXmlNode>;

    TEventoCTe();

    qint64 idLote = 0;
    TOwned<TInfEventoCollection> Evento = std::make_unique<TInfEventoCollection>();
    QString Versao = QStringLiteral("4.00");
    QString Xml;
    TVersaoCTe VersaoDF = TVersaoCTe::ve400;

    std::unique_ptr<TDODaXmlWriterOptions> CriarOpcoes() override;
    // Writes event 0 (there must be one) into Xml, without line breaks, and stores its Id.
    bool MontarDocumento() override;

    // Appends one event read from the file or text (also when reading failed); false when the
    // text could not be read.
    bool LerXML(const QString& arquivo);
    bool LerXMLFromString(const QString& xml);

private:
    No Campo(TTipoCampoXml tipo, const char* id, const char* tag, int min, int max, int oc, const QVariant& valor,
             const char* descricao = "");
    void Limite(const char* tag, int quantidade, int maximo);
    No GerarInfEvento(TInfEvento& ev);
    No GerarDetEvento(const TInfEvento& ev);
    No GerarRemDest(const char* nome, const TInfRemDest& p, const char* idCNPJ, const char* idCPF, const char* idIE,
                    const char* idUF, const char* idNome);
    void GerarIE(TDODaXmlNode& pai, const char* id, const QString& ie, const QString& uf);
    void GerarInfEntrega(TDODaXmlNode& g, const TDetEvento& d);
    QString DataHoraUF(const QDateTime& d, const QString& uf) const;
};

} // namespace doda::cte
