// NFS-e enumerations: text codes, captions, providers, layout versions and national events.
#include "doda/nfse/DODaNFSeXEnumeracoes.h"

#include <gtest/gtest.h>

#include <functional>

using namespace doda;

namespace {

// A lenient lookup: the text, the value expected and the found flag expected.
struct CasoLeniente {
    const char* nome;
    std::function<int(bool&)> lookup;
    int valor;
    bool achou;
};

template <class E>
int Ord(E e)
{
    return int(e);
}

} // namespace

TEST(DODaNFSeXEnumeracoes, LenientLookupsIgnoreCaseNeverTrimAndDefaultToTheFirstValue)
{
    const CasoLeniente casos[] = {
        {"StatusNFSe 4", [](bool& ok) { return Ord(StrToStatusNFSe(ok, "4")); }, Ord(TStatusNFSe::snNormal), false},
        {"StatusNFSe 2", [](bool& ok) { return Ord(StrToStatusNFSe(ok, "2")); }, Ord(TStatusNFSe::snCancelado), true},
        {"TipoEmissao c", [](bool& ok) { return Ord(StrToTipoEmissao(ok, "c")); },
         Ord(TTipoEmissao::teContigenciaNFSe), true},
        {"Operacao j", [](bool& ok) { return Ord(DODaNFSeXConversao::StrToOperacao(ok, "j")); },
         Ord(DODaNFSeXConversao::TOperacao::toIntermediacao), true},
        {"CST blank 01", [](bool& ok) { return Ord(StrToCST(ok, " 01")); }, Ord(TCST::cstVazio), false},
        {"CST empty", [](bool& ok) { return Ord(StrToCST(ok, "")); }, Ord(TCST::cstVazio), true},
        {"CST 49", [](bool& ok) { return Ord(StrToCST(ok, "49")); }, Ord(TCST::cst49), true},
        {"CSTPis 99", [](bool& ok) { return Ord(DODaNFSeXConversao::StrToCSTPis(ok, "99")); },
         Ord(DODaNFSeXConversao::TCSTPis::cstPis99), true},
        {"RegRec empty", [](bool& ok) { return Ord(StrToRegRec(ok, "")); }, Ord(TRegRec::regNenhum), true},
        {"RegRec 0", [](bool& ok) { return Ord(StrToRegRec(ok, "0")); }, Ord(TRegRec::regNenhum), false},
        {"mdPrestacao empty", [](bool& ok) { return Ord(StrTomdPrestacao(ok, "")); }, Ord(TmdPrestacao::mpNenhum),
         true},
        {"mdPrestacao 9", [](bool& ok) { return Ord(StrTomdPrestacao(ok, "9")); },
         Ord(TmdPrestacao::mpDesconhecido), false},
        {"vincPrest 9", [](bool& ok) { return Ord(StrTovincPrest(ok, "9")); }, Ord(TvincPrest::vpDesconhecido),
         true},
        {"cMotivo 99", [](bool& ok) { return Ord(StrTocMotivo(ok, "99")); }, Ord(TcMotivo::cmOutros), true},
        {"TipoLancamento p", [](bool& ok) { return Ord(StrToTipoLancamento(ok, "p")); },
         Ord(TTipoLancamento::tlSimplesNacional), true},
        {"mecAFComexT 26", [](bool& ok) { return Ord(StrTomecAFComexT(ok, "26")); }, Ord(TmecAFComexT::matsZPE),
         true},
        {"tpImunidade empty", [](bool& ok) { return Ord(StrTotpImunidade(ok, "")); },
         Ord(TtpImunidade::timNenhum), true},
        {"VersaoNFSe 2.04", [](bool& ok) { return Ord(StrToVersaoNFSe(ok, "2.04")); }, Ord(TVersaoNFSe::ve204),
         true},
        {"VersaoNFSe 2.4", [](bool& ok) { return Ord(StrToVersaoNFSe(ok, "2.4")); }, Ord(TVersaoNFSe::ve100),
         false},
        {"tpEvento 305103", [](bool& ok) { return Ord(StrTotpEvento(ok, "305103")); },
         Ord(TtpEvento::teDesbloqueioPorOficio), true},
        {"tpEvento e101101", [](bool& ok) { return Ord(StrTotpEvento(ok, "e101101")); },
         Ord(TtpEvento::teCancelamento), true},
        {"tpEvento E-105.102", [](bool& ok) { return Ord(StrTotpEvento(ok, "E-105.102")); },
         Ord(TtpEvento::teCancelamentoSubstituicao), true},
        {"tpEvento 999999", [](bool& ok) { return Ord(StrTotpEvento(ok, "999999")); },
         Ord(TtpEvento::teCancelamento), false},
        {"tpEvento empty", [](bool& ok) { return Ord(StrTotpEvento(ok, "")); }, Ord(TtpEvento::teCancelamento),
         false},
    };
    for (const auto& c : casos) {
        bool ok = !c.achou;
        EXPECT_EQ(c.lookup(ok), c.valor) << c.nome;
        EXPECT_EQ(ok, c.achou) << c.nome;
    }
}

TEST(DODaNFSeXEnumeracoes, StrictLookupsRespectCaseAndRaiseTheTypesMessage)
{
    EXPECT_EQ(StrToNaturezaOperacao(""), TnfseNaturezaOperacao::noNenhum);
    EXPECT_EQ(StrToNaturezaOperacao("101"), TnfseNaturezaOperacao::no101);
    EXPECT_EQ(StrToNaturezaOperacao("991"), TnfseNaturezaOperacao::no991);
    EXPECT_EQ(StrToServicoAPIPadraoNacional("EnviarEvento"), TServicoAPIPadraoNacional::sEnviarEvento);
    EXPECT_EQ(StrToindFinal("   "), TindFinal::ifNao);
    EXPECT_EQ(StrToindFinal("\t\r\n"), TindFinal::ifNao);
    EXPECT_EQ(StrToindFinal("1"), TindFinal::ifSim);
    EXPECT_EQ(StrTotpOperGovNFSe(""), TtpOperGovNFSe::togNenhum);
    EXPECT_EQ(StrTocMotivoEmisTI("4"), TcMotivoEmisTI::meEmitidoPorRejeitar);
    EXPECT_EQ(StrToLogradouroLocalPrestacaoServico("2"), TLogradouroLocalPrestacaoServico::llpPrestador);
    EXPECT_EQ(StrTotipoChaveDFe("9"), TtipoChaveDFe::tcOutro);

    struct Caso {
        std::function<void()> chamada;
        const char* mensagem;
    };
    const Caso casos[] = {
        {[] { StrToNaturezaOperacao("16"); }, "Valor string inválido para TnfseNaturezaOperacao: 16"},
        {[] { StrToindFinal("S"); }, "Valor string inválido para TindFinal: S"},
        {[] { StrToindFinal(" 1"); }, "Valor string inválido para TindFinal:  1"},
        {[] { StrToServicoAPIPadraoNacional("enviarevento"); },
         "Valor string inválido para TServicoAPIPadraoNacional: enviarevento"},
        {[] { StrTotpOperGovNFSe("6"); }, "Valor string inválido para TtpOperGovNFSe: 6"},
        {[] { StrTofinNFSe(""); }, "Valor string inválido para TfinNFSe: "},
        {[] { StrToIdLocalIncidencia("8"); }, "Valor string inválido para TIdLocalIncidencia: 8"},
        {[] { StrTotpReeRepRes("1"); }, "Valor string inválido para TtpReeRepRes: 1"},
        {[] { StrToindDest("%1"); }, "Valor string inválido para TindDest: %1"},
        {[] { StrToLogradouroLocalPrestacaoServico("3"); },
         "Valor string inválido para TLogradouroLocalPrestacaoServico: 3"},
        {[] { StrTocMotivoEmisTI("5"); }, "Valor string inválido para TcMotivoEmisTI: 5"},
        {[] { StrTotipoChaveDFe("4"); }, "Valor string inválido para TtipoChaveDFe: 4"},
    };
    for (const auto& c : casos) {
        try {
            c.chamada();
            ADD_FAILURE() << "no exception: " << c.mensagem;
        } catch (const EDODaException& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.mensagem));
        }
    }

    TtpOperGovNFSe t = TtpOperGovNFSe::togFornecimento;
    EXPECT_FALSE(TryStrTotpOperGovNFSe("6", t));
    EXPECT_EQ(t, TtpOperGovNFSe::togFornecimento);
    EXPECT_TRUE(TryStrTotpOperGovNFSe("5", t));
    EXPECT_EQ(t, TtpOperGovNFSe::togFornecimentoRecebimento);
}

TEST(DODaNFSeXEnumeracoes, ValuesGiveTheirCodesAndCaptions)
{
    const std::pair<QString, const char*> casos[] = {
        {CSTToStr(TCST::cstVazio), ""},
        {CSTToStr(TCST::cst75), "75"},
        {DODaNFSeXConversao::CSTPisToStr(DODaNFSeXConversao::TCSTPis::cstPis01), "01"},
        {RegRecToStr(TRegRec::regMovimento), "00"},
        {RegRecToStr(TRegRec::regNenhum), ""},
        {RegRecToStr(TRegRec::regMEI), "12"},
        {FrmRecToStr(TFrmRec::frmRetidoNaFonte), "01"},
        {FrmRecToStr(TFrmRec::frmSimplesNacional), "03"},
        {vincPrestToStr(TvincPrest::vpDesconhecido), "9"},
        {tpRetPisCofinsToStr(TtpRetPisCofins::trVazio), ""},
        {tpBMToStr(TtpBM::tbNenhum), ""},
        {indFinalToStr(TindFinal::ifSim), "1"},
        {indFinalToStr(TindFinal::ifNao), "0"},
        {tpConsultaToStr(TtpConsulta::tcPorChave), "7"},
        {ParamMunicToStr(TParamMunic::pmRegimesEspeciais), "RegimesEspeciais"},
        {NaturezaOperacaoToStr(TnfseNaturezaOperacao::no17), "17"},
        {NaturezaOperacaoToStr(TnfseNaturezaOperacao::noNenhum), ""},
        {tpReeRepResToStr(TtpReeRepRes::trrr99), "99"},
        {tpOperGovNFSeToStr(TtpOperGovNFSe::togNenhum), ""},
        {categVeicToStr(TcategVeic::cvVeiculoIsento), "10"},
        {VersaoNFSeToStr(TVersaoNFSe::ve302), "3.02"},
        {tpEventoToStr(TtpEvento::teCancelamentoSubstituicao), "e105102"},
        {tpEventoToStr(TtpEvento::teNenhum), ""},
        {tpEventoToDesc(TtpEvento::teNenhum), ""},
        {tpEventoToDesc(TtpEvento::teConfirmacaoTacita), "Confirmação Tácita"},
        {cStatDescricao(100), "NFS-e Gerada"},
        {cStatDescricao(101), "NFS-e de Substituição Gerada"},
        {cStatDescricao(103), "NFS-e Avulsa"},
        {cStatDescricao(104), "104"},
        {cStatDescricao(-1), "-1"},
        {tpRetPisCofinsDescricao(TtpRetPisCofins::trVazio), "-"},
        {tpRetPisCofinsDescricao(TtpRetPisCofins::trCofinsCsllRetidoPisNaoRetido), "PIS Não Retido, COFINS/CSLL Retidos"},
        {OptanteSNDescricao(TOptanteSN::osnOptanteMEEPP), "ME/EPP"},
        {ambGerDescricao(TambGer::agSistemaNacional), "Sistema Nacional"},
        {finNFSeDescricao(TfinNFSe::fnfsCredito), "Crédito"},
    };
    for (const auto& [texto, esperado] : casos) EXPECT_EQ(texto, QString::fromUtf8(esperado));
}

TEST(DODaNFSeXEnumeracoes, ProviderNamesMatchLettersIgnoringCaseOnly)
{
    const std::pair<const char*, TnfseProvedor> casos[] = {
        {"Betha", TnfseProvedor::proBetha},
        {"BETHA", TnfseProvedor::proBetha},
        {"betha", TnfseProvedor::proBetha},
        {"Betha ", TnfseProvedor::proNenhum},
        {"", TnfseProvedor::proNenhum},
        {"Nenhum", TnfseProvedor::proNenhum},
        {"PadraoNacional", TnfseProvedor::proPadraoNacional},
        {"fintelISS", TnfseProvedor::profintelISS},
        {"geNFe", TnfseProvedor::progeNFe},
        {"ISSe", TnfseProvedor::proISSe},
        {"Sistemas4R", TnfseProvedor::proSistemas4R},
        {"XTRTecnologia", TnfseProvedor::proXTRTecnologia},
        {"proBetha", TnfseProvedor::proNenhum},
    };
    for (const auto& [texto, provedor] : casos) EXPECT_EQ(StrToProvedor(texto), provedor) << texto;
    EXPECT_EQ(QuantidadeEnum<TnfseProvedor>(), 146);
}

// The application describes these types by their identifiers; the lists must be the
// declarations, in order.
TEST(DODaNFSeXEnumeracoes, IdentifierListsFollowTheDeclarations)
{
    EXPECT_STREQ(IdentificadoresEnum(TtpEmit{}), "tePrestador, teTomador, teIntermediario");
    EXPECT_EQ(QuantidadeEnum<TCST>(), 35);
    EXPECT_EQ(QuantidadeEnum<TnfseNaturezaOperacao>(), 114);
    EXPECT_EQ(QuantidadeEnum<TnfseRegimeEspecialTributacao>(), 24);
    EXPECT_EQ(QuantidadeEnum<TMetodo>(), 26);
}
