// Banco Alfa (25): the check text and digit, the free field, the CNAB 400 detail and message record,
// the general return reader with a four-digit agency and the code tables.
#include "doda/banking/banks/DODaBancoAlfa.h"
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

TDODaBancoAlfa& Alfa(TDODaBoleto& boleto)
{
    boleto.Banco().SetTipoCobranca(TDODaTipoCobranca::cobBancoAlfa);
    TDODaCedente& c = boleto.Cedente();
    c.Nome = QStringLiteral("Loja Exemplo");
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    c.SetAgencia(QStringLiteral("1234"));
    c.AgenciaDigito = QStringLiteral("0");
    c.SetConta(QStringLiteral("12345"));
    c.ContaDigito = QStringLiteral("6");
    c.CodigoCedente = QStringLiteral("2500123");
    c.Operacao = QStringLiteral("OP-77");
    boleto.Relogio = [] { return QDateTime(QDate(2025, 3, 10), QTime(8, 0, 0)); };
    return dynamic_cast<TDODaBancoAlfa&>(boleto.Banco().BancoClass());
}

TDODaTitulo& Titulo(TDODaBoleto& boleto, const char* carteira = "21", const char* nosso = "123")
{
    TDODaTitulo& t = boleto.AdicionarTitulo();
    t.SetCarteira(QLatin1String(carteira));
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
    boleto.GerarRemessaStream(9, buffer);
    return QString::fromLatin1(buffer.data()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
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
    boleto.NomeArqRetorno = QStringLiteral("retorno.ret");
    boleto.LerRetorno(&in);
}

} // namespace

TEST(BancoAlfa, CheckTextDigitFreeFieldAndPrintedTexts)
{
    TDODaBoleto boleto;
    TDODaBancoAlfa& l = Alfa(boleto);
    const struct {
        const char *carteira, *texto, *digito;
    } casos[] = {{"21", "0000000000123", "6"}, {"09", "0900000000123", "9"}, {"41", "0000000000123", "6"}};
    for (const auto& c : casos) {
        TDODaTitulo& t = Titulo(boleto, c.carteira);
        EXPECT_EQ(l.MontarTextoCalculoNossoNumero(t), QLatin1String(c.texto));
        EXPECT_EQ(l.CalcularDigitoNossoNumero(t), QLatin1String(c.digito)) << c.carteira;
    }
    TDODaTitulo& t = boleto.ListadeBoletos(0);
    EXPECT_EQ(l.NossoNumeroFormatado(t), QStringLiteral("0000000123-6"));
    EXPECT_EQ(l.AgenciaCodigoCedenteFormatado(t), QStringLiteral("1234/00123456"));
    EXPECT_EQ(l.MontarCampoLivre(t), QStringLiteral("1234" "21" "0000000123" "6" "0123456" "0"));
    EXPECT_EQ(boleto.Banco().CodigoBarras44(t).left(4), QStringLiteral("0259"));
    EXPECT_EQ(boleto.Banco().LocalPagamento(), QStringLiteral("Pagável em qualquer Banco, mesmo após o vencimento."));
    // Eleven digits with a leading zero: ten significant ones fit the free field.
    TDODaTitulo& longo = Titulo(boleto, "21", "03000000000");
    EXPECT_EQ(l.MontarCampoLivre(longo).mid(6, 10), QStringLiteral("3000000000"));
    EXPECT_TRUE(l.NossoNumeroFormatado(longo).startsWith(QStringLiteral("3000000000-")));
    // A five-digit agency keeps its first four in the free field.
    boleto.Cedente().SetAgencia(QStringLiteral("12345"));
    EXPECT_EQ(l.MontarCampoLivre(t).left(4), QStringLiteral("1234"));
    boleto.Cedente().ResponEmissao = TDODaResponEmissao::tbBancoEmite;
    EXPECT_EQ(l.MontarCampoLivre(t).mid(6, 11), QString(11, u'0'));
}

TEST(BancoAlfa, RemittanceDetailAndMessage)
{
    TDODaBoleto boleto;
    Alfa(boleto);
    boleto.Cedente().ContaDigito = QStringLiteral(" "); // an empty one stops the remittance before any record
    TDODaTitulo& a = Titulo(boleto);
    a.EspecieDoc = QStringLiteral(" NP ");
    a.SetDataProtesto(QDate(2025, 4, 20));
    a.Mensagem = QStringList{QStringLiteral("um"), QStringLiteral("Ação dois"), QStringLiteral("três")};
    a.Sacado().SacadoAvalista().CNPJCPF = QStringLiteral("123.456.789-09");
    a.Sacado().SacadoAvalista().NomeAvalista = QStringLiteral("Avalista");
    TDODaTitulo& b = Titulo(boleto, "09", "7");
    b.EspecieDoc = QStringLiteral("np");
    b.OcorrenciaOriginal().Tipo = T::toRemessaAlterarOutrosDados;
    b.Mensagem = QStringList{QStringLiteral("só uma")};
    const QStringList l = Remessa(boleto);
    ASSERT_EQ(l.size(), 5);
    for (int i = 0; i < l.size(); ++i) {
        ASSERT_EQ(l[i].size(), 400) << i;
        EXPECT_EQ(Col(l[i], 395, 400).toInt(), i + 1);
    }
    EXPECT_EQ(Col(l[0], 77, 117), QStringLiteral("025BANCO ALFA S.A.100325        320000009"));
    EXPECT_EQ(Col(l[1], 21, 37), QStringLiteral("00210123400123450"));
    EXPECT_EQ(Col(l[1], 63, 82), QStringLiteral("02500000000000001236"));
    EXPECT_EQ(Col(l[1], 95, 110), QStringLiteral("OP-77         01"));
    EXPECT_EQ(Col(l[1], 148, 160), QStringLiteral("02N0000000610"));
    EXPECT_EQ(Col(l[1], 335, 349), QStringLiteral("000012345678909"));
    EXPECT_EQ(Col(l[2], 1, 161), QStringLiteral("2") + QStringLiteral("ACAO DOIS").leftJustified(80)
                                     + QStringLiteral("TRES").leftJustified(80));
    EXPECT_EQ(Col(l[2], 162, 321), QString(160, u' '));
    EXPECT_EQ(Col(l[2], 367, 394), QStringLiteral("021" "01234" "0012345" "0" "00000000123" "6"));
    EXPECT_EQ(Col(l[3], 109, 110), QStringLiteral("31"));
    EXPECT_EQ(Col(l[3], 148, 149), QStringLiteral("99"));
    EXPECT_EQ(Col(l[3], 157, 160), QStringLiteral("9999"));
    EXPECT_EQ(Col(l[4], 1, 1), QStringLiteral("9"));
}

TEST(BancoAlfa, ReturnReadsAFourDigitAgencyAndPutsFiveBack)
{
    TDODaBoleto boleto;
    TDODaBancoAlfa& l = Alfa(boleto);
    QString h = Linha(400);
    Put(h, 1, QStringLiteral("02RETORNO01COBRANCA"));
    Put(h, 27, QStringLiteral("00000000000002500123"));
    Put(h, 47, QStringLiteral("LOJA EXEMPLO"));
    Put(h, 77, QStringLiteral("025"));
    QString d = Linha(400);
    Put(d, 1, QStringLiteral("102"));
    Put(d, 4, QStringLiteral("11222333000181"));
    Put(d, 22, QStringLiteral("021"));
    Put(d, 26, QStringLiteral("12340012345600"));
    Put(d, 71, QStringLiteral("00000000123"));
    Put(d, 109, QStringLiteral("16"));
    Put(d, 153, QStringLiteral("0000000015050"));
    Put(d, 319, QStringLiteral("15"));
    QString trailer = Linha(400);
    Put(trailer, 1, QStringLiteral("9"));
    Ler(boleto, {h, d, trailer});
    ASSERT_EQ(boleto.ListadeBoletosCount(), 1);
    EXPECT_EQ(boleto.ListadeBoletos(0).OcorrenciaOriginal().Tipo, T::toRetornoTituloPagoEmCheque);
    EXPECT_EQ(boleto.ListadeBoletos(0).NossoNumero(), QStringLiteral("00000000123"));
    EXPECT_EQ(l.TamanhoAgencia, 5);
    // A refused file puts the width back as well.
    EXPECT_EQ(MessageOf<EDODaBoleto>([&] { Ler(boleto, {h, d}); }),
              QStringLiteral("retorno.ret: a última linha não é o trailer do arquivo de retorno"));
    EXPECT_EQ(l.TamanhoAgencia, 5);
    boleto.Cedente().CodigoCedente = QStringLiteral("1");
    EXPECT_EQ(MessageOf<EDODaBoleto>([&] { Ler(boleto, {h, d, trailer}); }),
              QStringLiteral("Código da Empresa do arquivo inválido"));
    EXPECT_EQ(l.TamanhoAgencia, 5);
    boleto.Cedente().SetAgencia(QStringLiteral("12"));
    EXPECT_EQ(boleto.Cedente().Agencia(), QStringLiteral("00012"));
}

TEST(BancoAlfa, CodeTables)
{
    TDODaBoleto boleto;
    TDODaBancoAlfa& l = Alfa(boleto);
    EXPECT_EQ(l.CodigoParaTipoOcorrencia(16), T::toRetornoTituloPagoEmCheque);
    EXPECT_EQ(l.TipoOcorrenciaParaCodigo(T::toRetornoTituloPagoEmCheque), QStringLiteral("16"));
    EXPECT_EQ(l.DescricaoTipoOcorrencia(T::toRetornoTituloPagoEmCheque), QStringLiteral("16-Título Pago em Cheque – Vinculado"));
    EXPECT_EQ(l.CodigoParaTipoOcorrencia(25), T::toRetornoOutrasOcorrencias);
    EXPECT_EQ(l.DescricaoTipoOcorrencia(T::toRetornoOutrasOcorrencias), QStringLiteral("02-Entrada Confirmada"));
    EXPECT_EQ(l.DescricaoMotivoRejeicao(T::toRetornoLiquidado, 15), QStringLiteral("15- Titulo pago com cheque"));
    EXPECT_EQ(l.DescricaoMotivoRejeicao(T::toRetornoLiquidado, 16), QStringLiteral("16 - Outros Motivos"));
    EXPECT_EQ(l.DescricaoMotivoRejeicao(T::toRetornoBaixadoViaArquivo, 5), QStringLiteral("05 - Outros Motivos"));
    EXPECT_EQ(l.DescricaoMotivoRejeicao(T::toRetornoRegistroRecusado, 7), QStringLiteral("07– Agência/conta/Digito - |Inválido"));
    EXPECT_EQ(l.CodigoParaTipoOcorrenciaRemessa(19), T::toRemessaSustarProtestoManterCarteira);
    EXPECT_EQ(l.TipoOcorrenciaRemessaParaCodigo(T::toRemessaSustarProtestoManterCarteira), QStringLiteral("19"));
    EXPECT_EQ(l.CodigoParaTipoOcorrenciaRemessa(1), T::toRemessaRegistrar);
}
