// Banco da Amazônia (bank 3): the nosso número by carteira and convênio, its check digit, the
// remittance file name, the return readers and the code book.
#include "doda/banking/banks/DODaBancoAmazonia.h"
#include "doda/banking/boleto/DODaBoleto.h"
#include "platform/base/Exceptions.h"
#include "BancoTeste.h"
#include "support/message_of.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace doda;
using doda::teste::Put;
using T = TDODaTipoOcorrencia;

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

TEST(BancoAmazonia, CodeBookFollowsTheLayout)
{
    TDODaBoleto boleto;
    TDODaBancoAmazonia& a = Amazonia(boleto, "1234");
    const auto c240 = TDODaLayoutRemessa::c240;
    const auto c400 = TDODaLayoutRemessa::c400;
    const struct {
        TDODaLayoutRemessa layout;
        int codigo;
        T tipo;
    } codigos[] = {
        {c240, 24, T::toRetornoRetiradoDeCartorio}, {c400, 24, T::toRetornoProtestoSustado},
        {c240, 15, T::toRetornoBaixadoFrancoPagamento}, {c400, 15, T::toRetornoLiquidadoEmCartorio},
        {c400, 9, T::toRetornoOutrasOcorrencias},   {c240, 44, T::toRetornoChequeDevolvido},
        {c400, 2, T::toRetornoRegistroConfirmado},  {c240, 99, T::toRetornoOutrasOcorrencias},
    };
    for (const auto& c : codigos) {
        SCOPED_TRACE(c.codigo);
        boleto.LayoutRemessa = c.layout;
        EXPECT_EQ(a.CodigoParaTipoOcorrencia(c.codigo), c.tipo);
    }
    const struct {
        TDODaLayoutRemessa layout;
        T tipo;
        const char *codigo, *texto;
    } textos[] = {
        {c400, T::toRetornoOutrasOcorrencias, "02", "02-Confirmação de Entrada de Título"},
        {c400, T::toRetornoLiquidadoPorConta, "07", "07-Liquidação por Conta"},
        {c240, T::toRetornoLiquidadoPorConta, "02", "02 – Entrada confirmada"},
        {c240, T::toRetornoLiquidado, "06", "06 – Liquidação"},
        {c400, T::toRetornoLiquidado, "06", "06-Liquidação Normal"},
    };
    for (const auto& t : textos) {
        SCOPED_TRACE(t.texto);
        boleto.LayoutRemessa = t.layout;
        EXPECT_EQ(a.TipoOcorrenciaParaCodigo(t.tipo), QLatin1String(t.codigo));
        EXPECT_EQ(a.DescricaoTipoOcorrencia(t.tipo), QString::fromUtf8(t.texto));
    }
    const struct {
        TDODaLayoutRemessa layout;
        T tipo;
        int motivo;
        const char* texto;
    } motivos[] = {
        {c400, T::toRetornoComandoRecusado, 67, "66-Título/carne rejeitado"},
        {c400, T::toRetornoComandoRecusado, 73, "73–Numero do controle do participante inválido"},
        {c400, T::toRetornoComandoRecusado, 78, ""},
        {c400, T::toRetornoComandoRecusado, -1, ""},
        {c240, T::toRetornoBaixado, 15, "15-Título Excluído"},
        {c400, T::toRetornoBaixado, 15, "15-Protestado"},
        {c400, T::toRetornoDebitoEmConta, 0, "00-Solicitada pelo cliente"},
        {c240, T::toRetornoTituloPagoEmCheque, 9, "09-Liquidação em cartório"},
        {c240, T::toRetornoDebitoTarifas, 20, "20-Tarifa Sobre Emissão de Bloqueto Pré-Emitido pelo Banco"},
        {c240, T::toRetornoTipoCobrancaAlterado, 52, "52-Reembolso de título vendor ou descontado"},
        {c240, T::toRetornoProtestado, 1, ""},
    };
    for (const auto& m : motivos) {
        SCOPED_TRACE(m.motivo);
        boleto.LayoutRemessa = m.layout;
        EXPECT_EQ(a.DescricaoMotivoRejeicao(m.tipo, m.motivo), QString::fromUtf8(m.texto));
    }
}

namespace {

QString Header240()
{
    QString h(240, u' ');
    Put(h, 1, QStringLiteral("00300000"));
    Put(h, 18, QStringLiteral("2"));
    Put(h, 19, QStringLiteral("11222333000181"));
    Put(h, 33, QStringLiteral("00000000000000123456"));
    Put(h, 53, QStringLiteral("001234"));
    Put(h, 59, QStringLiteral("0000000123456"));
    Put(h, 73, QStringLiteral("PADARIA"));
    Put(h, 143, QStringLiteral("2"));
    Put(h, 144, QStringLiteral("05032024"));
    Put(h, 158, QStringLiteral("000077"));
    return h;
}

QString Segmento240(const QString& tipo, const QString& codigo)
{
    QString l(240, u' ');
    Put(l, 1, QStringLiteral("00300013"));
    Put(l, 14, tipo);
    Put(l, 16, codigo);
    return l;
}

QString T240(const QString& codigo, const QString& motivos, int inicioNosso = 38,
             const QString& nosso = QStringLiteral("0000000000000123"), const QString& carteira = QStringLiteral("2"))
{
    QString l = Segmento240(QStringLiteral("T"), codigo);
    Put(l, inicioNosso, nosso);
    Put(l, 58, carteira);
    Put(l, 59, QStringLiteral("NF-1"));
    Put(l, 74, QStringLiteral("05042024000000000010000"));
    Put(l, 106, QStringLiteral("PED-1"));
    Put(l, 199, QStringLiteral("000000000000250"));
    Put(l, 214, motivos);
    return l;
}

QStringList Retorno240(const QStringList& detalhes)
{
    QString lt = Segmento240(QString(), QString());
    Put(lt, 8, QStringLiteral("5"));
    QString at(240, u' ');
    Put(at, 1, QStringLiteral("00399999"));
    return QStringList{Header240()} + detalhes + QStringList{lt, at};
}

} // namespace

TEST(BancoAmazonia, Cnab240ReturnReadsSegmentsTU)
{
    TDODaBoleto boleto;
    TDODaBancoAmazonia& a = Amazonia(boleto, "1234");
    boleto.Cedente().SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    boleto.LayoutRemessa = TDODaLayoutRemessa::c240;
    QString u = Segmento240(QStringLiteral("U"), QStringLiteral("06"));
    Put(u, 18, QStringLiteral("000000000000150"));
    Put(u, 78, QStringLiteral("000000000010150"));
    Put(u, 138, QStringLiteral("0604202400000000"));
    QString semVencimento = T240(QStringLiteral("03"), QStringLiteral("  03    05"));
    Put(semVencimento, 74, QStringLiteral("00000000"));
    QString dia32 = T240(QStringLiteral("02"), QString());
    Put(dia32, 74, QStringLiteral("32042024"));
    a.LerArquivoRetornoCNAB240(Retorno240({u, T240(QStringLiteral("06"), QString()), u, semVencimento, dia32}));
    EXPECT_EQ(a.TamanhoMaximoNossoNum, 16);
    EXPECT_EQ(boleto.NumeroArquivo, 77);
    EXPECT_EQ(boleto.DataArquivo, QDate(2024, 3, 5));
    EXPECT_EQ(boleto.Cedente().TipoInscricao, TDODaPessoaCedente::pJuridica);
    ASSERT_EQ(boleto.ListadeBoletosCount(), 3);

    TDODaTitulo& pago = boleto.ListadeBoletos(0);
    EXPECT_EQ(pago.OcorrenciaOriginal().Tipo, T::toRetornoLiquidado);
    EXPECT_EQ(pago.Carteira(), QStringLiteral("002"));
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("0000000000000123"));
    EXPECT_EQ(pago.SeuNumero.trimmed(), QStringLiteral("PED-1"));
    EXPECT_EQ(pago.Vencimento(), QDate(2024, 4, 5));
    EXPECT_EQ(pago.ValorDocumento(), platform::Currency(100));
    EXPECT_EQ(pago.ValorDespesaCobranca, platform::Currency(2.5));
    EXPECT_EQ(pago.ValorRecebido, platform::Currency(101.5));
    EXPECT_DOUBLE_EQ(pago.ValorMoraJuros, 1.5);
    EXPECT_EQ(pago.DataOcorrencia, QDate(2024, 4, 6));
    EXPECT_FALSE(pago.DataCredito.isValid());

    TDODaTitulo& recusado = boleto.ListadeBoletos(1); // no segment U: its values stay at zero
    EXPECT_FALSE(recusado.Vencimento().isValid());
    EXPECT_EQ(recusado.ValorRecebido, platform::Currency());
    EXPECT_EQ(recusado.MotivoRejeicaoComando, (QStringList{QStringLiteral("03"), QStringLiteral("05")}));
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando.size(), 2);
    EXPECT_FALSE(boleto.ListadeBoletos(2).Vencimento().isValid());

    // A six-character convênio moves the nosso número to columns 44 to 63 (over the carteira
    // column 58 and the start of the document number).
    boleto.Cedente().Convenio = QStringLiteral("123456");
    QString seis = T240(QStringLiteral("06"), QString(), 44, QStringLiteral("00000000000000"), QStringLiteral("1"));
    Put(seis, 59, QStringLiteral("23456"));
    a.LerArquivoRetornoCNAB240(Retorno240({seis}));
    ASSERT_EQ(boleto.ListadeBoletosCount(), 1);
    EXPECT_EQ(boleto.ListadeBoletos(0).NossoNumero(), QStringLiteral("00000000000000123456"));

    // Header and trailer only: an empty list.
    a.LerArquivoRetornoCNAB240(Retorno240({}));
    EXPECT_EQ(boleto.ListadeBoletosCount(), 0);
}

TEST(BancoAmazonia, ReturnFilesRefused)
{
    TDODaBoleto boleto;
    TDODaBancoAmazonia& a = Amazonia(boleto, "1234");
    boleto.NomeArqRetorno = QStringLiteral("RET.TXT");
    boleto.Cedente().SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    boleto.AdicionarTitulo();
    QStringList outro = Retorno240({});
    Put(outro[0], 1, QStringLiteral("001"));
    EXPECT_EQ(MessageOf<EDODaBoleto>([&] { a.LerArquivoRetornoCNAB240(outro); }),
              QStringLiteral("RET.TXTnão é um arquivo de retorno do Banco da Amazônia"));
    QStringList cortado = Retorno240({T240(QStringLiteral("06"), QString())});
    cortado.removeLast();
    EXPECT_TRUE(MessageOf<EDODaBoleto>([&] { a.LerArquivoRetornoCNAB240(cortado); }).startsWith(QStringLiteral("RET.TXT")));
    boleto.Cedente().SetCNPJCPF(QStringLiteral("123.456.789-09"));
    EXPECT_EQ(MessageOf<EDODaBoleto>([&] { a.LerArquivoRetornoCNAB240(Retorno240({})); }),
              QStringLiteral("CNPJ\\CPF do arquivo inválido"));
    EXPECT_EQ(boleto.ListadeBoletosCount(), 1);
    EXPECT_EQ(a.TamanhoMaximoNossoNum, 16);
}

namespace {

QString Header400(const QString& codigo7 = QString())
{
    QString h(400, u' ');
    Put(h, 1, QStringLiteral("02RETORNO01COBRANCA"));
    Put(h, 27, QStringLiteral("01234 00123456"));
    Put(h, 41, QStringLiteral("001234PADARIA"));
    Put(h, 77, QStringLiteral("003"));
    Put(h, 95, QStringLiteral("0503240000088"));
    Put(h, 150, codigo7);
    return h;
}

QString Detalhe400(const QString& registro, bool convenio7, const QString& codigo, const QString& motivo)
{
    QString l(400, u' ');
    Put(l, 1, registro);
    Put(l, convenio7 ? 39 : 38, QStringLiteral("PED-1"));
    Put(l, convenio7 ? 71 : 63, convenio7 ? QStringLiteral("0000000123") : QStringLiteral("00000000123"));
    Put(l, convenio7 ? 87 : 81, motivo);
    Put(l, 107, QStringLiteral("11") + codigo + QStringLiteral("060424NF-1"));
    Put(l, 147, QStringLiteral("0504240000000010000"));
    Put(l, 176, QStringLiteral("0000000000250"));
    Put(l, 254, QStringLiteral("0000000009750"));
    return l;
}

QString Trailer400()
{
    QString t(400, u' ');
    Put(t, 1, QStringLiteral("9"));
    return t;
}

} // namespace

TEST(BancoAmazonia, Cnab400ReturnBothConvenioReaders)
{
    TDODaBoleto boleto;
    TDODaBancoAmazonia& a = Amazonia(boleto, "1234");
    boleto.LayoutRemessa = TDODaLayoutRemessa::c400;
    QString credito = Detalhe400(QStringLiteral("1"), false, QStringLiteral("06"), QStringLiteral("07"));
    Put(credito, 176, QStringLiteral("080424"));
    a.LerArquivoRetornoCNAB400({Header400(), credito, Detalhe400(QStringLiteral("7"), false, QStringLiteral("02"), QStringLiteral("00")),
                                Detalhe400(QStringLiteral("1"), false, QStringLiteral("03"), QStringLiteral("19")), Trailer400()});
    EXPECT_EQ(a.TamanhoMaximoNossoNum, 16);
    EXPECT_EQ(boleto.NumeroArquivo, 88);
    EXPECT_EQ(boleto.DataArquivo, QDate(2024, 3, 5));
    ASSERT_EQ(boleto.ListadeBoletosCount(), 2); // record "7" belongs to the seven-character reader

    TDODaTitulo& pago = boleto.ListadeBoletos(0);
    EXPECT_EQ(pago.OcorrenciaOriginal().Tipo, T::toRetornoLiquidado);
    EXPECT_EQ(pago.CodigoPagamentoRetorno, QStringLiteral("6"));
    EXPECT_EQ(pago.DescricaoPagamentoRetorno, QStringLiteral("06-Liquidação Normal"));
    EXPECT_EQ(pago.MotivoRejeicaoComando, QStringList{QStringLiteral("07")});
    EXPECT_EQ(pago.DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("07-Liquidação na apresentação")});
    EXPECT_EQ(pago.Carteira(), QStringLiteral("011"));
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("0000000000000123"));
    EXPECT_EQ(pago.DataOcorrencia, QDate(2024, 4, 6));
    EXPECT_EQ(pago.Vencimento(), QDate(2024, 4, 5));
    EXPECT_EQ(pago.ValorDocumento(), platform::Currency(100));
    EXPECT_EQ(pago.ValorRecebido, platform::Currency(97.5));
    EXPECT_EQ(pago.ValorDespesaCobranca, platform::Currency(2.5));
    EXPECT_EQ(pago.DataCredito, QDate(2024, 4, 8));
    EXPECT_FALSE(boleto.ListadeBoletos(1).DataCredito.isValid()); // six zeros are not read
    EXPECT_EQ(boleto.ListadeBoletos(1).MotivoRejeicaoComando, QStringList{QStringLiteral("19")});

    // The six-character reader converts the motive strictly.
    EXPECT_EQ(MessageOf<platform::Exception>([&] {
                  a.LerArquivoRetornoCNAB400({Header400(), Detalhe400(QStringLiteral("1"), false, QStringLiteral("03"), QStringLiteral("X1")),
                                              Trailer400()});
              }),
              QStringLiteral("'X1' is not a valid integer value"));
    EXPECT_EQ(a.TamanhoMaximoNossoNum, 16);

    // Seven characters: records "7" and "1", nosso número in 71-80, motive in 87-88 (not a number: 0).
    boleto.Cedente().Convenio = QStringLiteral("1234567");
    boleto.LeCedenteRetorno = true;
    a.LerArquivoRetornoCNAB400({Header400(QStringLiteral("7654321")),
                                Detalhe400(QStringLiteral("7"), true, QStringLiteral("06"), QStringLiteral("X1")),
                                Detalhe400(QStringLiteral("1"), true, QStringLiteral("05"), QStringLiteral("01")), Trailer400()});
    ASSERT_EQ(boleto.ListadeBoletosCount(), 2);
    EXPECT_EQ(boleto.Cedente().Convenio, QStringLiteral("7654321"));
    EXPECT_EQ(boleto.Cedente().CodigoCedente, QStringLiteral("7654321"));
    EXPECT_EQ(boleto.ListadeBoletos(0).CodigoPagamentoRetorno, QStringLiteral("06"));
    EXPECT_EQ(boleto.ListadeBoletos(0).MotivoRejeicaoComando, QStringList{QStringLiteral("X1")});
    EXPECT_EQ(boleto.ListadeBoletos(1).OcorrenciaOriginal().Tipo, T::toRetornoLiquidadoSemRegistro);
    EXPECT_EQ(boleto.ListadeBoletos(1).DescricaoMotivoRejeicaoComando,
              QStringList{QStringLiteral("01-Liquidação normal")});
    EXPECT_EQ(a.TamanhoMaximoNossoNum, 16);
}
