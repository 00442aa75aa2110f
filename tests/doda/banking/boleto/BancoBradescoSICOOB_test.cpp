// SICOOB through Bradesco (slips of bank 237, files of bank 756): the composite nosso número and
// its digit, the due-date factor, the message record, and the return reader's motives and its
// header-and-trailer-only files.
#include "doda/banking/banks/DODaBancoBradescoSICOOB.h"
#include "doda/banking/boleto/DODaBoleto.h"
#include "BancoTeste.h"
#include "support/message_of.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace doda;
using doda::teste::Put;
using T = TDODaTipoOcorrencia;

namespace {

void BradescoSicoob(TDODaBoleto& boleto)
{
    boleto.Banco().SetTipoCobranca(TDODaTipoCobranca::cobBradescoSICOOB);
    TDODaCedente& c = boleto.Cedente();
    c.Nome = QStringLiteral("Padaria");
    c.SetAgencia(QStringLiteral("1234"));
    c.AgenciaDigito = QStringLiteral("0");
    c.SetConta(QStringLiteral("12345"));
    c.ContaDigito = QStringLiteral("6");
    c.CodigoCedente = QStringLiteral("7654321");
    c.Convenio = QStringLiteral("12");
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    boleto.Relogio = [] { return QDateTime(QDate(2024, 3, 5), QTime(9, 10, 11)); };
}

TDODaTitulo& Titulo(TDODaBoleto& boleto, const QString& nosso)
{
    TDODaTitulo& t = boleto.AdicionarTitulo();
    t.SetCarteira(QStringLiteral("09"));
    t.SetNossoNumero(nosso);
    t.DataDocumento = QDate(2024, 3, 5);
    t.SetVencimento(QDate(2024, 4, 5));
    t.SetValorDocumento(platform::Currency(100));
    return t;
}

QString Linha(std::initializer_list<std::pair<int, QString>> campos)
{
    QString l(400, u' ');
    for (const auto& [col, texto] : campos)
        Put(l, col, texto);
    return l;
}

QString Header(const QString& banco = QStringLiteral("756"))
{
    return Linha({{1, QStringLiteral("02RETORNO01")},
                  {47, QStringLiteral("OUTRO NOME")},
                  {77, banco},
                  {101, QStringLiteral("1234")},
                  {105, QStringLiteral("0")},
                  {106, QStringLiteral("0012345")},
                  {113, QStringLiteral("6")}});
}

QString Detalhe(const QString& ocorrencia, const QString& motivos)
{
    return Linha({{1, QStringLiteral("1")},
                  {2, QStringLiteral("02")},
                  {4, QStringLiteral("11222333000181")},
                  {76, QStringLiteral("000013")},
                  {108, QStringLiteral("9")},
                  {109, ocorrencia},
                  {319, motivos}});
}

void Ler(TDODaBoleto& boleto, const QStringList& linhas)
{
    QBuffer in;
    in.setData((doda::teste::FecharRetorno(linhas).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    in.open(QIODevice::ReadOnly);
    boleto.NomeArqRetorno = QStringLiteral("sicoob.ret");
    boleto.LerRetorno(&in);
}

} // namespace

TEST(BancoBradescoSICOOB, CompositeNossoNumeroDigitAndBarcode)
{
    TDODaBoleto boleto;
    BradescoSicoob(boleto);
    auto& b = dynamic_cast<TDODaBancoBradescoSICOOB&>(boleto.Banco().BancoClass());
    const struct {
        const char *nosso, *impresso;
    } casos[] = {{"13", "24012000013P"}, {"4", "240120000040"}, {"1", "240120000016"}};
    for (const auto& c : casos) {
        TDODaTitulo& t = Titulo(boleto, QLatin1String(c.nosso));
        EXPECT_EQ(boleto.Banco().NossoNumeroFormatado(t), QLatin1String(c.impresso));
        // The barcode carries the composite without its digit.
        EXPECT_EQ(boleto.Banco().CodigoBarras44(t).mid(19), QStringLiteral("123409") + QLatin1String(c.impresso).left(11)
                                                                + QStringLiteral("00123450"));
    }
    TDODaTitulo& semData = Titulo(boleto, QStringLiteral("1"));
    semData.DataDocumento = QDate();
    EXPECT_TRUE(b.MontarNossoNumeroAnoConvenio(semData).startsWith(QStringLiteral("99012")));

    const struct {
        QDate data;
        const char* fator;
    } fatores[] = {{QDate(2025, 2, 21), "9999"}, {QDate(2025, 2, 22), "1000"}, {QDate(2000, 7, 3), "1000"}, {QDate(), "0000"}};
    for (const auto& f : fatores)
        EXPECT_EQ(b.CalcularFatorVencimento(f.data), QLatin1String(f.fator));
}

TEST(BancoBradescoSICOOB, DetailAndMessageRecords)
{
    TDODaBoleto boleto;
    BradescoSicoob(boleto);
    TDODaTitulo& um = Titulo(boleto, QStringLiteral("13"));
    um.Mensagem = QStringList{QStringLiteral("Primeira linha longa"), QStringLiteral("Segunda"), QStringLiteral("Terceira")};
    TDODaTitulo& dois = Titulo(boleto, QStringLiteral("4"));
    dois.Mensagem = QStringList{QStringLiteral("Só uma")};
    dois.SeuNumero = QStringLiteral("SEU-2");
    dois.OcorrenciaOriginal().Tipo = T::toRemessaOutrasOcorrencias;
    QStringList linhas{QStringLiteral("header")};
    boleto.Banco().GerarDetalheRemessaCNAB400(um, linhas);
    boleto.Banco().GerarDetalheRemessaCNAB400(dois, linhas);
    ASSERT_EQ(linhas.size(), 4);
    EXPECT_EQ(linhas.at(1).mid(70, 12), QStringLiteral("24012000013P"));
    EXPECT_EQ(linhas.at(1).mid(314, 12), QStringLiteral("PRIMEIRA LIN"));
    EXPECT_EQ(linhas.at(1).mid(394), QStringLiteral("000002"));
    EXPECT_EQ(linhas.at(2).left(8), QStringLiteral("2SEGUNDA"));
    EXPECT_EQ(linhas.at(2).mid(81, 8), QStringLiteral("TERCEIRA"));
    EXPECT_EQ(linhas.at(2).mid(161, 160), QString(160, u' '));
    EXPECT_EQ(linhas.at(2).mid(366, 3), QStringLiteral("009"));
    EXPECT_EQ(linhas.at(2).mid(394), QStringLiteral("000003"));
    EXPECT_EQ(linhas.at(3).mid(394), QStringLiteral("000004"));
    // No number of its own: the document number in both fields; command 31 gives 9999.
    EXPECT_EQ(linhas.at(3).mid(37, 5), QStringLiteral("SEU-2"));
    EXPECT_EQ(linhas.at(3).mid(110, 5), QStringLiteral("SEU-2"));
    EXPECT_EQ(linhas.at(3).mid(156, 4), QStringLiteral("9999"));
    for (const QString& l : linhas.mid(1))
        EXPECT_EQ(l.size(), 400);
}

TEST(BancoBradescoSICOOB, ReturnMotives)
{
    TDODaBoleto boleto;
    BradescoSicoob(boleto);
    Ler(boleto, {Header(), Detalhe(QStringLiteral("06"), QStringLiteral("00")), Detalhe(QStringLiteral("03"), QStringLiteral("0000000000")),
                 Detalhe(QStringLiteral("03"), QStringLiteral("0046000000")), Detalhe(QStringLiteral("02"), QStringLiteral("00")),
                 Detalhe(QStringLiteral("19"), QString()), Detalhe(QStringLiteral("29"), QString()), Linha({{1, QStringLiteral("9")}})});
    ASSERT_EQ(boleto.ListadeBoletosCount(), 6);
    const QStringList esperados[] = {
        {QStringLiteral("00 - Outros Motivos")},
        {QStringLiteral("Sem Motivo")},
        {QStringLiteral("Sem Motivo"), QStringLiteral("Tipo/numero inscricao sacado invalido")},
        {QStringLiteral("00-Ocorrencia aceita")},
        {QStringLiteral("D - Desprezado")},
        {QStringLiteral("Sem Motivo")},
    };
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(boleto.ListadeBoletos(i).DescricaoMotivoRejeicaoComando, esperados[i]) << i;
    EXPECT_EQ(boleto.ListadeBoletos(5).OcorrenciaOriginal().Tipo, T::toRetornoOutrasOcorrencias);
    EXPECT_EQ(boleto.ListadeBoletos(5).OcorrenciaOriginal().Descricao(), QStringLiteral("02-Entrada Confirmada"));
    EXPECT_EQ(boleto.Cedente().Nome, QStringLiteral("OUTRO NOME"));
}

TEST(BancoBradescoSICOOB, HeaderAndTrailerOnlyLeavesTheBeneficiary)
{
    TDODaBoleto boleto;
    BradescoSicoob(boleto);
    boleto.Cedente().TipoInscricao = TDODaPessoaCedente::pJuridica;
    Titulo(boleto, QStringLiteral("1"));
    // The trailer's columns 2 to 17 would read as person kind 1 and an empty document.
    Ler(boleto, {Header(), Linha({{1, QStringLiteral("9")}, {2, QStringLiteral("01")}})});
    EXPECT_EQ(boleto.ListadeBoletosCount(), 0);
    EXPECT_EQ(boleto.Cedente().CNPJCPF(), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(boleto.Cedente().TipoInscricao, TDODaPessoaCedente::pJuridica);
    EXPECT_EQ(boleto.Cedente().Nome, QStringLiteral("Padaria"));
}

TEST(BancoBradescoSICOOB, RefusedReturnsKeepTheSlips)
{
    const struct {
        QStringList linhas;
        const char* mensagem;
    } casos[] = {
        {{Header(QStringLiteral("237")), Detalhe(QStringLiteral("06"), QString()), Linha({{1, QStringLiteral("9")}})},
         "sicoob.retnão é um arquivo de retorno do Bradesco"},
        {{Header(), Detalhe(QStringLiteral("06"), QString())}, "sicoob.ret: a última linha não é o trailer do arquivo de retorno"},
        {{Header(), Detalhe(QStringLiteral("03"), QStringLiteral("0X")), Linha({{1, QStringLiteral("9")}})},
         "'0X' is not a valid integer value"},
    };
    for (const auto& c : casos) {
        TDODaBoleto boleto;
        BradescoSicoob(boleto);
        Titulo(boleto, QStringLiteral("1"));
        EXPECT_EQ(MessageOf<platform::Exception>([&] { Ler(boleto, c.linhas); }), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(boleto.ListadeBoletosCount(), 1);
    }
}
