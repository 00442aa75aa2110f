// Citibank (bank 745): nosso-número digit, free field and barcode, the CNAB 240 remittance with
// its lot total, the CNAB 400 remittance with message and guarantor records, the CNAB 400 return
// with its Pix lines and the occurrence codes.
#include "doda/banking/banks/DODaBancoCitiBank.h"
#include "doda/banking/boleto/DODaBoleto.h"
#include "platform/base/Exceptions.h"
#include "BancoTeste.h"
#include "support/message_of.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace doda;
using doda::teste::Linha;
using doda::teste::Put;
using T = TDODaTipoOcorrencia;

namespace {

TDODaBancoCitiBank& Citi(TDODaBoleto& boleto)
{
    boleto.Banco().SetTipoCobranca(TDODaTipoCobranca::cobCitiBank);
    TDODaCedente& c = boleto.Cedente();
    c.Nome = QStringLiteral("Loja Exemplo");
    c.SetAgencia(QStringLiteral("01234"));
    c.SetConta(QStringLiteral("001234567890"));
    c.ContaDigito = QStringLiteral("1");
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    c.Convenio = QStringLiteral("9876543");
    c.CodigoCedente = QStringLiteral("9876543");
    boleto.Relogio = [] { return QDateTime(QDate(2024, 3, 5), QTime(9, 10, 11)); };
    return dynamic_cast<TDODaBancoCitiBank&>(boleto.Banco().BancoClass());
}

TDODaTitulo& Titulo(TDODaBoleto& boleto, const char* nosso, const char* valor)
{
    TDODaTitulo& t = boleto.AdicionarTitulo();
    t.SetCarteira(QStringLiteral("1"));
    t.SetNossoNumero(QLatin1String(nosso));
    t.SetVencimento(QDate(2025, 3, 10));
    t.SetValorDocumento(platform::Currency::FromString(QLatin1String(valor), u'.'));
    return t;
}

QStringList Remessa(TDODaBoleto& boleto, TDODaLayoutRemessa layout)
{
    boleto.LayoutRemessa = layout;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    boleto.GerarRemessaStream(3, buffer);
    return QString::fromLatin1(buffer.data()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

void Ler(TDODaBoleto& boleto, const QStringList& linhas)
{
    QByteArray bytes = doda::teste::FecharRetorno(linhas).join(QStringLiteral("\r\n")).toLatin1() + "\r\n";
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    boleto.NomeArqRetorno = QStringLiteral("RET.TXT");
    boleto.LerRetorno(&in);
}

} // namespace

TEST(BancoCitiBank, NossoNumeroDigitFreeFieldAndBarcode)
{
    TDODaBoleto boleto;
    TDODaBancoCitiBank& citi = Citi(boleto);
    const struct {
        const char* nosso;
        int soma;
        const char* digito;
    } casos[] = {{"12345", 50, "5"}, {"12345678901", 254, "0"}, {"0", 0, "0"}};
    for (const auto& c : casos) {
        TDODaTitulo& t = Titulo(boleto, c.nosso, "1");
        EXPECT_EQ(citi.CalcularDigitoNossoNumero(t), QLatin1String(c.digito)) << c.nosso;
        EXPECT_EQ(citi.CalcDigito.SomaDigitos(), c.soma) << c.nosso;
    }
    TDODaTitulo& t = Titulo(boleto, "12345", "150.50");
    t.SetCarteira(QStringLiteral("100"));
    EXPECT_EQ(boleto.Banco().NossoNumeroFormatado(t), QStringLiteral("00000012345-5"));
    EXPECT_EQ(boleto.Banco().CodigoBarras44(t), QStringLiteral("74598101600000150503100012345678000000123455"));
    t.SetVencimento(QDate());
    EXPECT_EQ(boleto.Banco().CodigoBarras44(t).mid(5, 4), QStringLiteral("0000"));

    const struct {
        const char *digito, *impresso;
    } agencias[] = {{"", "01234/001234567890-1"}, {"7", "01234-7/001234567890-1"}, {" ", "01234 /001234567890-1"}};
    for (const auto& a : agencias) {
        boleto.Cedente().AgenciaDigito = QLatin1String(a.digito);
        EXPECT_EQ(boleto.Banco().AgenciaCodigoCedenteFormatado(t), QLatin1String(a.impresso));
    }
    // An account too short for the free field gives no barcode rather than a shifted one.
    boleto.Cedente().ContaDigito.clear();
    boleto.Cedente().SetConta(QStringLiteral("x"));
    EXPECT_THROW(boleto.Banco().CodigoBarras44(t), EDODaBoleto);
}

TEST(BancoCitiBank, OccurrenceCodes)
{
    TDODaBoleto boleto;
    TDODaBancoCitiBank& c = Citi(boleto);
    EXPECT_EQ(c.CodigoParaTipoOcorrencia(18), T::toRetornoBaixadoPorDevolucao);
    EXPECT_EQ(c.TipoOcorrenciaParaCodigo(T::toRetornoBaixadoPorDevolucao), QStringLiteral("10"));
    EXPECT_EQ(c.CodigoParaTipoOcorrencia(95), T::toRetornoConfEntradaNegativacao);
    EXPECT_EQ(c.TipoOcorrenciaParaCodigo(T::toRetornoConfEntradaNegativacao), QStringLiteral("31"));
    for (int codigo : {0, 1, 4, 99})
        EXPECT_EQ(c.CodigoParaTipoOcorrencia(codigo), T::toRemessaRegistrar) << codigo;
    EXPECT_TRUE(c.TipoOcorrenciaParaCodigo(T::toRemessaRegistrar).isEmpty());
    EXPECT_TRUE(c.DescricaoTipoOcorrencia(T::toRemessaRegistrar).isEmpty());
    EXPECT_EQ(c.DescricaoTipoOcorrencia(T::toRetornoTituloEmSer), QStringLiteral("11 - Em Ser (a vencer)"));
}

TEST(BancoCitiBank, Cnab240CountsAndTotalOfEachFile)
{
    TDODaBoleto boleto;
    Citi(boleto);
    TDODaTitulo& a = Titulo(boleto, "1", "100.00");
    a.SetDataProtesto(QDate(2025, 4, 9));
    a.EspecieDoc = QStringLiteral("dm");
    a.ValorDesconto = platform::Currency(5);
    a.Sacado().Logradouro = QStringLiteral("Rua A");
    a.Sacado().Numero = QStringLiteral("10");
    TDODaTitulo& b = Titulo(boleto, "2", "50.25");
    b.EspecieDoc = QStringLiteral("DS");
    b.DataBaixa = b.Vencimento();
    b.Sacado().Logradouro = QStringLiteral("Rua A");
    Titulo(boleto, "3", "0.00");

    for (int arquivo = 0; arquivo < 2; ++arquivo) {
        SCOPED_TRACE(arquivo);
        const QStringList l = Remessa(boleto, TDODaLayoutRemessa::c240);
        ASSERT_EQ(l.size(), 10);
        for (const QString& r : l)
            EXPECT_EQ(r.size(), 240);
        EXPECT_EQ(l.at(2).mid(8, 6), QStringLiteral("00001P"));
        EXPECT_EQ(l.at(7).mid(8, 6), QStringLiteral("00006Q"));
        EXPECT_EQ(l.at(8).mid(17, 29), QStringLiteral("000008000003" "00000000000015025"));
        EXPECT_EQ(l.at(9).mid(23, 6), QStringLiteral("000010"));
    }
    const QStringList l = Remessa(boleto, TDODaLayoutRemessa::c240);
    const QString p1 = l.at(2), q1 = l.at(3), p2 = l.at(4), q2 = l.at(5);
    EXPECT_EQ(p1.mid(37, 12), QStringLiteral("000000000019"));
    EXPECT_EQ(p1.mid(106, 2), QStringLiteral("03"));
    EXPECT_EQ(p2.mid(106, 2), QStringLiteral("99"));
    EXPECT_EQ(p1.mid(142, 23), QStringLiteral("10032025" "000000000000500"));
    EXPECT_EQ(p1.mid(220, 4), QStringLiteral("1302"));
    EXPECT_EQ(p2.mid(220, 4), QStringLiteral("3002"));
    EXPECT_EQ(q1.mid(73, 40), QStringLiteral("Rua A, 10").leftJustified(40));
    EXPECT_EQ(q2.mid(73, 40), QStringLiteral("Rua A").leftJustified(40));
    EXPECT_EQ(q1.mid(153, 16), QStringLiteral("0000000000000000"));

    // 120 days of protest do not fit the two digits of the field.
    a.SetDataProtesto(QDate(2025, 7, 8));
    EXPECT_TRUE(MessageOf<EDODaBoleto>([&] { Remessa(boleto, TDODaLayoutRemessa::c240); }).contains(u"Dias de protesto"));
}

TEST(BancoCitiBank, Cnab400RecordsAndSequence)
{
    TDODaBoleto boleto;
    Citi(boleto);
    TDODaTitulo& a = Titulo(boleto, "12345", "1000.00");
    a.SeuNumero = QStringLiteral("abc123");
    a.EspecieDoc = QStringLiteral("dmi");
    a.CodigoMoraJuros = TDODaCodigoJuros::cjTaxaMensal;
    a.ValorMoraJuros = 3;
    a.DataDesconto = QDate(1999, 12, 31);
    a.Mensagem = QStringList{QStringLiteral("Primeira"), QStringLiteral("Não receber"), QStringLiteral("três")};
    a.Sacado().SacadoAvalista().NomeAvalista = QStringLiteral("Avalista");
    a.Sacado().SacadoAvalista().CEP = QStringLiteral("01310");
    TDODaTitulo& b = Titulo(boleto, "2", "10.00");
    b.CodigoMoraJuros = TDODaCodigoJuros::cjValorMensal;
    b.ValorMoraJuros = 30;
    b.Mensagem = QStringList{QStringLiteral("Linha 1"), QStringLiteral("Linha 2")};
    b.Sacado().SacadoAvalista().CNPJCPF = QStringLiteral("123.456.789-09");

    const QStringList l = Remessa(boleto, TDODaLayoutRemessa::c400);
    ASSERT_EQ(l.size(), 7);
    for (int i = 0; i < l.size(); ++i)
        EXPECT_EQ(l.at(i).mid(394), QStringLiteral("%1").arg(i + 1, 6, 10, QLatin1Char('0')));
    const QString d1 = l.at(1), m1 = l.at(2), g1 = l.at(3), d2 = l.at(4), m2 = l.at(5);
    EXPECT_EQ(d1.mid(37, 39), QStringLiteral("0000000000000000000ABC12300000000ABC123"));
    EXPECT_EQ(d1.mid(107, 1), QStringLiteral("1"));
    EXPECT_EQ(d1.mid(160, 19), QStringLiteral("0000000000100000000"));
    EXPECT_EQ(d1.mid(351, 42), QStringLiteral("PRIMEIRA").leftJustified(42));
    EXPECT_EQ(d2.mid(160, 13), QStringLiteral("0000000000100"));
    EXPECT_EQ(d2.mid(351, 42), QStringLiteral("000012345678909").leftJustified(42)); // document, no name
    EXPECT_EQ(m1.mid(1, 160), QString(QStringLiteral("NAO RECEBER").leftJustified(80) + QStringLiteral("TRES").leftJustified(80)));
    EXPECT_EQ(a.Mensagem.at(1), QStringLiteral("NAO RECEBER"));
    EXPECT_EQ(m1.mid(366, 28), QStringLiteral("0010123412345671000000123455"));
    EXPECT_EQ(QString(g1.left(1) + g1.mid(46, 8)), QStringLiteral("701310000"));
    EXPECT_TRUE(m2.startsWith(QStringLiteral("2LINHA 2")));
}

TEST(BancoCitiBank, Cnab400ReturnWithPixAndWholeNossoNumero)
{
    QString h = Linha(400), d = Linha(400), pix = Linha(400), t = Linha(400);
    Put(h, 1, QStringLiteral("02RETORNO01COBRANCA"));
    Put(h, 27, QStringLiteral("00000000000009876543LOJA EXEMPLO"));
    Put(h, 77, QStringLiteral("745CITIBANK"));
    Put(d, 1, QStringLiteral("102"));
    Put(d, 4, QStringLiteral("11222333000181"));
    Put(d, 71, QStringLiteral("000000123455"));
    Put(d, 109, QStringLiteral("06"));
    Put(pix, 1, QStringLiteral("4"));
    Put(pix, 29, QStringLiteral("  pix.example.com/qr/v2/abc  "));
    Put(t, 1, QStringLiteral("9"));

    TDODaBoleto boleto;
    TDODaBancoCitiBank& c = Citi(boleto);
    boleto.Cedente().Cidade = QStringLiteral("SAO PAULO");
    Ler(boleto, {h, d, pix, t});
    ASSERT_EQ(boleto.ListadeBoletosCount(), 1);
    EXPECT_EQ(boleto.ListadeBoletos(0).NossoNumero(), QStringLiteral("00000012345"));
    EXPECT_EQ(boleto.ListadeBoletos(0).OcorrenciaOriginal().Tipo, T::toRetornoLiquidado);
    EXPECT_TRUE(boleto.ListadeBoletos(0).QrCode().url.isEmpty()); // no TXID: nothing changes

    Put(pix, 106, QStringLiteral("  TX123  "));
    boleto.LerNossoNumeroCompleto = true;
    Ler(boleto, {h, d, pix, t});
    TDODaTitulo& titulo = boleto.ListadeBoletos(0);
    EXPECT_EQ(titulo.NossoNumero(), QStringLiteral("000000123455"));
    EXPECT_EQ(titulo.QrCode().url, QStringLiteral("pix.example.com/qr/v2/abc"));
    EXPECT_EQ(titulo.QrCode().txId, QStringLiteral("TX123"));
    EXPECT_FALSE(titulo.QrCode().emv.isEmpty());
    EXPECT_EQ(c.TamanhoMaximoNossoNum, 11);

    // A cut file and a refused one both give the width back and keep the slips.
    EXPECT_EQ(MessageOf<EDODaBoleto>([&] { Ler(boleto, {h, d}); }),
              QStringLiteral("RET.TXT: a última linha não é o trailer do arquivo de retorno"));
    EXPECT_EQ(c.TamanhoMaximoNossoNum, 11);
    // Hostile input: an amount with a letter is refused, not read as some other value.
    QString letra = d;
    Put(letra, 153, QStringLiteral("00000000001X0"));
    EXPECT_TRUE(MessageOf<EDODaBoleto>([&] { Ler(boleto, {h, letra, t}); }).contains(u"valor inválido"));
    EXPECT_EQ(c.TamanhoMaximoNossoNum, 11);
    Put(h, 27, QStringLiteral("00000000000000000001"));
    boleto.LerNossoNumeroCompleto = false;
    EXPECT_THROW(Ler(boleto, {h, d, t}), EDODaBoleto);
    EXPECT_EQ(c.TamanhoMaximoNossoNum, 11);
    EXPECT_EQ(boleto.ListadeBoletosCount(), 1);
}
