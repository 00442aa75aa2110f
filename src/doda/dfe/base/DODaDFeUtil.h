#pragma once
// Free functions shared by every fiscal document: the 44-digit access key (build, check, take
// apart, format), checks of the codes the layouts carry, the empty XML-DSig signature template,
// the Id a signature references, namespaces of elements, and the Base64 SHA-1 hashes.
#include "doda/dfe/base/DODaUtil.h"

#include <QDateTime>
#include <QIODevice>
#include <QString>

namespace doda {

// Digest kinds of the signing step.
enum class TSSLDgst { dgstMD2, dgstMD4, dgstMD5, dgstRMD160, dgstSHA, dgstSHA1, dgstSHA256, dgstSHA512 };

// Access key ----------------------------------------------------------------------------------

// The 44-character key. codigoNumerico: 0 or -1 draws one, below -1 writes zeros;
// digitoSite -1 means none (then the code takes 8 digits, else 7 after the site digit).
QString MontarChaveAcesso(int AUF, const QDateTime& ADataEmissao, const QString& ACNPJ, int AModelo,
                          int ASerie, int ANumero, int ATipoEmissao, int ACodigo, int ADigitoSite = -1);
// A random code of at most `tamanho` digits, different from the number and from the forbidden
// codes of that length.
int GerarCodigoNumerico(int numeroDoDocumento, int tamanho = 8);
// The check digit of a 43-character key (prefix ignored); false and 0 otherwise.
bool DigitoVerificadorChave(int& digito, const QString& chave);
// Convenience form: the digit, or -1 when the key does not have 43 characters.
int DigitoVerificadorChave(const QString& chave);
bool ChaveAcessoValida(const QString& chave);
QString ChaveSemPrefixo(const QString& chave);
QString ModeloDaChave(const QString& chave);
int UFDaChave(const QString& chave);
int SerieDaChave(const QString& chave);
int TipoEmissaoDaChave(const QString& chave);
int CodigoNumericoDaChave(const QString& chave);
int DigitoDaChave(const QString& chave);
QString CNPJCPFDaChave(const QString& chave);
QString FormatarChaveEmBlocos(const QString& chave);
QString FormatarNumeroEmTrios(const QString& numero);

// Checks ----------------------------------------------------------------------------------------

bool CodigoUFValido(int codigo);
bool SiglaUFValida(const QString& sigla);
bool AAMMValido(const QString& aamm);
bool CodigoMunicipioValido(int codigo);
QString CalcularDigitoMunicipio(const QString& codigo);
// 1: listed without check digit; 0: the check digit is right; -1: invalid.
int CodigoPaisValido(int codigo);
bool ItemListaServicoValido(int item);
bool ModeloNFReferenciadaValido(int modelo, double versao);
bool CNPJValido(const QString& documento);
bool CPFValido(const QString& documento);
bool CNPJouCPFValido(const QString& documento);
bool IEValida(const QString& ie, const QString& uf);
bool GTINValido(const QString& gtin);
bool PrefixoGTINValido(const QString& gtin);
bool InscricaoSuframaValida(const QString& inscricao);
bool NumeroREValido(const QString& numero);
bool NumeroDrawbackValido(const QString& numero);
bool NumeroRECOPIValido(const QString& numero);
bool CodigoNVEValido(const QString& codigo);
bool ApenasDigitos(const QString& texto);
bool XmlTemAssinatura(const QString& xml);

// Signature and XML text ----------------------------------------------------------------------

QString GerarModeloAssinatura(const QString& URI = QString(), bool comCertificado = true,
                              const QString& idSignature = QString(), TSSLDgst digest = TSSLDgst::dgstSHA1,
                              const QString& idSignatureValue = QString(), bool canonicalizacaoExclusiva = false);
// Raises EDODaException when the quotes around the value are missing.
QString ObterURIDoId(const QString& xml, const QString& nomeElemento, const QString& idAttr = QString());
QString ExtrairElementoComNamespace(const QString& xml, const QString& nomeElemento, const QString& namespaceURI);

// Hashes and time -----------------------------------------------------------------------------

QString HashResponsavelTecnico(const QString& CSRT, const QString& chave);
// Raises EDODaException "Dados não especificados" for an empty stream.
QString CalcularHashStream(QIODevice& stream, const QString& prefixo = QString());
// Raises EDODaException for an empty name or a missing file.
QString CalcularHashArquivo(const QString& arquivo, const QString& prefixo = QString());
// The current date-time moved to the UTC offset of the state `uf` unless the configuration
// follows the system's time zone.
QDateTime DataHoraDoFuso(const TTimeZoneConf& conf, const QString& uf);
QString AjustarNumeroEndereco(bool completar, const QString& numero);

} // namespace doda
