// The default instruction lines of a printed slip, built from the slip's own data.
#include "doda/banking/boleto/DODaBoleto.h"
#include "doda/banking/boleto/DODaBoletoMensagens.h"

#include <gtest/gtest.h>
#include "support/currency_gtest.h"

#include <functional>

using namespace doda;
using platform::Currency;

namespace {

QDate Dia(int y, int m, int d) { return QDate(y, m, d); }

struct Mensagens : ::testing::Test {
    TDODaBoleto boleto;
    TDODaTitulo& titulo = boleto.AdicionarTitulo();
    void SetUp() override
    {
        titulo.SetVencimento(Dia(2025, 5, 20));
        titulo.SetValorDocumento(Currency(200));
    }
    QStringList Linhas()
    {
        QStringList linhas;
        AdicionarMensagensPadroes(boleto, titulo, linhas);
        return linhas;
    }
};

} // namespace

TEST_F(Mensagens, EachConditionGivesItsLine)
{
    struct Case {
        const char* Nome;
        std::function<void(TDODaTitulo&)> Prepara;
        QStringList Esperado;
    };
    const Case cases[] = {
        {"protesto corrido", [](TDODaTitulo& t) { t.SetDataProtesto(Dia(2025, 5, 30)); },
         {QStringLiteral("Protestar em 10 dias corridos após o vencimento")}},
        {"protesto útil sem dias",
         [](TDODaTitulo& t) {
             t.SetTipoDiasProtesto(TDODaTipoDias::diUteis);
             t.SetDataProtesto(Dia(2025, 5, 21));
         },
         {QStringLiteral("Protestar no 1º dia útil após o vencimento")}},
        {"protesto útil 5 dias",
         [](TDODaTitulo& t) {
             t.SetTipoDiasProtesto(TDODaTipoDias::diUteis);
             t.SetDiasDeProtesto(5);
         },
         {QStringLiteral("Protestar no 5º dia útil após o vencimento")}},
        {"negativação",
         [](TDODaTitulo& t) {
             t.TipoDiasNegativacao = TDODaTipoDias::diCorridos;
             t.DataNegativacao = Dia(2025, 6, 4);
         },
         {QStringLiteral("Negativar em 15 dias corridos após o vencimento")}},
        {"abatimento com data",
         [](TDODaTitulo& t) {
             t.ValorAbatimento = Currency(1234.5);
             t.DataAbatimento = Dia(2025, 5, 10);
         },
         {QStringLiteral("Conceder abatimento de R$ 1.234,50 para pagamento ate 10/05/2025")}},
        {"abatimento sem data", [](TDODaTitulo& t) { t.ValorAbatimento = Currency(3); },
         {QStringLiteral("Conceder abatimento de R$ 3,00")}},
        {"desconto percentual até a data",
         [](TDODaTitulo& t) {
             t.TipoDesconto = TDODaTipoDesconto::tdPercentualAteData;
             t.ValorDesconto = Currency(5);
             t.DataDesconto = Dia(2025, 5, 10);
         },
         {QStringLiteral("Conceder desconto de R$ 10,00 para pagamento até 10/05/2025")}},
        {"desconto fixo sem data e por dia",
         [](TDODaTitulo& t) {
             t.TipoDesconto = TDODaTipoDesconto::tdValorFixoAteData;
             t.ValorDesconto = Currency(7);
             t.TipoDesconto2 = TDODaTipoDesconto::tdValorDiaUtil;
             t.ValorDesconto2 = Currency(0.5);
             t.TipoDesconto3 = TDODaTipoDesconto::tdNaoInformado;
             t.ValorDesconto3 = Currency(2);
         },
         {QString(), QStringLiteral("Conceder desconto de R$ 0,50 por dia de antecipaçao útil."),
          QStringLiteral("Conceder desconto de R$ 2,00 por dia de antecipaçao corrido.")}},
        {"juros mensais pelo código",
         [](TDODaTitulo& t) {
             t.SetCodigoMora(QStringLiteral("2"));
             t.ValorMoraJuros = 1.5;
         },
         {QStringLiteral("Cobrar juros de  1,50% ao mês de atraso para pagamento após o vencimento.")}},
        {"juros por dia a partir de",
         [](TDODaTitulo& t) {
             t.CodigoMoraJuros = TDODaCodigoJuros::cjValorDia;
             t.ValorMoraJuros = 0.25;
             t.DataMoraJuros = Dia(2025, 5, 25);
         },
         {QStringLiteral("Cobrar juros de R$ 0,25 por dia de atraso para pagamento a partir de 25/05/2025.")}},
        {"multa percentual",
         [](TDODaTitulo& t) {
             t.PercentualMulta = 2;
             t.DataMulta = Dia(2025, 5, 21);
         },
         {QStringLiteral("Cobrar multa de 2,00%  para pagamento a partir de 21/05/2025.")}},
        {"multa de valor fixo",
         [](TDODaTitulo& t) {
             t.PercentualMulta = 15;
             t.MultaValorFixo = true;
         },
         {QStringLiteral("Cobrar multa de R$ 15,00 para pagamento após o vencimento.")}},
        {"limite no vencimento", [](TDODaTitulo& t) { t.DataLimitePagto = Dia(2025, 5, 20); },
         {QStringLiteral("Não Receber após o Vencimento.")}},
        {"limite depois", [](TDODaTitulo& t) { t.DataLimitePagto = Dia(2025, 6, 19); },
         {QStringLiteral("Não Receber após 30 dias do vencimento.")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Nome);
        boleto.LimparListadeBoletos();
        TDODaTitulo& t = boleto.AdicionarTitulo();
        t.SetVencimento(Dia(2025, 5, 20));
        t.SetValorDocumento(Currency(200));
        c.Prepara(t);
        QStringList linhas;
        AdicionarMensagensPadroes(boleto, t, linhas);
        EXPECT_EQ(linhas, c.Esperado);
    }
}

TEST_F(Mensagens, LinesComeInOrderAndNeverChangeTheSlip)
{
    titulo.SetCodigoMora(QStringLiteral("1"));
    titulo.ValorMoraJuros = 1;
    titulo.PercentualMulta = 2;
    titulo.SetDataProtesto(Dia(2025, 5, 25));
    titulo.DataLimitePagto = Dia(2025, 5, 20);
    QStringList linhas{QStringLiteral("já estava")};
    AdicionarMensagensPadroes(boleto, titulo, linhas);
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("já estava"), QStringLiteral("Protestar em 5 dias corridos após o vencimento"),
                                   QStringLiteral("Cobrar juros de R$ 1,00 por dia de atraso para pagamento após o vencimento."),
                                   QStringLiteral("Cobrar multa de 2,00%  para pagamento após o vencimento."),
                                   QStringLiteral("Não Receber após o Vencimento.")}));
    // the interest kind of the text is not written back into the slip
    EXPECT_EQ(titulo.CodigoMoraJuros, TDODaCodigoJuros::cjIsento);

    boleto.ImprimirMensagemPadrao = false;
    EXPECT_TRUE(Linhas().isEmpty());
}

TEST(DODaBoletoPercentual, RoundsToCentsByTheAbntRule)
{
    struct Case {
        double Valor, Percentual, Esperado;
    };
    for (const Case& c : {Case{200, 5, 10}, Case{10.25, 10, 1.02}, Case{10.35, 10, 1.04}, Case{10.351, 10, 1.04},
                          Case{0, 7, 0}})
        EXPECT_EQ(CalcularPercentual(Currency(c.Valor), c.Percentual), Currency(c.Esperado))
            << c.Valor << " " << c.Percentual;
}
