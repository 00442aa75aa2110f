// Banco da Amazônia (bank 3): the nosso número by carteira and convênio, its check digit and the
// remittance file name.
#include "doda/banking/banks/DODaBancoAmazonia.h"
#include "doda/banking/boleto/DODaBoleto.h"
#include "platform/base/Exceptions.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace doda;

namespace {

TDODaBancoAmazonia& Amazonia(TDODaBoleto& boleto, const char* convenio)
{
    boleto.Banco().SetTipoCobranca(TDODaTipoCobranca::cobBancoDaAmazonia);
    TDODaCedente& c = boleto.Cedente();
    c.Convenio = QLatin1String(convenio);
    c.SetAgencia(QStringLiteral("123"));
    c.AgenciaDigito = QStringLiteral("4");
    c.SetConta(QStringLiteral("0012345"));
    c.ContaDigito = QStringLiteral("6");
    c.CodigoCedente = QStringLiteral("12345");
    boleto.Relogio = [] { return QDateTime(QDate(2024, 3, 5), QTime(9, 0)); };
    return dynamic_cast<TDODaBancoAmazonia&>(boleto.Banco().BancoClass());
}

} // namespace

TEST(BancoAmazonia, NossoNumeroWidthDigitAndPrintedForm)
{
    const struct {
        const char *convenio, *carteira, *nosso, *impresso;
    } casos[] = {
        {"1234", "011", "123", "0000000000000123.0"},
        {"12345", "011", "123", "0000000123"},
        {"1234", "001", "12345678", "00000000000012345678"},
        {"    ", "011", "5", "0000000000000005.0"},
    };
    for (const auto& c : casos) {
        TDODaBoleto boleto;
        Amazonia(boleto, c.convenio);
        TDODaTitulo& t = boleto.AdicionarTitulo();
        t.SetCarteira(QLatin1String(c.carteira));
        t.SetNossoNumero(QLatin1String(c.nosso));
        const QString impresso = boleto.Banco().NossoNumeroFormatado(t);
        EXPECT_EQ(impresso, QLatin1String(c.impresso)) << c.convenio << " " << c.carteira;
    }
    TDODaBoleto boleto;
    Amazonia(boleto, "");
    TDODaTitulo& t = boleto.AdicionarTitulo();
    t.SetCarteira(QStringLiteral("11"));
    EXPECT_THROW(t.SetNossoNumero(QStringLiteral("1")), platform::Exception);

    // Characters 1 to 11 weighted 7, 8, 9, 2, 3, 4, 5, 6, 7, 8, 9: remainder 0 gives 0, 1 gives X.
    TDODaBoleto x;
    Amazonia(x, "1234");
    TDODaTitulo& tx = x.AdicionarTitulo();
    tx.SetCarteira(QStringLiteral("011"));
    tx.SetNossoNumero(QStringLiteral("0000110000000000")); // characters 5 and 6: 3 + 4 = 7
    EXPECT_EQ(x.Banco().NossoNumeroFormatado(tx).right(1), QStringLiteral("4"));
    tx.SetNossoNumero(QStringLiteral("0001010000000000")); // characters 4 and 6: 2 + 4 = 6 -> 5
    EXPECT_EQ(x.Banco().NossoNumeroFormatado(tx).right(1), QStringLiteral("5"));
    tx.SetNossoNumero(QStringLiteral("0000000000100000")); // character 11, weight 9 -> 2
    EXPECT_EQ(x.Banco().NossoNumeroFormatado(tx).right(1), QStringLiteral("2"));
    tx.SetNossoNumero(QStringLiteral("0000000003000000")); // character 10, weight 8: 24 mod 11 = 2 -> 9
    EXPECT_EQ(x.Banco().NossoNumeroFormatado(tx).right(1), QStringLiteral("9"));
    tx.SetNossoNumero(QStringLiteral("0000000006000000")); // 48 mod 11 = 4 -> 7
    EXPECT_EQ(x.Banco().NossoNumeroFormatado(tx).right(1), QStringLiteral("7"));
    tx.SetNossoNumero(QStringLiteral("0000000007000000")); // 56 mod 11 = 1 -> X
    EXPECT_EQ(x.Banco().NossoNumeroFormatado(tx).right(1), QStringLiteral("X"));
    EXPECT_EQ(x.Banco().AgenciaCodigoCedenteFormatado(tx), QStringLiteral("123-4 / 12345-6"));
}

TEST(BancoAmazonia, RemittanceFileNameAndNoCnab400)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    TDODaBoleto boleto;
    Amazonia(boleto, "1234");
    boleto.DirArqRemessa = pasta.path();
    boleto.LayoutRemessa = TDODaLayoutRemessa::c240;
    const QString primeiro = pasta.filePath(QStringLiteral("VAN_AMZ2024030500000012345_CNAB240REM.001"));
    EXPECT_EQ(boleto.Banco().NomeArquivoRemessa(), primeiro);
    QFile arquivo(primeiro);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.close();
    EXPECT_EQ(boleto.Banco().NomeArquivoRemessa(),
              pasta.filePath(QStringLiteral("VAN_AMZ2024030500000012345_CNAB240REM.002")));

    QStringList linhas;
    try {
        boleto.Banco().GerarHeaderRemessaCNAB400(1, linhas);
        ADD_FAILURE() << "CNAB 400 written";
    } catch (const platform::Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("CNAB 400 não implementado."));
    }
    EXPECT_TRUE(linhas.isEmpty());
}
