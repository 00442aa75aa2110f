// Caixa Econômica Federal in its SICOB layout (bank 104): the composed nosso número and its digit,
// the free field, the code book, the CNAB 240 and CNAB 400 remittances and the return readers.
#include "doda/banking/banks/DODaBancoCaixaSICOB.h"
#include "doda/banking/boleto/DODaBoleto.h"
#include "platform/base/Exceptions.h"
#include "BancoTeste.h"
#include "support/message_of.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace doda;
using doda::teste::Put;
using T = TDODaTipoOcorrencia;

namespace {

TDODaCaixaEconomicaSICOB& Sicob(TDODaBoleto& boleto)
{
    boleto.Banco().SetTipoCobranca(TDODaTipoCobranca::cobCaixaSicob);
    TDODaCedente& c = boleto.Cedente();
    c.Nome = QStringLiteral("Padaria");
    c.SetAgencia(QStringLiteral("01234"));
    c.AgenciaDigito = QStringLiteral("0");
    c.SetConta(QStringLiteral("45678901"));
    c.ContaDigito = QStringLiteral("2");
    c.CodigoCedente = QStringLiteral("12345678901");
    c.Convenio = QStringLiteral("123456");
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    boleto.Relogio = [] { return QDateTime(QDate(2024, 3, 5), QTime(9, 10, 11)); };
    return dynamic_cast<TDODaCaixaEconomicaSICOB&>(boleto.Banco().BancoClass());
}

TDODaTitulo& Titulo(TDODaBoleto& boleto, const char* carteira, const char* nosso, double valor)
{
    TDODaTitulo& t = boleto.AdicionarTitulo();
    t.SetCarteira(QLatin1String(carteira));
    t.SetNossoNumero(QLatin1String(nosso));
    t.SetVencimento(QDate(2024, 4, 5));
    t.DataDocumento = QDate(2024, 3, 5);
    t.SetValorDocumento(platform::Currency(valor));
    t.NumeroDocumento = QStringLiteral("NF-1");
    t.Sacado().NomeSacado = QStringLiteral("maria souza");
    t.Sacado().CNPJCPF = QStringLiteral("987.654.321-00");
    return t;
}

QStringList Remessa(TDODaBoleto& boleto, TDODaLayoutRemessa layout)
{
    boleto.LayoutRemessa = layout;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    boleto.GerarRemessaStream(7, buffer);
    QStringList l = QString::fromLatin1(buffer.data()).split(QStringLiteral("\r\n"));
    l.removeLast();
    return l;
}

QString Col(const QString& linha, int de, int ate)
{
    return linha.mid(de - 1, ate - de + 1);
}

QString Linha(int largura, const std::vector<std::pair<int, QString>>& campos)
{
    QString l(largura, u' ');
    for (const auto& [coluna, texto] : campos)
        Put(l, coluna, texto);
    return l.left(largura);
}

} // namespace

TEST(BancoCaixaSICOB, ComposedNossoNumeroAndFreeField)
{
    TDODaBoleto boleto;
    TDODaCaixaEconomicaSICOB& s = Sicob(boleto);
    TDODaBanco& banco = boleto.Banco();
    const struct {
        const char *convenio, *carteira;
        bool eletronica;
        const char* nosso;
        int largura;
        const char* impresso;
    } casos[] = {
        {"123456", "", false, "1", 10, "9000000001-4"},
        {"123456", "", false, "3", 10, "9000000003-0"}, // remainder 10
        {"123456", "CS", false, "123", 10, "0000000123-6"},
        {"123456", "SR", false, "12345678", 10, "8212345678-3"},
        {"870123", "SR", true, "12345678901234", 15, "812345678901234-2"},
        {"870123", "SR", false, "12345678", 15, "8212345678-3"},
        {"870123", "sr", true, "1", 10, "9000000001-4"},
        {"ABC", "SR", true, "1", 10, "8200000001-"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nosso);
        boleto.Cedente().Convenio = QLatin1String(c.convenio);
        boleto.Cedente().TipoCarteira = c.eletronica ? TDODaTipoCarteira::tctEletronica : TDODaTipoCarteira::tctSimples;
        EXPECT_EQ(s.AjustarNossoNumero(QLatin1String(c.carteira), QString(), boleto.Cedente().Convenio), c.largura);
        TDODaTitulo& t = Titulo(boleto, c.carteira, c.nosso, 10);
        if (QLatin1String(c.impresso).endsWith(u'-'))
            EXPECT_TRUE(banco.NossoNumeroFormatado(t).startsWith(QLatin1String(c.impresso)));
        else
            EXPECT_EQ(banco.NossoNumeroFormatado(t), QLatin1String(c.impresso));
    }
    // A numeric carteira is no SICOB carteira text: it takes the "9" form.
    EXPECT_EQ(banco.NossoNumeroFormatado(Titulo(boleto, "14", "1", 1)), QStringLiteral("9000000001-4"));

    boleto.Cedente().Convenio = QStringLiteral("870123");
    EXPECT_EQ(banco.CodigoBarras44(boleto.ListadeBoletos(0)).mid(19), QStringLiteral("9000000001123412345678901"));
    EXPECT_EQ(banco.CodigoBarras44(boleto.ListadeBoletos(4)).mid(19), QStringLiteral("7890112348712345678901234"));
    EXPECT_EQ(banco.AgenciaCodigoCedenteFormatado(boleto.ListadeBoletos(0)), QStringLiteral("1234.123.45678901-5"));
    EXPECT_EQ(s.DigitoCodigoCedente(false), QStringLiteral("4"));
    EXPECT_EQ(s.DigitoAgenciaConta(false), QStringLiteral("7"));
    EXPECT_EQ(s.DigitoAgenciaConta(true), QStringLiteral("0"));
    EXPECT_EQ(banco.LocalPagamento(), QStringLiteral("Preferencialmente nas Casas Lotéricas até o valor limite"));
    EXPECT_EQ(MessageOf<EDODaBoleto>([&] { Titulo(boleto, "CS", "12345678901", 1); }),
              QStringLiteral("Tamanho Máximo do Nosso Número é: 10"));
}

TEST(BancoCaixaSICOB, CodeBookFollowsTheLayout)
{
    TDODaBoleto boleto;
    TDODaCaixaEconomicaSICOB& s = Sicob(boleto);
    const struct {
        TDODaLayoutRemessa layout;
        int codigo;
        T tipo;
        const char* texto;
    } casos[] = {
        {TDODaLayoutRemessa::c240, 2, T::toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
        {TDODaLayoutRemessa::c400, 1, T::toRetornoRegistroConfirmado, "01-Entrada Confirmada"},
        {TDODaLayoutRemessa::c400, 2, T::toRetornoBaixado, "02-Baixa Confirmada"},
        {TDODaLayoutRemessa::c240, 6, T::toRetornoLiquidado, "06-Liquidação"},
        {TDODaLayoutRemessa::c400, 21, T::toRetornoLiquidado, "21-Liquidação"},
        {TDODaLayoutRemessa::c240, 1, T::toTipoOcorrenciaNenhum, ""},
        {TDODaLayoutRemessa::c240, 99, T::toTipoOcorrenciaNenhum, ""},
        {TDODaLayoutRemessa::c400, 13, T::toTipoOcorrenciaNenhum, ""},
    };
    for (const auto& c : casos) {
        boleto.LayoutRemessa = c.layout;
        EXPECT_EQ(s.CodigoParaTipoOcorrencia(c.codigo), c.tipo) << c.codigo;
        EXPECT_EQ(s.DescricaoTipoOcorrencia(c.tipo), QString::fromUtf8(c.texto)) << c.codigo;
    }
    EXPECT_EQ(s.DescricaoMotivoRejeicao(T::toRetornoRegistroConfirmado, 8), QStringLiteral("08-Nosso número inválido."));
    EXPECT_EQ(s.DescricaoMotivoRejeicao(T::toRetornoLiquidado, 2), QStringLiteral("02-Casas Lotéricas."));
    EXPECT_EQ(s.DescricaoMotivoRejeicao(T::toRetornoLiquidado, 1), QString());
    EXPECT_EQ(s.DescricaoMotivoRejeicao(T::toRetornoDebitoTarifas, 11), QStringLiteral("11-Custas de Edital"));
    EXPECT_EQ(s.DescricaoMotivoRejeicao(T::toRetornoVencimentoAlterado, 8), QString());
    EXPECT_TRUE(s.DescricaoMotivoRejeicao(T::toRetornoRegistroRecusado, 60).contains(QStringLiteral("\r\n\u201CCedente")));
    EXPECT_EQ(s.CodigoParaTipoOcorrenciaRemessa(32), T::toRemessaCancelarDesconto);
    EXPECT_EQ(s.CodigoParaTipoOcorrenciaRemessa(3), T::toRemessaRegistrar);
    EXPECT_EQ(s.TipoOcorrenciaRemessaParaCodigo(T::toRemessaBaixar), QStringLiteral("01"));
}

TEST(BancoCaixaSICOB, Cnab240Remittance)
{
    TDODaBoleto boleto;
    Sicob(boleto);
    boleto.Cedente().TipoInscricao = TDODaPessoaCedente::pFisica;
    boleto.Cedente().SetCNPJCPF(QStringLiteral("987.654.321-00"));
    TDODaTitulo& a = Titulo(boleto, "", "1", 100.00);
    a.ValorMoraJuros = 0.5;
    a.SetDataProtesto(QDate(2024, 4, 5));
    a.EspecieDoc = QStringLiteral("dm");
    boleto.Cedente().Convenio = QStringLiteral("870123");
    boleto.Cedente().TipoCarteira = TDODaTipoCarteira::tctEletronica;
    TDODaTitulo& b = Titulo(boleto, "SR", "12345678901234", 23.45);
    b.SeuNumero = QStringLiteral("PED-2");
    b.PercentualMulta = 2;
    b.SetDataProtesto(QDate(2024, 4, 15));

    const QStringList l = Remessa(boleto, TDODaLayoutRemessa::c240);
    ASSERT_EQ(l.size(), 10);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Col(l.at(i + 2), 9, 13).toInt(), i + 1);
        EXPECT_EQ(Col(l.at(i + 2), 14, 14), QString(QLatin1Char("PQR"[i % 3])));
    }
    EXPECT_EQ(Col(l.at(8), 18, 23), QStringLiteral("000008"));
    EXPECT_EQ(Col(l.at(9), 24, 29), QStringLiteral("000010"));
    // A person's CPF: eleven digits and "000" in the file header, four zeros first in the batch header.
    EXPECT_EQ(Col(l.at(0), 18, 32), QStringLiteral("198765432100000"));
    EXPECT_EQ(Col(l.at(1), 18, 33), QStringLiteral("1000098765432100"));
    EXPECT_EQ(Col(l.at(0), 33, 48), QStringLiteral("1234123456789015"));
    EXPECT_EQ(Col(l.at(0), 164, 166), QStringLiteral("030"));
    EXPECT_EQ(Col(l.at(1), 14, 16), QStringLiteral("020"));

    const QString& p = l.at(2);
    EXPECT_EQ(Col(p, 47, 57), QStringLiteral("90000000014"));
    EXPECT_EQ(Col(p, 107, 108), QStringLiteral("99"));
    EXPECT_EQ(Col(p, 118, 126), QStringLiteral("106042024")); // interest from the day after the due date
    EXPECT_EQ(Col(p, 196, 220).trimmed(), QStringLiteral("NF-1"));
    EXPECT_EQ(Col(p, 221, 227), QStringLiteral("3002000"));
    EXPECT_EQ(Col(l.at(5), 47, 57), QStringLiteral("81234567890")); // the first 11 of 16 characters
    EXPECT_EQ(Col(l.at(5), 221, 223), QStringLiteral("110"));
    EXPECT_EQ(Col(l.at(7), 66, 74), QStringLiteral("206042024"));
}

TEST(BancoCaixaSICOB, Cnab400Remittance)
{
    TDODaBoleto boleto;
    Sicob(boleto);
    boleto.Cedente().Convenio = QStringLiteral("8701234");
    boleto.Cedente().TipoCarteira = TDODaTipoCarteira::tctEletronica;
    TDODaTitulo& a = Titulo(boleto, "CS", "1", 150.00);
    a.PercentualMulta = 2;
    a.ValorDesconto = platform::Currency(1);
    a.EspecieDoc = QStringLiteral("DMI");
    a.Mensagem << QStringLiteral("pagar até o vencimento");
    TDODaTitulo& b = Titulo(boleto, "CR", "5", 10);
    b.SetDataProtesto(QDate(2024, 4, 15));
    b.Instrucao1 = QStringLiteral("01");
    Titulo(boleto, "SR", "12345678901234", 10);

    QStringList l = Remessa(boleto, TDODaLayoutRemessa::c400);
    ASSERT_EQ(l.size(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(l.at(i).right(6).toInt(), i + 1);
    EXPECT_EQ(Col(l.at(0), 27, 42), QStringLiteral("1234123456789015"));
    const QString& d = l.at(1);
    EXPECT_EQ(Col(d, 1, 1), QStringLiteral("7")); // a seven-character convênio
    EXPECT_EQ(Col(d, 63, 73), QStringLiteral("0000000000 "));
    EXPECT_EQ(Col(d, 77, 106).trimmed(), QStringLiteral("PAGAR ATÉ O VENCIMENTO"));
    EXPECT_EQ(Col(d, 107, 110), QStringLiteral("1101"));
    EXPECT_EQ(Col(d, 148, 149), QStringLiteral("00"));
    EXPECT_EQ(Col(d, 157, 158), QStringLiteral("07"));
    EXPECT_EQ(Col(d, 174, 179), QStringLiteral("777777"));
    EXPECT_EQ(Col(d, 358, 367), QStringLiteral("0000000003"));
    EXPECT_EQ(Col(d, 368, 378), QStringLiteral("MARIA SOUZA"));
    // "CR" issued by the payee carries its number; protest after ten days keeps Instrucao1.
    EXPECT_EQ(Col(l.at(2), 63, 73), QStringLiteral("9000000005") + Col(l.at(2), 73, 73));
    EXPECT_NE(Col(l.at(2), 73, 73), QStringLiteral(" "));
    EXPECT_EQ(Col(l.at(2), 157, 158), QStringLiteral("01"));
    EXPECT_EQ(Col(l.at(2), 392, 393), QStringLiteral("10"));
    EXPECT_EQ(Col(l.at(3), 63, 72), QStringLiteral("8123456789"));
    EXPECT_EQ(a.Instrucao1, QStringLiteral("07"));

    boleto.Cedente().ResponEmissao = TDODaResponEmissao::tbBancoEmite;
    l = Remessa(boleto, TDODaLayoutRemessa::c400);
    EXPECT_EQ(Col(l.at(2), 63, 73), QStringLiteral("0000000000 "));
}

namespace {

QStringList Retorno400(const char* ocorrencia, const char* motivo, const char* carteira)
{
    const QString header = Linha(400, {{1, QStringLiteral("02RETORNO01COBRANCA")}, {27, QStringLiteral("1234045678901")},
                                       {40, QStringLiteral("2")}, {47, QStringLiteral("PADARIA")},
                                       {77, QStringLiteral("104")}, {95, QStringLiteral("0504240000015")},
                                       {150, QStringLiteral("1234567")}});
    const QString detalhe = Linha(400, {{1, QStringLiteral("1")}, {39, QStringLiteral("PED-1")},
                                        {63, QStringLiteral("90000000014")}, {87, QLatin1String(motivo)},
                                        {107, QLatin1String(carteira)}, {109, QLatin1String(ocorrencia)},
                                        {111, QStringLiteral("050424NF-1")}, {147, QStringLiteral("0504240000000010000")}});
    return {header, detalhe, Linha(400, {{1, QStringLiteral("9")}})};
}

} // namespace

TEST(BancoCaixaSICOB, ReturnReaders)
{
    TDODaBoleto boleto;
    TDODaCaixaEconomicaSICOB& s = Sicob(boleto);
    boleto.NomeArqRetorno = QStringLiteral("ret.txt");
    boleto.LayoutRemessa = TDODaLayoutRemessa::c400;
    const struct {
        const char *ocorrencia, *motivo, *carteira;
        T tipo;
        std::vector<const char*> motivos;
        const char* carteiraLida;
    } casos[] = {
        {"02", "00", "14", T::toRetornoBaixado, {"00", "00"}, "14"},
        {"21", "05", "SR", T::toRetornoLiquidado, {}, "SR"},
        {"01", "08", "CS", T::toRetornoRegistroConfirmado, {}, "CS"},
        {"09", "08", "CS", T::toRetornoDadosAlterados, {"08", "08"}, "CS"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ocorrencia);
        s.LerArquivoRetornoCNAB400(Retorno400(c.ocorrencia, c.motivo, c.carteira));
        ASSERT_EQ(boleto.ListadeBoletosCount(), 1);
        const TDODaTitulo& t = boleto.ListadeBoletos(0);
        EXPECT_EQ(t.OcorrenciaOriginal().Tipo, c.tipo);
        QStringList esperados;
        for (const char* m : c.motivos)
            esperados << QLatin1String(m);
        EXPECT_EQ(t.MotivoRejeicaoComando + t.DescricaoMotivoRejeicaoComando, esperados);
        EXPECT_EQ(t.Carteira(), QLatin1String(c.carteiraLida));
        EXPECT_EQ(t.NossoNumero(), QStringLiteral("9000000001"));
    }
    EXPECT_EQ(boleto.Cedente().CodigoCedente, QStringLiteral("1234567"));
    EXPECT_EQ(boleto.NumeroArquivo, 15);
    EXPECT_EQ(MessageOf<platform::Exception>([&] { s.LerArquivoRetornoCNAB400(Retorno400("03", "X1", "CS")); }),
              QStringLiteral("'X1' is not a valid integer value"));
    QStringList outro = Retorno400("02", "00", "CS");
    Put(outro[0], 77, QStringLiteral("237"));
    EXPECT_EQ(MessageOf<EDODaBoleto>([&] { s.LerArquivoRetornoCNAB400(outro); }),
              QStringLiteral("ret.txtnão é um arquivo de retorno do Caixa Economica Federal"));

    boleto.LayoutRemessa = TDODaLayoutRemessa::c240;
    const QString header = Linha(240, {{1, QStringLiteral("10400000")}, {53, QStringLiteral("01234")},
                                       {63, QStringLiteral("45678901")}, {72, QStringLiteral("2")},
                                       {143, QStringLiteral("205032024")}, {158, QStringLiteral("000015")}});
    const QString lote = Linha(240, {{1, QStringLiteral("10400011R01")}, {18, QStringLiteral("2011222333000181")},
                                     {200, QStringLiteral("06032024")}});
    auto t = [](const char* ocorrencia, const char* motivo) {
        return Linha(240, {{1, QStringLiteral("1040001300001T ")}, {16, QLatin1String(ocorrencia)},
                           {47, QStringLiteral("9000000001")}, {59, QStringLiteral("PED-1")},
                           {74, QStringLiteral("05042024000000000010000")}, {214, QLatin1String(motivo)}});
    };
    const QString u = Linha(240, {{1, QStringLiteral("1040001300002U ")}, {78, QStringLiteral("000000000010200")},
                                  {138, QStringLiteral("0404202405042024")}});
    const QString trailer = Linha(240, {{1, QStringLiteral("10499999")}});
    s.LerArquivoRetornoCNAB240({header, lote, u, t("03", "08"), u, t("06", "  "), trailer});
    ASSERT_EQ(boleto.ListadeBoletosCount(), 2);
    const TDODaTitulo& a = boleto.ListadeBoletos(0);
    EXPECT_EQ(a.OcorrenciaOriginal().Tipo, T::toRetornoRegistroRecusado);
    EXPECT_EQ(a.DescricaoMotivoRejeicaoComando, QStringList({QStringLiteral("08-Nosso número inválido.")}));
    EXPECT_EQ(a.ValorRecebido, platform::Currency(102));
    EXPECT_EQ(a.DataCredito, QDate(2024, 4, 5));
    EXPECT_EQ(boleto.ListadeBoletos(1).MotivoRejeicaoComando, QStringList({QStringLiteral("  ")}));
    EXPECT_EQ(boleto.DataCreditoLanc, QDate(2024, 3, 6));
    EXPECT_EQ(s.TamanhoMaximoNossoNum, 0);

    QString remessa = header;
    Put(remessa, 143, QStringLiteral("1"));
    EXPECT_EQ(MessageOf<EDODaBoleto>([&] { s.LerArquivoRetornoCNAB240({remessa, lote, trailer}); }),
              QStringLiteral("ret.txtnão é um arquivo de retorno do Caixa Economica Federal"));
}

// A file cut before its trailer is refused with its name and the component keeps its slips.
TEST(BancoCaixaSICOB, ReturnWithoutTrailerIsRefused)
{
    TDODaBoleto boleto;
    Sicob(boleto);
    Titulo(boleto, "CS", "5", 1);
    boleto.NomeArqRetorno = QStringLiteral("ret.txt");
    QByteArray bytes = doda::teste::FecharRetorno(Retorno400("02", "00", "CS").mid(0, 2)).join(QStringLiteral("\r\n")).toLatin1();
    QBuffer arquivo(&bytes);
    arquivo.open(QIODevice::ReadOnly);
    EXPECT_EQ(MessageOf<EDODaBoleto>([&] { boleto.LerRetorno(&arquivo); }),
              QStringLiteral("ret.txt: a última linha não é o trailer do arquivo de retorno"));
    ASSERT_EQ(boleto.ListadeBoletosCount(), 1);
    EXPECT_EQ(boleto.ListadeBoletos(0).NossoNumero(), QStringLiteral("0000000005"));
}
