// CrediSIS (bank 97): nosso-número digit, the 20-digit printed nosso número and the barcode, the
// CNAB 400 remittance and return in both convênio variants, the CNAB 240 files and the code book.
#include "doda/banking/banks/DODaBancoCredisis.h"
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

TDODaBancoCredisis& Credisis(TDODaBoleto& boleto, const char* convenio = "123456")
{
    boleto.Banco().SetTipoCobranca(TDODaTipoCobranca::cobCrediSIS);
    TDODaCedente& c = boleto.Cedente();
    c.Nome = QStringLiteral("José da Silva");
    c.SetAgencia(QStringLiteral("1"));
    c.AgenciaDigito = QStringLiteral("9");
    c.SetConta(QStringLiteral("12345"));
    c.ContaDigito = QStringLiteral("6");
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    c.Convenio = QLatin1String(convenio);
    boleto.Relogio = [] { return QDateTime(QDate(2024, 3, 5), QTime(9, 10, 11)); };
    return dynamic_cast<TDODaBancoCredisis&>(boleto.Banco().BancoClass());
}

TDODaTitulo& Titulo(TDODaBoleto& boleto, const char* nosso, double valor)
{
    TDODaTitulo& t = boleto.AdicionarTitulo();
    t.SetCarteira(QStringLiteral("1"));
    t.SetNossoNumero(QLatin1String(nosso));
    t.SetVencimento(QDate(2025, 3, 10));
    t.SetValorDocumento(platform::Currency(valor));
    return t;
}

QStringList Remessa(TDODaBoleto& boleto, TDODaLayoutRemessa layout)
{
    boleto.LayoutRemessa = layout;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    boleto.GerarRemessaStream(15, buffer);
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

QStringList Retorno400(const QStringList& detalhes)
{
    QString h = Linha(400);
    Put(h, 1, QStringLiteral("02RETORNO01COBRANCA"));
    Put(h, 27, QStringLiteral("00019000123456123456JOSE DA SILVA"));
    Put(h, 77, QStringLiteral("097"));
    Put(h, 95, QStringLiteral("0603240000042"));
    Put(h, 150, QStringLiteral("1234567"));
    QString t = Linha(400);
    Put(t, 1, QStringLiteral("9"));
    return QStringList{h} + detalhes + QStringList{t};
}

} // namespace

TEST(BancoCredisis, NossoNumeroDigitAndBarcode)
{
    TDODaBoleto boleto;
    TDODaBancoCredisis& credisis = Credisis(boleto);
    const struct {
        const char* nosso;
        int soma;
        const char* digito;
    } casos[] = {{"000123", 16, "6"}, {"000006", 12, "0"}, {"123456", 77, "1"}, {"000000", 0, "1"}};
    for (const auto& c : casos) {
        TDODaTitulo& t = Titulo(boleto, c.nosso, 1);
        EXPECT_EQ(credisis.CalcularDigitoNossoNumero(t), QLatin1String(c.digito)) << c.nosso;
        EXPECT_EQ(credisis.CalcDigito.SomaDigitos(), c.soma) << c.nosso;
    }
    TDODaTitulo& t = Titulo(boleto, "000123", 150.50);
    EXPECT_EQ(boleto.Banco().NossoNumeroFormatado(t), QStringLiteral("09760001123456000123"));
    EXPECT_EQ(boleto.Banco().CodigoBarras44(t), QStringLiteral("09793101600000150500000009760001123456000123"));
    EXPECT_EQ(boleto.Banco().AgenciaCodigoCedenteFormatado(t), QStringLiteral("0001-9/12345-6"));
    EXPECT_EQ(boleto.Banco().CarteiraFormatada(t), QStringLiteral("01"));
    boleto.Cedente().Modalidade = QStringLiteral("019");
    EXPECT_EQ(boleto.Banco().CarteiraFormatada(t), QStringLiteral("01/019"));

    // Longer agency and convênio keep their first digits.
    boleto.Cedente().Convenio = QStringLiteral("1234567");
    EXPECT_EQ(boleto.Banco().NossoNumeroFormatado(t).mid(8, 6), QStringLiteral("123456"));
    // A slip without a nosso número has no barcode.
    TDODaTitulo& vazio = boleto.AdicionarTitulo();
    EXPECT_THROW(boleto.Banco().CodigoBarras44(vazio), platform::Exception);
}

TEST(BancoCredisis, CodeTablesFollowTheLayout)
{
    TDODaBoleto boleto;
    TDODaBancoCredisis& c = Credisis(boleto);
    boleto.LayoutRemessa = TDODaLayoutRemessa::c400;
    EXPECT_EQ(c.CodigoParaTipoOcorrencia(3), T::toRetornoComandoRecusado);
    EXPECT_EQ(c.DescricaoTipoOcorrencia(T::toRetornoComandoRecusado), QStringLiteral("03-Comando recusado"));
    EXPECT_EQ(c.CodigoParaTipoOcorrencia(97), T::toRetornoDespesasSustacaoProtesto);
    EXPECT_EQ(c.CodigoParaTipoOcorrencia(46), T::toRetornoChequePendenteCompensacao);
    EXPECT_EQ(c.CodigoParaTipoOcorrencia(50), T::toRetornoOutrasOcorrencias);
    EXPECT_EQ(c.TipoOcorrenciaParaCodigo(T::toRetornoLiquidadoSaldoRestante), QStringLiteral("08"));
    EXPECT_EQ(c.TipoOcorrenciaParaCodigo(T::toRetornoRegistroRecusado), QStringLiteral("03"));
    EXPECT_EQ(c.DescricaoTipoOcorrencia(c.CodigoParaTipoOcorrencia(0)), QStringLiteral("02-Confirmação de Entrada de Título"));
    EXPECT_EQ(c.DescricaoMotivoRejeicao(T::toRetornoComandoRecusado, 67), QStringLiteral("66-Título/carne rejeitado"));
    EXPECT_EQ(c.DescricaoMotivoRejeicao(T::toRetornoBaixaAutomatica, 15), QStringLiteral("15-Protestado"));
    EXPECT_TRUE(c.DescricaoMotivoRejeicao(T::toRetornoBaixaAutomatica, 1).isEmpty());
    EXPECT_TRUE(c.DescricaoMotivoRejeicao(T::toRetornoLiquidado, 6).isEmpty());

    boleto.LayoutRemessa = TDODaLayoutRemessa::c240;
    EXPECT_EQ(c.CodigoParaTipoOcorrencia(3), T::toRetornoRegistroRecusado);
    EXPECT_EQ(c.DescricaoTipoOcorrencia(T::toRetornoRegistroRecusado), QStringLiteral("03 – Entrada Rejeitada"));
    EXPECT_EQ(c.CodigoParaTipoOcorrencia(50), T::toRetornoChequePendenteCompensacao);
    EXPECT_EQ(c.TipoOcorrenciaParaCodigo(T::toRetornoLiquidadoSaldoRestante), QStringLiteral("02"));
    EXPECT_EQ(c.DescricaoMotivoRejeicao(T::toRetornoBaixaAutomatica, 15), QStringLiteral("15-Título Excluído"));
    EXPECT_EQ(c.DescricaoMotivoRejeicao(T::toRetornoBaixaAutomatica, 1), QStringLiteral("Por saldo"));
    EXPECT_EQ(c.DescricaoMotivoRejeicao(T::toRetornoLiquidado, 6), QStringLiteral("Por meio eletronico"));
    EXPECT_EQ(c.DescricaoMotivoRejeicao(T::toRetornoRegistroRecusado, 29),
              QStringLiteral("Valor do desconto maior ou igual ao valor do titulo "));
    EXPECT_EQ(c.DescricaoMotivoRejeicao(T::toRetornoRegistroConfirmado, 11), QStringLiteral("11-Por via convencional"));
    EXPECT_TRUE(c.DescricaoMotivoRejeicao(T::toRetornoDadosAlterados, 1).isEmpty());

    // Every code with a text reads back into a kind whose code is that code again.
    for (const auto layout : {TDODaLayoutRemessa::c240, TDODaLayoutRemessa::c400}) {
        boleto.LayoutRemessa = layout;
        for (int codigo = 1; codigo < 100; ++codigo) {
            const T tipo = c.CodigoParaTipoOcorrencia(codigo);
            if (tipo != T::toRetornoOutrasOcorrencias) {
                EXPECT_EQ(c.TipoOcorrenciaParaCodigo(tipo).toInt(), codigo) << codigo;
            }
        }
    }
}

TEST(BancoCredisis, Cnab400RemittanceVariants)
{
    const struct {
        const char *convenio, *nosso, *carteira;
        int coluna;
        const char* campo;
    } casos[] = {
        {"1234", "000123", "1", 63, "123400001236"},
        {"123456", "000123", "1", 63, "123456000126"},
        {"1234567", "000123", "1", 64, "00001234567000123"},
        {"1234", "000123", "11", 63, "00000000000 "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.convenio);
        TDODaBoleto boleto;
        Credisis(boleto, c.convenio);
        Titulo(boleto, c.nosso, 10).SetCarteira(QLatin1String(c.carteira));
        const QStringList l = Remessa(boleto, TDODaLayoutRemessa::c400);
        ASSERT_EQ(l.size(), 4);
        EXPECT_EQ(l.at(1).mid(c.coluna - 1, int(strlen(c.campo))), QLatin1String(c.campo));
        EXPECT_EQ(l.at(1).left(1), QString::fromLatin1(c.coluna == 64 ? "7" : "1"));
        EXPECT_TRUE(l.at(2).startsWith(QStringLiteral("599")));
        EXPECT_EQ(l.at(3).mid(394), QStringLiteral("000004"));
        if (c.coluna == 64) {
            EXPECT_EQ(QString(l.at(0).mid(40, 6) + l.at(0).mid(129, 7)), QStringLiteral("0000001234567"));
        }
    }
}

TEST(BancoCredisis, Cnab400DetailInstructionsAndFine)
{
    TDODaBoleto boleto;
    Credisis(boleto);
    TDODaTitulo& semProtesto = Titulo(boleto, "1", 10);
    semProtesto.Instrucao2 = QStringLiteral("5");
    semProtesto.EspecieDoc = QStringLiteral("DM");
    semProtesto.ValorDesconto = platform::Currency(1);
    TDODaTitulo& protesto = Titulo(boleto, "2", 10);
    protesto.SetDataProtesto(QDate(2025, 3, 20));
    protesto.EspecieDoc = QStringLiteral("DMI");
    protesto.PercentualMulta = 2;
    protesto.DataMoraJuros = QDate(2025, 3, 11);
    TDODaTitulo& carteira = Titulo(boleto, "3", 10);

    carteira.SetCarteira(QStringLiteral("AB"));
    EXPECT_TRUE(MessageOf<platform::Exception>([&] { Remessa(boleto, TDODaLayoutRemessa::c400); }).contains(u"'AB'"));
    carteira.SetCarteira(QStringLiteral("1"));

    const QStringList l = Remessa(boleto, TDODaLayoutRemessa::c400);
    ASSERT_EQ(l.size(), 8);
    EXPECT_EQ(l.at(1).mid(156, 4), QStringLiteral("0705"));
    EXPECT_EQ(semProtesto.Instrucao1, QStringLiteral("07"));
    EXPECT_EQ(l.at(1).mid(147, 2), QStringLiteral("DM"));
    EXPECT_EQ(l.at(1).mid(173, 6), QStringLiteral("777777"));
    EXPECT_EQ(l.at(1).mid(391, 2), QStringLiteral("  "));
    EXPECT_EQ(l.at(3).mid(156, 4), QStringLiteral("0600"));
    EXPECT_EQ(l.at(3).mid(391, 2), QStringLiteral("10"));
    EXPECT_EQ(l.at(3).mid(147, 2), QStringLiteral("03"));
    EXPECT_EQ(l.at(4).left(22), QStringLiteral("5992110325000000000200"));
    EXPECT_EQ(l.at(4).mid(394), QStringLiteral("000005"));
    EXPECT_EQ(l.at(2).left(22), QStringLiteral("5999000000000000000000"));
}

TEST(BancoCredisis, Cnab240Remittance)
{
    TDODaBoleto boleto;
    Credisis(boleto);
    boleto.Cedente().SetAgencia(QStringLiteral("1234"));
    boleto.Cedente().SetConta(QStringLiteral("000000012345"));
    TDODaTitulo& a = Titulo(boleto, "1", 10);
    a.EspecieDoc = QStringLiteral("DMI");
    a.ValorMoraJuros = 1.5;
    a.ValorDesconto = platform::Currency(10);
    a.SetDataProtesto(QDate(2025, 3, 15));
    a.Sacado().CEP = QStringLiteral("01310-100");
    TDODaTitulo& b = Titulo(boleto, "2", 10);
    b.ValorDesconto2 = platform::Currency(10);
    b.PercentualMulta = 2;
    b.DataMulta = QDate(2025, 3, 11);

    const QStringList l = Remessa(boleto, TDODaLayoutRemessa::c240);
    ASSERT_EQ(l.size(), 10);
    // Accents go before upper-casing in the file header; the lot header keeps the name as it is.
    EXPECT_EQ(l.at(0).mid(72, 30), QStringLiteral("JOSE DA SILVA").leftJustified(30));
    EXPECT_EQ(l.at(1).mid(73, 30), QStringLiteral("José da Silva").leftJustified(30));
    EXPECT_EQ(l.at(0).mid(32, 39), QStringLiteral("00000000000000123456") + QStringLiteral("01234 0000000123456"));
    EXPECT_EQ(QString(l.at(0).mid(157, 6) + l.at(1).mid(183, 8)), QStringLiteral("00001500000015"));
    EXPECT_EQ(QString(l.at(2).mid(8, 6) + l.at(7).mid(8, 6)), QStringLiteral("00001P00006R"));
    EXPECT_EQ(l.at(2).mid(106, 2), QStringLiteral("03"));
    EXPECT_EQ(a.EspecieDoc, QStringLiteral("03"));
    EXPECT_EQ(l.at(2).mid(117, 24), QStringLiteral("1") + QStringLiteral("00000000") + QStringLiteral("000000000015000"));
    EXPECT_EQ(l.at(2).mid(141, 24), QStringLiteral("3") + QStringLiteral("00000000") + QStringLiteral("000000000100000"));
    EXPECT_EQ(l.at(2).mid(220, 3), QStringLiteral("305")); // a new slip says "do not protest"
    EXPECT_EQ(l.at(3).mid(128, 8), QStringLiteral("01310100"));
    EXPECT_EQ(l.at(7).mid(26, 15), QStringLiteral("000000000001000"));
    EXPECT_EQ(l.at(4).mid(26, 15), QString(15, u' '));
    EXPECT_EQ(l.at(7).mid(65, 24), QStringLiteral("211032025000000000020000"));
    EXPECT_EQ(l.at(4).mid(65, 24), QStringLiteral("1        000000000000000"));
    EXPECT_EQ(l.at(8).mid(17, 6), QStringLiteral("000008"));
    EXPECT_EQ(l.at(9).mid(23, 6), QStringLiteral("000010"));
    // The same object writes the next file from the first slip again.
    EXPECT_EQ(Remessa(boleto, TDODaLayoutRemessa::c240).at(2).mid(8, 6), QStringLiteral("00001P"));
}

TEST(BancoCredisis, Cnab400ReturnVariants)
{
    QString seis = Linha(400), sete = Linha(400);
    Put(seis, 1, QStringLiteral("1"));
    Put(seis, 38, QStringLiteral("PED-6"));
    Put(seis, 63, QStringLiteral("00000000123"));
    Put(seis, 81, QStringLiteral("01"));
    Put(seis, 107, QStringLiteral("0106150324"));
    Put(seis, 153, QStringLiteral("0000000001000"));
    Put(seis, 176, QStringLiteral("000000"));
    Put(sete, 1, QStringLiteral("7"));
    Put(sete, 39, QStringLiteral("PED-7"));
    Put(sete, 71, QStringLiteral("1234567890"));
    Put(sete, 87, QStringLiteral("  "));
    Put(sete, 107, QStringLiteral("0103150324"));
    Put(sete, 176, QStringLiteral("160324"));

    {
        TDODaBoleto boleto;
        TDODaBancoCredisis& c = Credisis(boleto);
        Ler(boleto, Retorno400({seis, sete}));
        ASSERT_EQ(boleto.ListadeBoletosCount(), 1);
        TDODaTitulo& t = boleto.ListadeBoletos(0);
        EXPECT_EQ(t.NossoNumero(), QStringLiteral("00000000123"));
        EXPECT_EQ(t.CodigoLiquidacao, QStringLiteral("6"));
        EXPECT_EQ(t.CodigoLiquidacaoDescricao, QStringLiteral("06-Liquidação Normal"));
        EXPECT_EQ(t.DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("01-Liquidação normal")});
        EXPECT_FALSE(t.DataCredito.isValid());
        EXPECT_EQ(boleto.NumeroArquivo, 42);
        EXPECT_EQ(c.TamanhoMaximoNossoNum, 6);
        // Blanks as the motive of an occurrence 2 to 10 stop the six-digit reading; the width
        // comes back and the slips read before stay.
        QString recusado = seis;
        Put(recusado, 81, QStringLiteral("  "));
        Put(recusado, 109, QStringLiteral("03"));
        EXPECT_THROW(Ler(boleto, Retorno400({recusado})), platform::Exception);
        EXPECT_EQ(c.TamanhoMaximoNossoNum, 6);
        EXPECT_EQ(boleto.ListadeBoletosCount(), 1);
    }
    {
        TDODaBoleto boleto;
        TDODaBancoCredisis& c = Credisis(boleto, "1234567");
        Ler(boleto, Retorno400({seis, sete}));
        ASSERT_EQ(boleto.ListadeBoletosCount(), 2);
        TDODaTitulo& t = boleto.ListadeBoletos(1);
        EXPECT_EQ(t.NossoNumero(), QStringLiteral("00000000001234567890"));
        EXPECT_EQ(t.OcorrenciaOriginal().Tipo, T::toRetornoComandoRecusado);
        EXPECT_EQ(t.MotivoRejeicaoComando, QStringList{QStringLiteral("  ")});
        EXPECT_EQ(t.DataCredito, QDate(2024, 3, 16));
        EXPECT_EQ(c.TamanhoMaximoNossoNum, 6);
    }
}

TEST(BancoCredisis, RefusedReturns)
{
    TDODaBoleto boleto;
    TDODaBancoCredisis& c = Credisis(boleto);
    Titulo(boleto, "1", 1);
    // The layout's own bank check (the component stops other banks' files before it).
    QStringList outro = Retorno400({});
    Put(outro[0], 77, QStringLiteral("001"));
    boleto.NomeArqRetorno = QStringLiteral("RET.TXT");
    boleto.LayoutRemessa = TDODaLayoutRemessa::c400;
    EXPECT_EQ(MessageOf<platform::Exception>([&] { boleto.Banco().LerArquivoRetornoCNAB400(outro); }),
              QStringLiteral("RET.TXTnão é um arquivo de retorno do CrediSIS"));
    EXPECT_EQ(c.TamanhoMaximoNossoNum, 6);

    QStringList cortado = Retorno400({});
    cortado.removeLast();
    EXPECT_EQ(MessageOf<EDODaBoleto>([&] { Ler(boleto, cortado); }),
              QStringLiteral("RET.TXT: a última linha não é o trailer do arquivo de retorno"));
    QStringList conta = Retorno400({});
    Put(conta[0], 32, QStringLiteral("99999999"));
    EXPECT_THROW(Ler(boleto, conta), EDODaBoleto);
    EXPECT_EQ(boleto.ListadeBoletosCount(), 1);
    // Header and trailer only: the list empties.
    Ler(boleto, Retorno400({}));
    EXPECT_EQ(boleto.ListadeBoletosCount(), 0);
}

TEST(BancoCredisis, Cnab240Return)
{
    TDODaBoleto boleto;
    Credisis(boleto);
    QString h = Linha(240), lote = Linha(240), lt = Linha(240), ft = Linha(240);
    Put(h, 1, QStringLiteral("09700000"));
    Put(h, 18, QStringLiteral("111222333000181000012345"));
    Put(h, 143, QStringLiteral("20603202400000000042"));
    Put(lote, 1, QStringLiteral("09700011"));
    Put(lt, 1, QStringLiteral("09700015"));
    Put(ft, 1, QStringLiteral("09799999"));
    auto segmento = [](const char* seg, const char* codigo) {
        QString s = Linha(240);
        Put(s, 1, QStringLiteral("0970001300001"));
        Put(s, 14, QLatin1String(seg));
        Put(s, 16, QLatin1String(codigo));
        return s;
    };
    QString u0 = segmento("U", "06");
    Put(u0, 78, QStringLiteral("000000000099999"));
    QString t1 = segmento("T", "06");
    Put(t1, 52, QStringLiteral("0001231"));
    Put(t1, 74, QStringLiteral("10032025000000000012345"));
    Put(t1, 214, QStringLiteral("01    00"));
    QString u1 = segmento("U", "06");
    Put(u1, 78, QStringLiteral("000000000012345"));
    Put(u1, 138, QStringLiteral("0000000031022025"));
    QString t2 = segmento("T", "03");
    Put(t2, 52, QStringLiteral("000002"));
    Put(t2, 59, QStringLiteral("NF-2"));

    Ler(boleto, {h, lote, u0, t1, u1, t2, lt, ft});
    EXPECT_EQ(boleto.NumeroArquivo, 42);
    EXPECT_EQ(boleto.DataArquivo, QDate(2024, 3, 6));
    EXPECT_EQ(boleto.Cedente().TipoInscricao, TDODaPessoaCedente::pFisica);
    ASSERT_EQ(boleto.ListadeBoletosCount(), 2);
    TDODaTitulo& a = boleto.ListadeBoletos(0);
    EXPECT_EQ(a.OcorrenciaOriginal().Tipo, T::toRetornoLiquidado);
    EXPECT_EQ(a.MotivoRejeicaoComando, QStringList({"01", "00"}));
    EXPECT_EQ(a.DescricaoMotivoRejeicaoComando.first(), QStringLiteral("Por saldo"));
    EXPECT_EQ(a.NumeroDocumento, QStringLiteral("000123"));
    EXPECT_EQ(a.ValorDocumento(), platform::Currency::FromString(QStringLiteral("123.45"), u'.'));
    EXPECT_EQ(a.ValorRecebido, platform::Currency::FromString(QStringLiteral("123.45"), u'.'));
    EXPECT_FALSE(a.DataOcorrencia.isValid());
    EXPECT_FALSE(a.DataCredito.isValid());
    TDODaTitulo& b = boleto.ListadeBoletos(1);
    EXPECT_EQ(b.NumeroDocumento.trimmed(), QStringLiteral("NF-2"));
    EXPECT_EQ(b.ValorRecebido, platform::Currency());

    // Another payee's document is refused; punctuation does not count.
    Put(h, 19, QStringLiteral("33000167000101"));
    EXPECT_EQ(MessageOf<EDODaBoleto>([&] { Ler(boleto, {h, lote, t1, lt, ft}); }),
              QStringLiteral("CNPJ\\CPF do arquivo inválido"));
    EXPECT_EQ(boleto.ListadeBoletosCount(), 2);
    boleto.LeCedenteRetorno = true;
    Put(h, 18, QStringLiteral("2"));
    Ler(boleto, {h, lote, t1, lt, ft});
    EXPECT_EQ(boleto.Cedente().Convenio, QStringLiteral("12345"));
    EXPECT_EQ(boleto.Cedente().CNPJCPF(), QStringLiteral("33.000.167/0001-01"));

    // Hostile input: an amount with anything but digits is refused, not read as some other value.
    Put(t1, 82, QStringLiteral("-00000000012345"));
    EXPECT_THROW(Ler(boleto, {h, lote, t1, lt, ft}), EDODaBoleto);
    Put(h, 1, QStringLiteral("104"));
    boleto.LayoutRemessa = TDODaLayoutRemessa::c240;
    EXPECT_EQ(MessageOf<platform::Exception>([&] { boleto.Banco().LerArquivoRetornoCNAB240({h, ft}); }),
              QStringLiteral("RET.TXTnão é um arquivo de retorno do CrediSIS"));
}
