// Sicoob (bank 756): the 3-1-9-7 nosso-número digit and its numbering variants, the free field,
// the code book, the CNAB 400 and CNAB 240 remittances and the two return readers.
#include "doda/banking/banks/DODaBancoSicoob.h"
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

TDODaBancoSicoob& Sicoob(TDODaBoleto& boleto, TDODaTipoCobranca tipo = TDODaTipoCobranca::cobBancoSicoob)
{
    boleto.Banco().SetTipoCobranca(tipo);
    TDODaCedente& c = boleto.Cedente();
    c.Nome = QStringLiteral("Padaria");
    c.SetAgencia(QStringLiteral("3069"));
    c.AgenciaDigito = QStringLiteral("0");
    c.SetConta(QStringLiteral("123456"));
    c.ContaDigito = QStringLiteral("7");
    c.CodigoCedente = QStringLiteral("123456");
    c.Modalidade = QStringLiteral("01");
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    boleto.Relogio = [] { return QDateTime(QDate(2024, 3, 5), QTime(9, 10, 11)); };
    return dynamic_cast<TDODaBancoSicoob&>(boleto.Banco().BancoClass());
}

TDODaTitulo& Titulo(TDODaBoleto& boleto, const char* carteira, const char* nosso, double valor)
{
    TDODaTitulo& t = boleto.AdicionarTitulo();
    t.SetCarteira(QLatin1String(carteira));
    t.SetNossoNumero(QLatin1String(nosso));
    t.SetVencimento(QDate(2025, 7, 10));
    t.DataDocumento = QDate(2024, 3, 5);
    t.SetValorDocumento(platform::Currency(valor));
    t.Sacado().NomeSacado = QStringLiteral("maria souza");
    t.Sacado().CNPJCPF = QStringLiteral("987.654.321-00");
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

QString Linha(int largura, const std::vector<std::pair<int, QString>>& campos)
{
    QString l(largura, u' ');
    for (const auto& [coluna, texto] : campos)
        Put(l, coluna, texto);
    return l.left(largura);
}

} // namespace

TEST(BancoSicoob, NossoNumeroDigitVariantsAndBarcode)
{
    for (const TDODaTipoCobranca tipo : {TDODaTipoCobranca::cobBancoSicoob, TDODaTipoCobranca::cobBancoob}) {
        TDODaBoleto boleto;
        TDODaBancoSicoob& s = Sicoob(boleto, tipo);
        TDODaBanco& banco = boleto.Banco();
        // Agency 3069, code 123456: the texts 306900001234560000001 to ...0000003 weigh 210, 213
        // and 216 (digits 0, 7 and 4); 1234567 weighs 351 (remainder 10, digit 1).
        const struct {
            const char *carteira, *nosso;
            int versao;
            const char* impresso;
        } casos[] = {
            {"1", "1", 81, "0000001-0"},      {"1", "2", 81, "0000002-7"},
            {"1", "3", 81, "0000003-4"},      {"1", "1234567", 81, "1234567-1"},
            {"9", "2", 81, "000000002-7"},    {"1", "1234567", -81, "1234567-7"},
            {"1", "2", 810, "00000002"},      {"9", "123456789", 81, "123456789-1"},
        };
        for (const auto& c : casos) {
            s.LayoutVersaoArquivo = c.versao;
            TDODaTitulo& t = Titulo(boleto, c.carteira, c.nosso, 10);
            EXPECT_EQ(banco.NossoNumeroFormatado(t), QLatin1String(c.impresso)) << c.nosso << " " << c.versao;
        }
        s.LayoutVersaoArquivo = 81;

        TDODaTitulo& t = Titulo(boleto, "1", "1", 123.45);
        EXPECT_EQ(banco.CodigoBarras44(t), QStringLiteral("75691113800000123451306900012345600000001001"));
        t.SetCarteira(QStringLiteral("9"));
        EXPECT_EQ(banco.CodigoBarras44(t).mid(19), QStringLiteral("9306901012345600000010001"));
        t.SetCarteira(QStringLiteral("2"));
        EXPECT_EQ(MessageOf<platform::Exception>([&] { banco.CodigoBarras44(t); }),
                  QStringLiteral("Carteira Inválida.\r\nUtilize \"1\" ou \"3\" ou \"9\"."));
        EXPECT_EQ(banco.AgenciaCodigoCedenteFormatado(t), QStringLiteral("3069/12345-6"));
    }

    TDODaBoleto boleto;
    TDODaBancoSicoob& s = Sicoob(boleto);
    const struct {
        const char* carteira;
        int versao, largura;
    } larguras[] = {{"1", 81, 7}, {"5", 810, 8}, {"9", 81, 9}, {"9", 810, 9}, {"6", 81, 7}, {"", 81, 7}, {"A", 810, 7}};
    for (const auto& l : larguras) {
        s.LayoutVersaoArquivo = l.versao;
        EXPECT_EQ(s.AjustarNossoNumero(QLatin1String(l.carteira), QString(), QString()), l.largura) << l.carteira;
        EXPECT_EQ(s.TamanhoMaximoNossoNum, l.largura);
    }
    // A beneficiary code with a hyphen cannot be weighed.
    s.LayoutVersaoArquivo = 81;
    TDODaTitulo& t = Titulo(boleto, "1", "1", 1);
    boleto.Cedente().CodigoCedente = QStringLiteral("12345-6");
    EXPECT_THROW(s.CalcularDigitoNossoNumero(t), platform::Exception);
}

TEST(BancoSicoob, CodeBook)
{
    TDODaBoleto boleto;
    TDODaBancoSicoob& s = Sicoob(boleto);
    const struct {
        int codigo;
        T tipo;
        const char* texto;
    } casos[] = {
        {0, T::toRetornoOutrasOcorrencias, "02-CONFIRMAÇÃO ENTRADA TÍTULO"},
        {99, T::toRetornoRegistroRecusado, "03-COMANDO RECUSADO"},
        {20, T::toRetornoRecebimentoInstrucaoSustarProtesto, "02-CONFIRMAÇÃO ENTRADA TÍTULO"},
        {6, T::toRetornoLiquidado, "06-LIQUIDAÇÃO NORMAL"},
        {98, T::toRetornoProtestado, "02-CONFIRMAÇÃO ENTRADA TÍTULO"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(s.CodigoParaTipoOcorrencia(c.codigo), c.tipo) << c.codigo;
        EXPECT_EQ(s.DescricaoTipoOcorrencia(c.tipo), QString::fromUtf8(c.texto)) << c.codigo;
    }
    EXPECT_EQ(s.TipoOcorrenciaParaCodigo(T::toRetornoDebitoEmConta), QStringLiteral("20"));
    EXPECT_EQ(s.DescricaoTipoOcorrencia(T::toRetornoDebitoEmConta), QStringLiteral("20-DÉBITO EM CONTA"));
    EXPECT_EQ(s.TipoOcorrenciaParaCodigo(T::toRetornoBaixaTransferenciaParaDesconto), QStringLiteral("07"));
    EXPECT_EQ(s.DescricaoTipoOcorrencia(T::toRetornoBaixaTransferenciaParaDesconto), QString());

    const struct {
        T tipo;
        int motivo;
        const char* texto;
    } motivos[] = {
        {T::toRetornoRegistroRecusado, 3, "Código do Segmento Inválido"},
        {T::toRetornoLiquidado, 3, "Liquidação no Guichê de Caixa em Dinheiro"},
        {T::toRetornoDebitoTarifas, 3, "Tarifa de Sustação"},
        {T::toRetornoTituloEmSer, 3, ""},
        {T::toRetornoRegistroRecusado, 0, "Outros Motivos"},
        {T::toRetornoDebitoTarifas, 0, "00 - Outros Motivos"},
        {T::toRetornoLiquidado, 16, "16 - Outros Motivos"},
        {T::toRetornoRegistroRecusado, 90, "90 - Outros Motivos"},
        {T::toRetornoRegistroRecusado, 205, "Valor Mínimo/Percentual Inválido"},
    };
    for (const auto& m : motivos)
        EXPECT_EQ(s.DescricaoMotivoRejeicao(m.tipo, m.motivo), QString::fromUtf8(m.texto)) << m.motivo;

    EXPECT_EQ(s.CodigoParaTipoOcorrenciaRemessa(34), T::toRemessaBaixaporPagtoDiretoCedente);
    EXPECT_EQ(s.CodigoParaTipoOcorrenciaRemessa(1), T::toRemessaRegistrar);
    EXPECT_EQ(s.CodigoParaTipoOcorrenciaRemessa(43), T::toRemessaRegistrar);
    const struct {
        T tipo;
        const char *c400, *c240;
    } movimentos[] = {
        {T::toRemessaAlterarJurosMora, "01", "12"},
        {T::toRemessaBaixaporPagtoDiretoCedente, "34", "01"},
        {T::toRemessaConcederDesconto, "01", "07"},
        {T::toRemessaRegistrar, "01", "01"},
    };
    for (const auto& m : movimentos) {
        boleto.LayoutRemessa = TDODaLayoutRemessa::c400;
        EXPECT_EQ(s.CodigoMovimento(m.tipo), QLatin1String(m.c400));
        boleto.LayoutRemessa = TDODaLayoutRemessa::c240;
        EXPECT_EQ(s.CodigoMovimento(m.tipo), QLatin1String(m.c240));
    }
}

TEST(BancoSicoob, Cnab240Remittance)
{
    TDODaBoleto boleto;
    TDODaBancoSicoob& s = Sicoob(boleto);
    TDODaTitulo& a = Titulo(boleto, "1", "2", 100.00);
    a.Mensagem << QStringLiteral("ABC") << QStringLiteral("DEF") << QStringLiteral("GHI");
    a.SetCodigoMora(QStringLiteral("1"));
    TDODaTitulo& b = Titulo(boleto, "9", "2", 23.45);
    b.ValorMoraJuros = 2.5;
    b.CodigoMoraJuros = TDODaCodigoJuros::cjTaxaMensal;
    b.Sacado().CNPJCPF = QStringLiteral("33.000.167/0001-01");
    b.CodigoNegativacao = TDODaCodigoNegativacao::cnCodigo7;
    b.DiasDeNegativacao = 30;

    for (int vez = 0; vez < 2; ++vez) { // the header starts every batch over
        const QStringList l = Remessa(boleto, TDODaLayoutRemessa::c240);
        ASSERT_EQ(l.size(), 12);
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(Col(l.at(i + 2), 9, 13).toInt(), i + 1);
            EXPECT_EQ(Col(l.at(i + 2), 14, 14), QString(QLatin1Char("PQRS"[i % 4])));
        }
        EXPECT_EQ(Col(l.at(10), 18, 46), QStringLiteral("00001000000200000000000012345"));
        EXPECT_EQ(Col(l.at(11), 24, 29), QStringLiteral("000012"));
        EXPECT_EQ(Col(l.at(0), 164, 166), QStringLiteral("081"));
        EXPECT_EQ(Col(l.at(1), 14, 16), QStringLiteral("040"));
        EXPECT_EQ(Col(l.at(2), 38, 47), QStringLiteral("0000000027"));
        EXPECT_EQ(Col(l.at(2), 58, 58), QStringLiteral("1"));
        EXPECT_EQ(Col(l.at(6), 58, 58), QStringLiteral("1")); // carteira 9
        // A code without an interest value is written and kept as "0".
        EXPECT_EQ(Col(l.at(2), 118, 141), QStringLiteral("0") + QString(23, u'0'));
        EXPECT_EQ(Col(l.at(6), 118, 141), QStringLiteral("2") + QString(8, u'0') + QStringLiteral("000000000000250"));
        EXPECT_EQ(Col(l.at(2), 221, 223), QStringLiteral("300"));
        EXPECT_EQ(Col(l.at(6), 221, 223), QStringLiteral("830"));
        EXPECT_EQ(Col(l.at(3), 18, 18), QStringLiteral("1"));
        EXPECT_EQ(Col(l.at(7), 18, 18), QStringLiteral("2"));
        EXPECT_EQ(Col(l.at(3), 34, 44), QStringLiteral("maria souza"));
        EXPECT_EQ(Col(l.at(5), 19, 58), QStringLiteral("ABCDEFGHI") + QString(31, u' '));
        EXPECT_EQ(Col(l.at(5), 59, 218), QString(160, u' '));
    }
    EXPECT_EQ(a.CodigoMora(), QStringLiteral("0"));
    EXPECT_EQ(b.Sacado().Pessoa, TDODaPessoa::pJuridica);

    const struct {
        TDODaCodigoNegativacao instrucao;
        TDODaTipoDias tipo;
        int dias;
        const char* esperado;
    } protestos[] = {
        {TDODaCodigoNegativacao::cnProtestarCorridos, TDODaTipoDias::diCorridos, 0, "300"},
        {TDODaCodigoNegativacao::cnProtestarCorridos, TDODaTipoDias::diCorridos, 5, "105"},
        {TDODaCodigoNegativacao::cnNaoProtestar, TDODaTipoDias::diUteis, 10, "210"},
    };
    for (const auto& p : protestos) {
        a.CodigoNegativacao = p.instrucao;
        a.SetTipoDiasProtesto(p.tipo);
        a.SetDiasDeProtesto(p.dias);
        EXPECT_EQ(Col(Remessa(boleto, TDODaLayoutRemessa::c240).at(2), 221, 223), QLatin1String(p.esperado));
    }
    s.LayoutVersaoArquivo = 810;
    EXPECT_EQ(Col(Remessa(boleto, TDODaLayoutRemessa::c240).at(0), 164, 166), QStringLiteral("081"));
}

TEST(BancoSicoob, Cnab400Remittance)
{
    TDODaBoleto boleto;
    Sicoob(boleto);
    TDODaTitulo& a = Titulo(boleto, "1", "2", 100.00);
    a.Mensagem << QStringLiteral("ABC") << QStringLiteral("DEF") << QStringLiteral("GHI");
    a.EspecieDoc = QStringLiteral("DMI");
    a.OcorrenciaOriginal().Tipo = T::toRemessaBaixaporPagtoDiretoCedente;
    Titulo(boleto, "1", "3", 23.45);

    const QStringList l = Remessa(boleto, TDODaLayoutRemessa::c400);
    ASSERT_EQ(l.size(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(l.at(i).right(6).toInt(), i + 1);
    EXPECT_EQ(Col(l.at(0), 47, 76), QString(23, u' ') + QStringLiteral("PADARIA"));
    EXPECT_EQ(Col(l.at(0), 77, 107), QStringLiteral("756BANCOOBCED     0503240000007"));
    EXPECT_EQ(Col(l.at(0), 12, 19), QStringLiteral("COBRANÇA"));
    const QString& d = l.at(1);
    EXPECT_EQ(Col(d, 63, 74), QStringLiteral("000000000027"));
    EXPECT_EQ(Col(d, 107, 110), QStringLiteral("0134"));
    EXPECT_EQ(Col(d, 148, 149), QStringLiteral("DM"));
    EXPECT_EQ(Col(d, 235, 245), QStringLiteral("MARIA SOUZA"));
    EXPECT_EQ(Col(d, 352, 361), QStringLiteral("ABCDEFGHI "));
    EXPECT_EQ(Col(l.at(2), 148, 149), QStringLiteral("01"));

    boleto.ListadeBoletos(1).SetCarteira(QString());
    EXPECT_EQ(MessageOf<platform::Exception>([&] { Remessa(boleto, TDODaLayoutRemessa::c400); }),
              QStringLiteral("Carteira Inválida.\r\n"));
}

TEST(BancoSicoob, Cnab400ReturnReadsDetails)
{
    TDODaBoleto boleto;
    TDODaBancoSicoob& s = Sicoob(boleto);
    boleto.NomeArqRetorno = QStringLiteral("ret.txt");
    boleto.LayoutRemessa = TDODaLayoutRemessa::c400;
    const QString header = Linha(400, {{1, QStringLiteral("02RETORNO")}, {32, QStringLiteral("00123456")},
                                       {95, QStringLiteral("0503240000015")}});
    auto detalhe = [](const char* nosso, const char* ocorrencia) {
        return Linha(400, {{1, QStringLiteral("1")}, {67, QLatin1String(nosso)}, {107, QStringLiteral("01")},
                           {109, QLatin1String(ocorrencia)}, {111, QStringLiteral("040424")},
                           {147, QStringLiteral("1007250000000010000")}, {176, QStringLiteral("050424")}});
    };
    const QString mensagem = Linha(400, {{1, QStringLiteral("2")}});
    const QString trailer = Linha(400, {{1, QStringLiteral("9")}});
    s.LerArquivoRetornoCNAB400({header, detalhe("00012345", "06"), mensagem, detalhe("0000002", "02"),
                                detalhe("0000003", "99"), trailer});
    ASSERT_EQ(boleto.ListadeBoletosCount(), 3);
    const TDODaTitulo& t = boleto.ListadeBoletos(0);
    EXPECT_EQ(t.Carteira(), QStringLiteral("1"));
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("0001234"));
    EXPECT_EQ(t.OcorrenciaOriginal().Tipo, T::toRetornoLiquidado);
    EXPECT_EQ(t.DataCredito, QDate(2024, 4, 5));
    EXPECT_EQ(t.Vencimento(), QDate(2025, 7, 10));
    EXPECT_EQ(boleto.ListadeBoletos(2).OcorrenciaOriginal().Tipo, T::toRetornoRegistroRecusado);
    EXPECT_EQ(boleto.NumeroArquivo, 15);
    EXPECT_EQ(s.LayoutVersaoArquivo, 81);

    boleto.LerNossoNumeroCompleto = true;
    s.LerArquivoRetornoCNAB400({header, detalhe("00012345", "06"), trailer});
    EXPECT_EQ(boleto.ListadeBoletos(0).NossoNumero(), QStringLiteral("00012345"));
    EXPECT_EQ(s.LayoutVersaoArquivo, 81);

    QString outro = header;
    Put(outro, 1, QStringLiteral("01REMESSA"));
    EXPECT_EQ(MessageOf<platform::Exception>([&] { s.LerArquivoRetornoCNAB400({outro, trailer}); }),
              QStringLiteral("ret.txtnão é um arquivo de retorno do SICOOB"));
}

namespace {

QStringList Retorno240(const char* conta)
{
    const QString header = Linha(240, {{1, QStringLiteral("75600000")}, {53, QStringLiteral("03069")},
                                       {59, QLatin1String(conta)}, {73, QStringLiteral("PADARIA")},
                                       {143, QStringLiteral("205032024")}, {158, QStringLiteral("000015")}});
    const QString lote = Linha(240, {{1, QStringLiteral("75600011R01")}, {18, QStringLiteral("2011222333000181")},
                                     {200, QStringLiteral("06032024")}});
    auto t = [](const char* ocorrencia, const char* motivos) {
        return Linha(240, {{1, QStringLiteral("7560001300001T ")}, {16, QLatin1String(ocorrencia)},
                           {40, QStringLiteral("0000002")}, {58, QStringLiteral("1NF-1")},
                           {74, QStringLiteral("10072025000000000010000")}, {106, QStringLiteral("PED-1")},
                           {133, QStringLiteral("1")}, {138, QStringLiteral("98765432100MARIA")},
                           {214, QLatin1String(motivos)}});
    };
    const QString u = Linha(240, {{1, QStringLiteral("7560001300002U ")}, {78, QStringLiteral("000000000010200")},
                                  {138, QStringLiteral("0404202405042024")}});
    const QString w = Linha(240, {{1, QStringLiteral("7560001300003W ")}, {16, QStringLiteral("28")},
                                  {29, QStringLiteral("04")}});
    return {header, lote, u, t("06", "03"), u, w, t("02", "0300"), Linha(240, {{1, QStringLiteral("75600015")}}),
            Linha(240, {{1, QStringLiteral("75699999")}})};
}

} // namespace

TEST(BancoSicoob, Cnab240ReturnReadsSegmentsTUW)
{
    TDODaBoleto boleto;
    TDODaBancoSicoob& s = Sicoob(boleto);
    boleto.NomeArqRetorno = QStringLiteral("ret.txt");
    boleto.LayoutRemessa = TDODaLayoutRemessa::c240;
    s.LerArquivoRetornoCNAB240(Retorno240("0000001234567"));
    ASSERT_EQ(boleto.ListadeBoletosCount(), 2); // the U before the first T is ignored
    const TDODaTitulo& a = boleto.ListadeBoletos(0);
    EXPECT_EQ(a.CodigoLiquidacao, QStringLiteral("03"));
    EXPECT_EQ(a.MotivoRejeicaoComando, QStringList({QStringLiteral("03"), QStringLiteral("04")}));
    EXPECT_EQ(a.DescricaoMotivoRejeicaoComando,
              QStringList({QStringLiteral("Liquidação no Guichê de Caixa em Dinheiro"), QStringLiteral("Tarifa de Protesto")}));
    EXPECT_EQ(a.ValorPago, platform::Currency(102));
    EXPECT_EQ(a.DataCredito, QDate(2024, 4, 5));
    EXPECT_EQ(a.Vencimento(), QDate(2025, 7, 10));
    EXPECT_EQ(a.NossoNumero(), QStringLiteral("0000002"));
    EXPECT_EQ(a.Sacado().CNPJCPF, QStringLiteral("98765432100"));
    const TDODaTitulo& b = boleto.ListadeBoletos(1);
    EXPECT_EQ(b.CodigoLiquidacao, QString());
    EXPECT_EQ(b.DescricaoMotivoRejeicaoComando, QStringList({QStringLiteral("Código do Segmento Inválido")}));
    EXPECT_EQ(boleto.DataCreditoLanc, QDate(2024, 3, 6));

    // The beneficiary is checked field by field unless it is read from the file.
    EXPECT_EQ(MessageOf<platform::Exception>([&] { s.LerArquivoRetornoCNAB240(Retorno240("0000001234568")); }),
              QStringLiteral("Conta do arquivo 000000123456 inválida, config 0000001234567"));
    boleto.LeCedenteRetorno = true;
    QStringList fisica = Retorno240("0000009999990");
    Put(fisica[1], 18, QStringLiteral("1000098765432100"));
    s.LerArquivoRetornoCNAB240(fisica);
    EXPECT_EQ(boleto.Cedente().TipoInscricao, TDODaPessoaCedente::pFisica);
    EXPECT_EQ(boleto.Cedente().CNPJCPF(), QStringLiteral("987.654.321-00"));
    EXPECT_EQ(boleto.Cedente().Conta(), QStringLiteral("000000999999"));

    // A motive of segment W that is no number stops the file; the layout version comes back.
    QStringList ruim = Retorno240("0000009999990");
    Put(ruim[5], 29, QStringLiteral("X1"));
    s.LayoutVersaoArquivo = -81;
    EXPECT_THROW(s.LerArquivoRetornoCNAB240(ruim), platform::Exception);
    EXPECT_EQ(s.LayoutVersaoArquivo, -81);
}

// A file cut before its trailer is refused with its name and the component keeps its slips.
TEST(BancoSicoob, ReturnWithoutTrailerIsRefused)
{
    TDODaBoleto boleto;
    Sicoob(boleto);
    Titulo(boleto, "1", "5", 1);
    boleto.NomeArqRetorno = QStringLiteral("ret.txt");
    QStringList linhas = Retorno240("0000001234567");
    linhas.removeLast();
    QByteArray bytes = doda::teste::FecharRetorno(linhas).join(QStringLiteral("\r\n")).toLatin1();
    QBuffer arquivo(&bytes);
    arquivo.open(QIODevice::ReadOnly);
    EXPECT_EQ(MessageOf<EDODaBoleto>([&] { boleto.LerRetorno(&arquivo); }),
              QStringLiteral("ret.txt: a última linha não é o trailer do arquivo de retorno"));
    ASSERT_EQ(boleto.ListadeBoletosCount(), 1);
    EXPECT_EQ(boleto.ListadeBoletos(0).NossoNumero(), QStringLiteral("0000005"));
}
