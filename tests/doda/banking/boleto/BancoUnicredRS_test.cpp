// Unicred RS (bank 091): the carteira pair and check digit, the free field, segments P, Q and R
// numbered one after the other with trailers that count what was written, the CNAB 400 detail,
// the code tables and the return files that end without their trailer.
#include "doda/banking/banks/DODaBancoUnicredRS.h"
#include "doda/banking/boleto/DODaBoleto.h"
#include "BancoTeste.h"
#include "support/message_of.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace doda;
using T = TDODaTipoOcorrencia;

namespace {

TDODaBancoUnicredRS& Unicred(TDODaBoleto& boleto)
{
    boleto.Banco().SetTipoCobranca(TDODaTipoCobranca::cobUnicredRS);
    TDODaCedente& c = boleto.Cedente();
    c.Nome = QStringLiteral("Cooperativa Teste");
    c.SetAgencia(QStringLiteral("0101"));
    c.AgenciaDigito = QStringLiteral("5");
    c.SetConta(QStringLiteral("12345"));
    c.ContaDigito = QStringLiteral("6");
    c.CodigoCedente = QStringLiteral("778899");
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    boleto.Relogio = [] { return QDateTime(QDate(2025, 3, 10), QTime(8, 30, 0)); };
    return dynamic_cast<TDODaBancoUnicredRS&>(boleto.Banco().BancoClass());
}

TDODaTitulo& Titulo(TDODaBoleto& boleto, const char* carteira, const char* nosso, const char* valor)
{
    TDODaTitulo& t = boleto.AdicionarTitulo();
    t.SetCarteira(QLatin1String(carteira));
    t.SetNossoNumero(QLatin1String(nosso));
    t.SetVencimento(QDate(2025, 4, 10));
    t.DataDocumento = QDate(2025, 3, 10);
    t.SetValorDocumento(platform::Currency::FromString(QLatin1String(valor), u'.'));
    t.Sacado().NomeSacado = QStringLiteral("Joao da Silva");
    t.Sacado().CNPJCPF = QStringLiteral("123.456.789-09");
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

TEST(BancoUnicredRS, CheckDigitFollowsTheRemainderRules)
{
    // Carteira 1 gives the pair 01; remainders 8, 10, 1 and 0.
    const struct {
        const char *carteira, *nosso, *digito, *impresso;
    } casos[] = {
        {"1", "1", "3", "01/0000000001-3"},
        {"1", "2", "1", "01/0000000002-1"},   // remainder 10
        {"1", "3", "0", "01/0000000003-0"},   // remainder 1
        {"1", "8", "0", "01/0000000008-0"},   // remainder 0
        {"", "1", nullptr, "00/0000000001-"},
    };
    TDODaBoleto boleto;
    TDODaBancoUnicredRS& l = Unicred(boleto);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nosso);
        TDODaTitulo& t = Titulo(boleto, c.carteira, c.nosso, "10.00");
        if (c.digito) {
            EXPECT_EQ(l.CalcularDigitoNossoNumero(t), QLatin1String(c.digito));
        }
        EXPECT_TRUE(l.NossoNumeroFormatado(t).startsWith(QLatin1String(c.impresso))) << l.NossoNumeroFormatado(t).toStdString();
    }
    EXPECT_EQ(l.TextoLocalPagamento(), QStringLiteral("Pagar preferencialmente nas agencias do UNICRED"));
}

TEST(BancoUnicredRS, FreeFieldTakesAgencyDigitsAndTheLastTenOfAccountAndDigit)
{
    const struct {
        const char *agencia, *conta, *digito, *inicio;
    } casos[] = {
        {"0101", "12345", "6", "01010000123456"},
        {"01-2", "12345", "6789", "00120123456789"}, // account 0012345 and digit 6789: the last ten
    };
    for (const auto& c : casos) {
        TDODaBoleto boleto;
        TDODaBancoUnicredRS& l = Unicred(boleto);
        boleto.Cedente().SetAgencia(QLatin1String(c.agencia));
        boleto.Cedente().SetConta(QLatin1String(c.conta));
        boleto.Cedente().ContaDigito = QLatin1String(c.digito);
        TDODaTitulo& t = Titulo(boleto, "1", "1", "10.00");
        EXPECT_EQ(l.MontarCampoLivre(t), QLatin1String(c.inicio) + QStringLiteral("00000000013"));
        const QString codigo = l.CodigoBarras44(t);
        EXPECT_EQ(codigo.left(3), QStringLiteral("091"));
        EXPECT_EQ(codigo.mid(19), l.MontarCampoLivre(t));
    }
}

TEST(BancoUnicredRS, SegmentRCarriesTheFineByItsCode)
{
    const struct {
        TDODaCodigoMulta codigo;
        bool fixo;
        double multa;
        const char *valor, *coluna66, *coluna75;
    } casos[] = {
        {TDODaCodigoMulta::cmValorFixo, true, 2.5, "100.00", "1", "000000000000250"},
        {TDODaCodigoMulta::cmValorFixo, false, 2.5, "1000.00", "1", "000000000002500"},
        {TDODaCodigoMulta::cmPercentual, false, 2.5, "1000.00", "2", "000000000000250"},
        {TDODaCodigoMulta::cmIsento, false, 2.5, "1000.00", "3", "000000000000000"},
    };
    for (const auto& c : casos) {
        TDODaBoleto boleto;
        Unicred(boleto);
        TDODaTitulo& t = Titulo(boleto, "1", "1", c.valor);
        t.CodigoMulta = c.codigo;
        t.MultaValorFixo = c.fixo;
        t.PercentualMulta = c.multa;
        const QStringList linhas = Remessa(boleto, TDODaLayoutRemessa::c240);
        ASSERT_EQ(linhas.size(), 7);
        const QString& r = linhas.at(4);
        EXPECT_EQ(Col(r, 14, 14), QStringLiteral("R"));
        EXPECT_EQ(Col(r, 66, 66), QLatin1String(c.coluna66));
        EXPECT_EQ(Col(r, 75, 89), QLatin1String(c.coluna75));
    }
}

TEST(BancoUnicredRS, Cnab240NumbersSegmentsConsecutivelyAndCountsWhatItWrote)
{
    TDODaBoleto boleto;
    TDODaBancoUnicredRS& l = Unicred(boleto);
    TDODaTitulo& a = Titulo(boleto, "1", "1", "100.00");
    a.PercentualMulta = 2;
    a.Sacado().NomeSacado = QStringLiteral("joão");
    TDODaTitulo& b = Titulo(boleto, "21", "2", "50.25");
    b.ValorDesconto = platform::Currency(3);      // no discount date: zeros, the value stays
    Titulo(boleto, "109", "3", "0.10");
    const QStringList linhas = Remessa(boleto, TDODaLayoutRemessa::c240);
    // Header, lot header, P Q R, P Q, P Q, lot trailer, file trailer.
    ASSERT_EQ(linhas.size(), 11);
    const char* const segmentos = "PQRPQPQ";
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Col(linhas.at(2 + i), 9, 13), QString::number(i + 1).rightJustified(5, u'0'));
        EXPECT_EQ(Col(linhas.at(2 + i), 14, 14), QLatin1String(segmentos + i, 1));
    }
    const QString& p1 = linhas.at(2);
    EXPECT_EQ(Col(p1, 1, 3), QStringLiteral("091"));
    EXPECT_EQ(Col(p1, 18, 36), QStringLiteral("0010150000000123456"));
    EXPECT_EQ(Col(p1, 38, 48), QStringLiteral("00000000013"));
    EXPECT_EQ(Col(p1, 57, 58), QStringLiteral("00")); // stored carteira 001 keeps its first two
    EXPECT_EQ(Col(p1, 118, 118), QStringLiteral("5")); // a new slip's interest kind is the exempt one
    EXPECT_EQ(Col(p1, 221, 223), QStringLiteral("300"));
    EXPECT_EQ(Col(linhas.at(3), 34, 37), QStringLiteral("joão")); // CNAB 240 keeps the case
    const QString& p2 = linhas.at(5);
    EXPECT_EQ(Col(p2, 57, 58), QStringLiteral("02"));
    EXPECT_EQ(Col(p2, 143, 165), QStringLiteral("00000000000000000000300"));
    EXPECT_EQ(Col(linhas.at(7), 57, 58), QStringLiteral("10"));
    // Lot trailer: 7 details + 2; 3 slips; 150.35. File trailer: 7 + 4.
    EXPECT_EQ(Col(linhas.at(9), 18, 23), QStringLiteral("000009"));
    EXPECT_EQ(Col(linhas.at(9), 24, 29), QStringLiteral("000003"));
    EXPECT_EQ(Col(linhas.at(9), 30, 46), QStringLiteral("00000000000015035"));
    EXPECT_EQ(Col(linhas.at(10), 24, 29), QStringLiteral("000011"));
    // The headers carry the beneficiary code in place of the account.
    EXPECT_EQ(Col(linhas.at(0), 59, 72), QStringLiteral("00000000778899"));
    EXPECT_EQ(Col(linhas.at(1), 60, 73), QStringLiteral("00000000778899"));

    // A second file from the same layout counts only its own slips.
    boleto.LimparListadeBoletos();
    Titulo(boleto, "1", "4", "1.00");
    const QStringList segunda = Remessa(boleto, TDODaLayoutRemessa::c240);
    ASSERT_EQ(segunda.size(), 6);
    EXPECT_EQ(Col(segunda.at(4), 18, 46), QStringLiteral("00000400000100000000000000100"));
    EXPECT_EQ(l.QtdRegsLote, 0);
}

TEST(BancoUnicredRS, Cnab400DetailAndMessage)
{
    TDODaBoleto boleto;
    Unicred(boleto);
    TDODaTitulo& t = Titulo(boleto, "1", "1", "100.00");
    t.SeuNumero = QStringLiteral("ped-1");
    t.Mensagem = QStringList{QStringLiteral("primeira"), QStringLiteral("segunda")};
    t.Sacado().CEP = QStringLiteral("90000-100");
    Titulo(boleto, "1", "2", "1.00");
    boleto.Cedente().ResponEmissao = TDODaResponEmissao::tbBancoEmite;
    const QStringList linhas = Remessa(boleto, TDODaLayoutRemessa::c400);
    ASSERT_EQ(linhas.size(), 5);
    const QString& d = linhas.at(1);
    EXPECT_EQ(d.size(), 400);
    EXPECT_EQ(Col(d, 1, 37), QStringLiteral("1" "00101" "5" "000000012345" "6" "0" "001" "00101" "0012345" "6"));
    EXPECT_EQ(Col(d, 38, 42), QStringLiteral("PED-1"));
    EXPECT_EQ(Col(d, 63, 67), QStringLiteral("09100"));
    // The bank issues: fifteen zeros, ten and a zero digit.
    EXPECT_EQ(Col(d, 68, 82), QStringLiteral("000000000000000"));
    EXPECT_EQ(Col(d, 193, 203), QStringLiteral("00000000000"));
    EXPECT_EQ(Col(d, 174, 179), QStringLiteral("000000"));
    EXPECT_EQ(Col(d, 235, 247), QStringLiteral("JOAO DA SILVA"));
    EXPECT_EQ(Col(d, 327, 334), QStringLiteral("90000-10"));
    EXPECT_EQ(Col(d, 395, 400), QStringLiteral("000002"));
    EXPECT_EQ(Col(linhas.at(2), 1, 8), QStringLiteral("2SEGUNDA"));
    EXPECT_EQ(Col(linhas.at(2), 395, 400), QStringLiteral("000003"));
    EXPECT_EQ(Col(linhas.at(3), 395, 400), QStringLiteral("000004"));
}

TEST(BancoUnicredRS, CodeTables)
{
    TDODaBoleto boleto;
    TDODaBancoUnicredRS& l = Unicred(boleto);
    EXPECT_EQ(l.CodigoParaTipoOcorrencia(28), T::toRetornoOutrasOcorrencias);
    EXPECT_EQ(l.CodigoParaTipoOcorrencia(21), T::toRetornoAcertoControleParticipante);
    EXPECT_EQ(l.TipoOcorrenciaParaCodigo(T::toRetornoAcertoControleParticipante), QStringLiteral("21"));
    EXPECT_EQ(l.DescricaoTipoOcorrencia(T::toRetornoOutrasOcorrencias), QStringLiteral("02-Entrada Confirmada"));
    EXPECT_EQ(l.DescricaoTipoOcorrencia(T::toRetornoLiquidado), QStringLiteral("06-Liquidação Normal"));
    EXPECT_EQ(l.CodigoParaTipoOcorrenciaRemessa(3), T::toRemessaProtestoFinsFalimentares);
    EXPECT_EQ(l.CodigoParaTipoOcorrenciaRemessa(99), T::toRemessaRegistrar);

    const struct {
        TDODaLayoutRemessa layout;
        TDODaTipoOcorrencia tipo;
        int motivo;
        const char* texto;
    } motivos[] = {
        {TDODaLayoutRemessa::c240, T::toRetornoRegistroRecusado, 3, "03 - Outros Motivos"},
        {TDODaLayoutRemessa::c400, T::toRetornoRegistroRecusado, 3, "03-Codigo da Ocorrencia Invalida"},
        {TDODaLayoutRemessa::c240, T::toRetornoRegistroRecusado, 27, "27–Valor de juros inválido"},
        {TDODaLayoutRemessa::c240, T::toRetornoLiquidado, 15, "15 - Outros Motivos"},
        {TDODaLayoutRemessa::c400, T::toRetornoLiquidado, 15, "15-Titulo pago com cheque"},
        {TDODaLayoutRemessa::c400, T::toRetornoBaixaRejeitada, 70, "70 - Outros Motivos"},
        {TDODaLayoutRemessa::c400, T::toRetornoBaixaRejeitada, 77, "70-Transferencia para desconto nao permitido para a carteira"},
        {TDODaLayoutRemessa::c400, T::toRetornoBaixadoViaArquivo, 10, "10=Baixa comandada pelo cliente"},
        {TDODaLayoutRemessa::c400, T::toRetornoRegistroConfirmado, 123, "12 - Outros Motivos"},
    };
    for (const auto& m : motivos) {
        boleto.LayoutRemessa = m.layout;
        EXPECT_EQ(l.DescricaoMotivoRejeicao(m.tipo, m.motivo), QString::fromUtf8(m.texto)) << m.motivo;
    }
    const struct {
        TDODaTipoOcorrencia tipo;
        const char *c400, *c240;
    } instrucoes[] = {
        {T::toRemessaCancelarInstrucaoProtesto, "19", "11"},
        {T::toRemessaRegistrar, "01", "01"},
        {T::toRemessaAlterarControleParticipante, "01", "22"},
        {T::toRemessaPedidoNegativacao, "45", "01"},
    };
    for (const auto& i : instrucoes) {
        boleto.LayoutRemessa = TDODaLayoutRemessa::c400;
        EXPECT_EQ(l.TipoOcorrenciaRemessaParaCodigo(i.tipo), QLatin1String(i.c400));
        boleto.LayoutRemessa = TDODaLayoutRemessa::c240;
        EXPECT_EQ(l.TipoOcorrenciaRemessaParaCodigo(i.tipo), QLatin1String(i.c240));
    }
}

TEST(BancoUnicredRS, ReturnWithoutTrailerOrWithHostileValuesKeepsTheSlips)
{
    TDODaBoleto boleto;
    Unicred(boleto);
    boleto.LeCedenteRetorno = true;
    Titulo(boleto, "1", "1", "1.00");
    auto ler = [&boleto](const QStringList& linhas) {
        QBuffer in;
        in.setData(doda::teste::FecharRetorno(linhas).join(QStringLiteral("\r\n")).toLatin1());
        in.open(QIODevice::ReadOnly);
        boleto.NomeArqRetorno = QStringLiteral("ret.txt");
        boleto.LerRetorno(&in);
    };
    QString header = teste::Linha(400);
    teste::Put(header, 1, QStringLiteral("02RETORNO"));
    teste::Put(header, 77, QStringLiteral("091"));
    QString detalhe = teste::Linha(400);
    teste::Put(detalhe, 1, QStringLiteral("1"));
    teste::Put(detalhe, 153, QStringLiteral("0000000001000"));
    QString trailer = teste::Linha(400);
    teste::Put(trailer, 1, QStringLiteral("9"));

    EXPECT_EQ(MessageOf<EDODaBoleto>([&] { ler({header, detalhe}); }),
              QStringLiteral("ret.txt: a última linha não é o trailer do arquivo de retorno"));
    ASSERT_EQ(boleto.ListadeBoletosCount(), 1);
    EXPECT_EQ(boleto.ListadeBoletos(0).NossoNumero(), QStringLiteral("0000000001"));

    // A value column with a sign is no payment the bank sent.
    QString hostil = detalhe;
    teste::Put(hostil, 153, QStringLiteral("-000000001000"));
    EXPECT_THROW(ler({header, hostil, trailer}), std::exception);
    EXPECT_EQ(boleto.ListadeBoletosCount(), 1);

    ler({header, detalhe, trailer});
    ASSERT_EQ(boleto.ListadeBoletosCount(), 1);
    EXPECT_EQ(boleto.ListadeBoletos(0).ValorDocumento(), platform::Currency(10));
}
