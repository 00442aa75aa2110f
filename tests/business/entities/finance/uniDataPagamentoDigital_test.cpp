// Card payments of a sale on an embedded database against a fake terminal: the approval stored as a
// transaction row linked to the payment row, a denial leaving nothing, a row never charged twice,
// the cancellation at the terminal before the payment row goes, and the cases with nothing to do.
#include "business/entities/sales/sales_db.h"
#include "business/payments/tef_estacao.h"
#include "core/libinifile.h"
#include "ui/libDialogs.h"

using namespace ordavo;

namespace {

class PagamentoDigitalTest : public casetest::SalesDbTest {
protected:
    void SetUp() override
    {
        casetest::SalesDbTest::SetUp();
        estacao = std::make_unique<teftest::EstacaoTef>();
        TVendaServices v;
        v.TecladoNumerico = [this](const QString&, double, double& valor) {
            valor = digitado;
            return true;
        };
        v.AcionarGaveta = [](bool) {};
        SetVendaServices(v);
        credito = AddForma(QStringLiteral("CRÉDITO TEF"), {{QStringLiteral("FOR_TEF_TIPOPAGAMENTO"), QStringLiteral("itemCredito")},
                                                          {QStringLiteral("FOR_TEF_TIPOPARCELAMENTO"), QStringLiteral("itemLojista")},
                                                          {QStringLiteral("FOR_TEF_PARCELAS"), QStringLiteral("3")},
                                                          {QStringLiteral("FOR_TEF_CNPJADQUIRENTE"), QStringLiteral("01425787000104")}});
    }
    void TearDown() override
    {
        estacao.reset();
        casetest::SalesDbTest::TearDown();
    }
    // The sale's payment rows as "form/transaction".
    QStringList Linhas(const QString& v)
    {
        QStringList r;
        auto q = manager.OpenQuery(QStringLiteral("SELECT FOR_UUID, COALESCE(PAD_UUID, '') FROM VENDAFORMA WHERE VEN_UUID = ") +
                                   DBQuotedStr(v));
        for (q->First(); !q->Eof(); q->Next()) r << q->Fields()[0].AsString() + u'/' + q->Fields()[1].AsString();
        return r;
    }
    int Transacoes() { return int(Number(QStringLiteral("SELECT COUNT(*) FROM PAGAMENTODIGITAL"))); }
    // A sale of 30,00 paid with the card form.
    QString PagaCartao()
    {
        const QString v = AddVenda({{QStringLiteral("VEN_TOTAL"), QStringLiteral("30.00")}});
        digitado = 30;
        venda->AdicionarPagamento(credito, false, true);
        return v;
    }

    std::unique_ptr<teftest::EstacaoTef> estacao;
    double digitado = 0;
    QString credito;
};

TEST_F(PagamentoDigitalTest, ApprovalIsStoredLinkedAndNeverChargedTwice)
{
    const QString v = PagaCartao();
    EXPECT_EQ(estacao->Fake.Estado->Pagamentos, 1);
    EXPECT_EQ(estacao->Fake.Estado->Valor, platform::Currency(30));
    EXPECT_EQ(estacao->Fake.Estado->Financiamento, platform::TefFinanciamento::ParceladoEstabelecimento);
    EXPECT_EQ(estacao->Fake.Estado->Parcelas, 3);

    auto q = manager.OpenQuery(QStringLiteral(
        "SELECT PAD_UUID, FOR_UUID, PES_UUID, PAD_HISTORICO, PAD_VALOR, PAD_TEF_NSU, PAD_TEF_CODIGOAUTORIZA, PAD_TEF_CNPJ, "
        "PAD_TEF_BANDEIRANFE, PAD_TEF_VIACLIENTE, PAD_TEF_VIALOJA, PAD_TEF_DATAHORA FROM PAGAMENTODIGITAL"));
    ASSERT_FALSE(q->IsEmpty());
    const QString pad = q->Fields()[0].AsString();
    EXPECT_EQ(q->Fields()[1].AsString(), credito);
    EXPECT_EQ(q->Fields()[2].AsString(), QStringLiteral("IDDEFAULT"));
    EXPECT_EQ(q->Fields()[3].AsString(), QStringLiteral("PAGAMENTO DE VENDA"));
    EXPECT_EQ(q->Fields()[4].AsString(), QStringLiteral("30"));
    EXPECT_EQ(q->Fields()[5].AsString(), QStringLiteral("000123"));
    EXPECT_EQ(q->Fields()[6].AsString(), QStringLiteral("AUT987"));
    EXPECT_EQ(q->Fields()[7].AsString(), QStringLiteral("01425787000104"));
    EXPECT_EQ(q->Fields()[8].AsString(), QStringLiteral("bcMasterCard"));
    EXPECT_EQ(q->Fields()[9].AsString(), QStringLiteral("VIA CLIENTE\r\nVALOR 30,00"));
    EXPECT_EQ(q->Fields()[10].AsString(), QStringLiteral("VIA LOJA\r\nVALOR 30,00"));
    EXPECT_EQ(q->Fields()[11].AsDateTime(), QDateTime(QDate(2026, 3, 10), QTime(14, 30, 5)));
    EXPECT_EQ(Linhas(v), QStringList{credito + u'/' + pad});
    // both copies printed once, store's first
    EXPECT_EQ(estacao->Impressos, (QStringList{QStringLiteral("VIA LOJA\r\nVALOR 30,00"), QStringLiteral("VIA CLIENTE\r\nVALOR 30,00")}));

    // the same row posted again keeps its transaction
    venda->VendaForma->OpenDataset(QStringLiteral("WHERE VENDAFORMA.VEN_UUID = ") + DBQuotedStr(v));
    EXPECT_TRUE(CasePagamentoDigital().PagamentoAfterPost(*venda->VendaForma, QStringLiteral("FOR_UUID"), QStringLiteral("PAD_UUID"),
                                                          QStringLiteral("VEF_VALOR"), QString(), QStringLiteral("X"), 1));
    EXPECT_EQ(estacao->Fake.Estado->Pagamentos, 1);
    EXPECT_EQ(Transacoes(), 1);
}

TEST_F(PagamentoDigitalTest, TheFormsCardKindPicksTheTerminalOperation)
{
    using platform::TefFinanciamento;
    using platform::TefModalidade;
    struct Case {
        const char* tipo;
        const char* parcelamento;
        const char* parcelas;
        int chamadas; // 0: refused before the terminal
        TefModalidade modalidade;
        unsigned cartoes;
        TefFinanciamento financiamento;
        int parcelasEnviadas;
    };
    const Case cases[] = {
        {"itemDebito", "", "0", 1, TefModalidade::Cartao, platform::teftcDebito, TefFinanciamento::NaoDefinido, 0},
        {"itemPIX", "", "0", 1, TefModalidade::CarteiraVirtual, 0u, TefFinanciamento::NaoDefinido, 0},
        {"itemCredito", "", "3", 1, TefModalidade::Cartao, platform::teftcCredito, TefFinanciamento::AVista, 0},
        {"itemCredito", "itemAdministradora", "2", 1, TefModalidade::Cartao, platform::teftcCredito,
         TefFinanciamento::ParceladoEmissor, 2},
        {"itemND", "", "0", 1, TefModalidade::Cartao, 0u, TefFinanciamento::NaoDefinido, 0},
        {"itemVoucher", "", "0", 0, TefModalidade::Cartao, 0u, TefFinanciamento::NaoDefinido, 0},
    };
    int antes = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tipo) + c.parcelamento);
        const QString forma = AddForma(QStringLiteral("TEF"), {{QStringLiteral("FOR_TEF_TIPOPAGAMENTO"), QString::fromLatin1(c.tipo)},
                                                               {QStringLiteral("FOR_TEF_TIPOPARCELAMENTO"), QString::fromLatin1(c.parcelamento)},
                                                               {QStringLiteral("FOR_TEF_PARCELAS"), QString::fromLatin1(c.parcelas)}});
        QString chave;
        EXPECT_EQ(CasePagamentoDigital().Pagamento(QString(), forma, QString(), QStringLiteral("H"), 12.34, chave), c.chamadas == 1);
        EXPECT_EQ(estacao->Fake.Estado->Pagamentos - antes, c.chamadas);
        antes = estacao->Fake.Estado->Pagamentos;
        if (!c.chamadas) {
            EXPECT_TRUE(chave.isEmpty());
            continue;
        }
        EXPECT_FALSE(chave.isEmpty());
        EXPECT_EQ(estacao->Fake.Estado->Valor, platform::Currency::FromRaw(123400));
        EXPECT_EQ(estacao->Fake.Estado->Modalidade, c.modalidade);
        EXPECT_EQ(estacao->Fake.Estado->Cartoes, c.cartoes);
        EXPECT_EQ(estacao->Fake.Estado->Financiamento, c.financiamento);
        EXPECT_EQ(estacao->Fake.Estado->Parcelas, c.parcelasEnviadas);
        // each approval its own row (the fake answers with a new NSU each time)
        estacao->Fake.Estado->Resposta.NSU += QLatin1Char('9');
    }
    // what the terminal answers reaches the statements as data only
    estacao->Fake.Estado->Resposta.NSU = QStringLiteral("1' OR '1'='1");
    QString chave;
    ASSERT_TRUE(CasePagamentoDigital().Pagamento(QString(), credito, QString(), QStringLiteral("H"), 1, chave));
    EXPECT_EQ(Value(QStringLiteral("SELECT PAD_TEF_NSU FROM PAGAMENTODIGITAL WHERE PAD_UUID = ") + DBQuotedStr(chave)),
              QStringLiteral("1' OR '1'='1"));
    EXPECT_EQ(Transacoes(), 6);
}

TEST_F(PagamentoDigitalTest, DenialOrZeroLeavesNoRows)
{
    estacao->Fake.Estado->Aprova = false;
    const QString v = PagaCartao();
    EXPECT_EQ(estacao->Fake.Estado->Pagamentos, 1);
    EXPECT_EQ(Linhas(v), QStringList());
    EXPECT_EQ(Transacoes(), 0);

    QString chave = QStringLiteral("antes");
    EXPECT_FALSE(CasePagamentoDigital().Pagamento(QString(), credito, QString(), QString(), 0.00004, chave));
    EXPECT_TRUE(chave.isEmpty());
    EXPECT_FALSE(CasePagamentoDigital().Pagamento(QString(), QStringLiteral("IDDINHEIRO"), QString(), QString(), 5, chave));
    EXPECT_EQ(estacao->Fake.Estado->Pagamentos, 1);
}

TEST_F(PagamentoDigitalTest, CancellationAtTheTerminalBeforeThePaymentGoes)
{
    IniSaveString(QStringLiteral("tefconfig.ini"), QStringLiteral("config"), QStringLiteral("modelo"), QStringLiteral("2"));
    for (const char* k : {"CodEmpresa", "CodTerminal", "EnderecoServidor"})
        IniSaveString(QStringLiteral("tefconfig.ini"), QStringLiteral("config"), QString::fromLatin1(k), QStringLiteral("X1"));
    const QString v = PagaCartao();
    ASSERT_EQ(Transacoes(), 1);
    TCaseVendaForma& forma = *venda->VendaForma;
    forma.OpenDataset(QStringLiteral("WHERE VENDAFORMA.VEN_UUID = ") + DBQuotedStr(v));

    // the operator declines: nothing reaches the terminal
    const auto antes = DialogTestShown().size();
    DialogTestAnswer(mrNo);
    EXPECT_FALSE(CasePagamentoDigital().CancelamentoBeforeDelete(forma, QStringLiteral("FOR_UUID"), QStringLiteral("PAD_UUID")));
    ASSERT_EQ(DialogTestShown().size(), antes + 1);
    EXPECT_EQ(DialogTestShown().last().Message,
              QStringLiteral("Foi indentificado um pagamento em TEF ou PIX associado a essa transação. Para excluir ela é "
                             "necessário cancelar esse pagamento. Deseja prosseguir?\r\nCaso prossiga o sistema tentará "
                             "realizar o cancelamento automaticamente."));
    EXPECT_EQ(estacao->Fake.Estado->Cancelamentos, 0);

    // the terminal refuses: the transaction stays
    estacao->Fake.Estado->CancelaOk = false;
    DialogTestAnswer(mrYes);
    EXPECT_FALSE(CasePagamentoDigital().CancelamentoBeforeDelete(forma, QStringLiteral("FOR_UUID"), QStringLiteral("PAD_UUID")));
    EXPECT_EQ(Transacoes(), 1);

    estacao->Fake.Estado->CancelaOk = true;
    DialogTestAnswer(mrYes);
    EXPECT_TRUE(CasePagamentoDigital().CancelamentoBeforeDelete(forma, QStringLiteral("FOR_UUID"), QStringLiteral("PAD_UUID")));
    EXPECT_EQ(estacao->Fake.Estado->CancelaNSU, QStringLiteral("000123"));
    EXPECT_EQ(estacao->Fake.Estado->CancelaAutorizacao, QStringLiteral("AUT987"));
    EXPECT_EQ(estacao->Fake.Estado->Valor, platform::Currency(30));
    EXPECT_EQ(Transacoes(), 0);
}

TEST_F(PagamentoDigitalTest, SaleReprintsTheChosenCopy)
{
    const QString v = PagaCartao();
    ASSERT_EQ(Transacoes(), 1);
    venda->VendaForma->OpenDataset(QStringLiteral("WHERE VENDAFORMA.VEN_UUID = ") + DBQuotedStr(v));
    struct Case {
        int operacao;
        QString titulo;
        QString via;
    };
    const Case cases[] = {{2, QStringLiteral("TEF - Imprimir Via da Loja"), QStringLiteral("VIA LOJA\r\nVALOR 30,00")},
                          {1, QStringLiteral("TEF - Imprimir Via do Cliente"), QStringLiteral("VIA CLIENTE\r\nVALOR 30,00")}};
    for (const Case& c : cases) {
        estacao->Impressos.clear();
        QString titulo, linha;
        DialogTestAnswer([&](TOvForm& f) {
            titulo = f.Form->windowTitle();
            linha = f.GetValueStr(QStringLiteral("ctinput"));
            return int(mrOk);
        });
        venda->VendaForma->OperacaoTEF(c.operacao);
        EXPECT_EQ(titulo.toUpper(), c.titulo.toUpper()); // the window kit writes captions in title case
        EXPECT_EQ(estacao->Impressos, QStringList{c.via});
        EXPECT_EQ(linha, QStringLiteral("000123 | CRÉDITO TEF | 30,00"));
    }
    // a sale without card payments
    AddVenda({{QStringLiteral("VEN_TOTAL"), QStringLiteral("10.00")}});
    estacao->Impressos.clear();
    venda->VendaForma->OperacaoTEF(2);
    EXPECT_EQ(LastDialog(), QStringLiteral("Não foi realizado nenhum pagamento em TEF nessa venda para executar essa operação!"));
    EXPECT_TRUE(estacao->Impressos.isEmpty());
}

TEST_F(PagamentoDigitalTest, NothingToCancel)
{
    // a cash row and a card row never charged: no question, the delete goes on
    const QString v = AddVenda({{QStringLiteral("VEN_TOTAL"), QStringLiteral("30.00")}});
    AddPagamento(v, QStringLiteral("IDDINHEIRO"), 10);
    AddPagamento(v, credito, 20);
    TCaseVendaForma& forma = *venda->VendaForma;
    forma.OpenDataset(QStringLiteral("WHERE VENDAFORMA.VEN_UUID = ") + DBQuotedStr(v));
    const auto antes = DialogTestShown().size();
    platform::data::TDataSet* linhas = forma.DataObject()->ReadDataset();
    ASSERT_EQ(linhas->RecordCount(), 2);
    for (linhas->First(); !linhas->Eof(); linhas->Next())
        EXPECT_TRUE(CasePagamentoDigital().CancelamentoBeforeDelete(forma, QStringLiteral("FOR_UUID"), QStringLiteral("PAD_UUID")));
    EXPECT_EQ(DialogTestShown().size(), antes);

    // a key no longer there: done; a row with neither NSU nor Pix id: cannot be cancelled
    EXPECT_TRUE(CasePagamentoDigital().Cancelamento(QStringLiteral("NAO-EXISTE")));
    Insert(QStringLiteral("PAGAMENTODIGITAL"), {{QStringLiteral("PAD_UUID"), QStringLiteral("PAD-VAZIO")},
                                                {QStringLiteral("FOR_UUID"), credito}});
    EXPECT_FALSE(CasePagamentoDigital().Cancelamento(QStringLiteral("PAD-VAZIO")));
    EXPECT_EQ(estacao->Fake.Estado->Cancelamentos, 0);
}

} // namespace
