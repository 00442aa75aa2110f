#pragma once
// TProcCTe: the authorisation protocol of one CT-e and the builder of its processed document.
// Inside TCTe it holds the protocol read from a processed file or an answer; as a builder it joins
// a signed document and its "protCTe" into "cteProc", "cteOSProc", "GTVeProc" or "cteSimpProc"
// (chosen by the key's model and the document's root). Problems are alerts of Gerador, never
// exceptions: with any alert nothing is written and GerarXML gives false.
//
//   TProcCTe p;
//   p.XMLCTe = assinado;          // the signed document, without declaration
//   p.XMLProtocolo = protCTe;     // the "protCTe" element of the answer
//   p.Versao = QStringLiteral("4.00");
//   if (p.GerarXML()) arquivo = p.Gerador->ArquivoFormatoXML;
#include "doda/dfe/base/DODaDFeComumProc.h"
#include "doda/dfe/base/DODaGerador.h"

#include <QString>

#include <memory>

namespace doda::cte {

class TProcCTe : public TProcDFe {
public:
    TProcCTe();

    TOwned<TGerador> Gerador = std::make_unique<TGerador>();
    // The CT-e names of the shared protocol fields.
    QString& ArquivoCTe = ArquivoDFe;
    QString& ArquivoRetSituacao = ArquivoRetConsSit;
    QString& chCTe = chDFe;
    QString& Versao = versao;
    QString& XMLCTe = XmlDFe;
    QString& XMLProtocolo = XmlProt;
    QString Id; // "Id" of infProt

    // True when no alert was recorded; the processed document is Gerador->ArquivoFormatoXML.
    bool GerarXML();

private:
    QString ProtocoloDosCampos() const;
    void LerArquivos();
};

} // namespace doda::cte
