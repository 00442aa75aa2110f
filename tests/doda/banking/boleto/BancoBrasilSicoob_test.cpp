// Banco do Brasil through SICOOB (correspondent 756): the nosso número of convênio and number and
// its digit, the barcode, the two segments per slip and the trailer of the CNAB 240 remittance,
// the code tables and the CNAB 240 return, which only a file of 756 may feed.
#include "doda/banking/banks/DODaBancoBrasilSicoob.h"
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

TDODaBancoBrasilSICOOB& Banco(TDODaBoleto& boleto)
{
    boleto.Banco().SetTipoCobranca(TDODaTipoCobranca::cobBancoDoBrasilSICOOB);
    TDODaCedente& c = boleto.Cedente();
    c.Nome = QStringLiteral("Padaria São João");
    c.SetAgencia(QStringLiteral("3210"));
    c.AgenciaDigito = QStringLiteral("1");
    c.SetConta(QStringLiteral("98765"));
    c.ContaDigito = QStringLiteral("4");
    c.Convenio = QStringLiteral("1234567");
    c.CodigoTransmissao = QStringLiteral("4321");
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    boleto.Relogio = [] { return QDateTime(QDate(2025, 3, 10), QTime(8, 30, 0)); };
    return dynamic_cast<TDODaBancoBrasilSICOOB&>(boleto.Banco().BancoClass());
}

TDODaTitulo& Titulo(TDODaBoleto& boleto, const char* nosso, const char* valor)
{
    TDODaTitulo& t = boleto.AdicionarTitulo();
    t.SetCarteira(QStringLiteral("17"));
    t.SetNossoNumero(QLatin1String(nosso));
    t.SetVencimento(QDate(2025, 4, 10));
    t.SetValorDocumento(platform::Currency::FromString(QLatin1String(valor), u'.'));
    t.Sacado().NomeSacado = QStringLiteral("Joao");
    return t;
}

QString Col(const QString& linha, int de, int ate)
{
    return linha.mid(de - 1, ate - de + 1);
}

void Ler(TDODaBoleto& boleto, const QStringList& linhas)
{
    QBuffer in;
    in.setData(doda::teste::FecharRetorno(linhas).join(QStringLiteral("\r\n")).toLatin1());
    in.open(QIODevice::ReadOnly);
    boleto.NomeArqRetorno = QStringLiteral("ret.txt");
    boleto.LerRetorno(&in);
}

} // namespace

TEST(BancoBrasilSicoob, NossoNumeroDigitBarcodeAndPrintedFields)
{
    TDODaBoleto boleto;
    TDODaBancoBrasilSICOOB& l = Banco(boleto);
    TDODaTitulo& t = Titulo(boleto, "12", "150.50");
    EXPECT_EQ(l.NossoNumeroFormatado(t), QStringLiteral("00012345670000012"));
    EXPECT_EQ(l.CalcularDigitoNossoNumero(t), QStringLiteral("7")); // sum 194, remainder 7
    EXPECT_EQ(l.CalcDigito.SomaDigitos(), 194);
    const QString codigo = l.CodigoBarras44(t);
    EXPECT_EQ(codigo.left(4), QStringLiteral("0019"));
    EXPECT_EQ(codigo.mid(19), QStringLiteral("000000000123456700000121" "7"));
    EXPECT_EQ(l.AgenciaCodigoCedenteFormatado(t), QStringLiteral("3210-1/00098765-4"));
}

TEST(BancoBrasilSicoob, Cnab240Remittance)
{
    TDODaBoleto boleto;
    Banco(boleto);
    TDODaTitulo& a = Titulo(boleto, "1", "100.00");
    a.PercentualMulta = 2;
    a.ValorMoraJuros = 1;
    a.SetDataProtesto(QDate(2025, 8, 8)); // 120 days after the due date
    a.SeuNumero = QStringLiteral("PED-1");
    TDODaTitulo& b = Titulo(boleto, "2", "50.25");
    b.EspecieDoc = QStringLiteral("XY");
    b.ValorAbatimento = platform::Currency::FromString(QStringLiteral("0.125"), u'.');
    b.Sacado().NomeSacado = QString(45, u'n');
    Titulo(boleto, "3", "0.10");
    boleto.LayoutRemessa = TDODaLayoutRemessa::c240;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    boleto.GerarRemessaStream(3, buffer);
    const QStringList linhas = QString::fromLatin1(buffer.data()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(linhas.size(), 8);
    EXPECT_EQ(Col(linhas.at(0), 1, 40), QStringLiteral("75600001R0000000  3210000432100000987654"));
    EXPECT_EQ(Col(linhas.at(0), 71, 90), QStringLiteral("PADARIA SAO JOAO    "));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Col(linhas.at(1 + i), 9, 14), QString::number(i + 1).rightJustified(5, u'0') + (i % 2 ? u'Q' : u'P'));
    const QString& p = linhas.at(1);
    EXPECT_EQ(Col(p, 41, 62), QStringLiteral("000123456700000019022 "));
    EXPECT_EQ(Col(p, 63, 77), QStringLiteral("          PED-1"));
    EXPECT_EQ(Col(p, 118, 133), QStringLiteral("3000000000000200"));
    EXPECT_EQ(Col(p, 221, 223), QStringLiteral("112"));
    EXPECT_EQ(a.EspecieDoc, QStringLiteral("02"));
    EXPECT_EQ(Col(linhas.at(3), 59, 60), QStringLiteral("XY"));
    EXPECT_EQ(Col(linhas.at(3), 181, 195), QStringLiteral("000000000000012"));
    EXPECT_EQ(Col(linhas.at(3), 221, 223), QStringLiteral("000"));
    EXPECT_EQ(Col(linhas.at(4), 34, 73), QString(40, u'n'));
    EXPECT_EQ(Col(linhas.at(7), 1, 40), QStringLiteral("00000005         00000800000000000015035"));
}

TEST(BancoBrasilSicoob, CodeTables)
{
    TDODaBoleto boleto;
    TDODaBancoBrasilSICOOB& l = Banco(boleto);
    EXPECT_EQ(l.CodigoParaTipoOcorrencia(46), T::toRetornoOutrasOcorrencias);
    EXPECT_EQ(l.TipoOcorrenciaParaCodigo(T::toRetornoTituloPagoEmCheque), QStringLiteral("46"));
    EXPECT_EQ(l.DescricaoTipoOcorrencia(T::toRetornoOutrasOcorrencias), QStringLiteral("02-Confirmação de Entrada de Título"));
    EXPECT_EQ(l.CodigoParaTipoOcorrencia(6), T::toRetornoLiquidado);
    EXPECT_EQ(l.DescricaoMotivoRejeicao(T::toRetornoLiquidado, 5), QString());
    EXPECT_EQ(l.DescricaoMotivoRejeicao(T::toRetornoComandoRecusado, 14), QStringLiteral("14 - Identificação da distribuição do bloqueto inválida"));
    EXPECT_EQ(l.DescricaoMotivoRejeicao(T::toRetornoComandoRecusado, 99), QStringLiteral("99 – Contrato inexistente"));
    EXPECT_EQ(l.CodigoParaTipoOcorrenciaRemessa(1), T::toRemessaRegistrar);
    EXPECT_EQ(l.CodigoParaTipoOcorrenciaRemessa(8), T::toRemessaCancelarDesconto);
}

TEST(BancoBrasilSicoob, ReturnOnlyFrom756)
{
    TDODaBoleto boleto;
    TDODaBancoBrasilSICOOB& l = Banco(boleto);
    QString h = Linha(240);
    Put(h, 1, QStringLiteral("756"));
    Put(h, 71, QStringLiteral("PADARIA"));
    Put(h, 143, QStringLiteral("2"));
    Put(h, 158, QStringLiteral("000012"));
    Put(h, 189, QStringLiteral("12032025"));
    QString lote = Linha(240);
    Put(lote, 1, QStringLiteral("75600011"));
    Put(lote, 134, QStringLiteral("0211222333000181"));
    QString t = Linha(240);
    Put(t, 1, QStringLiteral("7560001300001T 03"));
    Put(t, 38, QStringLiteral("00000000000000000012"));
    Put(t, 58, QStringLiteral("17"));
    Put(t, 83, QStringLiteral("000000000015050"));
    Put(t, 215, QStringLiteral("03  07"));
    QString u = Linha(240);
    Put(u, 1, QStringLiteral("7560001300002U 03"));
    Put(u, 18, QStringLiteral("000000000000150"));
    QString fim = Linha(240);
    Put(fim, 1, QStringLiteral("75699999"));
    Ler(boleto, {h, u, lote, t, u, fim});
    ASSERT_EQ(boleto.ListadeBoletosCount(), 1);
    const TDODaTitulo& a = boleto.ListadeBoletos(0);
    EXPECT_EQ(a.NossoNumero(), QStringLiteral("00000000000000000012"));
    EXPECT_EQ(a.MotivoRejeicaoComando, (QStringList{"03", "07"}));
    EXPECT_EQ(a.DescricaoMotivoRejeicaoComando.size(), 2);
    EXPECT_EQ(a.ValorIOF, platform::Currency::FromString(QStringLiteral("1.50"), u'.'));
    EXPECT_EQ(boleto.NumeroArquivo, 12);
    EXPECT_EQ(boleto.DataArquivo, QDate(2025, 3, 12));
    EXPECT_EQ(boleto.Cedente().TipoInscricao, TDODaPessoaCedente::pJuridica);
    EXPECT_EQ(l.TamanhoMaximoNossoNum, 7);
    EXPECT_EQ(MessageOf<EDODaBoleto>([&] { Titulo(boleto, "12345678", "1.00"); }),
              QStringLiteral("Tamanho Máximo do Nosso Número é: 7"));

    // A file of bank 001 itself is not this layout's; one cut before its trailer neither.
    QString h001 = h;
    Put(h001, 1, QStringLiteral("001"));
    EXPECT_EQ(MessageOf<platform::Exception>([&] { Ler(boleto, {h001, t, fim}); }),
              QStringLiteral("ret.txtnão é um arquivo de retorno do Banco do Brasil"));
    EXPECT_THROW(Ler(boleto, {h, t, u}), EDODaBoleto);
    // A value column with letters is no value; the slips stay, the width is back.
    const int antes = boleto.ListadeBoletosCount();
    QString hostil = t;
    Put(hostil, 83, QStringLiteral("00000000001505X"));
    EXPECT_THROW(Ler(boleto, {h, lote, hostil, fim}), std::exception);
    EXPECT_EQ(boleto.ListadeBoletosCount(), antes);
    EXPECT_EQ(l.TamanhoMaximoNossoNum, 7);
}
