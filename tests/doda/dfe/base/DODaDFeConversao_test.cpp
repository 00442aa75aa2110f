#include "doda/dfe/base/DODaDFeConversao.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>
#include <vector>
#include "support/message_of.h"

using namespace doda;

namespace {

// Every value of a family converts to a code that reads back as the same value (codes unique).
template <typename E>
void EsperaIdaEVolta(QString (*paraTexto)(E), E (*paraValor)(const QString&), E ultimo,
                     const char* nome)
{
    SCOPED_TRACE(nome);
    for (int i = 0; i <= static_cast<int>(ultimo); ++i) {
        const auto v = static_cast<E>(i);
        EXPECT_EQ(static_cast<int>(paraValor(paraTexto(v))), i) << "ordinal " << i;
    }
}

} // namespace

TEST(DODaDFeConversao, EveryFamilyReadsBackItsOwnCodes)
{
    EsperaIdaEVolta(TipoImpressaoToStr, StrToTipoImpressao, TDODaTipoImpressao::tiSimplificadoTipo2, "TipoImpressao");
    EsperaIdaEVolta(TipoEmissaoToStr, StrToTipoEmissao, TDODaTipoEmissao::teOffLine, "TipoEmissao");
    EsperaIdaEVolta(TipoAmbienteToStr, StrToTipoAmbiente, TDODaTipoAmbiente::taHomologacao, "TipoAmbiente");
    EsperaIdaEVolta(ProcessoEmissaoToStr, StrToProcessoEmissao, TDODaProcessoEmissao::peProvedorAssinaturaAutorizacao, "ProcessoEmissao");
    EsperaIdaEVolta(ModalToStr, StrToModal, TModal::mdMultimodal, "Modal");
    EsperaIdaEVolta(IndicadorToStr, StrToIndicador, TIndicador::tiNao, "Indicador");
    EsperaIdaEVolta(IndicadorExToStr, StrToIndicadorEx, TIndicadorEx::tieNao, "IndicadorEx");
    EsperaIdaEVolta(TipoNFeToStr, StrToTipoNFe, TTipoNFe::tnSaida, "TipoNFe");
    EsperaIdaEVolta(OrigemMercadoriaToStr, StrToOrigemMercadoria, TOrigemMercadoria::oeVazio, "OrigemMercadoria");
    EsperaIdaEVolta(CSOSNIcmsToStr, StrToCSOSNIcms, TCSOSNIcms::csosn900, "CSOSNIcms");
    EsperaIdaEVolta(TipoRodadoToStr, StrToTipoRodado, TTipoRodado::trOutros, "TipoRodado");
    EsperaIdaEVolta(TipoCarroceriaToStr, StrToTipoCarroceria, TTipoCarroceria::tcSider, "TipoCarroceria");
    EsperaIdaEVolta(tpIntegraToStr, StrTotpIntegra, TtpIntegra::tiPagNaoIntegrado, "tpIntegra");
    EsperaIdaEVolta(UnidTranspToStr, StrToUnidTransp, TUnidTransp::utOutros, "UnidTransp");
    EsperaIdaEVolta(UnidCargaToStr, StrToUnidCarga, TUnidCarga::ucOutros, "UnidCarga");
    EsperaIdaEVolta(TpPropToStr, StrToTpProp, TtpProp::tpOutros, "TpProp");
    EsperaIdaEVolta(UnidMedToStr, StrToUnidMed, TUnidMed::uMMBTU, "UnidMed");
    EsperaIdaEVolta(TipoNavegacaoToStr, StrToTipoNavegacao, TTipoNavegacao::tnCabotagem, "TipoNavegacao");
    EsperaIdaEVolta(IndIEDestToStr, StrToIndIEDest, TindIEDest::inNaoContribuinte, "IndIEDest");
    EsperaIdaEVolta(RegTribISSQNToStr, StrToRegTribISSQN, TRegTribISSQN::RTISSNenhum, "RegTribISSQN");
    EsperaIdaEVolta(indIncentivoToStr, StrToindIncentivo, TindIncentivo::iiNao, "indIncentivo");
    EsperaIdaEVolta(tpNFDebitoToStr, StrTotpNFDebito, TtpNFDebito::tdDesenquadramentodoSN, "tpNFDebito");
    EsperaIdaEVolta(TpEnteGovToStr, StrToTpEnteGov, TtpEnteGov::tcgComiteGestorIBS, "TpEnteGov");
    EsperaIdaEVolta(tpOperGovToStr, StrTotpOperGov, TtpOperGov::togRecebimentoPagFornecPosterior, "tpOperGov");
    EsperaIdaEVolta(CSTIBSCBSToStr, StrToCSTIBSCBS, TCSTIBSCBS::cst830, "CSTIBSCBS");
    EsperaIdaEVolta(CCredPresToStr, StrToCCredPres, TcCredPres::cp13, "CCredPres");
    EsperaIdaEVolta(IndAceitacaoToStr, StrToIndAceitacao, TIndAceitacao::iaAceite, "IndAceitacao");
    EsperaIdaEVolta(TpCredPresIBSZFMToStr, StrToTpCredPresIBSZFM, TTpCredPresIBSZFM::tcpBensInformaticaOutros, "TpCredPresIBSZFM");
    EsperaIdaEVolta(tpALCZFMCBSToStr, StrTotpALCZFMCBS, TtpALCZFMCBS::tpALCZFMCBSOpInd, "tpALCZFMCBS");
    EsperaIdaEVolta(CSTPisToStr, StrToCSTPis, TCSTPis::pis99, "CSTPis");
    EsperaIdaEVolta(CSTCofinsToStr, StrToCSTCofins, TCSTCofins::cof99, "CSTCofins");
}

TEST(DODaDFeConversao, CodesOfTheLayouts)
{
    EXPECT_EQ(TipoAmbienteToStr(TDODaTipoAmbiente::taHomologacao), "2");
    EXPECT_EQ(ModalToStr(TModal::mdDutoviario), "05");
    EXPECT_EQ(IndicadorToStr(TIndicador::tiSim), "1");
    EXPECT_EQ(IndIEDestToStr(TindIEDest::inNaoContribuinte), "9");
    EXPECT_EQ(RegTribISSQNToStr(TRegTribISSQN::RTISSMicroempresaMunicipal), "1");
    EXPECT_EQ(StrToRegTribISSQN("0"), TRegTribISSQN::RTISSNenhum);
    EXPECT_EQ(StrToSituacaoDFe("4"), TSituacaoDFe::snEncerrado);
    EXPECT_EQ(CSTIBSCBSToStr(TCSTIBSCBS::cst515), "515");
    EXPECT_EQ(CSTPisToStr(TCSTPis::pis75), "75");
    EXPECT_EQ(StrToCSTCofins("98"), TCSTCofins::cof98);
}

TEST(DODaDFeConversao, IcmsCodesWrittenAndAcceptedDiffer)
{
    struct Caso {
        TCSTIcms valor;
        const char* escrito;
        const char* aceito;
    };
    const Caso casos[] = {
        {TCSTIcms::cstVazio, "", ""},
        {TCSTIcms::cst10, "10", "10"},
        {TCSTIcms::cstPart10, "10", "10part"},
        {TCSTIcms::cstICMSOutraUF, "90", "91"},
        {TCSTIcms::cstICMSSN, "SN", "SN"},
        {TCSTIcms::cstRep41, "41", "41rep"},
        {TCSTIcms::cstRep60, "60", "60rep"},
        {TCSTIcms::cstPart90, "90", "90part"},
        {TCSTIcms::cstPart20, "20", "20part"},
        {TCSTIcms::cst61, "61", "61"},
        {TCSTIcms::cst74, "74", "74"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.aceito);
        EXPECT_EQ(CSTIcmsToStr(c.valor), QString::fromLatin1(c.escrito));
        EXPECT_EQ(StrToCSTIcms(QString::fromLatin1(c.aceito)), c.valor);
    }
    // A shared written code reads back as the plain value.
    EXPECT_EQ(StrToCSTIcms("10"), TCSTIcms::cst10);
    EXPECT_EQ(StrToCSTIcms("90"), TCSTIcms::cst90);
    EXPECT_EQ(MessageOf<EDODaException>([] { StrToCSTIcms("10PART"); }),
              QStringLiteral("Valor string inválido para TCSTIcms: 10PART"));
}

TEST(DODaDFeConversao, UnknownCodesRaiseWithTheTypeAndTheTextAsGiven)
{
    struct Caso {
        std::function<void()> acao;
        QString mensagem;
    };
    const Caso casos[] = {
        {[] { StrToTipoAmbiente(" 1"); }, QStringLiteral("Valor string inválido para TDODaTipoAmbiente:  1")},
        {[] { StrToTipoAmbiente("01"); }, QStringLiteral("Valor string inválido para TDODaTipoAmbiente: 01")},
        {[] { StrToTipoAmbiente(""); }, QStringLiteral("Valor string inválido para TDODaTipoAmbiente: ")},
        {[] { StrToTipoEmissao("0"); }, QStringLiteral("Valor string inválido para TDODaTipoEmissao: 0")},
        {[] { StrToModal("1"); }, QStringLiteral("Valor string inválido para TModal: 1")},
        {[] { StrToSituacaoDFe(""); }, QStringLiteral("Valor string inválido para TSituacaoDFe: ")},
        {[] { StrToCSTIBSCBS("00"); }, QStringLiteral("Valor string inválido para TCSTIBSCBS: 00")},
        {[] { StrToCSTPis("00"); }, QStringLiteral("Valor string inválido para TCSTPIS: 00")},
        {[] { StrToCSTCofins("00"); }, QStringLiteral("Valor string inválido para TCSTCofins: 00")},
        {[] { StrTotpNFDebito("9"); }, QStringLiteral("Valor string inválido para TtpNFDebito: 9")},
        {[] { StrToTpCredPresIBSZFM("5"); }, QStringLiteral("Valor string inválido para TTpCredPresIBSZFM: 5")},
        {[] { StrToCSOSNIcms("101 "); }, QStringLiteral("Valor string inválido para TCSOSNIcms: 101 ")},
    };
    for (const auto& c : casos)
        EXPECT_EQ(MessageOf<EDODaException>(c.acao), c.mensagem);
}

TEST(DODaDFeConversao, EmptyTextReadsAsTheNoneValue)
{
    EXPECT_EQ(StrToCSTIcms(""), TCSTIcms::cstVazio);
    EXPECT_EQ(StrToCSOSNIcms(""), TCSOSNIcms::csosnVazio);
    EXPECT_EQ(StrToIndicadorEx(""), TIndicadorEx::tieNenhum);
    EXPECT_EQ(StrToOrigemMercadoria(""), TOrigemMercadoria::oeVazio);
    EXPECT_EQ(StrTotpIntegra(""), TtpIntegra::tiNaoInformado);
    EXPECT_EQ(StrTotpNFDebito(""), TtpNFDebito::tdNenhum);
    EXPECT_EQ(StrToTpEnteGov(""), TtpEnteGov::tcgNenhum);
    EXPECT_EQ(StrTotpOperGov(""), TtpOperGov::togNenhum);
    EXPECT_EQ(StrToCSTIBSCBS(""), TCSTIBSCBS::cstNenhum);
    EXPECT_EQ(StrToCCredPres(""), TcCredPres::cpNenhum);
    EXPECT_EQ(StrToTpCredPresIBSZFM(""), TTpCredPresIBSZFM::tcpNenhum);
    EXPECT_EQ(OrigemMercadoriaToStr(TOrigemMercadoria::oeVazio), "");
}

TEST(DODaDFeConversao, TryLeavesTheValueUntouchedOnFailure)
{
    auto amb = TDODaTipoAmbiente::taHomologacao;
    EXPECT_FALSE(TryStrToTipoAmbiente("3", amb));
    EXPECT_EQ(amb, TDODaTipoAmbiente::taHomologacao);
    EXPECT_TRUE(TryStrToTipoAmbiente("1", amb));
    EXPECT_EQ(amb, TDODaTipoAmbiente::taProducao);

    auto cst = TCSTIcms::cst51;
    EXPECT_FALSE(TryStrToCSTIcms("sn", cst)); // letter case counts
    EXPECT_EQ(cst, TCSTIcms::cst51);
}

TEST(DODaDFeConversao, EventCodesAndNames)
{
    struct Caso {
        TDODaTipoEvento valor;
        const char* codigo;
        const char* nome;
    };
    const Caso casos[] = {
        {TDODaTipoEvento::teNaoMapeado, "-99999", "NaoMapeado"},
        {TDODaTipoEvento::teCancelamento, "110111", "Cancelamento"},
        {TDODaTipoEvento::teEncerramento, "110112", "Encerramento"},
        {TDODaTipoEvento::teCancSubst, "110112", "CancelamentoPorSubstituicao"},
        {TDODaTipoEvento::teCTeAutorizado, "000000", "CTeAutorizado"},
        {TDODaTipoEvento::teautorizadoRedespIntermed, "440140", "AutorizadoRedespIntermed"},
        {TDODaTipoEvento::teComprEntrega, "110180", "ComprEntrega"},
        {TDODaTipoEvento::teRegistroPassagemMDFe, "510630", "RegistroPassagemMDFe"},
        {TDODaTipoEvento::teAtualizacaoDataPrevisaoEntrega, "112150", "AtualizacaoDataPrevisaoEntrega"},
        {TDODaTipoEvento::teVinculoPgto, "110300", "VinculoPagamento"},
        {TDODaTipoEvento::teCancVinculoPgto, "110301", "CancVinculoPgto"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(TipoEventoToStr(c.valor), QString::fromLatin1(c.codigo));
        EXPECT_EQ(TipoEventoToNome(c.valor), QString::fromLatin1(c.nome));
    }
    // Every kind has a six-digit code (or the unmapped marker) and a name.
    for (int i = 1; i <= static_cast<int>(TDODaTipoEvento::teCancVinculoPgto); ++i) {
        const auto t = static_cast<TDODaTipoEvento>(i);
        EXPECT_EQ(TipoEventoToStr(t).size(), 6) << i;
        EXPECT_FALSE(TipoEventoToNome(t).isEmpty()) << i;
    }
}

TEST(DODaDFeConversao, Descriptions)
{
    EXPECT_EQ(CSTIcmsToDescricao(TCSTIcms::cstVazio), "VAZIO");
    EXPECT_EQ(CSTIcmsToDescricao(TCSTIcms::cst80),
              QStringLiteral("80 - RESPONSABILIDADE DO RECOLHIMENTO DO ICMS ATRIBUÍDO AO TOMADOR OU 3° POR ST"));
    EXPECT_EQ(CSTIcmsToDescricao(TCSTIcms::cstPart20), "20");
    EXPECT_EQ(CSOSNIcmsToDescricao(TCSOSNIcms::csosn400), QStringLiteral("400 - Não tributada pelo Simples Nacional"));
    EXPECT_EQ(OrigemMercadoriaToDescricao(TOrigemMercadoria::oeNacional),
              QStringLiteral("0 - Nacional, exceto as indicadas nos códigos 3, 4, 5 e 8. "));
    EXPECT_EQ(OrigemMercadoriaToDescricao(TOrigemMercadoria::oeReservadoParaUsoFuturo), "9");
    EXPECT_EQ(indIncentivoToDescricao(TindIncentivo::iiNao), QStringLiteral("2 - Não"));
    EXPECT_EQ(CSTPisToDescricao(TCSTPis::pis53),
              QStringLiteral("53 - Operação com Direito a Crédito - Vinculada a Receitas Tributadas e Não-Tributadas no Mercado Interno"));
    for (int i = 0; i <= static_cast<int>(TCSTPis::pis99); ++i) {
        const QString pis = CSTPisToDescricao(static_cast<TCSTPis>(i));
        EXPECT_TRUE(pis.startsWith(CSTPisToStr(static_cast<TCSTPis>(i)) + " - ")) << i;
        EXPECT_EQ(pis, CSTCofinsToDescricao(static_cast<TCSTCofins>(i)));
    }
}

TEST(DODaDFeConversao, CsosnGroup)
{
    const std::pair<TCSOSNIcms, const char*> casos[] = {
        {TCSOSNIcms::csosnVazio, ""},   {TCSOSNIcms::csosn101, "101"}, {TCSOSNIcms::csosn102, "102"},
        {TCSOSNIcms::csosn103, "102"},  {TCSOSNIcms::csosn201, "201"}, {TCSOSNIcms::csosn202, "202"},
        {TCSOSNIcms::csosn203, "202"},  {TCSOSNIcms::csosn300, "102"}, {TCSOSNIcms::csosn400, "102"},
        {TCSOSNIcms::csosn500, "500"},  {TCSOSNIcms::csosn900, "900"},
    };
    for (const auto& [valor, grupo] : casos)
        EXPECT_EQ(CSOSNIcmsToGrupoICMSSN(valor), QString::fromLatin1(grupo)) << grupo;
}

TEST(DODaDFeConversao, SchemaNames)
{
    EXPECT_EQ(StrToSchemaDFe("resNFe_v1.01.xsd"), TSchemaDFe::schresNFe);
    EXPECT_EQ(StrToSchemaDFe("procEventoNFe_v1.00.xsd"), TSchemaDFe::schprocEventoNFe);
    EXPECT_EQ(StrToSchemaDFe("procCTeSimp"), TSchemaDFe::schprocCTeSimp);
    EXPECT_EQ(StrToSchemaDFe("schRESEVENTO"), TSchemaDFe::schresEvento); // name ignores case
    EXPECT_EQ(StrToSchemaDFe("PROCMDFE_v3.00.xsd"), TSchemaDFe::schprocMDFe);
    // The prefix test counts letter case: "SCH..." is prefixed again and names nothing.
    EXPECT_EQ(MessageOf<EDODaException>([] { StrToSchemaDFe("SCHresNFe"); }),
              QStringLiteral("\"schSCHresNFe\" não é um valor TSchemaDFe válido."));
    EXPECT_EQ(MessageOf<EDODaException>([] { StrToSchemaDFe("resNF_v1.00.xsd"); }),
              QStringLiteral("\"schresNF\" não é um valor TSchemaDFe válido."));
}

TEST(DODaDFeConversao, States)
{
    EXPECT_EQ(UFToCodigoUF("SP"), 35);
    EXPECT_EQ(UFToCodigoUF("AC"), 12);
    EXPECT_EQ(UFToCodigoUF("TO"), 17);
    EXPECT_EQ(UFToCodigoUF("DF"), 53);
    EXPECT_EQ(UFToCodigoUF("sp"), -1);
    EXPECT_EQ(UFToCodigoUF("EX"), -1);
}

TEST(DODaDFeConversao, GenericLookupsFirstTextMatchLastValueMatch)
{
    const char* const textos[] = {"Sim", "Nao", "sim"};
    const TIndicador valores[] = {TIndicador::tiSim, TIndicador::tiNao, TIndicador::tiNao};
    bool ok = false;
    EXPECT_EQ(BuscaEnumPorTexto(ok, "SIM", textos, valores), TIndicador::tiSim); // first match
    EXPECT_TRUE(ok);
    EXPECT_EQ(BuscaEnumPorTexto(ok, "talvez", textos, valores), TIndicador::tiSim);
    EXPECT_FALSE(ok);
    EXPECT_EQ(BuscaTextoPorEnum(TIndicador::tiNao, textos, valores), "sim"); // last match
    EXPECT_EQ(BuscaTextoPorEnum(TIndicador::tiNao, {QString("x")}, {TIndicador::tiSim}), "");
    EXPECT_EQ(BuscaEnumPorTexto(ok, "b", {QString("a"), QString("B")}, {TModal::mdAereo, TModal::mdDutoviario}),
              TModal::mdDutoviario);
    EXPECT_TRUE(ok);
}

TEST(DODaDFeConversao, EventConverterRegistry)
{
    const TConversorTipoEvento primeiro = [](bool& ok, const QString& codigo) {
        ok = codigo == "1";
        return ok ? TDODaTipoEvento::teCCe : TDODaTipoEvento::teNaoMapeado;
    };
    const TConversorTipoEvento segundo = [](bool& ok, const QString&) {
        ok = true;
        return TDODaTipoEvento::teGTV;
    };
    RegistraConversorTipoEvento(primeiro, "ModeloDeTeste");
    RegistraConversorTipoEvento(segundo, "MODELODETESTE"); // same name: ignored

    bool ok = false;
    EXPECT_EQ(StrToTipoEvento(ok, "1", "modelodeteste"), TDODaTipoEvento::teCCe);
    EXPECT_TRUE(ok);
    EXPECT_EQ(StrToTipoEvento(ok, "2", "ModeloDeTeste"), TDODaTipoEvento::teNaoMapeado);
    EXPECT_FALSE(ok);

    // No converter for the model: unmapped, and the flag is left as it was.
    ok = true;
    EXPECT_EQ(StrToTipoEvento(ok, "1", "SemConversor"), TDODaTipoEvento::teNaoMapeado);
    EXPECT_TRUE(ok);
}
