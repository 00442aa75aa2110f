// Banestes (21): the nosso número's two digits, the free field with its adjustment, the barcode,
// the CNAB 400 records and the occurrence tables.
#include "BancoTeste.h"

#include "doda/banking/banks/DODaBancoBanestes.h"
#include "platform/base/Cp1252.h"
#include "support/message_of.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace doda;
using namespace doda::teste;

namespace {

using T = TDODaTipoOcorrencia;

struct Banestes {
    TDODaBoleto boleto;
    Banestes()
    {
        boleto.Banco().SetTipoCobranca(TDODaTipoCobranca::cobBanestes);
        boleto.Relogio = [] { return QDateTime(QDate(2024, 1, 2), QTime(8, 0, 0)); };
        TDODaCedente& c = boleto.Cedente();
        c.Nome = QStringLiteral("Moqueca Capixaba");
        c.SetAgencia(QStringLiteral("123"));
        c.SetConta(QStringLiteral("12345"));
        c.ContaDigito = QStringLiteral("7");
        c.SetCNPJCPF(QStringLiteral("11222333000181"));
    }
    TDODaBancoBanestes& Layout() { return static_cast<TDODaBancoBanestes&>(boleto.Banco().BancoClass()); }
    TDODaTitulo& Titulo(const QString& nosso = QStringLiteral("1"))
    {
        TDODaTitulo& t = boleto.AdicionarTitulo();
        t.SetNossoNumero(nosso);
        t.SetCarteira(QStringLiteral("11"));
        t.SetVencimento(QDate(2024, 1, 1));
        t.SetValorDocumento(platform::Currency::FromString(QStringLiteral("123.45"), u'.'));
        t.Sacado().NomeSacado = QStringLiteral("maria joão");
        t.Sacado().Pessoa = TDODaPessoa::pFisica;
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

TEST(BancoBanestes, NossoNumeroDigitsFreeFieldAndBarcode)
{
    Banestes b;
    TDODaTitulo& t = b.Titulo();
    const struct {
        const char* nosso;
        const char* digitos;
        const char* campoLivre;
    } casos[] = {
        {"00000001", "91", "0000000100000012345402163"},
        {"00000002", nullptr, "0000000200000012345402168"}, // remainder 1: the first digit moves on once
        {"12345678", "90", nullptr},
        {"00000123", "60", nullptr},
    };
    for (const auto& c : casos) {
        t.SetNossoNumero(QLatin1String(c.nosso));
        if (c.digitos) {
            EXPECT_EQ(b.Layout().CalcularDigitoNossoNumero(t), QLatin1String(c.digitos)) << c.nosso;
        }
        if (c.campoLivre) {
            EXPECT_EQ(b.Layout().CalcularCampoLivre(t), QLatin1String(c.campoLivre)) << c.nosso;
        }
    }
    t.SetNossoNumero(QStringLiteral("1"));
    EXPECT_EQ(b.Layout().CodigoBarras44(t), QStringLiteral("02194958200000123450000000100000012345402163"));
    EXPECT_EQ(b.Layout().CampoLivre, QStringLiteral("0000000100000012345402163"));
    EXPECT_EQ(b.Layout().NossoNumeroFormatado(t), QStringLiteral("00000001-91"));

    b.boleto.Cedente().SetAgencia(QStringLiteral("123"));
    b.boleto.Cedente().SetConta(QStringLiteral("00012345678"));
    EXPECT_EQ(b.Layout().AgenciaCodigoCedenteFormatado(t), QStringLiteral("123/00012345678"));
    // An account that is no number gives no barcode.
    b.boleto.Cedente().SetConta(QStringLiteral("12A"));
    EXPECT_THROW(b.Layout().CodigoBarras44(t), EDODaBoleto);
}

TEST(BancoBanestes, Cnab400Records)
{
    Banestes b;
    TDODaTitulo& t = b.Titulo();
    t.Instrucao1 = QStringLiteral("6");
    t.DataDesconto = QDate(1999, 12, 31);
    b.Titulo(QStringLiteral("2")).SetDataProtesto(QDate(2024, 1, 11));
    TDODaTitulo& terceiro = b.Titulo(QStringLiteral("3"));
    terceiro.SetCarteira(QStringLiteral("XX"));
    terceiro.DataDesconto = QDate(2000, 1, 2);
    const QStringList l = b.Remessa400();
    ASSERT_EQ(l.size(), 5);
    EXPECT_EQ(Col(l[0], 1, 37), QStringLiteral("01REMESSA01COBRANCA       00000123457"));
    EXPECT_EQ(Col(l[0], 77, 100), QStringLiteral("021BANESTES       020124"));
    EXPECT_EQ(Col(l[1], 1, 28), QStringLiteral("10211222333000181") + QStringLiteral("00000123457"));
    EXPECT_EQ(Col(l[1], 63, 73), QStringLiteral("00000001910"));
    EXPECT_EQ(Col(l[1], 108, 110), QStringLiteral("101"));
    EXPECT_EQ(Col(l[1], 140, 150), QStringLiteral("0210050101N"));
    EXPECT_EQ(Col(l[1], 157, 160), QStringLiteral("0600"));
    EXPECT_EQ(Col(l[1], 174, 179), QStringLiteral("000000"));
    EXPECT_EQ(Col(l[1], 219, 220), QStringLiteral("01"));
    EXPECT_EQ(Col(l[1], 235, 244), QString::fromUtf8("MARIA JOÃO")); // accented letters raised too
    EXPECT_EQ(Col(l[2], 157, 160), QStringLiteral("P610"));
    EXPECT_EQ(Col(l[3], 108, 108), QStringLiteral("0"));
    EXPECT_EQ(Col(l[3], 174, 179), QStringLiteral("020100"));
    EXPECT_EQ(Col(l[4], 1, 1) + Col(l[4], 395, 400), QStringLiteral("9000005"));
}

TEST(BancoBanestes, OccurrenceTables)
{
    Banestes b;
    TDODaBancoBanestes& l = b.Layout();
    EXPECT_EQ(l.CodigoParaTipoOcorrencia(6), T::toRetornoLiquidado);
    EXPECT_EQ(l.CodigoParaTipoOcorrencia(10), T::toRetornoOutrasOcorrencias);
    EXPECT_EQ(l.CodigoParaTipoOcorrencia(99), T::toRetornoRemessaRejeitada);
    EXPECT_EQ(l.TipoOcorrenciaParaCodigo(T::toRetornoOutrasOcorrencias), QStringLiteral("02"));
    EXPECT_EQ(l.DescricaoTipoOcorrencia(T::toRetornoOutrasOcorrencias), QStringLiteral("02-Entrada Confirmada"));
    EXPECT_EQ(l.DescricaoTipoOcorrencia(T::toRetornoLiquidado), QString::fromUtf8("06-Liquidação"));
    const struct {
        T tipo;
        const char* c240;
        const char* c400;
    } casos[] = {{T::toRemessaConcederDesconto, "07", "12"},
                 {T::toRemessaAlterarSeuNumero, "01", "08"},
                 {T::toRemessaSustarProtesto, "01", "01"}};
    for (const auto& c : casos) {
        b.boleto.LayoutRemessa = TDODaLayoutRemessa::c240;
        EXPECT_EQ(l.TipoOcorrenciaRemessaParaCodigo(c.tipo), QLatin1String(c.c240));
        b.boleto.LayoutRemessa = TDODaLayoutRemessa::c400;
        EXPECT_EQ(l.TipoOcorrenciaRemessaParaCodigo(c.tipo), QLatin1String(c.c400));
    }
}

TEST(BancoBanestes, MotiveTexts)
{
    Banestes b;
    TDODaBancoBanestes& l = b.Layout();
    const struct {
        T tipo;
        int codigo;
        const char* texto;
    } casos[] = {
        {T::toRetornoRegistroRecusado, 8, "NOSSO NUMERO INVALIDO"},
        {T::toRetornoRegistroRecusado, 90, "90 - Outros Motivos"},
        {T::toRetornoRegistroRecusado, 0, "00 - Outros Motivos"},
        {T::toRetornoDebitoTarifas, 2, "TAFIFA DE MANUTENÇÃO DE TITULO VENCIDA"},
        {T::toRetornoLiquidado, 1, "POR SALDO"},
        {T::toRetornoLiquidado, 16, "16 - Outros Motivos"},
        {T::toRetornoOutrasOcorrencias, 99, "OUTROS MOTIVOS"},
        {T::toRetornoOutrasOcorrencias, 20, ""},
        {T::toRetornoTituloEmSer, 1, ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(l.DescricaoMotivoRejeicao(c.tipo, c.codigo), QString::fromUtf8(c.texto)) << c.codigo;
}

namespace {

QStringList Retorno400(const QString& banco, const QString& motivos, bool comTrailer = true)
{
    QString h = Linha(400);
    Put(h, 1, QStringLiteral("02RETORNO01COBRANCA"));
    Put(h, 27, QStringLiteral("00000012345")); // the account without its digit
    Put(h, 47, QStringLiteral("MOQUECA CAPIXABA"));
    Put(h, 77, banco);
    Put(h, 95, QStringLiteral("020124"));
    QString d = Linha(400);
    Put(d, 1, QStringLiteral("10211222333000181"));
    Put(d, 38, QStringLiteral("SEU-1"));
    Put(d, 63, QStringLiteral("00000001"));
    Put(d, 83, QStringLiteral("B1"));
    Put(d, 108, QStringLiteral("106030124NF-1"));
    Put(d, 147, QStringLiteral("010124"));
    Put(d, 156, QStringLiteral("0000010500"));
    Put(d, 174, QStringLiteral("300000000000250"));
    Put(d, 254, QStringLiteral("0000000010500"));
    Put(d, 319, motivos);
    QString t = Linha(400);
    Put(t, 1, QStringLiteral("9"));
    QStringList l{h, d};
    if (comTrailer)
        l << t;
    return l;
}

} // namespace

TEST(BancoBanestes, Cnab400ReturnReadsSlips)
{
    Banestes b;
    TDODaBancoBanestes& l = b.Layout();
    l.LerArquivoRetornoCNAB400(Retorno400(QStringLiteral("021"), QString()));
    EXPECT_EQ(b.boleto.DataArquivo, QDate(2024, 1, 2));
    ASSERT_EQ(b.boleto.ListadeBoletosCount(), 1);
    TDODaTitulo& t = b.boleto.ListadeBoletos(0);
    EXPECT_EQ(t.OcorrenciaOriginal().Tipo, T::toRetornoLiquidado);
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("00000001"));
    EXPECT_EQ(t.Carteira(), QStringLiteral("01")); // the setter pads a numeric carteira
    EXPECT_EQ(t.DataOcorrencia, QDate(2024, 1, 3));
    EXPECT_EQ(t.DataBaixa, QDate(2024, 1, 3));
    EXPECT_EQ(t.EspecieDoc, QStringLiteral("LC"));
    EXPECT_EQ(t.CodigoPagamentoRetorno, QStringLiteral("B1"));
    EXPECT_EQ(t.ValorPago, platform::Currency(105));
    EXPECT_EQ(t.ValorRecebido, platform::Currency::FromString(QStringLiteral("102.50"), u'.'));
    EXPECT_EQ(t.MotivoRejeicaoComando, QStringList(5, QStringLiteral("00")));
    EXPECT_TRUE(t.DescricaoMotivoRejeicaoComando.isEmpty());

    l.LerArquivoRetornoCNAB400(Retorno400(QStringLiteral("021"), QStringLiteral("0100000000")));
    EXPECT_EQ(b.boleto.ListadeBoletos(0).DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("POR SALDO")});

    b.boleto.NomeArqRetorno = QStringLiteral("b.ret");
    EXPECT_EQ(MessageOf<EDODaBoleto>([&] { l.LerArquivoRetornoCNAB400(Retorno400(QStringLiteral("341"), QString())); }),
              QStringLiteral("b.retnão é um arquivo de retorno do Banestes"));
    EXPECT_THROW(l.LerArquivoRetornoCNAB400(Retorno400(QStringLiteral("021"), QString(), false)), EDODaBoleto);
    EXPECT_EQ(b.boleto.ListadeBoletosCount(), 1);
    b.boleto.Cedente().SetConta(QStringLiteral("99999"));
    EXPECT_EQ(MessageOf<EDODaBoleto>([&] { l.LerArquivoRetornoCNAB400(Retorno400(QStringLiteral("021"), QString())); }),
              QStringLiteral("Agencia\\Conta do arquivo inválido"));
}

TEST(BancoBanestes, Cnab240ReturnReadsSegmentsTAndU)
{
    Banestes b;
    QString h = Linha(240);
    Put(h, 1, QStringLiteral("02100000"));
    Put(h, 18, QStringLiteral("211222333000181"));
    Put(h, 59, QStringLiteral("000000012345"));
    Put(h, 143, QStringLiteral("200000000"));
    QString lote = Linha(240);
    Put(lote, 1, QStringLiteral("02100011T"));
    QString t = Linha(240);
    Put(t, 1, QStringLiteral("0210001300001T 06"));
    Put(t, 38, QStringLiteral("00000001"));
    Put(t, 58, QStringLiteral("1NF-1"));
    Put(t, 74, QStringLiteral("99999999000000000010000"));
    Put(t, 133, QStringLiteral("3 XYZ1234567890"));
    Put(t, 214, QStringLiteral("03  21  02"));
    QString u = Linha(240);
    Put(u, 1, QStringLiteral("0210001300002U 06"));
    Put(u, 78, QStringLiteral("000000000010000"));
    Put(u, 138, QStringLiteral("03012024"));
    QString trailer = Linha(240);
    Put(trailer, 1, QStringLiteral("02199999"));
    b.Layout().LerArquivoRetornoCNAB240({h, lote, t, u, trailer});
    EXPECT_EQ(b.boleto.DataArquivo, QDate(2024, 1, 2)); // no date in the header: today
    ASSERT_EQ(b.boleto.ListadeBoletosCount(), 1);
    TDODaTitulo& a = b.boleto.ListadeBoletos(0);
    EXPECT_EQ(a.Vencimento(), QDate(2024, 1, 2)); // an invalid due date takes the file's
    EXPECT_EQ(a.ValorDocumento(), platform::Currency(100));
    EXPECT_EQ(a.Sacado().Pessoa, TDODaPessoa::pOutras);
    EXPECT_EQ(a.Sacado().CNPJCPF, QStringLiteral("XYZ1234567890"));
    EXPECT_EQ(a.MotivoRejeicaoComando, (QStringList{QStringLiteral("03"), QStringLiteral("21")}));
    EXPECT_EQ(a.DescricaoMotivoRejeicaoComando.size(), 2);
    EXPECT_EQ(a.EspecieDoc, QStringLiteral("DM"));
    EXPECT_EQ(a.ValorPago, platform::Currency(100));
    EXPECT_EQ(a.DataOcorrencia, QDate(2024, 1, 3));

    b.boleto.NomeArqRetorno = QStringLiteral("b.ret");
    Put(lote, 9, QStringLiteral("R"));
    EXPECT_EQ(MessageOf<EDODaBoleto>([&] { b.Layout().LerArquivoRetornoCNAB240({h, lote, t, u, trailer}); }),
              QStringLiteral("b.ret não é um arquivo de retorno."));
}

TEST(BancoBanestes, Cnab240GroupsSlipsByCarteira)
{
    Banestes b;
    const struct {
        const char* carteira;
        const char* valor;
        const char* coluna58;
    } titulos[] = {{"01", "100.00", "1"}, {"01", "50.50", "1"}, {"02", "10.00", "0"}, {"13", "1.00", "3"}};
    for (const auto& t : titulos) {
        TDODaTitulo& titulo = b.Titulo();
        titulo.SetCarteira(QLatin1String(t.carteira));
        titulo.SetValorDocumento(platform::Currency::FromString(QLatin1String(t.valor), u'.'));
    }
    TDODaTitulo& primeiro = b.boleto.ListadeBoletos(0);
    primeiro.Mensagem = QStringList{QStringLiteral("um"), QStringLiteral("dois"), QStringLiteral("tres")};
    primeiro.EspecieDoc = QStringLiteral("dm");
    b.boleto.ListadeBoletos(1).DataBaixa = b.boleto.ListadeBoletos(1).Vencimento();
    for (int vez = 0; vez < 2; ++vez) { // the header of a second file starts the counts afresh
        b.boleto.LayoutRemessa = TDODaLayoutRemessa::c240;
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        b.boleto.GerarRemessaStream(1, buffer);
        const QStringList l = platform::FromCp1252(buffer.data()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        ASSERT_EQ(l.size(), 20);
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(Col(l[2 + i], 9, 14), QStringLiteral("%1").arg(i + 1, 5, 10, QChar(u'0')) + QLatin1Char("PQRS"[i % 4]));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Col(l[2 + 4 * i], 58, 58), QLatin1String(titulos[i].coluna58)) << i;
        const QString& trailer = l[18];
        EXPECT_EQ(Col(trailer, 18, 46), QStringLiteral("000018000001") + QStringLiteral("00000000000001000"));
        EXPECT_EQ(Col(trailer, 76, 98), QStringLiteral("000001") + QStringLiteral("00000000000000100"));
        EXPECT_EQ(Col(trailer, 102, 124), QStringLiteral("000002") + QStringLiteral("00000000000015050"));
        EXPECT_EQ(Col(l[19], 18, 29), QStringLiteral("000001000020"));
    }
    const QString p = b.Layout().GerarDetalheRemessaCNAB240(primeiro);
    const QStringList s = p.split(QStringLiteral("\r\n"));
    EXPECT_EQ(Col(s[0], 107, 108), QStringLiteral("99")); // case counts
    EXPECT_EQ(Col(s[0], 38, 47), QStringLiteral("0000000191"));
    EXPECT_EQ(Col(s[2], 100, 179), QStringLiteral("um").leftJustified(40) + QStringLiteral("dois").leftJustified(40));
    EXPECT_EQ(Col(s[3], 19, 218), QStringLiteral("um").leftJustified(40) + QStringLiteral("dois").leftJustified(40)
                                       + QStringLiteral("tres").leftJustified(40) + QString(80, u' '));
    const QString segundo = b.Layout().GerarDetalheRemessaCNAB240(b.boleto.ListadeBoletos(1)).left(240);
    EXPECT_EQ(Col(segundo, 224, 227), QStringLiteral("2000"));
}
