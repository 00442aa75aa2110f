#include "doda/dfe/base/DODaNFeConversao.h"

#include "doda/dfe/base/dfeConversao.h"

#include <cstddef>
#include <iterator>
#include <ranges>

namespace doda {

namespace {

// One row of a value <-> text table. Tables are scanned whole: the last row holding a value (for
// value -> text) or a text (for text -> value) wins; an unknown text gives the first row's value.
template <typename E>
struct TLinha {
    E valor;
    const char* texto;
};

template <typename E>
constexpr E Nenhum()
{
    return static_cast<E>(255);
}

template <typename E, std::size_t N>
QString TextoDe(const TLinha<E> (&tabela)[N], E valor)
{
    return dfeConversao::BuscaTextoPorEnum(valor, std::views::transform(tabela, &TLinha<E>::texto),
                                           std::views::transform(tabela, &TLinha<E>::valor));
}

template <typename E, std::size_t N>
E ValorDe(bool& ok, const TLinha<E> (&tabela)[N], const QString& texto)
{
    return dfeConversao::BuscaEnumPorTexto(ok, texto,
                                           std::views::transform(tabela, &TLinha<E>::texto),
                                           std::views::transform(tabela, &TLinha<E>::valor));
}

// ---------------------------------------------------------------------------------------------
using DBI = TdfeDeterminacaoBaseIcms;
const TLinha<DBI> kDeterminacaoBaseIcms[] = {
    {DBI::dbiMargemValorAgregado, "0"}, {DBI::dbiPauta, "1"}, {DBI::dbiPrecoTabelado, "2"},
    {DBI::dbiValorOperacao, "3"},       {DBI::dbiNenhum, ""},
};

using DBIS = TdfeDeterminacaoBaseIcmsST;
const TLinha<DBIS> kDeterminacaoBaseIcmsST[] = {
    {DBIS::dbisPrecoTabelado, "0"},       {DBIS::dbisListaNegativa, "1"},
    {DBIS::dbisListaPositiva, "2"},       {DBIS::dbisListaNeutra, "3"},
    {DBIS::dbisMargemValorAgregado, "4"}, {DBIS::dbisPauta, "5"},
    {DBIS::dbisValordaOperacao, "6"},     {Nenhum<DBIS>(), ""},
};

using MDI = TdfeMotivoDesoneracaoICMS;
const TLinha<MDI> kMotivoDesoneracaoICMS[] = {
    {MDI::mdiTaxi, "1"},
    {MDI::mdiDeficienteFisico, "2"},
    {MDI::mdiProdutorAgropecuario, "3"},
    {MDI::mdiFrotistaLocadora, "4"},
    {MDI::mdiDiplomaticoConsular, "5"},
    {MDI::mdiAmazoniaLivreComercio, "6"},
    {MDI::mdiSuframa, "7"},
    {MDI::mdiVendaOrgaosPublicos, "8"},
    {MDI::mdiOutros, "9"},
    {MDI::mdiDeficienteCondutor, "10"},
    {MDI::mdiDeficienteNaoCondutor, "11"},
    {MDI::mdiOrgaoFomento, "12"},
    {MDI::mdiOlimpiadaRio2016, "16"},
    {MDI::mdiSolicitadoFisco, "90"},
    {Nenhum<MDI>(), ""},
};

using IPI = TdfeCstIpi;
const TLinha<IPI> kCstIpi[] = {
    {IPI::ipi00, "00"}, {IPI::ipi49, "49"}, {IPI::ipi50, "50"}, {IPI::ipi99, "99"},
    {IPI::ipi01, "01"}, {IPI::ipi02, "02"}, {IPI::ipi03, "03"}, {IPI::ipi04, "04"},
    {IPI::ipi05, "05"}, {IPI::ipi51, "51"}, {IPI::ipi52, "52"}, {IPI::ipi53, "53"},
    {IPI::ipi54, "54"}, {IPI::ipi55, "55"},
};

using IP = TdfeIndProc;
const TLinha<IP> kIndProc[] = {
    {IP::ipSEFAZ, "0"},    {IP::ipJusticaFederal, "1"}, {IP::ipJusticaEstadual, "2"},
    {IP::ipSecexRFB, "3"}, {IP::ipCONFAZ, "4"},         {IP::ipOutros, "9"},
};

// The extra first row makes an empty CRT read as the normal regime; writing it gives "3".
using CRT = TdfeCRT;
const TLinha<CRT> kCRT[] = {
    {CRT::crtRegimeNormal, ""},          {CRT::crtSimplesNacional, "1"},
    {CRT::crtSimplesExcessoReceita, "2"}, {CRT::crtRegimeNormal, "3"},
    {CRT::crtMEI, "4"},
};

const TLinha<TdfeIndicadorTotal> kIndicadorTotal[] = {
    {TdfeIndicadorTotal::itNaoSomaTotalNFe, "0"},
    {TdfeIndicadorTotal::itSomaTotalNFe, "1"},
};

const TLinha<TdfeECFModRef> kECFModRef[] = {
    {TdfeECFModRef::ECFModRefVazio, ""},
    {TdfeECFModRef::ECFModRef2B, "2B"},
    {TdfeECFModRef::ECFModRef2C, "2C"},
    {TdfeECFModRef::ECFModRef2D, "2D"},
};

using SIT = TdfeSitTribISSQN;
const TLinha<SIT> kSitTribISSQN[] = {
    {SIT::sitVazio, ""}, {SIT::sitN, "N"}, {SIT::sitR, "R"}, {SIT::sitS, "S"}, {SIT::sitI, "I"},
};

const TLinha<TdfeDestinoOperacao> kDestinoOperacao[] = {
    {TdfeDestinoOperacao::doInterna, "1"},
    {TdfeDestinoOperacao::doInterestadual, "2"},
    {TdfeDestinoOperacao::doExterior, "3"},
};

const TLinha<TdfeConsumidorFinal> kConsumidorFinal[] = {
    {TdfeConsumidorFinal::cfNao, "0"},
    {TdfeConsumidorFinal::cfConsumidorFinal, "1"},
};

using PC = TdfePresencaComprador;
const TLinha<PC> kPresencaComprador[] = {
    {PC::pcNao, "0"},
    {PC::pcPresencial, "1"},
    {PC::pcInternet, "2"},
    {PC::pcTeleatendimento, "3"},
    {PC::pcEntregaDomicilio, "4"},
    {PC::pcPresencialForaEstabelecimento, "5"},
    {PC::pcOutros, "9"},
};

using FP = TdfeFormaPagamento;
const TLinha<FP> kFormaPagamento[] = {
    {FP::fpDinheiro, "01"},
    {FP::fpCheque, "02"},
    {FP::fpCartaoCredito, "03"},
    {FP::fpCartaoDebito, "04"},
    {FP::fpCreditoLoja, "05"},
    {FP::fpValeAlimentacao, "10"},
    {FP::fpValeRefeicao, "11"},
    {FP::fpValePresente, "12"},
    {FP::fpValeCombustivel, "13"},
    {FP::fpDuplicataMercantil, "14"},
    {FP::fpBoletoBancario, "15"},
    {FP::fpDepositoBancario, "16"},
    {FP::fpPagamentoInstantaneo, "17"},
    {FP::fpTransfBancario, "18"},
    {FP::fpProgramaFidelidade, "19"},
    {FP::fpSemPagamento, "90"},
    {FP::fpRegimeEspecial, "98"},
    {FP::fpOutro, "99"},
    {FP::fpPagamentoInstantaneoEstatico, "20"},
    {FP::fpCreditoEmLojaPorDevolucao, "21"},
    {FP::fpFalhaHardware, "22"},
    {FP::fpPagamentoPosterior, "91"},
    {FP::fpPagInstantaneoPIXAutomatico, "23"},
    {FP::fpTEFBookTransfer, "24"},
};

using BC = TdfeBandeiraCartao;
const TLinha<BC> kBandeiraCartao[] = {
    {BC::bcVisa, "01"},       {BC::bcMasterCard, "02"}, {BC::bcAmericanExpress, "03"},
    {BC::bcSorocred, "04"},   {BC::bcDinersClub, "05"}, {BC::bcElo, "06"},
    {BC::bcHipercard, "07"},  {BC::bcAura, "08"},       {BC::bcCabal, "09"},
    {BC::bcAlelo, "10"},      {BC::bcBanesCard, "11"},  {BC::bcCalCard, "12"},
    {BC::bcCredz, "13"},      {BC::bcDiscover, "14"},   {BC::bcGoodCard, "15"},
    {BC::bcGreenCard, "16"},  {BC::bcHiper, "17"},      {BC::bcJcB, "18"},
    {BC::bcMais, "19"},       {BC::bcMaxVan, "20"},     {BC::bcPolicard, "21"},
    {BC::bcRedeCompras, "22"}, {BC::bcSodexo, "23"},    {BC::bcValeCard, "24"},
    {BC::bcVerocheque, "25"}, {BC::bcVR, "26"},         {BC::bcTicket, "27"},
    {BC::bcOutros, "99"},     {Nenhum<BC>(), ""},
};

using TV = TdfeTipoViaTransp;
const TLinha<TV> kTipoViaTransp[] = {
    {TV::tvMaritima, "1"},       {TV::tvFluvial, "2"},           {TV::tvLacustre, "3"},
    {TV::tvAerea, "4"},          {TV::tvPostal, "5"},            {TV::tvFerroviaria, "6"},
    {TV::tvRodoviaria, "7"},     {TV::tvConduto, "8"},           {TV::tvMeiosProprios, "9"},
    {TV::tvEntradaSaidaFicta, "10"}, {TV::tvCourier, "11"},      {TV::tvEmMaos, "12"},
    {TV::tvPorReboque, "13"},
};

const TLinha<TdfeTipoIntermedio> kTipoIntermedio[] = {
    {TdfeTipoIntermedio::tiContaPropria, "1"},
    {TdfeTipoIntermedio::tiContaOrdem, "2"},
    {TdfeTipoIntermedio::tiEncomenda, "3"},
};

using ISS = TdfeindISS;
const TLinha<ISS> kindISS[] = {
    {ISS::iiExigivel, "1"},   {ISS::iiNaoIncidencia, "2"},           {ISS::iiIsencao, "3"},
    {ISS::iiExportacao, "4"}, {ISS::iiImunidade, "5"},               {ISS::iiExigSuspDecisaoJudicial, "6"},
    {ISS::iiExigSuspProcessoAdm, "7"},
};

using TA = TdfeTipoAutor;
const TLinha<TA> kTipoAutor[] = {
    {TA::taEmpresaEmitente, "1"}, {TA::taEmpresaDestinataria, "2"}, {TA::taEmpresa, "3"},
    {TA::taFisco, "5"},           {TA::taRFB, "6"},                 {TA::taOutros, "9"},
    {TA::taEmpresaSucessora, "8"},
};

const TLinha<TdfeIndOperacao> kIndOperacao[] = {
    {TdfeIndOperacao::ioConsultaCSC, "1"},
    {TdfeIndOperacao::ioNovoCSC, "2"},
    {TdfeIndOperacao::ioRevogaCSC, "3"},
};

const TLinha<TdfeIndSomaPISST> kIndSomaPISST[] = {
    {TdfeIndSomaPISST::ispNenhum, ""},
    {TdfeIndSomaPISST::ispPISSTNaoCompoe, "0"},
    {TdfeIndSomaPISST::ispPISSTCompoe, "1"},
};

const TLinha<TdfeIndSomaCOFINSST> kIndSomaCOFINSST[] = {
    {TdfeIndSomaCOFINSST::iscNenhum, ""},
    {TdfeIndSomaCOFINSST::iscCOFINSSTNaoCompoe, "0"},
    {TdfeIndSomaCOFINSST::iscCOFINSSTCompoe, "1"},
};

using FN = TdfeFinalidadeNFe;
const TLinha<FN> kFinalidadeNFe[] = {
    {FN::fnNormal, "1"},    {FN::fnComplementar, "2"}, {FN::fnAjuste, "3"},
    {FN::fnDevolucao, "4"}, {FN::fnCredito, "5"},      {FN::fnDebito, "6"},
};

const TLinha<TdfeModeloDF> kModeloDF[] = {
    {TdfeModeloDF::moNFe, "55"},
    {TdfeModeloDF::moNFCe, "65"},
};

using TO = TdfeTipoOperacao;
const TLinha<TO> kTipoOperacao[] = {
    {TO::toVendaConcessionaria, "1"},
    {TO::toFaturamentoDireto, "2"},
    {TO::toVendaDireta, "3"},
    {TO::toOutros, "0"},
};

const TLinha<TdfeCondicaoVeiculo> kCondicaoVeiculo[] = {
    {TdfeCondicaoVeiculo::cvAcabado, "1"},
    {TdfeCondicaoVeiculo::cvInacabado, "2"},
    {TdfeCondicaoVeiculo::cvSemiAcabado, "3"},
};

const TLinha<TdfeTipoArma> kTipoArma[] = {
    {TdfeTipoArma::taUsoPermitido, "0"},
    {TdfeTipoArma::taUsoRestrito, "1"},
};

const TLinha<TdfeIndEscala> kIndEscala[] = {
    {TdfeIndEscala::ieRelevante, "S"},
    {TdfeIndEscala::ieNaoRelevante, "N"},
    {TdfeIndEscala::ieNenhum, ""},
};

using MF = TdfeModalidadeFrete;
const TLinha<MF> kModalidadeFrete[] = {
    {MF::mfContaEmitente, "0"},    {MF::mfContaDestinatario, "1"},
    {MF::mfContaTerceiros, "2"},   {MF::mfProprioRemetente, "3"},
    {MF::mfProprioDestinatario, "4"}, {MF::mfSemFrete, "9"},
};

const TLinha<TAutorizacao> kAutorizacao[] = {
    {TAutorizacao::taNaoPermite, "0"},
    {TAutorizacao::taPermite, "1"},
    {TAutorizacao::taNaoInformar, ""},
};

const TLinha<TindIntermed> kindIntermed[] = {
    {TindIntermed::iiSemOperacao, ""},
    {TindIntermed::iiOperacaoSemIntermediador, "0"},
    {TindIntermed::iiOperacaoComIntermediador, "1"},
};

const TLinha<TtpAto> ktpAto[] = {
    {TtpAto::taNenhum, ""},
    {TtpAto::taTermoAcordo, "08"},
    {TtpAto::taRegimeEspecial, "10"},
    {TtpAto::taAutorizacaoEspecifica, "12"},
    {TtpAto::taAjusteSNIEF, "14"},
    {TtpAto::taConvenioICMS, "15"},
};

const TLinha<TindImport> kindImport[] = {
    {TindImport::iiNacional, "0"},
    {TindImport::iiImportado, "1"},
};

const TLinha<TmotRedAdRem> kmotRedAdRem[] = {
    {TmotRedAdRem::motTranspColetivo, "1"},
    {TmotRedAdRem::motOutros, "9"},
};

const TLinha<TtpMotivo> ktpMotivo[] = {
    {TtpMotivo::tmNaoEncontrado, "1"},
    {TtpMotivo::tmRecusa, "2"},
    {TtpMotivo::tmInexistente, "3"},
    {TtpMotivo::tmOutro, "4"},
};

// ---------------------------------------------------------------------------------------------
// Direct tables, indexed by the ordinal.
const char* const kIndicadorPagamento[] = {"0", "1", "2", ""};
static_assert(std::size(kIndicadorPagamento)
              == static_cast<std::size_t>(TdfeIndicadorPagamento::ipNenhum) + 1);
const char* const ktpGuia[] = {"", "1", "2", "3", "4", "5", "6", "7"};
static_assert(std::size(ktpGuia) == static_cast<std::size_t>(TtpGuia::tpgGuiaFlorestal) + 1);
const char* const ktpNFCredito[] = {"", "01", "02", "03", "04", "05", "06"};
static_assert(std::size(ktpNFCredito)
              == static_cast<std::size_t>(TtpNFCredito::tcRetornoRecusaParcial) + 1);

template <typename E, std::size_t N>
QString CodigoDireto(const char* const (&tabela)[N], E valor)
{
    const auto i = static_cast<std::size_t>(valor);
    return i < N ? QString::fromLatin1(tabela[i]) : QString();
}

template <typename E, std::size_t N>
E ValorDireto(const char* const (&tabela)[N], const QString& texto, const char* tipo)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (texto == QLatin1String(tabela[i]))
            return static_cast<E>(i);
    }
    throw EDODaException(QString(QStringLiteral("Valor string inválido para ")
                                 + QLatin1String(tipo) + QStringLiteral(": ") + texto));
}

// ---------------------------------------------------------------------------------------------
using LO = TLayOut;
const TLinha<LO> kNomeServico[] = {
    {LO::LayNfeRecepcao, "NfeRecepcao"},
    {LO::LayNfeRetRecepcao, "NfeRetRecepcao"},
    {LO::LayNfeCancelamento, "NfeCancelamento"},
    {LO::LayNfeInutilizacao, "NfeInutilizacao"},
    {LO::LayNfeConsulta, "NfeConsultaProtocolo"},
    {LO::LayNfeStatusServico, "NfeStatusServico"},
    {LO::LayNfeCadastro, "NfeConsultaCadastro"},
    {LO::LayNFeCCe, "RecepcaoEvento"},
    {LO::LayNFeEvento, "RecepcaoEvento"},
    {LO::LayNFeEventoAN, "RecepcaoEvento"},
    {LO::LayNFeConsNFeDest, "NfeConsultaDest"},
    {LO::LayNFeDownloadNFe, "NfeDownloadNF"},
    {LO::LayNfeAutorizacao, "NfeAutorizacao"},
    {LO::LayNfeRetAutorizacao, "NfeRetAutorizacao"},
    {LO::LayAdministrarCSCNFCe, "AdministrarCSCNFCe"},
    {LO::LayDistDFeInt, "NFeDistribuicaoDFe"},
    {LO::LayNFCeEPEC, "EventoEPEC"},
};

using SN = TSchemaNFe;
// Schema of each layout, by ordinal; the address layouts have none.
const SN kSchemaDoLayOut[] = {
    SN::schNfe,         SN::schconsReciNFe, SN::schcancNFe,     SN::schInutNFe,
    SN::schconsSitNFe,  SN::schconsStatServ, SN::schconsCad,    SN::schenvEvento,
    SN::schenvEvento,   SN::schenvEvento,   SN::schconsNFeDest, SN::schdownloadNFe,
    SN::schNfe,         SN::schretEnviNFe,  SN::schadmCscNFCe,  SN::schdistDFeInt,
    SN::scheventoEPEC,  SN::schErro,        SN::schErro,        SN::schErro,
};
static_assert(std::size(kSchemaDoLayOut) == static_cast<std::size_t>(LO::LayURLConsultaNFCe) + 1);

const char* const kNomeSchemaNFe[] = {
    "schErro", "schNfe", "schcancNFe", "schInutNFe", "schEnvCCe", "schEnvEventoCancNFe",
    "schEnvConfRecebto", "schEnvEPEC", "schconsReciNFe", "schconsSitNFe", "schconsStatServ",
    "schconsCad", "schenvEvento", "schconsNFeDest", "schdownloadNFe", "schretEnviNFe",
    "schadmCscNFCe", "schdistDFeInt", "scheventoEPEC", "schCancSubst", "schPedProrrog1",
    "schPedProrrog2", "schCanPedProrrog1", "schCanPedProrrog2", "schManifDestConfirmacao",
    "schManifDestCiencia", "schManifDestDesconhecimento", "schManifDestOperNaoRealizada",
    "schCompEntrega", "schCancCompEntrega", "schAtorInteressadoNFe", "schInsucessoEntregaNFe",
    "schCancInsucessoEntregaNFe", "schConcFinanceira", "schCancConcFinanceira", "schCancGenerico",
    "schPagIntegLibCredPresAdq", "schImporALCZFM", "schPerecPerdaRouboFurtoTranspContratFornec",
    "schFornecNaoRealizPagAntec", "schSolicApropCredPres", "schDestItemConsPessoal",
    "schPerecPerdaRouboFurtoTranspContratAqu", "schAceiteDebitoApuracaoNotaCredito",
    "schImobilizacaoItem", "schSolicApropCredCombustivel", "schSolicApropCredBensServicos",
    "schManifPedTransfCredIBSSucessao", "schManifPedTransfCredCBSSucessao",
    "schAtualizacaoDataPrevisaoEntrega",
};
static_assert(std::size(kNomeSchemaNFe)
              == static_cast<std::size_t>(SN::schAtualizacaoDataPrevisaoEntrega) + 1);

const TLinha<SN> kSchemaEvento[] = {
    {SN::schCancGenerico, "e110001"},
    {SN::schEnvCCe, "e110110"},
    {SN::schcancNFe, "e110111"},
    {SN::schCancSubst, "e110112"},
    {SN::schEnvEPEC, "e110140"},
    {SN::schPedProrrog1, "e111500"},
    {SN::schPedProrrog2, "e111501"},
    {SN::schCanPedProrrog1, "e111502"},
    {SN::schCanPedProrrog2, "e111503"},
    {SN::schManifDestConfirmacao, "e210200"},
    {SN::schManifDestCiencia, "e210210"},
    {SN::schManifDestDesconhecimento, "e210220"},
    {SN::schManifDestOperNaoRealizada, "e210240"},
    {SN::schCompEntrega, "e110130"},
    {SN::schCancCompEntrega, "e110131"},
    {SN::schAtorInteressadoNFe, "e110150"},
    {SN::schInsucessoEntregaNFe, "e110192"},
    {SN::schCancInsucessoEntregaNFe, "e110193"},
    {SN::schConcFinanceira, "e110750"},
    {SN::schCancConcFinanceira, "e110751"},
    {SN::schPagIntegLibCredPresAdq, "e112110"},
    {SN::schImporALCZFM, "e112120"},
    {SN::schPerecPerdaRouboFurtoTranspContratFornec, "e112130"},
    {SN::schFornecNaoRealizPagAntec, "e112140"},
    {SN::schSolicApropCredPres, "e211110"},
    {SN::schDestItemConsPessoal, "e211120"},
    {SN::schPerecPerdaRouboFurtoTranspContratAqu, "e211124"},
    {SN::schAceiteDebitoApuracaoNotaCredito, "e211128"},
    {SN::schImobilizacaoItem, "e211130"},
    {SN::schSolicApropCredCombustivel, "e211140"},
    {SN::schSolicApropCredBensServicos, "e211150"},
    {SN::schManifPedTransfCredIBSSucessao, "e212110"},
    {SN::schManifPedTransfCredCBSSucessao, "e212120"},
    {SN::schAtualizacaoDataPrevisaoEntrega, "e112150"},
};

using NFeConversaoTE = TDODaTipoEvento;
const TLinha<NFeConversaoTE> kTipoEventoNFe[] = {
    {NFeConversaoTE::teNaoMapeado, "-99999"},
    {NFeConversaoTE::teCCe, "110110"},
    {NFeConversaoTE::teCancelamento, "110111"},
    {NFeConversaoTE::teCancSubst, "110112"},
    {NFeConversaoTE::teEPECNFe, "110140"},
    {NFeConversaoTE::tePedProrrog1, "111500"},
    {NFeConversaoTE::tePedProrrog2, "111501"},
    {NFeConversaoTE::teCanPedProrrog1, "111502"},
    {NFeConversaoTE::teCanPedProrrog2, "111503"},
    {NFeConversaoTE::teManifDestConfirmacao, "210200"},
    {NFeConversaoTE::teManifDestCiencia, "210210"},
    {NFeConversaoTE::teManifDestDesconhecimento, "210220"},
    {NFeConversaoTE::teManifDestOperNaoRealizada, "210240"},
    {NFeConversaoTE::teRegistroCTe, "610600"},
    {NFeConversaoTE::teMDFeAutorizadoComCTe, "610614"},
    {NFeConversaoTE::teAverbacaoExportacao, "790700"},
    {NFeConversaoTE::teVistoriaSuframa, "990900"},
    {NFeConversaoTE::teConfInternalizacao, "990910"},
    {NFeConversaoTE::teComprEntrega, "110180"},
    {NFeConversaoTE::teRegPasAutMDFeComCte, "610554"},
    {NFeConversaoTE::teRegPasNfeProMDFe, "610510"},
    {NFeConversaoTE::teCancelamentoMDFeAutComCTe, "610615"},
    {NFeConversaoTE::teMDFeAutorizado, "610610"},
    {NFeConversaoTE::teComprEntregaNFe, "110130"},
    {NFeConversaoTE::teCancComprEntregaNFe, "110131"},
    {NFeConversaoTE::teAtorInteressadoNFe, "110150"},
    {NFeConversaoTE::teComprEntregaCTe, "610130"},
    {NFeConversaoTE::teCancComprEntregaCTe, "610131"},
    {NFeConversaoTE::teCTeCancelado, "610601"},
    {NFeConversaoTE::teInsucessoEntregaNFe, "110192"},
    {NFeConversaoTE::teCancInsucessoEntregaNFe, "110193"},
    {NFeConversaoTE::teRegPasNfeProMDFeCte, "610514"},
    {NFeConversaoTE::teRegistroPassagemNFe, "610500"},
    {NFeConversaoTE::teConcFinanceira, "110750"},
    {NFeConversaoTE::teCancConcFinanceira, "110751"},
    {NFeConversaoTE::teRegistroPassagemMDFe, "510630"},
    {NFeConversaoTE::teCancGenerico, "110001"},
    {NFeConversaoTE::tePagIntegLibCredPresAdq, "112110"},
    {NFeConversaoTE::teImporALCZFM, "112120"},
    {NFeConversaoTE::tePerecPerdaRouboFurtoTranspContratFornec, "112130"},
    {NFeConversaoTE::teFornecNaoRealizPagAntec, "112140"},
    {NFeConversaoTE::teSolicApropCredPres, "211110"},
    {NFeConversaoTE::teDestItemConsPessoal, "211120"},
    {NFeConversaoTE::tePerecPerdaRouboFurtoTranspContratAqu, "211124"},
    {NFeConversaoTE::teAceiteDebitoApuracaoNotaCredito, "211128"},
    {NFeConversaoTE::teImobilizacaoItem, "211130"},
    {NFeConversaoTE::teSolicApropCredCombustivel, "211140"},
    {NFeConversaoTE::teSolicApropCredBensServicos, "211150"},
    {NFeConversaoTE::teManifPedTransfCredIBSSucessao, "212110"},
    {NFeConversaoTE::teManifPedTransfCredCBSSucessao, "212120"},
    {NFeConversaoTE::teAtualizacaoDataPrevisaoEntrega, "112150"},
};
static_assert(std::size(kTipoEventoNFe) == 51);

// The NF-e converter of event codes joins the registry while the program starts.
const bool kConversorNFeRegistrado = [] {
    RegistraConversorTipoEvento(&StrToTipoEventoNFe, QStringLiteral("NFe"));
    return true;
}();

// ---------------------------------------------------------------------------------------------
// Descriptions
const TLinha<DBI> kDescricaoDeterminacaoBaseIcms[] = {
    {DBI::dbiMargemValorAgregado, "0 - Margem Valor Agregado (%)"},
    {DBI::dbiPauta, "1 - Pauta (Valor)"},
    {DBI::dbiPrecoTabelado, "2 - Preço Tabelado Máx. (valor)"},
    {DBI::dbiValorOperacao, "3 - Valor da operação"},
    {DBI::dbiNenhum, ""},
};

const TLinha<DBIS> kDescricaoDeterminacaoBaseIcmsST[] = {
    {DBIS::dbisPrecoTabelado, "0 - Preço tabelado ou máximo sugerido"},
    {DBIS::dbisListaNegativa, "1 - Lista Negativa (valor)"},
    {DBIS::dbisListaPositiva, "2 - Lista Positiva (valor)"},
    {DBIS::dbisListaNeutra, "3 - Lista Neutra (valor)"},
    {DBIS::dbisMargemValorAgregado, "4 - Margem Valor Agregado (%)"},
    {DBIS::dbisPauta, "5 - Pauta (valor)"},
    {DBIS::dbisValordaOperacao, "6 - Valor da Operação"},
    {Nenhum<DBIS>(), ""},
};

// "–" is the en dash.
const TLinha<MDI> kDescricaoMotivoDesoneracaoICMS[] = {
    {MDI::mdiTaxi, "1 – Táxi"},
    {MDI::mdiDeficienteFisico, "2 – Deficiente Físico"},
    {MDI::mdiProdutorAgropecuario, "3 – Produtor Agropecuário"},
    {MDI::mdiFrotistaLocadora, "4 – Frotista/Locadora"},
    {MDI::mdiDiplomaticoConsular, "5 – Diplomático/Consular"},
    {MDI::mdiAmazoniaLivreComercio, "6 - Utilit./Motos da Am./Áreas Livre Com."},
    {MDI::mdiSuframa, "7 – SUFRAMA"},
    {MDI::mdiVendaOrgaosPublicos, "8 – Venda a Orgãos Publicos"},
    {MDI::mdiOutros, "9 – Outros"},
    {MDI::mdiDeficienteCondutor, "10 – Deficiente Condutor"},
    {MDI::mdiDeficienteNaoCondutor, "11 – Deficiente não Condutor"},
    {MDI::mdiOrgaoFomento, "12 - Orgão Fomento"},
    {MDI::mdiOlimpiadaRio2016, "16 - Olimpiadas Rio 2016"},
    {MDI::mdiSolicitadoFisco, "90 - Solicitado pelo Fisco"},
    {Nenhum<MDI>(), ""},
};

const TLinha<IPI> kDescricaoCstIpi[] = {
    {IPI::ipi00, "00 - Entrada com Recuperação de Crédito"},
    {IPI::ipi49, "49 - Outras Entradas"},
    {IPI::ipi50, "50 - Saída Tributada"},
    {IPI::ipi99, "99 - Outras Saídas"},
    {IPI::ipi01, "01 - Entrada Tributável com Alíquota Zero"},
    {IPI::ipi02, "02 - Entrada Isenta"},
    {IPI::ipi03, "03 - Entrada Não-Tributada"},
    {IPI::ipi04, "04 - Entrada Imune"},
    {IPI::ipi05, "05 - Entrada com Suspensão"},
    {IPI::ipi51, "51 - Saída Tributável com Alíquota Zero"},
    {IPI::ipi52, "52 - Saída Isenta"},
    {IPI::ipi53, "53 - Saída Não-Tributada"},
    {IPI::ipi54, "54 - Saída Imune"},
    {IPI::ipi55, "55 - Saída com Suspensão"},
};

const TLinha<IP> kDescricaoIndProc[] = {
    {IP::ipSEFAZ, "SEFAZ"},
    {IP::ipJusticaFederal, "JUSTIÇA FEDERAL"},
    {IP::ipJusticaEstadual, "JUSTIÇA ESTADUAL"},
    {IP::ipSecexRFB, "SECEX / RFB"},
    {IP::ipCONFAZ, "CONFAZ"},
    {IP::ipOutros, "OUTROS"},
};

const TLinha<ISS> kDescricaoindISS[] = {
    {ISS::iiExigivel, "1 - Exigível"},
    {ISS::iiNaoIncidencia, "2 - Não incidência"},
    {ISS::iiIsencao, "3 - Isenção"},
    {ISS::iiExportacao, "4 - Exportação"},
    {ISS::iiImunidade, "5 - Imunidade"},
    {ISS::iiExigSuspDecisaoJudicial, "6 - Exig. Susp. Dec. Jud."},
    {ISS::iiExigSuspProcessoAdm, "7 - Exig. Susp. Proc. Adm."},
};

const TLinha<TdfeCondicaoVeiculo> kDescricaoCondicaoVeiculo[] = {
    {TdfeCondicaoVeiculo::cvAcabado, "1-ACABADO"},
    {TdfeCondicaoVeiculo::cvInacabado, "2-INACABADO"},
    {TdfeCondicaoVeiculo::cvSemiAcabado, "3-SEMI-ACABADO"},
};

const TLinha<TO> kDescricaoTipoOperacao[] = {
    {TO::toVendaConcessionaria, "1-VENDA CONCESSIONÁRIA"},
    {TO::toFaturamentoDireto, "2-FAT. DIRETO CONS. FINAL"},
    {TO::toVendaDireta, "3-VENDA DIRETA"},
    {TO::toOutros, "0-OUTROS"},
};

const TLinha<TdfeTipoArma> kDescricaoTipoArma[] = {
    {TdfeTipoArma::taUsoPermitido, "0-USO PERMITIDO"},
    {TdfeTipoArma::taUsoRestrito, "1-USO RESTRITO"},
};

const TLinha<FP> kDescricaoFormaPagamento[] = {
    {FP::fpDinheiro, "Dinheiro"},
    {FP::fpCheque, "Cheque"},
    {FP::fpCartaoCredito, "Cartão de Crédito"},
    {FP::fpCartaoDebito, "Cartão de Débito"},
    {FP::fpCreditoLoja, "Cartão da Loja (Private Label)"},
    {FP::fpValeAlimentacao, "Vale Alimentação"},
    {FP::fpValeRefeicao, "Vale Refeição"},
    {FP::fpValePresente, "Vale Presente"},
    {FP::fpValeCombustivel, "Vale Combustível"},
    {FP::fpDuplicataMercantil, "Duplicata Mercantil"},
    {FP::fpBoletoBancario, "Boleto Bancário"},
    {FP::fpDepositoBancario, "Deposito Bancário"},
    {FP::fpPagamentoInstantaneo, "PIX - Dinâmico"},
    {FP::fpTransfBancario, "Transferência Bancária"},
    {FP::fpProgramaFidelidade, "Programa Fidelidade"},
    {FP::fpSemPagamento, "Sem Pagamento"},
    {FP::fpRegimeEspecial, "Regime Especial NFF"},
    {FP::fpOutro, "Outro"},
    {FP::fpPagamentoInstantaneoEstatico, "PIX - Estático"},
    {FP::fpCreditoEmLojaPorDevolucao, "Crédito em Loja"},
    {FP::fpFalhaHardware, "Falha de hardware do sistema emissor"},
    {FP::fpPagamentoPosterior, "Pagamento Posterior"},
    {FP::fpPagInstantaneoPIXAutomatico, "PIX - Automatico"},
    {FP::fpTEFBookTransfer, "TEF - Book Transfer"},
};

const TLinha<BC> kDescricaoBandeiraCartao[] = {
    {BC::bcVisa, "Visa"},
    {BC::bcMasterCard, "MasterCard"},
    {BC::bcAmericanExpress, "AmericanExpress"},
    {BC::bcSorocred, "Sorocred"},
    {BC::bcDinersClub, "Diners Club"},
    {BC::bcElo, "Elo"},
    {BC::bcHipercard, "Hipercard"},
    {BC::bcAura, "Aura"},
    {BC::bcCabal, "Cabal"},
    {BC::bcAlelo, "Alelo"},
    {BC::bcBanesCard, "BanesCard"},
    {BC::bcCalCard, "CalCard"},
    {BC::bcCredz, "Credz"},
    {BC::bcDiscover, "Discover"},
    {BC::bcGoodCard, "GoodCard"},
    {BC::bcGreenCard, "GreenCard"},
    {BC::bcHiper, "Hiper"},
    {BC::bcJcB, "JcB"},
    {BC::bcMais, "Mais"},
    {BC::bcMaxVan, "MaxVan"},
    {BC::bcPolicard, "Policard"},
    {BC::bcRedeCompras, "RedeCompras"},
    {BC::bcSodexo, "Sodexo"},
    {BC::bcValeCard, "ValeCard"},
    {BC::bcVerocheque, "Verocheque"},
    {BC::bcVR, "VR"},
    {BC::bcTicket, "Ticket"},
    {BC::bcOutros, "Outros"},
    {Nenhum<BC>(), ""},
};

// Vehicle field texts by number.
struct TLinhaNumero {
    int numero;
    const char* texto;
};

const TLinhaNumero kRestricaoVeiculo[] = {
    {0, "0-NÃO HÁ"},
    {1, "1-ALIENAÇÃO FIDUCIÁRIA"},
    {2, "2-RESERVA DE DOMICÍLIO"},
    {3, "3-RESERVA DE DOMÍNIO"},
    {4, "4-PENHOR DE VEÍCULOS"},
    {9, "9-OUTRAS"},
};

const TLinhaNumero kEspecieVeiculo[] = {
    {1, "01-PASSAGEIRO"}, {2, "02-CARGA"},   {3, "03-MISTO"},   {4, "04-CORRIDA"},
    {5, "05-TRAÇÃO"},     {6, "06-ESPECIAL"}, {7, "07-COLEÇÃO"},
};

const TLinhaNumero kTipoVeiculo[] = {
    {1, "01-BICICLETA"},          {2, "02-CICLOMOTOR"},       {3, "03-MOTONETA"},
    {4, "04-MOTOCICLETA"},        {5, "05-TRICICLO"},         {6, "06-AUTOMÓVEL"},
    {7, "07-MICROONIBUS"},        {8, "08-ONIBUS"},           {9, "09-BONDE"},
    {10, "10-REBOQUE"},           {11, "11-SEMI-REBOQUE"},    {12, "12-CHARRETE"},
    {13, "13-CAMIONETA"},         {14, "14-CAMINHÃO"},        {15, "15-CARROÇA"},
    {16, "16-CARRO DE MÃO"},      {17, "17-CAMINHÃO TRATOR"}, {18, "18-TRATOR DE RODAS"},
    {19, "19-TRATOR DE ESTEIRAS"}, {20, "20-TRATOR MISTO"},   {21, "21-QUADRICICLO"},
    {22, "22-CHASSI/PLATAFORMA"}, {23, "23-CAMINHONETE"},     {24, "24-SIDE-CAR"},
    {25, "25-UTILITÁRIO"},        {26, "26-MOTOR-CASA"},
};

const TLinhaNumero kCorDENATRAN[] = {
    {1, "01-AMARELO"}, {2, "02-AZUL"},     {3, "03-BEGE"},      {4, "04-BRANCA"},
    {5, "05-CINZA"},   {6, "06-DOURADA"},  {7, "07-GRENÁ"},     {8, "08-LARANJA"},
    {9, "09-MARROM"},  {10, "10-PRATA"},   {11, "11-PRETA"},    {12, "12-ROSA"},
    {13, "13-ROXA"},   {14, "14-VERDE"},   {15, "15-VERMELHA"}, {16, "16-FANTASIA"},
};

const TLinhaNumero kCombustivelVeiculo[] = {
    {1, "01-ÁLCOOL"},
    {2, "02-GASOLINA"},
    {3, "03-DIESEL"},
    {4, "04-GASOGÊNIO"},
    {5, "05-GÁS METANO"},
    {6, "06-ELETRICO/F INTERNA"},
    {7, "07-ELETRICO/F EXTERNA"},
    {8, "08-GASOLINA/GNC"},
    {9, "09-ÁLCOOL/GNC"},
    {10, "10-DIESEL / GNC"},
    {11, "11-VIDE CAMPO OBSERVAÇÃO"},
    {12, "12-ÁLCOOL/GNV"},
    {13, "13-GASOLINA/GNV"},
    {14, "14-DIESEL/GNV"},
    {15, "15-GÁS NATURAL VEICULAR"},
    {16, "16-ÁLCOOL/GASOLINA"},
    {17, "17-GASOLINA/ÁLCOOL/GNV"},
    {18, "18-GASOLINA/ELÉTRICO"},
    {19, "19-GASOLINA/ÁLCOOL/ELÉTRICO"},
    {20, "20-GÁS/NATURAL/LIQUEFEITO"},
    {21, "21-DIESEL/ELÉTRICO"},
    {22, "22-HÍBRIDO"},
    {23, "23-HÍBRIDO PLUG-IN"},
    {24, "24-ELÉTRICO"},
    {25, "25-CÉLULA COMBUSTÍVEL"},
    {26, "26-HÍBRIDO/GÁS NATURAL VEICULAR"},
    {27, "27-ETANOL/ELÉTRICO"},
};

// The text of `numero`, or `senao` followed directly by `indefinido`.
template <std::size_t N>
QString TextoDoNumero(const TLinhaNumero (&tabela)[N], int numero, const QString& senao,
                      const char* indefinido)
{
    for (const auto& linha : tabela) {
        if (linha.numero == numero)
            return QString::fromUtf8(linha.texto);
    }
    return senao + QString::fromUtf8(indefinido);
}

// A whole number read from the text, 0 when it is not one.
int NumeroOuZero(const QString& texto)
{
    bool ok = false;
    const int n = texto.toInt(&ok);
    return ok ? n : 0;
}

} // namespace

// ---------------------------------------------------------------------------------------------
#define DODA_NFE_CONVERSAO(Stem, Tipo, Tabela)                                                    \
    QString Stem##ToStr(Tipo t) { return TextoDe(Tabela, t); }                                    \
    Tipo StrTo##Stem(bool& ok, const QString& s) { return ValorDe(ok, Tabela, s); }

DODA_NFE_CONVERSAO(DeterminacaoBaseIcms, TdfeDeterminacaoBaseIcms, kDeterminacaoBaseIcms)
DODA_NFE_CONVERSAO(DeterminacaoBaseIcmsST, TdfeDeterminacaoBaseIcmsST, kDeterminacaoBaseIcmsST)
DODA_NFE_CONVERSAO(MotivoDesoneracaoICMS, TdfeMotivoDesoneracaoICMS, kMotivoDesoneracaoICMS)
DODA_NFE_CONVERSAO(CstIpi, TdfeCstIpi, kCstIpi)
DODA_NFE_CONVERSAO(IndProc, TdfeIndProc, kIndProc)
DODA_NFE_CONVERSAO(CRT, TdfeCRT, kCRT)
DODA_NFE_CONVERSAO(IndicadorTotal, TdfeIndicadorTotal, kIndicadorTotal)
DODA_NFE_CONVERSAO(ECFModRef, TdfeECFModRef, kECFModRef)
DODA_NFE_CONVERSAO(SitTribISSQN, TdfeSitTribISSQN, kSitTribISSQN)
DODA_NFE_CONVERSAO(DestinoOperacao, TdfeDestinoOperacao, kDestinoOperacao)
DODA_NFE_CONVERSAO(ConsumidorFinal, TdfeConsumidorFinal, kConsumidorFinal)
DODA_NFE_CONVERSAO(PresencaComprador, TdfePresencaComprador, kPresencaComprador)
DODA_NFE_CONVERSAO(FormaPagamento, TdfeFormaPagamento, kFormaPagamento)
DODA_NFE_CONVERSAO(BandeiraCartao, TdfeBandeiraCartao, kBandeiraCartao)
DODA_NFE_CONVERSAO(TipoViaTransp, TdfeTipoViaTransp, kTipoViaTransp)
DODA_NFE_CONVERSAO(TipoIntermedio, TdfeTipoIntermedio, kTipoIntermedio)
DODA_NFE_CONVERSAO(indISS, TdfeindISS, kindISS)
DODA_NFE_CONVERSAO(TipoAutor, TdfeTipoAutor, kTipoAutor)
DODA_NFE_CONVERSAO(IndOperacao, TdfeIndOperacao, kIndOperacao)
DODA_NFE_CONVERSAO(IndSomaPISST, TdfeIndSomaPISST, kIndSomaPISST)
DODA_NFE_CONVERSAO(IndSomaCOFINSST, TdfeIndSomaCOFINSST, kIndSomaCOFINSST)
DODA_NFE_CONVERSAO(FinalidadeNFe, TdfeFinalidadeNFe, kFinalidadeNFe)
DODA_NFE_CONVERSAO(ModeloDF, TdfeModeloDF, kModeloDF)
DODA_NFE_CONVERSAO(TipoOperacao, TdfeTipoOperacao, kTipoOperacao)
DODA_NFE_CONVERSAO(CondicaoVeiculo, TdfeCondicaoVeiculo, kCondicaoVeiculo)
DODA_NFE_CONVERSAO(TipoArma, TdfeTipoArma, kTipoArma)
DODA_NFE_CONVERSAO(IndEscala, TdfeIndEscala, kIndEscala)
DODA_NFE_CONVERSAO(ModalidadeFrete, TdfeModalidadeFrete, kModalidadeFrete)
DODA_NFE_CONVERSAO(Autorizacao, TAutorizacao, kAutorizacao)
DODA_NFE_CONVERSAO(indIntermed, TindIntermed, kindIntermed)
DODA_NFE_CONVERSAO(tpAto, TtpAto, ktpAto)
DODA_NFE_CONVERSAO(indImport, TindImport, kindImport)
DODA_NFE_CONVERSAO(motRedAdRem, TmotRedAdRem, kmotRedAdRem)
DODA_NFE_CONVERSAO(tpMotivo, TtpMotivo, ktpMotivo)

#undef DODA_NFE_CONVERSAO

// ---------------------------------------------------------------------------------------------
QString IndicadorPagamentoToStr(TdfeIndicadorPagamento t)
{
    return CodigoDireto(kIndicadorPagamento, t);
}

TdfeIndicadorPagamento StrToIndicadorPagamento(const QString& s)
{
    return ValorDireto<TdfeIndicadorPagamento>(kIndicadorPagamento, s, "TdfeIndicadorPagamento");
}

QString IndicadorPagamentoToStrBusca(TdfeIndicadorPagamento t)
{
    using IPg = TdfeIndicadorPagamento;
    static constexpr IPg valores[] = {IPg::ipVista, IPg::ipPrazo, IPg::ipOutras, IPg::ipNenhum};
    static_assert(std::size(valores) == std::size(kIndicadorPagamento));
    return dfeConversao::BuscaTextoPorEnum(t, kIndicadorPagamento, valores);
}

QString tpGuiaToStr(TtpGuia t) { return CodigoDireto(ktpGuia, t); }

TtpGuia StrTotpGuia(const QString& s) { return ValorDireto<TtpGuia>(ktpGuia, s, "TtpGuia"); }

QString tpNFCreditoToStr(TtpNFCredito t) { return CodigoDireto(ktpNFCredito, t); }

TtpNFCredito StrTotpNFCredito(const QString& s)
{
    return ValorDireto<TtpNFCredito>(ktpNFCredito, s, "TtpNFCredito");
}

// ---------------------------------------------------------------------------------------------
QString LayOutToNomeServico(TLayOut t) { return TextoDe(kNomeServico, t); }

TLayOut NomeServicoToLayOut(bool& ok, const QString& s) { return ValorDe(ok, kNomeServico, s); }

TSchemaNFe LayOutToSchema(TLayOut t)
{
    const auto i = static_cast<std::size_t>(t);
    return i < std::size(kSchemaDoLayOut) ? kSchemaDoLayOut[i] : TSchemaNFe::schErro;
}

QString SchemaNFeToStr(TSchemaNFe t)
{
    const auto i = static_cast<std::size_t>(t);
    return i < std::size(kNomeSchemaNFe) ? QString::fromLatin1(kNomeSchemaNFe[i]).mid(3)
                                         : QString();
}

QString SchemaEventoToStr(TSchemaNFe t) { return TextoDe(kSchemaEvento, t); }

QString VersaoDFToStr(TdfeVersaoDF t)
{
    switch (t) {
    case TdfeVersaoDF::ve200: return QStringLiteral("2.00");
    case TdfeVersaoDF::ve300: return QStringLiteral("3.00");
    case TdfeVersaoDF::ve310: return QStringLiteral("3.10");
    case TdfeVersaoDF::ve400: return QStringLiteral("4.00");
    }
    return QString();
}

double VersaoDFToDbl(TdfeVersaoDF t)
{
    switch (t) {
    case TdfeVersaoDF::ve200: return 2;
    case TdfeVersaoDF::ve300: return 3;
    case TdfeVersaoDF::ve310: return 3.1;
    case TdfeVersaoDF::ve400: return 4;
    }
    return 0;
}

TdfeVersaoDF DblToVersaoDF(bool& ok, double versao)
{
    // The 3.1 bound is compared in extended precision: the double nearest 3.1 lies above it.
    const long double v = versao;
    ok = true;
    if (v < 3.0L)
        return TdfeVersaoDF::ve200;
    if (v >= 3.0L && v < 3.1L)
        return TdfeVersaoDF::ve300;
    if (v >= 3.1L && v < 4.0L)
        return TdfeVersaoDF::ve310;
    if (v >= 4.0L)
        return TdfeVersaoDF::ve400;
    ok = false; // not a number
    return TdfeVersaoDF::ve310;
}

QString ModeloDFToSigla(TdfeModeloDF t)
{
    return t == TdfeModeloDF::moNFCe ? QStringLiteral("NFCe") : QStringLiteral("NFe");
}

double VersaoQrCodeToDbl(TdfeVersaoQrCode t)
{
    switch (t) {
    case TdfeVersaoQrCode::veqr100: return 1;
    case TdfeVersaoQrCode::veqr200: return 2;
    case TdfeVersaoQrCode::veqr300: return 3;
    default: return 0;
    }
}

TDODaTipoEvento StrToTipoEventoNFe(bool& ok, const QString& s)
{
    return ValorDe(ok, kTipoEventoNFe, s);
}

// ---------------------------------------------------------------------------------------------
QString DeterminacaoBaseIcmsToDescricao(TdfeDeterminacaoBaseIcms t)
{
    return TextoDe(kDescricaoDeterminacaoBaseIcms, t);
}

QString DeterminacaoBaseIcmsSTToDescricao(TdfeDeterminacaoBaseIcmsST t)
{
    return TextoDe(kDescricaoDeterminacaoBaseIcmsST, t);
}

QString MotivoDesoneracaoICMSToDescricao(TdfeMotivoDesoneracaoICMS t)
{
    return TextoDe(kDescricaoMotivoDesoneracaoICMS, t);
}

QString CstIpiToDescricao(TdfeCstIpi t) { return TextoDe(kDescricaoCstIpi, t); }
QString IndProcToDescricao(TdfeIndProc t) { return TextoDe(kDescricaoIndProc, t); }
QString indISSToDescricao(TdfeindISS t) { return TextoDe(kDescricaoindISS, t); }

QString CondicaoVeiculoToDescricao(TdfeCondicaoVeiculo t)
{
    return TextoDe(kDescricaoCondicaoVeiculo, t);
}

QString TipoOperacaoToDescricao(TdfeTipoOperacao t) { return TextoDe(kDescricaoTipoOperacao, t); }
QString TipoArmaToDescricao(TdfeTipoArma t) { return TextoDe(kDescricaoTipoArma, t); }

QString FormaPagamentoToDescricao(TdfeFormaPagamento t, const QString& xPag)
{
    if (t == TdfeFormaPagamento::fpOutro && !xPag.isEmpty())
        return xPag;
    return TextoDe(kDescricaoFormaPagamento, t);
}

QString BandeiraCartaoToDescricao(TdfeBandeiraCartao t)
{
    return TextoDe(kDescricaoBandeiraCartao, t);
}

QString ModalidadeFreteToDescricao(TdfeModalidadeFrete t, TdfeVersaoDF versao)
{
    const bool v400 = versao == TdfeVersaoDF::ve400;
    switch (t) {
    case MF::mfContaEmitente:
        return v400 ? QStringLiteral("0 - REMETENTE") : QStringLiteral("0 - EMITENTE");
    case MF::mfContaDestinatario:
        return v400 ? QStringLiteral("1 - DESTINATARIO") : QStringLiteral("1 - DEST/REM");
    case MF::mfContaTerceiros: return QStringLiteral("2 - TERCEIROS");
    case MF::mfProprioRemetente: return QStringLiteral("3 - PROP/REMT");
    case MF::mfProprioDestinatario: return QStringLiteral("4 - PROP/DEST");
    case MF::mfSemFrete: return QStringLiteral("9 - SEM FRETE");
    }
    return QString();
}

QString RestricaoVeiculoToDescricao(int tpRest)
{
    return TextoDoNumero(kRestricaoVeiculo, tpRest, QString::number(tpRest), "NÃO DEFINIDO");
}

QString EspecieVeiculoToDescricao(int espVeic)
{
    return TextoDoNumero(kEspecieVeiculo, espVeic, QString::number(espVeic), "NÃO DEFINIDA");
}

QString TipoVeiculoToDescricao(int tpVeic)
{
    return TextoDoNumero(kTipoVeiculo, tpVeic, QString::number(tpVeic), "NÃO DEFINIDO");
}

QString CorDENATRANToDescricao(const QString& cCorDENATRAN)
{
    return TextoDoNumero(kCorDENATRAN, NumeroOuZero(cCorDENATRAN), cCorDENATRAN, "NÃO DEFINIDA");
}

QString CombustivelVeiculoToDescricao(const QString& tpComb)
{
    return TextoDoNumero(kCombustivelVeiculo, NumeroOuZero(tpComb), tpComb, "NÃO DEFINIDO");
}

QString VINToDescricao(const QString& VIN)
{
    if (VIN == QLatin1String("R"))
        return QStringLiteral("R-REMARCADO");
    if (VIN == QLatin1String("N"))
        return QStringLiteral("N-NORMAL");
    return QStringLiteral("NÃO DEFINIDA");
}

} // namespace doda
