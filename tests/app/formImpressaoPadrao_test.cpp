// The print decision and the default page format from "impressao.ini".
#include "business/reports/libReport.h"
#include "business/screens/dialogs/formImpressaoPadrao.h"
#include "core/libfiles.h"
#include "support/temp_install.h"

#include <QFile>

using namespace ordavo;

namespace {

class PrintSettings : public testsupport::TempInstall {
protected:
    void Ini(const QByteArray& body) { Put(ordavo::FileDirConfigura() + QStringLiteral("impressao.ini"), "[geral]\r\n" + body); }
    void TearDown() override
    {
        ReportDefaultPageType = TOvReportPageType::rptInteira;
        TempInstall::TearDown();
    }
};

} // namespace

TEST_F(PrintSettings, DecisionByKindConfirmationAndAutomaticFlag)
{
    struct Case {
        const char* ini;  // nullptr: no file
        const char* key;
        bool automatic;
        int result;
    };
    const Case cases[] = {
        {nullptr, "imprime_cozinha", true, 2},
        {nullptr, "", true, 0},
        {nullptr, "imprime_venda", false, 0},
        {"confirma=1\r\nimprime_cozinha=0\r\n", "imprime_cozinha", true, 2},
        {"confirma=1\r\nimprime_cozinha=0\r\n", "", true, 1},
        {"confirma=1\r\nimprime_cozinha=1\r\n", "imprime_cozinha", true, 1},
        {"confirma=0\r\nimprime_venda=1\r\n", "imprime_venda", true, 0},
        {"confirma=2\r\nimprime_venda=1\r\n", "imprime_venda", true, 2},
        {"confirma=7\r\nimprime_venda=1\r\n", "imprime_venda", true, 2},
        {"confirma=1\r\nimprime_venda=1\r\n", "imprime_venda", false, 0},
    };
    for (const Case& c : cases) {
        QFile::remove(FileDirConfigura() + QStringLiteral("impressao.ini"));
        if (c.ini) Ini(c.ini);
        EXPECT_EQ(PodeImprimir(QString::fromLatin1(c.key), c.automatic), c.result)
            << (c.ini ? c.ini : "(no file)") << " " << c.key << " " << c.automatic;
    }
}

TEST_F(PrintSettings, DefaultPageTypeFallsBackToTheFullPage)
{
    struct Case {
        const char* ini;
        TOvReportPageType type;
    };
    for (const Case& c : {Case{"formatopadrao=rptCupom\r\n", TOvReportPageType::rptCupom},
                          Case{"formatopadrao=rptPaisagem\r\n", TOvReportPageType::rptPaisagem},
                          Case{"formatopadrao=xyz\r\n", TOvReportPageType::rptInteira},
                          Case{"", TOvReportPageType::rptInteira}}) {
        ReportDefaultPageType = TOvReportPageType::rptMeia;
        Ini(c.ini);
        SetDefaultPageType();
        EXPECT_EQ(int(ReportDefaultPageType), int(c.type)) << c.ini;
    }
}
