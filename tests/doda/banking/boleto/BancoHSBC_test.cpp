// HSBC (bank 399): the nosso-número width per carteira, the CSB and CNR checks and free fields, the
// fine complement of the CNAB 400 detail, and the return readers' beneficiary checks and motives.
#include "doda/banking/banks/DODaBancoHSBC.h"
#include "doda/banking/boleto/DODaBoleto.h"
#include "BancoTeste.h"
#include "support/message_of.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace doda;
using doda::teste::Put;
using T = TDODaTipoOcorrencia;

namespace {

void HSBC(TDODaBoleto& boleto)
{
    boleto.Banco().SetTipoCobranca(TDODaTipoCobranca::cobHSBC);
    TDODaCedente& c = boleto.Cedente();
    c.Nome = QStringLiteral("Padaria");
    c.SetAgencia(QStringLiteral("0123"));
    c.SetConta(QStringLiteral("12345"));
    c.ContaDigito = QStringLiteral("6");
    c.CodigoCedente = QStringLiteral("1234567");
    c.Convenio = QStringLiteral("123");
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    boleto.Relogio = [] { return QDateTime(QDate(2024, 3, 5), QTime(9, 10, 11)); };
}

TDODaTitulo& Titulo(TDODaBoleto& boleto, const QString& carteira, const QString& nosso)
{
    TDODaTitulo& t = boleto.AdicionarTitulo();
    t.SetCarteira(carteira);
    t.SetNossoNumero(nosso);
    t.SetVencimento(QDate(2024, 3, 5));
    t.SetValorDocumento(platform::Currency(10));
    return t;
}

QString Linha400(std::initializer_list<std::pair<int, QString>> campos)
{
    QString l(400, u' ');
    for (const auto& [col, texto] : campos)
        Put(l, col, texto);
    return l;
}

QByteArray Arquivo(const QStringList& linhas)
{
    return (doda::teste::FecharRetorno(linhas).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
}

void Ler(TDODaBoleto& boleto, const QByteArray& dados)
{
    QBuffer in;
    in.setData(dados);
    in.open(QIODevice::ReadOnly);
    boleto.NomeArqRetorno = QStringLiteral("hsbc.ret");
    boleto.LerRetorno(&in);
}

QString Header400(const QString& servico = QStringLiteral("COBRANCA"), const QString& conta = QStringLiteral("12345"))
{
    return Linha400({{1, QStringLiteral("02RETORNO01")},
                     {12, servico},
                     {28, QStringLiteral("0123")},
                     {38, conta},
                     {77, QStringLiteral("399")},
                     {95, QStringLiteral("060424")},
                     {109, QStringLiteral("00001234567")},
                     {389, QStringLiteral("00016")}});
}

QString Detalhe400(const QString& ocorrencia, const QString& motivos, const QString& nosso = QStringLiteral("00123000420"))
{
    return Linha400({{1, QStringLiteral("1")},
                     {2, QStringLiteral("14")},
                     {4, QStringLiteral("11222333000181")},
                     {108, QStringLiteral("1")},
                     {109, ocorrencia},
                     {127, nosso},
                     {319, motivos}});
}

const QString kTrailer = Linha400({{1, QStringLiteral("9")}});

} // namespace

TEST(BancoHSBC, NossoNumeroWidthFollowsTheCarteiraOfEachSlip)
{
    TDODaBoleto boleto;
    HSBC(boleto);
    const struct {
        const char* carteira;
        int largura;
    } casos[] = {{"CSB", 5}, {" CSB ", 5}, {"CNR", 13}, {"csb", 13}, {"2", 13}, {"CSB", 5}, {"CNR", 13}};
    for (const auto& c : casos)
        EXPECT_EQ(boleto.Banco().AjustarNossoNumero(QLatin1String(c.carteira), QString(), QString()), c.largura)
            << c.carteira;
    // A CNR slip after a CSB one still takes its 13 digits.
    TDODaTitulo& csb = Titulo(boleto, QStringLiteral("CSB"), QStringLiteral("42"));
    EXPECT_EQ(csb.NossoNumero(), QStringLiteral("00042"));
    TDODaTitulo& cnr = Titulo(boleto, QStringLiteral("CNR"), QStringLiteral("1234567890123"));
    EXPECT_EQ(cnr.NossoNumero(), QStringLiteral("1234567890123"));
    EXPECT_EQ(boleto.Banco().TamanhoMaximoNossoNum(), 13);

    TDODaTitulo& semCarteira = boleto.AdicionarTitulo();
    EXPECT_EQ(MessageOf<platform::Exception>([&] { semCarteira.SetNossoNumero(QStringLiteral("1")); }),
              QStringLiteral("Banco HSBC requer que a carteira seja informada antes do Nosso Número."));
    EXPECT_THROW(Titulo(boleto, QStringLiteral("CSB"), QStringLiteral("123456")), EDODaBoleto);
}

TEST(BancoHSBC, PrintedNossoNumeroFreeFieldAndJulianDate)
{
    TDODaBoleto boleto;
    HSBC(boleto);
    TDODaTitulo& csb = Titulo(boleto, QStringLiteral("CSB"), QStringLiteral("42"));
    // Convênio 00123 and nosso número 00042, digit by weights 2 to 7.
    EXPECT_EQ(boleto.Banco().NossoNumeroFormatado(csb), QStringLiteral("00123000420"));
    EXPECT_EQ(boleto.Banco().AgenciaCodigoCedenteFormatado(csb), QStringLiteral("0123-1234567"));
    EXPECT_EQ(boleto.Banco().CodigoBarras44(csb).mid(19), QStringLiteral("0012300042001231234506001"));

    TDODaTitulo& cnr = Titulo(boleto, QStringLiteral("CNR"), QStringLiteral("1234"));
    // D1 of the 13 digits, "4", D2 of the sum with the beneficiary code and the due date (050324).
    EXPECT_EQ(boleto.Banco().NossoNumeroFormatado(cnr), QStringLiteral("0000000001234-346"));
    EXPECT_EQ(boleto.Banco().AgenciaCodigoCedenteFormatado(cnr), QStringLiteral("1234567"));
    EXPECT_EQ(boleto.Banco().CodigoBarras44(cnr).mid(19), QStringLiteral("1234567000000000123406542"));

    TDODaTitulo& minuscula = Titulo(boleto, QStringLiteral("csb"), QStringLiteral("42"));
    EXPECT_EQ(boleto.Banco().NossoNumeroFormatado(minuscula).size(), 17);
    EXPECT_EQ(MessageOf<platform::Exception>([&] { boleto.Banco().CodigoBarras44(minuscula); }),
              QStringLiteral("Carteira Inválida.\r\nUtilize \"CSB\", \"CNR\", \"1\" ou \"2\""));
    // "1" is stored as "001", which is none of the accepted carteiras.
    TDODaTitulo& numerica = Titulo(boleto, QStringLiteral("1"), QStringLiteral("42"));
    EXPECT_EQ(numerica.Carteira(), QStringLiteral("001"));
    EXPECT_THROW(boleto.Banco().CodigoBarras44(numerica), platform::Exception);

    boleto.Cedente().CodigoCedente = QStringLiteral("ABC");
    EXPECT_THROW(boleto.Banco().NossoNumeroFormatado(cnr), platform::Exception);

    const struct {
        QDate data;
        const char* juliana;
    } datas[] = {{QDate(2024, 3, 15), "0754"}, {QDate(2023, 12, 31), "3653"}, {QDate(2025, 1, 1), "0015"}, {QDate(), "0000"}};
    for (const auto& d : datas)
        EXPECT_EQ(TDODaBancoHSBC::FormatarDataJuliana(d.data), QLatin1String(d.juliana));
}

TEST(BancoHSBC, DetailCarriesTheFineComplementOfItsInstruction)
{
    const struct {
        const char* instrucao;
        int ocorrencia;
        double abatimento;
        const char* complemento;
    } casos[] = {
        {"15", 1, 0, "0604240250   "},      // interest start date, 2.5 %
        {"22", 1, 0, "0000000025001"},      // 2.5 % of 10.00, one day after the due date
        {"24", 1, 0, "0000000025000"},
        {"73", 1, 0, "      0250001"},
        {"15", 4, 3, "0000000000300"},      // a rebate comes first
        {"15", 4, 0, "0604240250   "},      // no rebate: the fine rule
        {"99", 1, 0, "0000000000000"},
    };
    for (const auto& c : casos) {
        TDODaBoleto boleto;
        HSBC(boleto);
        TDODaTitulo& t = Titulo(boleto, QStringLiteral("CSB"), QStringLiteral("42"));
        t.SetVencimento(QDate(2024, 4, 5));
        t.Instrucao1 = QLatin1String(c.instrucao);
        t.PercentualMulta = 2.5;
        t.DataMoraJuros = QDate(2024, 4, 6);
        t.ValorAbatimento = platform::Currency(c.abatimento);
        t.OcorrenciaOriginal().Tipo = boleto.Banco().BancoClass().CodigoParaTipoOcorrenciaRemessa(c.ocorrencia);
        QStringList linhas;
        boleto.Banco().GerarDetalheRemessaCNAB400(t, linhas);
        ASSERT_EQ(linhas.size(), 1);
        EXPECT_EQ(linhas.at(0).size(), 400);
        EXPECT_EQ(linhas.at(0).mid(205, 13), QLatin1String(c.complemento)) << c.instrucao << "/" << c.ocorrencia;
    }
}

TEST(BancoHSBC, DetailRefusesWhatDoesNotFitItsFields)
{
    TDODaBoleto boleto;
    HSBC(boleto);
    // A CNR nosso número and its check are 16 digits: never cut into the 11 columns.
    TDODaTitulo& cnr = Titulo(boleto, QStringLiteral("CNR"), QStringLiteral("1234"));
    QStringList linhas;
    EXPECT_TRUE(MessageOf<EDODaBoleto>([&] { boleto.Banco().GerarDetalheRemessaCNAB400(cnr, linhas); })
                    .contains(QStringLiteral("Nosso número")));
    // A protest term of more than 99 days names its field.
    TDODaTitulo& t = Titulo(boleto, QStringLiteral("CSB"), QStringLiteral("42"));
    t.SetDataProtesto(t.Vencimento().addDays(120));
    EXPECT_TRUE(MessageOf<EDODaBoleto>([&] { boleto.Banco().GerarDetalheRemessaCNAB400(t, linhas); })
                    .contains(QStringLiteral("Prazo de protesto")));
    EXPECT_TRUE(linhas.isEmpty());
}

TEST(BancoHSBC, ReturnMotivesAndOccurrenceTexts)
{
    TDODaBoleto boleto;
    HSBC(boleto);
    Ler(boleto, Arquivo({Header400(), Detalhe400(QStringLiteral("06"), QStringLiteral("00")),
                         Detalhe400(QStringLiteral("03"), QStringLiteral("00")),
                         Detalhe400(QStringLiteral("16"), QString()), Detalhe400(QStringLiteral("40"), QString()),
                         Detalhe400(QStringLiteral("28"), QStringLiteral("0811")), kTrailer}));
    ASSERT_EQ(boleto.ListadeBoletosCount(), 5);
    const struct {
        T tipo;
        const char* descricao;
        QStringList motivos;
    } esperados[] = {
        {T::toRetornoLiquidado, "06-Liquidação normal", {QStringLiteral("00-Titulo pago com dinheiro")}},
        {T::toRetornoRegistroRecusado, "03-Entrada Rejeitada", {QStringLiteral("Sem Motivo")}},
        {T::toRetornoLiquidado, "06-Liquidação normal", {QStringLiteral("Sem Motivo")}},
        {T::toRetornoOutrasOcorrencias, "02-Entrada Confirmada", {QStringLiteral("Sem Motivo")}},
        {T::toRetornoDebitoTarifas, "28-Débito de tarifas/custas",
         {QStringLiteral("08-Custas de protesto"), QStringLiteral("11 - Outros Motivos")}},
    };
    for (int i = 0; i < 5; ++i) {
        TDODaTitulo& t = boleto.ListadeBoletos(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(t.OcorrenciaOriginal().Tipo, esperados[i].tipo);
        EXPECT_EQ(t.OcorrenciaOriginal().Descricao(), QString::fromUtf8(esperados[i].descricao));
        EXPECT_EQ(t.DescricaoMotivoRejeicaoComando, esperados[i].motivos);
        EXPECT_EQ(t.Carteira(), QStringLiteral("001"));
        EXPECT_EQ(t.NossoNumero(), QStringLiteral("0000123000420"));
    }
    EXPECT_EQ(boleto.NumeroArquivo, 16);
    EXPECT_EQ(boleto.DataArquivo, QDate(2024, 4, 6));
    EXPECT_EQ(boleto.Banco().BancoClass().DescricaoMotivoRejeicao(T::toRetornoBaixaRejeitada, 77),
              QStringLiteral("70-Transferencia para desconto nao permitido para a carteira"));
    EXPECT_EQ(boleto.Banco().BancoClass().DescricaoMotivoRejeicao(T::toRetornoTituloEmSer, 7),
              QStringLiteral("07 - Outros Motivos"));
}

TEST(BancoHSBC, CnrReturnKeepsTheDocumentAndReadsItsOwnColumns)
{
    TDODaBoleto boleto;
    HSBC(boleto);
    boleto.DataCreditoLanc = QDate(2020, 1, 1);
    QString d = Linha400({{1, QStringLiteral("1")},
                          {2, QStringLiteral("14")},
                          {4, QStringLiteral("99999999999999")},
                          {63, QStringLiteral("0000000001234")},
                          {83, QStringLiteral("080424")},
                          {108, QStringLiteral("2")},
                          {109, QStringLiteral("19")},
                          {117, QStringLiteral("ABC123XYZ9")},
                          {295, QStringLiteral("A")}});
    boleto.LeCedenteRetorno = true;
    Ler(boleto, Arquivo({Header400(QStringLiteral("COBRANCA CNR")), d, kTrailer}));
    ASSERT_EQ(boleto.ListadeBoletosCount(), 1);
    const TDODaTitulo& t = boleto.ListadeBoletos(0);
    EXPECT_EQ(t.SeuNumero, QStringLiteral("ABC123"));
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("0000000001234"));
    EXPECT_EQ(t.DataCredito, QDate(2024, 4, 8));
    EXPECT_EQ(t.MotivoRejeicaoComando, QStringList{QStringLiteral("A")});
    EXPECT_EQ(t.DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("A - Aceito")});
    EXPECT_EQ(boleto.Cedente().CNPJCPF(), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(boleto.DataCreditoLanc, QDate(2020, 1, 1));
}

TEST(BancoHSBC, ReturnOfAnotherBeneficiaryOrCutShortIsRefusedAndKeepsTheSlips)
{
    const struct {
        QStringList linhas;
        const char* mensagem;
    } casos[] = {
        {{Header400(QStringLiteral("COBRANCA"), QStringLiteral("54321")), Detalhe400(QStringLiteral("06"), QString()), kTrailer},
         "Conta do arquivo inválido\r\rInformado = 12345\rEsperado = 54321"},
        {{Header400().replace(108, 11, QStringLiteral("00007654321")), Detalhe400(QStringLiteral("06"), QString()), kTrailer},
         "Cedente do arquivo inválido\r\rInformado = 1234567\rEsperado = 00007654321"},
        {{Header400(), Detalhe400(QStringLiteral("06"), QString())},
         "hsbc.ret: a última linha não é o trailer do arquivo de retorno"},
    };
    for (const auto& c : casos) {
        TDODaBoleto boleto;
        HSBC(boleto);
        Titulo(boleto, QStringLiteral("CSB"), QStringLiteral("1"));
        EXPECT_EQ(MessageOf<platform::Exception>([&] { Ler(boleto, Arquivo(c.linhas)); }), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(boleto.ListadeBoletosCount(), 1);
    }
}

TEST(BancoHSBC, HostileReturnLinesAreRefused)
{
    TDODaBoleto boleto;
    HSBC(boleto);
    Titulo(boleto, QStringLiteral("CSB"), QStringLiteral("1"));
    // A motive that is no number, and a line without its carteira.
    for (const QString& detalhe : {Detalhe400(QStringLiteral("06"), QStringLiteral("0X")),
                                   Detalhe400(QStringLiteral("06"), QString(), QStringLiteral("99999999999")).replace(107, 1, u' ')}) {
        EXPECT_ANY_THROW(Ler(boleto, Arquivo({Header400(), detalhe, kTrailer})));
        EXPECT_EQ(boleto.ListadeBoletosCount(), 1);
    }
}

TEST(BancoHSBC, HeaderAndTrailerOnlyKeepsTheBeneficiarysDocument)
{
    TDODaBoleto boleto;
    HSBC(boleto);
    Ler(boleto, Arquivo({Header400(), kTrailer}));
    EXPECT_EQ(boleto.ListadeBoletosCount(), 0);
    EXPECT_EQ(boleto.Cedente().CNPJCPF(), QStringLiteral("11.222.333/0001-81"));
}
