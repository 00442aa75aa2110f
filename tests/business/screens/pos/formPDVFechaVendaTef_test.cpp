// A card payment in the closing window, offscreen against a fake terminal: the approved payment
// shows its NSU in the summary, a missing software-house CNPJ stops before the terminal, and
// removing the card line cancels at the terminal before the payment goes.
#include "business/screens/pos/pdv_tela.h"

#include "business/payments/tef_estacao.h"

#include <QPushButton>

using namespace ordavo;

namespace {

class FechaVendaTefTest : public casetest::PDVTelaTest {
protected:
    void SetUp() override
    {
        casetest::PDVTelaTest::SetUp();
        estacao = std::make_unique<teftest::EstacaoTef>();
        cartao = AddForma(QStringLiteral("CRÉDITO"), {{QStringLiteral("FOR_TEF_TIPOPAGAMENTO"), QStringLiteral("itemCredito")},
                                                     {QStringLiteral("FOR_TEF_TIPOPARCELAMENTO"), QStringLiteral("itemLojista")},
                                                     {QStringLiteral("FOR_TEF_PARCELAS"), QStringLiteral("3")}});
    }
    void TearDown() override
    {
        estacao.reset();
        casetest::PDVTelaTest::TearDown();
    }
    int Transacoes() { return Count(QStringLiteral("SELECT COUNT(*) FROM PAGAMENTODIGITAL")); }

    std::unique_ptr<teftest::EstacaoTef> estacao;
    QString cartao;
};

TEST_F(FechaVendaTefTest, CardPaymentShowsItsNsuAndRemovingCancelsAtTheTerminal)
{
    ASSERT_NO_FATAL_FAILURE(Abre());
    DuasLinhas();
    DialogTestEnd();
    DialogTestBegin();
    auto f = Fecha();
    DialogTestAnswer(mrOk, QStringLiteral("30,00"));
    f->AddPagamento(cartao);
    EXPECT_EQ(estacao->Fake.Estado->Valor, platform::Currency(30));
    EXPECT_EQ(estacao->Fake.Estado->Parcelas, 3);
    EXPECT_EQ(estacao->Fake.Estado->Financiamento, platform::TefFinanciamento::ParceladoEstabelecimento);
    ASSERT_EQ(Transacoes(), 1);
    EXPECT_EQ(Value(QStringLiteral("SELECT PAD_TEF_BANDEIRANFE FROM PAGAMENTODIGITAL")), QStringLiteral("bcMasterCard"));
    EXPECT_TRUE(Resumo(*f).contains(QStringLiteral("PAGAMENTO EM CRÉDITO (NSU 000123)=R$ 30,00"))) << Resumo(*f).join(u'|').toStdString();

    // the card line is current: the question, the cancellation at the terminal, then the row goes
    platform::data::TDataSet* ds = f->Resumo.Dataset();
    for (ds->First(); !ds->Eof() && ds->FieldByName(QStringLiteral("TEFNUMERO")).AsString().isEmpty(); ds->Next()) {
    }
    ASSERT_FALSE(ds->Eof());
    DialogTestAnswer(mrYes);
    f->btRemover->click();
    EXPECT_EQ(estacao->Fake.Estado->Cancelamentos, 1);
    EXPECT_EQ(estacao->Fake.Estado->CancelaNSU, QStringLiteral("000123"));
    EXPECT_EQ(Transacoes(), 0);
    EXPECT_EQ(Pagamentos(), 0);
}

TEST_F(FechaVendaTefTest, DenialOrMissingSoftwareHouseLeavesNoPayment)
{
    ASSERT_NO_FATAL_FAILURE(Abre());
    DuasLinhas();
    DialogTestEnd();
    DialogTestBegin();
    auto f = Fecha();
    estacao->Fake.Estado->Aprova = false;
    DialogTestAnswer(mrOk, QStringLiteral("30,00"));
    f->AddPagamento(cartao);
    EXPECT_EQ(estacao->Fake.Estado->Pagamentos, 1);
    EXPECT_EQ(Pagamentos(), 0);
    EXPECT_EQ(Transacoes(), 0);

    teftest::EstacaoTef::Softhouse("");
    const auto antes = Dialogs().size();
    DialogTestAnswer(mrOk, QStringLiteral("30,00"));
    f->AddPagamento(cartao);
    // the amount prompt, then the refusal
    EXPECT_EQ(Dialogs().mid(antes), (QStringList{QStringLiteral("Informe o valor pago:"),
                                                 QStringLiteral("É necessário preencher o cnpj da softhouse para utilizar TEF!")}));
    EXPECT_EQ(estacao->Fake.Estado->Pagamentos, 1) << "the terminal is never called";
    EXPECT_EQ(Pagamentos(), 0);
}

} // namespace
