// Banestes (21): the nosso número's two digits, the free field with its adjustment, the barcode,
// the CNAB 400 records and the occurrence tables.
#include "BancoTeste.h"

#include "doda/banking/banks/DODaBancoBanestes.h"
#include "platform/base/Cp1252.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace doda;
using namespace doda::teste;

namespace {

using T = TDODaTipoOcorrencia;

struct Banestes {
    TDODaBoleto boleto;
    Banestes()
    {
        boleto.Banco().SetTipoCobranca(TDODaTipoCobranca::cobBanestes);
        boleto.Relogio = [] { return QDateTime(QDate(2024, 1, 2), QTime(8, 0, 0)); };
        TDODaCedente& c = boleto.Cedente();
        c.Nome = QStringLiteral("Moqueca Capixaba");
        c.SetAgencia(QStringLiteral("123"));
        c.SetConta(QStringLiteral("12345"));
        c.ContaDigito = QStringLiteral("7");
        c.SetCNPJCPF(QStringLiteral("11222333000181"));
    }
    TDODaBancoBanestes& Layout() { return static_cast<TDODaBancoBanestes&>(boleto.Banco().BancoClass()); }
    TDODaTitulo& Titulo(const QString& nosso = QStringLiteral("1"))
    {
        TDODaTitulo& t = boleto.AdicionarTitulo();
        t.SetNossoNumero(nosso);
        t.SetCarteira(QStringLiteral("11"));
        t.SetVencimento(QDate(2024, 1, 1));
        t.SetValorDocumento(platform::Currency::FromString(QStringLiteral("123.45"), u'.'));
        t.Sacado().NomeSacado = QStringLiteral("maria joão");
        t.Sacado().Pessoa = TDODaPessoa::pFisica;
        return t;
    }
    QStringList Remessa400()
    {
        boleto.LayoutRemessa = TDODaLayoutRemessa::c400;
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        boleto.GerarRemessaStream(1, b);
        return platform::FromCp1252(b.data()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
};

QString Col(const QString& linha, int de, int ate)
{
    return linha.mid(de - 1, ate - de + 1);
}

} // namespace

TEST(BancoBanestes, NossoNumeroDigitsFreeFieldAndBarcode)
{
    Banestes b;
    TDODaTitulo& t = b.Titulo();
    const struct {
        const char* nosso;
        const char* digitos;
        const char* campoLivre;
    } casos[] = {
        {"00000001", "91", "0000000100000012345402163"},
        {"00000002", nullptr, "0000000200000012345402168"}, // remainder 1: the first digit moves on once
        {"12345678", "90", nullptr},
        {"00000123", "60", nullptr},
    };
    for (const auto& c : casos) {
        t.SetNossoNumero(QLatin1String(c.nosso));
        if (c.digitos)
            EXPECT_EQ(b.Layout().CalcularDigitoNossoNumero(t), QLatin1String(c.digitos)) << c.nosso;
        if (c.campoLivre)
            EXPECT_EQ(b.Layout().CalcularCampoLivre(t), QLatin1String(c.campoLivre)) << c.nosso;
    }
    t.SetNossoNumero(QStringLiteral("1"));
    EXPECT_EQ(b.Layout().CodigoBarras44(t), QStringLiteral("02194958200000123450000000100000012345402163"));
    EXPECT_EQ(b.Layout().CampoLivre, QStringLiteral("0000000100000012345402163"));
    EXPECT_EQ(b.Layout().NossoNumeroFormatado(t), QStringLiteral("00000001-91"));

    b.boleto.Cedente().SetAgencia(QStringLiteral("123"));
    b.boleto.Cedente().SetConta(QStringLiteral("00012345678"));
    EXPECT_EQ(b.Layout().AgenciaCodigoCedenteFormatado(t), QStringLiteral("123/00012345678"));
    // An account that is no number gives no barcode.
    b.boleto.Cedente().SetConta(QStringLiteral("12A"));
    EXPECT_THROW(b.Layout().CodigoBarras44(t), EDODaBoleto);
}

TEST(BancoBanestes, Cnab400Records)
{
    Banestes b;
    TDODaTitulo& t = b.Titulo();
    t.Instrucao1 = QStringLiteral("6");
    t.DataDesconto = QDate(1999, 12, 31);
    b.Titulo(QStringLiteral("2")).SetDataProtesto(QDate(2024, 1, 11));
    TDODaTitulo& terceiro = b.Titulo(QStringLiteral("3"));
    terceiro.SetCarteira(QStringLiteral("XX"));
    terceiro.DataDesconto = QDate(2000, 1, 2);
    const QStringList l = b.Remessa400();
    ASSERT_EQ(l.size(), 5);
    EXPECT_EQ(Col(l[0], 1, 37), QStringLiteral("01REMESSA01COBRANCA       00000123457"));
    EXPECT_EQ(Col(l[0], 77, 100), QStringLiteral("021BANESTES       020124"));
    EXPECT_EQ(Col(l[1], 1, 28), QStringLiteral("10211222333000181") + QStringLiteral("00000123457"));
    EXPECT_EQ(Col(l[1], 63, 73), QStringLiteral("00000001910"));
    EXPECT_EQ(Col(l[1], 108, 110), QStringLiteral("101"));
    EXPECT_EQ(Col(l[1], 140, 150), QStringLiteral("0210050101N"));
    EXPECT_EQ(Col(l[1], 157, 160), QStringLiteral("0600"));
    EXPECT_EQ(Col(l[1], 174, 179), QStringLiteral("000000"));
    EXPECT_EQ(Col(l[1], 219, 220), QStringLiteral("01"));
    EXPECT_EQ(Col(l[1], 235, 244), QString::fromUtf8("MARIA JOãO")); // a-z raised, accents left
    EXPECT_EQ(Col(l[2], 157, 160), QStringLiteral("P610"));
    EXPECT_EQ(Col(l[3], 108, 108), QStringLiteral("0"));
    EXPECT_EQ(Col(l[3], 174, 179), QStringLiteral("020100"));
    EXPECT_EQ(Col(l[4], 1, 1) + Col(l[4], 395, 400), QStringLiteral("9000005"));
}

TEST(BancoBanestes, OccurrenceTables)
{
    Banestes b;
    TDODaBancoBanestes& l = b.Layout();
    EXPECT_EQ(l.CodigoParaTipoOcorrencia(6), T::toRetornoLiquidado);
    EXPECT_EQ(l.CodigoParaTipoOcorrencia(10), T::toRetornoOutrasOcorrencias);
    EXPECT_EQ(l.CodigoParaTipoOcorrencia(99), T::toRetornoRemessaRejeitada);
    EXPECT_EQ(l.TipoOcorrenciaParaCodigo(T::toRetornoOutrasOcorrencias), QStringLiteral("02"));
    EXPECT_EQ(l.DescricaoTipoOcorrencia(T::toRetornoOutrasOcorrencias), QStringLiteral("02-Entrada Confirmada"));
    EXPECT_EQ(l.DescricaoTipoOcorrencia(T::toRetornoLiquidado), QString::fromUtf8("06-Liquidação"));
    const struct {
        T tipo;
        const char* c240;
        const char* c400;
    } casos[] = {{T::toRemessaConcederDesconto, "07", "12"},
                 {T::toRemessaAlterarSeuNumero, "01", "08"},
                 {T::toRemessaSustarProtesto, "01", "01"}};
    for (const auto& c : casos) {
        b.boleto.LayoutRemessa = TDODaLayoutRemessa::c240;
        EXPECT_EQ(l.TipoOcorrenciaRemessaParaCodigo(c.tipo), QLatin1String(c.c240));
        b.boleto.LayoutRemessa = TDODaLayoutRemessa::c400;
        EXPECT_EQ(l.TipoOcorrenciaRemessaParaCodigo(c.tipo), QLatin1String(c.c400));
    }
}
