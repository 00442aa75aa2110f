#pragma once
// TinutNFe: a request to void ("inutilizar") a range of NF-e or NFC-e numbers of a series. It
// builds the "inutNFe" element that the voiding service signs (over "infInut") and sends, and reads
// back a stored request, a processed voiding ("procInutNFe") or an answer, copying the authority's
// answer into retInutNFe.
#include "doda/dfe/base/DODaXmlBase.h"
#include "doda/dfe/nfe/DODaNFeConsultas.h"

#include <QString>

namespace doda {

class TinutNFe {
public:
    TDODaTipoAmbiente tpAmb = TDODaTipoAmbiente::taProducao;
    int cUF = 0;
    int ano = 0; // four or two digits; GerarXML keeps two
    QString CNPJ; // CNPJ, or CPF
    int mod = 0;
    int serie = 0;
    int nNFIni = 0;
    int nNFFin = 0;
    QString xJust;
    QString Id;
    QString versao;
    TOwned<TRetInutNFe> retInutNFe = std::make_unique<TRetInutNFe>();
    TOwned<TSignature> Signature = std::make_unique<TSignature>();
    QString XML;     // the text last read
    QString MsgErro; // why the last read returned false

    // The request text; sets Id and shortens a four-digit ano to two digits.
    QString GerarXML();
    // The file's text through LerXMLFromString; raises EDODaException for a missing or oversized file.
    bool LerXML(const QString& arquivo);
    // False when the text cannot be read (malformed, hostile, an unknown environment code); XML is
    // only replaced by a text that parsed.
    bool LerXMLFromString(const QString& xml);
};

} // namespace doda
