#pragma once
// The enumerations of the CT-e layouts and their conversions: the code each value is written as,
// the caption the DACTE prints, and back. Identifiers and their order are kept as they are: the
// business records store values by identifier and the settings file stores the positions of
// TModeloCTe and TVersaoCTe.
//
// Two families. Most tables are pairs read both ways by TTabelaCTe: value to text gives the text
// paired with the value (empty for a value without one); text to value compares exactly, letter
// case included, and for an unknown text clears the flag and gives the first listed value. Three
// array conversions (TdcteModeloNF, TclassDuto, TtpContratacao) raise EDODaException
// "Valor string inválido para <type>: <text>" instead.
#include "doda/common/DODaException.h"
#include "doda/dfe/base/DODaDFeConversao.h"

#include <QString>

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace doda::cte {

enum class TdfeTamanhoPapel : std::uint8_t { tpA4, tpA4_2vias, tpA5 };
enum class TdcteModeloNF : std::uint8_t { moNF011AAvulsa, moNFProdutor };
enum class TVersaoCTe : std::uint8_t { ve200, ve300, ve400 };
enum class TSchemaCTe : std::uint8_t {
    schErro, schCTe, schCTeOS, schGTVe, schcancCTe, schInutCTe, schEventoCTe, schCTeSimp, schconsReciCTe,
    schconsSitCTe, schconsStatServCTe, schconsCad, schcteModalAereo, schcteModalAquaviario,
    schcteModalDutoviario, schcteModalFerroviario, schcteModalRodoviario, schcteMultiModal, schevEPECCTe,
    schevCancCTe, schevRegMultimodal, schevCCeCTe, schdistDFeInt, schcteModalRodoviarioOS,
    schevPrestDesacordo, schevGTV, schevCECTe, schevCancCECTe, schevCancPrestDesacordo, schevIECTe,
    schevCancIECTe, schevVincPgto, schevCancVincPgto
};
enum class TLayOutCTe : std::uint8_t {
    LayCTeRecepcao, LayCTeRetRecepcao, LayCTeCancelamento, LayCTeInutilizacao, LayCTeConsulta,
    LayCTeStatusServico, LayCTeCadastro, LayCTeEvento, LayCTeEventoAN, LayCTeDistDFeInt, LayCTeRecepcaoOS,
    LayCTeRecepcaoSinc, LayCTeRecepcaoGTVe, LayCTeURLQRCode, LayURLConsultaCTe, LayCTeRecepcaoSimp
};
enum class TModeloCTe : std::uint8_t { moCTe, moGTVe, moCTeOS, moCTeSimp };
enum class TdcteFormaPagamento : std::uint8_t { fpPago, fpAPagar, fpOutros };
enum class TdcteTipoCTe : std::uint8_t {
    tcNormal, tcComplemento, tcAnulacao, tcSubstituto, tcGTVe, tcCTeSimp, tcSubstCTeSimpl
};
enum class TdcteTipoServico : std::uint8_t {
    tsNormal, tsSubcontratacao, tsRedespacho, tsIntermediario, tsMultimodal, tsTranspPessoas, tsTranspValores,
    tsExcessoBagagem, tsGTV
};
enum class TdcteRetira : std::uint8_t { rtSim, rtNao };
enum class TdcteTomador : std::uint8_t { tmRemetente, tmExpedidor, tmRecebedor, tmDestinatario, tmOutros };
enum class TdcteLotacao : std::uint8_t { ltNao, ltSim };
enum class TdcteDirecao : std::uint8_t { drNorte, drLeste, drSul, drOeste };
enum class TdcteTipoTrafego : std::uint8_t { ttProprio, ttMutuo, ttRodoferroviario, ttRodoviario };
enum class TdcteTipoDataPeriodo : std::uint8_t {
    tdSemData, tdNaData, tdAteData, tdApartirData, tdNoPeriodo, tdNaoInformado
};
enum class TdcteTipoHorarioIntervalo : std::uint8_t {
    thSemHorario, thNoHorario, thAteHorario, thApartirHorario, thNoIntervalo, thNaoInformado
};
enum class TdcteTipoDocumento : std::uint8_t { tdDeclaracao, tdDutoviario, tdCFeSAT, tdNFCe, tdOutros };
enum class TdcteTipoDocumentoAnterior : std::uint8_t {
    daCTRC, daCTAC, daACT, daNF7, daNF27, daCAN, daCTMC, daATRE, daDTA, daCAI, daCCPI, daCA, daTIF, daBL, daOutros
};
enum class TdcteRspPagPedagio : std::uint8_t {
    rpEmitente, rpRemetente, rpExpedidor, rpRecebedor, rpDestinatario, rpTomadorServico
};
enum class TdcteTipoDispositivo : std::uint8_t { tdCartaoMagnetico, tdTAG, tdTicket };
enum class TdcteTipoPropriedade : std::uint8_t { tpProprio, tpTerceiro };
enum class TdcteTrafegoMutuo : std::uint8_t { tmOrigem, tmDestino };
enum class TdfeindNegociavel : std::uint8_t { inNaoNegociavel, inNegociavel };
enum class TdcteTipoVeiculo : std::uint8_t { tvTracao, tvReboque };
enum class TdcteRspSeg : std::uint8_t {
    rsRemetente, rsExpedidor, rsRecebedor, rsDestinatario, rsEmitenteCTe, rsTomadorServico
};
enum class TEspecie : std::uint8_t { teNumerario, teCheque, teMoeda, teOutros };
enum class TpInfManu : std::uint8_t {
    imCEEAV, imAPCDEA, imSAC, imAPDENR, imAPQI, imGSR, imNR, imAPCC, imAAGA, imPI965, imPI966, imPI967,
    imPI968, imPI969, imPI970, imOUTRO
};
enum class TpUniMed : std::uint8_t { umKG, umKGG, umLitros, umTI, umUnidades };
enum class TtpFretamento : std::uint8_t { tfNenhum, tfEventual, tpContinuo };
enum class TtpComp : std::uint8_t { tcCustodia, tcEmbarque, tcTempodeespera, tcMalote, tcAdValorem, tcOutros };
enum class TtpNumerario : std::uint8_t { tnNacional, tnEstrangeiro };
enum class TCRT : std::uint8_t {
    crtNenhum, crtSimplesNacional, crtSimplesExcessoReceita, crtRegimeNormal, crtSimplesNacionalMEI
};
enum class TtpMotivo : std::uint8_t { tmNaoEncontrado, tmRecusa, tmInexistente, tmOutro };
enum class TtpPrest : std::uint8_t { tpTotal, tpParcial };
enum class TclassDuto : std::uint8_t { tcdNenhum, tcdGasoduto, tcdMineroduto, tcdOleoduto };
enum class TtpContratacao : std::uint8_t { tcNenhum, tcPontaPonto, tcCapacidadeEntrada, tcCapacidadeSaida };

// One table of value and text pairs: the codes or the captions of an enumeration.
template <class E>
class TTabelaCTe {
public:
    TTabelaCTe(std::initializer_list<std::pair<E, const char*>> pares)
    {
        for (const auto& [valor, texto] : pares) FPares.emplace_back(valor, QString::fromUtf8(texto));
    }
    // The texts paired, in order, with the values from the first one.
    static TTabelaCTe Sequencia(std::initializer_list<const char*> textos)
    {
        TTabelaCTe t;
        int i = 0;
        for (const char* texto : textos) t.FPares.emplace_back(static_cast<E>(i++), QString::fromUtf8(texto));
        return t;
    }
    QString Texto(E valor) const
    {
        for (const auto& [v, t] : FPares)
            if (v == valor) return t;
        return QString();
    }
    E Valor(bool& ok, const QString& texto) const
    {
        for (const auto& [v, t] : FPares)
            if (t == texto) {
                ok = true;
                return v;
            }
        ok = false;
        return FPares.empty() ? E{} : FPares.front().first;
    }

private:
    TTabelaCTe() = default;
    std::vector<std::pair<E, QString>> FPares;
};

QString FormaPagamentoToStr(TdcteFormaPagamento v);
QString FormaPagamentoToDescricao(TdcteFormaPagamento v);
QString TipoCTeToStr(TdcteTipoCTe v);
TdcteTipoCTe StrToTipoCTe(bool& ok, const QString& s);
QString TipoCTeToDescricao(TdcteTipoCTe v);
QString TipoServicoToStr(TdcteTipoServico v);
TdcteTipoServico StrToTipoServico(bool& ok, const QString& s);
QString TipoServicoToDescricao(TdcteTipoServico v);
QString RetiraToStr(TdcteRetira v);
TdcteRetira StrToRetira(bool& ok, const QString& s);
QString TomadorToStr(TdcteTomador v);
TdcteTomador StrToTomador(bool& ok, const QString& s);
QString TomadorToDescricao(TdcteTomador v);
QString LotacaoToStr(TdcteLotacao v);
TdcteLotacao StrToLotacao(bool& ok, const QString& s);
QString DirecaoToStr(TdcteDirecao v);
TdcteDirecao StrToDirecao(bool& ok, const QString& s);
QString TipoTrafegoToStr(TdcteTipoTrafego v);
TdcteTipoTrafego StrToTipoTrafego(bool& ok, const QString& s);
QString TipoDataPeriodoToStr(TdcteTipoDataPeriodo v);
TdcteTipoDataPeriodo StrToTipoDataPeriodo(bool& ok, const QString& s);
QString TipoHorarioIntervaloToStr(TdcteTipoHorarioIntervalo v);
TdcteTipoHorarioIntervalo StrToTipoHorarioIntervalo(bool& ok, const QString& s);
QString TipoDocumentoToStr(TdcteTipoDocumento v);
TdcteTipoDocumento StrToTipoDocumento(bool& ok, const QString& s);
QString TipoDocumentoAnteriorToStr(TdcteTipoDocumentoAnterior v);
TdcteTipoDocumentoAnterior StrToTipoDocumentoAnterior(bool& ok, const QString& s);
QString TipoPropriedadeToStr(TdcteTipoPropriedade v);
TdcteTipoPropriedade StrToTipoPropriedade(bool& ok, const QString& s);
QString TrafegoMutuoToStr(TdcteTrafegoMutuo v);
TdcteTrafegoMutuo StrToTrafegoMutuo(bool& ok, const QString& s);
QString IndNegociavelToStr(TdfeindNegociavel v);
TdfeindNegociavel StrToIndNegociavel(bool& ok, const QString& s);
QString TipoVeiculoToStr(TdcteTipoVeiculo v);
TdcteTipoVeiculo StrToTipoVeiculo(bool& ok, const QString& s);
QString EspecieToStr(TEspecie v);
TEspecie StrToEspecie(bool& ok, const QString& s);
QString RspSegToStr(TdcteRspSeg v);
TdcteRspSeg StrToRspSeg(bool& ok, const QString& s);
QString RspSegToDescricao(TdcteRspSeg v);
// Reading takes the two-digit codes "01" to "15"; writing gives "1" to "9" and no code at all
// for imPI965 to imPI970.
TpInfManu StrToInfManu(bool& ok, const QString& s);
QString InfManuToStr(TpInfManu v);
QString UniMedToStr(TpUniMed v);
TpUniMed StrToUniMed(bool& ok, const QString& s);
QString FretamentoToStr(TtpFretamento v);
TtpFretamento StrToFretamento(bool& ok, const QString& s);
QString TipoCompToStr(TtpComp v);
TtpComp StrToTipoComp(bool& ok, const QString& s);
QString NumerarioToStr(TtpNumerario v);
TtpNumerario StrToNumerario(bool& ok, const QString& s);
QString CRTToStr(TCRT v);
TCRT StrToCRT(bool& ok, const QString& s);
QString MotivoToStr(TtpMotivo v);
TtpMotivo StrToMotivo(bool& ok, const QString& s);
QString MotivoToDescricao(TtpMotivo v);
QString PrestToStr(TtpPrest v);
TtpPrest StrToPrest(bool& ok, const QString& s);

// The array conversions that raise.
QString ModeloNFToStr(TdcteModeloNF v);
TdcteModeloNF StrToModeloNF(const QString& s);
QString ClassDutoToStr(TclassDuto v);
TclassDuto StrToClassDuto(const QString& s);
QString ContratacaoToStr(TtpContratacao v);
TtpContratacao StrToContratacao(const QString& s);

// Versions and models.
QString VersaoCTeToStr(TVersaoCTe v);
TVersaoCTe StrToVersaoCTe(bool& ok, const QString& s);
double VersaoCTeToDbl(TVersaoCTe v);
// Exactly 2.00, 3.00 and 4.00 (within a ten-thousandth); anything else gives ve200, flag false.
TVersaoCTe DblToVersaoCTe(bool& ok, double d);
// "versaoModal" of "infModal": empty for a mode beyond the six modals.
QString VersaoModalToStr(TVersaoCTe versao, TModal modal);
QString ModeloCTeToStr(TModeloCTe v);
TModeloCTe StrToModeloCTe(bool& ok, const QString& s);
// The model's name in service look-ups, signing and folder names: "CTe", "GTVe", "CTeOS", "CTeSimp".
QString ModeloCTeToPrefixo(TModeloCTe v);

// Services and schemas.
QString LayOutToServico(TLayOutCTe v);
TLayOutCTe ServicoToLayOut(bool& ok, const QString& s);
TSchemaCTe LayOutToSchema(TLayOutCTe v);
// The schema file's stem: the identifier without "sch" ("consSitCTe").
QString SchemaCTeToStr(TSchemaCTe v);

// CT-e event codes ("110111" teCancelamento, "-99999" teNaoMapeado).
TDODaTipoEvento StrToTpEventoCTe(bool& ok, const QString& s);

} // namespace doda::cte
