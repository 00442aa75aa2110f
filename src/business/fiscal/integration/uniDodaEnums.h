#pragma once
// The descriptions of the NF-e document model's enumerations that the fiscal records store, show
// and choose by identifier: the identifiers in the order of the values, and the captions of the
// caption table or of the document library's descriptions.
#include "core/libEnum.h"
#include "doda/dfe/base/DODaDFeConversao.h"
#include "doda/dfe/base/DODaNFeConversao.h"

namespace doda {

OV_ENUM_INFO(TTipoNFe, "DODaDFe.Conversao.TTipoNFe", tnEntrada, tnSaida)
OV_ENUM_INFO(TdfeDestinoOperacao, "dfeConversaoNFe.TdfeDestinoOperacao", doInterna, doInterestadual, doExterior)
OV_ENUM_INFO(TDODaTipoImpressao, "DODaDFe.Conversao.TDODaTipoImpressao", tiSemGeracao, tiRetrato, tiPaisagem,
             tiSimplificado, tiNFCe, tiMsgEletronica, tiSimplificadoTipo2)
OV_ENUM_INFO(TDODaTipoEmissao, "DODaDFe.Conversao.TDODaTipoEmissao", teNormal, teContingencia, teSCAN, teDPEC,
             teFSDA, teSVCAN, teSVCRS, teSVCSP, teOffLine)
OV_ENUM_INFO(TDODaTipoAmbiente, "DODaDFe.Conversao.TDODaTipoAmbiente", taProducao, taHomologacao)
OV_ENUM_INFO(TdfeFinalidadeNFe, "dfeConversaoNFe.TdfeFinalidadeNFe", fnNormal, fnComplementar, fnAjuste,
             fnDevolucao, fnCredito, fnDebito)
OV_ENUM_INFO(TdfeConsumidorFinal, "dfeConversaoNFe.TdfeConsumidorFinal", cfNao, cfConsumidorFinal)
OV_ENUM_INFO(TdfePresencaComprador, "dfeConversaoNFe.TdfePresencaComprador", pcNao, pcPresencial, pcInternet,
             pcTeleatendimento, pcEntregaDomicilio, pcPresencialForaEstabelecimento, pcOutros)
OV_ENUM_INFO(TindIntermed, "dfeConversaoNFe.TindIntermed", iiSemOperacao, iiOperacaoSemIntermediador,
             iiOperacaoComIntermediador)
OV_ENUM_INFO(TDODaProcessoEmissao, "DODaDFe.Conversao.TDODaProcessoEmissao", peAplicativoContribuinte,
             peAvulsaFisco, peAvulsaContribuinte, peContribuinteAplicativoFisco, peProvedorAssinaturaAutorizacao)
OV_ENUM_INFO(TtpNFDebito, "DODaDFe.Conversao.TtpNFDebito", tdNenhum, tdTransferenciaCreditoCooperativa, tdAnulacao,
             tdDebitosNaoProcessadas, tdMultaJuros, tdTransferenciaCreditoSucessao, tdPagamentoAntecipado,
             tdPerdaEmEstoque, tdDesenquadramentodoSN)
OV_ENUM_INFO(TtpNFCredito, "dfeConversaoNFe.TtpNFCredito", tcNenhum, tcMultaJuros, tcApropriacaoCreditoPresumido,
             tcRetorno, tcReducaoValores, tcTransferenciaCreditoSucessao, tcRetornoRecusaParcial)
OV_ENUM_INFO(TtpEnteGov, "DODaDFe.Conversao.TtpEnteGov", tcgNenhum, tcgUniao, tcgEstados, tcgDistritoFederal,
             tcgMunicipios, tcgConsorcioPublico, tcgComiteGestorIBS)
OV_ENUM_INFO(TtpOperGov, "DODaDFe.Conversao.TtpOperGov", togNenhum, togFornecimento, togRecebimentoPag,
             togFornecimentoPagRealizado, togRecebimentoPagFornecPosterior)
OV_ENUM_INFO(TdfeCRT, "dfeConversaoNFe.TdfeCRT", crtSimplesNacional, crtSimplesExcessoReceita, crtRegimeNormal,
             crtMEI)
OV_ENUM_INFO(TindIEDest, "DODaDFe.Conversao.TindIEDest", inContribuinte, inIsento, inNaoContribuinte)
OV_ENUM_INFO(TRegTribISSQN, "DODaDFe.Conversao.TRegTribISSQN", RTISSMicroempresaMunicipal, RTISSEstimativa,
             RTISSSociedadeProfissionais, RTISSCooperativa, RTISSMEI, RTISSMEEPP, RTISSNenhum)
OV_ENUM_INFO_DESCRIBED(TdfeModalidadeFrete, "dfeConversaoNFe.TdfeModalidadeFrete",
                       [](int o) { return ModalidadeFreteToDescricao(static_cast<TdfeModalidadeFrete>(o), TdfeVersaoDF::ve400); },
                       mfContaEmitente, mfContaDestinatario, mfContaTerceiros, mfProprioRemetente,
             mfProprioDestinatario, mfSemFrete)
OV_ENUM_INFO(TtpGuia, "dfeConversaoNFe.TtpGuia", tpgNenhum, tpgGTA, tpgTTA, tpgDTA, tpgATV, tpgPTV, tpgGTV,
             tpgGuiaFlorestal)
OV_ENUM_INFO(TdfeECFModRef, "dfeConversaoNFe.TdfeECFModRef", ECFModRefVazio, ECFModRef2B, ECFModRef2C, ECFModRef2D)
OV_ENUM_INFO(TdfeIndicadorPagamento, "dfeConversaoNFe.TdfeIndicadorPagamento", ipVista, ipPrazo, ipOutras, ipNenhum)
OV_ENUM_INFO_DESCRIBED(TdfeFormaPagamento, "dfeConversaoNFe.TdfeFormaPagamento",
                       [](int o) { return FormaPagamentoToDescricao(static_cast<TdfeFormaPagamento>(o), QString()); },
                       fpDinheiro, fpCheque, fpCartaoCredito, fpCartaoDebito, fpCreditoLoja, fpValeAlimentacao,
             fpValeRefeicao, fpValePresente, fpValeCombustivel, fpDuplicataMercantil, fpBoletoBancario,
             fpDepositoBancario, fpPagamentoInstantaneo, fpTransfBancario, fpProgramaFidelidade, fpSemPagamento,
             fpRegimeEspecial, fpOutro, fpPagamentoInstantaneoEstatico, fpCreditoEmLojaPorDevolucao,
             fpFalhaHardware, fpPagamentoPosterior, fpPagInstantaneoPIXAutomatico, fpTEFBookTransfer)
OV_ENUM_INFO(TtpIntegra, "DODaDFe.Conversao.TtpIntegra", tiNaoInformado, tiPagIntegrado, tiPagNaoIntegrado)
OV_ENUM_INFO_DESCRIBED(TdfeBandeiraCartao, "dfeConversaoNFe.TdfeBandeiraCartao",
                       [](int o) { return BandeiraCartaoToDescricao(static_cast<TdfeBandeiraCartao>(o)); },
                       bcVisa, bcMasterCard, bcAmericanExpress, bcSorocred, bcDinersClub, bcElo, bcHipercard,
             bcAura, bcCabal, bcAlelo, bcBanesCard, bcCalCard, bcCredz, bcDiscover, bcGoodCard, bcGreenCard,
             bcHiper, bcJcB, bcMais, bcMaxVan, bcPolicard, bcRedeCompras, bcSodexo, bcValeCard, bcVerocheque, bcVR,
             bcTicket, bcOutros)
OV_ENUM_INFO(TdfeIndEscala, "dfeConversaoNFe.TdfeIndEscala", ieRelevante, ieNaoRelevante, ieNenhum)
OV_ENUM_INFO(TdfeIndicadorTotal, "dfeConversaoNFe.TdfeIndicadorTotal", itSomaTotalNFe, itNaoSomaTotalNFe)
OV_ENUM_INFO(TTpCredPresIBSZFM, "DODaDFe.Conversao.TTpCredPresIBSZFM", tcpNenhum, tcpSemCredito,
             tcpBensConsumoFinal, tcpBensCapital, tcpBensIntermediarios, tcpBensInformaticaOutros)
OV_ENUM_INFO(TIndicadorEx, "DODaDFe.Conversao.TIndicadorEx", tieNenhum, tieSim, tieNao)
OV_ENUM_INFO_DESCRIBED(TdfeTipoOperacao, "dfeConversaoNFe.TdfeTipoOperacao",
                       [](int o) { return TipoOperacaoToDescricao(static_cast<TdfeTipoOperacao>(o)); },
                       toVendaConcessionaria, toFaturamentoDireto, toVendaDireta, toOutros)
OV_ENUM_INFO_DESCRIBED(TdfeCondicaoVeiculo, "dfeConversaoNFe.TdfeCondicaoVeiculo",
                       [](int o) { return CondicaoVeiculoToDescricao(static_cast<TdfeCondicaoVeiculo>(o)); },
                       cvAcabado, cvInacabado, cvSemiAcabado)
OV_ENUM_INFO_DESCRIBED(TOrigemMercadoria, "DODaDFe.Conversao.TOrigemMercadoria",
                       [](int o) { return OrigemMercadoriaToDescricao(static_cast<TOrigemMercadoria>(o)); },
                       oeNacional, oeEstrangeiraImportacaoDireta, oeEstrangeiraAdquiridaBrasil,
             oeNacionalConteudoImportacaoSuperior40, oeNacionalProcessosBasicos,
             oeNacionalConteudoImportacaoInferiorIgual40, oeEstrangeiraImportacaoDiretaSemSimilar,
             oeEstrangeiraAdquiridaBrasilSemSimilar, oeNacionalConteudoImportacaoSuperior70,
             oeReservadoParaUsoFuturo, oeVazio)
OV_ENUM_INFO_DESCRIBED(TCSTIcms, "DODaDFe.Conversao.TCSTIcms",
                       [](int o) { return CSTIcmsToDescricao(static_cast<TCSTIcms>(o)); },
                       cstVazio, cst00, cst10, cst20, cst30, cst40, cst41, cst45, cst50, cst51, cst60, cst70, cst80,
             cst81, cst90, cstICMSOutraUF, cstICMSSN, cstPart10, cstPart90, cstRep41, cstRep60, cst02, cst15, cst53,
             cst61, cst01, cst12, cst13, cst14, cst21, cst72, cst73, cst74, cstPart20)
OV_ENUM_INFO_DESCRIBED(TCSOSNIcms, "DODaDFe.Conversao.TCSOSNIcms",
                       [](int o) { return CSOSNIcmsToDescricao(static_cast<TCSOSNIcms>(o)); },
                       csosnVazio, csosn101, csosn102, csosn103, csosn201, csosn202, csosn203, csosn300, csosn400,
             csosn500, csosn900)
OV_ENUM_INFO_DESCRIBED(TdfeDeterminacaoBaseIcms, "dfeConversaoNFe.TdfeDeterminacaoBaseIcms",
                       [](int o) { return DeterminacaoBaseIcmsToDescricao(static_cast<TdfeDeterminacaoBaseIcms>(o)); },
                       dbiMargemValorAgregado, dbiPauta, dbiPrecoTabelado, dbiValorOperacao, dbiNenhum)
OV_ENUM_INFO_DESCRIBED(TdfeDeterminacaoBaseIcmsST, "dfeConversaoNFe.TdfeDeterminacaoBaseIcmsST",
                       [](int o) { return DeterminacaoBaseIcmsSTToDescricao(static_cast<TdfeDeterminacaoBaseIcmsST>(o)); },
                       dbisPrecoTabelado, dbisListaNegativa, dbisListaPositiva, dbisListaNeutra,
             dbisMargemValorAgregado, dbisPauta, dbisValordaOperacao)
OV_ENUM_INFO(TmotRedAdRem, "dfeConversaoNFe.TmotRedAdRem", motTranspColetivo, motOutros)
OV_ENUM_INFO_DESCRIBED(TdfeMotivoDesoneracaoICMS, "dfeConversaoNFe.TdfeMotivoDesoneracaoICMS",
                       [](int o) { return MotivoDesoneracaoICMSToDescricao(static_cast<TdfeMotivoDesoneracaoICMS>(o)); },
                       mdiTaxi, mdiDeficienteFisico, mdiProdutorAgropecuario, mdiFrotistaLocadora,
             mdiDiplomaticoConsular, mdiAmazoniaLivreComercio, mdiSuframa, mdiVendaOrgaosPublicos, mdiOutros,
             mdiDeficienteCondutor, mdiDeficienteNaoCondutor, mdiOrgaoFomento, mdiOlimpiadaRio2016,
             mdiSolicitadoFisco)
OV_ENUM_INFO_DESCRIBED(TdfeCstIpi, "dfeConversaoNFe.TdfeCstIpi",
                       [](int o) { return CstIpiToDescricao(static_cast<TdfeCstIpi>(o)); },
                       ipi00, ipi49, ipi50, ipi99, ipi01, ipi02, ipi03, ipi04, ipi05, ipi51, ipi52, ipi53, ipi54,
             ipi55)
OV_ENUM_INFO_DESCRIBED(TCSTPis, "DODaDFe.Conversao.TCSTPis",
                       [](int o) { return CSTPisToDescricao(static_cast<TCSTPis>(o)); },
                       pis01, pis02, pis03, pis04, pis05, pis06, pis07, pis08, pis09, pis49, pis50, pis51, pis52,
             pis53, pis54, pis55, pis56, pis60, pis61, pis62, pis63, pis64, pis65, pis66, pis67, pis70, pis71,
             pis72, pis73, pis74, pis75, pis98, pis99)
OV_ENUM_INFO_DESCRIBED(TCSTCofins, "DODaDFe.Conversao.TCSTCofins",
                       [](int o) { return CSTCofinsToDescricao(static_cast<TCSTCofins>(o)); },
                       cof01, cof02, cof03, cof04, cof05, cof06, cof07, cof08, cof09, cof49, cof50, cof51, cof52,
             cof53, cof54, cof55, cof56, cof60, cof61, cof62, cof63, cof64, cof65, cof66, cof67, cof70, cof71,
             cof72, cof73, cof74, cof75, cof98, cof99)
OV_ENUM_INFO_DESCRIBED(TdfeindISS, "dfeConversaoNFe.TdfeindISS",
                       [](int o) { return indISSToDescricao(static_cast<TdfeindISS>(o)); },
                       iiExigivel, iiNaoIncidencia, iiIsencao, iiExportacao, iiImunidade, iiExigSuspDecisaoJudicial,
             iiExigSuspProcessoAdm)
OV_ENUM_INFO_DESCRIBED(TindIncentivo, "DODaDFe.Conversao.TindIncentivo",
                       [](int o) { return indIncentivoToDescricao(static_cast<TindIncentivo>(o)); },
                       iiSim, iiNao)
OV_ENUM_INFO(TCSTIBSCBS, "DODaDFe.Conversao.TCSTIBSCBS", cstNenhum, cst000, cst010, cst011, cst200, cst220, cst221,
             cst222, cst400, cst410, cst510, cst515, cst550, cst620, cst800, cst810, cst811, cst820, cst830)
OV_ENUM_INFO(TtpALCZFMCBS, "DODaDFe.Conversao.TtpALCZFMCBS", tpALCZFMCBSnOpInd, tpALCZFMCBSOpInd)
OV_ENUM_INFO(TcCredPres, "DODaDFe.Conversao.TcCredPres", cpNenhum, cp01, cp02, cp03, cp04, cp05, cp06, cp07, cp08,
             cp09, cp10, cp11, cp12, cp13)
OV_ENUM_INFO_DESCRIBED(TdfeTipoArma, "dfeConversaoNFe.TdfeTipoArma",
                       [](int o) { return TipoArmaToDescricao(static_cast<TdfeTipoArma>(o)); },
                       taUsoPermitido, taUsoRestrito)
OV_ENUM_INFO(TdfeTipoViaTransp, "dfeConversaoNFe.TdfeTipoViaTransp", tvMaritima, tvFluvial, tvLacustre, tvAerea,
             tvPostal, tvFerroviaria, tvRodoviaria, tvConduto, tvMeiosProprios, tvEntradaSaidaFicta, tvCourier,
             tvEmMaos, tvPorReboque)
OV_ENUM_INFO(TdfeTipoIntermedio, "dfeConversaoNFe.TdfeTipoIntermedio", tiContaPropria, tiContaOrdem, tiEncomenda)
OV_ENUM_INFO(TindImport, "dfeConversaoNFe.TindImport", iiNacional, iiImportado)
OV_ENUM_INFO(TdfeIndProc, "DODaNFe.Conversao.TdfeIndProc", ipSEFAZ, ipJusticaFederal, ipJusticaEstadual, ipSecexRFB,
             ipCONFAZ, ipOutros)
OV_ENUM_INFO(TtpAto, "DODaNFe.Conversao.TtpAto", taNenhum, taTermoAcordo, taRegimeEspecial, taAutorizacaoEspecifica,
             taAjusteSNIEF, taConvenioICMS)
OV_ENUM_INFO(TCSTIS, "dfeConversaoNFe.TCSTIS", cstisNenhum, cstis000, cstis100, cstis200, cstis300, cstis400,
             cstis500, cstis600)

} // namespace doda
