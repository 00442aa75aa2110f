// Itaú (341): DAC and free field, printed forms, CNAB 400 and CNAB 240 records, the CNAB 400
// return reader and the code tables.
#include "BancoTeste.h"

#include "doda/banking/banks/DODaBancoItau.h"
#include "platform/base/Cp1252.h"
#include "support/message_of.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace doda;
using namespace doda::teste;

namespace {

using T = TDODaTipoOcorrencia;

struct Itau {
    TDODaBoleto boleto;
    Itau()
    {
        boleto.Banco().SetTipoCobranca(TDODaTipoCobranca::cobItau);
        boleto.Relogio = [] { return QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30)); };
        TDODaCedente& c = boleto.Cedente();
        c.Nome = QStringLiteral("Padaria Pão Quente");
        c.SetAgencia(QStringLiteral("0057"));
        c.SetConta(QStringLiteral("12345"));
        c.ContaDigito = QStringLiteral("6");
        c.SetCNPJCPF(QStringLiteral("11222333000181"));
    }
    TDODaBancoItau& Layout() { return static_cast<TDODaBancoItau&>(boleto.Banco().BancoClass()); }
    TDODaTitulo& Titulo(const QString& carteira = QStringLiteral("109"), const QString& nosso = QStringLiteral("12345678"))
    {
        TDODaTitulo& t = boleto.AdicionarTitulo();
        t.SetCarteira(carteira);
        t.SetNossoNumero(nosso);
        t.SetVencimento(QDate(2024, 4, 10));
        t.SetValorDocumento(platform::Currency::FromString(QStringLiteral("1234.56"), u'.'));
        t.DataDocumento = QDate(2024, 3, 5);
        t.NumeroDocumento = QStringLiteral("NF-100");
        t.SeuNumero = QStringLiteral("seu-1");
        t.Sacado().Pessoa = TDODaPessoa::pFisica;
        t.Sacado().NomeSacado = QStringLiteral("José da Silva");
        t.Sacado().CNPJCPF = QStringLiteral("123.456.789-09");
        t.Sacado().CEP = QStringLiteral("29100-000");
        return t;
    }
    QStringList Remessa(TDODaLayoutRemessa layout)
    {
        boleto.LayoutRemessa = layout;
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        boleto.GerarRemessaStream(1, b);
        return QString::fromLatin1(b.data()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
};

QString Col(const QString& linha, int de, int ate)
{
    return linha.mid(de - 1, ate - de + 1);
}

} // namespace

TEST(BancoItau, NossoNumeroDacFreeFieldAndPrintedForms)
{
    Itau i;
    TDODaTitulo& t = i.Titulo();
    EXPECT_EQ(i.Layout().CalcularDigitoNossoNumero(t), QStringLiteral("0"));
    EXPECT_EQ(i.Layout().MontarCampoLivre(t), QStringLiteral("1091234567800057123456000"));
    EXPECT_EQ(i.boleto.Banco().NossoNumeroFormatado(t), QStringLiteral("109/12345678-0"));
    EXPECT_EQ(i.Layout().AgenciaCodigoCedenteFormatado(t), QStringLiteral("0057/12345-6"));

    // The carteiras of the list leave agency and account out of the DAC.
    const struct {
        const char* carteira;
        const char* texto;
    } casos[] = {{"109", "005712345109" "12345678"}, {"175", "005712345175" "12345678"}, {"112", "112" "12345678"},
                 {"212", "212" "12345678"}};
    for (const auto& c : casos) {
        t.SetCarteira(QLatin1String(c.carteira));
        EXPECT_EQ(i.Layout().MontarTextoCalculoNossoNumero(t), QLatin1String(c.texto)) << c.carteira;
    }
}

TEST(BancoItau, DocumentKindFollowsTheLayoutsRules)
{
    Itau i;
    TDODaTitulo& t = i.Titulo();
    const struct {
        const char* especie;
        TDODaLayoutRemessa layout;
        const char* codigo;
    } casos[] = {{"dm", TDODaLayoutRemessa::c240, "01"},  {"dm", TDODaLayoutRemessa::c400, "99"},
                 {" DM ", TDODaLayoutRemessa::c240, "99"}, {" DM ", TDODaLayoutRemessa::c400, "01"},
                 {"CTR", TDODaLayoutRemessa::c240, "06"}, {"CT", TDODaLayoutRemessa::c400, "06"},
                 {"BDP", TDODaLayoutRemessa::c240, "18"}, {"BDP", TDODaLayoutRemessa::c400, "99"}};
    for (const auto& c : casos) {
        t.EspecieDoc = QLatin1String(c.especie);
        i.boleto.LayoutRemessa = c.layout;
        EXPECT_EQ(i.Layout().CodigoEspecieDocumento(t), QLatin1String(c.codigo)) << c.especie;
    }
    EXPECT_EQ(i.Layout().FormatarConvenio(20), QString(20, u' '));
}

TEST(BancoItau, Cnab400DetailRecords)
{
    Itau i;
    TDODaTitulo& t = i.Titulo();
    QStringList l = i.Remessa(TDODaLayoutRemessa::c400);
    ASSERT_EQ(l.size(), 3); // header, one record "1", trailer
    EXPECT_EQ(Col(l[0], 1, 46), QStringLiteral("01REMESSA01COBRANCA       005700123456        "));
    EXPECT_EQ(Col(l[0], 77, 100), QStringLiteral("341BANCO ITAU SA  050324"));
    const QString& d = l[1];
    EXPECT_EQ(Col(d, 1, 37), QStringLiteral("10211222333000181005700123456    0000"));
    EXPECT_EQ(Col(d, 38, 62), QStringLiteral("SEU-1                    ")); // upper case
    EXPECT_EQ(Col(d, 63, 86), QStringLiteral("123456780000000000000109"));
    EXPECT_EQ(Col(d, 108, 149), QStringLiteral("I01NF-100    10042400000001234563410000001"));
    EXPECT_EQ(Col(d, 150, 160), QStringLiteral("N0503240000"));
    EXPECT_EQ(Col(d, 219, 234), QStringLiteral("0100012345678909"));
    EXPECT_EQ(Col(d, 235, 247), QString::fromUtf8("JOSÉ DA SILVA")); // accented letters raised too
    EXPECT_EQ(Col(d, 327, 334), QStringLiteral("29100000"));
    EXPECT_EQ(Col(d, 392, 400), QStringLiteral("00 000002"));

    // A fine adds record "2"; an instruction 94 puts the message in the guarantor's place.
    t.PercentualMulta = 2;
    t.Mensagem = QStringList{QStringLiteral("AAA"), QStringLiteral("BBB")};
    t.Instrucao1 = QStringLiteral("94");
    l = i.Remessa(TDODaLayoutRemessa::c400);
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(Col(l[1], 352, 391), QStringLiteral("AAA BBB").leftJustified(40));
    EXPECT_EQ(Col(l[2], 1, 23), QStringLiteral("2200000000") + QStringLiteral("0000000000200"));
    EXPECT_EQ(Col(l[2], 395, 400), QStringLiteral("000003"));
    EXPECT_EQ(Col(l[3], 395, 400), QStringLiteral("000004"));

    // Instruction 93: message cut to 30, four blanks and the interest date.
    t.Instrucao1 = QStringLiteral("93");
    t.ValorMoraJuros = 1.5;
    t.DataMoraJuros = QDate(2024, 4, 11);
    l = i.Remessa(TDODaLayoutRemessa::c400);
    EXPECT_EQ(Col(l[1], 352, 391), QStringLiteral("AAA BBB").leftJustified(30) + QStringLiteral("    110424"));
}

TEST(BancoItau, Cnab400ProtestInstructionAndGuarantorKind)
{
    Itau i;
    TDODaTitulo& t = i.Titulo();
    t.SetDataProtesto(QDate(2024, 4, 20));
    t.SetTipoDiasProtesto(TDODaTipoDias::diUteis);
    EXPECT_EQ(i.Layout().AplicarInstrucaoProtesto(t), QStringLiteral("82"));
    EXPECT_EQ(t.Instrucao1, QStringLiteral("82"));
    t.Instrucao1 = QStringLiteral("10");
    EXPECT_EQ(i.Layout().AplicarInstrucaoProtesto(t), QStringLiteral("82"));
    EXPECT_EQ(t.Instrucao1, QStringLiteral("10"));
    t.SetDataProtesto(t.Vencimento());
    t.DataNegativacao = QDate(2024, 5, 1);
    EXPECT_EQ(i.Layout().CodigoInstrucoesProtestoBaixa(t), QStringLiteral("66"));

    // A guarantor with a CNPJ puts kind 04 and the guarantor's document in columns 2-17.
    t.Sacado().SacadoAvalista().CNPJCPF = QStringLiteral("11.444.777/0001-61");
    const QStringList l = i.Remessa(TDODaLayoutRemessa::c400);
    ASSERT_EQ(l.size(), 4); // record "5" for the guarantor
    EXPECT_EQ(Col(l[1], 2, 17), QStringLiteral("0411444777000161"));
    EXPECT_TRUE(l[2].startsWith(u'5'));
}

TEST(BancoItau, Cnab400Carteira172WritesRecords61And62)
{
    Itau i;
    TDODaTitulo& t = i.Titulo(QStringLiteral("172"));
    t.Mensagem = QStringList{QStringLiteral("primeira"), QStringLiteral("segunda")};
    const QStringList l = i.Remessa(TDODaLayoutRemessa::c400);
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(Col(l[1], 1, 2), QStringLiteral("61"));
    EXPECT_EQ(Col(l[1], 15, 26), QStringLiteral("172") + QStringLiteral("12345678")
                                     + i.Layout().NossoNumeroFormatado(t).right(1));
    EXPECT_EQ(Col(l[1], 395, 400), QStringLiteral("000002"));
    EXPECT_EQ(Col(l[2], 1, 12), QStringLiteral("62PRIMEIRA  "));
    EXPECT_EQ(Col(l[2], 72, 78), QStringLiteral("SEGUNDA"));
    EXPECT_EQ(Col(l[2], 395, 400), QStringLiteral("000003"));
}

TEST(BancoItau, Cnab240SegmentsAndCounters)
{
    Itau i;
    i.Titulo(QStringLiteral("109"), QStringLiteral("1"));
    TDODaTitulo& segundo = i.Titulo(QStringLiteral("109"), QStringLiteral("2"));
    segundo.PercentualMulta = 2;
    segundo.DataMulta = QDate(2024, 4, 11);
    for (int vez = 0; vez < 2; ++vez) { // a second remittance starts its counters afresh
        const QStringList l = i.Remessa(TDODaLayoutRemessa::c240);
        ASSERT_EQ(l.size(), 9);
        const char* segmentos[] = {"00001P", "00002Q", "00003P", "00004Q", "00005R"};
        for (int s = 0; s < 5; ++s)
            EXPECT_EQ(Col(l[2 + s], 9, 14), QLatin1String(segmentos[s])) << vez << " " << s;
        EXPECT_EQ(Col(l[7], 18, 46), QStringLiteral("000007000002") + QStringLiteral("00000000000246912"));
        EXPECT_EQ(Col(l[8], 18, 29), QStringLiteral("000001000009"));
        EXPECT_EQ(Col(l[6], 66, 89), QStringLiteral("211042024000000000000200"));
    }
    const QStringList l = i.Remessa(TDODaLayoutRemessa::c240);
    EXPECT_EQ(Col(l[0], 33, 72), QString(20, u' ') + QStringLiteral("00057 000000012345 6"));
    EXPECT_EQ(Col(l[0], 164, 171), QStringLiteral("04000000"));
    EXPECT_EQ(Col(l[2], 37, 49), QStringLiteral("6109000000016"));

    // A write-off instruction gets no segment R even with a fine.
    segundo.OcorrenciaOriginal().Tipo = T::toRemessaBaixar;
    EXPECT_EQ(i.Remessa(TDODaLayoutRemessa::c240).size(), 8);
}

TEST(BancoItau, Cnab240WriteOffAndNegativeListingDays)
{
    Itau i;
    TDODaTitulo& t = i.Titulo();
    i.boleto.LayoutRemessa = TDODaLayoutRemessa::c240;
    t.DataBaixa = t.Vencimento().addDays(30);
    t.CodigoNegativacao = TDODaCodigoNegativacao::cnCodigo7;
    t.DiasDeNegativacao = 10;
    t.DataNegativacao = t.Vencimento().addDays(10);
    QString p = i.Layout().GerarDetalheRemessaCNAB240(t).left(240);
    EXPECT_EQ(Col(p, 221, 226), QStringLiteral("710130"));
    EXPECT_EQ(Col(p, 119, 126), QStringLiteral("00000000")); // no interest
    EXPECT_EQ(Col(p, 143, 165), QString(23, u'0'));
    t.DataBaixa = t.Vencimento();
    p = i.Layout().GerarDetalheRemessaCNAB240(t).left(240);
    EXPECT_EQ(Col(p, 224, 226), QStringLiteral("000"));
}

namespace {

QString Header(const QString& banco = QStringLiteral("341"))
{
    QString h = Linha(400);
    Put(h, 1, QStringLiteral("02RETORNO01COBRANCA"));
    Put(h, 27, QStringLiteral("0057"));
    Put(h, 31, QStringLiteral("00123456"));
    Put(h, 47, QStringLiteral("PADARIA PAO QUENTE"));
    Put(h, 77, banco);
    Put(h, 80, QStringLiteral("BANCO ITAU SA"));
    Put(h, 95, QStringLiteral("050324"));
    Put(h, 109, QStringLiteral("00042"));
    Put(h, 114, QStringLiteral("060324"));
    Put(h, 395, QStringLiteral("000001"));
    return h;
}

QString Detalhe(const QString& ocorrencia, const QString& nosso, int seq)
{
    QString d = Linha(400);
    Put(d, 1, QStringLiteral("102112223330001810057001234566"));
    Put(d, 38, QStringLiteral("SEU-1"));
    Put(d, 83, QStringLiteral("109") + nosso);
    Put(d, 109, ocorrencia + QStringLiteral("060324NF-100    "));
    Put(d, 147, QStringLiteral("1004240000000123456341") + QStringLiteral("1234") + QStringLiteral(" 01"));
    Put(d, 176, QStringLiteral("0000000000250"));
    Put(d, 254, QStringLiteral("0000000123456"));
    Put(d, 296, QStringLiteral("070324"));
    Put(d, 325, QStringLiteral("JOSE DA SILVA"));
    Put(d, 393, QStringLiteral("b1"));
    Put(d, 395, IntToStrZero(seq, 6));
    return d;
}

QString Trailer(int seq)
{
    QString t = Linha(400);
    Put(t, 1, QStringLiteral("9201341"));
    Put(t, 395, IntToStrZero(seq, 6));
    return t;
}

void Ler(TDODaBoleto& boleto, const QStringList& linhas)
{
    QByteArray bytes;
    for (const QString& l : linhas)
        bytes += platform::ToCp1252(l) + "\r\n";
    QBuffer b;
    b.setData(bytes);
    b.open(QIODevice::ReadOnly);
    boleto.LerRetorno(&b);
}

} // namespace

TEST(BancoItau, Cnab400ReturnReadsSlipsMotivesAndPix)
{
    Itau i;
    QString liquidado = Detalhe(QStringLiteral("06"), QStringLiteral("123456780"), 2);
    QString rejeitado = Detalhe(QStringLiteral("03"), QStringLiteral("000000010"), 3);
    Put(rejeitado, 378, QStringLiteral("05000700"));
    QString pix = Linha(400);
    Put(pix, 1, QStringLiteral("3   00020101021226830014br.gov.bcb.pix  "));
    Put(pix, 395, QStringLiteral("000004"));
    QString cancelada = Detalhe(QStringLiteral("57"), QStringLiteral("000000020"), 5);
    Put(cancelada, 302, QStringLiteral("1156"));
    Ler(i.boleto, {Header(), liquidado, rejeitado, pix, cancelada, Trailer(6)});

    EXPECT_EQ(i.boleto.NumeroArquivo, 42);
    EXPECT_EQ(i.boleto.DataArquivo, QDate(2024, 3, 5));
    EXPECT_EQ(i.boleto.DataCreditoLanc, QDate(2024, 3, 6));
    ASSERT_EQ(i.boleto.ListadeBoletosCount(), 3);
    TDODaTitulo& a = i.boleto.ListadeBoletos(0);
    EXPECT_EQ(a.OcorrenciaOriginal().Tipo, T::toRetornoLiquidado);
    EXPECT_EQ(a.NossoNumero(), QStringLiteral("12345678"));
    EXPECT_EQ(a.Carteira(), QStringLiteral("109"));
    EXPECT_EQ(a.ValorDocumento(), platform::Currency::FromString(QStringLiteral("1234.56"), u'.'));
    EXPECT_EQ(a.ValorRecebido, platform::Currency::FromString(QStringLiteral("1234.56"), u'.'));
    EXPECT_EQ(a.ValorDespesaCobranca, platform::Currency::FromString(QStringLiteral("2.50"), u'.'));
    EXPECT_EQ(a.Vencimento(), QDate(2024, 4, 10));
    EXPECT_EQ(a.DataOcorrencia, QDate(2024, 3, 6));
    EXPECT_EQ(a.DataBaixa, QDate(2024, 3, 6));
    EXPECT_EQ(a.DataCredito, QDate(2024, 3, 7));
    EXPECT_EQ(a.EspecieDoc, QStringLiteral("DM"));
    EXPECT_EQ(a.Liquidacao().Banco, 341);
    EXPECT_EQ(a.Liquidacao().Agencia, QStringLiteral("1234"));
    EXPECT_EQ(a.Sacado().NomeSacado.trimmed(), QStringLiteral("JOSE DA SILVA"));
    EXPECT_EQ(a.DescricaoPagamentoRetorno, QString::fromUtf8("OUTROS BANCOS – PELO CÓDIGO DE BARRAS"));
    EXPECT_TRUE(a.MotivoRejeicaoComando.isEmpty());

    TDODaTitulo& b = i.boleto.ListadeBoletos(1);
    EXPECT_EQ(b.OcorrenciaOriginal().Tipo, T::toRetornoRegistroRecusado);
    EXPECT_EQ(b.MotivoRejeicaoComando, (QStringList{QStringLiteral("05"), QStringLiteral("07")}));
    ASSERT_EQ(b.DescricaoMotivoRejeicaoComando.size(), 2);
    EXPECT_NE(b.DescricaoMotivoRejeicaoComando[0], b.DescricaoMotivoRejeicaoComando[1]);
    EXPECT_EQ(b.QrCode().emv, QStringLiteral("00020101021226830014br.gov.bcb.pix"));

    TDODaTitulo& c = i.boleto.ListadeBoletos(2);
    EXPECT_EQ(c.OcorrenciaOriginal().Tipo, T::toRetornoInstrucaoCancelada);
    EXPECT_EQ(c.MotivoRejeicaoComando, QStringList{QStringLiteral("1156")});
    EXPECT_EQ(c.DescricaoMotivoRejeicaoComando, QStringList{QString::fromUtf8("NÃO PROTESTAR")});

    // The whole number with its DAC when asked: nine characters from column 86.
    i.boleto.LerNossoNumeroCompleto = true;
    Ler(i.boleto, {Header(), liquidado, Trailer(3)});
    EXPECT_EQ(i.boleto.ListadeBoletos(0).NossoNumero(), QStringLiteral("123456780"));
    EXPECT_EQ(i.boleto.Banco().TamanhoMaximoNossoNum(), 9);
}

TEST(BancoItau, Cnab400ReturnRefusesForeignAndTruncatedFiles)
{
    Itau i;
    i.Titulo();
    i.boleto.NomeArqRetorno = QStringLiteral("retorno.ret");
    i.boleto.LeCedenteRetorno = true; // the foreign file is read with the right layout only after this check
    const QString detalhe = Detalhe(QStringLiteral("06"), QStringLiteral("123456780"), 2);
    // Read through the layout, as the component hands the lines over.
    const QString estrangeiro = MessageOf<EDODaBoleto>(
        [&] { i.Layout().LerArquivoRetornoCNAB400({Header(QStringLiteral("237")), detalhe, Trailer(3)}); });
    EXPECT_EQ(estrangeiro, QStringLiteral("retorno.retnão é um arquivo de retorno do BANCO ITAU SA"));
    EXPECT_EQ(i.boleto.ListadeBoletosCount(), 1);

    // A file cut before its trailer is refused whole, naming the file; the width stays.
    i.boleto.Banco().SetTamanhoMaximoNossoNum(8);
    const QString cortado = MessageOf<EDODaBoleto>(
        [&] { i.Layout().LerArquivoRetornoCNAB400({Header(), detalhe, detalhe}); });
    EXPECT_TRUE(cortado.startsWith(QStringLiteral("retorno.ret"))) << cortado.toStdString();
    EXPECT_EQ(i.boleto.ListadeBoletosCount(), 1);

    // A value that is no number ends the reading after the nosso número widened; the width is put back.
    i.boleto.LerNossoNumeroCompleto = true;
    QString ruim = detalhe;
    Put(ruim, 280, QStringLiteral("-000000000001"));
    i.boleto.Banco().SetTamanhoMaximoNossoNum(8);
    EXPECT_THROW(i.Layout().LerArquivoRetornoCNAB400({Header(), detalhe, ruim, Trailer(4)}), std::exception);
    EXPECT_EQ(i.boleto.Banco().TamanhoMaximoNossoNum(), 8);
}

TEST(BancoItau, OccurrenceTablesFollowTheLayout)
{
    Itau i;
    TDODaBancoItau& b = i.Layout();
    const struct {
        TDODaLayoutRemessa layout;
        int codigo;
        T tipo;
    } leitura[] = {
        {TDODaLayoutRemessa::c400, 6, T::toRetornoLiquidado},
        {TDODaLayoutRemessa::c240, 6, T::toRetornoLiquidado},
        {TDODaLayoutRemessa::c400, 7, T::toRetornoLiquidadoParcialmente},
        {TDODaLayoutRemessa::c240, 7, T::toRetornoOutrasOcorrencias},
        {TDODaLayoutRemessa::c240, 94, T::toRetornoConfirmaRecebimentoInstrucaoNaoNegativar},
        {TDODaLayoutRemessa::c400, 94, T::toRetornoOutrasOcorrencias},
        {TDODaLayoutRemessa::c400, 74, T::toRetornoConfRecPedidoNegativacao},
        {TDODaLayoutRemessa::c240, 74, T::toRetornoInstrucaoNegativacaoExpressaRejeitada},
        {TDODaLayoutRemessa::c400, 49, T::toRetornoOutrasOcorrencias},
    };
    for (const auto& c : leitura) {
        i.boleto.LayoutRemessa = c.layout;
        EXPECT_EQ(b.CodigoParaTipoOcorrencia(c.codigo), c.tipo) << c.codigo;
    }
    const struct {
        TDODaLayoutRemessa layout;
        T tipo;
        const char* codigo;
        const char* texto;
    } escrita[] = {
        {TDODaLayoutRemessa::c400, T::toRetornoLiquidado, "06", "06-Liquidação Normal"},
        {TDODaLayoutRemessa::c240, T::toRetornoLiquidado, "06", "06-Liquidação Normal"},
        {TDODaLayoutRemessa::c400, T::toRetornoOutrasOcorrencias, "02", "02-Entrada Confirmada"},
        {TDODaLayoutRemessa::c400, T::toRetornoConfirmaRecebimentoInstrucaoNaoNegativar, "02", "02-Entrada Confirmada"},
        {TDODaLayoutRemessa::c240, T::toRetornoConfirmaRecebimentoInstrucaoNaoNegativar, "94",
         "94-Confirma Recebimento de Instrução de não Negativar"},
        {TDODaLayoutRemessa::c400, T::toRetornoLiquidadoParcialmente, "07", "07-Liquidação Parcial – Cobrança Inteligente"},
        {TDODaLayoutRemessa::c400, T::toRetornoConfRecPedidoNegativacao, "02", "02-Entrada Confirmada"},
    };
    for (const auto& c : escrita) {
        i.boleto.LayoutRemessa = c.layout;
        EXPECT_EQ(b.TipoOcorrenciaParaCodigo(c.tipo), QLatin1String(c.codigo)) << c.codigo;
        EXPECT_EQ(b.DescricaoTipoOcorrencia(c.tipo), QString::fromUtf8(c.texto)) << c.codigo;
    }
    EXPECT_EQ(b.CodigoParaTipoOcorrenciaRemessa(3), T::toRemessaRegistrar);
    EXPECT_EQ(b.CodigoParaTipoOcorrenciaRemessa(37), T::toRemessaAlterarVencimentoSustarProtesto);
    EXPECT_EQ(b.TipoOcorrenciaRemessaParaCodigo(T::toRemessaRegistrar), QStringLiteral("01"));
    i.boleto.LayoutRemessa = TDODaLayoutRemessa::c400;
    EXPECT_EQ(b.TipoOcorrenciaRemessaParaCodigo(T::toRemessaProtestar), QStringLiteral("09"));
    i.boleto.LayoutRemessa = TDODaLayoutRemessa::c240;
    EXPECT_EQ(b.TipoOcorrenciaRemessaParaCodigo(T::toRemessaProtestar), QStringLiteral("01"));
}

TEST(BancoItau, MotiveTexts)
{
    Itau i;
    TDODaBancoItau& b = i.Layout();
    const struct {
        T tipo;
        int motivo;
        const char* texto;
    } casos[] = {
        {T::toRetornoInstrucaoRejeitada, 1, "INSTRUÇÃO/OCORRÊNCIA NÃO EXISTENTE"},
        {T::toRetornoInstrucaoRejeitada, 2, "02 - Outros Motivos"},
        {T::toRetornoLiquidado, 5, "05 - Outros Motivos"},
        {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3999, "39 - Outros Motivos"},
        {T::toRetornoAlegacaoDoSacado, 1313, "SOLICITA A PRORROGAÇÃO DO VENCIMENTO PARA"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(b.DescricaoMotivoRejeicao(c.tipo, c.motivo), QString::fromUtf8(c.texto)) << c.motivo;
    EXPECT_EQ(b.DescricaoMotivoRejeicao(T::toRetornoInstrucaoRejeitada, 23),
              b.DescricaoMotivoRejeicao(T::toRetornoInstrucaoRejeitada, 26));
    EXPECT_EQ(b.DescricaoMotivoRejeicao(T::toRetornoEntradaRejeitadaCarne, 14),
              b.DescricaoMotivoRejeicao(T::toRetornoRegistroRecusado, 14));
    EXPECT_FALSE(b.DescricaoMotivoRejeicao(T::toRetornoRegistroRecusado, 14).endsWith(QStringLiteral("Outros Motivos")));
    EXPECT_EQ(TDODaBancoItau::DescricaoCodigoLiquidacao(QStringLiteral("zz")), QString());
    EXPECT_EQ(TDODaBancoItau::EspecieDocRetorno(99), QStringLiteral("DV"));
}
