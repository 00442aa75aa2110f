// What the NF-e record takes from the registers and prints on its own: the per-CFOP totals of the
// notes of the list (saved to PDF from the preview and read back with pdftotext), and the carrier
// chosen from the list of suppliers.
#include "business/fiscal/records/nfe/uniDataNfeGrupos.h"
#include "case/case_view.h"
#include "core/libDB.h"
#include "core/libDBQuery.h"
#include "nfe_db.h"
#include "support/required.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>

using namespace ordavo;

namespace {

// Saves the report shown in the preview window to `pdf` and closes the window.
void SalvaProximaVisualizacao(const QString& pdf)
{
    QTimer::singleShot(0, [pdf] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) return;
        DialogTestAnswer(mrOk, pdf);
        if (auto* b = w->findChild<QPushButton*>(QStringLiteral("btSave"))) b->click();
        if (QWidget* aberta = QApplication::activeModalWidget()) aberta->close();
    });
}

// The text of the PDF, every run of blanks and line breaks made one blank.
QString TextoPdf(const QString& pdf)
{
    QProcess p;
    p.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(20000));
    return QString::fromUtf8(p.readAllStandardOutput()).replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
}

class NfeRelatorio : public nfetest::NfeDbTest {
protected:
    void Nota(const char* chave, const char* emissao)
    {
        Exec(QStringLiteral("INSERT INTO NFE (NFE_UUID, NFE_IDE_MOD, NFE_IDE_DEMI) VALUES ('%1', 55, '%2')")
                 .arg(QString::fromLatin1(chave), QString::fromLatin1(emissao)));
    }
    // One item: CFOP, quantity, unit price, insurance, freight, discount, other expenses ("NULL"
    // for none).
    void Item(const char* nota, int n, const char* cfop, const char* valores)
    {
        Exec(QStringLiteral("INSERT INTO NFEDET (NDE_UUID, NFE_UUID, NDE_DET_NITEM, NDE_DET_PROD_CFOP, NDE_DET_PROD_QCOM, "
                            "NDE_DET_PROD_VUNCOM, NDE_DET_PROD_VSEG, NDE_DET_PROD_VFRETE, NDE_DET_PROD_VDESC, "
                            "NDE_DET_PROD_VOUTRO) VALUES ('%1-%2', '%1', %2, '%3', %4)")
                 .arg(QString::fromLatin1(nota)).arg(n).arg(QString::fromLatin1(cfop), QString::fromLatin1(valores)));
    }
};

TEST_F(NfeRelatorio, CfopTotalsCoverTheNotesOfTheListOneLinePerCfop)
{
    ORDAVO_REQUIRE(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
                   "pdftotext (poppler-utils) is not installed");
    Nota("JAN1", "2026-01-10");
    Item("JAN1", 1, "5102", "2, 10, 0.40, 1.50, 0.50, 0");
    Item("JAN1", 2, "6108", "3, 2.5, 1, 0, 0, 0.25");
    Nota("JAN2", "2026-01-31");
    // an item without insurance, freight, discount or other expenses still counts in TOTAL
    Item("JAN2", 1, "5102", "1, 5, NULL, NULL, NULL, NULL");
    Nota("FEV1", "2026-02-01");
    Item("FEV1", 1, "5405", "7, 100, 0, 0, 0, 0");

    nfe->OpenDataset(QStringLiteral("WHERE NFE_IDE_DEMI BETWEEN '2026-01-01' AND '2026-01-31'"));
    nfe->ActiveSearch = QStringLiteral("Emitidas em janeiro");
    const QString pdf = tmp.filePath(QStringLiteral("cfop.pdf"));
    DialogTestAnswer(mrOk); // the page format
    SalvaProximaVisualizacao(pdf);
    nfe->RelatorioCFOP();
    const QString texto = TextoPdf(pdf);

    EXPECT_TRUE(texto.contains(QStringLiteral("Totais por CFOP"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Emitidas em janeiro")));
    EXPECT_TRUE(texto.contains(QStringLiteral("CFOP QTDE SUBTOTAL SEGURO FRETE DESCONTO OUTROS TOTAL")));
    // TOTAL = SUBTOTAL + SEGURO + FRETE - DESCONTO + OUTROS on each line
    EXPECT_TRUE(texto.contains(QStringLiteral("5102 3 R$ 25,00 R$ 0,40 R$ 1,50 R$ 0,50 R$ 0,00 R$ 26,40"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("6108 3 R$ 7,50 R$ 1,00 R$ 0,00 R$ 0,00 R$ 0,25 R$ 8,75"))) << texto.toStdString();
    EXPECT_EQ(texto.count(QStringLiteral("5102")), 1);
    EXPECT_FALSE(texto.contains(QStringLiteral("5405")));
    // the column totals, no total of quantities
    EXPECT_TRUE(texto.contains(QStringLiteral("32,50 1,40 1,50 0,50 0,25 35,15"))) << texto.toStdString();
}

TEST_F(NfeRelatorio, CfopReportCancelledAtThePageFormatPrintsNothing)
{
    nfe->OpenDataset();
    DialogTestAnswer(mrCancel);
    bool visualizou = false;
    QTimer::singleShot(0, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            visualizou = true;
            w->close();
        }
    });
    nfe->RelatorioCFOP();
    QApplication::processEvents();
    EXPECT_FALSE(visualizou);
    EXPECT_EQ(DialogTestShown().size(), 1); // the page format only
}

TEST_F(NfeRelatorio, CarrierIsChosenAmongSuppliersAndOverwritesTheCarrierColumns)
{
    Exec(QStringLiteral("INSERT INTO PESSOA (PES_UUID, PES_NOME, PES_RAZAO, PES_TIPO) VALUES ('C1', 'CLIENTE', 'CLIENTE SA', "
                        "'itemCliente')"));
    Exec(QStringLiteral("INSERT INTO PESSOA (PES_UUID, PES_NOME, PES_RAZAO, PES_TIPO) VALUES ('F2', 'OUTRO', 'OUTRO SA', "
                        "'itemClienteFornecedor')"));
    // a long name and address are cut to the note's columns; the punctuated CNPJ goes as digits
    Exec(QStringLiteral("INSERT INTO PESSOA (PES_UUID, PES_NOME, PES_RAZAO, PES_TIPO, PES_DOCCPF, PES_DOCIE, PES_ENDLOG, "
                        "PES_ENDNUM, PES_ENDBAI, PES_ENDMUN, PES_ENDUF) VALUES ('F1', 'TRANSPORTES', '%1', "
                        "'itemFornecedor', '11.222.333/0001-81', '110042490114', '%2', '55', 'CENTRO', 'Campinas', 'SP')")
             .arg(QString(100, u'T'), QString(100, u'R')));
    NovaNota(55);
    nfe->SetValueStr(QStringLiteral("NFE_TRANSP_TRANSPORTA_XNOME"), QStringLiteral("ANTERIOR"));

    // The list shown; the user stops on `escolhido` (none: an empty key) and closes it.
    auto escolhe = [&](const QString& escolhido) {
        QStringList listados;
        DialogTestAnswer([&](TOvForm& form) {
            auto* tela = dynamic_cast<TfrCaseView*>(&form);
            if (!tela) return mrCancel;
            TCaseForm& lista = *tela->Case();
            platform::data::TDataSet* linhas = lista.DataObject()->ReadDataset();
            for (linhas->First(); !linhas->Eof(); linhas->Next()) listados << lista.GetKeyValue();
            for (linhas->First(); !linhas->Eof() && lista.GetKeyValue() != escolhido;) linhas->Next();
            return mrCancel;
        });
        nfe->CapturaDadosTransportadora();
        listados.sort();
        return listados;
    };
    EXPECT_EQ(escolhe(QStringLiteral("F1")), (QStringList{QStringLiteral("F1"), QStringLiteral("F2")}));
    auto coluna = [&](const char* nome) { return nfe->GetValueStr(QString::fromLatin1(nome)); };
    EXPECT_EQ(coluna("NFE_TRANSP_TRANSPORTA_CNPJCPF"), QStringLiteral("11222333000181"));
    EXPECT_EQ(coluna("NFE_TRANSP_TRANSPORTA_XNOME"), QString(120, u'T').left(100));
    EXPECT_EQ(coluna("NFE_TRANSP_TRANSPORTA_IE"), QStringLiteral("110042490114"));
    EXPECT_EQ(coluna("NFE_TRANSP_TRANSPORTA_XENDER"), QString(QString(100, u'R') + QStringLiteral(", 55, CENTRO")).left(120));
    EXPECT_EQ(coluna("NFE_TRANSP_TRANSPORTA_XMUN"), QStringLiteral("Campinas"));
    EXPECT_EQ(coluna("NFE_TRANSP_TRANSPORTA_UF"), QStringLiteral("SP"));
    // the register's own list keeps its query
    CasePessoa().Start();
    EXPECT_FALSE(CasePessoa().SQL.contains(QStringLiteral("PES_TIPO")));

    // a list left with no row changes nothing
    Exec(QStringLiteral("UPDATE PESSOA SET PES_TIPO = 'itemCliente'"));
    EXPECT_TRUE(escolhe(QString()).isEmpty());
    EXPECT_EQ(coluna("NFE_TRANSP_TRANSPORTA_UF"), QStringLiteral("SP"));
    EXPECT_EQ(coluna("NFE_TRANSP_TRANSPORTA_XMUN"), QStringLiteral("Campinas"));
}

TEST_F(NfeRelatorio, CfopChangeListShowsTheItemsOfOneNoteWithOnlyTheCfopEditable)
{
    Nota("A", "2026-01-10");
    Item("A", 1, "5102", "1, 1, 0, 0, 0, 0");
    Item("A", 2, "5405", "1, 1, 0, 0, 0, 0");
    Nota("B", "2026-01-10");
    Item("B", 1, "5102", "1, 1, 0, 0, 0, 0");
    TCaseNfeDetAlteraCFOP itens(&manager);
    itens.Start();
    itens.OpenDataset(QStringLiteral("WHERE NFE_UUID = ") + DBQuotedStr(QStringLiteral("A")));
    EXPECT_EQ(itens.GetRecordCount(), 2);
    for (const char* campo : {"NDE_DET_NITEM", "NDE_DET_PROD_CPROD", "NDE_DET_PROD_XPROD", "NDE_DET_PROD_VPROD"})
        EXPECT_TRUE(itens.FieldByName(QString::fromLatin1(campo))->Has(TCaseFieldOption::cfoReadOnly)) << campo;
    EXPECT_FALSE(itens.FieldByName(QStringLiteral("NDE_DET_PROD_CFOP"))->Has(TCaseFieldOption::cfoReadOnly));
    ASSERT_TRUE(itens.DataObject()->Edit());
    itens.SetValueStr(QStringLiteral("NDE_DET_PROD_CFOP"), QStringLiteral("1102"));
    ASSERT_TRUE(itens.ExecuteSave());
    EXPECT_EQ(DBGetValueString(db.Manager.get(), QStringLiteral("SELECT LIST(NDE_DET_PROD_CFOP, ',') FROM (SELECT NDE_DET_PROD_CFOP FROM NFEDET WHERE NFE_UUID = 'A' "
                    "ORDER BY NDE_DET_NITEM)")),
              QStringLiteral("1102,5405"));
    EXPECT_EQ(DBGetValueString(db.Manager.get(), QStringLiteral("SELECT NDE_DET_PROD_CFOP FROM NFEDET WHERE NFE_UUID = 'B'")), QStringLiteral("5102"));
}

} // namespace
