#include "doda/dfe/cte/DODaCTeConversao.h"

#include <cmath>

namespace doda::cte {

namespace {

template <class E>
using TTabCTeConv = TTabelaCTe<E>;

QString ArrayCTeConv(int indice, std::initializer_list<const char*> textos)
{
    return indice >= 0 && indice < static_cast<int>(textos.size())
               ? QString::fromUtf8(*(textos.begin() + indice))
               : QString();
}

template <class E>
E DeArrayCTeConv(const QString& s, std::initializer_list<const char*> textos, const char* tipo)
{
    int i = 0;
    for (const char* t : textos) {
        if (s == QString::fromUtf8(t)) return static_cast<E>(i);
        ++i;
    }
    throw EDODaException(QStringLiteral("Valor string inválido para %1: %2").arg(QString::fromLatin1(tipo), s));
}

const TTabCTeConv<TdcteFormaPagamento>& TabFormaPagamento() { static const auto t = TTabCTeConv<TdcteFormaPagamento>::Sequencia({"0", "1", "2"});
    return t; }
const TTabCTeConv<TdcteTipoCTe>& TabTipoCTe() { static const auto t = TTabCTeConv<TdcteTipoCTe>::Sequencia({"0", "1", "2", "3", "4", "5", "6"});
    return t; }
const TTabCTeConv<TdcteTipoServico>& TabTipoServico()
{
    using enum TdcteTipoServico;
    static const TTabCTeConv<TdcteTipoServico> t{{tsNormal, "0"},        {tsSubcontratacao, "1"}, {tsRedespacho, "2"},
                                       {tsIntermediario, "3"}, {tsMultimodal, "4"},     {tsTranspPessoas, "6"},
                                       {tsTranspValores, "7"}, {tsExcessoBagagem, "8"}, {tsGTV, "9"}};
    return t;
}
const TTabCTeConv<TdcteTomador>& TabTomador() { static const auto t = TTabCTeConv<TdcteTomador>::Sequencia({"0", "1", "2", "3", "4"});
    return t; }
const TTabCTeConv<TdcteRspSeg>& TabRspSeg() { static const auto t = TTabCTeConv<TdcteRspSeg>::Sequencia({"0", "1", "2", "3", "4", "5"});
    return t; }
const TTabCTeConv<TtpMotivo>& TabMotivo() { static const auto t = TTabCTeConv<TtpMotivo>::Sequencia({"1", "2", "3", "4"});
    return t; }

const TTabCTeConv<TLayOutCTe>& TabServico()
{
    static const auto t = TTabCTeConv<TLayOutCTe>::Sequencia({"CTeRecepcao", "CTeRetRecepcao", "CTeCancelamento", "CTeInutilizacao",
                                   "CTeConsultaProtocolo", "CTeStatusServico", "CTeConsultaCadastro",
                                   "RecepcaoEvento", "RecepcaoEventoAN", "CTeDistribuicaoDFe", "CTeRecepcaoOS",
                                   "CTeRecepcaoSinc", "CTeRecepcaoGTVe", "", "", "CTeRecepcaoSimp"});
    return t;
}

const TTabCTeConv<TDODaTipoEvento>& TabEventoCTe()
{
    using enum TDODaTipoEvento;
    static const TTabCTeConv<TDODaTipoEvento> t{
        {teNaoMapeado, "-99999"},          {teCCe, "110110"},
        {teCancelamento, "110111"},        {teEPEC, "110113"},
        {teMultiModal, "110160"},          {teGTV, "110170"},
        {teComprEntrega, "110180"},        {teCancComprEntrega, "110181"},
        {teMDFeAutorizado2, "310610"},     {teMDFeCancelado2, "310611"},
        {teCancPrestDesacordo, "610111"},  {teInsucessoEntregaCTe, "110190"},
        {teCancInsucessoEntregaCTe, "110191"}, {teRegistroPassagemMDFe, "510630"},
        {teVinculoPgto, "110300"},         {teCancVinculoPgto, "110301"},
        {tePrestDesacordo, "610110"}};
    return t;
}

// The DFe layer turns CT-e "tpEvento" codes into event kinds through this converter.
const bool kCTeConvRegistrado = [] {
    RegistraConversorTipoEvento([](bool& ok, const QString& codigo) { return StrToTpEventoCTe(ok, codigo); },
                                QStringLiteral("CTe"));
    return true;
}();

} // namespace

QString FormaPagamentoToStr(TdcteFormaPagamento v) { return TabFormaPagamento().Texto(v); }
QString FormaPagamentoToDescricao(TdcteFormaPagamento v)
{
    static const auto t = TTabCTeConv<TdcteFormaPagamento>::Sequencia({"PAGO", "A PAGAR", "OUTROS"});
    return t.Texto(v);
}

QString TipoCTeToStr(TdcteTipoCTe v) { return TabTipoCTe().Texto(v); }
TdcteTipoCTe StrToTipoCTe(bool& ok, const QString& s) { return TabTipoCTe().Valor(ok, s); }
QString TipoCTeToDescricao(TdcteTipoCTe v)
{
    static const auto t = TTabCTeConv<TdcteTipoCTe>::Sequencia({"NORMAL", "COMPLEMENTO", "ANULAÇÃO", "SUBSTITUTO", "GTVe", "CTe Simplificado",
                                     "CTe Simplificado Substituto"});
    return t.Texto(v);
}

QString TipoServicoToStr(TdcteTipoServico v) { return TabTipoServico().Texto(v); }
TdcteTipoServico StrToTipoServico(bool& ok, const QString& s) { return TabTipoServico().Valor(ok, s); }
QString TipoServicoToDescricao(TdcteTipoServico v)
{
    static const auto t = TTabCTeConv<TdcteTipoServico>::Sequencia({"NORMAL", "SUBCONTRATAÇÃO", "REDESPACHO", "REDESP. INTERMEDIÁRIO",
                                         "VINC. A MULTIMODAL", "TRANSP. PESSOAS", "TRANSP. VALORES",
                                         "EXCESSO BAGAGEM", "GTV"});
    return t.Texto(v);
}

QString RetiraToStr(TdcteRetira v) { static const auto t = TTabCTeConv<TdcteRetira>::Sequencia({"0", "1"});
    return t.Texto(v); }
TdcteRetira StrToRetira(bool& ok, const QString& s) { static const auto t = TTabCTeConv<TdcteRetira>::Sequencia({"0", "1"});
    return t.Valor(ok, s); }

QString TomadorToStr(TdcteTomador v) { return TabTomador().Texto(v); }
TdcteTomador StrToTomador(bool& ok, const QString& s) { return TabTomador().Valor(ok, s); }
QString TomadorToDescricao(TdcteTomador v)
{
    static const auto t = TTabCTeConv<TdcteTomador>::Sequencia({"REMETENTE", "EXPEDIDOR", "RECEBEDOR", "DESTINATARIO", "OUTROS"});
    return t.Texto(v);
}

QString LotacaoToStr(TdcteLotacao v) { static const auto t = TTabCTeConv<TdcteLotacao>::Sequencia({"0", "1"});
    return t.Texto(v); }
TdcteLotacao StrToLotacao(bool& ok, const QString& s) { static const auto t = TTabCTeConv<TdcteLotacao>::Sequencia({"0", "1"});
    return t.Valor(ok, s); }

QString DirecaoToStr(TdcteDirecao v) { static const auto t = TTabCTeConv<TdcteDirecao>::Sequencia({"N", "L", "S", "O"});
    return t.Texto(v); }
TdcteDirecao StrToDirecao(bool& ok, const QString& s)
{
    static const auto t = TTabCTeConv<TdcteDirecao>::Sequencia({"N", "L", "S", "O"});
    return t.Valor(ok, s);
}

QString TipoTrafegoToStr(TdcteTipoTrafego v) { static const auto t = TTabCTeConv<TdcteTipoTrafego>::Sequencia({"0", "1", "2", "3"});
    return t.Texto(v); }
TdcteTipoTrafego StrToTipoTrafego(bool& ok, const QString& s)
{
    static const auto t = TTabCTeConv<TdcteTipoTrafego>::Sequencia({"0", "1", "2", "3"});
    return t.Valor(ok, s);
}

QString TipoDataPeriodoToStr(TdcteTipoDataPeriodo v)
{
    static const auto t = TTabCTeConv<TdcteTipoDataPeriodo>::Sequencia({"0", "1", "2", "3", "4", "-1"});
    return t.Texto(v);
}
TdcteTipoDataPeriodo StrToTipoDataPeriodo(bool& ok, const QString& s)
{
    static const auto t = TTabCTeConv<TdcteTipoDataPeriodo>::Sequencia({"0", "1", "2", "3", "4", "-1"});
    return t.Valor(ok, s);
}

QString TipoHorarioIntervaloToStr(TdcteTipoHorarioIntervalo v)
{
    static const auto t = TTabCTeConv<TdcteTipoHorarioIntervalo>::Sequencia({"0", "1", "2", "3", "4", "-1"});
    return t.Texto(v);
}
TdcteTipoHorarioIntervalo StrToTipoHorarioIntervalo(bool& ok, const QString& s)
{
    static const auto t = TTabCTeConv<TdcteTipoHorarioIntervalo>::Sequencia({"0", "1", "2", "3", "4", "-1"});
    return t.Valor(ok, s);
}

QString TipoDocumentoToStr(TdcteTipoDocumento v)
{
    static const auto t = TTabCTeConv<TdcteTipoDocumento>::Sequencia({"00", "10", "59", "65", "99"});
    return t.Texto(v);
}
TdcteTipoDocumento StrToTipoDocumento(bool& ok, const QString& s)
{
    static const auto t = TTabCTeConv<TdcteTipoDocumento>::Sequencia({"00", "10", "59", "65", "99"});
    return t.Valor(ok, s);
}

namespace {
const TTabCTeConv<TdcteTipoDocumentoAnterior>& TabDocAnt()
{
    static const auto t = TTabCTeConv<TdcteTipoDocumentoAnterior>::Sequencia({"00", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "13", "99"});
    return t;
}
} // namespace
QString TipoDocumentoAnteriorToStr(TdcteTipoDocumentoAnterior v) { return TabDocAnt().Texto(v); }
TdcteTipoDocumentoAnterior StrToTipoDocumentoAnterior(bool& ok, const QString& s) { return TabDocAnt().Valor(ok, s); }

QString TipoPropriedadeToStr(TdcteTipoPropriedade v) { static const auto t = TTabCTeConv<TdcteTipoPropriedade>::Sequencia({"P", "T"});
    return t.Texto(v); }
TdcteTipoPropriedade StrToTipoPropriedade(bool& ok, const QString& s)
{
    static const auto t = TTabCTeConv<TdcteTipoPropriedade>::Sequencia({"P", "T"});
    return t.Valor(ok, s);
}

QString TrafegoMutuoToStr(TdcteTrafegoMutuo v) { static const auto t = TTabCTeConv<TdcteTrafegoMutuo>::Sequencia({"1", "2"});
    return t.Texto(v); }
TdcteTrafegoMutuo StrToTrafegoMutuo(bool& ok, const QString& s)
{
    static const auto t = TTabCTeConv<TdcteTrafegoMutuo>::Sequencia({"1", "2"});
    return t.Valor(ok, s);
}

QString IndNegociavelToStr(TdfeindNegociavel v) { static const auto t = TTabCTeConv<TdfeindNegociavel>::Sequencia({"0", "1"});
    return t.Texto(v); }
TdfeindNegociavel StrToIndNegociavel(bool& ok, const QString& s)
{
    static const auto t = TTabCTeConv<TdfeindNegociavel>::Sequencia({"0", "1"});
    return t.Valor(ok, s);
}

QString TipoVeiculoToStr(TdcteTipoVeiculo v) { static const auto t = TTabCTeConv<TdcteTipoVeiculo>::Sequencia({"0", "1"});
    return t.Texto(v); }
TdcteTipoVeiculo StrToTipoVeiculo(bool& ok, const QString& s)
{
    static const auto t = TTabCTeConv<TdcteTipoVeiculo>::Sequencia({"0", "1"});
    return t.Valor(ok, s);
}

QString EspecieToStr(TEspecie v) { static const auto t = TTabCTeConv<TEspecie>::Sequencia({"1", "2", "3", "4"});
    return t.Texto(v); }
TEspecie StrToEspecie(bool& ok, const QString& s) { static const auto t = TTabCTeConv<TEspecie>::Sequencia({"1", "2", "3", "4"});
    return t.Valor(ok, s); }

QString RspSegToStr(TdcteRspSeg v) { return TabRspSeg().Texto(v); }
TdcteRspSeg StrToRspSeg(bool& ok, const QString& s) { return TabRspSeg().Valor(ok, s); }
QString RspSegToDescricao(TdcteRspSeg v)
{
    static const auto t = TTabCTeConv<TdcteRspSeg>::Sequencia({"REMETENTE", "EXPEDIDOR", "RECEBEDOR", "DESTINATARIO", "EMITENTE", "TOMADOR SERVICO"});
    return t.Texto(v);
}

TpInfManu StrToInfManu(bool& ok, const QString& s)
{
    static const auto t = TTabCTeConv<TpInfManu>::Sequencia({"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "13", "14", "15", "99"});
    return t.Valor(ok, s);
}
QString InfManuToStr(TpInfManu v)
{
    static const auto t = TTabCTeConv<TpInfManu>::Sequencia({"1", "2", "3", "4", "5", "6", "7", "8", "9", "", "", "", "", "", "", "99"});
    return t.Texto(v);
}

QString UniMedToStr(TpUniMed v) { static const auto t = TTabCTeConv<TpUniMed>::Sequencia({"1", "2", "3", "4", "5"});
    return t.Texto(v); }
TpUniMed StrToUniMed(bool& ok, const QString& s) { static const auto t = TTabCTeConv<TpUniMed>::Sequencia({"1", "2", "3", "4", "5"});
    return t.Valor(ok, s); }

QString FretamentoToStr(TtpFretamento v) { static const auto t = TTabCTeConv<TtpFretamento>::Sequencia({"", "1", "2"});
    return t.Texto(v); }
TtpFretamento StrToFretamento(bool& ok, const QString& s) { static const auto t = TTabCTeConv<TtpFretamento>::Sequencia({"", "1", "2"});
    return t.Valor(ok, s); }

QString TipoCompToStr(TtpComp v) { static const auto t = TTabCTeConv<TtpComp>::Sequencia({"1", "2", "3", "4", "5", "6"});
    return t.Texto(v); }
TtpComp StrToTipoComp(bool& ok, const QString& s)
{
    static const auto t = TTabCTeConv<TtpComp>::Sequencia({"1", "2", "3", "4", "5", "6"});
    return t.Valor(ok, s);
}

QString NumerarioToStr(TtpNumerario v) { static const auto t = TTabCTeConv<TtpNumerario>::Sequencia({"1", "2"});
    return t.Texto(v); }
TtpNumerario StrToNumerario(bool& ok, const QString& s) { static const auto t = TTabCTeConv<TtpNumerario>::Sequencia({"1", "2"});
    return t.Valor(ok, s); }

QString CRTToStr(TCRT v) { static const auto t = TTabCTeConv<TCRT>::Sequencia({"", "1", "2", "3", "4"});
    return t.Texto(v); }
TCRT StrToCRT(bool& ok, const QString& s) { static const auto t = TTabCTeConv<TCRT>::Sequencia({"", "1", "2", "3", "4"});
    return t.Valor(ok, s); }

QString MotivoToStr(TtpMotivo v) { return TabMotivo().Texto(v); }
TtpMotivo StrToMotivo(bool& ok, const QString& s) { return TabMotivo().Valor(ok, s); }
QString MotivoToDescricao(TtpMotivo v)
{
    static const auto t = TTabCTeConv<TtpMotivo>::Sequencia({"Não Encontrado", "Recusa", "Inexistente", "Outro"});
    return t.Texto(v);
}

QString PrestToStr(TtpPrest v) { static const auto t = TTabCTeConv<TtpPrest>::Sequencia({"1", "2"});
    return t.Texto(v); }
TtpPrest StrToPrest(bool& ok, const QString& s) { static const auto t = TTabCTeConv<TtpPrest>::Sequencia({"1", "2"});
    return t.Valor(ok, s); }

QString ModeloNFToStr(TdcteModeloNF v) { return ArrayCTeConv(static_cast<int>(v), {"01", "04"}); }
TdcteModeloNF StrToModeloNF(const QString& s) { return DeArrayCTeConv<TdcteModeloNF>(s, {"01", "04"}, "TdcteModeloNF"); }
QString ClassDutoToStr(TclassDuto v) { return ArrayCTeConv(static_cast<int>(v), {"", "1", "2", "3"}); }
TclassDuto StrToClassDuto(const QString& s) { return DeArrayCTeConv<TclassDuto>(s, {"", "1", "2", "3"}, "TclassDuto"); }
QString ContratacaoToStr(TtpContratacao v) { return ArrayCTeConv(static_cast<int>(v), {"", "1", "2", "3"}); }
TtpContratacao StrToContratacao(const QString& s)
{
    return DeArrayCTeConv<TtpContratacao>(s, {"", "1", "2", "3"}, "TtpContratacao");
}

QString VersaoCTeToStr(TVersaoCTe v) { static const auto t = TTabCTeConv<TVersaoCTe>::Sequencia({"2.00", "3.00", "4.00"});
    return t.Texto(v); }
TVersaoCTe StrToVersaoCTe(bool& ok, const QString& s)
{
    static const auto t = TTabCTeConv<TVersaoCTe>::Sequencia({"2.00", "3.00", "4.00"});
    return t.Valor(ok, s);
}
double VersaoCTeToDbl(TVersaoCTe v)
{
    switch (v) {
    case TVersaoCTe::ve200: return 2.00;
    case TVersaoCTe::ve300: return 3.00;
    case TVersaoCTe::ve400: return 4.00;
    }
    return 0;
}
TVersaoCTe DblToVersaoCTe(bool& ok, double d)
{
    ok = true;
    if (std::fabs(d - 2.00) < 1e-4) return TVersaoCTe::ve200;
    if (std::fabs(d - 3.00) < 1e-4) return TVersaoCTe::ve300;
    if (std::fabs(d - 4.00) < 1e-4) return TVersaoCTe::ve400;
    ok = false;
    return TVersaoCTe::ve200;
}
QString VersaoModalToStr(TVersaoCTe versao, TModal modal)
{
    if (static_cast<int>(modal) > static_cast<int>(TModal::mdMultimodal)) return QString();
    switch (versao) {
    case TVersaoCTe::ve300: return QStringLiteral("3.00");
    case TVersaoCTe::ve400: return QStringLiteral("4.00");
    default: return QStringLiteral("2.00");
    }
}

QString ModeloCTeToStr(TModeloCTe v) { static const auto t = TTabCTeConv<TModeloCTe>::Sequencia({"57", "64", "67", "57"});
    return t.Texto(v); }
TModeloCTe StrToModeloCTe(bool& ok, const QString& s)
{
    static const auto t = TTabCTeConv<TModeloCTe>::Sequencia({"57", "64", "67"});
    return t.Valor(ok, s);
}
QString ModeloCTeToPrefixo(TModeloCTe v)
{
    switch (v) {
    case TModeloCTe::moGTVe: return QStringLiteral("GTVe");
    case TModeloCTe::moCTeOS: return QStringLiteral("CTeOS");
    case TModeloCTe::moCTeSimp: return QStringLiteral("CTeSimp");
    default: return QStringLiteral("CTe");
    }
}

QString LayOutToServico(TLayOutCTe v) { return TabServico().Texto(v); }
TLayOutCTe ServicoToLayOut(bool& ok, const QString& s)
{
    if (s.isEmpty()) { // the two layouts without a service are no answer to an empty name
        ok = false;
        return TLayOutCTe::LayCTeRecepcao;
    }
    return TabServico().Valor(ok, s);
}
TSchemaCTe LayOutToSchema(TLayOutCTe v)
{
    using enum TSchemaCTe;
    static const TSchemaCTe kSchemas[] = {schCTe,        schconsReciCTe, schcancCTe,   schInutCTe,
                                          schconsSitCTe, schconsStatServCTe, schconsCad, schEventoCTe,
                                          schEventoCTe,  schdistDFeInt,  schCTeOS,     schCTe,
                                          schGTVe,       schErro,        schErro,      schCTeSimp};
    return kSchemas[static_cast<int>(v)];
}
QString SchemaCTeToStr(TSchemaCTe v)
{
    static const char* const kNomes[] = {
        "schErro", "schCTe", "schCTeOS", "schGTVe", "schcancCTe", "schInutCTe", "schEventoCTe", "schCTeSimp",
        "schconsReciCTe", "schconsSitCTe", "schconsStatServCTe", "schconsCad", "schcteModalAereo",
        "schcteModalAquaviario", "schcteModalDutoviario", "schcteModalFerroviario", "schcteModalRodoviario",
        "schcteMultiModal", "schevEPECCTe", "schevCancCTe", "schevRegMultimodal", "schevCCeCTe", "schdistDFeInt",
        "schcteModalRodoviarioOS", "schevPrestDesacordo", "schevGTV", "schevCECTe", "schevCancCECTe",
        "schevCancPrestDesacordo", "schevIECTe", "schevCancIECTe", "schevVincPgto", "schevCancVincPgto"};
    return QString::fromLatin1(kNomes[static_cast<int>(v)]).mid(3);
}

TDODaTipoEvento StrToTpEventoCTe(bool& ok, const QString& s)
{
    (void)kCTeConvRegistrado;
    return TabEventoCTe().Valor(ok, s);
}

} // namespace doda::cte
