// MoneyPlus (274): the digit with its "P", the free field, species by format and file version, the
// CNAB 400 detail and its variants, the CNAB 240 segments, and the return positions and tables.
#include "doda/banking/banks/DODaBancoBradescoMoneyPlus.h"
#include "doda/banking/boleto/DODaBoleto.h"
#include "BancoTeste.h"
#include "support/message_of.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace doda;
using doda::teste::Linha;
using doda::teste::Put;
using T = TDODaTipoOcorrencia;

namespace {

TDODaBancoBradescoMoneyPlus& MoneyPlus(TDODaBoleto& boleto)
{
    boleto.Banco().SetTipoCobranca(TDODaTipoCobranca::cobMoneyPlus);
    TDODaCedente& c = boleto.Cedente();
    c.Nome = QStringLiteral("Loja Exemplo");
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    c.SetAgencia(QStringLiteral("1234"));
    c.AgenciaDigito = QStringLiteral("5");
    c.SetConta(QStringLiteral("12345"));
    c.ContaDigito = QStringLiteral("6");
    c.CodigoCedente = QStringLiteral("27400123");
    boleto.Relogio = [] { return QDateTime(QDate(2025, 3, 10), QTime(8, 0, 0)); };
    return dynamic_cast<TDODaBancoBradescoMoneyPlus&>(boleto.Banco().BancoClass());
}

TDODaTitulo& Titulo(TDODaBoleto& boleto, const char* nosso)
{
    TDODaTitulo& t = boleto.AdicionarTitulo();
    t.SetCarteira(QStringLiteral("09"));
    t.SetNossoNumero(QLatin1String(nosso));
    t.SetVencimento(QDate(2025, 4, 10));
    t.DataDocumento = QDate(2025, 3, 10);
    t.SetValorDocumento(platform::Currency::FromString(QStringLiteral("100.00"), u'.'));
    t.Sacado().NomeSacado = QStringLiteral("Maria Souza");
    t.Sacado().CEP = QStringLiteral("12345-678");
    return t;
}

QStringList Remessa(TDODaBoleto& boleto, TDODaLayoutRemessa layout)
{
    boleto.LayoutRemessa = layout;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    boleto.GerarRemessaStream(1, buffer);
    return QString::fromLatin1(buffer.data()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

QString Col(const QString& linha, int de, int ate)
{
    return linha.mid(de - 1, ate - de + 1);
}

} // namespace

TEST(BancoBradescoMoneyPlus, DigitFreeFieldAndPrintedTexts)
{
    TDODaBoleto boleto;
    TDODaBancoBradescoMoneyPlus& l = MoneyPlus(boleto);
    const struct {
        const char *nosso, *formatado;
    } casos[] = {{"2", "09/00000000002-P"}, {"10", "09/00000000010-0"}, {"1", "09/00000000001-1"}};
    for (const auto& c : casos)
        EXPECT_EQ(l.NossoNumeroFormatado(Titulo(boleto, c.nosso)), QLatin1String(c.formatado));
    TDODaTitulo& t = boleto.ListadeBoletos(0);
    EXPECT_EQ(l.AgenciaCodigoCedenteFormatado(t), QStringLiteral("1234 / 12345-6"));
    EXPECT_EQ(l.MontarCampoLivre(t), QStringLiteral("1234" "09" "00000000002" "0012345" "0"));
    EXPECT_EQ(boleto.Banco().CodigoBarras44(t).left(4), QStringLiteral("2749"));
    boleto.Cedente().SetConta(QStringLiteral("ABC"));
    EXPECT_EQ(l.AgenciaCodigoCedenteFormatado(t), QStringLiteral("1234 / 0-6"));
}

TEST(BancoBradescoMoneyPlus, SpeciesByFormatAndVersion)
{
    TDODaBoleto boleto;
    TDODaBancoBradescoMoneyPlus& l = MoneyPlus(boleto);
    TDODaTitulo& t = Titulo(boleto, "1");
    const struct {
        TDODaLayoutRemessa layout;
        int versao;
        const char *especie, *codigo;
    } casos[] = {
        {TDODaLayoutRemessa::c240, 84, "dm", "02"}, {TDODaLayoutRemessa::c400, 84, "dm", "02"},
        {TDODaLayoutRemessa::c400, 2, "dm", "01"},  {TDODaLayoutRemessa::c240, 84, "NF", "23"},
        {TDODaLayoutRemessa::c400, 84, "NF", ""},   {TDODaLayoutRemessa::c400, 84, "PF", "23"},
        {TDODaLayoutRemessa::c240, 84, "XY", "99"}, {TDODaLayoutRemessa::c400, 2, "XY", "XY"},
        {TDODaLayoutRemessa::c400, 2, "BDP", "32"},
    };
    for (const auto& c : casos) {
        boleto.LayoutRemessa = c.layout;
        l.LayoutVersaoArquivo = c.versao;
        t.EspecieDoc = QLatin1String(c.especie);
        EXPECT_EQ(l.CodigoEspecieDocumento(t), QLatin1String(c.codigo)) << c.especie << " " << c.versao;
    }
}

TEST(BancoBradescoMoneyPlus, Cnab400DetailAndVariants)
{
    TDODaBoleto boleto;
    TDODaBancoBradescoMoneyPlus& l = MoneyPlus(boleto);
    TDODaTitulo& a = Titulo(boleto, "2");
    a.PercentualMulta = 2;
    a.MultaValorFixo = true;
    a.ListaDadosNFe().New().ChaveNFe = QString(44, u'4');
    TDODaTitulo& b = Titulo(boleto, "3");
    b.SetDataProtesto(QDate(2025, 4, 20));
    b.Mensagem = QStringList{QStringLiteral("um"), QStringLiteral("dois"), QStringLiteral("tres"), QStringLiteral("quatro")};
    QStringList linhas = Remessa(boleto, TDODaLayoutRemessa::c400);
    ASSERT_EQ(linhas.size(), 5); // header, detail, detail, message, trailer
    EXPECT_EQ(Col(linhas[0], 77, 110), QStringLiteral("274MONEYPLUS      100325        MX"));
    // The invoice key follows the sequence number.
    ASSERT_EQ(linhas[1].size(), 444);
    EXPECT_EQ(Col(linhas[1], 395, 444), QStringLiteral("000002") + QString(44, u'4'));
    EXPECT_EQ(Col(linhas[1], 63, 82), QStringLiteral("000" "2" "0200" "00000000002P"));
    EXPECT_EQ(Col(linhas[1], 93, 94), QStringLiteral("2N"));
    EXPECT_EQ(Col(linhas[1], 327, 334), QStringLiteral("12345-67"));
    EXPECT_EQ(Col(linhas[3], 1, 5), QStringLiteral("2DOIS"));

    // Version 3 with a protest after the due date: the base message record, then the type-2 record.
    l.LayoutVersaoArquivo = 3;
    linhas = Remessa(boleto, TDODaLayoutRemessa::c400);
    ASSERT_EQ(linhas.size(), 6);
    EXPECT_EQ(Col(linhas[4], 1, 3), QStringLiteral("2UM"));
    EXPECT_EQ(Col(linhas[4], 395, 400), QStringLiteral("000005"));

    // Version 2: bank number, blanks and "01", the first message line where the guarantor stands,
    // and a type-7 record for the guarantor.
    l.LayoutVersaoArquivo = 2;
    b.Sacado().SacadoAvalista().NomeAvalista = QStringLiteral("Avalista");
    b.Sacado().SacadoAvalista().CEP = QStringLiteral("89800-100");
    linhas = Remessa(boleto, TDODaLayoutRemessa::c400);
    ASSERT_EQ(linhas.size(), 6);
    EXPECT_EQ(Col(linhas[2], 63, 65), QStringLiteral("274"));
    EXPECT_EQ(Col(linhas[2], 93, 110), QString(14, u' ') + QStringLiteral("0101"));
    EXPECT_EQ(Col(linhas[2], 335, 340), QStringLiteral("UM    "));
    EXPECT_EQ(Col(linhas[4], 1, 1), QStringLiteral("7"));
    EXPECT_EQ(Col(linhas[4], 47, 54), QStringLiteral("89800100"));
    EXPECT_EQ(Col(linhas[4], 383, 394), QStringLiteral("000000000038"));

    // The bank issues: zeros in the CNAB 400 detail, the title's own number in segment P.
    l.LayoutVersaoArquivo = 84;
    boleto.Cedente().ResponEmissao = TDODaResponEmissao::tbBancoEmite;
    EXPECT_EQ(Col(Remessa(boleto, TDODaLayoutRemessa::c400).at(1), 71, 82), QString(12, u'0'));
    const QStringList cnab240 = Remessa(boleto, TDODaLayoutRemessa::c240);
    ASSERT_EQ(cnab240.size(), 10);
    EXPECT_EQ(Col(cnab240[2], 46, 57), QStringLiteral("00000000002P"));
    EXPECT_EQ(Col(cnab240[3], 129, 136), QStringLiteral("12345678"));
    EXPECT_EQ(Col(cnab240[5], 9, 14), QStringLiteral("00004P"));
    EXPECT_EQ(Col(cnab240[7], 9, 14), QStringLiteral("00006R"));
    EXPECT_EQ(Col(cnab240[0], 158, 171), QStringLiteral("00000108406250"));
}

TEST(BancoBradescoMoneyPlus, ReturnPositionsAndTables)
{
    TDODaBoleto boleto;
    TDODaBancoBradescoMoneyPlus& l = MoneyPlus(boleto);
    boleto.LayoutRemessa = TDODaLayoutRemessa::c400;
    EXPECT_EQ(l.PosicaoAgenciaRetorno(), 24);
    EXPECT_EQ(l.PosicaoContaRetorno(), 28);
    EXPECT_EQ(l.CodigoParaTipoOcorrencia(15), T::toRetornoLiquidadoEmCartorio);
    EXPECT_EQ(l.TipoOcorrenciaParaCodigo(T::toRetornoRecebimentoInstrucaoSustarProtesto), QStringLiteral("20"));
    EXPECT_EQ(l.TipoOcorrenciaParaCodigo(T::toRemessaTransferenciaCarteira), QStringLiteral("02"));
    boleto.LayoutRemessa = TDODaLayoutRemessa::c240;
    EXPECT_EQ(l.CodigoParaTipoOcorrencia(15), T::toRetornoBaixadoFrancoPagamento);
    EXPECT_EQ(l.CodigoParaTipoOcorrencia(20), T::toRetornoRecebimentoInstrucaoSustarProtesto);
    EXPECT_EQ(l.DescricaoTipoOcorrencia(T::toRetornoRecebimentoInstrucaoSustarProtesto),
              QStringLiteral("46-Instrução para Cancelar Protesto Confirmada"));
    EXPECT_EQ(l.TipoOcorrenciaParaCodigo(T::toRemessaTransferenciaCarteira), QStringLiteral("48"));
    EXPECT_EQ(l.CodigoParaTipoOcorrencia(99), T::toRetornoOutrasOcorrencias);
    EXPECT_EQ(l.DescricaoTipoOcorrencia(T::toRetornoOutrasOcorrencias), QStringLiteral("02-Entrada Confirmada"));
    EXPECT_EQ(l.DescricaoMotivoRejeicao(T::toRetornoLiquidado, 7), QStringLiteral("07 - Outros Motivos"));
    EXPECT_EQ(l.DescricaoMotivoRejeicao(T::toRetornoComandoRecusado, 123), QStringLiteral("12 - Outros Motivos"));
    EXPECT_EQ(l.DescricaoMotivoRejeicao(T::toRetornoBaixadoViaArquivo, 10), QStringLiteral("10=Baixa comandada pelo cliente"));
    EXPECT_EQ(l.DescricaoMotivoRejeicao(T::toRetornoOcorrenciasDoSacado, 116),
              QStringLiteral("116-Sacado aceita/reconhece o faturamento"));
    EXPECT_EQ(l.TipoOcorrenciaRemessaParaCodigo(T::toRemessaDispensarJuros), QStringLiteral("13"));
    boleto.LayoutRemessa = TDODaLayoutRemessa::c400;
    EXPECT_EQ(l.TipoOcorrenciaRemessaParaCodigo(T::toRemessaDispensarJuros), QStringLiteral("01"));
    EXPECT_EQ(l.CodigoParaTipoOcorrenciaRemessa(68), T::toRemessaAcertarRateioCredito);
}

TEST(BancoBradescoMoneyPlus, ReturnCutBeforeItsTrailerIsRefused)
{
    TDODaBoleto boleto;
    MoneyPlus(boleto);
    QString h = Linha(400);
    Put(h, 1, QStringLiteral("02RETORNO01COBRANCA"));
    Put(h, 27, QStringLiteral("00000000000027400123"));
    Put(h, 77, QStringLiteral("274"));
    QString d = Linha(400);
    Put(d, 1, QStringLiteral("102"));
    Put(d, 24, QStringLiteral("123400123456"));
    Put(d, 71, QStringLiteral("00000000002"));
    Put(d, 109, QStringLiteral("06"));
    QBuffer in;
    in.setData((h + QStringLiteral("\r\n") + d).toLatin1());
    in.open(QIODevice::ReadOnly);
    boleto.NomeArqRetorno = QStringLiteral("retorno.ret");
    Titulo(boleto, "1");
    EXPECT_EQ(MessageOf<EDODaBoleto>([&] { boleto.LerRetorno(&in); }),
              QStringLiteral("retorno.ret: a última linha não é o trailer do arquivo de retorno"));
    EXPECT_EQ(boleto.ListadeBoletosCount(), 1);
}
