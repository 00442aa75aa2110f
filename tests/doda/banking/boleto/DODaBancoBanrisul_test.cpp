// Banrisul (41): the two control digits, the free field, the printed forms and the CNAB 400
// remittance with its running total.
#include "BancoTeste.h"

#include "doda/banking/banks/DODaBancoBanrisul.h"
#include "platform/base/Cp1252.h"
#include "support/message_of.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace doda;
using namespace doda::teste;

namespace {

struct Banrisul {
    TDODaBoleto boleto;
    Banrisul()
    {
        boleto.Banco().SetTipoCobranca(TDODaTipoCobranca::cobBanrisul);
        boleto.Relogio = [] { return QDateTime(QDate(2024, 6, 3), QTime(8, 0, 0)); };
        TDODaCedente& c = boleto.Cedente();
        c.Nome = QStringLiteral("Churrascaria Gaúcha");
        c.SetAgencia(QStringLiteral("1102"));
        c.CodigoCedente = QStringLiteral("900015013");
        c.SetConta(QStringLiteral("12345"));
        c.ContaDigito = QStringLiteral("1");
    }
    TDODaBanrisul& Layout() { return static_cast<TDODaBanrisul&>(boleto.Banco().BancoClass()); }
    TDODaTitulo& Titulo(const QString& valor = QStringLiteral("100.00"))
    {
        TDODaTitulo& t = boleto.AdicionarTitulo();
        t.SetNossoNumero(QStringLiteral("22832563"));
        t.SetVencimento(QDate(2024, 7, 1));
        t.SetValorDocumento(platform::Currency::FromString(valor, u'.'));
        t.Sacado().NomeSacado = QStringLiteral("joão");
        t.Sacado().CEP = QStringLiteral("90010-000");
        return t;
    }
    QStringList Remessa400()
    {
        boleto.LayoutRemessa = TDODaLayoutRemessa::c400;
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        boleto.GerarRemessaStream(1, b);
        return platform::FromCp1252(b.data()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
};

QString Col(const QString& linha, int de, int ate)
{
    return linha.mid(de - 1, ate - de + 1);
}

} // namespace

TEST(BancoBanrisul, ControlDigitsFreeFieldAndPrintedForms)
{
    const struct {
        const char* digitos;
        const char* dv;
    } casos[] = {{"00000001", "83"}, {"12345678", "25"}, {"00000016", "78"}, {"00000265", "06"},
                 {"21110290001502283256340", "59"}};
    for (const auto& c : casos)
        EXPECT_EQ(TDODaBanrisul::CalcularDigitoDuplo(QLatin1String(c.digitos)), QLatin1String(c.dv)) << c.digitos;
    EXPECT_THROW(TDODaBanrisul::CalcularDigitoDuplo(QStringLiteral("12a4")), EDODaBoleto);

    Banrisul b;
    TDODaTitulo& t = b.Titulo();
    b.boleto.Cedente().CodigoCedente = QStringLiteral("9000150");
    EXPECT_EQ(b.Layout().CodigoBarras44(t).mid(19), QStringLiteral("2111029000150228325634059"));
    t.SetNossoNumero(QStringLiteral("1"));
    EXPECT_EQ(b.Layout().NossoNumeroFormatado(t), QStringLiteral("00000001.83"));

    b.boleto.Cedente().CodigoCedente = QStringLiteral("123456789");
    EXPECT_EQ(b.Layout().AgenciaCodigoCedenteFormatado(t), QStringLiteral("1102/1234567-89"));
    b.boleto.Cedente().AgenciaDigito = QStringLiteral("5");
    EXPECT_EQ(b.Layout().AgenciaCodigoCedenteFormatado(t), QStringLiteral("1102-5/1234567-89"));
    b.Layout().LayoutVersaoArquivo = 103;
    EXPECT_EQ(b.Layout().AgenciaCodigoCedenteFormatado(t), QStringLiteral("1102123456789"));
    b.boleto.Cedente().CodigoCedente = QStringLiteral("1102123456789");
    EXPECT_EQ(b.Layout().AgenciaCodigoCedenteFormatado(t), QStringLiteral("1102123456789"));
    EXPECT_EQ(b.Layout().CodigoBarras44(t).mid(25, 7), QStringLiteral("1234567"));
}

TEST(BancoBanrisul, Cnab400Records)
{
    Banrisul b;
    TDODaTitulo& t = b.Titulo();
    t.Instrucao1 = QStringLiteral("10"); // no protest nor write-off: always 23
    t.PercentualMulta = 2;
    t.DataMoraJuros = t.Vencimento().addDays(5);
    TDODaTitulo& protesto = b.Titulo(QStringLiteral("23.45"));
    protesto.SetDataProtesto(protesto.Vencimento().addDays(10));
    protesto.DataBaixa = protesto.Vencimento().addDays(30);
    TDODaTitulo& baixa = b.Titulo(QStringLiteral("0.01"));
    baixa.DataBaixa = baixa.Vencimento().addDays(30);
    baixa.Instrucao1 = QStringLiteral("07");
    const QStringList l = b.Remessa400();
    ASSERT_EQ(l.size(), 5);
    EXPECT_EQ(Col(l[0], 1, 39), QStringLiteral("01REMESSA") + QString(17, u' ') + QStringLiteral("1102900015013"));
    EXPECT_EQ(Col(l[0], 77, 100), QStringLiteral("041BANRISUL       030624"));
    const QString& d = l[1];
    EXPECT_EQ(Col(d, 18, 30), QStringLiteral("1102900015013"));
    EXPECT_EQ(Col(d, 63, 72), QStringLiteral("22832563") + TDODaBanrisul::CalcularDigitoDuplo(QStringLiteral("22832563")));
    EXPECT_EQ(Col(d, 108, 110), QStringLiteral("101"));
    EXPECT_EQ(Col(d, 148, 161), QStringLiteral("08N00000023180"));
    EXPECT_EQ(Col(d, 235, 238), QString::fromUtf8("JOÃO"));
    EXPECT_EQ(Col(d, 322, 334), QStringLiteral("0200590010000"));
    EXPECT_EQ(Col(d, 370, 371), QStringLiteral("  "));
    EXPECT_EQ(Col(l[2], 157, 158), QStringLiteral("09"));
    EXPECT_EQ(Col(l[2], 370, 371), QStringLiteral("10")); // protest wins over write-off
    EXPECT_EQ(Col(l[3], 157, 158), QStringLiteral("07"));
    EXPECT_EQ(Col(l[3], 370, 371), QStringLiteral("30"));
    EXPECT_EQ(Col(l[4], 28, 40), QStringLiteral("0000000012346"));
    EXPECT_EQ(Col(l[4], 395, 400), QStringLiteral("000005"));
    EXPECT_EQ(t.Instrucao1, QStringLiteral("23"));
    EXPECT_EQ(t.CodigoMora(), QStringLiteral("0"));
}

TEST(BancoBanrisul, Cnab400TotalBelongsToTheLayoutObject)
{
    // Two remittances written side by side keep their own totals, and a header starts afresh.
    Banrisul a, b;
    TDODaTitulo& ta = a.Titulo(QStringLiteral("100.00"));
    TDODaTitulo& tb = b.Titulo(QStringLiteral("7.00"));
    QStringList la, lb;
    a.Layout().GerarHeaderRemessaCNAB400(1, la);
    b.Layout().GerarHeaderRemessaCNAB400(1, lb);
    a.Layout().GerarDetalheRemessaCNAB400(ta, la);
    b.Layout().GerarDetalheRemessaCNAB400(tb, lb);
    a.Layout().GerarDetalheRemessaCNAB400(ta, la);
    a.Layout().GerarTrailerRemessaCNAB400(la);
    b.Layout().GerarTrailerRemessaCNAB400(lb);
    EXPECT_EQ(Col(la.last(), 28, 40), QStringLiteral("0000000020000"));
    EXPECT_EQ(Col(lb.last(), 28, 40), QStringLiteral("0000000000700"));
    EXPECT_EQ(Col(a.Remessa400().last(), 28, 40), QStringLiteral("0000000010000"));
}

TEST(BancoBanrisul, CodeTables)
{
    Banrisul b;
    TDODaBanrisul& l = b.Layout();
    using T = TDODaTipoOcorrencia;
    const struct {
        TDODaLayoutRemessa layout;
        int codigo;
        T tipo;
        const char* volta;
        const char* texto;
    } casos[] = {
        {TDODaLayoutRemessa::c240, 9, T::toRetornoBaixado, "09", "09–Baixa"},
        {TDODaLayoutRemessa::c400, 9, T::toRetornoOutrasOcorrencias, "02", "02–Confirmação de entrada"},
        {TDODaLayoutRemessa::c400, 6, T::toRetornoLiquidado, "06", "06-Liquidação Normal"},
        {TDODaLayoutRemessa::c240, 999, T::toRetornoEmTransito, "999", "AB – Cobrança a Creditar (em trânsito)*"},
        {TDODaLayoutRemessa::c400, 40, T::toRetornoBaixaPorProtesto, "40", "40-Baixa de Títulos Protestados"},
    };
    for (const auto& c : casos) {
        b.boleto.LayoutRemessa = c.layout;
        EXPECT_EQ(l.CodigoParaTipoOcorrencia(c.codigo), c.tipo) << c.codigo;
        EXPECT_EQ(l.TipoOcorrenciaParaCodigo(c.tipo), QLatin1String(c.volta)) << c.codigo;
        EXPECT_EQ(l.DescricaoTipoOcorrencia(c.tipo), QString::fromUtf8(c.texto)) << c.codigo;
    }
    b.boleto.LayoutRemessa = TDODaLayoutRemessa::c400;
    EXPECT_EQ(l.DescricaoTipoOcorrencia(T::toRetornoTituloEmSer), QString::fromUtf8("02–Confirmação de entrada"));
    const struct {
        T tipo;
        const char* motivo;
        const char* texto;
    } motivos[] = {
        {T::toRetornoRegistroRecusado, "08", "08-Nosso Número inválido"},
        {T::toRetornoRegistroRecusado, "03", "03 - Outros Motivos"},
        {T::toRetornoBaixado, "AA", "Baixa por pagamento"},
        {T::toRetornoBaixado, "00", "00 - Outros Motivos"},
        {T::toRetornoDebitoTarifas, "AA", "Tarifa de formulário Pré-Impresso"},
        {T::toRetornoLiquidado, "3", "No próprio banco"},
        {T::toRetornoRegistroConfirmado, "A4", "Sacado DDA"},
        {T::toRetornoTituloEmSer, "97", "Título em cartório"},
        {T::toRetornoVencimentoAlterado, "XY", "00 - Outros Motivos"},
    };
    for (const auto& m : motivos)
        EXPECT_EQ(l.DescricaoMotivoRejeicaoCNAB240(m.tipo, QLatin1String(m.motivo)), QString::fromUtf8(m.texto)) << m.motivo;
    EXPECT_EQ(l.CodigoParaTipoOcorrenciaRemessa(16), T::toRemessaAlterarNumeroDiasProtesto);
    EXPECT_EQ(l.CodigoParaTipoOcorrenciaRemessa(3), T::toRemessaRegistrar);
}

TEST(BancoBanrisul, Cnab400ReturnReadsSlips)
{
    Banrisul b;
    QString h = Linha(400);
    Put(h, 1, QStringLiteral("02RETORNO"));
    Put(h, 27, QStringLiteral("1102900015013CHURRASCARIA"));
    Put(h, 77, QStringLiteral("041BANRISUL       030624"));
    Put(h, 386, QStringLiteral("000000042"));
    QString d = Linha(400);
    Put(d, 1, QStringLiteral("1"));
    Put(d, 38, QStringLiteral("A1"));
    Put(d, 63, QStringLiteral("2283256359"));
    Put(d, 109, QStringLiteral("03040624NF-1"));
    Put(d, 147, QStringLiteral("0107240000000010000"));
    Put(d, 383, QStringLiteral("08  1 "));
    QString liquidado = d;
    Put(liquidado, 109, QStringLiteral("06"));
    Put(liquidado, 147, QStringLiteral("000000"));
    QString t = Linha(400);
    Put(t, 1, QStringLiteral("9"));
    b.boleto.LayoutRemessa = TDODaLayoutRemessa::c400;
    b.Layout().LerArquivoRetornoCNAB400({h, d, liquidado, t});
    EXPECT_EQ(b.boleto.NumeroArquivo, 42);
    EXPECT_EQ(b.boleto.DataArquivo, QDate(2024, 6, 3));
    ASSERT_EQ(b.boleto.ListadeBoletosCount(), 2);
    TDODaTitulo& a = b.boleto.ListadeBoletos(0);
    EXPECT_EQ(a.NossoNumero(), QStringLiteral("2283256359"));
    EXPECT_EQ(a.OcorrenciaOriginal().Tipo, TDODaTipoOcorrencia::toRetornoRegistroRecusado);
    EXPECT_EQ(a.Vencimento(), QDate(2024, 7, 1));
    EXPECT_EQ(a.MotivoRejeicaoComando, (QStringList{QStringLiteral("08"), QStringLiteral("1 ")}));
    EXPECT_EQ(a.DescricaoMotivoRejeicaoComando.at(0), QString::fromUtf8("08-Nosso Número inválido"));
    EXPECT_EQ(a.DescricaoMotivoRejeicaoComando.at(1), QString::fromUtf8("01-Código do Banco inválido"));
    TDODaTitulo& c = b.boleto.ListadeBoletos(1);
    EXPECT_TRUE(c.MotivoRejeicaoComando.isEmpty()); // motives only for 03, 16 and 18
    EXPECT_FALSE(c.Vencimento().isValid());
    // The ten-digit width lasts the reading only: a slip made afterwards prints its own number.
    EXPECT_EQ(b.boleto.Banco().TamanhoMaximoNossoNum(), 8);
    TDODaTitulo& novo = b.Titulo();
    novo.SetNossoNumero(QStringLiteral("1"));
    EXPECT_EQ(b.Layout().NossoNumeroFormatado(novo), QStringLiteral("00000001.83"));

    b.boleto.NomeArqRetorno = QStringLiteral("x.ret");
    QString outro = h;
    Put(outro, 77, QStringLiteral("237"));
    EXPECT_EQ(MessageOf<EDODaBoleto>([&] { b.Layout().LerArquivoRetornoCNAB400({outro, d, t}); }),
              QStringLiteral("\"x.ret\" não é um arquivo de retorno do(a) BANRISUL"));
    EXPECT_THROW(b.Layout().LerArquivoRetornoCNAB400({h, d, d}), EDODaBoleto);
    b.boleto.Cedente().CodigoCedente = QStringLiteral("1");
    EXPECT_EQ(MessageOf<EDODaBoleto>([&] { b.Layout().LerArquivoRetornoCNAB400({h, d, t}); }),
              QString::fromUtf8("Agência\\Conta do arquivo inválido"));
    EXPECT_EQ(b.boleto.Banco().TamanhoMaximoNossoNum(), 8);
}

TEST(BancoBanrisul, Cnab240ReturnReadsTitlesAndCollectsFailures)
{
    Banrisul b;
    b.boleto.LeCedenteRetorno = true;
    QString h = Linha(240);
    Put(h, 1, QStringLiteral("04100000"));
    Put(h, 73, QStringLiteral("CHURRASCARIA"));
    Put(h, 143, QStringLiteral("203062024"));
    Put(h, 158, QStringLiteral("000042"));
    QString lote = Linha(240);
    Put(lote, 1, QStringLiteral("04100011T"));
    Put(lote, 54, QStringLiteral("01102 000000012345 "));
    Put(lote, 200, QStringLiteral("04062024"));
    QString t = Linha(240);
    Put(t, 1, QStringLiteral("0410001300001T AB"));
    Put(t, 38, QStringLiteral("22832563"));
    Put(t, 58, QStringLiteral("1NF-1"));
    Put(t, 74, QStringLiteral("01072024000000000010000"));
    Put(t, 133, QStringLiteral("3 XYZ"));
    Put(t, 214, QStringLiteral("  08"));
    QString u = Linha(240);
    Put(u, 1, QStringLiteral("0410001300002U 06"));
    Put(u, 138, QStringLiteral("0306202404062024"));
    QString y = Linha(240);
    Put(y, 1, QStringLiteral("0410001300003Y 01"));
    Put(y, 82, QStringLiteral("pix.exemplo/qr/1"));
    QString bt = Linha(240);
    Put(bt, 1, QStringLiteral("04100015"));
    QString ft = Linha(240);
    Put(ft, 1, QStringLiteral("04199999"));
    b.boleto.LayoutRemessa = TDODaLayoutRemessa::c240;
    b.boleto.NomeArqRetorno = QStringLiteral("r.ret");
    // The Y holds a location without its transaction id: that title fails, the others are read,
    // and the reading fails at the end.
    QString t2 = t;
    Put(t2, 16, QStringLiteral("06"));
    EXPECT_EQ(MessageOf<EDODaBoleto>([&] { b.Layout().LerArquivoRetornoCNAB240({h, lote, t, u, y, t2, u, bt, ft}); }),
              QStringLiteral("Não foi possível realizar a leitura do arquivo de retorno \"r.ret\" do(a) BANRISUL"));
    ASSERT_EQ(b.boleto.ListadeBoletosCount(), 2);
    EXPECT_EQ(b.boleto.ListadeBoletos(1).OcorrenciaOriginal().Tipo, TDODaTipoOcorrencia::toRetornoLiquidado);

    b.Layout().LerArquivoRetornoCNAB240({h, lote, t, u, bt, ft});
    EXPECT_EQ(b.boleto.NumeroArquivo, 42);
    EXPECT_EQ(b.boleto.DataArquivo, QDate(2024, 6, 3));
    EXPECT_EQ(b.boleto.DataCreditoLanc, QDate(2024, 6, 4));
    EXPECT_EQ(b.boleto.Cedente().Agencia(), QStringLiteral("1102"));
    ASSERT_EQ(b.boleto.ListadeBoletosCount(), 1);
    TDODaTitulo& a = b.boleto.ListadeBoletos(0);
    EXPECT_EQ(a.OcorrenciaOriginal().Tipo, TDODaTipoOcorrencia::toRetornoEmTransito);
    EXPECT_EQ(a.Sacado().Pessoa, TDODaPessoa::pOutras);
    EXPECT_EQ(a.SeuNumero, QStringLiteral("NF-1")); // no seu número: the document number
    EXPECT_EQ(a.Vencimento(), QDate(2024, 7, 1));
    EXPECT_EQ(a.DataCredito, QDate(2024, 6, 4));
    EXPECT_EQ(a.MotivoRejeicaoComando, QStringList{QStringLiteral("08")});
}

TEST(BancoBanrisul, Cnab240SegmentsAndCounts)
{
    Banrisul b;
    b.Titulo(QStringLiteral("100.00"));
    TDODaTitulo& segundo = b.Titulo(QStringLiteral("23.45"));
    segundo.PercentualMulta = 2.04; // a percentage keeps one decimal: 2.0
    b.boleto.Cedente().PIX().Chave = QStringLiteral("chave@pix");
    b.boleto.LayoutRemessa = TDODaLayoutRemessa::c240;
    // A second file numbers its segments from 1 again, and the slips it changed write again.
    for (int vez = 0; vez < 2; ++vez) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        b.boleto.GerarRemessaStream(1, buffer);
        const QStringList l = platform::FromCp1252(buffer.data()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        ASSERT_EQ(l.size(), 11);
        const char* segmentos[] = {"00001P", "00002Q", "00003Y", "00004P", "00005Q", "00006R", "00007Y"};
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(Col(l[2 + i], 9, 14), QLatin1String(segmentos[i])) << vez << " " << i;
        EXPECT_EQ(Col(l[9], 18, 46), QStringLiteral("000009000002") + QStringLiteral("00000000000012345"));
        EXPECT_EQ(Col(l[10], 18, 29), QStringLiteral("000001000011"));
        EXPECT_EQ(Col(l[7], 66, 89), QStringLiteral("200000000") + QStringLiteral("000000000000200"));
        EXPECT_EQ(Col(l[2], 38, 47), QStringLiteral("22832563") + TDODaBanrisul::CalcularDigitoDuplo(QStringLiteral("22832563")));
        EXPECT_EQ(Col(l[2], 221, 224), QStringLiteral("000 ")); // no protest, no write-off
    }
}
