#pragma once
// The signature of the fiscal documents this installation receives (a supplier's NF-e read by the
// purchase import), checked against the installation's trust store.
#include "platform/net/DFeVerificacao.h"

#include <QString>

namespace ordavo {

// The folder of the certificate authorities a received document's signer must chain to (PEM or DER
// files): "internet.ini" [dfe] "autoridades" when set, else the folder "autoridades" of "Configura".
// Until authorities are placed there no signer is trusted: signatures that hold are reported
// untrusted, never valid.
QString DFePastaAutoridades();

// A received NF-e (an "NFe" element, or one inside "nfeProc" or "procNFe") checked where the NF-e
// reader reads it, against DFePastaAutoridades(). With `cnpjEmitente` (an issuer with a CNPJ) the
// signer's certificate must be of the issuer's company. The reason of every answer but saValida is
// in `motivo`.
platform::TStatusAssinatura NFeAssinaturaRecebida(const QString& xml, bool cnpjEmitente, QString& motivo);

} // namespace ordavo
