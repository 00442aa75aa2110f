// Banco Sofisa (637) issuing its own slips: the DAC, the barcode, the carteira the printed nosso
// número settles, the detail records and the return reader with its motive tables.
#include "doda/banking/banks/DODaBancoSofisa.h"
#include "doda/banking/boleto/DODaBoleto.h"

#include "BancoTeste.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace doda;
using doda::teste::Put;
using T = TDODaTipoOcorrencia;

namespace {

void Sofisa(TDODaBoleto& boleto)
{
    boleto.Banco().SetTipoCobranca(TDODaTipoCobranca::cobBancoSofisa);
    TDODaCedente& c = boleto.Cedente();
    c.Nome = QStringLiteral("Padaria");
    c.SetAgencia(QStringLiteral("1234"));
    c.AgenciaDigito = QStringLiteral("5");
    c.Operacao = QStringLiteral("7654321");
    c.CodigoCedente = QStringLiteral("99");
    c.CodigoTransmissao = QStringLiteral("12345678901234567890");
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    boleto.Relogio = [] { return QDateTime(QDate(2024, 3, 5), QTime(9, 10, 11)); };
}

TDODaTitulo& Titulo(TDODaBoleto& boleto, const QString& carteira, const QString& nosso = QStringLiteral("12345"))
{
    TDODaTitulo& t = boleto.AdicionarTitulo();
    t.SetCarteira(carteira);
    t.SetNossoNumero(nosso);
    t.SetVencimento(QDate(2024, 4, 5));
    t.SetValorDocumento(platform::Currency(100));
    t.NumeroDocumento = QStringLiteral("NF-1");
    return t;
}

QString Col(const QString& l, int de, int ate)
{
    return l.mid(de - 1, ate - de + 1);
}

QString Mensagem(const std::function<void()>& f)
{
    try {
        f();
    } catch (const platform::Exception& e) {
        return e.message();
    }
    return QStringLiteral("(nada)");
}

} // namespace

TEST(BancoSofisa, DacBarcodeAndPrintedForms)
{
    TDODaBoleto boleto;
    Sofisa(boleto);
    TDODaTitulo& t = Titulo(boleto, QStringLiteral("101"));
    EXPECT_EQ(boleto.Banco().BancoClass().CalcularDigitoNossoNumero(t), QStringLiteral("7"));
    EXPECT_EQ(boleto.Banco().NossoNumeroFormatado(t), QStringLiteral("12345/101/0000012345-7"));
    const QString codigo = boleto.Banco().CodigoBarras44(t);
    EXPECT_EQ(codigo.left(4), QStringLiteral("6379"));
    EXPECT_EQ(codigo.mid(19), QStringLiteral("1234101765432100000123457"));
    EXPECT_EQ(boleto.Banco().AgenciaCodigoCedenteFormatado(t), QStringLiteral("12345/99"));

    TDODaTitulo& u = Titulo(boleto, QStringLiteral("1"));
    boleto.Banco().NossoNumeroFormatado(u);
    EXPECT_EQ(u.Carteira(), QStringLiteral("121"));
    EXPECT_EQ(boleto.Banco().CodigoBarras44(u).mid(23, 3), QStringLiteral("121"));
    EXPECT_EQ(Mensagem([&] { boleto.Banco().GerarHeaderRemessaCNAB240(1); }),
              QStringLiteral("Não permitido para o layout deste banco."));
}

TEST(BancoSofisa, DetailRecords)
{
    TDODaBoleto boleto;
    Sofisa(boleto);
    TDODaTitulo& t = Titulo(boleto, QStringLiteral("102"));
    t.PercentualMulta = 2;
    t.DataMulta = t.Vencimento().addDays(3);
    t.SetDataProtesto(t.Vencimento().addDays(10));
    t.Instrucao1 = QStringLiteral("6");
    t.EspecieDoc = QStringLiteral("X");
    t.OcorrenciaOriginal().Tipo = T::toRemessaNaoProtestar;
    t.ListaDadosNFe().New().ChaveNFe = QString(44, u'5');
    t.ListaDadosNFe().New().ChaveNFe = QString(44, u'6');
    t.Mensagem = QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
                             QStringLiteral("e"), QStringLiteral("f"), QStringLiteral("g")};
    QStringList linhas{QStringLiteral("header")};
    boleto.Banco().GerarDetalheRemessaCNAB400(t, linhas);
    ASSERT_EQ(linhas.size(), 3);
    const QString& d = linhas.at(1);
    EXPECT_EQ(d.size(), 444);
    EXPECT_EQ(Col(d, 63, 73), QStringLiteral("00000123455"));
    EXPECT_EQ(Col(d, 90, 110), QStringLiteral("2000000002000003  510"));
    EXPECT_EQ(Col(d, 148, 160), QStringLiteral(" XN0000000600"));
    EXPECT_EQ(Col(d, 392, 400), QStringLiteral("100000002"));
    EXPECT_EQ(Col(d, 401, 444), QString(44, u'5'));
    EXPECT_EQ(Col(linhas.at(2), 279, 400), QString(QStringLiteral("E") + QString(115, u' ') + QStringLiteral("000003")));

    // No messages: one line, and the next slip's sequence follows it.
    TDODaTitulo& u = Titulo(boleto, QStringLiteral("201"));
    boleto.Banco().GerarDetalheRemessaCNAB400(u, linhas);
    ASSERT_EQ(linhas.size(), 4);
    EXPECT_EQ(linhas.at(3).size(), 400);
    EXPECT_EQ(Col(linhas.at(3), 108, 110), QStringLiteral("601"));
    EXPECT_EQ(Col(linhas.at(3), 395, 400), QStringLiteral("000004"));
}

TEST(BancoSofisa, CodeTables)
{
    TDODaBoleto boleto;
    Sofisa(boleto);
    TDODaBancoClass& b = boleto.Banco().BancoClass();
    EXPECT_EQ(b.CodigoParaTipoOcorrencia(10), T::toRetornoLiquidado);
    EXPECT_EQ(b.TipoOcorrenciaParaCodigo(T::toRetornoLiquidado), QStringLiteral("06"));
    EXPECT_EQ(b.CodigoParaTipoOcorrencia(1), T::toRetornoEntradaConfirmadaNaCip);
    EXPECT_EQ(b.CodigoParaTipoOcorrencia(0), T::toTipoOcorrenciaNenhum);
    EXPECT_EQ(b.CodigoParaTipoOcorrencia(77), T::toRetornoOutrasOcorrencias);
    EXPECT_EQ(Mensagem([&] { b.DescricaoTipoOcorrencia(T::toRetornoOutrasOcorrencias); }),
              QStringLiteral("Código de tipo de ocorrência identerminado!"));
    const struct {
        T tipo;
        const char *motivo, *texto;
    } casos[] = {
        {T::toRetornoInstrucaoRejeitada, "14", "14 Registro em duplicidade"},
        {T::toRetornoInstrucaoRejeitada, "99", "99 Ocorrência desconhecida na remessa"},
        {T::toRetornoRemessaRejeitada, "AB", "AB Serviço de \"0\" ou \"5\" e banco cobrador <> zeros"},
        {T::toRetornoRemessaRejeitada, "ZZ", "Código de motivo não reconhecido!"},
        {T::toRetornoRemessaRejeitada, "", "Código de motivo não reconhecido!"},
        {T::toRetornoLiquidado, "05", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(b.DescricaoMotivoRejeicaoCNAB240(c.tipo, QLatin1String(c.motivo)), QString::fromUtf8(c.texto)) << c.motivo;
    boleto.LayoutRemessa = TDODaLayoutRemessa::c240;
    EXPECT_EQ(Mensagem([&] { b.DescricaoMotivoRejeicaoCNAB240(T::toRetornoLiquidado, QStringLiteral("05")); }),
              QStringLiteral("Cnab 240 não implementado!"));
}

TEST(BancoSofisa, ReturnReading)
{
    auto header = [](const QString& banco) {
        QString h(400, u' ');
        Put(h, 1, QStringLiteral("02RETORNO01COBRANCA"));
        Put(h, 47, QStringLiteral("PADARIA DO BANCO"));
        Put(h, 77, banco);
        Put(h, 95, QStringLiteral("060424"));
        Put(h, 109, QStringLiteral("00042"));
        return h;
    };
    auto linha = [](const QString& ocorrencia, const QString& motivos) {
        QString l(400, u' ');
        Put(l, 1, QStringLiteral("10111222333000181"));
        Put(l, 38, QStringLiteral("PED-1"));
        Put(l, 63, QStringLiteral("00000123457"));
        Put(l, 108, QStringLiteral("1") + ocorrencia + QStringLiteral("060424NF-1"));
        Put(l, 147, QStringLiteral("0504240000000010000"));
        Put(l, 169, QStringLiteral("43219"));
        Put(l, 378, motivos);
        return l;
    };
    const QString trailer = QStringLiteral("9") + QString(399, u' ');
    auto ler = [](TDODaBoleto& boleto, const QStringList& linhas) {
        QBuffer in;
        in.setData((doda::teste::FecharRetorno(linhas).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
        in.open(QIODevice::ReadOnly);
        boleto.NomeArqRetorno = QStringLiteral("sofisa.ret");
        boleto.LerRetorno(&in);
    };
    TDODaBoleto boleto;
    Sofisa(boleto);
    ler(boleto, {header(QStringLiteral("637")), linha(QStringLiteral("03"), QStringLiteral("AI000203")), trailer});
    EXPECT_EQ(boleto.NumeroArquivo, 42);
    ASSERT_EQ(boleto.ListadeBoletosCount(), 1);
    const TDODaTitulo& a = boleto.ListadeBoletos(0);
    EXPECT_EQ(a.Carteira(), QStringLiteral("001"));
    EXPECT_EQ(a.NossoNumero(), QStringLiteral("0000012345"));
    EXPECT_EQ(a.SeuNumero, QStringLiteral("PED-1"));
    EXPECT_EQ(a.MotivoRejeicaoComando, QStringList{QStringLiteral("AI")});
    EXPECT_EQ(boleto.Cedente().Agencia(), QStringLiteral("1234")); // checked, not taken

    // The full width is read while LerNossoNumeroCompleto is on, and put back afterwards.
    boleto.LerNossoNumeroCompleto = true;
    ler(boleto, {header(QStringLiteral("637")), linha(QStringLiteral("06"), QStringLiteral("00")), trailer});
    EXPECT_EQ(boleto.ListadeBoletos(0).NossoNumero(), QStringLiteral("00000123457"));
    EXPECT_EQ(boleto.Banco().TamanhoMaximoNossoNum(), 10);

    boleto.LeCedenteRetorno = true;
    ler(boleto, {header(QStringLiteral("637")), linha(QStringLiteral("06"), QString()), trailer});
    EXPECT_EQ(boleto.Cedente().Agencia(), QStringLiteral("4321"));
    EXPECT_EQ(boleto.Cedente().Conta(), QString());
    EXPECT_EQ(boleto.Cedente().TipoInscricao, TDODaPessoaCedente::pJuridica);
    EXPECT_EQ(Mensagem([&] { boleto.Banco().LerArquivoRetornoCNAB400({header(QStringLiteral("033")), trailer}); }),
              QStringLiteral("sofisa.retnão é um arquivo de retorno do Banco Sofisa"));
}
