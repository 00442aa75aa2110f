// Banco Santander (bank 33): nosso-número digit in both layouts, printed forms and free field, the
// code book, the CNAB 240 and CNAB 400 remittances and the two return readers.
#include "doda/banking/banks/DODaBancoSantander.h"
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

TDODaBancoSantander& Santander(TDODaBoleto& boleto)
{
    boleto.Banco().SetTipoCobranca(TDODaTipoCobranca::cobSantander);
    TDODaCedente& c = boleto.Cedente();
    c.Nome = QStringLiteral("Padaria");
    c.SetAgencia(QStringLiteral("1234"));
    c.AgenciaDigito = QStringLiteral("5");
    c.SetConta(QStringLiteral("13000123"));
    c.ContaDigito = QStringLiteral("4");
    c.CodigoCedente = QStringLiteral("1234567");
    c.CodigoTransmissao = QStringLiteral("123400001234567");
    c.Modalidade = QStringLiteral("101");
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    boleto.Relogio = [] { return QDateTime(QDate(2024, 3, 5), QTime(9, 10, 11)); };
    return dynamic_cast<TDODaBancoSantander&>(boleto.Banco().BancoClass());
}

TDODaTitulo& Titulo(TDODaBoleto& boleto, const char* nosso, double valor)
{
    TDODaTitulo& t = boleto.AdicionarTitulo();
    t.SetCarteira(QStringLiteral("101"));
    t.SetNossoNumero(QLatin1String(nosso));
    t.SetVencimento(QDate(2024, 4, 5));
    t.DataDocumento = QDate(2024, 3, 5);
    t.SetValorDocumento(platform::Currency(valor));
    t.Sacado().NomeSacado = QStringLiteral("maria souza");
    t.Sacado().CNPJCPF = QStringLiteral("987.654.321-00");
    t.Sacado().CEP = QStringLiteral("70200-000");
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

// A line of the given width with the texts at their columns.
QString Linha(int largura, const std::vector<std::pair<int, QString>>& campos)
{
    QString l(largura, u' ');
    for (const auto& [coluna, texto] : campos)
        Put(l, coluna, texto);
    return l.left(largura);
}

} // namespace

TEST(BancoSantander, NossoNumeroDigitPrintedFormsAndFreeField)
{
    TDODaBoleto boleto;
    Santander(boleto);
    TDODaBanco& banco = boleto.Banco();
    const struct {
        const char* nosso;
        TDODaLayoutRemessa layout;
        const char* impresso;
    } casos[] = {
        {"1234", TDODaLayoutRemessa::c400, "000000001234 3"},
        {"1234", TDODaLayoutRemessa::c240, "000000001234 3"},
        // Only the last seven digits count in CNAB 400.
        {"123456789012", TDODaLayoutRemessa::c400, "123456789012 1"},
        {"123456789012", TDODaLayoutRemessa::c240, "123456789012 3"},
    };
    for (const auto& c : casos) {
        boleto.LayoutRemessa = c.layout;
        TDODaTitulo& t = Titulo(boleto, c.nosso, 10);
        EXPECT_EQ(banco.NossoNumeroFormatado(t), QLatin1String(c.impresso)) << c.nosso;
    }
    boleto.LayoutRemessa = TDODaLayoutRemessa::c400;
    TDODaTitulo& t = boleto.ListadeBoletos(0);
    EXPECT_EQ(banco.CodigoBarras44(t).mid(19), QStringLiteral("9123456700000000123430101"));
    EXPECT_EQ(banco.AgenciaCodigoCedenteFormatado(t), QStringLiteral("1234-5/1234567"));

    boleto.Configuracoes().WebService().VersaoDF = QStringLiteral("V1");
    EXPECT_EQ(banco.NossoNumeroFormatado(t), QStringLiteral("000000001234"));
    EXPECT_EQ(banco.CodigoBarras44(t).mid(27, 13), QStringLiteral("0000000001234"));
    boleto.Configuracoes().WebService().VersaoDF = QStringLiteral("1.2");

    // Carteiras 4, 5 and 6 take their new codes on the slip when it is printed.
    const struct {
        const char *carteira, *nova;
    } carteiras[] = {{"4", "102"}, {"5", "101"}, {"6", "201"}, {"101", "101"}, {"7", "007"}};
    for (const auto& c : carteiras) {
        t.SetCarteira(QLatin1String(c.carteira));
        banco.CodigoBarras44(t);
        EXPECT_EQ(t.Carteira(), QLatin1String(c.nova)) << c.carteira;
    }
    EXPECT_EQ(MessageOf<EDODaBoleto>([&] { t.SetNossoNumero(QStringLiteral("1234567890123")); }),
              QStringLiteral("Tamanho Máximo do Nosso Número é: 12"));
}

TEST(BancoSantander, CodeBookFollowsTheLayout)
{
    TDODaBoleto boleto;
    TDODaBancoSantander& s = Santander(boleto);
    const struct {
        TDODaLayoutRemessa layout;
        int codigo;
        T tipo;
        const char *volta, *texto;
    } casos[] = {
        {TDODaLayoutRemessa::c400, 19, T::toRetornoRecebimentoInstrucaoProtestar, "25", "25-Protestar Título"},
        {TDODaLayoutRemessa::c240, 19, T::toRetornoRecebimentoInstrucaoProtestar, "19", "19-Recebimento da Instrução Protesto"},
        {TDODaLayoutRemessa::c240, 17, T::toRetornoLiquidadoAposBaixaOuNaoRegistro, "17", "17-Liq. Após Baixa/Liq.Tít. não Registrado"},
        {TDODaLayoutRemessa::c400, 17, T::toRetornoLiquidadoEmCartorio, "17", "17-Liquidado em Cartório"},
        {TDODaLayoutRemessa::c240, 22, T::toRetornoRetiradoDeCartorio, "24", "24-Retirada de Cartório/Manutenção em Carteira"},
        {TDODaLayoutRemessa::c400, 24, T::toRetornoCustasCartorio, "24", "24-Custas de Cartório"},
        {TDODaLayoutRemessa::c240, 0, T::toRetornoOutrasOcorrencias, "02", "02-Entrada Tít.Confirmada"},
        {TDODaLayoutRemessa::c400, 18, T::toRetornoOutrasOcorrencias, "02", "02-Entrada Tít.Confirmada"},
        {TDODaLayoutRemessa::c240, 61, T::toRetornoConfirmacaoAlteracaoValorNominal, "61", ""},
        {TDODaLayoutRemessa::c240, 91, T::toRetornoConfirmacaoAlteracaoValorMinimoOuPercentual, "91", ""},
        {TDODaLayoutRemessa::c400, 62, T::toRetornoConfirmacaoAlteracaoValorMinimoOuPercentual, "62", ""},
        // The DDA kinds are described under the code their layout gives them.
        {TDODaLayoutRemessa::c240, 35, T::toRetornoTituloDDAReconhecidoPagador, "35", "35-Título DDA Reconhecido Pelo Sacado"},
        {TDODaLayoutRemessa::c400, 51, T::toRetornoTituloDDAReconhecidoPagador, "51", "51-Título DDA Reconhecido Pelo Sacado"},
    };
    for (const auto& c : casos) {
        boleto.LayoutRemessa = c.layout;
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(s.CodigoParaTipoOcorrencia(c.codigo), c.tipo);
        EXPECT_EQ(s.TipoOcorrenciaParaCodigo(c.tipo), QLatin1String(c.volta));
        EXPECT_EQ(s.DescricaoTipoOcorrencia(c.tipo), QString::fromUtf8(c.texto));
    }

    const struct {
        TDODaLayoutRemessa layout;
        T tipo;
        int motivo;
        const char* texto;
    } motivos[] = {
        {TDODaLayoutRemessa::c400, T::toRetornoLiquidado, 1, "001-NOSSO NUMERO NAO NUMERICO"},
        {TDODaLayoutRemessa::c400, T::toRetornoRegistroRecusado, 23, "023 - Outros Motivos"},
        {TDODaLayoutRemessa::c400, T::toRetornoRegistroRecusado, 0, "000 - Outros Motivos"},
        {TDODaLayoutRemessa::c240, T::toRetornoRegistroRecusado, 8, "Nosso numero invalido"},
        {TDODaLayoutRemessa::c240, T::toRetornoRegistroRecusado, 29, "Valor do desconto maior ou igual ao valor do titulo "},
        {TDODaLayoutRemessa::c240, T::toRetornoLiquidado, 3, "03-No próprio banco"},
        {TDODaLayoutRemessa::c240, T::toRetornoBaixaAutomatica, 5, "05 - Outros Motivos"},
    };
    for (const auto& m : motivos) {
        boleto.LayoutRemessa = m.layout;
        EXPECT_EQ(s.DescricaoMotivoRejeicao(m.tipo, m.motivo), QString::fromUtf8(m.texto)) << m.motivo;
    }

    boleto.LayoutRemessa = TDODaLayoutRemessa::c240;
    EXPECT_EQ(s.TipoOcorrenciaRemessaParaCodigo(T::toRemessaConcederDesconto), QStringLiteral("10"));
    EXPECT_EQ(s.TipoOcorrenciaRemessaParaCodigo(T::toRemessaNaoProtestar), QStringLiteral("98"));
    boleto.LayoutRemessa = TDODaLayoutRemessa::c400;
    EXPECT_EQ(s.TipoOcorrenciaRemessaParaCodigo(T::toRemessaConcederDesconto), QStringLiteral("01"));
    EXPECT_EQ(s.TipoOcorrenciaRemessaParaCodigo(T::toRemessaBaixar), QStringLiteral("02"));
    EXPECT_EQ(s.CodigoParaTipoOcorrenciaRemessa(10), T::toRemessaConcederDesconto);
    EXPECT_EQ(s.CodigoParaTipoOcorrenciaRemessa(3), T::toRemessaRegistrar);
}

TEST(BancoSantander, Cnab400Remittance)
{
    TDODaBoleto boleto;
    Santander(boleto);
    TDODaTitulo& a = Titulo(boleto, "1234", 100.00);
    a.Mensagem << QStringLiteral("Não receber") << QStringLiteral("após o vencimento");
    a.SetDataProtesto(QDate(2024, 4, 15));
    a.PercentualMulta = 2.5;
    TDODaTitulo& b = Titulo(boleto, "2", 23.45);
    b.Instrucao1 = QStringLiteral("02");
    b.Instrucao2 = QStringLiteral("03");
    b.SetDataProtesto(QDate(2024, 4, 10));

    QStringList l = Remessa(boleto, TDODaLayoutRemessa::c400);
    ASSERT_EQ(l.size(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(l.at(i).right(6).toInt(), i + 1);
    EXPECT_EQ(Col(l.at(5), 1, 7), QStringLiteral("9000006"));
    EXPECT_EQ(Col(l.at(5), 8, 20), QStringLiteral("0000000012345"));
    EXPECT_EQ(Col(l.at(0), 27, 46), QStringLiteral("00000123400001234567"));
    EXPECT_EQ(Col(l.at(0), 77, 94), QStringLiteral("033SANTANDER      "));

    const QString& d = l.at(1);
    EXPECT_EQ(Col(d, 63, 70), QStringLiteral("00012343"));
    EXPECT_EQ(Col(d, 78, 82), QStringLiteral("40250")); // a 2.5 % fine
    EXPECT_EQ(Col(d, 108, 110), QStringLiteral("501")); // carteira 101 issued by the payee
    EXPECT_EQ(Col(d, 143, 149), QStringLiteral("1234501"));
    EXPECT_EQ(Col(d, 157, 160), QStringLiteral("0600")); // protest written into Instrucao1
    EXPECT_EQ(Col(d, 235, 245), QStringLiteral("MARIA SOUZA"));
    EXPECT_EQ(Col(d, 327, 334), QStringLiteral("70200000"));
    EXPECT_EQ(Col(d, 383, 385), QStringLiteral("I34"));
    EXPECT_EQ(Col(d, 392, 393), QStringLiteral("10"));
    EXPECT_EQ(a.Instrucao1, QStringLiteral("06"));
    EXPECT_EQ(b.Instrucao2, QStringLiteral("06"));
    EXPECT_EQ(Col(l.at(3), 157, 160), QStringLiteral("0206"));

    // Messages lose their accents; the second record has blank lines and "01", "02", "02".
    EXPECT_EQ(Col(l.at(2), 48, 62), QStringLiteral("01NAO RECEBER  "));
    EXPECT_EQ(Col(l.at(2), 100, 118), QStringLiteral("02APOS O VENCIMENTO"));
    EXPECT_EQ(Col(l.at(4), 48, 203).remove(u' '), QStringLiteral("010202"));

    // Four lines: a second message record; issued by the bank: code 1 and no collecting agency.
    a.Mensagem << QStringLiteral("três") << QStringLiteral("quatro");
    boleto.Cedente().ResponEmissao = TDODaResponEmissao::tbBancoEmite;
    l = Remessa(boleto, TDODaLayoutRemessa::c400);
    ASSERT_EQ(l.size(), 7);
    EXPECT_EQ(Col(l.at(3), 50, 55), QStringLiteral("QUATRO"));
    EXPECT_EQ(Col(l.at(1), 108, 108), QStringLiteral("1"));
    EXPECT_EQ(Col(l.at(1), 143, 147), QStringLiteral("00000"));
    // The second file's header started the total over.
    EXPECT_EQ(Col(l.at(6), 1, 20), QStringLiteral("90000070000000012345"));
}

TEST(BancoSantander, Cnab240Remittance)
{
    TDODaBoleto boleto;
    Santander(boleto);
    TDODaTitulo& a = Titulo(boleto, "1234", 100.00);
    Titulo(boleto, "2", 23.45);

    QStringList l = Remessa(boleto, TDODaLayoutRemessa::c240);
    ASSERT_EQ(l.size(), 10);
    const char* const segmentos = "PQSPQS";
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Col(l.at(i + 2), 9, 13).toInt(), i + 1);
        EXPECT_EQ(Col(l.at(i + 2), 14, 14), QString(QLatin1Char(segmentos[i])));
    }
    EXPECT_EQ(Col(l.at(8), 18, 23), QStringLiteral("000008"));
    EXPECT_EQ(Col(l.at(9), 24, 29), QStringLiteral("000010"));
    EXPECT_EQ(Col(l.at(0), 164, 166), QStringLiteral("040"));
    EXPECT_EQ(Col(l.at(0), 33, 47), QStringLiteral("123400001234567"));
    EXPECT_EQ(Col(l.at(1), 14, 16), QStringLiteral("030"));
    const QString& p = l.at(2);
    EXPECT_EQ(Col(p, 18, 42), QStringLiteral("1234501300012340130001234"));
    EXPECT_EQ(Col(p, 45, 57), QStringLiteral("0000000012343"));
    EXPECT_EQ(Col(p, 107, 108), QStringLiteral("02"));
    EXPECT_EQ(Col(p, 118, 126), QStringLiteral("300000000"));
    EXPECT_EQ(Col(p, 221, 224), QStringLiteral("0002"));
    EXPECT_EQ(Col(l.at(3), 18, 33), QStringLiteral("1000098765432100"));

    // A fine adds R, a Pix key Y-03, a write-off request is P alone; the batch stays numbered
    // without gaps and the trailers count the records written.
    a.PercentualMulta = 2;
    a.MultaValorFixo = true;
    a.Mensagem << QStringLiteral("um") << QStringLiteral("dois") << QStringLiteral("três");
    boleto.Cedente().PIX().TipoChavePIX = TDODaPIXTipoChave::tchEmail;
    boleto.Cedente().PIX().Chave = QStringLiteral("pix@padaria.com.br");
    boleto.ListadeBoletos(1).OcorrenciaOriginal().Tipo = T::toRemessaBaixar;
    l = Remessa(boleto, TDODaLayoutRemessa::c240);
    ASSERT_EQ(l.size(), 10);
    const char* const outros = "PQRYSP";
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Col(l.at(i + 2), 9, 13).toInt(), i + 1);
        EXPECT_EQ(Col(l.at(i + 2), 14, 14), QString(QLatin1Char(outros[i])));
    }
    EXPECT_EQ(Col(l.at(4), 66, 66), QStringLiteral("1"));
    EXPECT_EQ(Col(l.at(4), 75, 89), QStringLiteral("000000000000200"));
    EXPECT_EQ(Col(l.at(4), 100, 143), QStringLiteral("um                                      dois"));
    EXPECT_EQ(Col(l.at(5), 81, 99), QStringLiteral("4pix@padaria.com.br"));
    EXPECT_EQ(Col(l.at(6), 19, 23), QStringLiteral("três "));
    EXPECT_EQ(Col(l.at(7), 16, 17), QStringLiteral("02"));
    EXPECT_EQ(Col(l.at(8), 18, 23), QStringLiteral("000008"));
    EXPECT_EQ(Col(l.at(9), 24, 29), QStringLiteral("000010"));

    // A kind the bank does not know and a bad write-off instruction stop the file.
    a.EspecieDoc = QStringLiteral("dm");
    EXPECT_EQ(MessageOf<platform::Exception>([&] { Remessa(boleto, TDODaLayoutRemessa::c240); }),
              QStringLiteral("Espécie de documento informada incorretamente!"));
    a.EspecieDoc = QStringLiteral("02");
    a.Instrucao2 = QStringLiteral("7");
    EXPECT_EQ(MessageOf<platform::Exception>([&] { Remessa(boleto, TDODaLayoutRemessa::c240); }),
              QStringLiteral("Código de Baixa/Devolução informado incorretamente!"));
}

namespace {

QStringList Retorno400(const QString& banco)
{
    const QString header = Linha(400, {{1, QStringLiteral("02RETORNO01COBRANCA")},
                                       {47, QStringLiteral("PADARIA")},
                                       {77, banco},
                                       {95, QStringLiteral("050324")},
                                       {109, QStringLiteral("123456789")},
                                       {392, QStringLiteral("015")}});
    const QString detalhe = Linha(400, {{1, QStringLiteral("10211222333000181123401300012")},
                                        {38, QStringLiteral("PED-1")},
                                        {63, QStringLiteral("00012343")},
                                        {108, QStringLiteral("506040424NF-1")},
                                        {135, QStringLiteral("01001   000")},
                                        {147, QStringLiteral("0504240000000010000")},
                                        {174, QStringLiteral("01")},
                                        {202, QStringLiteral("0000000000150")},
                                        {267, QStringLiteral("0000000000050")},
                                        {294, QStringLiteral("A")},
                                        {296, QStringLiteral("000000MARIA")},
                                        {384, QStringLiteral("34")}});
    return {header, detalhe, Linha(400, {{1, QStringLiteral("9")}})};
}

} // namespace

TEST(BancoSantander, Cnab400ReturnReadsDetails)
{
    TDODaBoleto boleto;
    Santander(boleto);
    boleto.NomeArqRetorno = QStringLiteral("ret.txt");
    boleto.LayoutRemessa = TDODaLayoutRemessa::c400;
    // Both bank numbers of Santander are accepted by the reader; another bank is not.
    for (const char* banco : {"033", "353"}) {
        boleto.Banco().LerArquivoRetornoCNAB400(Retorno400(QLatin1String(banco)));
        ASSERT_EQ(boleto.ListadeBoletosCount(), 1) << banco;
    }
    TDODaTitulo& t = boleto.ListadeBoletos(0);
    EXPECT_EQ(t.OcorrenciaOriginal().Tipo, T::toRetornoLiquidado);
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("000000001234"));
    EXPECT_EQ(t.Carteira(), QStringLiteral("005"));
    EXPECT_EQ(t.MotivoRejeicaoComando, QStringList({QStringLiteral("001"), QStringLiteral("000")}));
    EXPECT_EQ(t.DescricaoMotivoRejeicaoComando,
              QStringList({QStringLiteral("001-NOSSO NUMERO NAO NUMERICO"), QStringLiteral("000 - Outros Motivos")}));
    EXPECT_EQ(t.ValorMoraJuros, 2.0);
    EXPECT_EQ(t.ValorDocumento(), platform::Currency(100));
    EXPECT_EQ(t.EspecieDoc, QStringLiteral("DM"));
    EXPECT_EQ(t.Aceite, TDODaAceiteTitulo::atSim);
    EXPECT_FALSE(t.DataCredito.isValid());
    EXPECT_EQ(t.Vencimento(), QDate(2024, 4, 5));
    EXPECT_EQ(boleto.NumeroArquivo, 15);
    EXPECT_EQ(boleto.Cedente().CodigoCedente, QStringLiteral("123456789"));
    EXPECT_EQ(MessageOf<EDODaBoleto>([&] { boleto.Banco().LerArquivoRetornoCNAB400(Retorno400(QStringLiteral("237"))); }),
              QStringLiteral("ret.txtnão é um arquivo de retorno do BANCO SANTANDER"));

    // Through the component: the file of bank 353 is Santander's when the payee is read from it.
    QByteArray bytes = doda::teste::FecharRetorno(Retorno400(QStringLiteral("353"))).join(QStringLiteral("\r\n")).toLatin1();
    QBuffer arquivo(&bytes);
    arquivo.open(QIODevice::ReadOnly);
    boleto.LeCedenteRetorno = true;
    boleto.LerRetorno(&arquivo);
    EXPECT_EQ(boleto.ListadeBoletosCount(), 1);
    EXPECT_EQ(boleto.Banco().TipoCobranca(), TDODaTipoCobranca::cobSantander);
}

TEST(BancoSantander, Cnab240ReturnReadsSegments)
{
    TDODaBoleto boleto;
    TDODaBancoSantander& s = Santander(boleto);
    boleto.NomeArqRetorno = QStringLiteral("ret.txt");
    boleto.LayoutRemessa = TDODaLayoutRemessa::c240;
    const QString header = Linha(240, {{1, QStringLiteral("03300000")},
                                       {17, QStringLiteral("2011222333000181")},
                                       {33, QStringLiteral("123450130001234")},
                                       {53, QStringLiteral("123456789")},
                                       {73, QStringLiteral("PADARIA")},
                                       {143, QStringLiteral("205032024")},
                                       {158, QStringLiteral("000015")}});
    auto t = [](const char* codigo, const char* motivos) {
        return Linha(240, {{1, QStringLiteral("0330001300001T ")},
                           {16, QLatin1String(codigo)},
                           {41, QStringLiteral("0000000012343")},
                           {54, QStringLiteral("5NF-1")},
                           {70, QStringLiteral("05042024000000000010000")},
                           {101, QStringLiteral("PED-1")},
                           {128, QStringLiteral("1")},
                           {133, QStringLiteral("98765432100MARIA")},
                           {209, QLatin1String(motivos)}});
    };
    const QString u = Linha(240, {{1, QStringLiteral("0330001300002U ")},
                                  {18, QStringLiteral("000000000000200")},
                                  {78, QStringLiteral("000000000010200")},
                                  {138, QStringLiteral("0404202405042024")}});
    const QString trailer = Linha(240, {{1, QStringLiteral("03399999")}});

    const struct {
        const char *codigo, *motivos;
        T tipo;
        std::vector<const char*> lidos;
    } casos[] = {
        {"06", "0300000000", T::toRetornoLiquidado, {"03"}},
        {"03", "08", T::toRetornoRegistroRecusado, {"08"}},
        {"02", "0801", T::toRetornoRegistroConfirmado, {}},
        {"19", "", T::toRetornoRecebimentoInstrucaoProtestar, {}},
        {"35", "08", T::toRemessaRegistrar, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        s.LerArquivoRetornoCNAB240({header, t(c.codigo, c.motivos), u, trailer});
        ASSERT_EQ(boleto.ListadeBoletosCount(), 1);
        const TDODaTitulo& lido = boleto.ListadeBoletos(0);
        EXPECT_EQ(lido.OcorrenciaOriginal().Tipo, c.tipo);
        QStringList esperados;
        for (const char* m : c.lidos)
            esperados << QLatin1String(m);
        EXPECT_EQ(lido.MotivoRejeicaoComando, esperados);
    }
    const TDODaTitulo& lido = boleto.ListadeBoletos(0);
    EXPECT_EQ(lido.NossoNumero(), QStringLiteral("000000001234"));
    EXPECT_EQ(lido.ValorPago, platform::Currency(102));
    EXPECT_EQ(lido.DataOcorrencia, QDate(2024, 4, 4));
    EXPECT_EQ(lido.Sacado().CNPJCPF, QStringLiteral("98765432100"));
    EXPECT_EQ(lido.Sacado().NomeSacado, QStringLiteral("MARIA"));
    EXPECT_EQ(boleto.DataArquivo, QDate(2024, 3, 5));

    s.LerArquivoRetornoCNAB240({header, t("06", "03"), trailer});
    EXPECT_EQ(boleto.ListadeBoletos(0).DescricaoMotivoRejeicaoComando.value(0), QStringLiteral("03-No próprio banco"));
    // LerNossoNumeroCompleto reads the digit as well; the width comes back to 12 afterwards.
    boleto.LerNossoNumeroCompleto = true;
    s.LerArquivoRetornoCNAB240({header, t("06", ""), trailer});
    EXPECT_EQ(boleto.ListadeBoletos(0).NossoNumero().right(5), QStringLiteral("12343"));
    EXPECT_EQ(s.TamanhoMaximoNossoNum, 12);
    // A file of another bank.
    QString outro = header;
    Put(outro, 1, QStringLiteral("353"));
    EXPECT_EQ(MessageOf<EDODaBoleto>([&] { s.LerArquivoRetornoCNAB240({outro, trailer}); }),
              QStringLiteral("ret.txtnão é um arquivo de retorno do banco\r\nBANCO SANTANDER"));
}

// A file cut before its trailer, or one holding garbage in a value, is refused: the slips the
// component held stay, and the nosso-número width the reader widened comes back.
TEST(BancoSantander, RefusedReturnKeepsSlipsAndWidth)
{
    TDODaBoleto boleto;
    TDODaBancoSantander& s = Santander(boleto);
    Titulo(boleto, "77", 1);
    boleto.NomeArqRetorno = QStringLiteral("ret.txt");
    boleto.LerNossoNumeroCompleto = true;
    QStringList linhas = Retorno400(QStringLiteral("033"));
    const QStringList casos[] = {
        linhas.mid(0, 2),
        {linhas.at(0), QString(linhas.at(1)).replace(152, 13, QStringLiteral("-000000010000")), linhas.at(2)},
    };
    for (const QStringList& caso : casos) {
        QByteArray bytes = caso.join(QStringLiteral("\r\n")).toLatin1();
        QBuffer arquivo(&bytes);
        arquivo.open(QIODevice::ReadOnly);
        EXPECT_THROW(boleto.LerRetorno(&arquivo), EDODaBoleto);
        ASSERT_EQ(boleto.ListadeBoletosCount(), 1);
        EXPECT_EQ(boleto.ListadeBoletos(0).NossoNumero(), QStringLiteral("000000000077"));
        EXPECT_EQ(s.TamanhoMaximoNossoNum, 12);
    }
    QByteArray bytes = doda::teste::FecharRetorno(linhas.mid(0, 2)).join(QStringLiteral("\r\n")).toLatin1();
    QBuffer arquivo(&bytes);
    arquivo.open(QIODevice::ReadOnly);
    EXPECT_EQ(MessageOf<EDODaBoleto>([&] { boleto.LerRetorno(&arquivo); }),
              QStringLiteral("ret.txt: a última linha não é o trailer do arquivo de retorno"));
}
