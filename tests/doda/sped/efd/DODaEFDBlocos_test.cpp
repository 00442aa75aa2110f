#include "doda/sped/efd/DODaEFDBlocos.h"
#include "doda/sped/efd/DODaEFDBloco_9.h"
#include "doda/sped/efd/DODaEFDBloco_C.h"
#include "doda/sped/efd/DODaEFDTabelaMunicipios.h"
#include "doda/sped/efd/DODaEFDValidacao.h"
#include "support/message_of.h"

#include <gtest/gtest.h>

using namespace doda;

TEST(SpedCodesTest, EnumerationsGiveTheirLayoutCodes)
{
    using V = TDODaVersaoLeiauteSPEDFiscal;
    const std::pair<QString, QString> cases[] = {
        {CodVerToStr(V::vlVersao100), "001"},
        {CodVerToStr(V::vlVersao109), "010"},
        {CodVerToStr(V::vlVersao116), "017"},
        {CodVerToStr(V::vlVersao119), "020"},
        {IndMovToStr(TDODaIndicadorMovimento::imSemDados), "1"},
        {CodSitToStr(TDODaSituacaoDocumento::sdCancelado), "02"},
        {CodSitToStr(TDODaSituacaoDocumento::sdRegimeEspecNEsp), "08"},
        {IndPerfilToStr(TDODaPerfil::pfNenhum), "D"},
        {TipoResiduoToStr(TDODaTipoResiduo::trDDGWDG), "04"},
        {TipoMovimentoBemToStr(TDODaTipoMovimentoBem::mbcOT), "OT"},
        {MotivoRessarcimentoToStr(TDODaMotivoRessarcimento::mrLegislacaoUF), "9"},
        {MotivoRessarcimentoToStr(TDODaMotivoRessarcimento::mrNenhum), ""},
        {IndicadorDeducaoToStr(TDODaIndicadorDeducao::indDed9), "9"},
        {IndicadorObrigacaoToStr(TDODaIndicadorObrigacao::indObr2), "2"},
        {GrupoTensaoToStr(TDODaGrupoTensao::gtNenhum), ""},
        {GrupoTensaoToStr(TDODaGrupoTensao::gt03), "03"},
        {FinalidadeEmissaoDocumentoEletronicoToStr(TDODaFinalidadeEmissaoDocumentoEletronico::fedVazio), ""},
        {FinEmissaoFaturaEletronicaToStr(TDODaFinEmissaoFaturaEletronica::fefNormal), "0"},
        {FinEmissaoFaturaEletronicaToStr(TDODaFinEmissaoFaturaEletronica::fefNormalComAjuste), "4"},
    };
    for (const auto& [got, expected] : cases)
        EXPECT_EQ(got, expected);
    EXPECT_EQ(TipoLigacaoToInt(TDODaTipoLigacao::tlNenhum), 0);
    EXPECT_EQ(IndicadorDestinatarioAcessanteToInt(TDODaIndicadorDestinatarioAcessante::idaExterior), 9);
    EXPECT_GT(V::vlVersao116, V::vlVersao115);
}

TEST(SpedCodesTest, ValuesOutsideTheListRaiseTheirMessages)
{
    EXPECT_EQ(MessageOf<EDODaSPEDFiscalException>([] { FinalidadeEmissaoDocumentoEletronicoToStr(TDODaFinalidadeEmissaoDocumentoEletronico(4)); }),
              QStringLiteral("TDODaFinalidadeEmissaoDocumentoEletronico com valor inválido."));
    EXPECT_EQ(MessageOf<EDODaSPEDFiscalException>([] { IndicadorDestinatarioAcessanteToInt(TDODaIndicadorDestinatarioAcessante(3)); }),
              QStringLiteral("TDODaIndicadorDestinatarioAcessante com valor inválido."));
    EXPECT_EQ(MessageOf<EDODaSPEDFiscalException>([] { FinEmissaoFaturaEletronicaToStr(TDODaFinEmissaoFaturaEletronica(7)); }),
              QStringLiteral("TDODaFinEmissaoFaturaEletronica com valor inválido"));
}

TEST(SpedRecordsTest, OpeningRecordsStartWithoutDataExceptBlock9)
{
    EXPECT_EQ(TRegistroC001().IND_MOV, TDODaIndicadorMovimento::imSemDados);
    EXPECT_EQ(TRegistro9001().IND_MOV, TDODaIndicadorMovimento::imComDados);
}

TEST(SpedRecordsTest, ListKeepsCreationOrderAndChecksIndex)
{
    TRegistro9900List list;
    auto indexError = [&](int i) { return MessageOf<platform::Exception>([&] { list.Items(i); }); };
    EXPECT_EQ(indexError(0), "List index (0) out of bounds");
    list.New()->REG_BLC = "0000";
    list.New()->REG_BLC = "0001";
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Items(0)->REG_BLC, "0000");
    EXPECT_EQ(list.Items(1)->REG_BLC, "0001");
    EXPECT_EQ(indexError(-1), "List index (-1) out of bounds");
    EXPECT_EQ(indexError(2), "List index (2) out of bounds");
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

TEST(SpedValidationTest, IdentifiersAndCodes)
{
    EXPECT_TRUE(CNPJValido(""));
    EXPECT_TRUE(CNPJValido("11.222.333/0001-81"));
    EXPECT_TRUE(CNPJValido("11222333000181"));
    EXPECT_FALSE(CNPJValido("11222333000182"));
    EXPECT_FALSE(CNPJValido("11111111111111"));
    EXPECT_TRUE(CPFValido(""));
    EXPECT_TRUE(CPFValido("529.982.247-25"));
    EXPECT_FALSE(CPFValido("52998224726"));
    EXPECT_TRUE(UFValida("SP"));
    EXPECT_FALSE(UFValida("sp"));
    EXPECT_FALSE(UFValida(""));
    EXPECT_TRUE(CEPValido("01310-100", "SP"));
    EXPECT_TRUE(CEPValido("90010-000", "RS"));
    EXPECT_FALSE(CEPValido("01310100", "RJ"));
    EXPECT_FALSE(CEPValido("0131010", "SP"));

    EXPECT_TRUE(MunicipioValido(5300108));
    EXPECT_TRUE(MunicipioValido(3550308));
    EXPECT_TRUE(MunicipioValido(9999999));
    EXPECT_FALSE(MunicipioValido(0));
    EXPECT_FALSE(MunicipioValido(-5300108));
    EXPECT_FALSE(MunicipioValido(530010));
    EXPECT_FALSE(MunicipioValido(4220000)); // created after the table was closed

    EXPECT_FALSE(ClasseConsumoValida("06", "09"));
    EXPECT_TRUE(ClasseConsumoValida("28", "08"));
    EXPECT_TRUE(ClasseConsumoValida("29", "80"));
    EXPECT_FALSE(ClasseConsumoValida("29", "08"));
    EXPECT_TRUE(ClasseConsumoValida("55", "qualquer"));
    EXPECT_FALSE(GeneroValido("5"));
    EXPECT_TRUE(GeneroValido("05"));
    EXPECT_FALSE(GeneroValido("5A"));
    EXPECT_EQ(ZerosEsquerda("5", 2), "05");
    EXPECT_EQ(ZerosEsquerda("123", 2), "123");
}

TEST(SpedValidationTest, MunicipalityTableHoldsEveryUnitsCodes)
{
    EXPECT_EQ(MunicipiosNaTabela(), 5566);
    // Spot checks across the units: capitals and the first and last codes of the list.
    for (std::int32_t c : {1100205, 1400027, 1400050, 2111300, 2206720, 2304400, 2611606, 2927408, 3106200, 3172202,
                           3304557, 4106902, 4205407, 4314902, 5002704, 5103403, 5208707})
        EXPECT_TRUE(MunicipioValido(c)) << c;
}
