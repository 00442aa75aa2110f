#include "doda/dfe/base/DODaNFeConversao.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include "support/message_of.h"

using namespace doda;

namespace {

// Every value writes a code that reads back as itself.
template <typename E>
void EsperaIdaEVolta(QString (*paraTexto)(E), E (*paraValor)(bool&, const QString&), E ultimo,
                     const char* nome)
{
    SCOPED_TRACE(nome);
    for (int i = 0; i <= static_cast<int>(ultimo); ++i) {
        const auto v = static_cast<E>(i);
        bool ok = false;
        EXPECT_EQ(static_cast<int>(paraValor(ok, paraTexto(v))), i) << "ordinal " << i;
        EXPECT_TRUE(ok) << "ordinal " << i;
    }
}

template <typename E>
E Nenhum()
{
    return static_cast<E>(255);
}

} // namespace

TEST(DODaNFeConversao, EveryTableReadsBackItsOwnCodes)
{
    EsperaIdaEVolta(DeterminacaoBaseIcmsToStr, StrToDeterminacaoBaseIcms, TdfeDeterminacaoBaseIcms::dbiNenhum, "DeterminacaoBaseIcms");
    EsperaIdaEVolta(DeterminacaoBaseIcmsSTToStr, StrToDeterminacaoBaseIcmsST, TdfeDeterminacaoBaseIcmsST::dbisValordaOperacao, "DeterminacaoBaseIcmsST");
    EsperaIdaEVolta(MotivoDesoneracaoICMSToStr, StrToMotivoDesoneracaoICMS, TdfeMotivoDesoneracaoICMS::mdiSolicitadoFisco, "MotivoDesoneracaoICMS");
    EsperaIdaEVolta(CstIpiToStr, StrToCstIpi, TdfeCstIpi::ipi55, "CstIpi");
    EsperaIdaEVolta(IndProcToStr, StrToIndProc, TdfeIndProc::ipOutros, "IndProc");
    EsperaIdaEVolta(CRTToStr, StrToCRT, TdfeCRT::crtMEI, "CRT");
    EsperaIdaEVolta(IndicadorTotalToStr, StrToIndicadorTotal, TdfeIndicadorTotal::itNaoSomaTotalNFe, "IndicadorTotal");
    EsperaIdaEVolta(ECFModRefToStr, StrToECFModRef, TdfeECFModRef::ECFModRef2D, "ECFModRef");
    EsperaIdaEVolta(SitTribISSQNToStr, StrToSitTribISSQN, TdfeSitTribISSQN::sitI, "SitTribISSQN");
    EsperaIdaEVolta(DestinoOperacaoToStr, StrToDestinoOperacao, TdfeDestinoOperacao::doExterior, "DestinoOperacao");
    EsperaIdaEVolta(ConsumidorFinalToStr, StrToConsumidorFinal, TdfeConsumidorFinal::cfConsumidorFinal, "ConsumidorFinal");
    EsperaIdaEVolta(PresencaCompradorToStr, StrToPresencaComprador, TdfePresencaComprador::pcOutros, "PresencaComprador");
    EsperaIdaEVolta(FormaPagamentoToStr, StrToFormaPagamento, TdfeFormaPagamento::fpTEFBookTransfer, "FormaPagamento");
    EsperaIdaEVolta(BandeiraCartaoToStr, StrToBandeiraCartao, TdfeBandeiraCartao::bcOutros, "BandeiraCartao");
    EsperaIdaEVolta(TipoViaTranspToStr, StrToTipoViaTransp, TdfeTipoViaTransp::tvPorReboque, "TipoViaTransp");
    EsperaIdaEVolta(TipoIntermedioToStr, StrToTipoIntermedio, TdfeTipoIntermedio::tiEncomenda, "TipoIntermedio");
    EsperaIdaEVolta(indISSToStr, StrToindISS, TdfeindISS::iiExigSuspProcessoAdm, "indISS");
    EsperaIdaEVolta(TipoAutorToStr, StrToTipoAutor, TdfeTipoAutor::taEmpresaSucessora, "TipoAutor");
    EsperaIdaEVolta(IndOperacaoToStr, StrToIndOperacao, TdfeIndOperacao::ioRevogaCSC, "IndOperacao");
    EsperaIdaEVolta(IndSomaPISSTToStr, StrToIndSomaPISST, TdfeIndSomaPISST::ispPISSTCompoe, "IndSomaPISST");
    EsperaIdaEVolta(IndSomaCOFINSSTToStr, StrToIndSomaCOFINSST, TdfeIndSomaCOFINSST::iscCOFINSSTCompoe, "IndSomaCOFINSST");
    EsperaIdaEVolta(FinalidadeNFeToStr, StrToFinalidadeNFe, TdfeFinalidadeNFe::fnDebito, "FinalidadeNFe");
    EsperaIdaEVolta(ModeloDFToStr, StrToModeloDF, TdfeModeloDF::moNFCe, "ModeloDF");
    EsperaIdaEVolta(TipoOperacaoToStr, StrToTipoOperacao, TdfeTipoOperacao::toOutros, "TipoOperacao");
    EsperaIdaEVolta(CondicaoVeiculoToStr, StrToCondicaoVeiculo, TdfeCondicaoVeiculo::cvSemiAcabado, "CondicaoVeiculo");
    EsperaIdaEVolta(TipoArmaToStr, StrToTipoArma, TdfeTipoArma::taUsoRestrito, "TipoArma");
    EsperaIdaEVolta(IndEscalaToStr, StrToIndEscala, TdfeIndEscala::ieNenhum, "IndEscala");
    EsperaIdaEVolta(ModalidadeFreteToStr, StrToModalidadeFrete, TdfeModalidadeFrete::mfSemFrete, "ModalidadeFrete");
    EsperaIdaEVolta(AutorizacaoToStr, StrToAutorizacao, TAutorizacao::taNaoInformar, "Autorizacao");
    EsperaIdaEVolta(indIntermedToStr, StrToindIntermed, TindIntermed::iiOperacaoComIntermediador, "indIntermed");
    EsperaIdaEVolta(tpAtoToStr, StrTotpAto, TtpAto::taConvenioICMS, "tpAto");
    EsperaIdaEVolta(indImportToStr, StrToindImport, TindImport::iiImportado, "indImport");
    EsperaIdaEVolta(motRedAdRemToStr, StrTomotRedAdRem, TmotRedAdRem::motOutros, "motRedAdRem");
    EsperaIdaEVolta(tpMotivoToStr, StrTotpMotivo, TtpMotivo::tmOutro, "tpMotivo");
}

TEST(DODaNFeConversao, LastRowWinsAndUnknownGivesTheFirstRow)
{
    bool ok = false;
    EXPECT_EQ(CRTToStr(TdfeCRT::crtRegimeNormal), "3");
    EXPECT_EQ(StrToCRT(ok, ""), TdfeCRT::crtRegimeNormal);
    EXPECT_TRUE(ok);
    EXPECT_EQ(StrToCRT(ok, "7"), TdfeCRT::crtRegimeNormal);
    EXPECT_FALSE(ok);

    EXPECT_EQ(BandeiraCartaoToStr(Nenhum<TdfeBandeiraCartao>()), "");
    EXPECT_EQ(StrToBandeiraCartao(ok, ""), Nenhum<TdfeBandeiraCartao>());
    EXPECT_TRUE(ok);
    EXPECT_EQ(StrToBandeiraCartao(ok, "99"), TdfeBandeiraCartao::bcOutros);
    EXPECT_EQ(StrToMotivoDesoneracaoICMS(ok, ""), Nenhum<TdfeMotivoDesoneracaoICMS>());
    EXPECT_TRUE(ok);
    EXPECT_EQ(DeterminacaoBaseIcmsSTToStr(Nenhum<TdfeDeterminacaoBaseIcmsST>()), "");

    EXPECT_EQ(StrToFormaPagamento(ok, "91"), TdfeFormaPagamento::fpPagamentoPosterior);
    EXPECT_TRUE(ok);
    EXPECT_EQ(StrToFormaPagamento(ok, "06"), TdfeFormaPagamento::fpDinheiro);
    EXPECT_FALSE(ok);
    EXPECT_EQ(FormaPagamentoToStr(TdfeFormaPagamento::fpSemPagamento), "90");

    EXPECT_EQ(IndicadorTotalToStr(TdfeIndicadorTotal::itSomaTotalNFe), "1");
    EXPECT_EQ(StrToIndicadorTotal(ok, "2"), TdfeIndicadorTotal::itNaoSomaTotalNFe);
    EXPECT_FALSE(ok);
    EXPECT_EQ(StrToTipoOperacao(ok, "0"), TdfeTipoOperacao::toOutros);
    EXPECT_EQ(TipoAutorToStr(TdfeTipoAutor::taEmpresaSucessora), "8");
    EXPECT_EQ(StrToMotivoDesoneracaoICMS(ok, "16"), TdfeMotivoDesoneracaoICMS::mdiOlimpiadaRio2016);
}

TEST(DODaNFeConversao, CodesIgnoreLetterCase)
{
    bool ok = false;
    EXPECT_EQ(StrToSitTribISSQN(ok, "n"), TdfeSitTribISSQN::sitN);
    EXPECT_TRUE(ok);
    EXPECT_EQ(StrToECFModRef(ok, "2b"), TdfeECFModRef::ECFModRef2B);
    EXPECT_TRUE(ok);
    EXPECT_EQ(StrToIndEscala(ok, "s"), TdfeIndEscala::ieRelevante);
    EXPECT_TRUE(ok);
}

TEST(DODaNFeConversao, DirectTablesCompareExactlyAndRaise)
{
    EXPECT_EQ(IndicadorPagamentoToStr(TdfeIndicadorPagamento::ipOutras), "2");
    EXPECT_EQ(IndicadorPagamentoToStrBusca(TdfeIndicadorPagamento::ipPrazo), "1");
    EXPECT_EQ(StrToIndicadorPagamento(""), TdfeIndicadorPagamento::ipNenhum);
    EXPECT_EQ(StrTotpGuia("7"), TtpGuia::tpgGuiaFlorestal);
    EXPECT_EQ(StrTotpNFCredito("06"), TtpNFCredito::tcRetornoRecusaParcial);
    EXPECT_EQ(tpNFCreditoToStr(TtpNFCredito::tcMultaJuros), "01");
    EXPECT_EQ(tpGuiaToStr(TtpGuia::tpgNenhum), "");
    EXPECT_EQ(MessageOf<EDODaException>([] { StrToIndicadorPagamento("3"); }),
              QStringLiteral("Valor string inválido para TdfeIndicadorPagamento: 3"));
    EXPECT_EQ(MessageOf<EDODaException>([] { StrTotpGuia("8"); }), QStringLiteral("Valor string inválido para TtpGuia: 8"));
    EXPECT_EQ(MessageOf<EDODaException>([] { StrTotpNFCredito("1"); }),
              QStringLiteral("Valor string inválido para TtpNFCredito: 1"));
}

TEST(DODaNFeConversao, LayoutsSchemasAndModels)
{
    bool ok = false;
    EXPECT_EQ(NomeServicoToLayOut(ok, "RecepcaoEvento"), TLayOut::LayNFeEventoAN);
    EXPECT_TRUE(ok);
    EXPECT_EQ(NomeServicoToLayOut(ok, "nfestatusservico"), TLayOut::LayNfeStatusServico);
    EXPECT_EQ(NomeServicoToLayOut(ok, "Nada"), TLayOut::LayNfeRecepcao);
    EXPECT_FALSE(ok);
    EXPECT_EQ(LayOutToNomeServico(TLayOut::LayNFeCCe), "RecepcaoEvento");
    EXPECT_EQ(LayOutToNomeServico(TLayOut::LayNfeConsulta), "NfeConsultaProtocolo");
    EXPECT_EQ(LayOutToNomeServico(TLayOut::LayURLConsultaNFCe), "");

    EXPECT_EQ(LayOutToSchema(TLayOut::LayNfeAutorizacao), TSchemaNFe::schNfe);
    EXPECT_EQ(LayOutToSchema(TLayOut::LayNFeEventoAN), TSchemaNFe::schenvEvento);
    EXPECT_EQ(LayOutToSchema(TLayOut::LayNFCeEPEC), TSchemaNFe::scheventoEPEC);
    EXPECT_EQ(LayOutToSchema(TLayOut::LayNFeURLQRCode), TSchemaNFe::schErro);

    EXPECT_EQ(SchemaNFeToStr(TSchemaNFe::schInutNFe), "InutNFe");
    EXPECT_EQ(SchemaNFeToStr(TSchemaNFe::schconsReciNFe), "consReciNFe");
    EXPECT_EQ(SchemaNFeToStr(TSchemaNFe::schAtualizacaoDataPrevisaoEntrega), "AtualizacaoDataPrevisaoEntrega");
    EXPECT_EQ(SchemaEventoToStr(TSchemaNFe::schCancSubst), "e110112");
    EXPECT_EQ(SchemaEventoToStr(TSchemaNFe::schAtualizacaoDataPrevisaoEntrega), "e112150");
    EXPECT_EQ(SchemaEventoToStr(TSchemaNFe::schNfe), "");

    EXPECT_EQ(ModeloDFToStr(TdfeModeloDF::moNFCe), "65");
    EXPECT_EQ(StrToModeloDF(ok, "57"), TdfeModeloDF::moNFe);
    EXPECT_FALSE(ok);
    EXPECT_EQ(ModeloDFToSigla(TdfeModeloDF::moNFCe), "NFCe");
    EXPECT_EQ(ModeloDFToSigla(TdfeModeloDF::moNFe), "NFe");
    EXPECT_EQ(VersaoQrCodeToDbl(TdfeVersaoQrCode::veqr200), 2.0);
    EXPECT_EQ(VersaoQrCodeToDbl(TdfeVersaoQrCode::veqr000), 0.0);
}

TEST(DODaNFeConversao, Versions)
{
    const std::pair<double, TdfeVersaoDF> casos[] = {
        {3.1, TdfeVersaoDF::ve310},  {3.09, TdfeVersaoDF::ve300}, {0, TdfeVersaoDF::ve200},
        {2, TdfeVersaoDF::ve200},    {3, TdfeVersaoDF::ve300},    {3.99, TdfeVersaoDF::ve310},
        {4, TdfeVersaoDF::ve400},    {4.5, TdfeVersaoDF::ve400},
        {std::nextafter(3.1, 0.0), TdfeVersaoDF::ve300},
    };
    for (const auto& [numero, versao] : casos) {
        bool ok = false;
        EXPECT_EQ(DblToVersaoDF(ok, numero), versao) << numero;
        EXPECT_TRUE(ok) << numero;
    }
    bool ok = true;
    EXPECT_EQ(DblToVersaoDF(ok, std::numeric_limits<double>::quiet_NaN()), TdfeVersaoDF::ve310);
    EXPECT_FALSE(ok);

    for (auto v : {TdfeVersaoDF::ve200, TdfeVersaoDF::ve300, TdfeVersaoDF::ve310, TdfeVersaoDF::ve400}) {
        EXPECT_EQ(DblToVersaoDF(ok, VersaoDFToDbl(v)), v);
        EXPECT_EQ(VersaoDFToStr(v), QString::number(VersaoDFToDbl(v), 'f', 2));
    }
}

TEST(DODaNFeConversao, EventCodes)
{
    bool ok = false;
    EXPECT_EQ(StrToTipoEventoNFe(ok, "110111"), TDODaTipoEvento::teCancelamento);
    EXPECT_TRUE(ok);
    EXPECT_EQ(StrToTipoEventoNFe(ok, "110112"), TDODaTipoEvento::teCancSubst);
    EXPECT_EQ(StrToTipoEventoNFe(ok, "112150"), TDODaTipoEvento::teAtualizacaoDataPrevisaoEntrega);
    EXPECT_EQ(StrToTipoEventoNFe(ok, "123456"), TDODaTipoEvento::teNaoMapeado);
    EXPECT_FALSE(ok);

    // Every NF-e event code read back gives a kind that writes the same code.
    for (int i = 0; i <= static_cast<int>(TDODaTipoEvento::teCancVinculoPgto); ++i) {
        const auto t = static_cast<TDODaTipoEvento>(i);
        const auto lido = StrToTipoEventoNFe(ok, TipoEventoToStr(t));
        if (ok) {
            EXPECT_EQ(TipoEventoToStr(lido), TipoEventoToStr(t)) << i;
        }
    }

    // The NF-e converter is in the registry under "NFe".
    EXPECT_EQ(StrToTipoEvento(ok, "210210", "nfe"), TDODaTipoEvento::teManifDestCiencia);
    EXPECT_TRUE(ok);
    RegistraConversorTipoEvento([](bool& ok2, const QString&) {
        ok2 = true;
        return TDODaTipoEvento::teGTV;
    }, "NFE");
    EXPECT_EQ(StrToTipoEvento(ok, "110110", "NFe"), TDODaTipoEvento::teCCe);
}

TEST(DODaNFeConversao, Descriptions)
{
    EXPECT_EQ(ModalidadeFreteToDescricao(TdfeModalidadeFrete::mfContaEmitente, TdfeVersaoDF::ve400), "0 - REMETENTE");
    EXPECT_EQ(ModalidadeFreteToDescricao(TdfeModalidadeFrete::mfContaEmitente, TdfeVersaoDF::ve310), "0 - EMITENTE");
    EXPECT_EQ(ModalidadeFreteToDescricao(TdfeModalidadeFrete::mfContaDestinatario, TdfeVersaoDF::ve400), "1 - DESTINATARIO");
    EXPECT_EQ(ModalidadeFreteToDescricao(TdfeModalidadeFrete::mfContaDestinatario, TdfeVersaoDF::ve200), "1 - DEST/REM");
    EXPECT_EQ(ModalidadeFreteToDescricao(TdfeModalidadeFrete::mfSemFrete, TdfeVersaoDF::ve300), "9 - SEM FRETE");

    EXPECT_EQ(FormaPagamentoToDescricao(TdfeFormaPagamento::fpOutro, "Permuta"), "Permuta");
    EXPECT_EQ(FormaPagamentoToDescricao(TdfeFormaPagamento::fpOutro, ""), "Outro");
    EXPECT_EQ(FormaPagamentoToDescricao(TdfeFormaPagamento::fpDinheiro, "Permuta"), "Dinheiro");
    EXPECT_EQ(FormaPagamentoToDescricao(TdfeFormaPagamento::fpPagamentoInstantaneo, ""), QStringLiteral("PIX - Dinâmico"));

    EXPECT_EQ(BandeiraCartaoToDescricao(Nenhum<TdfeBandeiraCartao>()), "");
    EXPECT_EQ(BandeiraCartaoToDescricao(TdfeBandeiraCartao::bcDinersClub), "Diners Club");

    // En dash after the code for most relief reasons, a hyphen for a few.
    EXPECT_EQ(MotivoDesoneracaoICMSToDescricao(TdfeMotivoDesoneracaoICMS::mdiTaxi), QString::fromUtf8("1 \u2013 Táxi"));
    EXPECT_EQ(MotivoDesoneracaoICMSToDescricao(TdfeMotivoDesoneracaoICMS::mdiAmazoniaLivreComercio),
              QStringLiteral("6 - Utilit./Motos da Am./Áreas Livre Com."));
    EXPECT_EQ(MotivoDesoneracaoICMSToDescricao(Nenhum<TdfeMotivoDesoneracaoICMS>()), "");
    EXPECT_EQ(DeterminacaoBaseIcmsToDescricao(TdfeDeterminacaoBaseIcms::dbiPrecoTabelado), QStringLiteral("2 - Preço Tabelado Máx. (valor)"));
    EXPECT_EQ(DeterminacaoBaseIcmsSTToDescricao(Nenhum<TdfeDeterminacaoBaseIcmsST>()), "");
    EXPECT_EQ(CstIpiToDescricao(TdfeCstIpi::ipi99), QStringLiteral("99 - Outras Saídas"));
    EXPECT_EQ(IndProcToDescricao(TdfeIndProc::ipSecexRFB), "SECEX / RFB");
    EXPECT_EQ(indISSToDescricao(TdfeindISS::iiIsencao), QStringLiteral("3 - Isenção"));
    EXPECT_EQ(CondicaoVeiculoToDescricao(TdfeCondicaoVeiculo::cvSemiAcabado), "3-SEMI-ACABADO");
    EXPECT_EQ(TipoOperacaoToDescricao(TdfeTipoOperacao::toOutros), "0-OUTROS");
    EXPECT_EQ(TipoArmaToDescricao(TdfeTipoArma::taUsoRestrito), "1-USO RESTRITO");

    // Each printed description starts with the value's own code.
    for (int i = 0; i <= static_cast<int>(TdfeCstIpi::ipi55); ++i) {
        const auto v = static_cast<TdfeCstIpi>(i);
        EXPECT_TRUE(CstIpiToDescricao(v).startsWith(CstIpiToStr(v) + " - ")) << i;
    }
    for (int i = 0; i <= static_cast<int>(TdfeMotivoDesoneracaoICMS::mdiSolicitadoFisco); ++i) {
        const auto v = static_cast<TdfeMotivoDesoneracaoICMS>(i);
        EXPECT_TRUE(MotivoDesoneracaoICMSToDescricao(v).startsWith(MotivoDesoneracaoICMSToStr(v) + " ")) << i;
    }
    for (int i = 0; i <= static_cast<int>(TdfeFormaPagamento::fpTEFBookTransfer); ++i)
        EXPECT_FALSE(FormaPagamentoToDescricao(static_cast<TdfeFormaPagamento>(i), "").isEmpty()) << i;
    for (int i = 0; i <= static_cast<int>(TdfeBandeiraCartao::bcOutros); ++i)
        EXPECT_FALSE(BandeiraCartaoToDescricao(static_cast<TdfeBandeiraCartao>(i)).isEmpty()) << i;
}

TEST(DODaNFeConversao, VehicleDescriptions)
{
    EXPECT_EQ(TipoVeiculoToDescricao(30), QStringLiteral("30NÃO DEFINIDO"));
    EXPECT_EQ(TipoVeiculoToDescricao(14), QStringLiteral("14-CAMINHÃO"));
    EXPECT_EQ(RestricaoVeiculoToDescricao(0), QStringLiteral("0-NÃO HÁ"));
    EXPECT_EQ(RestricaoVeiculoToDescricao(5), QStringLiteral("5NÃO DEFINIDO"));
    EXPECT_EQ(EspecieVeiculoToDescricao(7), QStringLiteral("07-COLEÇÃO"));
    EXPECT_EQ(EspecieVeiculoToDescricao(0), QStringLiteral("0NÃO DEFINIDA"));
    EXPECT_EQ(CorDENATRANToDescricao("07"), QStringLiteral("07-GRENÁ"));
    EXPECT_EQ(CorDENATRANToDescricao("AB"), QStringLiteral("ABNÃO DEFINIDA"));
    EXPECT_EQ(CorDENATRANToDescricao("17"), QStringLiteral("17NÃO DEFINIDA"));
    EXPECT_EQ(CombustivelVeiculoToDescricao("27"), QStringLiteral("27-ETANOL/ELÉTRICO"));
    EXPECT_EQ(CombustivelVeiculoToDescricao("x1"), QStringLiteral("x1NÃO DEFINIDO"));
    EXPECT_EQ(VINToDescricao("R"), "R-REMARCADO");
    EXPECT_EQ(VINToDescricao("N"), "N-NORMAL");
    EXPECT_EQ(VINToDescricao("r"), QStringLiteral("NÃO DEFINIDA"));
}
