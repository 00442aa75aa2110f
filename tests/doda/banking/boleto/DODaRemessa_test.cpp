// Remittance files: CNAB 400 and CNAB 240 base records, the component's file road, file names,
// and the interest, discount, fine and protest fields of the detail writers.
#include "BancoTeste.h"

#include "platform/base/Cp1252.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include "support/message_of.h"

using namespace doda;
using namespace doda::teste;

namespace {

QByteArray Remessa(TDODaBoleto& boleto, int numero = 1)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    boleto.GerarRemessaStream(numero, buffer);
    return buffer.data();
}

// Every line of the bytes ends with CR LF; gives the lines without it.
QList<QByteArray> LinhasCrLf(const QByteArray& bytes)
{
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    QList<QByteArray> linhas = bytes.split('\n');
    linhas.removeLast();
    for (QByteArray& l : linhas) {
        EXPECT_TRUE(l.endsWith('\r'));
        l.chop(1);
    }
    return linhas;
}

void PreencherCedenteMinimo(TDODaBoleto& boleto, const QString& nome)
{
    TDODaCedente& c = boleto.Cedente();
    c.Nome = nome;
    c.SetAgencia(QStringLiteral("1234"));
    c.AgenciaDigito = QStringLiteral("5");
    c.SetConta(QStringLiteral("99"));
    c.ContaDigito = QStringLiteral("1");
    c.CodigoCedente = QStringLiteral("777");
    boleto.Relogio = [] { return QDateTime(QDate(2015, 12, 15), QTime(8, 0)); };
}

} // namespace

TEST(DODaRemessa, BareCnab400FileIsHeaderAndTrailerInWindows1252)
{
    TDODaBoleto boleto;
    // "Ł" has no Windows-1252 form; "ó" has one (one byte).
    PreencherCedenteMinimo(boleto, QStringLiteral("Łódź pães"));
    boleto.AdicionarTitulo();
    const QByteArray bytes = Remessa(boleto, 42);
    const QList<QByteArray> linhas = LinhasCrLf(bytes);
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(bytes.size(), 804);

    const QByteArray& h = linhas[0];
    ASSERT_EQ(h.size(), 400);
    EXPECT_EQ(h.mid(0, 26), QByteArray("01REMESSA01COBRANCA       "));
    EXPECT_EQ(h.mid(26, 20), QByteArray("00000000000000000777"));
    // Only a-z are upper-cased; the rest goes out as single Windows-1252 bytes or "?".
    EXPECT_EQ(h.mid(46, 30), QByteArray("?\xF3" "D? P\xE3" "ES") + QByteArray(21, ' '));
    EXPECT_EQ(h.mid(76, 3), QByteArray("000"));
    EXPECT_EQ(h.mid(79, 15), QByteArray("N\xE3O DEFINIDO   "));
    EXPECT_EQ(h.mid(94, 6), QByteArray("151215"));
    EXPECT_EQ(h.mid(100, 10), QByteArray(10, ' '));
    EXPECT_EQ(h.mid(110, 7), QByteArray("0000042"));
    EXPECT_EQ(h.mid(117, 277), QByteArray(277, ' '));
    EXPECT_EQ(h.mid(394), QByteArray("000001"));

    EXPECT_EQ(linhas[1], QByteArray("9") + QByteArray(393, ' ') + QByteArray("000002"));

    EXPECT_EQ(MessageOf<EDODaBoleto>([&] { Remessa(boleto, 12345678); }),
              QStringLiteral("O valor 12345678 não cabe no campo \"Número da remessa\" (7 dígitos)"));

    // A set file date wins over the clock.
    boleto.DataArquivo = Dia(2024, 1, 5);
    EXPECT_EQ(LinhasCrLf(Remessa(boleto))[0].mid(94, 6), QByteArray("050124"));
}

TEST(DODaRemessa, DetailsFollowTheListOrderAndAccentsCanBeRemoved)
{
    TDODaBoleto boleto;
    TBancoTeste& banco = PrepararBoleto(boleto);
    banco.RegistrosPorTitulo = 2;
    for (const char* seu : {"A1", "B2", "C3"}) {
        TDODaTitulo& t = boleto.AdicionarTitulo();
        t.SeuNumero = QLatin1String(seu);
        t.Sacado().NomeSacado = QStringLiteral("Conceição");
    }
    QList<QByteArray> linhas = LinhasCrLf(Remessa(boleto));
    ASSERT_EQ(linhas.size(), 8);
    QByteArray ordem;
    for (int i = 1; i <= 6; ++i) ordem += linhas[i].mid(0, 1) + linhas[i].mid(37, 2).trimmed() + ' ';
    EXPECT_EQ(ordem, QByteArray("1A1 2 1B2 2 1C3 2 "));
    EXPECT_EQ(linhas[1].mid(217, 9), QByteArray("Concei\xE7\xE3o"));
    EXPECT_EQ(linhas[7].right(6), QByteArray("000008"));

    boleto.RemoveAcentosArqRemessa = true;
    linhas = LinhasCrLf(Remessa(boleto));
    EXPECT_EQ(linhas[1].mid(217, 9), QByteArray("Conceicao"));
    // The header was upper-cased (a to z only) before the accents went.
    EXPECT_EQ(linhas[0].mid(46, 16), QByteArray("PADARIA SaO JOaO"));
}

TEST(DODaRemessa, Cnab240HeaderAndTrailersForThreeTitles)
{
    TDODaBoleto boleto;
    TBancoTeste& banco = PrepararBoleto(boleto);
    boleto.LayoutRemessa = TDODaLayoutRemessa::c240;
    boleto.Cedente().Convenio = QStringLiteral("4321");
    boleto.Cedente().ContaDigito = QStringLiteral("8X");
    for (const char* seu : {"A1", "B2", "C3"}) boleto.AdicionarTitulo().SeuNumero = QLatin1String(seu);

    const QList<QByteArray> linhas = LinhasCrLf(Remessa(boleto, 7));
    // File header, batch header, two segments per title, batch trailer, file trailer.
    ASSERT_EQ(linhas.size(), 10);
    const QByteArray& arq = linhas[0];
    ASSERT_EQ(arq.size(), 240);
    EXPECT_EQ(arq.mid(0, 18), QByteArray("23700000         2"));
    EXPECT_EQ(arq.mid(18, 14), QByteArray("11222333000181"));
    EXPECT_EQ(arq.mid(32, 20), QByteArray("00000000000000004321"));
    EXPECT_EQ(arq.mid(52, 6), QByteArray("012345"));
    // Account block: account to 12, its digit, then the agency/account digit repaired from "8X".
    EXPECT_EQ(arq.mid(58, 14), QByteArray("0000012345678X"));
    EXPECT_EQ(boleto.Cedente().DigitoVerificadorAgenciaConta, QStringLiteral("X"));
    EXPECT_EQ(arq.mid(142, 21), QByteArray("115122015102030000007"));
    EXPECT_EQ(arq.mid(163, 3), QByteArray("084"));
    const QByteArray& lote = linhas[1];
    ASSERT_EQ(lote.size(), 240);
    EXPECT_EQ(lote.mid(0, 17), QByteArray("23700011R01  042 "));
    EXPECT_EQ(lote.mid(17, 16), QByteArray("2011222333000181"));
    EXPECT_EQ(lote.mid(183, 24), QByteArray("000000071512201500000000"));
    EXPECT_EQ(linhas[2], QByteArray("P:A1").leftJustified(240));
    EXPECT_EQ(linhas[7], QByteArray("Q:C3").leftJustified(240));

    const QByteArray& tl = linhas[8];
    const QByteArray& ta = linhas[9];
    ASSERT_EQ(tl.size(), 240);
    ASSERT_EQ(ta.size(), 240);
    // Four items before the trailers (header text and three details) = 9 records counted.
    EXPECT_EQ(tl.mid(0, 29), QByteArray("23700015         000011000000"));
    EXPECT_EQ(ta.mid(0, 29), QByteArray("23799999         000001000013"));
    EXPECT_EQ(banco.QtdRegsLote, 0);
}

TEST(DODaRemessa, Cnab240TrailerCountsAndResetsTheBatchCounters)
{
    TDODaBoleto boleto;
    TBancoTeste& banco = PrepararBoleto(boleto);
    QStringList lista{QStringLiteral("h"), QStringLiteral("d1"), QStringLiteral("d2")};
    QStringList trailers = banco.GerarTrailerRemessaCNAB240(lista).split(QStringLiteral("\r\n"));
    ASSERT_EQ(trailers.size(), 2);
    EXPECT_EQ(trailers[0].mid(17, 6), QStringLiteral("000008"));
    EXPECT_EQ(trailers[1].mid(23, 6), QStringLiteral("000010"));

    // Counted by the layout: its own counts and value in cents.
    banco.QtdRegsLote = 10;
    banco.QtdRegsCobranca = 5;
    banco.VlrRegsCobranca = 1234.56;
    trailers = banco.GerarTrailerRemessaCNAB240(lista).split(QStringLiteral("\r\n"));
    EXPECT_EQ(trailers[0].mid(17, 29), QStringLiteral("00001200000500000000000123456"));
    EXPECT_EQ(trailers[1].mid(23, 6), QStringLiteral("000014"));
    EXPECT_EQ(banco.QtdRegsCobranca, 0);
    EXPECT_EQ(banco.VlrRegsCobranca, 0);

    // A count too wide for its field stops with the field's name, and still resets the counters.
    banco.QtdRegsLote = 999999;
    EXPECT_EQ(MessageOf<EDODaBoleto>([&] { banco.GerarTrailerRemessaCNAB240(lista); }),
              QStringLiteral("O valor 1000001 não cabe no campo \"Quantidade de registros do lote\" (6 dígitos)"));
    EXPECT_EQ(banco.QtdRegsLote, 0);
}

TEST(DODaRemessa, FileNamesAndAtomicWrite)
{
    QTemporaryDir tmp;
    TDODaBoleto boleto;
    PrepararBoleto(boleto);
    boleto.AdicionarTitulo().SeuNumero = QStringLiteral("X");
    EXPECT_EQ(MessageOf<EDODaBoleto>([&] { boleto.GerarRemessa(1); }), QStringLiteral("Diretório inválido:\r\n"));

    boleto.DirArqRemessa = tmp.filePath(QStringLiteral("rem/novo"));
    const QDir pasta(boleto.DirArqRemessa);
    QString nome = boleto.GerarRemessa(1);
    EXPECT_EQ(nome, pasta.filePath(QStringLiteral("cb151201.rem")));
    nome = boleto.GerarRemessa(2);
    EXPECT_EQ(nome, pasta.filePath(QStringLiteral("cb151202.rem")));
    QFile f(nome);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), Remessa(boleto, 2));
    EXPECT_EQ(pasta.entryList(QDir::Files | QDir::Hidden).size(), 2);  // no temporary left behind

    boleto.NomeArqRemessa = QStringLiteral("REM01.TXT");
    EXPECT_EQ(boleto.GerarRemessa(3), pasta.filePath(QStringLiteral("REM01.TXT")));

    boleto.LimparListadeBoletos();
    EXPECT_EQ(MessageOf<EDODaBoleto>([&] { boleto.GerarRemessa(1); }), QStringLiteral("Lista de Boletos está vazia"));
}

TEST(DODaRemessa, FileNameSearchStopsAfterSequence99)
{
    QTemporaryDir tmp;
    TDODaBoleto boleto;
    TBancoTeste& banco = PrepararBoleto(boleto);
    boleto.DirArqRemessa = tmp.path();
    for (int i = 1; i <= 98; ++i) {
        QFile f(QDir(tmp.path()).filePath(QStringLiteral("cb1512%1.rem").arg(i, 2, 10, QLatin1Char('0'))));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(banco.NomeArquivoRemessa(), QDir(tmp.path()).filePath(QStringLiteral("cb151299.rem")));
    QFile(QDir(tmp.path()).filePath(QStringLiteral("cb151299.rem"))).open(QIODevice::WriteOnly);
    EXPECT_EQ(MessageOf<EDODaBoleto>([&] { banco.NomeArquivoRemessa(); }),
              QStringLiteral("Não há nome livre para o arquivo de remessa de hoje na pasta:\r\n") + tmp.path());
}

TEST(DODaRemessa, ProtestAndWriteOffInstructions)
{
    TDODaBoleto boleto;
    TBancoTeste& banco = PrepararBoleto(boleto);
    const QDate venc = Dia(2025, 3, 10);
    const struct {
        int diasProtesto;
        const char* instr1;
        const char* instr2;
        int diasBaixa;
        TDODaTipoOcorrencia ocorrencia;
        const char* esperado;
    } casos[] = {
        {10, "", "", 0, TDODaTipoOcorrencia::toRemessaRegistrar, "0610"},
        {10, " 9", "", 0, TDODaTipoOcorrencia::toRemessaRegistrar, "0910"},
        {10, "", "", 0, TDODaTipoOcorrencia::toRemessaBaixar, "0610"},   // protest comes first
        {0, "", "", 0, TDODaTipoOcorrencia::toRemessaBaixar, "9999"},
        {0, "1", "2", 30, TDODaTipoOcorrencia::toRemessaRegistrar, "0230"},
        {0, "1", "", 0, TDODaTipoOcorrencia::toRemessaRegistrar, "0100"},
    };
    for (const auto& c : casos) {
        TDODaTitulo& t = boleto.AdicionarTitulo();
        t.SetVencimento(venc);
        if (c.diasProtesto) t.SetDataProtesto(venc.addDays(c.diasProtesto));
        if (c.diasBaixa) t.DataBaixa = venc.addDays(c.diasBaixa);
        t.Instrucao1 = QLatin1String(c.instr1);
        t.Instrucao2 = QLatin1String(c.instr2);
        t.OcorrenciaOriginal().Tipo = c.ocorrencia;
        EXPECT_EQ(banco.CodigoInstrucoesProtestoBaixa(t), QLatin1String(c.esperado)) << c.esperado;
    }
    TDODaTitulo& longo = boleto.AdicionarTitulo();
    longo.SetVencimento(venc);
    longo.SetDataProtesto(venc.addDays(120));
    EXPECT_EQ(MessageOf<EDODaBoleto>([&] { banco.CodigoInstrucoesProtestoBaixa(longo); }),
              QStringLiteral("O valor 120 não cabe no campo \"Dias de protesto\" (2 dígitos)"));
}

TEST(DODaRemessa, InterestDiscountAndFineFields)
{
    TDODaBoleto boleto;
    TBancoTeste& banco = PrepararBoleto(boleto);
    TDODaTitulo& t = boleto.AdicionarTitulo();
    t.SetVencimento(Dia(2025, 1, 31));
    t.SetValorDocumento(platform::Currency::FromRaw(12345700));  // 1234.57

    EXPECT_EQ(banco.CodigoMora(t), QStringLiteral("3"));
    EXPECT_EQ(banco.FormatarDataValorMora(t, QStringLiteral("ddmmyyyy")), QStringLiteral("00000000"));
    t.ValorMoraJuros = 1;
    t.DataMoraJuros = Dia(2025, 2, 1);
    EXPECT_EQ(banco.CodigoMora(t), QStringLiteral("1"));
    EXPECT_EQ(banco.FormatarDataValorMora(t, QStringLiteral("ddmmyy")), QStringLiteral("010225"));
    // 1 % of 1234.57 = 12.3457, rounded by ABNT to 12.35.
    EXPECT_DOUBLE_EQ(banco.CalcularValorMoraJuros(t), 12.35);
    t.CodigoMoraJuros = TDODaCodigoJuros::cjTaxaMensal;
    EXPECT_EQ(banco.CodigoMora(t), QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(banco.CalcularValorMoraJuros(t), 1.0);
    t.CodigoMoraJuros = TDODaCodigoJuros::cjValorDia;
    t.SetCodigoMora(QStringLiteral("2"));
    EXPECT_EQ(banco.CodigoMora(t), QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(banco.CalcularValorMoraJuros(t), 1.0);

    EXPECT_EQ(banco.CodigoDesconto(t), QStringLiteral("0"));
    EXPECT_EQ(banco.FormatarDataValorDesconto(t, QStringLiteral("ddmmyy")), QStringLiteral("000000"));
    t.ValorDesconto = platform::Currency(5);
    t.DataDesconto = Dia(2025, 1, 20);
    EXPECT_EQ(banco.CodigoDesconto(t), QStringLiteral("1"));
    t.TipoDesconto = TDODaTipoDesconto::tdPercentualAteData;
    EXPECT_EQ(banco.CodigoDesconto(t), QStringLiteral("2"));
    EXPECT_EQ(banco.FormatarDataValorDesconto(t, QStringLiteral("ddmmyyyy")), QStringLiteral("20012025"));

    EXPECT_EQ(banco.CodigoMulta(t), QStringLiteral("0"));
    EXPECT_EQ(banco.FormatarDataValorMulta(t, QStringLiteral("ddmmyyyy")), QStringLiteral("00000000"));
    t.PercentualMulta = 2;
    EXPECT_EQ(banco.CodigoMulta(t), QStringLiteral("2"));
    EXPECT_EQ(banco.FormatarDataValorMulta(t, QStringLiteral("ddmmyyyy")), QStringLiteral("01022025"));
    t.DataMulta = Dia(2025, 2, 5);
    EXPECT_EQ(banco.FormatarDataValorMulta(t, QStringLiteral("ddmmyyyy")), QStringLiteral("05022025"));
    EXPECT_DOUBLE_EQ(banco.ValorMulta(t), 2.0);
    t.MultaValorFixo = true;
    EXPECT_DOUBLE_EQ(banco.ValorMulta(t), 200.0);
}

TEST(DODaRemessa, Cnab400MessageRecord)
{
    TDODaBoleto boleto;
    TBancoTeste& banco = PrepararBoleto(boleto);
    TDODaTitulo& t = boleto.AdicionarTitulo();
    t.SetCarteira(QStringLiteral("9"));
    t.SetNossoNumero(QStringLiteral("123"));
    t.Mensagem << QStringLiteral("primeira, nunca escrita");
    EXPECT_EQ(banco.GerarRegistroMensagemCNAB400(t, 4), QString());

    t.Mensagem << QStringLiteral("Não receber após o vencimento") << QStringLiteral("Linha três");
    const QString r = banco.GerarRegistroMensagemCNAB400(t, 4);
    ASSERT_EQ(r.size(), 400);
    EXPECT_EQ(r.mid(0, 81), QStringLiteral("2Nao receber apos o vencimento") + QString(51, u' '));
    EXPECT_EQ(r.mid(81, 80), QStringLiteral("Linha tres") + QString(70, u' '));
    EXPECT_EQ(r.mid(161, 160), QString(160, u' '));
    EXPECT_EQ(r.mid(321, 38), QString(38, u'0'));
    EXPECT_EQ(r.mid(366, 16), QStringLiteral("0090123412345678"));
    EXPECT_EQ(r.mid(382, 11), QStringLiteral("00000000123"));
    EXPECT_EQ(r.right(6), QStringLiteral("000005"));
}

TEST(DODaRemessa, EveryLineIsItsWidthInSingleBytes)
{
    const struct {
        QString nome;
        bool semAcentos;
        QByteArray campo;  // header columns 47-76
    } casos[] = {
        {QStringLiteral("Padaria 😀 Doces"), false, "PADARIA ? DOCES"},
        {QStringLiteral("Padaria 😀 Doces"), true, "PADARIA ? DOCES"},
        // Composed first: the same bytes as the name typed with the accented letter.
        {QStringLiteral("Jose\u0301 Padaria"), false, "JOS\xE9 PADARIA"},
        {QStringLiteral("José Padaria"), false, "JOS\xE9 PADARIA"},
        // Records are upper-cased a to z only, and the accents go afterwards, over the whole file.
        {QStringLiteral("Jose\u0301 Padaria"), true, "JOSe PADARIA"},
        // Without a Windows-1252 form: "?", or the plain letter when accents are removed.
        {QStringLiteral("Pad\u01CEria"), false, "PAD?RIA"},
        {QStringLiteral("Pad\u01CEria"), true, "PADARIA"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome.toStdString());
        TDODaBoleto boleto;
        PrepararBoleto(boleto);
        boleto.RemoveAcentosArqRemessa = c.semAcentos;
        boleto.Cedente().Nome = c.nome;
        boleto.AdicionarTitulo().SeuNumero = QStringLiteral("Jose\u0301 😀");
        const QList<QByteArray> linhas = LinhasCrLf(Remessa(boleto));
        ASSERT_EQ(linhas.size(), 3);
        for (const QByteArray& l : linhas) EXPECT_EQ(l.size(), 400);
        EXPECT_EQ(linhas[0].mid(46, 30), c.campo.leftJustified(30));
        EXPECT_EQ(linhas[1].mid(37, 25),
                  (c.semAcentos ? QByteArray("Jose ?") : QByteArray("Jos\xE9 ?")).leftJustified(25));
    }

    // A field written without the layout's padding that comes out narrower than the record is
    // refused with its line, and nothing is written.
    TDODaBoleto boleto;
    PrepararBoleto(boleto);
    boleto.AdicionarTitulo().Sacado().NomeSacado = QStringLiteral("Jose\u0301");
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_EQ(MessageOf<EDODaBoleto>([&] { boleto.GerarRemessaStream(1, buffer); }),
              QStringLiteral("Linha 2 da remessa com 399 caracteres: o layout CNAB400 pede 400."));
    EXPECT_TRUE(buffer.data().isEmpty());
}
