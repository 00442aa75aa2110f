#pragma once
// TRetEventoNFe reads the authority's answer to an event batch ("retEnvEvento") into the batch
// status and one result per event, and reads stored event documents (a single "evento", an
// "envEvento" batch, a "procEventoNFe" document or its "NFeDFe" wrapper) into the event model.
//
// The text comes from outside: a malformed or hostile text (DTD, entities, excessive depth or size
// are refused by the platform's XML reader) or a code outside its table makes LerXml return false
// with the reason in MsgErro.
#include "doda/dfe/base/DODaXmlBase.h"
#include "doda/dfe/nfe/DODaNFeEventoClass.h"

#include <QString>

namespace doda {

class TRetEventoNFe {
public:
    qint64 idLote = 0;
    QString versao;
    TDODaTipoAmbiente tpAmb = TDODaTipoAmbiente::taProducao;
    QString verAplic;
    int cStat = 0;
    int cOrgao = 0;
    QString xMotivo;
    TOwned<TRetInfEventoCollection> retEvento = std::make_unique<TRetInfEventoCollection>();
    TOwned<TInfEvento> InfEvento = std::make_unique<TInfEvento>();
    TOwned<TSignature> Signature = std::make_unique<TSignature>();
    QString XML;        // kept for the caller; LerXml neither reads nor changes it
    QString XmlRetorno; // the text to read
    QString MsgErro;    // why the last LerXml returned false

    // Adds results to retEvento (earlier ones stay) and overwrites the other fields. False for an
    // empty text and for any failure, with the fields as far as they were filled.
    bool LerXml();
};

} // namespace doda
