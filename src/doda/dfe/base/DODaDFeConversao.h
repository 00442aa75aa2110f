#pragma once
// Enumerations shared by every electronic fiscal document (NF-e, NFC-e, CT-e, MDF-e, NFS-e and the
// tax-reform groups) and their conversion to and from the codes the XML layouts carry.
//
// Naming of a family with stem X: XToStr (value -> code), TryStrToX (code -> value, false on an
// unknown code, the out value untouched), StrToX (code -> value, raises EDODaException
// "Valor string inválido para <type>: <text>"), XToDescricao (printable text).
// Codes are compared exactly: letter case counts and nothing is trimmed. The empty code is a real
// code where a table has one (the "none" value).
#include "doda/common/DODaException.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <ranges>

namespace doda {

// ---------------------------------------------------------------------------------------------
// Enumerations without conversion
enum class TPosRecibo : std::uint8_t { prCabecalho, prRodape, prEsquerda };
enum class TPosReciboLayout : std::uint8_t { prlPadrao, prlBarra };
enum class TRegTrib : std::uint8_t { RTRegimeNormal, RTSimplesNacional };
enum class TindRatISSQN : std::uint8_t { irSim, irNao };
enum class TindRegra : std::uint8_t { irArredondamento, irTruncamento };
enum class TCodigoMP : std::uint8_t {
    mpDinheiro, mpCheque, mpCartaodeCredito, mpCartaodeDebito, mpCreditoLoja, mpValeAlimentacao,
    mpValeRefeicao, mpValePresente, mpValeCombustivel, mpBoletoBancario, mpDepositoBancario,
    mpPagamentoInstantaneo, mpTransfBancario, mpProgramaFidelidade, mpSemPagamento, mpOutros
};
enum class TtpPagAnt : std::uint8_t {
    tpaNenhum, tpaPagServicoNaoContinuado, tpaPagServicoContinuado,
    tpaFornecimentoComPagRealizadoAnteriormente
};

// ---------------------------------------------------------------------------------------------
// Table-driven enumerations (one code per value, in value order)
enum class TDODaTipoImpressao : std::uint8_t {
    tiSemGeracao, tiRetrato, tiPaisagem, tiSimplificado, tiNFCe, tiMsgEletronica, tiSimplificadoTipo2
};
enum class TDODaTipoEmissao : std::uint8_t {
    teNormal, teContingencia, teSCAN, teDPEC, teFSDA, teSVCAN, teSVCRS, teSVCSP, teOffLine
};
enum class TDODaTipoAmbiente : std::uint8_t { taProducao, taHomologacao };
enum class TDODaProcessoEmissao : std::uint8_t {
    peAplicativoContribuinte, peAvulsaFisco, peAvulsaContribuinte, peContribuinteAplicativoFisco,
    peProvedorAssinaturaAutorizacao
};
enum class TModal : std::uint8_t {
    mdRodoviario, mdAereo, mdAquaviario, mdFerroviario, mdDutoviario, mdMultimodal
};
enum class TIndicador : std::uint8_t { tiSim, tiNao };
enum class TIndicadorEx : std::uint8_t { tieNenhum, tieSim, tieNao };
enum class TSituacaoDFe : std::uint8_t { snAutorizado, snDenegado, snCancelado, snEncerrado };
enum class TTipoNFe : std::uint8_t { tnEntrada, tnSaida };
enum class TOrigemMercadoria : std::uint8_t {
    oeNacional, oeEstrangeiraImportacaoDireta, oeEstrangeiraAdquiridaBrasil,
    oeNacionalConteudoImportacaoSuperior40, oeNacionalProcessosBasicos,
    oeNacionalConteudoImportacaoInferiorIgual40, oeEstrangeiraImportacaoDiretaSemSimilar,
    oeEstrangeiraAdquiridaBrasilSemSimilar, oeNacionalConteudoImportacaoSuperior70,
    oeReservadoParaUsoFuturo, oeVazio
};
enum class TCSOSNIcms : std::uint8_t {
    csosnVazio, csosn101, csosn102, csosn103, csosn201, csosn202, csosn203, csosn300, csosn400,
    csosn500, csosn900
};
enum class TTipoRodado : std::uint8_t {
    trNaoAplicavel, trTruck, trToco, trCavaloMecanico, trVAN, trUtilitario, trOutros
};
enum class TTipoCarroceria : std::uint8_t {
    tcNaoAplicavel, tcAberta, tcFechada, tcGraneleira, tcPortaContainer, tcSider
};
enum class TtpIntegra : std::uint8_t { tiNaoInformado, tiPagIntegrado, tiPagNaoIntegrado };
enum class TUnidTransp : std::uint8_t {
    utRodoTracao, utRodoReboque, utNavio, utBalsa, utAeronave, utVagao, utOutros
};
enum class TUnidCarga : std::uint8_t { ucContainer, ucULD, ucPallet, ucOutros };
enum class TtpProp : std::uint8_t { tpTACAgregado, tpTACIndependente, tpOutros };
enum class TUnidMed : std::uint8_t { uM3, uKG, uTON, uUNIDADE, uLITROS, uMMBTU };
enum class TTipoNavegacao : std::uint8_t { tnInterior, tnCabotagem };
enum class TindIEDest : std::uint8_t { inContribuinte, inIsento, inNaoContribuinte };
enum class TRegTribISSQN : std::uint8_t {
    RTISSMicroempresaMunicipal, RTISSEstimativa, RTISSSociedadeProfissionais, RTISSCooperativa,
    RTISSMEI, RTISSMEEPP, RTISSNenhum
};
enum class TindIncentivo : std::uint8_t { iiSim, iiNao };
enum class TtpNFDebito : std::uint8_t {
    tdNenhum, tdTransferenciaCreditoCooperativa, tdAnulacao, tdDebitosNaoProcessadas, tdMultaJuros,
    tdTransferenciaCreditoSucessao, tdPagamentoAntecipado, tdPerdaEmEstoque, tdDesenquadramentodoSN
};
enum class TtpEnteGov : std::uint8_t {
    tcgNenhum, tcgUniao, tcgEstados, tcgDistritoFederal, tcgMunicipios, tcgConsorcioPublico,
    tcgComiteGestorIBS
};
enum class TtpOperGov : std::uint8_t {
    togNenhum, togFornecimento, togRecebimentoPag, togFornecimentoPagRealizado,
    togRecebimentoPagFornecPosterior
};
enum class TCSTIBSCBS : std::uint8_t {
    cstNenhum, cst000, cst010, cst011, cst200, cst220, cst221, cst222, cst400, cst410, cst510,
    cst515, cst550, cst620, cst800, cst810, cst811, cst820, cst830
};
enum class TcCredPres : std::uint8_t {
    cpNenhum, cp01, cp02, cp03, cp04, cp05, cp06, cp07, cp08, cp09, cp10, cp11, cp12, cp13
};
enum class TIndAceitacao : std::uint8_t { iaNaoAceite, iaAceite };
enum class TTpCredPresIBSZFM : std::uint8_t {
    tcpNenhum, tcpSemCredito, tcpBensConsumoFinal, tcpBensCapital, tcpBensIntermediarios,
    tcpBensInformaticaOutros
};
enum class TtpALCZFMCBS : std::uint8_t { tpALCZFMCBSnOpInd, tpALCZFMCBSOpInd };

// Event kinds. Several codes repeat across document models; the code-to-kind direction goes
// through the per-model converters of the registry below.
enum class TDODaTipoEvento : std::uint8_t {
    teNaoMapeado, teCCe, teCancelamento, teManifDestConfirmacao, teManifDestCiencia,
    teManifDestDesconhecimento, teManifDestOperNaoRealizada, teEncerramento, teEPEC,
    teInclusaoCondutor, teMultiModal, teRegistroPassagem, teRegistroPassagemBRId, teEPECNFe,
    teRegistroCTe, teRegistroPassagemNFeCancelado, teRegistroPassagemNFeRFID, teCTeCancelado,
    teMDFeCancelado, teVistoriaSuframa, tePedProrrog1, tePedProrrog2, teCanPedProrrog1,
    teCanPedProrrog2, teEventoFiscoPP1, teEventoFiscoPP2, teEventoFiscoCPP1, teEventoFiscoCPP2,
    teRegistroPassagemNFe, teConfInternalizacao, teCTeAutorizado, teMDFeAutorizado,
    tePrestDesacordo, teGTV, teMDFeAutorizado2, teNaoEmbarque, teMDFeCancelado2,
    teMDFeAutorizadoComCTe, teRegPasNfeProMDFe, teRegPasNfeProMDFeCte, teRegPasAutMDFeComCte,
    teCancelamentoMDFeAutComCTe, teAverbacaoExportacao, teAutCteComplementar,
    teCancCteComplementar, teCTeSubstituicao, teCTeAnulacao, teLiberacaoEPEC, teLiberacaoPrazoCanc,
    teAutorizadoRedespacho, teautorizadoRedespIntermed, teAutorizadoSubcontratacao,
    teautorizadoServMultimodal, teCancSubst, teAlteracaoPoltrona, teComprEntrega,
    teCancComprEntrega, teInclusaoDFe, teAutorizadoSubstituicao, teAutorizadoAjuste,
    teLiberacaoPrazoCancelado, tePagamentoOperacao, teExcessoBagagem, teEncerramentoFisco,
    teComprEntregaNFe, teCancComprEntregaNFe, teAtorInteressadoNFe, teComprEntregaCTe,
    teCancComprEntregaCTe, teConfirmaServMDFe, teAlteracaoPagtoServMDFe, teCancPrestDesacordo,
    teInsucessoEntregaCTe, teCancInsucessoEntregaCTe, teInsucessoEntregaNFe,
    teCancInsucessoEntregaNFe, teConcFinanceira, teCancConcFinanceira, teRegistroPassagemMDFe,
    teCancGenerico, tePagIntegLibCredPresAdq, teImporALCZFM,
    tePerecPerdaRouboFurtoTranspContratFornec, teFornecNaoRealizPagAntec, teSolicApropCredPres,
    teDestItemConsPessoal, tePerecPerdaRouboFurtoTranspContratAqu,
    teAceiteDebitoApuracaoNotaCredito, teImobilizacaoItem, teSolicApropCredCombustivel,
    teSolicApropCredBensServicos, teManifPedTransfCredIBSSucessao,
    teManifPedTransfCredCBSSucessao, teAtualizacaoDataPrevisaoEntrega, teVinculoPgto,
    teCancVinculoPgto
};

// Kinds of distributed documents; the value names are the lookup keys of StrToSchemaDFe.
enum class TSchemaDFe : std::uint8_t {
    schresNFe, schresEvento, schprocNFe, schprocEventoNFe, schresCTe, schprocCTe, schprocCTeOS,
    schprocEventoCTe, schresMDFe, schprocMDFe, schprocEventoMDFe, schresBPe, schprocBPe,
    schprocEventoBPe, schprocGTVe, schprocCTeSimp
};

// Tax situation codes.
enum class TCSTIcms : std::uint8_t {
    cstVazio, cst00, cst10, cst20, cst30, cst40, cst41, cst45, cst50, cst51, cst60, cst70, cst80,
    cst81, cst90, cstICMSOutraUF, cstICMSSN, cstPart10, cstPart90, cstRep41, cstRep60, cst02, cst15,
    cst53, cst61, cst01, cst12, cst13, cst14, cst21, cst72, cst73, cst74, cstPart20
};
enum class TCSTPis : std::uint8_t {
    pis01, pis02, pis03, pis04, pis05, pis06, pis07, pis08, pis09, pis49, pis50, pis51, pis52,
    pis53, pis54, pis55, pis56, pis60, pis61, pis62, pis63, pis64, pis65, pis66, pis67, pis70,
    pis71, pis72, pis73, pis74, pis75, pis98, pis99
};
enum class TCSTCofins : std::uint8_t {
    cof01, cof02, cof03, cof04, cof05, cof06, cof07, cof08, cof09, cof49, cof50, cof51, cof52,
    cof53, cof54, cof55, cof56, cof60, cof61, cof62, cof63, cof64, cof65, cof66, cof67, cof70,
    cof71, cof72, cof73, cof74, cof75, cof98, cof99
};

// ---------------------------------------------------------------------------------------------
// Conversions
QString TipoImpressaoToStr(TDODaTipoImpressao t);
bool TryStrToTipoImpressao(const QString& s, TDODaTipoImpressao& t);
TDODaTipoImpressao StrToTipoImpressao(const QString& s);

QString TipoEmissaoToStr(TDODaTipoEmissao t);
bool TryStrToTipoEmissao(const QString& s, TDODaTipoEmissao& t);
TDODaTipoEmissao StrToTipoEmissao(const QString& s);

QString TipoAmbienteToStr(TDODaTipoAmbiente t);
bool TryStrToTipoAmbiente(const QString& s, TDODaTipoAmbiente& t);
TDODaTipoAmbiente StrToTipoAmbiente(const QString& s);

QString ProcessoEmissaoToStr(TDODaProcessoEmissao t);
bool TryStrToProcessoEmissao(const QString& s, TDODaProcessoEmissao& t);
TDODaProcessoEmissao StrToProcessoEmissao(const QString& s);

QString ModalToStr(TModal t);
bool TryStrToModal(const QString& s, TModal& t);
TModal StrToModal(const QString& s);

QString IndicadorToStr(TIndicador t);
bool TryStrToIndicador(const QString& s, TIndicador& t);
TIndicador StrToIndicador(const QString& s);

QString IndicadorExToStr(TIndicadorEx t);
bool TryStrToIndicadorEx(const QString& s, TIndicadorEx& t);
TIndicadorEx StrToIndicadorEx(const QString& s);

bool TryStrToSituacaoDFe(const QString& s, TSituacaoDFe& t);
TSituacaoDFe StrToSituacaoDFe(const QString& s);

QString TipoNFeToStr(TTipoNFe t);
bool TryStrToTipoNFe(const QString& s, TTipoNFe& t);
TTipoNFe StrToTipoNFe(const QString& s);

QString OrigemMercadoriaToStr(TOrigemMercadoria t);
bool TryStrToOrigemMercadoria(const QString& s, TOrigemMercadoria& t);
TOrigemMercadoria StrToOrigemMercadoria(const QString& s);
QString OrigemMercadoriaToDescricao(TOrigemMercadoria t);

QString CSOSNIcmsToStr(TCSOSNIcms t);
bool TryStrToCSOSNIcms(const QString& s, TCSOSNIcms& t);
TCSOSNIcms StrToCSOSNIcms(const QString& s);
QString CSOSNIcmsToDescricao(TCSOSNIcms t);
// The CSOSN whose ICMSSN group the value is written in ("102" for 102, 103, 300 and 400...).
QString CSOSNIcmsToGrupoICMSSN(TCSOSNIcms t);

QString TipoRodadoToStr(TTipoRodado t);
bool TryStrToTipoRodado(const QString& s, TTipoRodado& t);
TTipoRodado StrToTipoRodado(const QString& s);

QString TipoCarroceriaToStr(TTipoCarroceria t);
bool TryStrToTipoCarroceria(const QString& s, TTipoCarroceria& t);
TTipoCarroceria StrToTipoCarroceria(const QString& s);

QString tpIntegraToStr(TtpIntegra t);
bool TryStrTotpIntegra(const QString& s, TtpIntegra& t);
TtpIntegra StrTotpIntegra(const QString& s);

QString UnidTranspToStr(TUnidTransp t);
bool TryStrToUnidTransp(const QString& s, TUnidTransp& t);
TUnidTransp StrToUnidTransp(const QString& s);

QString UnidCargaToStr(TUnidCarga t);
bool TryStrToUnidCarga(const QString& s, TUnidCarga& t);
TUnidCarga StrToUnidCarga(const QString& s);

QString TpPropToStr(TtpProp t);
bool TryStrToTpProp(const QString& s, TtpProp& t);
TtpProp StrToTpProp(const QString& s);

QString UnidMedToStr(TUnidMed t);
bool TryStrToUnidMed(const QString& s, TUnidMed& t);
TUnidMed StrToUnidMed(const QString& s);

QString TipoNavegacaoToStr(TTipoNavegacao t);
bool TryStrToTipoNavegacao(const QString& s, TTipoNavegacao& t);
TTipoNavegacao StrToTipoNavegacao(const QString& s);

QString IndIEDestToStr(TindIEDest t);
bool TryStrToIndIEDest(const QString& s, TindIEDest& t);
TindIEDest StrToIndIEDest(const QString& s);

QString RegTribISSQNToStr(TRegTribISSQN t);
bool TryStrToRegTribISSQN(const QString& s, TRegTribISSQN& t);
TRegTribISSQN StrToRegTribISSQN(const QString& s);

QString indIncentivoToStr(TindIncentivo t);
bool TryStrToindIncentivo(const QString& s, TindIncentivo& t);
TindIncentivo StrToindIncentivo(const QString& s);
QString indIncentivoToDescricao(TindIncentivo t);

QString tpNFDebitoToStr(TtpNFDebito t);
TtpNFDebito StrTotpNFDebito(const QString& s);

QString TpEnteGovToStr(TtpEnteGov t);
bool TryStrToTpEnteGov(const QString& s, TtpEnteGov& t);
TtpEnteGov StrToTpEnteGov(const QString& s);

QString tpOperGovToStr(TtpOperGov t);
bool TryStrTotpOperGov(const QString& s, TtpOperGov& t);
TtpOperGov StrTotpOperGov(const QString& s);

QString CSTIBSCBSToStr(TCSTIBSCBS t);
bool TryStrToCSTIBSCBS(const QString& s, TCSTIBSCBS& t);
TCSTIBSCBS StrToCSTIBSCBS(const QString& s);

QString CCredPresToStr(TcCredPres t);
bool TryStrToCCredPres(const QString& s, TcCredPres& t);
TcCredPres StrToCCredPres(const QString& s);

QString IndAceitacaoToStr(TIndAceitacao t);
bool TryStrToIndAceitacao(const QString& s, TIndAceitacao& t);
TIndAceitacao StrToIndAceitacao(const QString& s);

QString TpCredPresIBSZFMToStr(TTpCredPresIBSZFM t);
TTpCredPresIBSZFM StrToTpCredPresIBSZFM(const QString& s);

QString tpALCZFMCBSToStr(TtpALCZFMCBS t);
bool TryStrTotpALCZFMCBS(const QString& s, TtpALCZFMCBS& t);
TtpALCZFMCBS StrTotpALCZFMCBS(const QString& s);

// Event code ("110111") and the identifier used in file and folder names ("Cancelamento").
QString TipoEventoToStr(TDODaTipoEvento t);
QString TipoEventoToNome(TDODaTipoEvento t);

// ICMS: the written code ("10" for cst10 and cstPart10) differs from the accepted code for the
// values that share a written code ("10part", "91", "41rep"...), so every value can be read back.
QString CSTIcmsToStr(TCSTIcms t);
bool TryStrToCSTIcms(const QString& s, TCSTIcms& t);
TCSTIcms StrToCSTIcms(const QString& s);
QString CSTIcmsToDescricao(TCSTIcms t);

QString CSTPisToStr(TCSTPis t);
bool TryStrToCSTPis(const QString& s, TCSTPis& t);
TCSTPis StrToCSTPis(const QString& s);
QString CSTPisToDescricao(TCSTPis t);

QString CSTCofinsToStr(TCSTCofins t);
bool TryStrToCSTCofins(const QString& s, TCSTCofins& t);
TCSTCofins StrToCSTCofins(const QString& s);
QString CSTCofinsToDescricao(TCSTCofins t);

// A schema name ("resNFe", "procNFe_v4.00.xsd", "schresEvento") to its kind; the version
// suffix after the first "_" is dropped and "sch" prefixed when missing. Unknown names raise.
TSchemaDFe StrToSchemaDFe(const QString& s);

// ---------------------------------------------------------------------------------------------
// States: the 27 abbreviations and, in parallel, their numeric codes.
inline constexpr int DFeUFCount = 27;
extern const char* const DFeUF[DFeUFCount];
extern const int DFeUFCodigo[DFeUFCount];
// The numeric code of an abbreviation (exact, case-sensitive), -1 when unknown.
int UFToCodigoUF(const QString& uf);

// ---------------------------------------------------------------------------------------------
// Generic lookups over two parallel sequences (texts and values of any enumeration). Texts may be
// QString or UTF-8 `const char*`.
namespace detail {
inline QString comoTexto(const QString& s) { return s; }
inline QString comoTexto(const char* s) { return QString::fromUtf8(s); }
} // namespace detail

// The value paired with the FIRST text equal to `texto` ignoring letter case. No match: ok is
// false and the result is the first value (the callers' default).
template <std::ranges::forward_range Textos, std::ranges::forward_range Valores>
std::ranges::range_value_t<Valores> BuscaEnumPorTexto(bool& ok, const QString& texto,
                                                      const Textos& textos, const Valores& valores)
{
    using E = std::ranges::range_value_t<Valores>;
    auto v = std::ranges::begin(valores);
    for (auto t = std::ranges::begin(textos);
         t != std::ranges::end(textos) && v != std::ranges::end(valores); ++t, ++v) {
        if (QString::compare(texto, detail::comoTexto(*t), Qt::CaseInsensitive) == 0) {
            ok = true;
            return *v;
        }
    }
    ok = false;
    return std::ranges::empty(valores) ? E{} : *std::ranges::begin(valores);
}

template <typename E>
E BuscaEnumPorTexto(bool& ok, const QString& texto, std::initializer_list<QString> textos,
                    std::initializer_list<E> valores)
{
    return BuscaEnumPorTexto(ok, texto, std::ranges::subrange(textos.begin(), textos.end()),
                             std::ranges::subrange(valores.begin(), valores.end()));
}

// The text paired with `valor`; the whole list is scanned, so the LAST matching pair wins. No
// match gives the empty text.
template <std::ranges::forward_range Textos, std::ranges::forward_range Valores>
QString BuscaTextoPorEnum(std::ranges::range_value_t<Valores> valor, const Textos& textos,
                          const Valores& valores)
{
    QString resultado;
    auto t = std::ranges::begin(textos);
    for (auto v = std::ranges::begin(valores);
         v != std::ranges::end(valores) && t != std::ranges::end(textos); ++t, ++v) {
        if (*v == valor)
            resultado = detail::comoTexto(*t);
    }
    return resultado;
}

template <typename E>
QString BuscaTextoPorEnum(E valor, std::initializer_list<QString> textos,
                          std::initializer_list<E> valores)
{
    return BuscaTextoPorEnum(valor, std::ranges::subrange(textos.begin(), textos.end()),
                             std::ranges::subrange(valores.begin(), valores.end()));
}

// ---------------------------------------------------------------------------------------------
// Event-converter registry: each document model contributes the converter of its event codes.
// Written while the program starts (before any document is processed), only read afterwards;
// it takes no lock.
using TConversorTipoEvento = std::function<TDODaTipoEvento(bool& ok, const QString& codigo)>;

// Adds a converter under the model name (upper-cased); the first registration of a name wins.
void RegistraConversorTipoEvento(TConversorTipoEvento conversor, const QString& modelo);
// Converts an event code with the converter registered for the model (any letter case). Without a
// converter the result is teNaoMapeado and `ok` is left as it was.
TDODaTipoEvento StrToTipoEvento(bool& ok, const QString& codigo, const QString& modelo);

} // namespace doda
