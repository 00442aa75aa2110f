// Banco Sofisa through bank 33: digit, barcode and printed forms, the detail with its protest
// instruction and invoice key, and the return reader with its motive tables.
#include "doda/banking/banks/DODaBancoSofisaSantander.h"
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
    boleto.Banco().SetTipoCobranca(TDODaTipoCobranca::cobBancoSofisaSantander);
    TDODaCedente& c = boleto.Cedente();
    c.Nome = QStringLiteral("Padaria");
    c.SetAgencia(QStringLiteral("1234"));
    c.AgenciaDigito = QStringLiteral("5");
    c.CodigoCedente = QStringLiteral("1234567");
    c.CodigoTransmissao = QStringLiteral("12345678901234567890");
    c.Modalidade = QStringLiteral("101");
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    boleto.Relogio = [] { return QDateTime(QDate(2024, 3, 5), QTime(9, 10, 11)); };
}

TDODaTitulo& Titulo(TDODaBoleto& boleto, const QString& carteira = QStringLiteral("101"))
{
    TDODaTitulo& t = boleto.AdicionarTitulo();
    t.SetCarteira(carteira);
    t.SetNossoNumero(QStringLiteral("7"));
    t.SetVencimento(QDate(2024, 4, 5));
    t.SetValorDocumento(platform::Currency(100));
    t.NumeroDocumento = QStringLiteral("NF-1");
    return t;
}

QString Col(const QString& l, int de, int ate)
{
    return l.mid(de - 1, ate - de + 1);
}

QStringList Detalhe(TDODaBoleto& boleto, TDODaTitulo& t)
{
    QStringList linhas{QStringLiteral("header")};
    boleto.Banco().GerarDetalheRemessaCNAB400(t, linhas);
    return linhas.mid(1);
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

TEST(BancoSofisaSantander, DigitBarcodeAndPrintedForms)
{
    TDODaBoleto boleto;
    Sofisa(boleto);
    TDODaTitulo& t = Titulo(boleto, QStringLiteral("5"));
    // 000000000007: 7 x 2 = 14, remainder 3, digit 8.
    EXPECT_EQ(boleto.Banco().BancoClass().CalcularDigitoNossoNumero(t), QStringLiteral("8"));
    EXPECT_EQ(boleto.Banco().NossoNumeroFormatado(t), QStringLiteral("000000000007 8"));
    EXPECT_EQ(t.Carteira(), QStringLiteral("0102"));
    const QString codigo = boleto.Banco().CodigoBarras44(t);
    EXPECT_EQ(codigo.left(4), QStringLiteral("0339"));
    EXPECT_EQ(codigo.mid(19), QStringLiteral("9123456700000000000780101"));
    EXPECT_EQ(boleto.Banco().AgenciaCodigoCedenteFormatado(t), QStringLiteral("1234-5/1234567"));
    boleto.Cedente().AgenciaDigito.clear();
    EXPECT_EQ(boleto.Banco().AgenciaCodigoCedenteFormatado(t), QStringLiteral("1234567"));
    EXPECT_EQ(Mensagem([&] { boleto.Banco().GerarHeaderRemessaCNAB240(1); }),
              QStringLiteral("Não permitido para o layout deste banco."));
}

TEST(BancoSofisaSantander, DetailColumns)
{
    const struct {
        const char *carteira, *instrucao1;
        int protesto; // days after the due date; -1 none
        const char* esperado; // 108 | 143-147 | 157-160 | 392-393
    } casos[] = {
        {"102", "", 10, "5|12345|0607|10"},
        {"101", "02", 10, "4|00000|0206|10"},
        {"101", "", -1, "4|00000|0000|00"},
    };
    for (const auto& c : casos) {
        TDODaBoleto boleto;
        Sofisa(boleto);
        TDODaTitulo& t = Titulo(boleto, QLatin1String(c.carteira));
        t.Instrucao1 = QLatin1String(c.instrucao1);
        t.Instrucao2 = QStringLiteral("07");
        if (c.protesto >= 0)
            t.SetDataProtesto(t.Vencimento().addDays(c.protesto));
        const QString d = Detalhe(boleto, t).at(0);
        ASSERT_EQ(d.size(), 400);
        EXPECT_EQ(QStringList({Col(d, 108, 108), Col(d, 143, 147), Col(d, 157, 160), Col(d, 392, 393)}).join(u'|'),
                  QLatin1String(c.esperado))
            << c.carteira << "/" << c.instrucao1;
    }

    TDODaBoleto boleto;
    Sofisa(boleto);
    TDODaTitulo& t = Titulo(boleto);
    t.PercentualMulta = 2;
    t.EspecieDoc = QStringLiteral("CH");
    t.ListaDadosNFe().New().ChaveNFe = QString(44, u'3');
    t.Mensagem = QStringList{QStringLiteral("um"), QStringLiteral("dois"), QStringLiteral("3"), QStringLiteral("4"),
                             QStringLiteral("5"), QStringLiteral("seis")};
    const QStringList r = Detalhe(boleto, t);
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r.at(0).size(), 444);
    EXPECT_EQ(Col(r.at(0), 90, 103), QStringLiteral("20000000020000"));
    EXPECT_EQ(Col(r.at(0), 148, 149), QStringLiteral("CH"));
    EXPECT_EQ(Col(r.at(0), 401, 444), QString(44, u'3'));
    EXPECT_EQ(Col(r.at(1), 1, 73), QStringLiteral("20UM") + QString(67, u' ') + QStringLiteral("DO"));
    EXPECT_EQ(Col(r.at(1), 279, 400), QStringLiteral("5") + QString(115, u' ') + QStringLiteral("000003"));
    t.PercentualMulta = 15;
    t.MultaValorFixo = true;
    EXPECT_EQ(Col(Detalhe(boleto, t).at(0), 91, 103), QStringLiteral("0000000001500"));
}

TEST(BancoSofisaSantander, CodeTables)
{
    TDODaBoleto boleto;
    Sofisa(boleto);
    auto& b = dynamic_cast<TDODaBancoSofisaSantander&>(boleto.Banco().BancoClass());
    EXPECT_EQ(b.CodigoParaTipoOcorrencia(10), T::toRetornoLiquidado);
    EXPECT_EQ(b.DescricaoTipoOcorrencia(T::toRetornoLiquidado), QStringLiteral("Liquidação Normal"));
    EXPECT_EQ(b.CodigoParaTipoOcorrencia(40), T::toRetornoDebitoTarifas);
    EXPECT_EQ(b.DescricaoTipoOcorrencia(T::toRetornoDebitoTarifas), QStringLiteral("Débito de Tarifas/Custas – Correspondentes"));
    EXPECT_EQ(Mensagem([&] { b.DescricaoTipoOcorrencia(T::toRetornoOutrasOcorrencias); }),
              QStringLiteral("Código de tipo de ocorrência identerminado!"));
    EXPECT_EQ(b.CodigoParaTipoOcorrenciaRemessa(98), T::toRemessaNaoProtestar);
    EXPECT_EQ(b.DescricaoMotivoRetorno(T::toRetornoBaixaRejeitada, QStringLiteral("07")),
              QStringLiteral("?? Código de motivo não reconhecido!"));
    EXPECT_EQ(b.DescricaoMotivoRetorno(T::toRetornoInstrucaoRejeitada, QStringLiteral("27")),
              QStringLiteral("27 Instrução não aceita, por não ter sido emitida ordem de protesto ao cartório"));
    EXPECT_EQ(b.DescricaoMotivoRetorno(T::toRetornoLiquidado, QStringLiteral("05")), QString());
    boleto.LayoutRemessa = TDODaLayoutRemessa::c240;
    EXPECT_EQ(Mensagem([&] { b.CodigoParaTipoOcorrencia(6); }),
              QStringLiteral("Código de ocorrência não implementado para c240!"));
    EXPECT_EQ(Mensagem([&] { b.TipoOcorrenciaParaCodigo(T::toRetornoLiquidado); }), QStringLiteral("c240 não implementado!"));
    EXPECT_EQ(Mensagem([&] { b.DescricaoMotivoRetorno(T::toRetornoLiquidado, QStringLiteral("05")); }),
              QStringLiteral("cnab 240 não implementado!"));
}

TEST(BancoSofisaSantander, ReturnReading)
{
    auto header = [](const QString& banco) {
        QString h(400, u' ');
        Put(h, 1, QStringLiteral("02RETORNO01COBRANCA"));
        Put(h, 47, QStringLiteral("PADARIA DO BANCO"));
        Put(h, 77, banco);
        Put(h, 95, QStringLiteral("060424"));
        return h;
    };
    auto linha = [](const QString& documento, const QString& ocorrencia, const QString& motivos) {
        QString l(400, u' ');
        Put(l, 1, QStringLiteral("102") + documento);
        Put(l, 38, QStringLiteral("PED-1"));
        Put(l, 63, QStringLiteral("00000000007"));
        Put(l, 108, QStringLiteral("5") + ocorrencia + QStringLiteral("060424NF-1"));
        Put(l, 147, QStringLiteral("0504240000000010000"));
        Put(l, 169, QStringLiteral("43219"));
        Put(l, 378, motivos);
        return l;
    };
    const QString trailer = QStringLiteral("9") + QString(399, u' ');
    auto ler = [&](TDODaBoleto& boleto, const QStringList& linhas) {
        QBuffer in;
        in.setData((doda::teste::FecharRetorno(linhas).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
        in.open(QIODevice::ReadOnly);
        boleto.NomeArqRetorno = QStringLiteral("sofisa.ret");
        boleto.LerRetorno(&in);
    };
    for (const char* banco : {"033", "637"}) {
        TDODaBoleto boleto;
        Sofisa(boleto);
        ler(boleto, {header(QLatin1String(banco)), linha(QStringLiteral("11222333000181"), QStringLiteral("03"), QStringLiteral("0003AI00")),
                     linha(QStringLiteral("11222333000181"), QStringLiteral("06"), QStringLiteral("05000000")), trailer});
        ASSERT_EQ(boleto.ListadeBoletosCount(), 2) << banco;
        const TDODaTitulo& a = boleto.ListadeBoletos(0);
        EXPECT_EQ(a.Carteira(), QStringLiteral("0005"));
        EXPECT_EQ(a.NossoNumero(), QStringLiteral("000000000007"));
        EXPECT_EQ(a.MotivoRejeicaoComando, (QStringList{QStringLiteral("03"), QStringLiteral("AI")}));
        EXPECT_EQ(a.DescricaoMotivoRejeicaoComando,
                  (QStringList{QStringLiteral("03 CEP inválido – Não temos cobrador – Cobrador não Localizado"),
                               QStringLiteral("AI Nossa carteira inválida")}));
        EXPECT_EQ(boleto.ListadeBoletos(1).MotivoRejeicaoComando, QStringList{QStringLiteral("05")});
        EXPECT_EQ(boleto.ListadeBoletos(1).DescricaoMotivoRejeicaoComando, QStringList{QString()});
        // Checked, not taken: the beneficiary keeps its agency and name.
        EXPECT_EQ(boleto.Cedente().Nome, QStringLiteral("Padaria"));
        EXPECT_EQ(boleto.Cedente().Agencia(), QStringLiteral("1234"));
        EXPECT_EQ(boleto.DataArquivo, QDate(2024, 4, 6));
    }
    TDODaBoleto boleto;
    Sofisa(boleto);
    Titulo(boleto).SeuNumero = QStringLiteral("anterior");
    EXPECT_THROW(ler(boleto, {header(QStringLiteral("637")), linha(QStringLiteral("33000167000101"), QStringLiteral("06"), QString()), trailer}),
                 EDODaBoleto);
    ASSERT_EQ(boleto.ListadeBoletosCount(), 1);
    EXPECT_EQ(boleto.ListadeBoletos(0).SeuNumero, QStringLiteral("anterior"));
    boleto.LeCedenteRetorno = true;
    ler(boleto, {header(QStringLiteral("637")), linha(QStringLiteral("33000167000101"), QStringLiteral("06"), QString()), trailer});
    EXPECT_EQ(boleto.Cedente().Nome, QStringLiteral("PADARIA DO BANCO"));
    EXPECT_EQ(boleto.Cedente().Agencia(), QStringLiteral("4321"));
    EXPECT_EQ(boleto.Cedente().AgenciaDigito, QStringLiteral("9"));
    EXPECT_EQ(boleto.Cedente().Conta(), QString());
    EXPECT_EQ(Mensagem([&] { boleto.Banco().LerArquivoRetornoCNAB400({header(QStringLiteral("341")), trailer}); }),
              QStringLiteral("sofisa.retnão é um arquivo de retorno do Banco Sofisa"));
}
