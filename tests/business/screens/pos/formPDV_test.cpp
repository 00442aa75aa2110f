// The counter window driven offscreen on an embedded database with an open till shift: ringing up
// by code (with a quantity prefix) into the grid, the total and the till log; the code box's
// letters and comanda switch; the default comanda; the gate with a closed or blocked shift; the
// action table, the adjust action and the seams; the touch panel; product options with their
// sub-items and the customer's credit; the number prompt.
#include "business/screens/pos/pdv_tela.h"

#include "business/entities/people/uniDataFuncionario.h"
#include "business/entities/products/uniDataProdutoGTIN.h"
#include "business/entities/sales/uniDataVendaCusto.h"
#include "business/entities/sales/uniDataVendaForma.h"
#include "business/entities/sales/uniDataVendaImagem.h"
#include "business/entities/sales/uniDataVendaItemSub.h"
#include "business/entities/sales/uniDataVendaPeso.h"
#include "business/screens/dialogs/uniForms.h"
#include "business/screens/pos/formPDV.h"
#include "core/libinifile.h"
#include "core/uniSegmentos.h"
#include "ui/libDBControls.h"
#include "ui/libKeyMap.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QKeyEvent>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <atomic>

using namespace ordavo;

namespace {

class PosTest : public casetest::PDVTelaBase {
protected:
    void SetUp() override
    {
        casetest::PDVTelaBase::SetUp();
        produto = AddProduto(QStringLiteral("COCA LATA"), {{QStringLiteral("PRO_CODBARRAS"), QStringLiteral("789")},
                                                          {QStringLiteral("PRO_UNIDADE"), QStringLiteral("UN")},
                                                          {QStringLiteral("PRO_VAL_VENDA1"), QStringLiteral("4.5")}});
    }
    int Linhas() { return tela->grLista->Model()->rowCount(); }
    QString Celula(int linha, int coluna)
    {
        return tela->grLista->Model()->index(linha, coluna).data().toString();
    }
    QStringList Log()
    {
        QStringList linhas;
        auto q = manager.OpenQuery(QStringLiteral("SELECT PDL_DETALHES FROM PDVLOG"));
        for (q->First(); !q->Eof(); q->Next()) linhas << q->Fields()[0].AsString();
        return linhas;
    }
    int Comanda() { return CaseVenda().GetValueInteger(QStringLiteral("VEN_NUMEROCOMANDA")); }
    QPushButton* Botao(const QString& nome) { return tela->sbBotoesArea->findChild<QPushButton*>(nome); }
    QStringList BotoesVisiveis()
    {
        QStringList nomes;
        for (QPushButton* b : tela->sbBotoesArea->findChildren<QPushButton*>()) nomes << b->objectName();
        return nomes;
    }

    QString produto;
};

TEST_F(PosTest, RingingUpByCodeAndQuantityPrefixFillsGridTotalFooterAndLog)
{
    ASSERT_NO_FATAL_FAILURE(Abre());
    EXPECT_EQ(Comanda(), 12);
    Digita(QStringLiteral("789"));
    Digita(QStringLiteral("3*789"));
    ASSERT_EQ(Linhas(), 2);
    EXPECT_EQ(Celula(1, 1), QStringLiteral("3 UN x 4,50"));
    EXPECT_EQ(Celula(1, 2), QStringLiteral("13,50"));
    EXPECT_TRUE(tela->lbTotalValue->text().endsWith(QStringLiteral("18,00"))) << tela->lbTotalValue->text().toStdString();
    EXPECT_TRUE(tela->edCodigo->text().isEmpty());
    Exec(QStringLiteral("UPDATE VENDA SET FUN_UUID = 'F1'"));
    CaseVenda().OpenComanda(12);
    tela->AtualizaPanels();
    const QString cliente = Value(QStringLiteral("SELECT PES_NOME FROM PESSOA JOIN VENDA ON VENDA.PES_UUID = PESSOA.PES_UUID"));
    ASSERT_FALSE(cliente.isEmpty());
    EXPECT_EQ(tela->lbDetalhesComanda->text(), QStringLiteral("COMANDA: 12  |  CLIENTE: ") + cliente +
                                                   QStringLiteral("  |  FUNCIONÁRIO: ANA CAIXA  |  QTDE: ") +
                                                   CaseVenda().GetValueDisplay(QStringLiteral("VEN_QTDE")) +
                                                   QStringLiteral("  |  TABELA: 1"));
    EXPECT_DOUBLE_EQ(CaseVenda().GetValueFloat(QStringLiteral("VEN_QTDE")), 4);
    // the top bar names the last item
    EXPECT_TRUE(tela->pnTopoInterno->text().startsWith(QStringLiteral("COCA LATA    ")));
    const QStringList log = Log();
    for (const QString& linha : QStringList{QStringLiteral("INTERPRETAR CÓDIGO: 3*789"),
                                 QStringLiteral("ADICIONANDO PRODUTO ID ") + produto + QStringLiteral(" NA COMANDA"),
                                 QStringLiteral("PRODUTO ADICIONADO, PRODUTO COCA LATA")})
        EXPECT_TRUE(log.contains(linha)) << linha.toStdString();
    EXPECT_TRUE(Dialogs().isEmpty()) << Dialogs().join(u'|').toStdString();
}

// "+" and "-" typed in the code box change the item's quantity as their buttons do, from the
// numeric pad or from the main block (a shifted key there).
TEST_F(PosTest, PlusAndMinusKeysChangeTheQuantity)
{
    ASSERT_NO_FATAL_FAILURE(Abre());
    Digita(QStringLiteral("789"));
    ASSERT_EQ(Linhas(), 1);
    struct Case {
        Qt::Key Key;
        const char* Text;
        Qt::KeyboardModifiers Mods;
        const char* Quantidade;
    };
    const Case cases[] = {
        {Qt::Key_Plus, "+", Qt::ShiftModifier, "2 UN x 4,50"},
        {Qt::Key_Plus, "+", Qt::KeypadModifier, "3 UN x 4,50"},
        {Qt::Key_Minus, "-", Qt::NoModifier, "2 UN x 4,50"},
        {Qt::Key_Minus, "-", Qt::KeypadModifier, "1 UN x 4,50"},
        {Qt::Key_Plus, "", Qt::NoModifier, "2 UN x 4,50"}, // a release without its text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Quantidade);
        tela->edCodigo->setFocus();
        QKeyEvent press(QEvent::KeyPress, c.Key, c.Mods, QString::fromLatin1(c.Text));
        QKeyEvent release(QEvent::KeyRelease, c.Key, c.Mods, QString::fromLatin1(c.Text));
        QApplication::sendEvent(tela->edCodigo, &press);
        QApplication::sendEvent(tela->edCodigo, &release);
        EXPECT_TRUE(tela->edCodigo->text().isEmpty());
        EXPECT_EQ(Celula(0, 1), QString::fromLatin1(c.Quantidade));
    }
}

TEST_F(PosTest, CodeBoxTakesOnlyItsCharactersAndSwitchesComandas)
{
    Settings(QStringLiteral("cfgPDVAbreComandaSeNaoAcha"), QStringLiteral("0"));
    ASSERT_NO_FATAL_FAILURE(Abre());
    tela->edCodigo->setFocus();
    // letters other than C and X never reach the box (on release they are the actions' shortcuts)
    QTest::keyClicks(tela->edCodigo, QStringLiteral("bC1x*,./\\y"));
    EXPECT_EQ(tela->edCodigo->text(), QStringLiteral("C1x*,./\\"));
    tela->edCodigo->clear();
    DialogTestEnd();
    DialogTestBegin();

    Digita(QStringLiteral("C15"));
    EXPECT_EQ(Comanda(), 15);
    EXPECT_TRUE(Log().contains(QStringLiteral("ABRINDO COMANDA 15")));

    // "COCA": the invalid number, then the whole text is looked up as a product (typed into the
    // window by code, as a scanner's text arrives)
    tela->InterpretaCodigo(QStringLiteral("COCA"));
    EXPECT_EQ(Dialogs(), QStringList{QStringLiteral("O valor \"OCA\" não é um número válido para comanda!")});
    EXPECT_EQ(Comanda(), 15);
    EXPECT_EQ(Linhas(), 1);
    // "C" alone is a product code too
    DialogTestEnd();
    DialogTestBegin();
    tela->InterpretaCodigo(QStringLiteral("C"));
    EXPECT_EQ(Comanda(), 15);

    // a number that is no product: the comanda only with the setting
    DialogTestEnd();
    DialogTestBegin();
    tela->InterpretaCodigo(QStringLiteral("55"));
    EXPECT_EQ(Comanda(), 15);
    EXPECT_EQ(Dialogs().size(), 1);
    Settings(QStringLiteral("cfgPDVAbreComandaSeNaoAcha"), QStringLiteral("1"));
    tela->InterpretaCodigo(QStringLiteral("55"));
    EXPECT_EQ(Comanda(), 55);

    // without the right to open other comandas the default one opens instead
    TPDVServices s = PDVServices();
    s.BlockedModule = [](const QString& chave, bool) { return chave == QLatin1String("{PDV-ACAO-ABRECOMANDA}"); };
    SetPDVServices(s);
    tela->InterpretaCodigo(QStringLiteral("C16"));
    EXPECT_EQ(Comanda(), 12);
}

TEST_F(PosTest, TypedTextReachesTheDatabaseOnlyAsALiteral)
{
    ASSERT_NO_FATAL_FAILURE(Abre());
    const int linhas = Log().size();
    tela->InterpretaCodigo(QStringLiteral("X' OR '1'='1"));
    tela->AjustaBotoes(QStringLiteral("BEBIDAS' OR '1'='1"));
    EXPECT_EQ(Linhas(), 0);
    // the text was logged as typed and no product button came from the category text
    EXPECT_TRUE(Log().mid(linhas).contains(QStringLiteral("INTERPRETAR CÓDIGO: X' OR '1'='1")));
    EXPECT_EQ(BotoesVisiveis(), QStringList{QStringLiteral("BTVOLTAR")});
}

TEST_F(PosTest, ArrowsMoveTheItemOnlyWhileTheGridLacksFocus)
{
    ASSERT_NO_FATAL_FAILURE(Abre());
    AddProduto(QStringLiteral("PAO"), {{QStringLiteral("PRO_CODBARRAS"), QStringLiteral("111")},
                                      {QStringLiteral("PRO_VAL_VENDA1"), QStringLiteral("1")}});
    Digita(QStringLiteral("789"));
    Digita(QStringLiteral("111"));
    platform::data::TDataSet* ds = tela->grLista->DataSet();
    ASSERT_EQ(ds->RecNo(), 2);
    tela->edCodigo->setFocus();
    QTest::keyClick(tela->edCodigo, Qt::Key_Up);
    EXPECT_EQ(ds->RecNo(), 1);
    EXPECT_TRUE(tela->pnTopoInterno->text().startsWith(QStringLiteral("COCA LATA")));
    QTest::keyClick(tela->edCodigo, Qt::Key_Down);
    EXPECT_EQ(ds->RecNo(), 2);
    tela->grLista->setFocus();
    QTest::keyRelease(tela->grLista, Qt::Key_Up);
    EXPECT_EQ(ds->RecNo(), 2);
}

TEST_F(PosTest, DefaultComandaFromTheStationFileWithoutAQuestion)
{
    Exec(QStringLiteral("UPDATE PDV SET PDV_COMANDA = 0"));
    IniSaveInteger(QStringLiteral("pdv.ini"), QStringLiteral("pdv"), QStringLiteral("ultimacomanda"), 7);
    ASSERT_NO_FATAL_FAILURE(Abre());
    EXPECT_EQ(tela->ComandaPadrao, 7);
    EXPECT_EQ(Comanda(), 7);
    EXPECT_TRUE(DialogTestShown().isEmpty());

    // a forced reload never asks, even when the file says to ask; the answer is written back
    IniSaveBool(QStringLiteral("pdv.ini"), QStringLiteral("pdv"), QStringLiteral("pedecomanda"), true);
    IniSaveInteger(QStringLiteral("pdv.ini"), QStringLiteral("pdv"), QStringLiteral("ultimacomanda"), 9);
    tela->InicializaPDV(true);
    EXPECT_EQ(tela->ComandaPadrao, 9);
    EXPECT_TRUE(DialogTestShown().isEmpty());
    // an unforced first start asks, and the answer is written back
    tela->Inicializado = false;
    DialogTestAnswer(mrOk, QStringLiteral("21"));
    tela->InicializaPDV(false);
    EXPECT_EQ(tela->ComandaPadrao, 21);
    EXPECT_EQ(IniLoadInteger(QStringLiteral("pdv.ini"), QStringLiteral("pdv"), QStringLiteral("ultimacomanda"), 0), 21);
}

TEST_F(PosTest, FooterNamesTheFiscalModeInItsColours)
{
    ASSERT_NO_FATAL_FAILURE(Abre());
    struct Case {
        bool NFe, NFCe;
        const char *TpEmis, *Monitora, *Linhas;
        int Altura;
        const char* Cor; // background of the total in the footer's colour mode
    } cases[] = {
        {false, false, "teNormal", "intEmitirOffline", "", 100, ""},
        {true, false, "teNormal", "intNao", "\nEMITINDO NF-E", 150, "#aad5ff"},
        {true, true, "teNormal", "intEmitirOffline", "\nEMITINDO NF-E\nCONECTADO A INTERNET", 150, "#aad5ff"},
        {false, true, "teContingencia", "intNao", "\nEMITINDO NFC-E EM CONTINGÊNCIA", 150, "#ffd7ae"},
        {false, true, "teNormal", "intEmitirOffline", "\nEMITINDO NFC-E EM MODO NORMAL\nCONECTADO A INTERNET", 150,
         "#aad5ff"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.TpEmis) + " " + c.Monitora + " " + std::to_string(c.NFe) + std::to_string(c.NFCe));
        TPDVTelaServices s;
        s.InternetProbe = [](const QString&) { return true; };
        s.NFeEmUso = [c] { return c.NFe; };
        s.NFCeEmUso = [c] { return c.NFCe; };
        SetPDVTelaServices(s);
        Settings(QStringLiteral("cfgNfceTpEmis"), QString::fromLatin1(c.TpEmis));
        Settings(QStringLiteral("cfgNFCeMonitoraInternet"), QString::fromLatin1(c.Monitora));
        tela->AtualizaPanels();
        tela->AjustaInterface();
        const QString texto = tela->lbDetalhesComanda->text();
        EXPECT_EQ(texto.mid(texto.indexOf(u'\n') < 0 ? texto.size() : texto.indexOf(u'\n')), QString::fromUtf8(c.Linhas));
        EXPECT_EQ(tela->pnRodapeExterno->height(), c.Altura);
        if (*c.Cor) {
            EXPECT_TRUE(tela->pnTotal->styleSheet().contains(QString::fromLatin1(c.Cor)));
        }
    }
}

TEST_F(PosTest, InternetLineReadsACacheThatABackgroundProbeRefreshes)
{
    std::atomic<bool> libera{false}, respondeu{false};
    TPDVTelaServices s;
    s.NFCeEmUso = [] { return true; };
    s.InternetProbe = [&](const QString&) {
        for (int i = 0; i < 500 && !libera; ++i) QThread::msleep(10);
        respondeu = true;
        return false;
    };
    SetPDVTelaServices(s);
    Settings(QStringLiteral("cfgNfceTpEmis"), QStringLiteral("teNormal"));
    Settings(QStringLiteral("cfgNFCeMonitoraInternet"), QStringLiteral("intEmitirOffline"));
    ASSERT_NO_FATAL_FAILURE(Abre());
    tela->AtualizaPanels();
    // the refresh did not wait for the probe, which is still asking: the last answer is shown
    EXPECT_FALSE(respondeu);
    EXPECT_TRUE(tela->lbDetalhesComanda->text().endsWith(QStringLiteral("\nCONECTADO A INTERNET")));
    libera = true;
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return tela->lbDetalhesComanda->text().endsWith(QStringLiteral("\nSEM CONEXÃO COM A INTERNET"));
    }));
    // link down at a consumer-note station: the footer warns in mode 5
    EXPECT_TRUE(tela->pnTotal->styleSheet().contains(QStringLiteral("#ffd7ae")));
}

TEST_F(PosTest, ClosedShiftLetsOnlyLevelTwoActionsRun)
{
    ASSERT_NO_FATAL_FAILURE(Abre());
    Digita(QStringLiteral("789"));
    Exec(QStringLiteral("UPDATE PDV SET PDV_DATAFECHA = CURRENT_DATE"));
    Login(QString());
    DialogTestEnd();
    DialogTestBegin();
    struct Case {
        const char* Acao;
        bool Roda;
        const char* Janela; // the caption of the window the action opens
    } cases[] = {{"BTIMPRIME", true, "Impressão"},       {"BTTEF", true, "INTEGRAÇÃO TEF"},
                 {"BTSAIR", true, ""},                    {"BTMAIS", false, ""},
                 {"BTABRECOMANDA", false, "Informe o Número"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Acao);
        DialogTestEnd();
        DialogTestBegin();
        // every window is cancelled; the shift gate may offer to open one, which is refused too
        tela->AcaoExecuta(QString::fromLatin1(c.Acao));
        QStringList captions;
        for (const auto& d : DialogTestShown()) captions << d.Caption.toUpper() << d.Message;
        if (c.Roda) {
            if (*c.Janela) EXPECT_TRUE(captions.contains(QString::fromUtf8(c.Janela).toUpper())) << captions.join(u'|').toStdString();
            else EXPECT_TRUE(captions.contains(QStringLiteral("Deseja sair do PDV?"))) << captions.join(u'|').toStdString();
            EXPECT_NE(tela->Estado, QStringLiteral("itemFechado"));
        } else {
            EXPECT_EQ(tela->Estado, QStringLiteral("itemFechado"));
            EXPECT_FALSE(captions.contains(QStringLiteral("INFORME O NÚMERO")));
        }
    }
    EXPECT_DOUBLE_EQ(Number(QStringLiteral("SELECT VEI_QTDE FROM VENDAITEM")), 1);
    EXPECT_TRUE(tela->isVisible()); // the exit question was answered no
}

TEST_F(PosTest, BlockingTogglesTheShiftAndStopsChanges)
{
    ASSERT_NO_FATAL_FAILURE(Abre());
    Digita(QStringLiteral("789"));
    tela->AcaoExecuta(QStringLiteral("BTBLOQUEIO"));
    EXPECT_EQ(Number(QStringLiteral("SELECT PDV_BLOQUEADO FROM PDV")), 1);
    EXPECT_EQ(tela->pnTopoInterno->text(), QStringLiteral("CAIXA BLOQUEADO"));

    Digita(QStringLiteral("789"));
    EXPECT_EQ(Linhas(), 1);
    EXPECT_TRUE(Dialogs().contains(QStringLiteral("O pdv está bloqueado!")));
    EXPECT_EQ(tela->pnTopoInterno->text(), QStringLiteral("CAIXA BLOQUEADO"));

    tela->AcaoExecuta(QStringLiteral("BTBLOQUEIO"));
    EXPECT_EQ(Number(QStringLiteral("SELECT PDV_BLOQUEADO FROM PDV")), 0);
    Digita(QStringLiteral("789"));
    EXPECT_EQ(Linhas(), 2);
}

TEST_F(PosTest, ActionTableFollowsTheSegment)
{
    ASSERT_NO_FATAL_FAILURE(Abre());
    EXPECT_EQ(tela->Acoes.size(), 28u);
    EXPECT_EQ(tela->AcaoFind(QStringLiteral("btpizza")), nullptr);
    EXPECT_EQ(KeyListFindNomeFuncao(QStringLiteral("BTPIZZA")), nullptr);
    EXPECT_NE(tela->AcaoFind(QStringLiteral("btvoltar")), nullptr);
    tela.reset();
    seg_setatual(TGestaoSegmento::gsPizzaria);
    ASSERT_NO_FATAL_FAILURE(Abre());
    EXPECT_EQ(tela->Acoes.size(), 29u);
    ASSERT_NE(KeyListFindNomeFuncao(QStringLiteral("BTPIZZA")), nullptr);
    EXPECT_EQ(KeyListFindNomeFuncao(QStringLiteral("BTPIZZA"))->Tecla, QStringLiteral("F9"));
}

TEST_F(PosTest, AdjustStoresTheAnswersWithinTheirLimits)
{
    ASSERT_NO_FATAL_FAILURE(Abre());
    DialogTestAnswer(mrOk, QStringLiteral("5"));
    DialogTestAnswer(mrOk, QStringLiteral("400"));
    DialogTestAnswer(mrOk, QStringLiteral("9"));
    tela->AcaoExecuta(QStringLiteral("BTAJUSTAR"));
    const QString ini = QStringLiteral("pdv.ini"), sec = QStringLiteral("interface");
    EXPECT_EQ(IniLoadInteger(ini, sec, QStringLiteral("largura_botao"), 0), 10);
    EXPECT_EQ(IniLoadInteger(ini, sec, QStringLiteral("altura_botao"), 0), 300);
    EXPECT_EQ(IniLoadInteger(ini, sec, QStringLiteral("fonte_botao"), 0), 3);
    EXPECT_EQ(Botao(QStringLiteral("BTFUNCOES"))->height(), 300);

    // a cancelled question changes nothing
    DialogTestAnswer(mrOk, QStringLiteral("200"));
    tela->AcaoExecuta(QStringLiteral("BTAJUSTAR"));
    EXPECT_EQ(IniLoadInteger(ini, sec, QStringLiteral("largura_botao"), 0), 10);

    // an unknown name does nothing at all
    const int linhas = Log().size();
    const auto janelas = DialogTestShown().size();
    tela->AcaoExecuta(QStringLiteral("BTNADA"));
    EXPECT_EQ(Log().size(), linhas);
    EXPECT_EQ(DialogTestShown().size(), janelas);
}

TEST_F(PosTest, SeamsSayTheFunctionIsNotAvailable)
{
    ASSERT_NO_FATAL_FAILURE(Abre());
    for (const char* acao : {"BTCLIENTE", "BTPRECO", "BTFUNCIONARIO", "BTNFE", "BTENTREGA", "BTRETAGUARDA"}) {
        SCOPED_TRACE(acao);
        DialogTestEnd();
        DialogTestBegin();
        tela->AcaoExecuta(QString::fromLatin1(acao));
        ASSERT_FALSE(Dialogs().isEmpty());
        EXPECT_TRUE(Dialogs().last().endsWith(QStringLiteral(" ainda não está disponível nesta versão do sistema!")))
            << Dialogs().last().toStdString();
    }
}

TEST_F(PosTest, PrintMenuChecksTheItemBeforeThePrinters)
{
    seg_setatual(TGestaoSegmento::gsLanchonete);
    Settings(QStringLiteral("cfgImprimeTudoCozinha"), QStringLiteral("0"));
    ASSERT_NO_FATAL_FAILURE(Abre());
    auto escolhe = [](const char* botao) {
        DialogTestAnswer([botao](TOvForm& f) {
            for (const auto& b : f.Buttons)
                if (b->Name == QLatin1String(botao)) return int(b->Result);
            return mrCancel;
        });
    };
    struct Case {
        const char* Botao;
        bool ComItem;
        const char* Mensagem;
    } cases[] = {{"btImprimeComanda", false, "Não há itens para imprimir!"},
                 {"btImprimeCozinhaTudo", false, "Não há itens para imprimir!"},
                 {"btImprimeCozinhaItem", true, "O produto não é fabricando, impossível imprimir na cozinha!"},
                 {"btImprimeUltVenda", false, "Nenhuma venda encontrada para imprimir!"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Botao);
        if (c.ComItem && Linhas() == 0) Digita(QStringLiteral("789"));
        DialogTestEnd();
        DialogTestBegin();
        escolhe(c.Botao);
        tela->AcaoExecuta(QStringLiteral("BTIMPRIME"));
        EXPECT_TRUE(Dialogs().contains(QString::fromUtf8(c.Mensagem))) << Dialogs().join(u'|').toStdString();
    }
}

TEST_F(PosTest, TouchPanelSettingsCellsAndCaptions)
{
    IniSaveInteger(QStringLiteral("pdv.ini"), QStringLiteral("pdv"), QStringLiteral("painelbotoes"), 1);
    ASSERT_NO_FATAL_FAILURE(Abre());
    EXPECT_TRUE(tela->pnAcao->isVisible());
    EXPECT_TRUE(BotoesVisiveis().isEmpty());
    tela.reset();
    IniSaveInteger(QStringLiteral("pdv.ini"), QStringLiteral("pdv"), QStringLiteral("painelbotoes"), 2);
    ASSERT_NO_FATAL_FAILURE(Abre());
    EXPECT_FALSE(tela->pnAcao->isVisible());
    tela.reset();
    IniSaveInteger(QStringLiteral("pdv.ini"), QStringLiteral("pdv"), QStringLiteral("painelbotoes"), 0);
    ASSERT_NO_FATAL_FAILURE(Abre());

    // main panel: "+" and "-" in one cell; groups 1 and 3; the shortcut only outside group 0
    QPushButton* mais = Botao(QStringLiteral("BTMAIS"));
    ASSERT_TRUE(mais);
    EXPECT_EQ(mais->parentWidget(), Botao(QStringLiteral("BTMENOS"))->parentWidget());
    EXPECT_NE(mais->parentWidget(), tela->sbBotoesArea);
    EXPECT_EQ(mais->text(), QStringLiteral("+"));
    EXPECT_EQ(Botao(QStringLiteral("BTKIT"))->text(), QStringLiteral("ADICIONAR\nKIT (K)"));
    EXPECT_EQ(Botao(QStringLiteral("BTFUNCOES"))->text(), QStringLiteral("FUNÇÕES (F)"));
    EXPECT_EQ(Botao(QStringLiteral("BTGAVETA")), nullptr);

    // functions panel: every entry but group 3, only "+" and "-" share a cell
    tela->AcaoExecuta(QStringLiteral("BTFUNCOES"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !tela->tmBotao->isActive(); }));
    EXPECT_EQ(Botao(QStringLiteral("BTFUNCOES")), nullptr);
    ASSERT_TRUE(Botao(QStringLiteral("BTGAVETA")));
    EXPECT_EQ(Botao(QStringLiteral("BTGAVETA"))->parentWidget(), tela->sbBotoesArea);
    EXPECT_EQ(Botao(QStringLiteral("BTVOLTAR"))->text(), QStringLiteral("VOLTAR (L)"));
    EXPECT_NE(Botao(QStringLiteral("BTMAIS"))->parentWidget(), tela->sbBotoesArea);
}

TEST(PosTouchPanel, IconSizeAndCaptionWrapping)
{
    struct Icone {
        int Altura, Tamanho;
    } icones[] = {{70, 30}, {80, 30}, {120, 60}, {150, 90}, {151, 90}, {200, 90}, {-5, 90}};
    for (const Icone& c : icones) EXPECT_EQ(PDVTamanhoIcone(c.Altura), c.Tamanho) << c.Altura;
    struct Quebra {
        const char *Texto, *Resultado;
    } quebras[] = {{"REFRIGERANTES", "REFRIGERANTES"},
                   {"COCA COLA", "COCA COLA"},
                   {"SUCO DE LARANJA", "SUCO DE\nLARANJA"},
                   {"SUCO DE LARANJA NATURAL", "SUCO DE LARANJA\nNATURAL"},
                   {"PIZZA GRANDE DE CALABRESA", "PIZZA GRANDE DE\nCALABRESA"}};
    for (const Quebra& c : quebras)
        EXPECT_EQ(PDVQuebraTexto(QString::fromLatin1(c.Texto)), QString::fromLatin1(c.Resultado)) << c.Texto;
}

TEST_F(PosTest, CategoryThenProductButtonAddsTheItem)
{
    Exec(QStringLiteral("INSERT INTO PRODUTOTOQUECATEG (PTC_UUID, PTC_CATEGORIA) VALUES ('T1', 'BEBIDAS')"));
    Exec(QStringLiteral("UPDATE PRODUTO SET PRO_TOQUECATEG = 'BEBIDAS', PRO_TOQUENOME = 'COCA' WHERE PRO_UUID = ") +
         DBQuotedStr(produto));
    for (const char* comportamento : {"itemVolta", "itemMantem"}) {
        SCOPED_TRACE(comportamento);
        Settings(QStringLiteral("cfgPDVComportamentoToque"), QString::fromLatin1(comportamento));
        tela.reset();
        ASSERT_NO_FATAL_FAILURE(Abre());
        const int antes = Linhas();
        QPushButton* cat = Botao(QStringLiteral("btCat1"));
        ASSERT_TRUE(cat);
        EXPECT_EQ(cat->text(), QStringLiteral("BEBIDAS"));
        QTest::mouseClick(cat, Qt::LeftButton);
        // the panel changes at the next tick, never inside the click
        EXPECT_TRUE(Botao(QStringLiteral("btCat1")));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !tela->tmBotao->isActive(); }));
        QPushButton* pro = Botao(QStringLiteral("btPro1"));
        ASSERT_TRUE(pro);
        EXPECT_EQ(pro->text(), QStringLiteral("COCA"));
        QTest::mouseClick(pro, Qt::LeftButton);
        EXPECT_EQ(Linhas(), antes + 1);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !tela->tmBotao->isActive(); }));
        const bool mantem = QString::fromLatin1(comportamento) == QLatin1String("itemMantem");
        EXPECT_EQ(Botao(QStringLiteral("btPro1")) != nullptr, mantem);
        EXPECT_EQ(Botao(QStringLiteral("btCat1")) != nullptr, !mantem);
    }
}

TEST(PosOptions, OptionLinesAreParsedAndChosen)
{
    std::vector<TPDVOpcao> o = PDVOpcoes(QStringLiteral("A|2|XB|1\r\nB\r\nC|0,5|XC\r\nD|x|XD|y\r\n"));
    ASSERT_EQ(o.size(), 4u);
    EXPECT_EQ(o[0].Exibicao, QStringLiteral("A +") + ReportCurrencyText(2));
    EXPECT_EQ(o[1].Exibicao, QStringLiteral("B"));
    struct Case {
        double Preco, Qtde;
        const char* Codigo;
    } esperado[] = {{2, 1, "XB"}, {0, 0, ""}, {0.5, 0, "XC"}, {0, 1, "XD"}};
    for (size_t i = 0; i < o.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(o[i].Preco, platform::Currency(esperado[i].Preco));
        EXPECT_DOUBLE_EQ(o[i].Qtde, esperado[i].Qtde);
        EXPECT_EQ(o[i].Codigo, QString::fromLatin1(esperado[i].Codigo));
    }
    QString obs;
    platform::Currency extra;
    PDVOpcoesEscolhidas(o, {o[0].Exibicao, o[1].Exibicao}, obs, extra);
    EXPECT_EQ(obs, QStringLiteral("A, B"));
    EXPECT_EQ(extra, platform::Currency(2));
    EXPECT_TRUE(o[0].Escolhida && o[1].Escolhida && !o[2].Escolhida);
    EXPECT_TRUE(PDVOpcoes(QStringLiteral("  \r\n ")).empty());
    // a hostile product text is held to 200 options
    EXPECT_EQ(PDVOpcoes(QStringLiteral("X|1\n").repeated(5000)).size(), 200u);
}

TEST_F(PosTest, ChosenOptionsGiveNoteExtraValueAndSubItems)
{
    const QString queijo = AddProduto(QStringLiteral("QUEIJO"), {{QStringLiteral("PRO_CODBARRAS"), QStringLiteral("Q1")}});
    Exec(QStringLiteral("UPDATE PRODUTO SET PRO_REG_OPCAO = 'A|2|Q1|1' || ASCII_CHAR(13) || ASCII_CHAR(10) || 'B|0|NENHUM' "
                        "WHERE PRO_UUID = ") +
         DBQuotedStr(produto));
    ASSERT_NO_FATAL_FAILURE(Abre());
    DialogTestAnswer([&](TOvForm& f) {
        DialogTestSetValue(f, f.Controls.front()->Name, QStringLiteral("A +") + ReportCurrencyText(2) + QStringLiteral(";B"));
        return mrOk;
    });
    Digita(QStringLiteral("789"));
    ASSERT_EQ(Linhas(), 1);
    auto q = manager.OpenQuery(QStringLiteral("SELECT VEI_OBS, VEI_VALOR, VEI_UUID FROM VENDAITEM"));
    EXPECT_EQ(q->Fields()[0].AsString(), QStringLiteral("A, B"));
    EXPECT_DOUBLE_EQ(q->Fields()[1].AsFloat(), 6.5);
    const QString item = q->Fields()[2].AsString();
    auto s = manager.OpenQuery(QStringLiteral("SELECT PRO_UUID, VIS_QTDERECEITA, VEI_UUID FROM VENDAITEMSUB"));
    ASSERT_FALSE(s->IsEmpty());
    EXPECT_EQ(s->Fields()[0].AsString(), queijo);
    EXPECT_DOUBLE_EQ(s->Fields()[1].AsFloat(), 1);
    EXPECT_EQ(s->Fields()[2].AsString(), item);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM VENDAITEMSUB")), 1);
    EXPECT_TRUE(tela->lbTotalValue->text().endsWith(QStringLiteral("6,50")));
}

TEST_F(PosTest, CreditCheckCountsTheOptionsExtra)
{
    Insert(QStringLiteral("PESSOA"), {{QStringLiteral("PES_UUID"), QStringLiteral("CLI")},
                                     {QStringLiteral("PES_NOME"), QStringLiteral("CLIENTE FIADO")},
                                     {QStringLiteral("PES_COMPRAS"), QStringLiteral("itemCredito")},
                                     {QStringLiteral("PES_SALDO"), QStringLiteral("0")},
                                     {QStringLiteral("PES_LIMITE"), QStringLiteral("5")}});
    Exec(QStringLiteral("UPDATE PRODUTO SET PRO_REG_OPCAO = 'BACON|2' WHERE PRO_UUID = ") + DBQuotedStr(produto));
    ASSERT_NO_FATAL_FAILURE(Abre());
    Exec(QStringLiteral("UPDATE VENDA SET PES_UUID = 'CLI'"));
    CaseVenda().OpenComanda(12);
    // 4.50 alone fits the limit of 5; with the option's 2.00 it does not
    DialogTestAnswer([&](TOvForm& f) {
        DialogTestSetValue(f, f.Controls.front()->Name, QStringLiteral("BACON +") + ReportCurrencyText(2));
        return mrOk;
    });
    Digita(QStringLiteral("789"));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM VENDAITEM")), 0);
    EXPECT_TRUE(Dialogs().last().startsWith(QStringLiteral("O cliente não possui saldo ou limite de crédito")));
    DialogTestAnswer(mrOk); // no option ticked
    Digita(QStringLiteral("789"));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM VENDAITEM")), 1);
}

TEST_F(PosTest, AbreComandaAsksANumberOnTheKeypad)
{
    ASSERT_NO_FATAL_FAILURE(Abre());
    DialogTestAnswer([](TOvForm& f) {
        auto& pede = static_cast<TFormPedeNumero&>(f);
        for (const char* t : {"DEL", "0"}) pede.ButtonClick(QString::fromLatin1(t));
        return mrOk; // refused: 0
    });
    DialogTestAnswer([](TOvForm& f) {
        auto& pede = static_cast<TFormPedeNumero&>(f);
        for (const char* t : {"7", "0", "0"}) pede.ButtonClick(QString::fromLatin1(t));
        EXPECT_EQ(pede.GetValueInteger(QStringLiteral("ednumero")), 700);
        return mrOk;
    });
    tela->AcaoExecuta(QStringLiteral("BTABRECOMANDA"));
    EXPECT_TRUE(Dialogs().contains(QStringLiteral("O número deve ser maior que zero!")));
    EXPECT_EQ(Comanda(), 700);
    EXPECT_TRUE(Log().contains(QStringLiteral("ABRIR COMANDA 700")));

    // cancelled: the warning, and the comanda stays
    DialogTestEnd();
    DialogTestBegin();
    tela->AcaoExecuta(QStringLiteral("BTABRECOMANDA"));
    EXPECT_EQ(Dialogs().last(), QStringLiteral("Operação cancelada!"));
    EXPECT_EQ(Comanda(), 700);
}

TEST(PosNumberPrompt, KeypadRefusesADigitBeyondTheIntegerRange)
{
    DialogTestBegin();
    TFormPedeNumero pede;
    int lido = -1;
    DialogTestAnswer([&](TOvForm& f) {
        auto& p = static_cast<TFormPedeNumero&>(f);
        for (const char* t : {"2", "1", "4", "7", "4", "8", "3", "6", "4", "7"}) p.ButtonClick(QString::fromLatin1(t));
        p.ButtonClick(QStringLiteral("1"));
        lido = p.GetValueInteger(QStringLiteral("ednumero"));
        return mrOk;
    });
    EXPECT_TRUE(pede.Execute());
    EXPECT_EQ(lido, 2147483647);
    EXPECT_EQ(pede.Numero, 2147483647);
    DialogTestEnd();
}


// Not part of the test run: scripts/screenshot-pdv runs it under a virtual X server and a person
// looks at the picture.
TEST_F(PosTest, DISABLED_Screenshot)
{
    AddProduto(QStringLiteral("PAO FRANCES"), {{QStringLiteral("PRO_CODBARRAS"), QStringLiteral("111")},
                                              {QStringLiteral("PRO_UNIDADE"), QStringLiteral("KG")},
                                              {QStringLiteral("PRO_VAL_VENDA1"), QStringLiteral("15.9")}});
    Exec(QStringLiteral("INSERT INTO PRODUTOTOQUECATEG (PTC_UUID, PTC_CATEGORIA) VALUES ('T1', 'BEBIDAS')"));
    Exec(QStringLiteral("INSERT INTO PRODUTOTOQUECATEG (PTC_UUID, PTC_CATEGORIA) VALUES ('T2', 'PADARIA')"));
    ASSERT_NO_FATAL_FAILURE(Abre());
    tela->resize(1366, 768);
    tela->activateWindow();
    Digita(QStringLiteral("789"));
    Digita(QStringLiteral("3*789"));
    Digita(QStringLiteral("0,5*111"));
    QTest::qWait(200);
    const QString pasta = qEnvironmentVariable("ORDAVO_SCREENSHOT");
    ASSERT_FALSE(pasta.isEmpty());
    QDir().mkpath(pasta);
    EXPECT_TRUE(tela->grab().save(pasta + QStringLiteral("/pdv.png")));
}

} // namespace
