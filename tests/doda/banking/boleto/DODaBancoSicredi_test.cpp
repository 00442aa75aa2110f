// Sicredi (748): nosso número and its check digit, the barcode's free field, the remittance file
// name, charge codes, CNAB 400 and CNAB 240 records, both return readers and the code tables.
#include "BancoTeste.h"

#include "doda/banking/banks/DODaBancoSicredi.h"
#include "platform/base/Cp1252.h"
#include "support/message_of.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace doda;
using namespace doda::teste;

namespace {

using T = TDODaTipoOcorrencia;

struct Sicredi {
    TDODaBoleto boleto;
    Sicredi()
    {
        boleto.Banco().SetTipoCobranca(TDODaTipoCobranca::cobSicred);
        boleto.Relogio = [] { return QDateTime(QDate(2025, 10, 5), QTime(9, 0, 0)); };
        TDODaCedente& c = boleto.Cedente();
        c.Nome = QStringLiteral("Cooperado");
        c.SetAgencia(QStringLiteral("0100"));
        c.AgenciaDigito = QStringLiteral("23");
        c.CodigoCedente = QStringLiteral("12345");
        c.SetConta(QStringLiteral("12345"));
        c.ContaDigito = QStringLiteral("6");
        c.Modalidade = QStringLiteral("1");
    }
    TDODaBancoSicredi& Layout() { return static_cast<TDODaBancoSicredi&>(boleto.Banco().BancoClass()); }
    TDODaTitulo& Titulo(const QString& nosso = QStringLiteral("1"))
    {
        TDODaTitulo& t = boleto.AdicionarTitulo();
        t.SetNossoNumero(nosso);
        t.DataDocumento = QDate(2025, 9, 30);
        t.SetVencimento(QDate(2025, 10, 30));
        t.SetValorDocumento(platform::Currency(200));
        t.NumeroDocumento = QStringLiteral("DOC-9");
        t.Sacado().NomeSacado = QStringLiteral("Açougue Bom Preço");
        t.Sacado().CNPJCPF = QStringLiteral("11.222.333/0001-81");
        t.Sacado().Pessoa = TDODaPessoa::pJuridica;
        t.Sacado().CEP = QStringLiteral("90010-150");
        return t;
    }
    QStringList Remessa(TDODaLayoutRemessa layout)
    {
        boleto.LayoutRemessa = layout;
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

TEST(BancoSicredi, CheckDigitPrintedFormsAndFreeField)
{
    Sicredi s;
    TDODaTitulo& t = s.Titulo();
    const struct {
        const char* posto;
        TDODaResponEmissao emissao;
        const char* byte;
        const char* impresso;
    } casos[] = {
        {"23", TDODaResponEmissao::tbCliEmite, "2", "25/200001-1"},
        {"2A", TDODaResponEmissao::tbCliEmite, "2", "25/200001-5"},   // a posto with a letter counts as 00
        {"23", TDODaResponEmissao::tbBancoEmite, "242", "24/200001-9"}, // year and byte from the bank
    };
    for (const auto& c : casos) {
        s.boleto.Cedente().AgenciaDigito = QLatin1String(c.posto);
        s.boleto.Cedente().ResponEmissao = c.emissao;
        t.ByteGeracao = QLatin1String(c.byte);
        EXPECT_EQ(s.Layout().NossoNumeroFormatado(t), QLatin1String(c.impresso)) << c.posto << c.byte;
    }
    s.boleto.Cedente().AgenciaDigito = QStringLiteral("2A");
    EXPECT_EQ(s.Layout().AgenciaCodigoCedenteFormatado(t), QStringLiteral("0100.02.12345"));
    s.boleto.Cedente().AgenciaDigito = QStringLiteral("23");
    s.boleto.Cedente().ResponEmissao = TDODaResponEmissao::tbCliEmite;
    t.ByteGeracao = QStringLiteral("2");
    EXPECT_EQ(s.Layout().AgenciaCodigoCedenteFormatado(t), QStringLiteral("0100.23.12345"));
    // The free field: 1125200001101002312345 10 and its digit 4.
    EXPECT_EQ(s.Layout().CodigoBarras44(t).mid(19), QStringLiteral("1125200001101002312345104"));

    // A slip the bank issues without a number yet prints none and has no barcode.
    s.boleto.Cedente().ResponEmissao = TDODaResponEmissao::tbBancoEmite;
    t.SetNossoNumero(QStringLiteral("0"));
    EXPECT_EQ(s.Layout().NossoNumeroFormatado(t), QString());
    EXPECT_THROW(s.Layout().CodigoBarras44(t), EDODaBoleto);
    EXPECT_EQ(s.Layout().TextoLocalPagamento(), QString::fromUtf8("Pagável preferencialmente nas cooperativas de crédito do Sicredi"));
}

TEST(BancoSicredi, RemittanceFileNameCountsOnWhileNamesExist)
{
    Sicredi s;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    s.boleto.DirArqRemessa = dir.path();
    const char* esperados[] = {"12345O05.crm", "12345O05.rm1", "12345O05.rm2"};
    for (const char* e : esperados) {
        const QString nome = s.Layout().NomeArquivoRemessa();
        EXPECT_EQ(QFileInfo(nome).fileName(), QLatin1String(e));
        QFile f(nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    for (int n = 3; n <= 9; ++n) {
        QFile f(dir.filePath(QStringLiteral("12345O05.rm%1").arg(n)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(QFileInfo(s.Layout().NomeArquivoRemessa()).fileName(), QStringLiteral("12345O05.m10"));
    s.boleto.NomeArqRemessa = QStringLiteral("dado.rem");
    EXPECT_EQ(QFileInfo(s.Layout().NomeArquivoRemessa()).fileName(), QStringLiteral("dado.rem"));
}

TEST(BancoSicredi, ChargeCodesAndAmounts)
{
    Sicredi s;
    TDODaBancoSicredi& b = s.Layout();
    TDODaTitulo& t = s.Titulo();
    t.CodigoMoraJuros = TDODaCodigoJuros::cjTaxaMensal;
    t.ValorMoraJuros = 3.0;
    EXPECT_DOUBLE_EQ(b.CalcularValorMoraDia(t), 0.1);
    EXPECT_EQ(b.CodigoMoraCNAB400(t), QStringLiteral("C"));
    EXPECT_EQ(b.CodigoMoraCNAB240(t), QStringLiteral("2"));
    t.SetCodigoMora(QStringLiteral("2"));
    EXPECT_EQ(b.CodigoMoraCNAB400(t), QStringLiteral("B"));
    t.PercentualMulta = 10;
    t.MultaValorFixo = true;
    EXPECT_DOUBLE_EQ(b.CalcularPercentualMulta(t), 5);
    EXPECT_DOUBLE_EQ(b.CalcularValorMulta(t), 10);
    EXPECT_EQ(b.CodigoMultaCNAB400(t), QStringLiteral("A"));
    s.boleto.LayoutRemessa = TDODaLayoutRemessa::c400;
    EXPECT_EQ(b.CodigoTipoDesconto(TDODaTipoDesconto::tdValorDiaUtil), QStringLiteral("A"));
    EXPECT_EQ(b.CodigoTipoDesconto(TDODaTipoDesconto::tdPercentualAteData), QStringLiteral("B"));
    s.boleto.LayoutRemessa = TDODaLayoutRemessa::c240;
    EXPECT_EQ(b.CodigoTipoDesconto(TDODaTipoDesconto::tdValorDiaUtil), QStringLiteral("4"));
}

TEST(BancoSicredi, Cnab400Records)
{
    Sicredi s;
    TDODaTitulo& t = s.Titulo();
    t.SetDataProtesto(t.Vencimento().addDays(3));
    t.DataDesconto = QDate(1999, 12, 31);
    t.ValorDesconto = platform::Currency(5);
    t.Mensagem = QStringList{QStringLiteral("linha 1")};
    t.Informativo = QStringList{QStringLiteral("i1"), QStringLiteral("i2"), QStringLiteral("i3"), QStringLiteral("i4"),
                               QStringLiteral("i5")};
    t.ValorDesconto2 = platform::Currency(3);
    t.DataDesconto2 = QDate(2000, 1, 2);
    QStringList l = s.Remessa(TDODaLayoutRemessa::c400);
    ASSERT_EQ(l.size(), 7); // header, 1, 2, 5E, 5E, 7, trailer
    EXPECT_EQ(Col(l[0], 77, 117), QStringLiteral("748SICREDI        20251005        0000001"));
    const QString& d = l[1];
    EXPECT_EQ(Col(d, 1, 6), QStringLiteral("1AAA  "));
    EXPECT_EQ(Col(d, 21, 36), QStringLiteral("0000000000000000")); // dates not set are zeros
    EXPECT_EQ(Col(d, 48, 56), QStringLiteral("252000011"));
    EXPECT_EQ(Col(d, 109, 110), QStringLiteral("01"));
    EXPECT_EQ(Col(d, 111, 120), QStringLiteral("DOC-9     "));
    EXPECT_EQ(Col(d, 157, 160), QStringLiteral("0603"));
    EXPECT_EQ(Col(d, 174, 179), QStringLiteral("000000"));
    EXPECT_EQ(Col(d, 219, 234), QStringLiteral("2011222333000181"));
    EXPECT_EQ(Col(d, 235, 251), QStringLiteral("ACOUGUE BOM PRECO"));
    EXPECT_EQ(Col(d, 395, 400), QStringLiteral("000002"));
    EXPECT_EQ(Col(l[2], 1, 29), QStringLiteral("2           252000011LINHA 1 "));
    EXPECT_EQ(Col(l[3], 1, 21), QStringLiteral("5E12345DOC-9      A01"));
    EXPECT_EQ(Col(l[4], 19, 23), QStringLiteral("A05I5"));
    EXPECT_EQ(Col(l[4], 102, 104), QStringLiteral("06 "));
    EXPECT_EQ(Col(l[5], 55, 73), QStringLiteral("020100") + QStringLiteral("0000000000300"));
    EXPECT_EQ(Col(l[6], 1, 10), QStringLiteral("9174812345"));
    EXPECT_EQ(Col(l[6], 395, 400), QStringLiteral("000007"));

    // Kind of collection "C": no acceptance, protest or rebate columns; city and state apart.
    s.boleto.Cedente().Modalidade = QStringLiteral("3");
    t.SetDataProtesto(t.Vencimento().addDays(2));
    t.Sacado().Cidade = QStringLiteral("Porto Alegre");
    t.Sacado().UF = QStringLiteral("RS");
    l = s.Remessa(TDODaLayoutRemessa::c400);
    EXPECT_EQ(Col(l[1], 2, 3), QStringLiteral("C "));
    EXPECT_EQ(Col(l[1], 157, 160), QStringLiteral("    "));
    EXPECT_EQ(Col(l[1], 197, 218), QString(22, u'0'));
    EXPECT_EQ(Col(l[1], 335, 361), QStringLiteral("PORTO ALEGRE             RS"));

    // A write-off carries no message; a Pix key adds record "8" and the hybrid mark.
    t.OcorrenciaOriginal().Tipo = T::toRemessaBaixar;
    s.boleto.Cedente().PIX().Chave = QStringLiteral("chave@pix");
    l = s.Remessa(TDODaLayoutRemessa::c400);
    EXPECT_EQ(Col(l[1], 6, 6), QStringLiteral("H"));
    EXPECT_EQ(Col(l[1], 109, 110), QStringLiteral("02"));
    EXPECT_TRUE(l[2].startsWith(QStringLiteral("5E")));
    EXPECT_TRUE(l[l.size() - 2].startsWith(QStringLiteral("8252000011")));
}

TEST(BancoSicredi, Cnab240CountsFollowTheSegmentsPerSlip)
{
    Sicredi s;
    s.Titulo();
    QStringList l = s.Remessa(TDODaLayoutRemessa::c240);
    ASSERT_EQ(l.size(), 7);
    EXPECT_EQ(Col(l[5], 18, 23), QStringLiteral("000005"));
    EXPECT_EQ(Col(l[6], 24, 29), QStringLiteral("000007"));
    EXPECT_EQ(Col(l[0], 71, 72), QStringLiteral("6 "));

    TDODaTitulo& segundo = s.Titulo(QStringLiteral("2"));
    s.boleto.Cedente().PIX().Chave = QStringLiteral("chave@pix");
    segundo.PercentualMulta = 2;
    segundo.MultaValorFixo = true;
    segundo.SetValorDocumento(platform::Currency(100));
    l = s.Remessa(TDODaLayoutRemessa::c240);
    ASSERT_EQ(l.size(), 12);
    const char* segmentos[] = {"00001P", "00002Q", "00003R", "00004Y", "00005P", "00006Q", "00007R", "00008Y"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(Col(l[2 + i], 9, 14), QLatin1String(segmentos[i]));
    EXPECT_EQ(Col(l[10], 18, 23), QStringLiteral("000010"));
    EXPECT_EQ(Col(l[11], 24, 29), QStringLiteral("000012"));
    EXPECT_EQ(Col(l[8], 66, 89), QStringLiteral("200000000000000000000200"));
    EXPECT_EQ(Col(l[5], 82, 90), QStringLiteral("chave@pix")); // the key keeps its case
    EXPECT_EQ(Col(l[2], 38, 57), QStringLiteral("25200001100000000000"));
    EXPECT_EQ(Col(l[2], 221, 223), QStringLiteral("300"));
}

TEST(BancoSicredi, Cnab240ProtestAndNegativeListingCodes)
{
    Sicredi s;
    TDODaTitulo& t = s.Titulo();
    s.boleto.LayoutRemessa = TDODaLayoutRemessa::c240;
    const struct {
        int protesto;
        int negativacao;
        T tipo;
        const char* esperado;
    } casos[] = {{10, -1, T::toRemessaRegistrar, "110"},
                 {-1, 2, T::toRemessaRegistrar, "300"},
                 {-1, 3, T::toRemessaRegistrar, "803"},
                 {-1, -1, T::toRemessaExcluirNegativacaoSerasa, "900"}};
    for (const auto& c : casos) {
        t.SetDataProtesto(c.protesto < 0 ? QDate() : t.Vencimento().addDays(c.protesto));
        t.DataNegativacao = c.negativacao < 0 ? QDate() : t.Vencimento().addDays(c.negativacao);
        t.OcorrenciaOriginal().Tipo = c.tipo;
        EXPECT_EQ(Col(s.Layout().GerarDetalheRemessaCNAB240(t), 221, 223), QLatin1String(c.esperado));
    }
    // A second discount without its date writes zeros, never the zero date of 1899.
    t.ValorDesconto2 = platform::Currency(1);
    const QString r = s.Layout().GerarDetalheRemessaCNAB240(t).split(QStringLiteral("\r\n")).at(2);
    EXPECT_EQ(Col(r, 19, 26), QStringLiteral("00000000"));
}

namespace {

QString Header400(const QString& banco = QStringLiteral("748"), const QString& documento = QStringLiteral("11222333000181"))
{
    QString h = Linha(400);
    Put(h, 1, QStringLiteral("02RETORNO01COBRANCA"));
    Put(h, 27, QStringLiteral("12345") + documento);
    Put(h, 77, banco + QStringLiteral("SICREDI"));
    Put(h, 95, QStringLiteral("20251006"));
    Put(h, 111, QStringLiteral("0000042"));
    Put(h, 395, QStringLiteral("000001"));
    return h;
}

QString Detalhe400(const QString& carteira, const QString& ocorrencia, const QString& motivos)
{
    QString d = Linha(400);
    Put(d, 1, QStringLiteral("1A"));
    Put(d, 14, carteira);
    Put(d, 48, QStringLiteral("252000011"));
    Put(d, 109, ocorrencia + QStringLiteral("061025DOC-9     "));
    Put(d, 147, QStringLiteral("3010250000000020000"));
    Put(d, 175, QStringLiteral("A0000000000150"));
    Put(d, 254, QStringLiteral("0000000020000"));
    Put(d, 295, QStringLiteral("X"));
    Put(d, 319, motivos);
    Put(d, 329, QStringLiteral("20251007"));
    return d;
}

QString Trailer400()
{
    QString t = Linha(400);
    Put(t, 1, QStringLiteral("9274812345"));
    return t;
}

void Ler(TDODaBoleto& boleto, const QStringList& linhas)
{
    QByteArray bytes;
    for (const QString& l : FecharRetorno(linhas))
        bytes += platform::ToCp1252(l) + "\r\n";
    QBuffer b;
    b.setData(bytes);
    b.open(QIODevice::ReadOnly);
    boleto.LerRetorno(&b);
}

} // namespace

TEST(BancoSicredi, Cnab400ReturnReadsSlipsAndMotives)
{
    Sicredi s;
    QString pix = Linha(400);
    Put(pix, 1, QStringLiteral("8"));
    Put(pix, 21, QStringLiteral("TX123"));
    Put(pix, 57, QStringLiteral("pix.exemplo/qr"));
    Put(pix, 135, QStringLiteral("000201"));
    Ler(s.boleto, {Header400(), pix, Detalhe400(QStringLiteral("1"), QStringLiteral("03"), QStringLiteral("0100000000")),
                   pix, Detalhe400(QStringLiteral("3"), QStringLiteral("19"), QStringLiteral("0102030405")),
                   Detalhe400(QStringLiteral("1"), QStringLiteral("06"), QStringLiteral("00H5000000")), Trailer400()});
    EXPECT_EQ(s.boleto.NumeroArquivo, 42);
    EXPECT_EQ(s.boleto.DataArquivo, QDate(2025, 10, 6));
    EXPECT_EQ(s.boleto.Cedente().TipoInscricao, TDODaPessoaCedente::pJuridica);
    ASSERT_EQ(s.boleto.ListadeBoletosCount(), 3);
    EXPECT_EQ(s.boleto.Banco().TamanhoMaximoNossoNum(), 5); // back after the reading

    TDODaTitulo& a = s.boleto.ListadeBoletos(0);
    EXPECT_EQ(a.OcorrenciaOriginal().Tipo, T::toRetornoRegistroRecusado);
    EXPECT_EQ(a.NossoNumero(), QStringLiteral("025200001"));
    EXPECT_EQ(a.Vencimento(), QDate(2025, 10, 30));
    EXPECT_EQ(a.EspecieDoc, QStringLiteral("DMI"));
    EXPECT_EQ(a.ValorDespesaCobranca, platform::Currency::FromString(QStringLiteral("1.50"), u'.'));
    EXPECT_EQ(a.DataCredito, QDate(2025, 10, 7));
    EXPECT_EQ(a.SeuNumero, QStringLiteral("DOC-9     "));
    EXPECT_EQ(a.MotivoRejeicaoComando, QStringList{QStringLiteral("01")});
    EXPECT_EQ(a.DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("01 - Outros Motivos")});
    EXPECT_EQ(a.QrCode().txId, QStringLiteral("TX123")); // the Pix line before the first slip is skipped
    EXPECT_EQ(a.QrCode().emv, QStringLiteral("000201"));

    TDODaTitulo& b = s.boleto.ListadeBoletos(1);
    EXPECT_EQ(b.NossoNumero(), QStringLiteral("252000011")); // other carteiras: all nine columns
    EXPECT_FALSE(b.Vencimento().isValid());
    EXPECT_EQ(b.MotivoRejeicaoComando, QStringList{QStringLiteral("X")});
    EXPECT_EQ(b.DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("D - Desprezado")});

    TDODaTitulo& c = s.boleto.ListadeBoletos(2);
    EXPECT_EQ(c.MotivoRejeicaoComando, (QStringList{QStringLiteral("00"), QStringLiteral("H5")}));
    EXPECT_EQ(c.DescricaoMotivoRejeicaoComando.at(1),
              QStringLiteral("H5-Recebimento de liquidação fora da rede Sicredi - VLB Inferior - Via compensação"));

    // A CNPJ that fails its check digits is the CPF of its last eleven digits.
    Ler(s.boleto, {Header400(QStringLiteral("748"), QStringLiteral("00011122233344")), Trailer400()});
    EXPECT_EQ(s.boleto.ListadeBoletosCount(), 0);
    EXPECT_EQ(s.boleto.Cedente().TipoInscricao, TDODaPessoaCedente::pFisica);
}

TEST(BancoSicredi, ReturnFilesRefused)
{
    Sicredi s;
    s.Titulo();
    s.boleto.NomeArqRetorno = QStringLiteral("sicredi.ret");
    const QString detalhe = Detalhe400(QStringLiteral("1"), QStringLiteral("06"), QStringLiteral("0000000000"));
    TDODaBancoSicredi& b = s.Layout();
    EXPECT_EQ(MessageOf<EDODaBoleto>([&] { b.LerArquivoRetornoCNAB400({Header400(QStringLiteral("341")), Trailer400()}); }),
              QStringLiteral("sicredi.retnão é um arquivo de retorno do Sicredi"));
    // Without its trailer the last slip would be dropped unseen: the file is refused.
    const QString cortado = MessageOf<EDODaBoleto>([&] { b.LerArquivoRetornoCNAB400({Header400(), detalhe, detalhe}); });
    EXPECT_TRUE(cortado.startsWith(QStringLiteral("sicredi.ret"))) << cortado.toStdString();
    s.boleto.Cedente().CodigoCedente = QStringLiteral("54321");
    EXPECT_EQ(MessageOf<EDODaBoleto>([&] { b.LerArquivoRetornoCNAB400({Header400(), detalhe, Trailer400()}); }),
              QStringLiteral("Agencia\\Conta do arquivo inválido"));
    EXPECT_EQ(s.boleto.ListadeBoletosCount(), 1);
}

namespace {

QString Linha240(const QString& inicio)
{
    QString l = Linha(240);
    Put(l, 1, inicio);
    return l;
}

} // namespace

TEST(BancoSicredi, Cnab240ReturnReadsSegmentsTUAndY)
{
    Sicredi s;
    QString header = Linha240(QStringLiteral("74800000         200000000000000"));
    Put(header, 33, QStringLiteral("12345"));
    Put(header, 54, QStringLiteral("01000000000012345 6 COOPERADO"));
    Put(header, 143, QStringLiteral("206102025"));
    Put(header, 158, QStringLiteral("000042"));
    QString lote = Linha240(QStringLiteral("74800011T"));
    Put(lote, 200, QStringLiteral("07102025"));
    QString t = Linha240(QStringLiteral("7480001300001T 06"));
    Put(t, 38, QStringLiteral("252000011"));
    Put(t, 58, QStringLiteral("1DOC-9"));
    Put(t, 74, QStringLiteral("30102025000000000020000"));
    Put(t, 106, QStringLiteral("SEU-1"));
    Put(t, 133, QStringLiteral("2011222333000181ACOUGUE"));
    Put(t, 214, QStringLiteral("03  A1"));
    QString u = Linha240(QStringLiteral("7480001300002U 06"));
    Put(u, 78, QStringLiteral("000000000020000000000000020000"));
    Put(u, 138, QStringLiteral("06102025"));
    QString trailer = Linha240(QStringLiteral("74899999         000001000006"));
    Ler(s.boleto, {header, lote, t, u, Linha240(QStringLiteral("74800015")), trailer});
    EXPECT_EQ(s.boleto.NumeroArquivo, 42);
    EXPECT_EQ(s.boleto.DataArquivo, QDate(2025, 10, 6));
    EXPECT_EQ(s.boleto.DataCreditoLanc, QDate(2025, 10, 7));
    ASSERT_EQ(s.boleto.ListadeBoletosCount(), 1);
    TDODaTitulo& a = s.boleto.ListadeBoletos(0);
    EXPECT_EQ(a.OcorrenciaOriginal().Tipo, T::toRetornoLiquidado);
    EXPECT_EQ(a.NossoNumero(), QStringLiteral("025200001"));
    EXPECT_EQ(a.NumeroDocumento, QStringLiteral("DOC-9"));
    EXPECT_EQ(a.SeuNumero, QStringLiteral("SEU-1"));
    EXPECT_EQ(a.Sacado().Pessoa, TDODaPessoa::pJuridica);
    EXPECT_EQ(a.Sacado().CNPJCPF, QStringLiteral("11222333000181"));
    EXPECT_EQ(a.ValorPago, platform::Currency(200));
    EXPECT_EQ(a.DataCredito, a.DataOcorrencia); // blank credit date
    EXPECT_EQ(a.MotivoRejeicaoComando, (QStringList{QStringLiteral("03"), QStringLiteral("A1")}));
    EXPECT_EQ(a.DescricaoMotivoRejeicaoComando.size(), 2);
    EXPECT_EQ(s.boleto.Banco().TamanhoMaximoNossoNum(), 5);

    s.boleto.NomeArqRetorno = QStringLiteral("r.ret");
    EXPECT_EQ(MessageOf<EDODaBoleto>([&] {
                  s.Layout().LerArquivoRetornoCNAB240({Linha240(QStringLiteral("34100000")), trailer});
              }),
              QStringLiteral("\"r.ret\" não é um arquivo de retorno do(a) SICREDI"));
    EXPECT_THROW(s.Layout().LerArquivoRetornoCNAB240({header, lote, t, u}), EDODaBoleto);
}

TEST(BancoSicredi, OccurrenceAndMotiveTables)
{
    Sicredi s;
    TDODaBancoSicredi& b = s.Layout();
    s.boleto.LayoutRemessa = TDODaLayoutRemessa::c240;
    EXPECT_EQ(b.CodigoParaTipoOcorrencia(7), T::toRetornoRecebimentoInstrucaoConcederDesconto);
    EXPECT_EQ(b.TipoOcorrenciaParaCodigo(T::toRetornoIntensaoPagamento), QStringLiteral("91"));
    EXPECT_EQ(b.DescricaoTipoOcorrencia(T::toRetornoIntensaoPagamento), QString::fromUtf8("07-Intenção de pagamento"));
    s.boleto.LayoutRemessa = TDODaLayoutRemessa::c400;
    EXPECT_EQ(b.CodigoParaTipoOcorrencia(7), T::toRetornoIntensaoPagamento);
    EXPECT_EQ(b.TipoOcorrenciaParaCodigo(T::toRetornoIntensaoPagamento), QStringLiteral("07"));
    EXPECT_EQ(b.DescricaoTipoOcorrencia(T::toRetornoIntensaoPagamento), QString::fromUtf8("07-Intenção de pagamento"));
    for (int codigo : {0, 1, 86, 99})
        EXPECT_EQ(b.CodigoParaTipoOcorrencia(codigo), T::toRetornoOutrasOcorrencias) << codigo;
    EXPECT_EQ(b.TipoOcorrenciaParaCodigo(T::toRetornoOutrasOcorrencias), QStringLiteral("02"));
    EXPECT_EQ(b.DescricaoTipoOcorrencia(T::toRetornoOutrasOcorrencias), QStringLiteral("02-Entrada Confirmada"));
    EXPECT_EQ(b.CodigoTipoAlteracaoOutrosDados(7), QStringLiteral(" "));
    EXPECT_EQ(b.DescricaoTipoAlteracaoOutrosDados(2), QString::fromUtf8("Desconto por dia de antecipação "));

    const struct {
        TDODaLayoutRemessa layout;
        T tipo;
        const char* codigo;
        const char* texto;
    } motivos[] = {
        {TDODaLayoutRemessa::c240, T::toRetornoRegistroRecusado, "08", "08 - Nosso número inválido"},
        {TDODaLayoutRemessa::c240, T::toRetornoRegistroRecusado, "70", "70 - Outros motivos"},
        {TDODaLayoutRemessa::c240, T::toRetornoRegistroRecusado, "A9", ""},
        {TDODaLayoutRemessa::c240, T::toRetornoBaixado, "09", "09 - Comandada banco"},
        {TDODaLayoutRemessa::c240, T::toRetornoLiquidado, "09", "09 - Outros motivos"},
        {TDODaLayoutRemessa::c240, T::toRetornoDebitoTarifas, "S6", "S6 - Outros motivos"},
        {TDODaLayoutRemessa::c240, T::toRetornoDebitoTarifas, "07", "07 - Outros motivos"},
        {TDODaLayoutRemessa::c240, T::toRetornoVencimentoAlterado, "01", "01 - Outros motivos"},
        {TDODaLayoutRemessa::c400, T::toRetornoRegistroRecusado, "A1", "A1-Praça do sacado não cadastrada"},
        {TDODaLayoutRemessa::c400, T::toRetornoRegistroRecusado, "08", "08-Nosso número inválido"},
        {TDODaLayoutRemessa::c400, T::toRetornoRegistroRecusado, "01", "01 - Outros Motivos"},
        {TDODaLayoutRemessa::c400, T::toRetornoLiquidado, "00", "00-Ocorrência aceita, liquidação normal"},
        {TDODaLayoutRemessa::c400, T::toRetornoLiquidado, "C6", "C6-Título já Liquidado"},
        {TDODaLayoutRemessa::c400, T::toRetornoEntradaNegativacaoRejeitada, "S2", "S2 - Motivos não identificados"},
        {TDODaLayoutRemessa::c400, T::toRetornoTituloEmSer, "7", "07 - Motivos não identificados"},
    };
    for (const auto& m : motivos) {
        s.boleto.LayoutRemessa = m.layout;
        EXPECT_EQ(b.DescricaoMotivoRejeicaoCNAB240(m.tipo, QLatin1String(m.codigo)), QString::fromUtf8(m.texto))
            << m.codigo;
    }
}
