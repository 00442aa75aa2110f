// A card payment in the closing window, offscreen against a fake terminal: the approved payment
// shows its NSU in the summary, a missing software-house CNPJ stops before the terminal, and
// removing the card line cancels at the terminal before the payment goes.
#include "business/screens/pos/pdv_tela.h"

#include "business/entities/finance/uniDataPagamentoDigital.h"
#include "business/payments/fake_tef.h"
#include "business/payments/libTEFDoda.h"
#include "core/libinifile.h"
#include "core/uniDataSistema.h"

#include <QFile>
#include <QPushButton>

using namespace ordavo;

namespace {

class FechaVendaTefTest : public casetest::PDVTelaTest {
protected:
    void SetUp() override
    {
        casetest::PDVTelaTest::SetUp();
        Softhouse("12345678000199");
        const QString s = QStringLiteral("config");
        IniSaveString(QStringLiteral("tefconfig.ini"), s, QStringLiteral("modelo"), QStringLiteral("1"));
        IniSaveString(QStringLiteral("tefconfig.ini"), s, QStringLiteral("imprimepedeconfirma"), QStringLiteral("0"));
        CasePagamentoDigital().Start();
        SetSisTefConfigurator([](const TSisTefConfig&) {
            TefConfigurar(QStringLiteral("CAIXA 1"), QStringLiteral("1.0"), QStringLiteral("11222333000181"),
                          QStringLiteral("MERCADO EXEMPLO LTDA"));
        });
        servicos = TefServices();
        TefServices().ImprimeCupom = [](const QString&) { return true; };
        fake.Estado->Resposta = teftest::RespostaAprovada();
        cartao = AddForma(QStringLiteral("CRÉDITO"), {{QStringLiteral("FOR_TEF_TIPOPAGAMENTO"), QStringLiteral("itemCredito")},
                                                     {QStringLiteral("FOR_TEF_TIPOPARCELAMENTO"), QStringLiteral("itemLojista")},
                                                     {QStringLiteral("FOR_TEF_PARCELAS"), QStringLiteral("3")}});
    }
    void TearDown() override
    {
        TefServices() = servicos;
        SetSisTefConfigurator({});
        TefConfigurar({}, {}, {}, {});
        casetest::PDVTelaTest::TearDown();
    }
    void Softhouse(const char* cnpj)
    {
        QFile f(FileDirConfigura() + QStringLiteral("softhouse.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray("[softhouse]\r\nempresa=Tecnologia Exemplo Ltda\r\nsoftware=Ordavo\r\ncnpj=") + cnpj + "\r\n");
    }
    int Transacoes() { return Count(QStringLiteral("SELECT COUNT(*) FROM PAGAMENTODIGITAL")); }

    teftest::FakeTefInstalado fake;
    TTefServices servicos;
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
    EXPECT_EQ(fake.Estado->Valor, platform::Currency(30));
    EXPECT_EQ(fake.Estado->Parcelas, 3);
    EXPECT_EQ(fake.Estado->Financiamento, platform::TefFinanciamento::ParceladoEstabelecimento);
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
    EXPECT_EQ(fake.Estado->Cancelamentos, 1);
    EXPECT_EQ(fake.Estado->CancelaNSU, QStringLiteral("000123"));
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
    fake.Estado->Aprova = false;
    DialogTestAnswer(mrOk, QStringLiteral("30,00"));
    f->AddPagamento(cartao);
    EXPECT_EQ(fake.Estado->Pagamentos, 1);
    EXPECT_EQ(Pagamentos(), 0);
    EXPECT_EQ(Transacoes(), 0);

    Softhouse("");
    const auto antes = Dialogs().size();
    DialogTestAnswer(mrOk, QStringLiteral("30,00"));
    f->AddPagamento(cartao);
    // the amount prompt, then the refusal
    EXPECT_EQ(Dialogs().mid(antes), (QStringList{QStringLiteral("Informe o valor pago:"),
                                                 QStringLiteral("É necessário preencher o cnpj da softhouse para utilizar TEF!")}));
    EXPECT_EQ(fake.Estado->Pagamentos, 1) << "the terminal is never called";
    EXPECT_EQ(Pagamentos(), 0);
}

} // namespace
