#pragma once
// The enumerations of the NFS-e documents, providers and services, and their conversion to and
// from the text codes that the XML layouts and the INI exchange carry.
//
// Naming of a converted type with stem X: XToStr (value -> code) and StrToX (code -> value).
// Two kinds, fixed per type:
// - lenient: StrToX(found, text) compares ignoring letter case, without trimming; an unknown text
//   gives the type's first value with found false; never raises;
// - strict: StrToX(text) compares exactly (letter case counts) and raises EDODaException
//   "Valor string inválido para <type>: <text>" for an unknown text.
// The empty code is a real code where a table has one (the "none" value).
//
// Every type also offers its identifiers in declaration order, IdentificadoresEnum(T{}), the
// text that the application's enumeration descriptions are built from (they show a few of these
// types by value name, with the captions of the caption table under "DODaNFSeXConversao.<type>").
#include "doda/common/DODaException.h"

#include <QString>

#include <cstdint>

// Declares an enumeration and its identifier list (the enumerators as written, comma separated).
#define DODA_NFSE_ENUM(Tipo, ...)                                                                    \
    enum class Tipo : std::uint8_t { __VA_ARGS__ };                                                  \
    [[maybe_unused]] constexpr const char* IdentificadoresEnum(Tipo) { return #__VA_ARGS__; }

namespace doda {

// Number of values of an enumeration declared with DODA_NFSE_ENUM.
template <class E>
constexpr int QuantidadeEnum()
{
    int n = 1;
    for (const char* c = IdentificadoresEnum(E{}); *c; ++c)
        if (*c == ',') ++n;
    return n;
}

// ---------------------------------------------------------------------------------------------
// Types used by value only
DODA_NFSE_ENUM(TStatusRPS, srNormal, srCancelado)
DODA_NFSE_ENUM(TtpXML, txmlRPS, txmlNFSe, txmlEspelho)
DODA_NFSE_ENUM(TAssinaturas, taConfigProvedor, taAssinar, taNaoAssinar)
DODA_NFSE_ENUM(TTipoDANFSE, tpGeral, tpPadraoNacional)
DODA_NFSE_ENUM(TLayout, loABRASF, loProprio, loPadraoNacional)
DODA_NFSE_ENUM(TnfseExigibilidadeISS, exiExigivel, exiNaoIncidencia, exiIsencao, exiExportacao,
               exiImunidade, exiSuspensaDecisaoJudicial, exiSuspensaProcessoAdministrativo, exiISSFixo)
DODA_NFSE_ENUM(TnfseRegimeEspecialTributacao, retNenhum, retMicroempresaMunicipal, retEstimativa,
               retSociedadeProfissionais, retCooperativa, retMicroempresarioIndividual,
               retMicroempresarioEmpresaPP, retLucroReal, retLucroPresumido, retSimplesNacional,
               retImune, retEmpresaIndividualRELI, retEmpresaPP, retMicroEmpresario, retOutros,
               retMovimentoMensal, retISSQNAutonomos, retISSQNSociedade, retNotarioRegistrador,
               retTribFaturamentoVariavel, retFixo, retIsencao, retExigibSuspensaJudicial,
               retExigibSuspensaAdm)
DODA_NFSE_ENUM(TnfseSimNao, snSim, snNao)
DODA_NFSE_ENUM(TTipoTributacaoRPS, ttTribnoMun, ttTribforaMun, ttTribnoMunIsento, ttTribforaMunIsento,
               ttTribnoMunImune, ttTribforaMunImune, ttTribnoMunSuspensa, ttTribforaMunSuspensa,
               ttExpServicos, ttSimplesNacional, ttRetidonoMun)
DODA_NFSE_ENUM(TSituacaoTrib, tsTributadaNoPrestador, tsTibutadaNoTomador, tsIsenta, tsImune,
               tsNaoTributada, tsFixo, tsOutroMunicipio)
// The web-service operation of a call: selects the operation, schema, message element and address.
DODA_NFSE_ENUM(TMetodo, tmRecepcionar, tmConsultarSituacao, tmConsultarLote, tmConsultarNFSePorRps,
               tmConsultarNFSe, tmConsultarNFSePorFaixa, tmConsultarNFSeServicoPrestado,
               tmConsultarNFSeServicoTomado, tmCancelarNFSe, tmGerar, tmGerarLote,
               tmRecepcionarSincrono, tmSubstituirNFSe, tmAbrirSessao, tmFecharSessao, tmTeste, tmTodos,
               tmGerarToken, tmEnviarEvento, tmConsultarEvento, tmConsultarDFe, tmConsultarParam,
               tmConsultarSeqRps, tmConsultarLinkNFSe, tmConsultarNFSePorChave, tmObterDANFSE)
DODA_NFSE_ENUM(TmodoEnvio, meAutomatico, meLoteAssincrono, meLoteSincrono, meUnitario, meTeste)
DODA_NFSE_ENUM(TFormatoDiscriminacao, fdNenhum, fdConsolidado, fdTabulado, fdJson)
DODA_NFSE_ENUM(TIndicacaoCpfCnpj, iccCPF, iccCNPJ, iccNaoInformado)
DODA_NFSE_ENUM(TtpPeriodo, tpEmissao, tpCompetencia)
DODA_NFSE_ENUM(TtpRetorno, trXml, trPDF)
DODA_NFSE_ENUM(TtpDedRed, drAlimentacao, drMateriais, drProducaoExt, drReembolso, drRepasseConsorciado,
               drRepassePlanoSaude, drServicos, drSubEmpreitada, drProfissionalParceiro,
               drOutrasDeducoes)
DODA_NFSE_ENUM(TLayoutNFSe, lnfsProvedor, lnfsPadraoNacionalv1, lnfsPadraoNacionalv101)
DODA_NFSE_ENUM(TindCompGov, icgNenhum, icgSim, icgNao)

// ---------------------------------------------------------------------------------------------
// Lenient types
DODA_NFSE_ENUM(TStatusNFSe, snNormal, snCancelado, snSubstituido)
DODA_NFSE_ENUM(TTipoEmissao, teNormalNFSe, teContigenciaNFSe)
DODA_NFSE_ENUM(TEmpreitadaGlobal, EgConstrucaoCivil, EgOutros)
DODA_NFSE_ENUM(TnfseFrete, tfPrestador, tfTomador)
DODA_NFSE_ENUM(TnfseCanhoto, tcNenhum, tcCabecalho, tcRodape)
DODA_NFSE_ENUM(TRegRec, regNenhum, regMovimento, regCancelado, regIsento, regImune, regNaoIncidencia,
               regEstimativa, regSocLiberal, regSimplesNacional, regMEI)
DODA_NFSE_ENUM(TFrmRec, frmNenhum, frmNormal, frmRetidoNaFonte, frmSimplesNacional, frmFixoAnual,
               frmSemRecolhimento, frmDevidoOutroMunicipio, frmFixoMensal)
DODA_NFSE_ENUM(TUnidade, tuHora, tuQtde, tuMetroQuadrado, tuMetro, tuUnidadeMigrada5, tuMetroCubico,
               tuQuilo)
DODA_NFSE_ENUM(TtpConsulta, tcPorNumero, tcPorFaixa, tcPorPeriodo, tcServicoPrestado, tcServicoTomado,
               tcPorCodigoVerificacao, tcPorChave)
DODA_NFSE_ENUM(TTipoLancamento, tlDevidoNoMunicPrestador, tlDevidoNoMunicTomador, tlSimplesNacional,
               tlIsentoImune, tlCancelado)
DODA_NFSE_ENUM(TtpEmit, tePrestador, teTomador, teIntermediario)
DODA_NFSE_ENUM(TOptanteSN, osnNaoOptante, osnOptanteMEI, osnOptanteMEEPP)
DODA_NFSE_ENUM(TRegimeApuracaoSN, raFederaisMunicipalpeloSN, raFederaisSN, raFederaisMunicipalforaSN)
DODA_NFSE_ENUM(TcMotivo, cmDesenquadramento, cmEnquadramento, cmInclusao, cmExclusao, cmRejeicao,
               cmOutros)
DODA_NFSE_ENUM(TmdPrestacao, mpDesconhecido, mpTransfronteirico, mpConsumoBrasil,
               mpMovimentoTempPessoasFisicas, mpConsumoExterior, mpNenhum)
DODA_NFSE_ENUM(TvincPrest, vpSemVinculo, vpControlada, vpControladora, vpColigada, vpMatriz, vpFilial,
               vpOutro, vpDesconhecido)
DODA_NFSE_ENUM(TmecAFComexP, mapsDesconhecido, mapsNenhum, mapsACC, mapsACE, mapsBNDESPos,
               mapsBNDESPre, mapsFGE, mapsPROEXEqual, mapsPROEXFinanc)
DODA_NFSE_ENUM(TmecAFComexT, matsDesconhecido, matsNenhum, matsAdmPublica, matsAlugueis,
               matsArredondamento, matsComissao, matsDespesas, matsEventosFIFASubsidiaria,
               matsEventosFIFA, matsFretes, matsMaterialAeronautico, matsPromocaoBens,
               matsPromocaoTuristicos, matsPromocaoBrasilExt, matsPromocaoServicoExt, matsRECINE,
               matsRECOPA, matsPatentes, matsREICOMP, matsREIDI, matsREPENEC, matsREPES, matsRETAERO,
               matsRETID, matsRoyalties, matsServicosAvaliacao, matsZPE)
DODA_NFSE_ENUM(TMovTempBens, mtDesconhecido, mtNao, mtVincDeclImport, mtVincDeclExport)
DODA_NFSE_ENUM(Tcateg, cLocacao, cSubLocacao, cArrendamento, cDireitoPassagem, cPermissao)
DODA_NFSE_ENUM(Tobjeto, oFerrovia, oRodovia, oPostes, oCabos, oDutos, oCondutos)
DODA_NFSE_ENUM(TcategVeic, cvDesconhecido, cvAutomovel, cvCaminhao, cvAutomovelComSemiReboque,
               cvCaminhaoComSemiReboque, cvAutomovelComReboque, cvCaminhaoComReboque,
               cvCaminhaoTratorComSemiReboque, cvMotocicleta, cvVeiculoEspecial, cvVeiculoIsento)
DODA_NFSE_ENUM(Trodagem, trSimples, trDupla)
DODA_NFSE_ENUM(TtribISSQN, tiOperacaoTributavel, tiImunidade, tiExportacao, tiNaoIncidencia)
DODA_NFSE_ENUM(TtpImunidade, timNenhum, timImunidade, timPatrimonio, timTemplos, timPatrimonioPartidos,
               timLivros, timFonogramas)
DODA_NFSE_ENUM(TtpRetISSQN, trNaoRetido, trRetidoPeloTomador, trRetidoPeloIntermediario)
DODA_NFSE_ENUM(TtpBM, tbIsencao, tbReducaoBCperc, tbReducaoBCvalor, tbAliquota, tbNenhum)
DODA_NFSE_ENUM(TtpSusp, tsNenhum, tsDecisaoJudicial, tsProcessoAdm)
DODA_NFSE_ENUM(TCST, cstVazio, cst00, cst01, cst02, cst03, cst04, cst05, cst06, cst07, cst08, cst09,
               cst49, cst50, cst51, cst52, cst53, cst54, cst55, cst56, cst60, cst61, cst62, cst63, cst64,
               cst65, cst66, cst67, cst70, cst71, cst72, cst73, cst74, cst75, cst98, cst99)
DODA_NFSE_ENUM(TtpRetPisCofins, trpiscofinscsllNaoRetido, trpcRetido, trpcNaoRetido,
               trpiscofinscsllRetido, trpiscofinsRetidocsllNaoRetido, trPisRetidoCofinsCsllNaoRetido,
               trCofinsRetidoPisCsllNaoRetido, trCofinsCsllRetidoPisNaoRetido,
               trCsllRetidoPisCofinsNaoRetido, trPisCsllRetidoCofinsNaoRetido, trVazio)
DODA_NFSE_ENUM(TindTotTrib, indNao, indSim)
DODA_NFSE_ENUM(TambGer, agPrefeitura, agSistemaNacional)
DODA_NFSE_ENUM(TtpEmis, tePadraoNacional, teProprio)
DODA_NFSE_ENUM(TprocEmi, peWebService, peWebFisco, peAppFisco)
DODA_NFSE_ENUM(TParamMunic, pmAliquota, pmHistoricoAliquota, pmConvenio, pmRegimesEspeciais, pmRetencoes,
               pmBeneficios)
DODA_NFSE_ENUM(TNaoNIF, tnnNaoInformado, tnnDispensado, tnnNaoExigencia)
DODA_NFSE_ENUM(TLocalPrestacao, lpMunicipio, lpForaMunicipio)

// ---------------------------------------------------------------------------------------------
// Strict types
DODA_NFSE_ENUM(TnfseNaturezaOperacao, no0, no1, no2, no3, no4, no5, no6, no7, no8, no9, no10, no11, no12,
               no13, no14, no15, no17, no18, no50, no51, no52, no53, no54, no55, no56, no57, no58, no59,
               no60, no61, no62, no63, no64, no65, no66, no67, no68, no69, no70, no71, no72, no78, no79,
               no81, no91, no101, no102, no103, no104, no105, no106, no107, no108, no109, no110, no111,
               no112, no113, no114, no115, no116, no117, no118, no119, no121, no200, no201, no202, no203,
               no300, no301, no302, no304, no305, no400, no401, no501, no511, no512, no515, no521, no522,
               no539, no541, no549, no551, no601, no602, no603, no611, no612, no613, no615, no616, no621,
               no622, no701, no702, no704, no705, no711, no712, no901, no902, no911, no912, no921, no931,
               no951, no952, no971, no981, no991, noNenhum)
DODA_NFSE_ENUM(TLogradouroLocalPrestacaoServico, llpTomador, llpPrestador)
DODA_NFSE_ENUM(TcMotivoEmisTI, meNenhum, meImportacao, meObrigadoEmitir, meEmitidoPorRecusa,
               meEmitidoPorRejeitar)
DODA_NFSE_ENUM(TServicoAPIPadraoNacional, sConsultarNFSeRPS, sConsultarNFSePorChave, sEnviarEvento,
               sConsultarEvento, sConsultarDFe, sConsultarParam, sObterDANFSE)
DODA_NFSE_ENUM(TIdLocalIncidencia, liMunicipio, liMunicipioAdquirente, liLocalEntrega, liLocalPrestacao,
               liLocalEvento, liLocalImovel, liLocalIncidenciaIBS, liViaExplorada)
DODA_NFSE_ENUM(TfinNFSe, fnfsRegular, fnfsCredito, fnfsDebito)
DODA_NFSE_ENUM(TindFinal, ifSim, ifNao)
DODA_NFSE_ENUM(TindDest, idTomadorAdquirenteDestinatarioIguais, idTomadorAdquirenteIguais)
DODA_NFSE_ENUM(TtipoChaveDFe, tcNFSe, tcNFe, tcCTe, tcOutro)
DODA_NFSE_ENUM(TtpReeRepRes, trrr01, trrr02, trrr03, trrr04, trrr99)
DODA_NFSE_ENUM(TtpOperGovNFSe, togNenhum, togFornecimento, togRecebimentoPag, togFornecimentoRealizado,
               togRecebimentoPagPosterior, togFornecimentoRecebimento)

// ---------------------------------------------------------------------------------------------
// Providers, layout versions and national events
DODA_NFSE_ENUM(TnfseProvedor, proNenhum, proPadraoNacional, proAbaco, proABase, proActcon, proAdm,
               proADPM, proAEG, proAgape, proAgili, proAspec, proAssessorPublico, proAsten, proBauhaus,
               proBetha, proBHISS, proBWSistemas, proCenti, proCIGA, proCitta, proConam, proContass,
               proCoplan, proCTA, proCTAConsult, proDataSmart, proDBSeller, proDeISS, proDesenvolve,
               proDigifred, proDSF, proeGoverneISS, proeISS, proEL, proElmar, proEloTech, proEquiplano,
               proeReceita, proEtherium, proFacundo, proFGMaiss, profintelISS, proFiorilli, proFisco,
               proFISSLex, proFuturize, proGeisWeb, progeNFe, proGestaoISS, proGiap, proGinfes, proGiss,
               proGovBR, proGovDigital, proGoverna, proHM2, proHorus, proiiBrasil, proInfisc,
               proIntertec, proIPM, proIsaneto, proISSBarueri, proISSCamacari, proISSCambe,
               proISSCampinas, proISSCuritiba, proISSDigital, proISSDSF, proISSe, proISSFortaleza,
               proISSGoiania, proISSIntel, proISSJoinville, proISSLegal, proISSLencois, proISSMap,
               proISSNatal, proISSNet, proISSPortoVelho, proISSRecife, proISSRio, proISSSalvador,
               proISSSaoPaulo, proISSSJP, proISSVitoria, proKalana, proLexsom, proLibre, proLink3,
               proMegaSoft, proMetropolisWeb, proMitra, proModernizacaoPublica, proNEAInformatica,
               proNFEletronica, proNFOnline, proNFSeBrasil, proNotaInteligente, proPrescon, proPriMax,
               proProdata, proPRODAUB, proPronim, proPublica, proPublicSoft, proRLZ, proSam, proSaatri,
               proSafeWeb, proSH3, proSiam, proSiapNet, proSiappa, proSiapSistemas, proSiat, proSigCorp,
               proSigep, proSigISS, proSigISSWeb, proSilTecnologia, proSimple, proSimplISS, proSintese,
               proSisPMJP, proSistemas4R, proSmarAPD, proSmart4, proSoftPlan, proSpeedGov,
               proSSInformatica, proSudoeste, proSysISS, proSystemPro, proTaxTecnologia, proTcheInfo,
               proTecnos, proThema, proTinus, proTiplan, proTributus, proVersaTecnologia, proVirtual,
               proWebFisco, proWebISS, proXTRTecnologia)
DODA_NFSE_ENUM(TVersaoNFSe, ve100, ve101, ve102, ve103, ve200, ve201, ve202, ve203, ve204, ve302)
DODA_NFSE_ENUM(TtpEvento, teCancelamento, teCancelamentoSubstituicao, teAnaliseParaCancelamento,
               teCancelamentoDeferido, teCancelamentoIndeferido, teConfirmacaoPrestador,
               teConfirmacaoTomador, teConfirmacaoIntermediario, teConfirmacaoTacita,
               teRejeicaoPrestador, teRejeicaoTomador, teRejeicaoIntermediario, teAnulacaoRejeicao,
               teCancelamentoPorOficio, teBloqueioPorOficio, teDesbloqueioPorOficio, teNenhum)

// Two names that other units of the library use for other types live in this unit's namespace.
namespace DODaNFSeXConversao {
DODA_NFSE_ENUM(TOperacao, toSemDeducao, toComDeducaoMateriais, toImuneIsenta, toDevolucaoSimplesRemessa,
               toIntermediacao)
DODA_NFSE_ENUM(TCSTPis, cstPisVazio, cstPis00, cstPis01, cstPis02, cstPis03, cstPis04, cstPis05, cstPis06,
               cstPis07, cstPis08, cstPis09, cstPis49, cstPis50, cstPis51, cstPis52, cstPis53, cstPis54,
               cstPis55, cstPis56, cstPis60, cstPis61, cstPis62, cstPis63, cstPis64, cstPis65, cstPis66,
               cstPis67, cstPis70, cstPis71, cstPis72, cstPis73, cstPis74, cstPis75, cstPis98, cstPis99)

QString OperacaoToStr(TOperacao t);
TOperacao StrToOperacao(bool& ok, const QString& s);
QString CSTPisToStr(TCSTPis t);
TCSTPis StrToCSTPis(bool& ok, const QString& s);
} // namespace DODaNFSeXConversao

// ---------------------------------------------------------------------------------------------
// Conversions, lenient
QString StatusNFSeToStr(TStatusNFSe t);
TStatusNFSe StrToStatusNFSe(bool& ok, const QString& s);
QString TipoEmissaoToStr(TTipoEmissao t);
TTipoEmissao StrToTipoEmissao(bool& ok, const QString& s);
QString EmpreitadaGlobalToStr(TEmpreitadaGlobal t);
TEmpreitadaGlobal StrToEmpreitadaGlobal(bool& ok, const QString& s);
QString FreteToStr(TnfseFrete t);
TnfseFrete StrToFrete(bool& ok, const QString& s);
QString CanhotoToStr(TnfseCanhoto t);
TnfseCanhoto StrToCanhoto(bool& ok, const QString& s);
QString RegRecToStr(TRegRec t);
TRegRec StrToRegRec(bool& ok, const QString& s);
QString FrmRecToStr(TFrmRec t);
TFrmRec StrToFrmRec(bool& ok, const QString& s);
QString UnidadeToStr(TUnidade t);
TUnidade StrToUnidade(bool& ok, const QString& s);
QString tpConsultaToStr(TtpConsulta t);
QString TipoLancamentoToStr(TTipoLancamento t);
TTipoLancamento StrToTipoLancamento(bool& ok, const QString& s);
QString tpEmitToStr(TtpEmit t);
TtpEmit StrTotpEmit(bool& ok, const QString& s);
QString OptanteSNToStr(TOptanteSN t);
TOptanteSN StrToOptanteSN(bool& ok, const QString& s);
QString RegimeApuracaoSNToStr(TRegimeApuracaoSN t);
TRegimeApuracaoSN StrToRegimeApuracaoSN(bool& ok, const QString& s);
QString cMotivoToStr(TcMotivo t);
TcMotivo StrTocMotivo(bool& ok, const QString& s);
QString mdPrestacaoToStr(TmdPrestacao t);
TmdPrestacao StrTomdPrestacao(bool& ok, const QString& s);
QString vincPrestToStr(TvincPrest t);
TvincPrest StrTovincPrest(bool& ok, const QString& s);
QString mecAFComexPToStr(TmecAFComexP t);
TmecAFComexP StrTomecAFComexP(bool& ok, const QString& s);
QString mecAFComexTToStr(TmecAFComexT t);
TmecAFComexT StrTomecAFComexT(bool& ok, const QString& s);
QString MovTempBensToStr(TMovTempBens t);
TMovTempBens StrToMovTempBens(bool& ok, const QString& s);
QString categToStr(Tcateg t);
Tcateg StrTocateg(bool& ok, const QString& s);
QString objetoToStr(Tobjeto t);
Tobjeto StrToobjeto(bool& ok, const QString& s);
QString categVeicToStr(TcategVeic t);
TcategVeic StrTocategVeic(bool& ok, const QString& s);
QString rodagemToStr(Trodagem t);
Trodagem StrTorodagem(bool& ok, const QString& s);
QString tribISSQNToStr(TtribISSQN t);
TtribISSQN StrTotribISSQN(bool& ok, const QString& s);
QString tpImunidadeToStr(TtpImunidade t);
TtpImunidade StrTotpImunidade(bool& ok, const QString& s);
QString tpRetISSQNToStr(TtpRetISSQN t);
TtpRetISSQN StrTotpRetISSQN(bool& ok, const QString& s);
QString tpBMToStr(TtpBM t);
TtpBM StrTotpBM(bool& ok, const QString& s);
QString tpSuspToStr(TtpSusp t);
TtpSusp StrTotpSusp(bool& ok, const QString& s);
QString CSTToStr(TCST t);
TCST StrToCST(bool& ok, const QString& s);
QString tpRetPisCofinsToStr(TtpRetPisCofins t);
TtpRetPisCofins StrTotpRetPisCofins(bool& ok, const QString& s);
QString indTotTribToStr(TindTotTrib t);
TindTotTrib StrToindTotTrib(bool& ok, const QString& s);
QString ambGerToStr(TambGer t);
TambGer StrToambGer(bool& ok, const QString& s);
QString tpEmisToStr(TtpEmis t);
TtpEmis StrTotpEmis(bool& ok, const QString& s);
QString procEmiToStr(TprocEmi t);
TprocEmi StrToprocEmi(bool& ok, const QString& s);
QString ParamMunicToStr(TParamMunic t);
QString NaoNIFToStr(TNaoNIF t);
TNaoNIF StrToNaoNIF(bool& ok, const QString& s);
QString LocalPrestacaoToStr(TLocalPrestacao t);
TLocalPrestacao StrToLocalPrestacao(bool& ok, const QString& s);

// ---------------------------------------------------------------------------------------------
// Conversions, strict
QString NaturezaOperacaoToStr(TnfseNaturezaOperacao t);
TnfseNaturezaOperacao StrToNaturezaOperacao(const QString& s);
TLogradouroLocalPrestacaoServico StrToLogradouroLocalPrestacaoServico(const QString& s);
QString cMotivoEmisTIToStr(TcMotivoEmisTI t);
TcMotivoEmisTI StrTocMotivoEmisTI(const QString& s);
TServicoAPIPadraoNacional StrToServicoAPIPadraoNacional(const QString& s);
QString IdLocalIncidenciaToStr(TIdLocalIncidencia t);
TIdLocalIncidencia StrToIdLocalIncidencia(const QString& s);
QString finNFSeToStr(TfinNFSe t);
TfinNFSe StrTofinNFSe(const QString& s);
QString indFinalToStr(TindFinal t);
// A text of blanks and control characters only gives ifNao; any other text is looked up as given.
TindFinal StrToindFinal(const QString& s);
QString indDestToStr(TindDest t);
TindDest StrToindDest(const QString& s);
QString tipoChaveDFeToStr(TtipoChaveDFe t);
TtipoChaveDFe StrTotipoChaveDFe(const QString& s);
QString tpReeRepResToStr(TtpReeRepRes t);
TtpReeRepRes StrTotpReeRepRes(const QString& s);
QString tpOperGovNFSeToStr(TtpOperGovNFSe t);
TtpOperGovNFSe StrTotpOperGovNFSe(const QString& s);
// The strict lookup without the exception: false for an unknown text, the out value untouched.
bool TryStrTotpOperGovNFSe(const QString& s, TtpOperGovNFSe& t);

// ---------------------------------------------------------------------------------------------
// Captions of the printed DANFSE
QString OptanteSNDescricao(TOptanteSN t);
QString ambGerDescricao(TambGer t);
QString finNFSeDescricao(TfinNFSe t);
QString tpRetPisCofinsDescricao(TtpRetPisCofins t);

// ---------------------------------------------------------------------------------------------
// Providers, layout versions, national events and status
// The provider whose name (the value name without "pro") equals the text, letters A to Z
// compared ignoring case; proNenhum for any other text.
TnfseProvedor StrToProvedor(const QString& s);
QString VersaoNFSeToStr(TVersaoNFSe t);
TVersaoNFSe StrToVersaoNFSe(bool& ok, const QString& s);
// "e" and six digits; the empty text for teNenhum.
QString tpEventoToStr(TtpEvento t);
// Reads the digits of the text only (letters, blanks and punctuation are dropped).
TtpEvento StrTotpEvento(bool& ok, const QString& s);
QString tpEventoToDesc(TtpEvento t);
// Caption of a national status number; other numbers give their decimal text.
QString cStatDescricao(int cStat);

} // namespace doda
