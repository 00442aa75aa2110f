#pragma once
// NF-e and NFC-e enumerations and their XML codes, the layout / schema / version / model
// mappings, the NF-e event codes, and the printable descriptions shown by the DANFE and screens.
//
// Two-way conversions: XToStr(value) gives the code (empty text when no row has the value);
// StrToX(ok, code) compares ignoring letter case, the LAST matching row wins, and an unknown
// code gives ok = false and the value of the table's FIRST row. Several tables carry the value
// 255 (no value) paired with the empty code.
// Direct conversions (IndicadorPagamento, tpGuia, tpNFCredito) compare exactly and raise
// EDODaException on an unknown code.
#include "doda/dfe/base/DODaDFeConversao.h"

#include <QString>

#include <cstdint>

namespace doda {

enum class TdfeDeterminacaoBaseIcms : std::uint8_t {
    dbiMargemValorAgregado, dbiPauta, dbiPrecoTabelado, dbiValorOperacao, dbiNenhum
};
enum class TdfeDeterminacaoBaseIcmsST : std::uint8_t {
    dbisPrecoTabelado, dbisListaNegativa, dbisListaPositiva, dbisListaNeutra,
    dbisMargemValorAgregado, dbisPauta, dbisValordaOperacao
};
enum class TdfeMotivoDesoneracaoICMS : std::uint8_t {
    mdiTaxi, mdiDeficienteFisico, mdiProdutorAgropecuario, mdiFrotistaLocadora,
    mdiDiplomaticoConsular, mdiAmazoniaLivreComercio, mdiSuframa, mdiVendaOrgaosPublicos, mdiOutros,
    mdiDeficienteCondutor, mdiDeficienteNaoCondutor, mdiOrgaoFomento, mdiOlimpiadaRio2016,
    mdiSolicitadoFisco
};
enum class TdfeCstIpi : std::uint8_t {
    ipi00, ipi49, ipi50, ipi99, ipi01, ipi02, ipi03, ipi04, ipi05, ipi51, ipi52, ipi53, ipi54, ipi55
};
enum class TdfeIndProc : std::uint8_t {
    ipSEFAZ, ipJusticaFederal, ipJusticaEstadual, ipSecexRFB, ipCONFAZ, ipOutros
};
enum class TdfeCRT : std::uint8_t {
    crtSimplesNacional, crtSimplesExcessoReceita, crtRegimeNormal, crtMEI
};
// The code table lists itNaoSomaTotalNFe "0" first, so an unknown code reads as it.
enum class TdfeIndicadorTotal : std::uint8_t { itSomaTotalNFe, itNaoSomaTotalNFe };
enum class TdfeECFModRef : std::uint8_t { ECFModRefVazio, ECFModRef2B, ECFModRef2C, ECFModRef2D };
enum class TdfeSitTribISSQN : std::uint8_t { sitVazio, sitN, sitR, sitS, sitI };
enum class TdfeDestinoOperacao : std::uint8_t { doInterna, doInterestadual, doExterior };
enum class TdfeConsumidorFinal : std::uint8_t { cfNao, cfConsumidorFinal };
enum class TdfePresencaComprador : std::uint8_t {
    pcNao, pcPresencial, pcInternet, pcTeleatendimento, pcEntregaDomicilio,
    pcPresencialForaEstabelecimento, pcOutros
};
enum class TdfeFormaPagamento : std::uint8_t {
    fpDinheiro, fpCheque, fpCartaoCredito, fpCartaoDebito, fpCreditoLoja, fpValeAlimentacao,
    fpValeRefeicao, fpValePresente, fpValeCombustivel, fpDuplicataMercantil, fpBoletoBancario,
    fpDepositoBancario, fpPagamentoInstantaneo, fpTransfBancario, fpProgramaFidelidade,
    fpSemPagamento, fpRegimeEspecial, fpOutro, fpPagamentoInstantaneoEstatico,
    fpCreditoEmLojaPorDevolucao, fpFalhaHardware, fpPagamentoPosterior,
    fpPagInstantaneoPIXAutomatico, fpTEFBookTransfer
};
enum class TdfeBandeiraCartao : std::uint8_t {
    bcVisa, bcMasterCard, bcAmericanExpress, bcSorocred, bcDinersClub, bcElo, bcHipercard, bcAura,
    bcCabal, bcAlelo, bcBanesCard, bcCalCard, bcCredz, bcDiscover, bcGoodCard, bcGreenCard, bcHiper,
    bcJcB, bcMais, bcMaxVan, bcPolicard, bcRedeCompras, bcSodexo, bcValeCard, bcVerocheque, bcVR,
    bcTicket, bcOutros
};
enum class TdfeTipoViaTransp : std::uint8_t {
    tvMaritima, tvFluvial, tvLacustre, tvAerea, tvPostal, tvFerroviaria, tvRodoviaria, tvConduto,
    tvMeiosProprios, tvEntradaSaidaFicta, tvCourier, tvEmMaos, tvPorReboque
};
enum class TdfeTipoIntermedio : std::uint8_t { tiContaPropria, tiContaOrdem, tiEncomenda };
enum class TdfeindISS : std::uint8_t {
    iiExigivel, iiNaoIncidencia, iiIsencao, iiExportacao, iiImunidade, iiExigSuspDecisaoJudicial,
    iiExigSuspProcessoAdm
};
enum class TdfeTipoAutor : std::uint8_t {
    taEmpresaEmitente, taEmpresaDestinataria, taEmpresa, taFisco, taRFB, taOutros,
    taEmpresaSucessora
};
enum class TdfeIndOperacao : std::uint8_t { ioConsultaCSC, ioNovoCSC, ioRevogaCSC };
enum class TdfeIndSomaPISST : std::uint8_t { ispNenhum, ispPISSTNaoCompoe, ispPISSTCompoe };
enum class TdfeIndSomaCOFINSST : std::uint8_t {
    iscNenhum, iscCOFINSSTNaoCompoe, iscCOFINSSTCompoe
};
enum class TdfeFinalidadeNFe : std::uint8_t {
    fnNormal, fnComplementar, fnAjuste, fnDevolucao, fnCredito, fnDebito
};
enum class TdfeModeloDF : std::uint8_t { moNFe, moNFCe };
enum class TdfeTipoOperacao : std::uint8_t {
    toVendaConcessionaria, toFaturamentoDireto, toVendaDireta, toOutros
};
enum class TdfeCondicaoVeiculo : std::uint8_t { cvAcabado, cvInacabado, cvSemiAcabado };
enum class TdfeTipoArma : std::uint8_t { taUsoPermitido, taUsoRestrito };
enum class TdfeIndEscala : std::uint8_t { ieRelevante, ieNaoRelevante, ieNenhum };
enum class TdfeModalidadeFrete : std::uint8_t {
    mfContaEmitente, mfContaDestinatario, mfContaTerceiros, mfProprioRemetente,
    mfProprioDestinatario, mfSemFrete
};
enum class TAutorizacao : std::uint8_t { taNaoPermite, taPermite, taNaoInformar };
enum class TindIntermed : std::uint8_t {
    iiSemOperacao, iiOperacaoSemIntermediador, iiOperacaoComIntermediador
};
enum class TtpAto : std::uint8_t {
    taNenhum, taTermoAcordo, taRegimeEspecial, taAutorizacaoEspecifica, taAjusteSNIEF,
    taConvenioICMS
};
enum class TindImport : std::uint8_t { iiNacional, iiImportado };
enum class TmotRedAdRem : std::uint8_t { motTranspColetivo, motOutros };
enum class TtpMotivo : std::uint8_t { tmNaoEncontrado, tmRecusa, tmInexistente, tmOutro };

// Converted through a code array indexed by the ordinal.
enum class TdfeIndicadorPagamento : std::uint8_t { ipVista, ipPrazo, ipOutras, ipNenhum };
enum class TtpGuia : std::uint8_t {
    tpgNenhum, tpgGTA, tpgTTA, tpgDTA, tpgATV, tpgPTV, tpgGTV, tpgGuiaFlorestal
};
enum class TtpNFCredito : std::uint8_t {
    tcNenhum, tcMultaJuros, tcApropriacaoCreditoPresumido, tcRetorno, tcReducaoValores,
    tcTransferenciaCreditoSucessao, tcRetornoRecusaParcial
};

// Without conversions here.
enum class TdfePercentualTributos : std::uint8_t { ptValorProdutos, ptValorNF, ptPersonalizado };
enum class TdfeImprimeDescAcrescItem : std::uint8_t { idaiSempre, idaiNunca, idaiComValor };
enum class TImprimirUnidQtdeValor : std::uint8_t {
    iuComercial, iuTributavel, iuComercialETributavel
};
enum class TForcarGeracaoTag : std::uint8_t {
    fgtNunca, fgtSomenteProducao, fgtSomenteHomologacao, fgtSempre
};
enum class TdfeInformacoesDePagamento : std::uint8_t { eipNunca, eipAdicionais, eipQuadro };
enum class TdfeIndicadorNFe : std::uint8_t {
    inTodas, inSemManifestacaoComCiencia, inSemManifestacaoSemCiencia
};
enum class TCSTIS : std::uint8_t {
    cstisNenhum, cstis000, cstis100, cstis200, cstis300, cstis400, cstis500, cstis600
};

// Services and addresses of the NF-e component.
enum class TLayOut : std::uint8_t {
    LayNfeRecepcao, LayNfeRetRecepcao, LayNfeCancelamento, LayNfeInutilizacao, LayNfeConsulta,
    LayNfeStatusServico, LayNfeCadastro, LayNFeCCe, LayNFeEvento, LayNFeEventoAN,
    LayNFeConsNFeDest, LayNFeDownloadNFe, LayNfeAutorizacao, LayNfeRetAutorizacao,
    LayAdministrarCSCNFCe, LayDistDFeInt, LayNFCeEPEC, LayNFeURLQRCode, LayURLConsultaNFe,
    LayURLConsultaNFCe
};
// XML schemas the documents are validated against.
enum class TSchemaNFe : std::uint8_t {
    schErro, schNfe, schcancNFe, schInutNFe, schEnvCCe, schEnvEventoCancNFe, schEnvConfRecebto,
    schEnvEPEC, schconsReciNFe, schconsSitNFe, schconsStatServ, schconsCad, schenvEvento,
    schconsNFeDest, schdownloadNFe, schretEnviNFe, schadmCscNFCe, schdistDFeInt, scheventoEPEC,
    schCancSubst, schPedProrrog1, schPedProrrog2, schCanPedProrrog1, schCanPedProrrog2,
    schManifDestConfirmacao, schManifDestCiencia, schManifDestDesconhecimento,
    schManifDestOperNaoRealizada, schCompEntrega, schCancCompEntrega, schAtorInteressadoNFe,
    schInsucessoEntregaNFe, schCancInsucessoEntregaNFe, schConcFinanceira, schCancConcFinanceira,
    schCancGenerico, schPagIntegLibCredPresAdq, schImporALCZFM,
    schPerecPerdaRouboFurtoTranspContratFornec, schFornecNaoRealizPagAntec, schSolicApropCredPres,
    schDestItemConsPessoal, schPerecPerdaRouboFurtoTranspContratAqu,
    schAceiteDebitoApuracaoNotaCredito, schImobilizacaoItem, schSolicApropCredCombustivel,
    schSolicApropCredBensServicos, schManifPedTransfCredIBSSucessao,
    schManifPedTransfCredCBSSucessao, schAtualizacaoDataPrevisaoEntrega
};
enum class TdfeVersaoDF : std::uint8_t { ve200, ve300, ve310, ve400 };
enum class TdfeVersaoQrCode : std::uint8_t { veqr000, veqr100, veqr200, veqr300 };

// ---------------------------------------------------------------------------------------------
// Two-way code conversions
QString DeterminacaoBaseIcmsToStr(TdfeDeterminacaoBaseIcms t);
TdfeDeterminacaoBaseIcms StrToDeterminacaoBaseIcms(bool& ok, const QString& s);
QString DeterminacaoBaseIcmsSTToStr(TdfeDeterminacaoBaseIcmsST t);
TdfeDeterminacaoBaseIcmsST StrToDeterminacaoBaseIcmsST(bool& ok, const QString& s);
QString MotivoDesoneracaoICMSToStr(TdfeMotivoDesoneracaoICMS t);
TdfeMotivoDesoneracaoICMS StrToMotivoDesoneracaoICMS(bool& ok, const QString& s);
QString CstIpiToStr(TdfeCstIpi t);
TdfeCstIpi StrToCstIpi(bool& ok, const QString& s);
QString IndProcToStr(TdfeIndProc t);
TdfeIndProc StrToIndProc(bool& ok, const QString& s);
QString CRTToStr(TdfeCRT t);
TdfeCRT StrToCRT(bool& ok, const QString& s);
QString IndicadorTotalToStr(TdfeIndicadorTotal t);
TdfeIndicadorTotal StrToIndicadorTotal(bool& ok, const QString& s);
QString ECFModRefToStr(TdfeECFModRef t);
TdfeECFModRef StrToECFModRef(bool& ok, const QString& s);
QString SitTribISSQNToStr(TdfeSitTribISSQN t);
TdfeSitTribISSQN StrToSitTribISSQN(bool& ok, const QString& s);
QString DestinoOperacaoToStr(TdfeDestinoOperacao t);
TdfeDestinoOperacao StrToDestinoOperacao(bool& ok, const QString& s);
QString ConsumidorFinalToStr(TdfeConsumidorFinal t);
TdfeConsumidorFinal StrToConsumidorFinal(bool& ok, const QString& s);
QString PresencaCompradorToStr(TdfePresencaComprador t);
TdfePresencaComprador StrToPresencaComprador(bool& ok, const QString& s);
QString FormaPagamentoToStr(TdfeFormaPagamento t);
TdfeFormaPagamento StrToFormaPagamento(bool& ok, const QString& s);
QString BandeiraCartaoToStr(TdfeBandeiraCartao t);
TdfeBandeiraCartao StrToBandeiraCartao(bool& ok, const QString& s);
QString TipoViaTranspToStr(TdfeTipoViaTransp t);
TdfeTipoViaTransp StrToTipoViaTransp(bool& ok, const QString& s);
QString TipoIntermedioToStr(TdfeTipoIntermedio t);
TdfeTipoIntermedio StrToTipoIntermedio(bool& ok, const QString& s);
QString indISSToStr(TdfeindISS t);
TdfeindISS StrToindISS(bool& ok, const QString& s);
QString TipoAutorToStr(TdfeTipoAutor t);
TdfeTipoAutor StrToTipoAutor(bool& ok, const QString& s);
QString IndOperacaoToStr(TdfeIndOperacao t);
TdfeIndOperacao StrToIndOperacao(bool& ok, const QString& s);
QString IndSomaPISSTToStr(TdfeIndSomaPISST t);
TdfeIndSomaPISST StrToIndSomaPISST(bool& ok, const QString& s);
QString IndSomaCOFINSSTToStr(TdfeIndSomaCOFINSST t);
TdfeIndSomaCOFINSST StrToIndSomaCOFINSST(bool& ok, const QString& s);
QString FinalidadeNFeToStr(TdfeFinalidadeNFe t);
TdfeFinalidadeNFe StrToFinalidadeNFe(bool& ok, const QString& s);
QString ModeloDFToStr(TdfeModeloDF t);
TdfeModeloDF StrToModeloDF(bool& ok, const QString& s);
QString TipoOperacaoToStr(TdfeTipoOperacao t);
TdfeTipoOperacao StrToTipoOperacao(bool& ok, const QString& s);
QString CondicaoVeiculoToStr(TdfeCondicaoVeiculo t);
TdfeCondicaoVeiculo StrToCondicaoVeiculo(bool& ok, const QString& s);
QString TipoArmaToStr(TdfeTipoArma t);
TdfeTipoArma StrToTipoArma(bool& ok, const QString& s);
QString IndEscalaToStr(TdfeIndEscala t);
TdfeIndEscala StrToIndEscala(bool& ok, const QString& s);
QString ModalidadeFreteToStr(TdfeModalidadeFrete t);
TdfeModalidadeFrete StrToModalidadeFrete(bool& ok, const QString& s);
QString AutorizacaoToStr(TAutorizacao t);
TAutorizacao StrToAutorizacao(bool& ok, const QString& s);
QString indIntermedToStr(TindIntermed t);
TindIntermed StrToindIntermed(bool& ok, const QString& s);
QString tpAtoToStr(TtpAto t);
TtpAto StrTotpAto(bool& ok, const QString& s);
QString indImportToStr(TindImport t);
TindImport StrToindImport(bool& ok, const QString& s);
QString motRedAdRemToStr(TmotRedAdRem t);
TmotRedAdRem StrTomotRedAdRem(bool& ok, const QString& s);
QString tpMotivoToStr(TtpMotivo t);
TtpMotivo StrTotpMotivo(bool& ok, const QString& s);

// Direct conversions (exact comparison; unknown codes raise EDODaException)
QString IndicadorPagamentoToStr(TdfeIndicadorPagamento t);
TdfeIndicadorPagamento StrToIndicadorPagamento(const QString& s);
// The same codes through the generic lookup (used by the events).
QString IndicadorPagamentoToStrBusca(TdfeIndicadorPagamento t);
QString tpGuiaToStr(TtpGuia t);
TtpGuia StrTotpGuia(const QString& s);
QString tpNFCreditoToStr(TtpNFCredito t);
TtpNFCredito StrTotpNFCredito(const QString& s);

// ---------------------------------------------------------------------------------------------
// Layouts, schemas, versions and the document model
QString LayOutToNomeServico(TLayOut t);
TLayOut NomeServicoToLayOut(bool& ok, const QString& s);
TSchemaNFe LayOutToSchema(TLayOut t);
// The schema's identifier without "sch" ("consReciNFe").
QString SchemaNFeToStr(TSchemaNFe t);
// "e" and the event code ("e110111"); empty for schemas that are not events.
QString SchemaEventoToStr(TSchemaNFe t);
QString VersaoDFToStr(TdfeVersaoDF t);
double VersaoDFToDbl(TdfeVersaoDF t);
TdfeVersaoDF DblToVersaoDF(bool& ok, double versao);
QString ModeloDFToSigla(TdfeModeloDF t);
double VersaoQrCodeToDbl(TdfeVersaoQrCode t);

// NF-e event code to event kind (unknown: teNaoMapeado, ok false). Registered in the
// event-converter registry under "NFe".
TDODaTipoEvento StrToTipoEventoNFe(bool& ok, const QString& s);

// ---------------------------------------------------------------------------------------------
// Printable descriptions
QString DeterminacaoBaseIcmsToDescricao(TdfeDeterminacaoBaseIcms t);
QString DeterminacaoBaseIcmsSTToDescricao(TdfeDeterminacaoBaseIcmsST t);
QString MotivoDesoneracaoICMSToDescricao(TdfeMotivoDesoneracaoICMS t);
QString CstIpiToDescricao(TdfeCstIpi t);
QString IndProcToDescricao(TdfeIndProc t);
QString indISSToDescricao(TdfeindISS t);
QString CondicaoVeiculoToDescricao(TdfeCondicaoVeiculo t);
QString TipoOperacaoToDescricao(TdfeTipoOperacao t);
QString TipoArmaToDescricao(TdfeTipoArma t);
// For fpOutro a non-empty xPag is the text itself.
QString FormaPagamentoToDescricao(TdfeFormaPagamento t, const QString& xPag);
QString BandeiraCartaoToDescricao(TdfeBandeiraCartao t);
QString ModalidadeFreteToDescricao(TdfeModalidadeFrete t, TdfeVersaoDF versao);

// Vehicle fields of a new-vehicle item, given as the model holds them.
QString RestricaoVeiculoToDescricao(int tpRest);
QString EspecieVeiculoToDescricao(int espVeic);
QString TipoVeiculoToDescricao(int tpVeic);
QString CorDENATRANToDescricao(const QString& cCorDENATRAN);
QString CombustivelVeiculoToDescricao(const QString& tpComb);
QString VINToDescricao(const QString& VIN);

} // namespace doda
