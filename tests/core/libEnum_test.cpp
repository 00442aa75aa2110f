#include "core/libEnum.h"

#include "platform/base/traced.h"

#include <gtest/gtest.h>

using namespace ordavo;

// Enumerations declared the way units outside the core register theirs: the enumeration lives in
// its own namespace, its description names the row of the caption table.
namespace enumtest_nfe {
enum class TdfeCRT { crtSimplesNacional, crtSimplesExcessoReceita, crtRegimeNormal, crtMEI };
OV_ENUM_INFO(TdfeCRT, "dfeConversaoNFe.TdfeCRT", crtSimplesNacional, crtSimplesExcessoReceita, crtRegimeNormal,
             crtMEI)
} // namespace enumtest_nfe

namespace enumtest_cte {
enum class TCRT { crtNenhum, crtSimplesNacional, crtSimplesExcessoReceita, crtRegimeNormal, crtSimplesNacionalMEI };
OV_ENUM_INFO(TCRT, "dcteConversaoCTe.TCRT", crtNenhum, crtSimplesNacional, crtSimplesExcessoReceita,
             crtRegimeNormal, crtSimplesNacionalMEI)
} // namespace enumtest_cte

namespace enumtest_mdfe {
enum class TComp { tcValePedagio, tcImpostos, tcDespesas, tcFrete, tcOutros };
OV_ENUM_INFO(TComp, "DODaMDFe.Conversao.TComp", tcValePedagio, tcImpostos, tcDespesas, tcFrete, tcOutros)

// A row whose captions are the document library's descriptions.
enum class TRspSegMDFe { rsEmitente, rsTomadorServico };
QString DescribeRspSeg(int ordinal) { return ordinal == 0 ? QStringLiteral("Emitente") : QString(); }
OV_ENUM_INFO_DESCRIBED(TRspSegMDFe, "DODaMDFe.Conversao.TRspSegMDFe", DescribeRspSeg, rsEmitente,
                       rsTomadorServico)
} // namespace enumtest_mdfe

namespace enumtest_local {
// No row in the caption table.
OV_ENUM(TAlign, alNone, alTop, alBottom, alLeft, alRight, alClient)
// Identifiers where one is the tail of another.
OV_ENUM(TTail, itemBoleto, itemCarne, xitemBoleto)
} // namespace enumtest_local

using enumtest_local::TAlign;
using enumtest_local::TTail;
using Page = TOvEnumHelper<TOvReportPageType>;

namespace {

// Collects the errors that the traced operations report.
class ErrorCollector final : public platform::TraceSink {
public:
    QStringList errors;
    platform::TraceSink* previous = platform::CurrentTraceSink();
    ErrorCollector() { platform::SetTraceSink(this); }
    ~ErrorCollector() override { platform::SetTraceSink(previous); }
    bool entriesEnabled() const override { return false; }
    void enter(const QString&, int, const QString&) override {}
    void leave(const QString&, int, const QString&) override {}
    void error(const QString& unit, int, const QString& routine, const QString& message) override
    {
        errors << unit + u'|' + routine + u'|' + message;
    }
};

} // namespace

TEST(TOvEnumHelperTest, StringToEnumIgnoresCaseAndFallsBackToFirstValue)
{
    struct Case {
        QString text;
        TOvReportPageType expected;
    };
    const Case cases[] = {
        {QStringLiteral("rptMeia"), TOvReportPageType::rptMeia},
        {QStringLiteral("RPTMEIA"), TOvReportPageType::rptMeia},
        {QStringLiteral("rptcupom"), TOvReportPageType::rptCupom},
        {QStringLiteral("rptPaisagem"), TOvReportPageType::rptPaisagem},
        {QString(), TOvReportPageType::rptInteira},
        {QStringLiteral("   "), TOvReportPageType::rptInteira},
        {QStringLiteral("\t\r\n"), TOvReportPageType::rptInteira},
        {QStringLiteral("rptNada"), TOvReportPageType::rptInteira},
        {QStringLiteral(" rptMeia "), TOvReportPageType::rptInteira}, // the identifier is not trimmed
        {QStringLiteral("MEIA FOLHA"), TOvReportPageType::rptInteira}, // a caption is no identifier
    };
    for (const Case& c : cases) EXPECT_EQ(Page::StringToEnum(c.text), c.expected) << c.text.toStdString();
}

TEST(TOvEnumHelperTest, FindEnumAndEnumToString)
{
    EXPECT_TRUE(Page::FindEnum(QStringLiteral("RptInteira")));
    EXPECT_FALSE(Page::FindEnum(QStringLiteral("rptInteira ")));
    EXPECT_FALSE(Page::FindEnum(QString()));
    EXPECT_EQ(Page::EnumToString(TOvReportPageType::rptMeia), QStringLiteral("rptMeia"));
    EXPECT_EQ(TOvEnumHelper<TPixPSP>::EnumToString(TPixPSP::ppBanrisul), QStringLiteral("ppBanrisul"));
    EXPECT_EQ(TOvEnumHelper<TOvReportCarneModelo>::EnumToString(TOvReportCarneModelo::rcm3ViasTextoPromo),
              QStringLiteral("rcm3ViasTextoPromo"));
    // Every value survives the stored round trip.
    for (int i = 0; i < 14; ++i) {
        const auto v = static_cast<TPixPSP>(i);
        EXPECT_EQ(TOvEnumHelper<TPixPSP>::StringToEnum(TOvEnumHelper<TPixPSP>::EnumToString(v)), v);
    }
}

TEST(TOvEnumHelperTest, ListsSkipExcludedIdentifiersAndEndWithoutLineBreak)
{
    EXPECT_EQ(Page::EnumToStringList(QStringLiteral("rptMeia;rptCupom;")), QStringLiteral("rptInteira\r\nrptPaisagem"));
    EXPECT_EQ(Page::EnumToStringList(),
              QStringLiteral("rptInteira\r\nrptMeia\r\nrptPaisagem\r\nrptCupom"));
    // Without the trailing ";" nothing is excluded; the match is case-sensitive.
    EXPECT_EQ(Page::EnumToStringList(QStringLiteral("rptMeia")), Page::EnumToStringList());
    EXPECT_EQ(Page::EnumToStringList(QStringLiteral("RPTMEIA;")), Page::EnumToStringList());
    EXPECT_EQ(Page::EnumToTranslatedList(QStringLiteral("rptInteira;rptCupom;")),
              QStringLiteral("MEIA FOLHA\r\nPAISAGEM"));
    EXPECT_EQ(Page::EnumToTranslatedList(), QStringLiteral("RETRATO\r\nMEIA FOLHA\r\nPAISAGEM\r\nCUPOM"));
    // An entry also excludes every identifier that is its tail.
    EXPECT_EQ(TOvEnumHelper<TTail>::EnumToStringList(QStringLiteral("xitemBoleto;")), QStringLiteral("itemCarne"));
    EXPECT_EQ(TOvEnumHelper<TTail>::EnumToStringList(QStringLiteral("itemBoleto;")),
              QStringLiteral("itemCarne\r\nxitemBoleto"));
    // Everything excluded: an empty text.
    EXPECT_EQ(Page::EnumToStringList(QStringLiteral("rptInteira;rptMeia;rptPaisagem;rptCupom;")), QString());
}

TEST(TOvEnumHelperTest, CaptionsRoundTrip)
{
    EXPECT_EQ(Page::EnumToTranslated(TOvReportPageType::rptMeia), QStringLiteral("MEIA FOLHA"));
    EXPECT_EQ(Page::StringToTranslated(QString()), QStringLiteral("RETRATO"));
    EXPECT_EQ(Page::StringToTranslated(QStringLiteral("RPTCUPOM")), QStringLiteral("CUPOM"));
    EXPECT_EQ(Page::TranslatedToEnum(QStringLiteral("meia folha")), TOvReportPageType::rptMeia);
    EXPECT_EQ(Page::TranslatedToEnum(QStringLiteral("A5")), TOvReportPageType::rptInteira);
    EXPECT_EQ(Page::TranslatedToEnum(QString()), TOvReportPageType::rptInteira);
    EXPECT_EQ(Page::TranslatedToString(QStringLiteral("Paisagem")), QStringLiteral("rptPaisagem"));
    EXPECT_EQ(Page::TranslatedToString(QStringLiteral("nenhum")), QStringLiteral("rptInteira"));
    // Accented captions compare without regard to case.
    EXPECT_EQ(TOvEnumHelper<TPixPSP>::TranslatedToEnum(QStringLiteral("itaú")), TPixPSP::ppItau);
    EXPECT_EQ(TOvEnumHelper<TPixPSP>::EnumToTranslated(TPixPSP::ppSemPix), QStringLiteral("SEM PIX"));
    EXPECT_EQ(TOvEnumHelper<TOvReportCarneModelo>::EnumToTranslated(TOvReportCarneModelo::rcm2ViasTextoPromo),
              QStringLiteral("2 VIAS COM TEXTO PROMOCIONAL"));
}

TEST(TOvEnumHelperTest, MissingCaptionsShowTheIdentifier)
{
    using Comp = TOvEnumHelper<enumtest_mdfe::TComp>;
    EXPECT_EQ(Comp::EnumToTranslated(enumtest_mdfe::TComp::tcFrete), QStringLiteral("tcFrete"));
    EXPECT_EQ(Comp::EnumToTranslatedList(),
              QStringLiteral("VALE PEDÁGIO\r\nIMPOSTOS\r\nDESPESAS\r\ntcFrete\r\nOUTROS"));
    EXPECT_EQ(Comp::TranslatedToEnum(QStringLiteral("tcfrete")), enumtest_mdfe::TComp::tcFrete);

    using Align = TOvEnumHelper<TAlign>;
    EXPECT_EQ(Align::EnumToTranslated(TAlign::alClient), QStringLiteral("alClient"));
    EXPECT_EQ(Align::EnumToTranslatedList().split(QStringLiteral("\r\n")).size(), 6);

    // Described rows: the library's text in capitals, the identifier where it gives none.
    using Rsp = TOvEnumHelper<enumtest_mdfe::TRspSegMDFe>;
    EXPECT_EQ(Rsp::EnumToTranslated(enumtest_mdfe::TRspSegMDFe::rsEmitente), QStringLiteral("EMITENTE"));
    EXPECT_EQ(Rsp::EnumToTranslated(enumtest_mdfe::TRspSegMDFe::rsTomadorServico), QStringLiteral("rsTomadorServico"));
}

TEST(TOvEnumHelperTest, CaptionComesFromTheValuesOwnType)
{
    using Nfe = TOvEnumHelper<enumtest_nfe::TdfeCRT>;
    using Cte = TOvEnumHelper<enumtest_cte::TCRT>;
    EXPECT_EQ(Nfe::StringToTranslated(QStringLiteral("crtSimplesExcessoReceita")),
              QStringLiteral("SIMPLES NACIONAL - EXCEÇO DE RECEITA"));
    EXPECT_EQ(Cte::StringToTranslated(QStringLiteral("crtSimplesExcessoReceita")),
              QStringLiteral("SIMPLES NACIONAL, EXCESSO SUBLIMITE DE RECEITA BRUTA"));
    EXPECT_EQ(Nfe::StringToEnum(QStringLiteral("crtSimplesNacional")), enumtest_nfe::TdfeCRT::crtSimplesNacional);
    EXPECT_EQ(Cte::StringToEnum(QStringLiteral("crtSimplesNacional")), enumtest_cte::TCRT::crtSimplesNacional);
    // "REGIME NORMAL" is the third value of one and the fourth of the other.
    EXPECT_EQ(Nfe::TranslatedToString(QStringLiteral("REGIME NORMAL")), QStringLiteral("crtRegimeNormal"));
    EXPECT_EQ(Cte::TranslatedToEnum(QStringLiteral("REGIME NORMAL")), enumtest_cte::TCRT::crtRegimeNormal);
}

TEST(TOvEnumHelperTest, ValueOutsideTheTypeIsTracedAndGivesTheNeutralResult)
{
    ErrorCollector collector;
    const auto outside = static_cast<TOvReportPageType>(7);
    EXPECT_EQ(Page::EnumToString(outside), QString());
    EXPECT_EQ(Page::EnumToTranslated(outside), QString());
    ASSERT_EQ(collector.errors.size(), 2);
    EXPECT_TRUE(collector.errors[0].startsWith(QStringLiteral("libEnum.cpp|TOvEnumInfo.EnumToString|")))
        << collector.errors[0].toStdString();
    EXPECT_TRUE(collector.errors[0].contains(QStringLiteral("TOvReportPageType")));
}

TEST(EnumCaptionTableTest, RowsKeepTheirPositions)
{
    struct Case {
        const char16_t* type;
        int count;
        int ordinal;
        QString caption; // null: no caption at that position
    };
    const Case cases[] = {
        {u"TOvReportPageType", 4, 1, QStringLiteral("MEIA FOLHA")},
        {u"DODaBoleto.TDODaTipoCobranca", 69, 0, QStringLiteral("Não Configurado")},
        {u"DODaBoleto.TDODaTipoCobranca", 69, 65, QStringLiteral("Banco Asaas")},
        {u"DODaBoleto.TDODaTipoCobranca", 69, 68, QString()},
        {u"DODaDFe.Conversao.TDODaTipoEvento", 96, 84, QStringLiteral("SOLICITAÇÃO APROPRIAÇÃO DE CRÉDITO PRESUMIDO")},
        {u"DODaDFe.Conversao.TDODaTipoEvento", 96, 85, QString()},
        {u"DODaDFe.Conversao.TDODaTipoEvento", 96, 93, QStringLiteral("ATUALIZAÇÃO DE DATA DE PREVISÃO DE ENTREGA")},
        {u"DODaDFe.Conversao.TDODaTipoAmbiente", 2, 0, QStringLiteral("PRODUÇÃO")},
        {u"DODaDFe.Conversao.TDODaTipoAmbiente", 2, 1, QStringLiteral("HOMOLOGAÇÃO")},
        {u"DODaTEFAPI.TDODaTEFAPIDadoPinPad", 53, 13, QStringLiteral("CNPJ REDUZIDO")},
        {u"DODaTEFAPI.TDODaTEFAPIDadoPinPad", 53, 14, QString()},
        {u"DODaNFSeXConversao.TtpImunidade", 7, 3,
         QStringLiteral("ENTIDADES RELIGIOSAS E TEMPLOS, INCL. ASSIST. E BENEFICENTES (CF88, Art 150, VI, b)")},
        {u"DODaNFSeXConversao.TParamMunic", 6, 5, QStringLiteral("BENEFÍCIOS")},
        {u"TPixPSP", 14, 13, QStringLiteral("BANRISUL")},
        {u"DODaDFe.Conversao.TCSTIcms", 34, 0, QString()}, // described by the document library
    };
    for (const Case& c : cases) {
        const TOvEnumCaptionRow* row = EnumCaptionRow(QStringView(c.type));
        ASSERT_NE(row, nullptr) << QString::fromUtf16(c.type).toStdString();
        EXPECT_EQ(row->Count, c.count) << QString::fromUtf16(c.type).toStdString();
        EXPECT_EQ(EnumCaptionTable(QStringView(c.type), c.ordinal), c.caption)
            << QString::fromUtf16(c.type).toStdString() << " " << c.ordinal;
        EXPECT_EQ(EnumCaptionTable(QStringView(c.type), c.ordinal).isNull(), c.caption.isNull());
    }
    EXPECT_EQ(EnumCaptionRow(u"DODaDFe.Conversao.TCSTIcms")->Captions, nullptr);
    EXPECT_EQ(EnumCaptionRow(u"Controls.TAlign"), nullptr);
    EXPECT_EQ(EnumCaptionRow(u"tovreportpagetype"), nullptr); // names match exactly
    EXPECT_TRUE(EnumCaptionTable(u"TOvReportPageType", 4).isNull());
}
