#pragma once
// What every fiscal document component needs before it signs or transmits: the cryptography,
// HTTP and signature libraries, the TLS version and the company's digital certificate with its
// password, kept in section "certificado" of the company's settings file ("cert_" + CNPJ + ".ini",
// or "certificado.ini" without a CNPJ, in the "Configura" folder); and the software house's
// technical-responsible data of the documents, from "softhouse.ini" (section "UF_" + the issuer's
// state: "idcsrt", "csrt", "cnpj", "responsavel", "email", "fone").
//
// The password is stored enciphered with the installation's own key and the file is readable by
// its owner only; it never appears in a log. Every routine reports its failures and returns
// normally. User-interface thread only.
#include <QDateTime>
#include <QString>

namespace doda {
class TDODaDFe;
} // namespace doda

namespace ordavo {

// The component's library, TLS and certificate settings into the file. A certificate file that no
// longer exists and a blank serial number are removed from it.
void DodaCertificadoSalvar(const QString& arquivo, doda::TDODaDFe& componente);
// The file's settings into the component (missing keys: "cryWinCrypt", "httpWinHttp",
// "xsLibXml2", "LT_TLSv1_2", no certificate, no password). Unless silent, says when no
// certificate or no password is configured.
void DodaCertificadoCarregar(const QString& arquivo, doda::TDODaDFe& componente, bool silencioso);
// True when the file names a certificate file or a serial number.
bool DodaCertificadoEstaConfigurado(const QString& arquivo);
// Says when the configured certificate has expired before `agora`'s day, or expires within one
// calendar month of it; a certificate that cannot be read is reported as such.
void DodaCertificadoValidade(const QString& arquivo, const QDateTime& agora = QDateTime::currentDateTime());

// Sets the component's CSRT settings and the technical-responsible group of every document it
// holds.
void DodaSofthouse(doda::TDODaDFe& componente, const QString& uf);

} // namespace ordavo
