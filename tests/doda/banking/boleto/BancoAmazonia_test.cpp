// Banco da Amazônia (bank 3): the nosso número by carteira and convênio, its check digit and the
// remittance file name.
#include "doda/banking/banks/DODaBancoAmazonia.h"
#include "doda/banking/boleto/DODaBoleto.h"
#include "platform/base/Exceptions.h"

#include <QBuffer>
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

TEST(BancoAmazonia, Cnab240SegmentsAndCounts)
{
    const struct {
        const char *convenio, *carteira, *nosso;
        bool bancoEmite;
        const char* campo; // columns 38-57 of segment P
    } casos[] = {
        {"1234", "011", "123", false, "0001230"},
        {"1234", "001", "123", false, "0000123"},
        {"1234", "011", "0", true, "000000 "},
        {"1234567", "011", "42", false, "0000042"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.campo);
        TDODaBoleto boleto;
        Amazonia(boleto, c.convenio);
        boleto.Cedente().Nome = QStringLiteral("Padaria São João");
        boleto.Cedente().SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
        boleto.Cedente().ResponEmissao = c.bancoEmite ? TDODaResponEmissao::tbBancoEmite : TDODaResponEmissao::tbCliEmite;
        TDODaTitulo& t = boleto.AdicionarTitulo();
        t.SetCarteira(QLatin1String(c.carteira));
        t.SetNossoNumero(QLatin1String(c.nosso));
        t.SetVencimento(QDate(2024, 4, 5));
        t.SetValorDocumento(platform::Currency(10));
        t.PercentualMulta = 2; // no interest date: the fine's date is written as zeros
        t.EspecieDoc = QStringLiteral("DM");
        boleto.LayoutRemessa = TDODaLayoutRemessa::c240;
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        boleto.GerarRemessaStream(1, buffer);
        const QStringList l = QString::fromLatin1(buffer.data()).split(QStringLiteral("\r\n"));
        ASSERT_EQ(l.size(), 8);
        EXPECT_EQ(l.at(2).mid(37, 20), QString::fromLatin1(c.campo).leftJustified(20, u' '));
        EXPECT_EQ(l.at(2).mid(106, 2), QStringLiteral("02"));
        EXPECT_EQ(t.EspecieDoc, QStringLiteral("02"));
        EXPECT_EQ(l.at(4).mid(65, 9), QStringLiteral("200000000"));
        for (int i = 2; i < 5; ++i)
            EXPECT_EQ(l.at(i).mid(8, 5).toInt(), i - 1);
        EXPECT_EQ(l.at(5).mid(17, 6), QStringLiteral("000005"));
        EXPECT_EQ(l.at(6).mid(23, 6), QStringLiteral("000007"));
    }

    // More than seven significant characters do not fit the field: refused, not cut.
    TDODaBoleto boleto;
    Amazonia(boleto, "1234");
    boleto.Cedente().Nome = QStringLiteral("Padaria");
    TDODaTitulo& t = boleto.AdicionarTitulo();
    t.SetCarteira(QStringLiteral("011"));
    t.SetNossoNumero(QStringLiteral("12345678"));
    t.SetVencimento(QDate(2024, 4, 5));
    boleto.LayoutRemessa = TDODaLayoutRemessa::c240;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_THROW(boleto.GerarRemessaStream(1, buffer), EDODaBoleto);
}
