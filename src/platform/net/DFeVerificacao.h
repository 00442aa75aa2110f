#pragma once
// The signature of a received fiscal document (NF-e, events), checked for what its reader relies on:
// - the element read is the one at `caminho` (local names from the document element down, each
//   step the first child of that name, as the readers find it: "NFe/infNFe", "nfeProc/NFe/infNFe",
//   "procEventoNFe/evento/infEvento"), its Id occurs once in the document, and the Signature beside
//   it has one Reference, to that Id, with only the enveloped-signature and canonicalisation
//   transforms;
// - the digest and the signature hold;
// - when `caminhoCNPJ` is given (below the element, "emit/CNPJ"), the signing certificate's CNPJ is
//   of that company: the same base (first eight digits), since a company's certificate signs for its
//   branches;
// - the signing certificate chains to an authority of `pastaConfiaveis` (a folder of PEM or DER
//   certificates, the installation's trust store): a signature that holds by a signer that does not
//   chain there is saNaoConfiavel, never saValida.
// The reason of every answer but saValida is in MsgErro.
#include <QString>

namespace platform {

enum class TStatusAssinatura { saValida, saInvalida, saNaoConfiavel };

TStatusAssinatura VerificarAssinaturaRecebida(const QString& ConteudoXML, const QString& caminho,
                                              const QString& caminhoCNPJ, const QString& pastaConfiaveis,
                                              QString& MsgErro);

} // namespace platform
