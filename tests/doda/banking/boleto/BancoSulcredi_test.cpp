// Sulcredi (bank 322): the nosso-número digit and barcode, the CNAB 240 segments with their
// counters and trailers, the return reader (segments T and U) and the code tables.
#include "doda/banking/banks/DODaBancoSulcredi.h"
#include "doda/banking/boleto/DODaBoleto.h"
#include "BancoTeste.h"
#include "support/message_of.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace doda;
using doda::teste::Put;
using T = TDODaTipoOcorrencia;

namespace {

TDODaBancoClass& Sulcredi(TDODaBoleto& boleto)
{
    boleto.Banco().SetTipoCobranca(TDODaTipoCobranca::cobBancoSulcredi);
    TDODaCedente& c = boleto.Cedente();
    c.Nome = QStringLiteral("Padaria");
    c.SetAgencia(QStringLiteral("1234"));
    c.AgenciaDigito = QStringLiteral("0");
    c.SetConta(QStringLiteral("12345"));
    c.ContaDigito = QStringLiteral("6");
    c.Convenio = QStringLiteral("45");
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    boleto.Relogio = [] { return QDateTime(QDate(2024, 3, 5), QTime(9, 10, 11)); };
    return boleto.Banco().BancoClass();
}

TDODaTitulo& Titulo(TDODaBoleto& boleto, double valor = 100)
{
    TDODaTitulo& t = boleto.AdicionarTitulo();
    t.SetCarteira(QStringLiteral("1"));
    t.SetNossoNumero(QStringLiteral("123"));
    t.SetVencimento(QDate(2024, 4, 5));
    t.SetValorDocumento(platform::Currency(valor));
    return t;
}

QString Linha(std::initializer_list<std::pair<int, QString>> campos)
{
    QString l(240, u' ');
    for (const auto& [col, texto] : campos)
        Put(l, col, texto);
    return l;
}

} // namespace

TEST(BancoSulcredi, DigitPrintedNumberAndBarcode)
{
    TDODaBoleto boleto;
    TDODaBancoClass& b = Sulcredi(boleto);
    TDODaTitulo& t = Titulo(boleto);
    EXPECT_EQ(b.CalcularDigitoNossoNumero(t), QStringLiteral("6"));
    EXPECT_EQ(boleto.Banco().NossoNumeroFormatado(t), QStringLiteral("0000045900000000123-6"));
    EXPECT_EQ(boleto.Banco().AgenciaCodigoCedenteFormatado(t), QStringLiteral("1234/12345"));
    const QString codigo = boleto.Banco().CodigoBarras44(t);
    EXPECT_EQ(codigo.left(4), QStringLiteral("3229"));
    EXPECT_EQ(codigo.mid(19), QStringLiteral("01") + QStringLiteral("000") + QStringLiteral("0000045900000000123") + QStringLiteral("6"));
}

TEST(BancoSulcredi, SegmentsCountersAndTrailers)
{
    TDODaBoleto boleto;
    Sulcredi(boleto);
    TDODaTitulo& a = Titulo(boleto, 100);
    a.CodigoMoraJuros = TDODaCodigoJuros::cjValorDia;
    a.DataBaixa = a.Vencimento();
    TDODaTitulo& b = Titulo(boleto, 23.45);
    b.ValorMoraJuros = 0.33;
    b.DataMoraJuros = QDate(2024, 4, 6);
    b.CodigoMoraJuros = TDODaCodigoJuros::cjValorDia;
    b.DataBaixa = QDate(2024, 4, 15);
    b.Sacado().SacadoAvalista().CNPJCPF = QStringLiteral("12.345.678/0001-95");
    QStringList linhas;
    const QStringList p1 = boleto.Banco().GerarDetalheRemessaCNAB240(a).split(QStringLiteral("\r\n"));
    const QStringList p2 = boleto.Banco().GerarDetalheRemessaCNAB240(b).split(QStringLiteral("\r\n"));
    ASSERT_EQ(p1.size(), 3);
    ASSERT_EQ(p2.size(), 3);
    // Without interest: code 3, a zero date and value, whatever the interest code.
    EXPECT_EQ(p1.at(0).mid(117, 24), QStringLiteral("3") + QString(23, u'0'));
    EXPECT_EQ(p1.at(0).mid(223, 4), QStringLiteral("    "));
    EXPECT_EQ(p2.at(0).mid(117, 24), QStringLiteral("106042024000000000000033"));
    EXPECT_EQ(p2.at(0).mid(223, 4), QStringLiteral("1010"));
    EXPECT_EQ(p2.at(1).mid(154, 15), QStringLiteral("12.345.678/0001"));
    int seq = 1;
    for (const QStringList& p : {p1, p2})
        for (const QString& s : p) {
            EXPECT_EQ(s.size(), 240);
            EXPECT_EQ(s.mid(8, 5).toInt(), seq++);
        }
    const QStringList trailer = boleto.Banco().GerarTrailerRemessaCNAB240(linhas).split(QStringLiteral("\r\n"));
    ASSERT_EQ(trailer.size(), 2);
    EXPECT_EQ(trailer.at(0).mid(17, 29), QStringLiteral("000006000002") + QStringLiteral("00000000000012345"));
    EXPECT_EQ(trailer.at(1).mid(17, 12), QStringLiteral("000001000010"));
    // The counters start again for the next file.
    EXPECT_EQ(boleto.Banco().GerarDetalheRemessaCNAB240(a).mid(8, 5), QStringLiteral("00001"));
}

TEST(BancoSulcredi, ReturnReader)
{
    const QString h = Linha({{1, QStringLiteral("32200000")}, {18, QStringLiteral("211222333000181")}, {143, QStringLiteral("2")}});
    const QString t = Linha({{1, QStringLiteral("322")}, {8, QStringLiteral("3")}, {14, QStringLiteral("T")},
                             {16, QStringLiteral("99")}, {42, QStringLiteral("00000000123")},
                             {82, QStringLiteral("000000000012345")}, {214, QStringLiteral("07")}});
    const QString u = Linha({{1, QStringLiteral("322")}, {8, QStringLiteral("3")}, {14, QStringLiteral("U")},
                             {78, QStringLiteral("000000000012345")}});
    const QString s = Linha({{1, QStringLiteral("322")}, {8, QStringLiteral("3")}, {14, QStringLiteral("S")},
                             {18, QStringLiteral("000000000000033")}, {78, QStringLiteral("000000000012345")}});
    const QString fim = Linha({{1, QStringLiteral("32299999")}});
    TDODaBoleto boleto;
    Sulcredi(boleto);
    auto ler = [&](const QStringList& linhas) {
        QBuffer in;
        in.setData((doda::teste::FecharRetorno(linhas).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
        in.open(QIODevice::ReadOnly);
        boleto.NomeArqRetorno = QStringLiteral("sulcredi.ret");
        boleto.LerRetorno(&in);
    };
    ler({h, u, t, s, fim});
    ASSERT_EQ(boleto.ListadeBoletosCount(), 1);
    const TDODaTitulo& r = boleto.ListadeBoletos(0);
    EXPECT_EQ(r.OcorrenciaOriginal().Tipo, T::toRetornoRegistroRecusado);
    EXPECT_EQ(r.MotivoRejeicaoComando, QStringList{QStringLiteral("07")});
    EXPECT_EQ(r.DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("Agencia\\Conta\\Digito invalido")});
    EXPECT_EQ(r.NumeroDocumento, QStringLiteral("00000000123"));
    // A segment S is read as a U of the current slip; the U before the first T is skipped.
    EXPECT_EQ(r.ValorRecebido, platform::Currency(123.45));
    EXPECT_DOUBLE_EQ(r.ValorMoraJuros, 0.33);

    for (const QStringList& linhas : {QStringList{QString(h).replace(18, 14, QStringLiteral("99999999000191")), t, fim},
                                      QStringList{h, t},
                                      QStringList{h, QString(t).replace(81, 15, QStringLiteral("00000000-012345")), fim}}) {
        MessageOf<platform::Exception>([&] { ler(linhas); });
        EXPECT_EQ(boleto.ListadeBoletosCount(), 1);
    }
    ler({h, fim});
    EXPECT_EQ(boleto.ListadeBoletosCount(), 0);
}

TEST(BancoSulcredi, CodeTables)
{
    TDODaBoleto boleto;
    TDODaBancoClass& b = Sulcredi(boleto);
    for (int codigo : {40, 55, 68, 69})
        EXPECT_EQ(b.CodigoParaTipoOcorrencia(codigo), T::toRetornoOutrasOcorrencias) << codigo;
    EXPECT_EQ(b.DescricaoTipoOcorrencia(T::toRetornoOutrasOcorrencias), QStringLiteral("02-Entrada Confirmada"));
    EXPECT_EQ(b.CodigoParaTipoOcorrencia(99), T::toRetornoRegistroRecusado);
    EXPECT_EQ(b.DescricaoTipoOcorrencia(T::toRetornoRegistroRecusado), QStringLiteral("03-Entrada Rejeitada"));
    EXPECT_EQ(b.DescricaoMotivoRejeicao(T::toRetornoOcorrenciasDoSacado, 116), QStringLiteral("116-Sacado aceita/reconhece o faturamento"));
    EXPECT_EQ(b.DescricaoMotivoRejeicao(T::toRetornoLiquidado, 116), QStringLiteral("116 - Outros Motivos"));
    EXPECT_EQ(b.DescricaoMotivoRejeicao(T::toRetornoLiquidado, 7), QStringLiteral("07 - Outros Motivos"));
    EXPECT_EQ(b.DescricaoMotivoRejeicao(T::toRetornoBaixaRejeitada, 70), QStringLiteral("70 - Outros Motivos"));
    EXPECT_EQ(b.DescricaoMotivoRejeicao(T::toRetornoBaixaRejeitada, 77),
              QStringLiteral("70-Transferencia para desconto nao permitido para a carteira"));
    EXPECT_EQ(b.TipoOcorrenciaRemessaParaCodigo(T::toRemessaAlterarVencimento), QStringLiteral("06"));
    EXPECT_EQ(b.CodigoParaTipoOcorrenciaRemessa(6), T::toRemessaAlterarVencimento);
    EXPECT_EQ(b.CodigoParaTipoOcorrenciaRemessa(1), T::toRemessaRegistrar);
}
