// Banco Mercantil (bank 389): the slip identification and its modality, the CNAB 400 detail and
// the occurrence texts.
#include "doda/banking/banks/DODaBancoMercantil.h"
#include "doda/banking/boleto/DODaBoleto.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace doda;
using T = TDODaTipoOcorrencia;

namespace {

TDODaBancoMercantil& Mercantil(TDODaBoleto& boleto)
{
    boleto.Banco().SetTipoCobranca(TDODaTipoCobranca::cobBancoMercantil);
    TDODaCedente& c = boleto.Cedente();
    c.Nome = QStringLiteral("Padaria");
    c.SetAgencia(QStringLiteral("1234"));
    c.AgenciaDigito = QStringLiteral("5");
    c.SetConta(QStringLiteral("12345"));
    c.ContaDigito = QStringLiteral("6");
    c.CodigoCedente = QStringLiteral("98765");
    boleto.Relogio = [] { return QDateTime(QDate(2024, 3, 5), QTime(9, 0)); };
    return dynamic_cast<TDODaBancoMercantil&>(boleto.Banco().BancoClass());
}

// Modulo 11, weights 2 to 9 from the right; remainders 0 and 1 give 0.
QString Digito(const QString& digitos)
{
    int soma = 0, peso = 2;
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        soma += (digitos.at(i).unicode() - u'0') * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int r = soma % 11;
    return QString::number(r <= 1 ? 0 : 11 - r);
}

} // namespace

TEST(BancoMercantil, ModalityDefaultsTo22)
{
    const struct {
        const char *modalidade, *usada;
    } casos[] = {{"", "22"}, {"7", "22"}, {"123", "22"}, {"31", "31"}};
    for (const auto& c : casos) {
        TDODaBoleto boleto;
        TDODaBancoMercantil& banco = Mercantil(boleto);
        boleto.Cedente().Modalidade = QLatin1String(c.modalidade);
        TDODaTitulo& t = boleto.AdicionarTitulo();
        t.SetCarteira(QStringLiteral("9"));
        t.SetNossoNumero(QStringLiteral("123"));
        t.SetVencimento(QDate(2024, 4, 5));
        t.SetValorDocumento(platform::Currency(10));
        const QString base = QStringLiteral("1234") + QLatin1String(c.usada) + QStringLiteral("09000123");
        EXPECT_EQ(banco.MontarIdentificacaoTitulo(t), base + Digito(base)) << c.modalidade;
        EXPECT_EQ(boleto.Banco().NossoNumeroFormatado(t), base.mid(4) + Digito(base));
        const QString codigo = boleto.Banco().CodigoBarras44(t);
        EXPECT_EQ(codigo.mid(19), base + Digito(base) + QStringLiteral("987650000") + u'2');
        t.ValorDesconto = platform::Currency(1);
        EXPECT_EQ(boleto.Banco().CodigoBarras44(t).right(1), QStringLiteral("0"));
    }
}

TEST(BancoMercantil, Cnab400DetailAndOccurrences)
{
    TDODaBoleto boleto;
    TDODaBancoMercantil& banco = Mercantil(boleto);
    for (int i = 0; i < 2; ++i) {
        TDODaTitulo& t = boleto.AdicionarTitulo();
        t.SetCarteira(QStringLiteral("9"));
        t.SetNossoNumero(QString::number(i + 1));
        t.SetVencimento(QDate(2024, 4, 5));
        t.SetValorDocumento(platform::Currency(10));
    }
    boleto.ListadeBoletos(1).OcorrenciaOriginal().Tipo = T::toRemessaAlterarNumeroControle;
    boleto.LayoutRemessa = TDODaLayoutRemessa::c400;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    boleto.GerarRemessaStream(1, buffer);
    const QStringList l = QString::fromLatin1(buffer.data()).split(QStringLiteral("\r\n"));
    ASSERT_EQ(l.size(), 5);
    EXPECT_EQ(l.at(1).mid(1, 22), QStringLiteral("0000000000000000060424")); // no fine, day after due date
    EXPECT_EQ(l.at(1).mid(108, 2), QStringLiteral("01"));
    EXPECT_EQ(l.at(2).mid(108, 2), QStringLiteral("08"));
    EXPECT_EQ(l.at(1).mid(173, 6), QStringLiteral("000000"));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(l.at(i).right(6).toInt(), i + 1);

    EXPECT_EQ(banco.DescricaoTipoOcorrencia(T::toRetornoLiquidado), QStringLiteral("06-Liquidado"));
    EXPECT_EQ(banco.DescricaoTipoOcorrencia(T::toRetornoOutrasOcorrencias), QStringLiteral("00-"));
    EXPECT_EQ(banco.CodigoParaTipoOcorrencia(85), T::toRetornoBaixaPorProtesto);
    EXPECT_EQ(banco.CodigoParaTipoOcorrencia(99), T::toTipoOcorrenciaNenhum);
    EXPECT_EQ(banco.CodigoParaTipoOcorrenciaRemessa(8), T::toRemessaRegistrar);
    EXPECT_EQ(banco.CodigoParaTipoOcorrenciaRemessa(90), T::toRemessaOutrasAlteracoes);
}
