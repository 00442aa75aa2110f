// The till shifts on an embedded database: the gate (required or not, the age of the shift, the
// silent form, the stale shift replaced), the opening dialog (proposals, refusals, price table,
// one open shift per employee kept by the database across stations), the closing under the
// comanda rule, the deletion guard and the closing report.
#include "business/entities/sales/pdv_db.h"

#include "business/screens/dialogs/formPDVAbre.h"
#include "case/case_view.h"
#include "support/required.h"
#include "ui/libDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFocusEvent>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTimer>

using namespace ordavo;

namespace {

class PDVTest : public casetest::PDVDbTest {
protected:
    void Settings(const QString& key, const QString& value)
    {
        Setting(key, value);
        Ajustes().Reset();
        Ajustes().Start();
    }
    TCasePDV& pdv() { return CasePDV(); }
};

TEST_F(PDVTest, ShiftAgeFollowsThePeriodSetting)
{
    Settings(QStringLiteral("cfgPDVObrigatorio"), QStringLiteral("itemSempre"));
    const QString hint = GetConfigIdent(QStringLiteral("cfgPDVPeríodo"));
    struct Case {
        const char* Periodo;
        int Dias;
        bool Atual;
    } cases[] = {{"", 0, true}, {"", 1, false}, {"abc", 30, true}, {"-1", 30, true},
                 {"2", 2, true}, {"2", 3, false}, {" 2 ", 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.Periodo + "' " + std::to_string(c.Dias));
        Exec(QStringLiteral("DELETE FROM PDV"));
        AddPDV(QStringLiteral("F1"), c.Dias);
        Settings(QStringLiteral("cfgPDVPeríodo"), QString::fromUtf8(c.Periodo));
        EXPECT_EQ(pdv().UsuarioAutorizado(true), c.Atual);
        if (!c.Atual) {
            // the setting's text as stored, not trimmed
            EXPECT_EQ(pdv().Mensagem, QStringLiteral("O PDV foi aberto a mais de ") + QString::fromUtf8(c.Periodo) +
                                          QStringLiteral(" dias! É necessário fechar o caixa anterior e abrir o atual para "
                                                         "prosseguir! \r\n") +
                                          hint);
        }
    }
    EXPECT_TRUE(Dialogs().isEmpty());
}

TEST_F(PDVTest, WhetherAShiftIsRequired)
{
    struct Case {
        const char* Obrigatorio;
        const char* Palavra;
        const char* Interno;
        bool Requer;
    } cases[] = {{"itemNenhum", "PDV", "", false}, {"itemPDV", "", "", false},   {"itemPDV", "pdv", "", true},
                 {"itemSempre", "", "", true},     {"itemSempre", "", "IDCHECKOUT", false},
                 {"itemSempre", "PDV", "IDCHECKOUT", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Obrigatorio) + " '" + c.Palavra + "' " + c.Interno);
        Settings(QStringLiteral("cfgPDVObrigatorio"), QString::fromLatin1(c.Obrigatorio));
        palavra = QString::fromLatin1(c.Palavra);
        Exec(QStringLiteral("UPDATE USUARIO SET USU_IDINTERNO = ") +
             (*c.Interno ? DBQuotedStr(QString::fromLatin1(c.Interno)) : QStringLiteral("NULL")));
        // no shift is open: the answer is whether one is required
        pdv().PDVSubstituido = true;
        EXPECT_EQ(pdv().UsuarioAutorizado(true), !c.Requer);
        // the silent gate never opens a shift nor touches the flag
        EXPECT_TRUE(pdv().PDVSubstituido);
    }
    EXPECT_TRUE(Dialogs().isEmpty());
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PDV")), 0);
}

TEST_F(PDVTest, UserWithoutEmployeeIsRefused)
{
    Settings(QStringLiteral("cfgPDVObrigatorio"), QStringLiteral("itemSempre"));
    funcionario.clear();
    EXPECT_FALSE(pdv().UsuarioAutorizado(false));
    EXPECT_EQ(Dialogs(), QStringList{QStringLiteral("O usuário não tem um funcionário vinculado em seu cadastro!\r\nAltere o "
                                                    "cadastro desse usuário e vincule a um funcionário, ou use outra "
                                                    "senha!")});
}

TEST_F(PDVTest, StaleShiftIsClosedAndANewOneOpened)
{
    Settings(QStringLiteral("cfgPDVObrigatorio"), QStringLiteral("itemSempre"));
    Settings(QStringLiteral("cfgPDVPeríodo"), QStringLiteral("1"));
    const QString antigo = AddPDV(QStringLiteral("F1"), 3);
    int dialogos = 0;
    TPDVServices s;
    s.AbreDialogo = [&](TCasePDV&) {
        ++dialogos;
        AddPDV(QStringLiteral("F1"), 0);
    };
    SetPDVServices(s);
    EXPECT_TRUE(pdv().UsuarioAutorizado(false));
    EXPECT_EQ(dialogos, 1);
    EXPECT_TRUE(pdv().PDVSubstituido);
    // the stale shift closed with today's date, the login row names the new one
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM PDV WHERE PDV_DATAFECHA = CURRENT_DATE AND PDV_UUID = ") +
                    DBQuotedStr(antigo)),
              QStringLiteral("1"));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PDV WHERE PDV_DATAFECHA IS NULL")), 1);
    EXPECT_TRUE(pdv().OpenLogado());
    EXPECT_NE(pdv().GetKeyValue(), antigo);
    ASSERT_EQ(DialogTestShown().size(), 1);
    EXPECT_TRUE(Dialogs().first().endsWith(QStringLiteral("\r\nA seguir você verá uma tela para que possa abrir o PDV.")));
}

TEST_F(PDVTest, RefusedGateEndsTheProgramOnlyThroughTestaPDVAberto)
{
    Settings(QStringLiteral("cfgPDVObrigatorio"), QStringLiteral("itemSempre"));
    TPDVServices s;
    s.AbreDialogo = [](TCasePDV&) {}; // the dialog cancelled
    SetPDVServices(s);
    EXPECT_FALSE(pdv().UsuarioAutorizado(false));
    EXPECT_EQ(encerrado, 0);
    const QStringList shown = Dialogs();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown.at(1).startsWith(QStringLiteral("O PDV do funcionário não está aberto!")));
    pdv().TestaPDVAberto();
    EXPECT_EQ(encerrado, 1);
}

// ---------------------------------------------------------------------------------------------
// The opening dialog

// Acts on the dialog: sends focus changes through the real controls' event filters.
void SaiDe(QWidget* w)
{
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(w, &out);
}

TEST_F(PDVTest, OpeningDialogProposesRegisterAndChangeAndStoresTheChoices)
{
    Settings(QStringLiteral("cfgPDVCapturaTrocoAnterior"), QStringLiteral("1"));
    const QString anterior = AddPDV(QStringLiteral("F2"), 2, true, 7);
    Exec(QStringLiteral("INSERT INTO PDVTOTAL (PDT_UUID, PDV_UUID, PDT_SOMA, PDT_TOTAL) VALUES ('T1', ") +
         DBQuotedStr(anterior) + QStringLiteral(", 'itemTotalFechado', 123.45)"));
    double proposto = -1;
    int caixa = -1;
    DialogTestAnswer([&](TOvForm& form) {
        auto* fun = qobject_cast<QComboBox*>(form.GetControl(QStringLiteral("cbfun")));
        EXPECT_EQ(fun->currentText(), QStringLiteral("ANA CAIXA")); // the logged employee
        EXPECT_EQ(form.GetValueInteger(QStringLiteral("ednumcaixa")), 1);
        fun->setCurrentIndex(fun->findText(QStringLiteral("BRUNO GARCOM")));
        SaiDe(fun);
        caixa = form.GetValueInteger(QStringLiteral("ednumcaixa"));
        proposto = form.GetValueFloat(QStringLiteral("edtroco"));
        qobject_cast<QComboBox*>(form.GetControl(QStringLiteral("cbtabela")))->setCurrentIndex(2);
        if (form.Form) {
            form.Form->show();
            casetest::Snapshot(form.Form, QStringLiteral("pdv_abertura.png"));
        }
        return mrOk;
    });
    TFormPDVAbre::Execute(pdv());
    EXPECT_EQ(caixa, 7);
    EXPECT_DOUBLE_EQ(proposto, 123.45);
    EXPECT_EQ(Value(QStringLiteral("SELECT PDV_TABELA || '/' || PDV_NUMEROCAIXA || '/' || PDV_TROCO || '/' || EMP_UUID FROM "
                                   "PDV WHERE FUN_UUID = 'F2' AND PDV_DATAFECHA IS NULL")),
              QStringLiteral("3/7/123.4500/IDDEFAULT"));
    EXPECT_EQ(Dialogs().size(), 1); // the dialog itself, no message
}

TEST_F(PDVTest, OpeningDialogRefusals)
{
    AddPDV(QStringLiteral("F1"), 0);
    const QString aberto = QStringLiteral("O PDV do funcionário já está aberto!\r\nO sistema permite apenas um PDV do "
                                          "funcionário aberto por vez!");
    struct Case {
        const char* Controle;
        const char* Valor;
        QString Mensagem;
    } cases[] = {{"", "", aberto},
                 {"edtroco", "-1", QStringLiteral("O troco inicial não pode ser negativo!")},
                 {"edcomanda", "-1", QStringLiteral("A comanda padrão não pode ser negativa!")},
                 {"ednumcaixa", "-1", QStringLiteral("O número do caixa não pode ser inferior a 1!")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Controle);
        const auto before = Dialogs().size();
        DialogTestAnswer([&](TOvForm& form) {
            auto* fun = qobject_cast<QComboBox*>(form.GetControl(QStringLiteral("cbfun")));
            // the open shift belongs to F1: the other cases use the other employee
            if (*c.Controle) fun->setCurrentIndex(fun->findText(QStringLiteral("BRUNO GARCOM")));
            if (*c.Controle) DialogTestSetValue(form, QString::fromLatin1(c.Controle), QString::fromLatin1(c.Valor));
            return mrOk;
        });
        TFormPDVAbre::Execute(pdv()); // no answer left: the window is cancelled after the refusal
        // the dialog itself, then its refusal
        const QStringList shown = Dialogs().mid(before);
        ASSERT_EQ(shown.size(), 2);
        EXPECT_EQ(shown.at(1), c.Mensagem);
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PDV")), 1);
    }
}

TEST_F(PDVTest, OneOpenShiftPerEmployeeAcrossStations)
{
    // The dialog at this station has checked; meanwhile the second station opens a shift for the
    // same employee. The database keeps one, and the dialog says why.
    TFormPDVAbre form;
    form.Caso = &pdv();
    form.FormStart(QStringLiteral("Abertura de PDV"), 600, true, true, true);
    form.CreateControls();
    ASSERT_TRUE(form.ValidForm());
    Station2().ExecuteDirect(QStringLiteral("INSERT INTO PDV (PDV_UUID, FUN_UUID, PDV_NUMEROCAIXA) VALUES ('OUTRA', 'F1', 2)"));
    form.Confirmed();
    form.FormFinish();
    CaseFuncionario().DestroyMemoryLookup();
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PDV WHERE PDV_DATAFECHA IS NULL AND FUN_UUID = 'F1'")), 1);
    EXPECT_EQ(LastDialog(), kPDVJaAberto);
    // a closed shift does not count
    Exec(QStringLiteral("UPDATE PDV SET PDV_DATAFECHA = CURRENT_DATE"));
    Station2().ExecuteDirect(QStringLiteral("INSERT INTO PDV (PDV_UUID, FUN_UUID, PDV_NUMEROCAIXA) VALUES ('NOVA', 'F1', 2)"));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PDV WHERE FUN_UUID = 'F1'")), 2);
}

TEST_F(PDVTest, SuggestionsForANewShift)
{
    const QString velho = AddPDV(QStringLiteral("F2"), 5, true, 3);
    const QString recente = AddPDV(QStringLiteral("F2"), 1, false, 4);
    Exec(QStringLiteral("INSERT INTO PDVTOTAL (PDT_UUID, PDV_UUID, PDT_SOMA, PDT_TOTAL) VALUES ('T1', ") + DBQuotedStr(recente) +
         QStringLiteral(", 'itemTotalFechado', 0.00005)"));
    EXPECT_EQ(pdv().CapturaCaixa(QStringLiteral("F2")), 4);
    EXPECT_EQ(pdv().CapturaCaixa(QStringLiteral("F1")), 1);
    EXPECT_EQ(pdv().CapturaTroco(4), 0); // setting off
    Settings(QStringLiteral("cfgPDVCapturaTrocoAnterior"), QStringLiteral("1"));
    EXPECT_EQ(pdv().CapturaTroco(4), 1);  // 0.0001 as stored (4 decimals)
    EXPECT_EQ(pdv().CapturaTroco(3), 0);  // no closing total row
    EXPECT_EQ(pdv().CapturaTroco(99), 0); // never used
    Q_UNUSED(velho);
}

// ---------------------------------------------------------------------------------------------
// Closing and deleting

TEST_F(PDVTest, ClosingFollowsTheComandaRule)
{
    const QString comanda = AddVenda({{QStringLiteral("PDV_UUID"), QStringLiteral("OUTRO-TURNO")}});
    const QString bloqueio = QStringLiteral("Não é possível fechar o PDV porque existem comandas abertas para esta empresa e o "
                                            "sistema está configurado para impedir o fechamento nestes casos!\r\n") +
                             GetConfigIdent(QStringLiteral("cfgPDVFechaComandaAberta"));
    struct Case {
        const char* Regra;
        bool Comanda;
        int Resposta; // -1: no question expected
        QString Mensagem;
        bool Fecha;
    } cases[] = {{"itemBloqueia", true, -1, bloqueio, false},
                 {"itemBloqueia", false, -1, QStringLiteral("Fechamento concluído!"), true},
                 {"itemPermite", true, mrNo, QStringLiteral("Deseja fechar este PDV?"), false},
                 {"itemPermite", true, mrYes, QStringLiteral("Fechamento concluído!"), true},
                 {"itemAvisa", true, mrYes, QStringLiteral("Fechamento concluído!"), true},
                 {"", true, -1, QStringLiteral("Fechamento concluído!"), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Regra);
        Settings(QStringLiteral("cfgPDVFechaComandaAberta"), QString::fromLatin1(c.Regra));
        Exec(QStringLiteral("UPDATE VENDA SET VEN_STATUS = ") +
             DBQuotedStr(c.Comanda ? QStringLiteral("itemComanda") : QStringLiteral("itemVenda")));
        const QString turno = AddPDV(QStringLiteral("F1"), 0);
        ASSERT_TRUE(pdv().OpenAtual(QStringLiteral("F1")));
        const auto before = DialogTestShown().size();
        if (c.Resposta >= 0) DialogTestAnswer(c.Resposta);
        pdv().FechaPDV();
        const auto shown = DialogTestShown();
        ASSERT_GT(shown.size(), before);
        EXPECT_EQ(shown.last().Message, c.Mensagem);
        EXPECT_EQ(shown.size() - before, c.Resposta == mrYes ? 2 : 1);
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PDV WHERE PDV_DATAFECHA IS NOT NULL AND PDV_UUID = ") +
                        DBQuotedStr(turno)),
                  c.Fecha ? 1 : 0);
        Exec(QStringLiteral("DELETE FROM PDV"));
    }
    Q_UNUSED(comanda);
    // closing a closed shift
    AddPDV(QStringLiteral("F1"), 0, true);
    pdv().OpenLastFuncionario(QStringLiteral("F1"));
    pdv().FechaPDV();
    EXPECT_EQ(LastDialog(), QStringLiteral("O PDV já está fechado!"));
}

TEST_F(PDVTest, MovementsBeyondOneCentProtectAShift)
{
    struct Case {
        std::vector<double> Totais;
        bool Movimento;
    } cases[] = {{{}, false}, {{0.01}, false}, {{0.0101}, true}, {{-0.02}, true}, {{5, -4.99}, false}, {{-0.01}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Totais.empty() ? 0 : c.Totais.front());
        Exec(QStringLiteral("DELETE FROM PDVTOTAL"));
        const QString turno = AddPDV(QStringLiteral("F1"), 0, true);
        int n = 0;
        for (double t : c.Totais)
            Exec(QStringLiteral("INSERT INTO PDVTOTAL (PDT_UUID, PDV_UUID, PDT_TOTAL) VALUES ('T") + QString::number(++n) +
                 QStringLiteral("', ") + DBQuotedStr(turno) + QStringLiteral(", ") + QString::number(t, 'f', 4) + u')');
        pdv().OpenLastFuncionario(QStringLiteral("F1"));
        EXPECT_EQ(pdv().TemMovimento(), c.Movimento);
        Exec(QStringLiteral("DELETE FROM PDV"));
    }
}

TEST_F(PDVTest, DeletingAShiftRefreshesItsTotalsFirst)
{
    // the procedure's lines of a shift with only its change fund: the fund and the closing total
    struct Case {
        double Troco;
        bool Apaga;
    } cases[] = {{0.005, true}, {0, true}, {-0.01, false}, {10, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Troco);
        const QString turno = AddPDV(QStringLiteral("F1"), 0, true, 1, c.Troco);
        pdv().OpenLastFuncionario(QStringLiteral("F1"));
        bool apagou = false;
        DialogTestAnswer(mrYes); // "Deseja remover este registro?"
        try {
            apagou = pdv().ExecuteDelete();
        } catch (const platform::EAbort&) {
        }
        EXPECT_EQ(apagou, c.Apaga);
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PDV WHERE PDV_UUID = ") + DBQuotedStr(turno)), c.Apaga ? 0 : 1);
        if (!c.Apaga) {
            EXPECT_EQ(LastDialog(), QStringLiteral("Não é possível excluir este lançamento porque já existem movimentos "
                                                   "totalizados nele!"));
            // the refreshed totals stay
            EXPECT_GT(Count(QStringLiteral("SELECT COUNT(*) FROM PDVTOTAL WHERE PDV_UUID = ") + DBQuotedStr(turno)), 0);
        }
        Exec(QStringLiteral("DELETE FROM PDV"));
    }
}

// ---------------------------------------------------------------------------------------------
// Closing report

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

QString PdfText(const QString& pdf)
{
    QProcess p;
    p.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(20000));
    return QString::fromUtf8(p.readAllStandardOutput()).replace(QRegularExpression(QStringLiteral("[ \\t]+")),
                                                                 QStringLiteral(" "));
}

TEST_F(PDVTest, ClosingReportSkipsZeroRowsAndNegatesDebits)
{
    ORDAVO_REQUIRE(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
                   "pdftotext (poppler-utils) is not installed");
    const QString turno = AddPDV(QStringLiteral("F1"), 0, true);
    const struct {
        int Ordem;
        const char* Descricao;
        double Total;
        const char* Soma;
        const char* Tipo;
        const char* Formato;
    } linhas[] = {{1, "TROCO INICIAL", 50, "itemCredito", "", "itemMoeda"},
                  {2, "LINHA ZERADA", 0, "itemCredito", "", "itemMoeda"},
                  {3, "SANGRIAS", 5, "itemDebito", "", "itemMoeda"},
                  {4, "QUANTIDADE DE VENDAS", 3, "itemConta", "", "itemConta"},
                  {5, "FORMATO ESTRANHO", 9, "itemCredito", "", "itemOutro"},
                  {6, "DINHEIRO NA GAVETA", 1234.5, "itemTotalFechado", "itemFechamento", "itemMoeda"}};
    int n = 0;
    for (const auto& l : linhas)
        Exec(QStringLiteral("INSERT INTO PDVTOTAL (PDT_UUID, PDV_UUID, PDT_ORDEM, PDT_DESCRICAO, PDT_TOTAL, PDT_SOMA, PDT_TIPO, "
                            "PDT_FORMATO) VALUES ('L%1', ")
                 .arg(++n) +
             DBQuotedStr(turno) + QStringLiteral(", %1, '%2', %3, '%4', '%5', '%6')")
                                      .arg(l.Ordem)
                                      .arg(QString::fromLatin1(l.Descricao))
                                      .arg(l.Total)
                                      .arg(QString::fromLatin1(l.Soma), QString::fromLatin1(l.Tipo),
                                           QString::fromLatin1(l.Formato)));
    pdv().OpenLastFuncionario(QStringLiteral("F1"));
    ReportDefaultPageType = TOvReportPageType::rptInteira;
    const QString pdf = tmp.filePath(QStringLiteral("fechamento.pdf"));
    DialogTestAnswer(mrOk); // the page format
    SaveNextPreview(pdf);
    pdv().RelatorioFechamento();
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("FECHAMENTO DO PDV"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Funcionário: ANA CAIXA")));
    EXPECT_TRUE(text.contains(QStringLiteral("TROCO INICIAL 50,00")));
    EXPECT_TRUE(text.contains(QStringLiteral("SANGRIAS -5,00")));
    EXPECT_TRUE(text.contains(QStringLiteral("QUANTIDADE DE VENDAS 3\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("DINHEIRO NA GAVETA 1.234,50")));
    EXPECT_FALSE(text.contains(QStringLiteral("LINHA ZERADA")));
    EXPECT_FALSE(text.contains(QStringLiteral("FORMATO ESTRANHO")));
}

TEST_F(PDVTest, ReportsAndShortcutsNeedASelectedShift)
{
    pdv().Start();
    pdv().RelatorioFechamento();
    EXPECT_EQ(LastDialog(), QStringLiteral("É necessário pesquisar antes e selecionar um PDV para ver o extrato!"));
    pdv().RelatorioVenda();
    EXPECT_EQ(LastDialog(), QStringLiteral("É necessário pesquisar antes e selecionar um PDV para ver o relatório!"));
    pdv().Gaveta();
    EXPECT_EQ(LastDialog(), QStringLiteral("É necessário pesquisar antes e selecionar um PDV para ver os lançamentos!"));
    pdv().FechaPDV();
    EXPECT_EQ(LastDialog(), QStringLiteral("É necessário pesquisar antes e selecionar um PDV aberto!"));
    EXPECT_FALSE(pdv().OpenLogado()); // the login row names no shift
}

} // namespace
