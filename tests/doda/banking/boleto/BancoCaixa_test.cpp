// Caixa Econômica Federal (bank 104): modality, 17-digit nosso número, beneficiary digit, free
// field and the CNAB 240 batch counts.
#include "doda/banking/banks/DODaBancoCaixa.h"
#include "doda/banking/boleto/DODaBoleto.h"
#include "platform/base/Exceptions.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace doda;

namespace {

TDODaCaixaEconomica& Caixa(TDODaBoleto& boleto)
{
    boleto.Banco().SetTipoCobranca(TDODaTipoCobranca::cobCaixaEconomica);
    TDODaCedente& c = boleto.Cedente();
    c.Nome = QStringLiteral("Padaria");
    c.SetAgencia(QStringLiteral("01234"));
    c.SetConta(QStringLiteral("123"));
    c.ContaDigito = QStringLiteral("1");
    c.AgenciaDigito = QStringLiteral("0");
    c.CodigoCedente = QStringLiteral("123456");
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    boleto.Relogio = [] { return QDateTime(QDate(2024, 3, 5), QTime(9, 10, 11)); };
    return dynamic_cast<TDODaCaixaEconomica&>(boleto.Banco().BancoClass());
}

TDODaTitulo& Titulo(TDODaBoleto& boleto, const char* carteira, bool banco, const char* nosso, double valor)
{
    TDODaTitulo& t = boleto.AdicionarTitulo();
    t.SetCarteira(QLatin1String(carteira));
    t.EmissaoBanco = banco;
    t.SetNossoNumero(QLatin1String(nosso));
    t.SetVencimento(QDate(2024, 4, 5));
    t.SetValorDocumento(platform::Currency(valor));
    return t;
}

} // namespace

TEST(BancoCaixa, ModalityNossoNumeroAndFreeField)
{
    const struct {
        const char* carteira;
        bool banco;
        const char *nosso, *impresso;
    } casos[] = {
        {"RG", false, "1", "14000000000000001-4"},
        {"RG", true, "123", "11000000000000123-6"},
        {"SR", false, "12345", "24000000000012345-9"},
        {"SR", true, "999999999999999", "21999999999999999-2"},
    };
    TDODaBoleto boleto;
    TDODaCaixaEconomica& caixa = Caixa(boleto);
    for (const auto& c : casos) {
        TDODaTitulo& t = Titulo(boleto, c.carteira, c.banco, c.nosso, 10);
        EXPECT_EQ(boleto.Banco().NossoNumeroFormatado(t), QLatin1String(c.impresso));
    }
    TDODaTitulo& t = boleto.ListadeBoletos(0);
    EXPECT_EQ(boleto.Banco().CodigoBarras44(t).mid(19), QStringLiteral("1234560000100040000000013"));
    EXPECT_EQ(boleto.Banco().AgenciaCodigoCedenteFormatado(t), QStringLiteral("1234/123456-0"));

    // A seven-character beneficiary code goes in whole, without its digit, under versions 107/67.
    boleto.Cedente().CodigoCedente = QStringLiteral("1234567");
    caixa.LayoutVersaoArquivo = 107;
    caixa.LayoutVersaoLote = 67;
    EXPECT_EQ(boleto.Banco().CodigoBarras44(t).mid(19, 7), QStringLiteral("1234567"));
    caixa.LayoutVersaoLote = 30;
    EXPECT_EQ(boleto.Banco().CodigoBarras44(t).mid(19, 6), QStringLiteral("123456"));

    TDODaTitulo& errada = boleto.AdicionarTitulo();
    errada.SetCarteira(QStringLiteral("rg"));
    try {
        boleto.Banco().NossoNumeroFormatado(errada);
        ADD_FAILURE() << "carteira rg accepted";
    } catch (const platform::Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Carteira Inválida.\r\nUtilize \"RG\" ou \"SR\""));
    }
    EXPECT_EQ(caixa.CarteiraDeModalidade(14), QStringLiteral("RG"));
    EXPECT_EQ(caixa.CarteiraDeModalidade(21), QStringLiteral("SR"));
    EXPECT_THROW(caixa.CarteiraDeModalidade(12), platform::Exception);
}

TEST(BancoCaixa, Cnab240BatchTotalAndCounts)
{
    TDODaBoleto boleto;
    TDODaCaixaEconomica& caixa = Caixa(boleto);
    Titulo(boleto, "RG", false, "1", 100.00);
    Titulo(boleto, "RG", false, "2", 23.45).Mensagem << QStringLiteral("uma linha");
    boleto.LayoutRemessa = TDODaLayoutRemessa::c240;
    for (int vez = 0; vez < 2; ++vez) { // the trailer clears the batch: a second file starts over
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        boleto.GerarRemessaStream(1, buffer);
        const QStringList l = QString::fromLatin1(buffer.data()).split(QStringLiteral("\r\n"));
        ASSERT_EQ(l.size(), 12); // 2 headers, P Q R, P Q R S, 2 trailers and the end
        for (int i = 2; i < 9; ++i)
            EXPECT_EQ(l.at(i).mid(8, 5).toInt(), i - 1);
        EXPECT_EQ(l.at(8).mid(13, 1), QStringLiteral("S"));
        EXPECT_EQ(l.at(8).mid(18, 200), QString(200, u' '));
        EXPECT_EQ(l.at(9).mid(17, 6), QStringLiteral("000009"));
        EXPECT_EQ(l.at(9).mid(23, 6), QStringLiteral("000002"));
        EXPECT_EQ(l.at(9).mid(29, 17), QStringLiteral("00000000000012345"));
        EXPECT_EQ(l.at(10).mid(23, 6), QStringLiteral("000011"));
        EXPECT_EQ(caixa.QuantidadeSegmentosLote, 0);
    }
    boleto.ListadeBoletos(1).Mensagem.clear();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    boleto.GerarRemessaStream(1, buffer);
    const QStringList l = QString::fromLatin1(buffer.data()).split(QStringLiteral("\r\n"));
    EXPECT_EQ(l.at(8).mid(17, 6), QStringLiteral("000008"));
    EXPECT_EQ(l.at(9).mid(23, 6), QStringLiteral("000010"));
}
