#include "doda/dfe/base/dfeConversao.h"

#include <gtest/gtest.h>

using namespace doda;

TEST(dfeConversao, TextToValueIgnoresCaseAndNeverRaises)
{
    bool ok = false;
    EXPECT_EQ(dfeConversao::StrToTipoAmbiente(ok, "2"), TDODaTipoAmbiente::taHomologacao);
    EXPECT_TRUE(ok);
    EXPECT_EQ(dfeConversao::StrToTipoAmbiente(ok, "x"), TDODaTipoAmbiente::taProducao);
    EXPECT_FALSE(ok);
    EXPECT_EQ(dfeConversao::StrToTipoAmbiente(ok, " 2"), TDODaTipoAmbiente::taProducao);
    EXPECT_FALSE(ok);

    EXPECT_EQ(dfeConversao::StrToModal(ok, "06"), TModal::mdMultimodal);
    EXPECT_TRUE(ok);
    EXPECT_EQ(dfeConversao::StrToModal(ok, "6"), TModal::mdRodoviario); // only the two-digit code
    EXPECT_FALSE(ok);
}

TEST(dfeConversao, ValueToText)
{
    EXPECT_EQ(dfeConversao::TipoEmissaoToStr(TDODaTipoEmissao::teOffLine), "9");
    EXPECT_EQ(dfeConversao::TipoAmbienteToStr(TDODaTipoAmbiente::taProducao), "1");
    EXPECT_EQ(dfeConversao::ModalToStr(TModal::mdAquaviario), "03");
    EXPECT_EQ(dfeConversao::ModalToDescricao(TModal::mdAereo), QStringLiteral("AÉREO"));
    EXPECT_EQ(dfeConversao::ModalToDescricao(TModal::mdMultimodal), "MULTIMODAL");
    EXPECT_EQ(dfeConversao::TipoEventoToStr(TDODaTipoEvento::teCancSubst), "110112");
}

TEST(dfeConversao, UnitDescriptions)
{
    EXPECT_EQ(dfeConversao::UnidMedToDescricao(TUnidMed::uUNIDADE), "UND");
    EXPECT_EQ(dfeConversao::UnidMedToDescricao(TUnidMed::uLITROS), "LT");
    EXPECT_EQ(dfeConversao::UnidMedToDescricao(static_cast<TUnidMed>(9)), QStringLiteral("NÃO DEFINIDO"));
}

TEST(dfeConversao, IcmsDescriptionsCoverFewerValues)
{
    EXPECT_EQ(dfeConversao::CSTIcmsToDescricao(TCSTIcms::cstPart20),
              QStringLiteral("10 - TRIBUTAÇÃO COM COBRANÇA DO ICMS POR SUBST. TRIBUTÁRIA"));
    EXPECT_EQ(dfeConversao::CSTIcmsToDescricao(TCSTIcms::cst72), "");
    EXPECT_EQ(dfeConversao::CSTIcmsToDescricao(TCSTIcms::cst01), "");
    EXPECT_EQ(dfeConversao::CSTIcmsToDescricao(TCSTIcms::cstICMSOutraUF),
              "90 - ICMS DEVIDO A UF DE ORIGEM DA PRESTACAO, QUANDO DIFERENTE DA UF DO EMITENTE");
    EXPECT_EQ(dfeConversao::CSTIcmsToDescricao(TCSTIcms::cst61),
              CSTIcmsToDescricao(TCSTIcms::cst61));
}

TEST(dfeConversao, EventNamesLeaveElevenKindsEmpty)
{
    EXPECT_EQ(dfeConversao::TipoEventoToNome(TDODaTipoEvento::teComprEntrega), "");
    EXPECT_EQ(TipoEventoToNome(TDODaTipoEvento::teComprEntrega), "ComprEntrega");
    EXPECT_EQ(dfeConversao::TipoEventoToNome(TDODaTipoEvento::teCancInsucessoEntregaNFe), "");
    EXPECT_EQ(dfeConversao::TipoEventoToNome(TDODaTipoEvento::teCCe), "CCe");
    int vazios = 0;
    for (int i = 0; i <= static_cast<int>(TDODaTipoEvento::teCancVinculoPgto); ++i) {
        const auto t = static_cast<TDODaTipoEvento>(i);
        const QString nome = dfeConversao::TipoEventoToNome(t);
        if (nome.isEmpty())
            ++vazios;
        else
            EXPECT_EQ(nome, TipoEventoToNome(t)) << i;
    }
    EXPECT_EQ(vazios, 11);
}

TEST(dfeConversao, GenericLookupLastTextWins)
{
    const char* const textos[] = {"A", "b", "B"};
    const TModal valores[] = {TModal::mdAereo, TModal::mdFerroviario, TModal::mdDutoviario};
    bool ok = false;
    EXPECT_EQ(dfeConversao::BuscaEnumPorTexto(ok, "b", textos, valores), TModal::mdDutoviario);
    EXPECT_TRUE(ok);
    EXPECT_EQ(dfeConversao::BuscaEnumPorTexto(ok, "c", textos, valores), TModal::mdAereo);
    EXPECT_FALSE(ok);
    // A value list holding -1 reports failure even on a match.
    EXPECT_EQ(dfeConversao::BuscaEnumPorTexto(ok, "y", {QString("x"), QString("y")}, {5, -1}), 5);
    EXPECT_FALSE(ok);
}
