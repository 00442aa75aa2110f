// Pefisa (bank 174): the "P" digit, the free field and printed fields, the 710-character detail
// and its message record, CNAB 240 refused, the return reader's checks and motives, the tables.
#include "doda/banking/banks/DODaBancoPefisa.h"
#include "doda/banking/boleto/DODaBoleto.h"
#include "BancoTeste.h"
#include "support/message_of.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace doda;
using doda::teste::Put;
using T = TDODaTipoOcorrencia;

namespace {

TDODaBancoClass& Pefisa(TDODaBoleto& boleto)
{
    boleto.Banco().SetTipoCobranca(TDODaTipoCobranca::cobBancoPefisa);
    TDODaCedente& c = boleto.Cedente();
    c.Nome = QStringLiteral("Padaria");
    c.SetAgencia(QStringLiteral("1234"));
    c.SetConta(QStringLiteral("12345"));
    c.ContaDigito = QStringLiteral("6");
    c.CodigoCedente = QStringLiteral("1234567");
    c.CodigoTransmissao = QStringLiteral("123456");
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    boleto.Relogio = [] { return QDateTime(QDate(2024, 3, 5), QTime(9, 10, 11)); };
    return boleto.Banco().BancoClass();
}

TDODaTitulo& Titulo(TDODaBoleto& boleto, const QString& nosso)
{
    TDODaTitulo& t = boleto.AdicionarTitulo();
    t.SetCarteira(QStringLiteral("1"));
    t.SetNossoNumero(nosso);
    t.SetVencimento(QDate(2024, 4, 5));
    t.SetValorDocumento(platform::Currency(1000));
    return t;
}

QStringList Detalhe(TDODaBoleto& boleto, TDODaTitulo& t)
{
    QStringList linhas{QStringLiteral("header")};
    boleto.Banco().GerarDetalheRemessaCNAB400(t, linhas);
    return linhas;
}

QString Linha(int largura, std::initializer_list<std::pair<int, QString>> campos)
{
    QString l(largura, u' ');
    for (const auto& [col, texto] : campos)
        Put(l, col, texto);
    return l;
}

void Ler(TDODaBoleto& boleto, const QStringList& linhas)
{
    QBuffer in;
    in.setData((doda::teste::FecharRetorno(linhas).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    in.open(QIODevice::ReadOnly);
    boleto.NomeArqRetorno = QStringLiteral("pefisa.ret");
    boleto.LerRetorno(&in);
}

} // namespace

TEST(BancoPefisa, NossoNumeroDigitFreeFieldAndPrintedFields)
{
    TDODaBoleto boleto;
    TDODaBancoClass& b = Pefisa(boleto);
    // Carteira 01 with the number: remainder 1 gives "P", remainder 0 gives "0", 8 gives 3.
    const struct {
        const char *nosso, *digito;
    } casos[] = {{"3", "P"}, {"8", "0"}, {"1", "3"}};
    for (const auto& c : casos)
        EXPECT_EQ(b.CalcularDigitoNossoNumero(Titulo(boleto, QLatin1String(c.nosso))), QLatin1String(c.digito)) << c.nosso;

    TDODaTitulo& t = boleto.ListadeBoletos(0);
    EXPECT_EQ(boleto.Banco().NossoNumeroFormatado(t), QStringLiteral("0010000000003 P"));
    EXPECT_EQ(boleto.Banco().AgenciaCodigoCedenteFormatado(t), QStringLiteral("1234/1234567"));
    // Beneficiary code, nosso número, carteira and "4" while the beneficiary issues.
    EXPECT_EQ(boleto.Banco().CodigoBarras44(t).mid(19), QStringLiteral("0000012345670000000003014"));
    boleto.Cedente().ResponEmissao = TDODaResponEmissao::tbBancoReemite;
    EXPECT_EQ(boleto.Banco().CodigoBarras44(t).right(1), QStringLiteral("3"));
    EXPECT_EQ(Detalhe(boleto, t).at(1).mid(62, 12), QStringLiteral("00000000003P"));
}

TEST(BancoPefisa, DetailOf710Columns)
{
    TDODaBoleto boleto;
    Pefisa(boleto);
    TDODaTitulo& t = Titulo(boleto, QStringLiteral("42"));
    t.EspecieDoc = QStringLiteral("dm");
    t.NumeroDocumento = QStringLiteral("123");
    t.CodigoMoraJuros = TDODaCodigoJuros::cjTaxaMensal;
    t.ValorMoraJuros = 3;
    t.PercentualMulta = 20;
    t.MultaValorFixo = true;
    t.ValorMinPagamento = platform::Currency();
    t.PercentualMinPagamento = 10;
    t.QtdePagamentoParcial = 3;
    QString d = Detalhe(boleto, t).at(1);
    ASSERT_EQ(d.size(), 710);
    EXPECT_EQ(d.mid(37, 25).trimmed(), QStringLiteral("123"));
    EXPECT_EQ(d.mid(110, 10).trimmed(), QStringLiteral("123"));
    EXPECT_EQ(d.mid(147, 2), QStringLiteral("01"));
    // 3 % a month on 1,000.00 is 1.00 a day.
    EXPECT_EQ(d.mid(160, 13), QStringLiteral("0000000000100"));
    EXPECT_EQ(d.mid(173, 6), QStringLiteral("000000"));
    // A fine of 20.00 on 1,000.00 is 2 %.
    EXPECT_EQ(d.mid(381, 3), QStringLiteral("202"));
    EXPECT_EQ(d.mid(641, 6), QString(6, u' '));
    EXPECT_EQ(d.mid(680, 14), QString(14, u' '));
    EXPECT_EQ(d.mid(708, 2), QStringLiteral("03"));
    EXPECT_EQ(d.mid(394, 6), QStringLiteral("000002"));

    t.EspecieDoc = QStringLiteral("02");
    t.QtdePagamentoParcial = 0;
    t.ValorMinPagamento = platform::Currency(10);
    t.ValorMaxPagamento = platform::Currency(-1);
    t.PercentualMaxPagamento = 50;
    d = Detalhe(boleto, t).at(1);
    EXPECT_EQ(d.mid(147, 2), QStringLiteral("02"));
    EXPECT_EQ(d.mid(680, 27), QStringLiteral("P") + QStringLiteral("0000000001000") + QStringLiteral("0000000005000"));
    EXPECT_EQ(d.mid(708, 2), QStringLiteral("  "));
}

TEST(BancoPefisa, MessageRecordTakesLinesTwoToFive)
{
    TDODaBoleto boleto;
    Pefisa(boleto);
    TDODaTitulo& t = Titulo(boleto, QStringLiteral("42"));
    t.Mensagem = QStringList{QStringLiteral("um")};
    EXPECT_EQ(Detalhe(boleto, t).size(), 2);
    t.Mensagem = QStringList{QStringLiteral("um"), QStringLiteral("dois"), QStringLiteral("três"),
                             QStringLiteral("quatro"), QStringLiteral("cinco"), QStringLiteral("seis")};
    const QStringList linhas = Detalhe(boleto, t);
    ASSERT_EQ(linhas.size(), 3);
    const QString m = linhas.at(2);
    ASSERT_EQ(m.size(), 400);
    EXPECT_EQ(m.mid(0, 5), QStringLiteral("2DOIS"));
    EXPECT_EQ(m.mid(81, 4), QStringLiteral("TRES"));
    EXPECT_EQ(m.mid(241, 5), QStringLiteral("CINCO"));
    EXPECT_FALSE(m.contains(QStringLiteral("SEIS")));
    EXPECT_FALSE(m.contains(QStringLiteral("UM ")));
    EXPECT_EQ(m.mid(394), QStringLiteral("000003"));
}

TEST(BancoPefisa, Cnab240IsRefused)
{
    TDODaBoleto boleto;
    Pefisa(boleto);
    Titulo(boleto, QStringLiteral("1"));
    boleto.LayoutRemessa = TDODaLayoutRemessa::c240;
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    EXPECT_EQ(MessageOf<platform::Exception>([&] { boleto.GerarRemessaStream(1, out); }),
              QStringLiteral("Não implementado CNAB240"));
}

TEST(BancoPefisa, ReturnChecks)
{
    const QString h = Linha(400, {{1, QStringLiteral("02RETORNO01")},
                                  {27, QStringLiteral("00000012345")},
                                  {38, QStringLiteral("6")},
                                  {39, QStringLiteral("ABC")},
                                  {77, QStringLiteral("174")}});
    const QString d = Linha(400, {{1, QStringLiteral("102")},
                                  {4, QStringLiteral("11222333000181")},
                                  {71, QStringLiteral("0000000042")},
                                  {109, QStringLiteral("03")},
                                  {153, QStringLiteral("0000000012345")},
                                  {319, QStringLiteral("0000")}});
    const QString t = Linha(400, {{1, QStringLiteral("9")}});

    TDODaBoleto boleto;
    Pefisa(boleto);
    Ler(boleto, {h, d, t});
    ASSERT_EQ(boleto.ListadeBoletosCount(), 1);
    EXPECT_EQ(boleto.ListadeBoletos(0).MotivoRejeicaoComando, QStringList{QStringLiteral("00")});
    EXPECT_EQ(boleto.ListadeBoletos(0).DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("Sem Motivo")});

    const struct {
        QStringList linhas;
        const char* mensagem;
    } casos[] = {
        {{QString(h).replace(76, 3, QStringLiteral("237")), d, t}, "Arquivo de retorno de banco diferente do Cedente"},
        {{QString(h).replace(26, 11, QStringLiteral("00000099999")), d, t}, "Código da Empresa do arquivo inválido"},
        {{h, d}, "pefisa.ret: a última linha não é o trailer do arquivo de retorno"},
        // A motive that is no number is refused, never read as another code.
        {{h, QString(d).replace(318, 2, QStringLiteral("X1")), t}, nullptr},
    };
    for (const auto& c : casos) {
        const QString mensagem = MessageOf<platform::Exception>([&] { Ler(boleto, c.linhas); });
        if (c.mensagem) {
            EXPECT_EQ(mensagem, QString::fromUtf8(c.mensagem));
        }
    }
    // The wrong bank and the wrong code leave the list as it was.
    EXPECT_EQ(boleto.Cedente().Nome, QStringLiteral("Padaria"));

    boleto.LeCedenteRetorno = true;
    Ler(boleto, {QString(h).replace(26, 11, QStringLiteral("00000099999")), d, t});
    EXPECT_EQ(boleto.Cedente().CodigoCedente, QStringLiteral("ABC"));
    EXPECT_EQ(boleto.Cedente().CodigoTransmissao, QStringLiteral("000000999996"));
    EXPECT_EQ(boleto.Cedente().Nome, QString());
}

TEST(BancoPefisa, CodeTables)
{
    TDODaBoleto boleto;
    TDODaBancoClass& b = Pefisa(boleto);
    EXPECT_EQ(b.CodigoParaTipoOcorrencia(11), T::toRetornoOutrasOcorrencias);
    EXPECT_EQ(b.DescricaoTipoOcorrencia(T::toRetornoOutrasOcorrencias), QStringLiteral("02-Entrada Confirmada"));
    EXPECT_EQ(b.DescricaoTipoOcorrencia(T::toRetornoBaixaAutomatica), QString());
    EXPECT_EQ(b.DescricaoMotivoRejeicao(T::toRetornoRegistroRecusado, 9052), QStringLiteral("9052-Data de desconto 2 inválida"));
    EXPECT_EQ(b.DescricaoMotivoRejeicao(T::toRetornoLiquidado, 9052), QStringLiteral("9052-Data de desconto inválida"));
    EXPECT_EQ(b.DescricaoMotivoRejeicao(T::toRetornoLiquidadoParcialmente, 9210), QString());
    EXPECT_EQ(b.DescricaoMotivoRejeicao(T::toRetornoLiquidado, 9210), QStringLiteral("9210-Liquidação em cheque"));
    EXPECT_EQ(b.DescricaoMotivoRejeicao(T::toRetornoBaixadoViaArquivo, 0), QStringLiteral("0000-Baixa comandada cliente arquivo"));
    EXPECT_EQ(b.DescricaoMotivoRejeicao(T::toRetornoLiquidado, 0), QString());
    EXPECT_EQ(b.TipoOcorrenciaRemessaParaCodigo(T::toRemessaSustarProtesto), QStringLiteral("01"));
    EXPECT_EQ(b.CodigoParaTipoOcorrenciaRemessa(31), T::toRemessaOutrasAlteracoes);
}
