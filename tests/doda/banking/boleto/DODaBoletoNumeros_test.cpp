// Slip numbers: check-digit calculator, due-date factor, barcode and typeable line.
#include "doda/banking/boleto/DODaBancoClass.h"
#include "doda/banking/boleto/DODaBoleto.h"

#include "platform/base/FormatSettings.h"
#include "support/message_of.h"

#include <gtest/gtest.h>

#include <functional>

using namespace doda;

namespace {

QDate Dia(int y, int m, int d)
{
    return QDate(y, m, d);
}

// A layout with a fixed free field, as a bank layout would build it.
class TBancoCampoLivre : public TDODaBancoClass {
public:
    TBancoCampoLivre(TDODaBanco* owner, int numero, QString campoLivre)
        : TDODaBancoClass(owner), FCampoLivre(std::move(campoLivre))
    {
        Numero = numero;
    }
    QString MontarCampoLivre(const TDODaTitulo&) override { return FCampoLivre; }

private:
    QString FCampoLivre;
};

} // namespace

TEST(DODaBoletoNumeros, BarcodeAndTypeableLineOfTheBank001Example)
{
    TDODaBoleto boleto;
    TBancoCampoLivre banco(&boleto.Banco(), 1, QStringLiteral("0000001234567000000000017"));
    TDODaTitulo& titulo = boleto.AdicionarTitulo();
    titulo.SetVencimento(Dia(2025, 2, 22));
    titulo.SetValorDocumento(platform::Currency::FromString(QStringLiteral("123.45"), u'.'));

    const QString barras = banco.CodigoBarras44(titulo);
    EXPECT_EQ(barras, QStringLiteral("00193100000000123450000001234567000000000017"));
    EXPECT_EQ(banco.LinhaDigitavel(barras, &titulo),
              QStringLiteral("00190.00009 01234.567004 00000.000174 3 10000000012345"));

    // The currency digit of the first group is always 9, whatever column 4 holds.
    QString outraMoeda = barras;
    outraMoeda[3] = u'0';
    EXPECT_TRUE(banco.LinhaDigitavel(outraMoeda, &titulo).startsWith(QStringLiteral("00190.00009 ")));
}

TEST(DODaBoletoNumeros, NoBarcodeWithoutAFreeFieldOrWithAValueThatDoesNotFit)
{
    auto erro = [](const std::function<void()>& f) { return MessageOf<EDODaBoleto>(f); };
    TDODaBoleto boleto;
    TDODaTitulo& titulo = boleto.AdicionarTitulo();
    titulo.SetValorDocumento(platform::Currency(10));
    // A bank kind without its own layout has no free field: no barcode, the bank named.
    EXPECT_EQ(erro([&] { boleto.Banco().CodigoBarras44(titulo); }),
              QStringLiteral("O layout do banco 000 - Não definido não monta o campo livre do código de barras (25 dígitos)"));
    TBancoCampoLivre curto(&boleto.Banco(), 237, QStringLiteral("123"));
    EXPECT_EQ(erro([&] { curto.CodigoBarras44(titulo); }),
              QStringLiteral("O layout do banco 237 - Não definido não monta o campo livre do código de barras (25 dígitos)"));
    TBancoCampoLivre letras(&boleto.Banco(), 1, QStringLiteral("000000123456700000000001X"));
    EXPECT_EQ(erro([&] { letras.CodigoBarras44(titulo); }),
              QStringLiteral("O layout do banco 001 - Não definido não monta o campo livre do código de barras (25 dígitos)"));

    TBancoCampoLivre banco(&boleto.Banco(), 1, QStringLiteral("0000001234567000000000017"));
    const struct {
        const char* valor;
        const char* resultado;
    } casos[] = {
        {"99999999.99", nullptr}, // fits
        {"123456789.00", "O valor 12345678900 não cabe no campo \"Valor do documento\" (10 dígitos)"},
        {"-12.34", "O valor -1234 não cabe no campo \"Valor do documento\" (10 dígitos)"},
    };
    for (const auto& c : casos) {
        titulo.SetValorDocumento(platform::Currency::FromString(QLatin1String(c.valor), u'.'));
        if (c.resultado)
            EXPECT_EQ(erro([&] { banco.CodigoBarras44(titulo); }), QString::fromUtf8(c.resultado)) << c.valor;
        else
            EXPECT_NO_THROW(banco.CodigoBarras44(titulo)) << c.valor;
    }
    titulo.SetValorDocumento(platform::Currency::FromString(QStringLiteral("99999999.99"), u'.'));
    EXPECT_EQ(banco.CodigoBarras44(titulo).mid(9, 10), QStringLiteral("9999999999"));
}

TEST(DODaBoletoNumeros, DueDateFactorRestartsEvery9000Days)
{
    TDODaBoleto boleto;
    TDODaBancoClass& banco = boleto.Banco().BancoClass();
    const struct {
        QDate data;
        const char* fator;
    } casos[] = {
        {Dia(2000, 7, 3), "1000"},  {Dia(2025, 2, 21), "9999"}, {Dia(2025, 2, 22), "1000"},
        {QDate(), "0000"},          {Dia(2000, 7, 2), "0999"},  {Dia(2000, 7, 3).addDays(-999), "0001"},
        {Dia(2000, 7, 3).addDays(-1000), "0000"}, {Dia(2000, 7, 3).addDays(-9000), "1000"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(banco.CalcularFatorVencimento(c.data), QLatin1String(c.fator)) << c.data.toString(Qt::ISODate).toStdString();
}

TEST(DODaBoletoNumeros, GeneralCheckDigitByModulo11)
{
    TDODaBoleto boleto;
    TDODaBancoClass& banco = boleto.Banco().BancoClass();
    EXPECT_EQ(banco.CalcularDigitoModulo11(QString(43, u'0')), QStringLiteral("1"));
    // 1 * 2 = 2, remainder 2 -> 9.
    EXPECT_EQ(banco.CalcularDigitoModulo11(QStringLiteral("1")), QStringLiteral("9"));
    // 11 -> 2 + 3 = 5, remainder 5 -> 6; "6" weighs 12 -> remainder 1 -> "1".
    EXPECT_EQ(banco.CalcularDigitoModulo11(QStringLiteral("11")), QStringLiteral("6"));
    EXPECT_EQ(banco.CalcularDigitoModulo11(QStringLiteral("6")), QStringLiteral("1"));
}

TEST(DODaBoletoNumeros, NossoNumeroDigitOfTheBaseLayout)
{
    TDODaBoleto boleto;
    boleto.Banco().SetTamanhoMaximoNossoNum(11);
    TDODaTitulo& titulo = boleto.AdicionarTitulo();
    titulo.SetCarteira(QStringLiteral("09"));
    titulo.SetNossoNumero(QStringLiteral("123"));
    ASSERT_EQ(titulo.NossoNumero(), QStringLiteral("00000000123"));
    TDODaBancoClass& banco = boleto.Banco().BancoClass();
    EXPECT_EQ(banco.CalcularDigitoNossoNumero(titulo), QStringLiteral("5"));
    EXPECT_EQ(banco.CalcDigito.SomaDigitos(), 61);

    QString numero, digito;
    banco.MontarNossoNumeroComDigito(titulo, numero, digito);
    EXPECT_EQ(numero, QStringLiteral("00000000123"));
    EXPECT_EQ(digito, QStringLiteral("5"));

    boleto.Cedente().ResponEmissao = TDODaResponEmissao::tbBancoEmite;
    banco.MontarNossoNumeroComDigito(titulo, numero, digito);
    EXPECT_EQ(numero, QString(11, u'0'));
    EXPECT_EQ(digito, QStringLiteral("0"));
}

TEST(DODaBoletoNumeros, CalculatorWeightsAndFormulas)
{
    TDODaCalcDigito calc;
    // Modulo 10, weights 2,1,2,1 from the right, products above 9 summed by digits.
    calc.FormulaDigito = TDODaCalcDigFormula::frModulo10;
    calc.MultiplicadorInicial = 1;
    calc.MultiplicadorFinal = 2;
    calc.MultiplicadorAtual = 2;
    calc.Documento = QStringLiteral("001900000");
    calc.Calcular();
    EXPECT_EQ(calc.DigitoFinal(), 9);
    calc.Documento = QStringLiteral("9");  // 18 -> 1 + 8 = 9, remainder 9 -> 1
    calc.Calcular();
    EXPECT_EQ(calc.SomaDigitos(), 9);
    EXPECT_EQ(calc.DigitoFinal(), 1);

    // Descending weights: first 9, last 2.
    calc.Reset();
    calc.MultiplicadorInicial = 9;
    calc.MultiplicadorFinal = 2;
    calc.Documento = QStringLiteral("11");
    calc.Calcular();
    EXPECT_EQ(calc.SomaDigitos(), 17);

    // High results go to 0 under the second modulo 11 formula; the standard one gives 0 for r < 2.
    calc.Reset();
    calc.FormulaDigito = TDODaCalcDigFormula::frModulo11HighToZero;
    calc.Documento = QStringLiteral("0");
    calc.Calcular();
    EXPECT_EQ(calc.DigitoFinal(), 0);
    calc.Documento = QStringLiteral("5");  // 10, remainder 10 -> 1
    calc.Calcular();
    EXPECT_EQ(calc.DigitoFinal(), 1);
}

TEST(DODaBoletoNumeros, ValueIsRoundedByAbntAndEncodedInCents)
{
    TDODaBoleto boleto;
    TDODaTitulo& titulo = boleto.AdicionarTitulo();
    const struct {
        const char* entrada;
        const char* guardado;
    } casos[] = {{"10.005", "10"}, {"10.015", "10.02"}, {"10.0051", "10.01"}, {"10.0049", "10"},
                 {"-10.015", "-10.02"}, {"0.125", "0.12"}, {"0.135", "0.14"}};
    for (const auto& c : casos) {
        titulo.SetValorDocumento(platform::Currency::FromString(QLatin1String(c.entrada), u'.'));
        EXPECT_EQ(titulo.ValorDocumento().toString(u'.'), QLatin1String(c.guardado)) << c.entrada;
    }
    titulo.SetValorDocumento(platform::Currency::FromString(QStringLiteral("123.45"), u'.'));
    TBancoCampoLivre banco(&boleto.Banco(), 1, QStringLiteral("0000001234567000000000017"));
    EXPECT_EQ(banco.CodigoBarras44(titulo).mid(9, 10), QStringLiteral("0000012345"));
}
