// Sofisa through Itaú (bank 637 on 341): carteira 109 only, the 444-column detail with its
// protest, fine and document-kind rules, the message record, CNAB 240 refused, and the return read
// by Itaú's reader under bank 637 with the layout's own occurrence table.
#include "doda/banking/banks/DODaBancoSofisaItau.h"
#include "doda/banking/boleto/DODaBoleto.h"
#include "BancoTeste.h"
#include "support/message_of.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace doda;
using doda::teste::Put;
using T = TDODaTipoOcorrencia;

namespace {

TDODaBancoClass& Sofisa(TDODaBoleto& boleto)
{
    boleto.Banco().SetTipoCobranca(TDODaTipoCobranca::cobBancoSofisaItau);
    TDODaCedente& c = boleto.Cedente();
    c.Nome = QStringLiteral("Padaria");
    c.SetAgencia(QStringLiteral("1234"));
    c.SetConta(QStringLiteral("12345"));
    c.ContaDigito = QStringLiteral("6");
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    boleto.Relogio = [] { return QDateTime(QDate(2024, 3, 5), QTime(9, 10, 11)); };
    return boleto.Banco().BancoClass();
}

TDODaTitulo& Titulo(TDODaBoleto& boleto, const QString& carteira = QStringLiteral("109"))
{
    TDODaTitulo& t = boleto.AdicionarTitulo();
    t.SetCarteira(carteira);
    t.SetNossoNumero(QStringLiteral("42"));
    t.SetVencimento(QDate(2024, 4, 5));
    t.SetValorDocumento(platform::Currency(100));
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
    boleto.NomeArqRetorno = QStringLiteral("sofisa.ret");
    boleto.LerRetorno(&in);
}

} // namespace

TEST(BancoSofisaItau, OnlyCarteira109AndNoCnab240)
{
    TDODaBoleto boleto;
    Sofisa(boleto);
    EXPECT_EQ(Detalhe(boleto, Titulo(boleto, QStringLiteral("0109"))).at(1).mid(107, 1), QStringLiteral("4"));
    TDODaTitulo& t = Titulo(boleto, QStringLiteral("112"));
    QStringList linhas;
    EXPECT_EQ(MessageOf<platform::Exception>([&] { boleto.Banco().GerarDetalheRemessaCNAB400(t, linhas); }),
              QStringLiteral("Carteira não permitida, aceita por enquanto apenas carteira 109(Código 4)."));
    EXPECT_TRUE(linhas.isEmpty());

    boleto.LayoutRemessa = TDODaLayoutRemessa::c240;
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    EXPECT_EQ(MessageOf<platform::Exception>([&] { boleto.GerarRemessaStream(1, out); }),
              QStringLiteral("Não permitido para o layout deste banco."));
}

TEST(BancoSofisaItau, DetailProtestFineKindAndInvoice)
{
    const struct {
        const char *instrucao1, *instrucao2, *colunas157;
    } casos[] = {{"01", "", "0106"}, {"", "", "0600"}, {"06", "", "0600"}};
    for (const auto& c : casos) {
        TDODaBoleto boleto;
        Sofisa(boleto);
        TDODaTitulo& t = Titulo(boleto);
        t.Instrucao1 = QLatin1String(c.instrucao1);
        t.Instrucao2 = QLatin1String(c.instrucao2);
        t.SetDataProtesto(QDate(2024, 4, 10));
        const QString d = Detalhe(boleto, t).at(1);
        EXPECT_EQ(d.mid(156, 4), QLatin1String(c.colunas157)) << c.instrucao1;
        EXPECT_EQ(d.mid(391, 2), QStringLiteral("05"));
        EXPECT_EQ(d.size(), 444);
        EXPECT_EQ(d.right(44), QString(44, u'0'));
    }

    TDODaBoleto boleto;
    Sofisa(boleto);
    TDODaTitulo& t = Titulo(boleto);
    t.EspecieDoc = QStringLiteral("dm");
    t.PercentualMulta = 2;
    t.DataMulta = QDate(2024, 4, 7);
    t.Sacado().CNPJCPF = QStringLiteral("123.456.789-00");
    t.ListaDadosNFe().New().ChaveNFe = QString(44, u'7');
    t.ListaDadosNFe().New().ChaveNFe = QString(44, u'8');
    t.Mensagem = QStringList{QStringLiteral("um"), QStringLiteral("dois")};
    QStringList linhas = Detalhe(boleto, t);
    ASSERT_EQ(linhas.size(), 3);
    QString d = linhas.at(1);
    EXPECT_EQ(d.mid(147, 2), QStringLiteral("DM"));
    EXPECT_EQ(d.mid(89, 16), QStringLiteral("2000000002000002"));
    EXPECT_EQ(d.mid(220, 14), QString(14, u'0'));
    EXPECT_EQ(d.right(44), QString(44, u'7'));
    EXPECT_EQ(linhas.at(2).left(4), QStringLiteral("20UM"));
    EXPECT_EQ(linhas.at(2).mid(71, 4), QStringLiteral("DOIS"));
    EXPECT_EQ(linhas.at(2).mid(394), QStringLiteral("000003"));
    t.EspecieDoc = QStringLiteral("DMI");
    EXPECT_EQ(Detalhe(boleto, t).at(1).mid(147, 2), QStringLiteral("DM"));
    t.EspecieDoc = QStringLiteral("NP");
    EXPECT_EQ(Detalhe(boleto, t).at(1).mid(147, 2), QStringLiteral("02"));
}

TEST(BancoSofisaItau, ReturnReadUnderBank637)
{
    const QString h = Linha(400, {{1, QStringLiteral("02RETORNO01")},
                                  {27, QStringLiteral("1234")},
                                  {33, QStringLiteral("12345")},
                                  {38, QStringLiteral("6")},
                                  {77, QStringLiteral("637")}});
    const QString d = Linha(400, {{1, QStringLiteral("102")},
                                  {4, QStringLiteral("11222333000181")},
                                  {18, QStringLiteral("CODIGO")},
                                  {83, QStringLiteral("109")},
                                  {86, QStringLiteral("00000042")},
                                  {109, QStringLiteral("22")},
                                  {153, QStringLiteral("0000000012345")}});
    const QString t = Linha(400, {{1, QStringLiteral("9")}});
    TDODaBoleto boleto;
    TDODaBancoClass& b = Sofisa(boleto);
    Ler(boleto, {h, d, t});
    ASSERT_EQ(boleto.ListadeBoletosCount(), 1);
    EXPECT_EQ(boleto.ListadeBoletos(0).OcorrenciaOriginal().Tipo, T::toRetornoDadosAlterados);
    EXPECT_EQ(boleto.Banco().BancoClass().Numero, 341);
    // Without LeCedenteRetorno the file does not change the beneficiary (the header has no name).
    EXPECT_EQ(boleto.Cedente().CodigoCedente, QString());
    EXPECT_EQ(boleto.Cedente().Nome, QStringLiteral("Padaria"));
    EXPECT_EQ(boleto.Cedente().AgenciaDigito, QString());
    boleto.LeCedenteRetorno = true;
    Ler(boleto, {h, d, t});
    EXPECT_EQ(boleto.Cedente().CodigoCedente, QStringLiteral("CODIGO"));
    EXPECT_EQ(boleto.Cedente().Nome, QString());
    boleto.LeCedenteRetorno = false;
    boleto.Cedente().Nome = QStringLiteral("Padaria");

    for (const QStringList& linhas : {QStringList{QString(h).replace(76, 3, QStringLiteral("341")), d, t}, QStringList{h, d}}) {
        MessageOf<platform::Exception>([&] { Ler(boleto, linhas); });
        EXPECT_EQ(b.Numero, 341);
        EXPECT_EQ(boleto.ListadeBoletosCount(), 1);
    }
    EXPECT_EQ(b.CodigoParaTipoOcorrencia(5), T::toRetornoDadosAlterados);
    EXPECT_EQ(b.CodigoParaTipoOcorrencia(7), T::toRetornoOutrasOcorrencias);
    EXPECT_EQ(b.DescricaoTipoOcorrencia(T::toRetornoLiquidado), QStringLiteral("06-Liquidação Normal"));
    EXPECT_EQ(b.DescricaoTipoOcorrencia(T::toRetornoRegistroConfirmado), QStringLiteral("02-Entrada Confirmada"));
}
