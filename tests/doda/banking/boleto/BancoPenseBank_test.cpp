// Pense Bank on the Banco do Brasil layout: the printed nosso número with "000" in front, the
// barcode without it, and the plainly printed agency/account and carteira.
#include "doda/banking/banks/DODaBancoPenseBank.h"
#include "doda/banking/boleto/DODaBoleto.h"

#include <gtest/gtest.h>

using namespace doda;

namespace {

TDODaTitulo& Titulo(TDODaBoleto& boleto, const QString& convenio, const QString& carteira, const QString& nosso)
{
    boleto.Banco().SetTipoCobranca(TDODaTipoCobranca::cobPenseBankAPI);
    TDODaCedente& c = boleto.Cedente();
    c.Convenio = convenio;
    c.SetAgencia(QStringLiteral("1234"));
    c.SetConta(QStringLiteral("98765"));
    TDODaTitulo& t = boleto.AdicionarTitulo();
    t.SetCarteira(carteira);
    t.SetNossoNumero(nosso);
    t.SetVencimento(QDate(2025, 3, 10));
    t.SetValorDocumento(platform::Currency(100));
    return t;
}

} // namespace

TEST(BancoPenseBank, NossoNumeroAndBarcodeByConvenio)
{
    const struct {
        const char *convenio, *carteira, *nosso;
        const char *impresso, *campo; // printed nosso número (after "000"), barcode from column 20
    } casos[] = {
        {"123456", "17", "1", "12345600001-", "1234560000112340009876517"},
        {"1234567", "17", "12345", "12345670000012345", "0000001234567000001234517"},
        {"123456", "18", "12345678901", "00000012345678901", "1234560000001234567890121"},
        {"1234", "11", "7", "12340000007-", "1234000000712340009876511"},
    };
    for (const auto& c : casos) {
        TDODaBoleto boleto;
        TDODaTitulo& t = Titulo(boleto, QLatin1String(c.convenio), QLatin1String(c.carteira), QLatin1String(c.nosso));
        const QString impresso = boleto.Banco().NossoNumeroFormatado(t);
        EXPECT_TRUE(impresso.startsWith(QStringLiteral("000") + QLatin1String(c.impresso))) << impresso.toStdString();
        const QString codigo = boleto.Banco().CodigoBarras44(t);
        ASSERT_EQ(codigo.size(), 44);
        EXPECT_EQ(codigo.left(4), QStringLiteral("0019"));
        EXPECT_EQ(codigo.mid(19), QLatin1String(c.campo)) << c.convenio;
    }
}

TEST(BancoPenseBank, PrintedFormsAndInterestCode)
{
    TDODaBoleto boleto;
    TDODaTitulo& t = Titulo(boleto, QStringLiteral("123456"), QStringLiteral("17"), QStringLiteral("1"));
    TDODaCedente& c = boleto.Cedente();
    c.Modalidade = QStringLiteral("019");
    EXPECT_EQ(boleto.Banco().CarteiraFormatada(t), QStringLiteral("17"));
    c.SetAgencia(QStringLiteral(" 0123 "));
    c.SetConta(QStringLiteral("001234"));
    EXPECT_EQ(boleto.Banco().AgenciaCodigoCedenteFormatado(t), QStringLiteral("0123/1234"));
    c.SetConta(QStringLiteral("1234-5"));
    EXPECT_EQ(boleto.Banco().AgenciaCodigoCedenteFormatado(t), QStringLiteral("0123/0"));
    t.SetCodigoMora(QStringLiteral("0"));
    EXPECT_EQ(t.CodigoMora(), QStringLiteral("0"));
    // The convênio is needed for the width of the nosso número.
    c.Convenio.clear();
    EXPECT_THROW(boleto.Banco().CodigoBarras44(t), platform::Exception);
}
