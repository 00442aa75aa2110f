// Credisan (bank 89): the nosso-número digit, the detail's checks of the interest and fine kinds,
// rates written as digits only, the message and issue columns, the file name, CNAB 240 refused and
// the return reader.
#include "doda/banking/banks/DODaBancoCredisan.h"
#include "doda/banking/boleto/DODaBoleto.h"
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

TDODaBancoClass& Credisan(TDODaBoleto& boleto)
{
    boleto.Banco().SetTipoCobranca(TDODaTipoCobranca::cobBancoCredisan);
    TDODaCedente& c = boleto.Cedente();
    c.Nome = QStringLiteral("Padaria");
    c.SetAgencia(QStringLiteral("1234"));
    c.AgenciaDigito = QStringLiteral("5");
    c.SetConta(QStringLiteral("12345"));
    c.ContaDigito = QStringLiteral("6");
    c.Convenio = QStringLiteral("4321");
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    boleto.Relogio = [] { return QDateTime(QDate(2025, 3, 5), QTime(9, 10, 11)); };
    return boleto.Banco().BancoClass();
}

TDODaTitulo& Titulo(TDODaBoleto& boleto, const QString& nosso = QStringLiteral("123"))
{
    TDODaTitulo& t = boleto.AdicionarTitulo();
    t.SetCarteira(QStringLiteral("1"));
    t.SetNossoNumero(nosso);
    t.SetVencimento(QDate(2025, 4, 5));
    t.SetValorDocumento(platform::Currency(100));
    t.CodigoMoraJuros = TDODaCodigoJuros::cjTaxaMensal;
    t.TipoMulta = 1;
    return t;
}

QString Detalhe(TDODaBoleto& boleto, TDODaTitulo& t)
{
    QStringList linhas{QStringLiteral("header")};
    boleto.Banco().GerarDetalheRemessaCNAB400(t, linhas);
    return linhas.value(1);
}

QString Linha(std::initializer_list<std::pair<int, QString>> campos)
{
    QString l(400, u' ');
    for (const auto& [col, texto] : campos)
        Put(l, col, texto);
    return l;
}

void Ler(TDODaBoleto& boleto, const QStringList& linhas)
{
    QBuffer in;
    in.setData((doda::teste::FecharRetorno(linhas).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    in.open(QIODevice::ReadOnly);
    boleto.NomeArqRetorno = QStringLiteral("credisan.ret");
    boleto.LerRetorno(&in);
}

} // namespace

TEST(BancoCredisan, NossoNumeroDigitAndPrintedFields)
{
    TDODaBoleto boleto;
    TDODaBancoClass& b = Credisan(boleto);
    TDODaTitulo& t = Titulo(boleto);
    EXPECT_EQ(b.CalcularDigitoNossoNumero(t), QStringLiteral("6"));
    EXPECT_EQ(b.CalcularDigitoNossoNumero(Titulo(boleto, QStringLiteral("6"))), QStringLiteral("X"));
    EXPECT_EQ(boleto.Banco().NossoNumeroFormatado(t), QStringLiteral("01 / 0000123-6"));
    EXPECT_EQ(boleto.Banco().AgenciaCodigoCedenteFormatado(t), QStringLiteral("1234-5/12345-6"));
    boleto.Cedente().Modalidade = QStringLiteral("2");
    t.Parcela = 3;
    EXPECT_EQ(boleto.Banco().CodigoBarras44(t).mid(19), QStringLiteral("1123402001234500000123003"));
}

TEST(BancoCredisan, DetailChecksKindsBeforeWriting)
{
    TDODaBoleto boleto;
    Credisan(boleto);
    TDODaTitulo& nova = boleto.AdicionarTitulo();
    QStringList linhas;
    nova.CodigoMoraJuros = TDODaCodigoJuros::cjIsento;
    EXPECT_EQ(MessageOf<platform::Exception>([&] { boleto.Banco().GerarDetalheRemessaCNAB400(nova, linhas); }),
              QStringLiteral("Permitido somente Taxa (Percentual) Multa Mensal"));
    nova.CodigoMoraJuros = TDODaCodigoJuros::cjValorDia;
    EXPECT_EQ(MessageOf<platform::Exception>([&] { boleto.Banco().GerarDetalheRemessaCNAB400(nova, linhas); }),
              QStringLiteral("Permitido somente Taxa Juros Mensal"));
    nova.CodigoMoraJuros = TDODaCodigoJuros::cjTaxaMensal;
    nova.TipoMulta = 2;
    nova.MultaValorFixo = true;
    EXPECT_EQ(MessageOf<platform::Exception>([&] { boleto.Banco().GerarDetalheRemessaCNAB400(nova, linhas); }),
              QStringLiteral("Permitido somente Taxa Multa Mensal"));
    EXPECT_TRUE(linhas.isEmpty());
}

TEST(BancoCredisan, DetailColumns)
{
    TDODaBoleto boleto;
    Credisan(boleto);
    TDODaTitulo& t = Titulo(boleto);
    t.ValorMoraJuros = 1.5;
    // 2.00005 % is 20000.5 ten-thousandths: rounded half to even, never written with a separator.
    t.PercentualMulta = 2.00005;
    t.EspecieDoc = QStringLiteral("CH");
    TDODaSacadoAvalista& a = t.Sacado().SacadoAvalista();
    a.Pessoa = TDODaPessoa::pJuridica;
    a.NomeAvalista = QStringLiteral("Fundo Cessionário de Créditos");
    a.CNPJCPF = QStringLiteral("12345678000195");
    QString d = Detalhe(boleto, t);
    ASSERT_EQ(d.size(), 400);
    EXPECT_EQ(d.mid(62, 12), QStringLiteral("000000001236"));
    EXPECT_EQ(d.mid(81, 4), QStringLiteral("A109"));
    EXPECT_EQ(d.mid(147, 2), QStringLiteral("00"));
    EXPECT_EQ(d.mid(160, 12), QStringLiteral("015000020000"));
    EXPECT_EQ(d.mid(351, 40).trimmed(), QStringLiteral("Fundo Cessionário de  CNPJ12345678000195"));

    t.EspecieDoc = QStringLiteral("OT");
    t.Mensagem = QStringList{QStringLiteral("Mensagem")};
    t.SetDiasDeProtesto(5);
    t.PercentualMulta = 1.23456;
    boleto.Cedente().ResponEmissao = TDODaResponEmissao::tbBancoEmite;
    d = Detalhe(boleto, t);
    EXPECT_EQ(d.mid(62, 12), QStringLiteral("00000000000 "));
    EXPECT_EQ(d.mid(82, 3), QStringLiteral("112"));
    EXPECT_EQ(d.mid(147, 2), QStringLiteral("99"));
    EXPECT_EQ(d.mid(166, 6), QStringLiteral("012346"));
    EXPECT_EQ(d.mid(351, 40).trimmed(), QStringLiteral("Mensagem"));
    EXPECT_EQ(d.mid(391, 2), QStringLiteral("05"));
}

TEST(BancoCredisan, FileNameCountsUpAndCnab240IsRefused)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    TDODaBoleto boleto;
    Credisan(boleto);
    boleto.DirArqRemessa = pasta.path();
    const QString primeiro = boleto.Banco().NomeArquivoRemessa();
    EXPECT_EQ(primeiro, pasta.filePath(QStringLiteral("000012345605032025.REM")));
    QFile(primeiro).open(QIODevice::WriteOnly);
    EXPECT_EQ(boleto.Banco().NomeArquivoRemessa(), pasta.filePath(QStringLiteral("00001234560503202501.REM")));

    Titulo(boleto);
    boleto.LayoutRemessa = TDODaLayoutRemessa::c240;
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    EXPECT_EQ(MessageOf<platform::Exception>([&] { boleto.GerarRemessaStream(1, out); }),
              QStringLiteral("Não permitido para o layout deste banco."));
}

TEST(BancoCredisan, ReturnReader)
{
    const QString h = Linha({{1, QStringLiteral("02RETORNO01")},
                             {27, QStringLiteral("12345")},
                             {32, QStringLiteral("000123456")},
                             {77, QStringLiteral("089")}});
    const QString d = Linha({{1, QStringLiteral("7")},
                             {63, QStringLiteral("00000000123")},
                             {107, QStringLiteral("0146")},
                             {153, QStringLiteral("0000000012345")}});
    const QString t = Linha({{1, QStringLiteral("9")}});
    TDODaBoleto boleto;
    TDODaBancoClass& b = Credisan(boleto);
    Ler(boleto, {h, d, t});
    ASSERT_EQ(boleto.ListadeBoletosCount(), 1);
    const TDODaTitulo& r = boleto.ListadeBoletos(0);
    EXPECT_EQ(r.OcorrenciaOriginal().Tipo, T::toTipoOcorrenciaNenhum);
    EXPECT_EQ(r.CodigoLiquidacao, QStringLiteral("46"));
    EXPECT_EQ(r.CodigoLiquidacaoDescricao, QString());
    EXPECT_EQ(r.NossoNumero(), QStringLiteral("00000000123"));
    EXPECT_EQ(b.TamanhoMaximoNossoNum, 7);

    boleto.LerNossoNumeroCompleto = true;
    for (const QStringList& linhas : {QStringList{QString(h).replace(76, 3, QStringLiteral("090")), d, t},
                                      QStringList{QString(h).replace(31, 8, QStringLiteral("00099999")), d, t},
                                      QStringList{h, d},
                                      QStringList{h, QString(d).replace(152, 13, QStringLiteral("0000000-12345")), t}}) {
        MessageOf<platform::Exception>([&] { Ler(boleto, linhas); });
        EXPECT_EQ(boleto.ListadeBoletosCount(), 1);
        EXPECT_EQ(b.TamanhoMaximoNossoNum, 7);
    }
}
