// The CT-e code and caption conversions: the first family reports an unknown code through its
// flag, the three array conversions raise, and the model, version and event tables.
#include "doda/dfe/cte/DODaCTeConversao.h"
#include "support/message_of.h"

#include <gtest/gtest.h>

using namespace doda;
using namespace doda::cte;

TEST(DODaCTeConversao, CodesReadAndWrittenByTheirTables)
{
    bool ok = true;
    EXPECT_EQ(StrToTipoServico(ok, QStringLiteral("5")), TdcteTipoServico::tsNormal);
    EXPECT_FALSE(ok);
    EXPECT_EQ(TipoServicoToStr(TdcteTipoServico::tsTranspPessoas), QStringLiteral("6"));
    EXPECT_EQ(StrToTipoServico(ok, QStringLiteral("9")), TdcteTipoServico::tsGTV);
    EXPECT_TRUE(ok);

    EXPECT_EQ(StrToInfManu(ok, QStringLiteral("01")), TpInfManu::imCEEAV);
    EXPECT_EQ(InfManuToStr(TpInfManu::imCEEAV), QStringLiteral("1"));
    EXPECT_EQ(InfManuToStr(TpInfManu::imPI967), QString());
    EXPECT_EQ(InfManuToStr(TpInfManu::imOUTRO), QStringLiteral("99"));

    EXPECT_EQ(StrToFretamento(ok, QString()), TtpFretamento::tfNenhum);
    EXPECT_TRUE(ok);
    EXPECT_EQ(StrToCRT(ok, QString()), TCRT::crtNenhum);
    EXPECT_TRUE(ok);
    EXPECT_EQ(StrToCRT(ok, QStringLiteral("3")), TCRT::crtRegimeNormal);
    EXPECT_TRUE(ok);

    // Exact comparison: letter case counts.
    EXPECT_EQ(StrToDirecao(ok, QStringLiteral("s")), TdcteDirecao::drNorte);
    EXPECT_FALSE(ok);
    EXPECT_EQ(StrToDirecao(ok, QStringLiteral("S")), TdcteDirecao::drSul);
    EXPECT_EQ(TipoDataPeriodoToStr(TdcteTipoDataPeriodo::tdNaoInformado), QStringLiteral("-1"));
    EXPECT_EQ(TipoDocumentoAnteriorToStr(TdcteTipoDocumentoAnterior::daOutros), QStringLiteral("99"));
    EXPECT_EQ(TipoDocumentoToStr(TdcteTipoDocumento::tdNFCe), QStringLiteral("65"));
    EXPECT_EQ(TipoCTeToDescricao(TdcteTipoCTe::tcAnulacao), QStringLiteral("ANULAÇÃO"));
    // each value its own caption (the table is made once, the caption read for every call)
    EXPECT_EQ(FormaPagamentoToDescricao(TdcteFormaPagamento::fpAPagar), QStringLiteral("A PAGAR"));
    EXPECT_EQ(FormaPagamentoToDescricao(TdcteFormaPagamento::fpOutros), QStringLiteral("OUTROS"));
    EXPECT_EQ(TipoServicoToDescricao(TdcteTipoServico::tsIntermediario), QStringLiteral("REDESP. INTERMEDIÁRIO"));
    EXPECT_EQ(RspSegToDescricao(TdcteRspSeg::rsTomadorServico), QStringLiteral("TOMADOR SERVICO"));
    EXPECT_EQ(MotivoToDescricao(TtpMotivo::tmNaoEncontrado), QStringLiteral("Não Encontrado"));
}

TEST(DODaCTeConversao, ModelsVersionsServicesAndSchemas)
{
    bool ok = false;
    EXPECT_EQ(StrToModeloCTe(ok, QStringLiteral("57")), TModeloCTe::moCTe);
    EXPECT_TRUE(ok);
    EXPECT_EQ(ModeloCTeToStr(TModeloCTe::moCTeSimp), QStringLiteral("57"));
    EXPECT_EQ(ModeloCTeToPrefixo(TModeloCTe::moCTeSimp), QStringLiteral("CTeSimp"));
    EXPECT_EQ(ModeloCTeToPrefixo(TModeloCTe::moCTe), QStringLiteral("CTe"));

    EXPECT_EQ(DblToVersaoCTe(ok, 3.5), TVersaoCTe::ve200);
    EXPECT_FALSE(ok);
    EXPECT_EQ(DblToVersaoCTe(ok, 4.00), TVersaoCTe::ve400);
    EXPECT_TRUE(ok);
    EXPECT_DOUBLE_EQ(VersaoCTeToDbl(TVersaoCTe::ve400), 4.00);
    EXPECT_EQ(VersaoCTeToStr(TVersaoCTe::ve400), QStringLiteral("4.00"));
    EXPECT_EQ(VersaoModalToStr(TVersaoCTe::ve400, TModal::mdDutoviario), QStringLiteral("4.00"));
    EXPECT_EQ(VersaoModalToStr(TVersaoCTe::ve200, TModal::mdRodoviario), QStringLiteral("2.00"));

    EXPECT_EQ(LayOutToServico(TLayOutCTe::LayCTeURLQRCode), QString());
    EXPECT_EQ(LayOutToSchema(TLayOutCTe::LayCTeURLQRCode), TSchemaCTe::schErro);
    EXPECT_EQ(LayOutToServico(TLayOutCTe::LayCTeConsulta), QStringLiteral("CTeConsultaProtocolo"));
    EXPECT_EQ(ServicoToLayOut(ok, QStringLiteral("CTeRecepcaoGTVe")), TLayOutCTe::LayCTeRecepcaoGTVe);
    EXPECT_EQ(SchemaCTeToStr(TSchemaCTe::schconsSitCTe), QStringLiteral("consSitCTe"));
    EXPECT_EQ(SchemaCTeToStr(TSchemaCTe::schcteModalRodoviario), QStringLiteral("cteModalRodoviario"));
    EXPECT_EQ(SchemaCTeToStr(TSchemaCTe::schErro), QStringLiteral("Erro"));
}

TEST(DODaCTeConversao, ArrayConversionsRaiseOnUnknownCodes)
{
    EXPECT_EQ(StrToClassDuto(QString()), TclassDuto::tcdNenhum);
    EXPECT_EQ(StrToContratacao(QStringLiteral("3")), TtpContratacao::tcCapacidadeSaida);
    EXPECT_EQ(StrToModeloNF(QStringLiteral("04")), TdcteModeloNF::moNFProdutor);
    EXPECT_EQ(MessageOf<EDODaException>([] { StrToClassDuto(QStringLiteral("4")); }),
              QStringLiteral("Valor string inválido para TclassDuto: 4"));
    EXPECT_EQ(MessageOf<EDODaException>([] { StrToModeloNF(QString()); }),
              QStringLiteral("Valor string inválido para TdcteModeloNF: "));
    EXPECT_EQ(MessageOf<EDODaException>([] { StrToContratacao(QStringLiteral("x")); }),
              QStringLiteral("Valor string inválido para TtpContratacao: x"));
}

TEST(DODaCTeConversao, EventCodesAndTheRegisteredConverter)
{
    bool ok = true;
    EXPECT_EQ(StrToTpEventoCTe(ok, QStringLiteral("110112")), TDODaTipoEvento::teNaoMapeado);
    EXPECT_FALSE(ok);
    EXPECT_EQ(StrToTpEventoCTe(ok, QStringLiteral("-99999")), TDODaTipoEvento::teNaoMapeado);
    EXPECT_TRUE(ok);
    EXPECT_EQ(StrToTpEventoCTe(ok, QStringLiteral("610110")), TDODaTipoEvento::tePrestDesacordo);
    // The DFe layer reaches the same table under the model name "CTe".
    ok = false;
    EXPECT_EQ(StrToTipoEvento(ok, QStringLiteral("110111"), QStringLiteral("CTe")), TDODaTipoEvento::teCancelamento);
    EXPECT_TRUE(ok);
}
