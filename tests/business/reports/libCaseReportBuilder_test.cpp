// The case engine's own reports drawn by the report builder, saved to PDF from the preview window
// and read back with pdftotext: the module documentation and the print menu's automatic reports.
#include "business/reports/libCaseReportBuilder.h"
#include "case/case_empresa.h"
#include "case/case_view.h"
#include "case/libCaseReports.h"
#include "support/required.h"
#include "ui/libDBControls.h"

#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>

using namespace ordavo;
using casetest::OnListScreen;

namespace {

// Saves the report shown in the preview window to `pdf` and closes the window.
void SaveNextPreview(const QString& pdf)
{
    QTimer::singleShot(0, [pdf] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) return;
        DialogTestAnswer(mrOk, pdf);
        if (auto* b = w->findChild<QPushButton*>(QStringLiteral("btSave"))) b->click();
        if (QWidget* still = QApplication::activeModalWidget()) still->close();
    });
}

// The text of the PDF with every run of blanks and line breaks made one blank.
QString PdfText(const QString& pdf)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    QProcess p;
    p.start(tool, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(20000));
    return QString::fromUtf8(p.readAllStandardOutput()).replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
}

class CompanyReports : public casetest::CaseEmpresaDb {
protected:
    void SetUp() override
    {
        casetest::CaseEmpresaDb::SetUp();
        ORDAVO_REQUIRE(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
                       "pdftotext (poppler-utils) is not installed");
        // What the report builder's unit does at start in the program.
        InstallCaseReports();
        Exec(QStringLiteral("INSERT INTO EMPRESA (EMP_UUID, EMP_FANTASIA, EMP_RAZAO, EMP_ATIVO) VALUES ('E2', 'BETA', 'BETA LTDA', 1)"));
        Exec(QStringLiteral("INSERT INTO EMPRESA (EMP_UUID, EMP_FANTASIA, EMP_RAZAO, EMP_ATIVO) VALUES ('E3', 'ALFA', 'ALFA LTDA', 0)"));
    }
    QString Pdf() const { return tmp.filePath(QStringLiteral("r.pdf")); }
    // Prints the report of the print menu with that ID from the list screen.
    QString PrintFromList(const QString& reportId, const std::function<void(TfrCaseView&)>& before = {})
    {
        QFile::remove(Pdf());
        EXPECT_TRUE(OnListScreen(*empresa, [&](TfrCaseView& v) {
            empresa->OpenDataset(QString(), QStringLiteral("ORDER BY EMP_FANTASIA"));
            if (before) before(v);
            DialogTestAnswer(mrOk); // the page format
            SaveNextPreview(Pdf());
            for (QAction* a : v.PopImprime->actions())
                if (a->objectName() == QStringLiteral("report_") + reportId) a->trigger();
        }));
        return PdfText(Pdf());
    }
};

TEST_F(CompanyReports, DocumentationDescribesFieldsAndSearches)
{
    SaveNextPreview(Pdf());
    GenerateReport(*empresa);
    const QString text = PdfText(Pdf());
    for (const char* expected :
         {"Documentação do Módulo Empresas", "Lista de Campos - Empresas", "Tabela/Visão - EMPRESA", "Ativa EMP_ATIVO Boleano",
          "Nome Fantasia EMP_FANTASIA Texto (200)", "Lista de Pesquisas Rápidas e Alertas - Empresas",
          "Ativas Pesquisa Rápida", "Algumas informações sobre os tipos de campos:",
          "- JANELA: este tipo de campo possui um editor personalizado para cadastro."})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
}

TEST_F(CompanyReports, ListPrintsTitleSearchCaptionsAndTotals)
{
    const QString text = PrintFromList(QStringLiteral("RELLISTA"), [&](TfrCaseView&) { empresa->ActiveSearch = QStringLiteral("Ativas"); });
    for (const char* expected : {"Lista de Empresas", "Ativas", "Nome Fantasia", "Razão Social", "ALFA", "BETA", "PADRAO"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();

    // The same two columns with or without the closing ";", a name of no field skipped, and the
    // total of a CAST summary.
    TCaseReport* report = empresa->Reports[std::size_t(empresa->FindByID(QStringLiteral("RELLISTA"), 4))].get();
    empresa->FieldByName(QStringLiteral("EMP_ATIVO"))->SUMMARY = QStringLiteral("CAST(SUM(EMP_ATIVO) AS NUMERIC(15,2))");
    QStringList printed;
    for (const char* list : {"EMP_RAZAO;EMP_ATIVO", "EMP_RAZAO;EMP_ATIVO;", "EMP_RAZAO;NADA;EMP_ATIVO"}) {
        report->FIELDLIST = QString::fromLatin1(list);
        // Without the page header's print time.
        printed << PrintFromList(QStringLiteral("RELLISTA")).remove(QRegularExpression(QStringLiteral("data: \\S+ \\S+")));
    }
    EXPECT_EQ(printed[0], printed[1]);
    EXPECT_EQ(printed[0], printed[2]);
    EXPECT_TRUE(printed[0].contains(QStringLiteral("Razão Social Ativa"))) << printed[0].toStdString();
    EXPECT_FALSE(printed[0].contains(QStringLiteral("Nome Fantasia")));
    EXPECT_TRUE(printed[0].contains(QStringLiteral(" 2 "))) << "SUM of the two active companies: " << printed[0].toStdString();
}

TEST_F(CompanyReports, SheetAndAutoFollowTheScreens)
{
    auto* ficha = empresa->AddReport();
    ficha->ID = QStringLiteral("FICHA");
    ficha->REPORTNAME = QStringLiteral("Ficha da Empresa");
    ficha->REPORTTYPE = TCaseReportType::crtFicha;
    auto* grade = empresa->AddReport();
    grade->ID = QStringLiteral("GRADE");
    grade->REPORTNAME = QStringLiteral("Grade");
    grade->REPORTTYPE = TCaseReportType::crtAuto;

    const QString sheet = PrintFromList(QStringLiteral("FICHA"), [&](TfrCaseView&) {
        empresa->OpenDataset(QStringLiteral("WHERE EMP_UUID = 'E3'"));
    });
    for (const char* expected : {"Ficha da Empresa", "Nome Fantasia", "ALFA", "Razão Social", "ALFA LTDA"})
        EXPECT_TRUE(sheet.contains(QString::fromUtf8(expected))) << expected << "\n" << sheet.toStdString();

    // The grid as arranged: Razão Social moved first, CNPJ hidden.
    const QString grid = PrintFromList(QStringLiteral("GRADE"), [&](TfrCaseView& v) {
        for (int c = 0; c < v.grView->ColumnCount(); ++c) {
            if (v.grView->ColumnFieldName(c) == QLatin1String("EMP_RAZAO")) v.grView->SetColumnIndex(c, 0);
            if (v.grView->ColumnFieldName(c) == QLatin1String("EMP_DOCCNPJ")) v.grView->SetColumnVisible(c, false);
        }
    });
    EXPECT_TRUE(grid.contains(QStringLiteral("Razão Social Nome Fantasia"))) << grid.toStdString();
    EXPECT_FALSE(grid.contains(QStringLiteral("CNPJ"))) << grid.toStdString();
}

} // namespace
