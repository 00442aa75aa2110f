// Banco Pine through Bradesco (237 for 643): Bradesco's digit with its "P", the free field, the
// nosso-número field and issue code of the remittance, and the return read with Pine's code.
#include "doda/banking/banks/DODaBancoPineBradesco.h"
#include "doda/banking/boleto/DODaBoleto.h"
#include "BancoTeste.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace doda;
using doda::teste::Linha;
using doda::teste::Put;

namespace {

TDODaBancoPineBradesco& PineBradesco(TDODaBoleto& boleto)
{
    boleto.Banco().SetTipoCobranca(TDODaTipoCobranca::cobBancoPineBradesco);
    TDODaCedente& c = boleto.Cedente();
    c.Nome = QStringLiteral("Loja Exemplo");
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    c.SetAgencia(QStringLiteral("1234"));
    c.AgenciaDigito = QStringLiteral("5");
    c.SetConta(QStringLiteral("123456"));
    c.ContaDigito = QStringLiteral("7");
    c.CodigoCedente = QStringLiteral("PINE001");
    boleto.Relogio = [] { return QDateTime(QDate(2025, 3, 10), QTime(8, 0, 0)); };
    return dynamic_cast<TDODaBancoPineBradesco&>(boleto.Banco().BancoClass());
}

TDODaTitulo& Titulo(TDODaBoleto& boleto, const char* nosso)
{
    TDODaTitulo& t = boleto.AdicionarTitulo();
    t.SetCarteira(QStringLiteral("09"));
    t.SetNossoNumero(QLatin1String(nosso));
    t.SetVencimento(QDate(2025, 4, 10));
    t.SetValorDocumento(platform::Currency::FromString(QStringLiteral("150.50"), u'.'));
    t.Sacado().NomeSacado = QStringLiteral("Maria Souza");
    return t;
}

QStringList Remessa(TDODaBoleto& boleto)
{
    boleto.LayoutRemessa = TDODaLayoutRemessa::c400;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    boleto.GerarRemessaStream(1, buffer);
    return QString::fromLatin1(buffer.data()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

} // namespace

TEST(BancoPineBradesco, DigitsPrintedFormsAndBarcode)
{
    TDODaBoleto boleto;
    TDODaBancoPineBradesco& l = PineBradesco(boleto);
    const struct {
        const char *nosso, *formatado;
    } casos[] = {{"123", "09/00000000123-9"}, {"2", "09/00000000002-P"}, {"10", "09/00000000010-0"}};
    for (const auto& c : casos)
        EXPECT_EQ(l.NossoNumeroFormatado(Titulo(boleto, c.nosso)), QLatin1String(c.formatado));
    TDODaTitulo& t = boleto.ListadeBoletos(0);
    EXPECT_EQ(l.AgenciaCodigoCedenteFormatado(t), QStringLiteral("1234-5/123456-7"));
    const QString codigo = l.CodigoBarras44(t);
    ASSERT_EQ(codigo.size(), 44);
    EXPECT_EQ(codigo.left(4), QStringLiteral("2379"));
    EXPECT_EQ(codigo.right(25), QStringLiteral("1234" "09" "00000000123" "0123456" "0"));
    EXPECT_EQ(boleto.Banco().LocalPagamento(), QStringLiteral("Pagável preferencialmente na Rede Bradesco ou Bradesco Expresso"));
}

TEST(BancoPineBradesco, RemittanceKeepsPineHeaderAndWritesNoGuarantor)
{
    TDODaBoleto boleto;
    PineBradesco(boleto);
    TDODaTitulo& t = Titulo(boleto, "123");
    t.Sacado().SacadoAvalista().NomeAvalista = QStringLiteral("Avalista SA");
    QStringList l = Remessa(boleto);
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0].mid(76, 18), QStringLiteral("643BANCO PINE     "));
    EXPECT_EQ(l[1].mid(62, 27), QString(11, u'0') + QStringLiteral("0000000001239") + QStringLiteral("   "));
    EXPECT_EQ(l[1].mid(107, 1), QStringLiteral("4"));
    EXPECT_EQ(l[1].mid(139, 3), QStringLiteral("237"));
    boleto.Cedente().ResponEmissao = TDODaResponEmissao::tbBancoEmite;
    l = Remessa(boleto);
    EXPECT_EQ(l[1].mid(62, 27), QString(24, u'0') + QStringLiteral("   "));
    EXPECT_EQ(l[1].mid(107, 1), QStringLiteral("7"));
}

TEST(BancoPineBradesco, ReturnOfBank643ReadsBothNossoNumeros)
{
    TDODaBoleto boleto;
    PineBradesco(boleto);
    QString h = Linha(400);
    Put(h, 1, QStringLiteral("02RETORNO01COBRANCA"));
    Put(h, 27, QStringLiteral("PINE001"));
    Put(h, 77, QStringLiteral("643"));
    QString d = Linha(400);
    Put(d, 1, QStringLiteral("102"));
    Put(d, 4, QStringLiteral("11222333000181"));
    Put(d, 63, QStringLiteral("0000000123"));
    Put(d, 83, QStringLiteral("009"));
    Put(d, 95, QStringLiteral("00000000456"));
    Put(d, 109, QStringLiteral("06"));
    QString trailer = Linha(400);
    Put(trailer, 1, QStringLiteral("9"));
    QBuffer in;
    in.setData((doda::teste::FecharRetorno({h, d, trailer}).join(QStringLiteral("\r\n"))).toLatin1());
    in.open(QIODevice::ReadOnly);
    boleto.NomeArqRetorno = QStringLiteral("retorno.ret");
    boleto.LerRetorno(&in);
    ASSERT_EQ(boleto.ListadeBoletosCount(), 1);
    EXPECT_EQ(boleto.ListadeBoletos(0).NossoNumero(), QStringLiteral("00000000123"));
    EXPECT_EQ(boleto.ListadeBoletos(0).NossoNumeroCorrespondente, QStringLiteral("00000000456"));
    EXPECT_EQ(boleto.ListadeBoletos(0).Carteira(), QStringLiteral("09"));
}
