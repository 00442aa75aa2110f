// Return files: detection of layout and bank, the CNAB 400 and CNAB 240 base readers with their
// occurrences and motives, and what a failed or empty file leaves behind.
#include "BancoTeste.h"

#include "platform/base/Cp1252.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include "support/message_of.h"

using namespace doda;
using namespace doda::teste;

namespace {

// The file's bytes, its trailers' record counts filled in as a bank writes them.
QByteArray Arquivo(const QStringList& linhas, bool utf8 = false)
{
    QByteArray out;
    for (const QString& l : FecharRetorno(linhas)) out += (utf8 ? l.toUtf8() : platform::ToCp1252(l)) + "\r\n";
    return out;
}

void Ler(TDODaBoleto& boleto, const QByteArray& bytes)
{
    QBuffer b;
    b.setData(bytes);
    b.open(QIODevice::ReadOnly);
    boleto.LerRetorno(&b);
}

QString Header400(const QString& banco = QStringLiteral("237"), const QString& nome = QStringLiteral("PADARIA"))
{
    QString h = Linha(400);
    Put(h, 1, QStringLiteral("02RETORNO01COBRANCA"));
    Put(h, 27, QStringLiteral("00000000000000012345"));
    Put(h, 47, nome);
    Put(h, 77, banco);
    Put(h, 80, QStringLiteral("BRADESCO"));
    Put(h, 95, QStringLiteral("151215"));
    Put(h, 109, QStringLiteral("00042"));
    Put(h, 380, QStringLiteral("161215"));
    Put(h, 395, QStringLiteral("000001"));
    return h;
}

struct Detalhe400 {
    QString ocorrencia = QStringLiteral("06");
    QString motivos = QStringLiteral("          ");
    QString aceite = QStringLiteral(" ");
    QString nosso = QStringLiteral("00000000123");
    QString seu = QStringLiteral("SEU-1");
};

QString Linha400(const Detalhe400& d)
{
    QString l = Linha(400);
    Put(l, 1, QStringLiteral("102"));
    Put(l, 4, QStringLiteral("11222333000181"));
    Put(l, 22, QStringLiteral("009"));
    Put(l, 26, QStringLiteral("1234"));
    Put(l, 30, QStringLiteral("12345678"));
    Put(l, 38, d.seu);
    Put(l, 71, d.nosso);
    Put(l, 109, d.ocorrencia);
    Put(l, 111, QStringLiteral("101225"));
    Put(l, 117, QStringLiteral("DOC-77"));
    Put(l, 147, QStringLiteral("311225"));
    Put(l, 153, QStringLiteral("0000000123456"));
    Put(l, 166, QStringLiteral("341"));
    Put(l, 169, QStringLiteral("0987"));
    Put(l, 176, QStringLiteral("0000000000250"));
    Put(l, 189, QStringLiteral("0000000000100"));
    Put(l, 215, QStringLiteral("0000000000011"));
    Put(l, 228, QStringLiteral("0000000000022"));
    Put(l, 241, QStringLiteral("0000000000033"));
    Put(l, 254, QStringLiteral("0000000123500"));
    Put(l, 267, QStringLiteral("0000000000044"));
    Put(l, 280, QStringLiteral("0000000000055"));
    Put(l, 295, d.aceite);
    Put(l, 296, QStringLiteral("020126"));
    Put(l, 319, d.motivos);
    return l;
}

QString Trailer400()
{
    QString t = Linha(400);
    Put(t, 1, QStringLiteral("9201237"));
    return t;
}

QString Header240(const QString& data = QStringLiteral("15122025"), const QString& nome = QStringLiteral("PADARIA"))
{
    QString h = Linha(240);
    Put(h, 1, QStringLiteral("23700000"));
    Put(h, 18, QStringLiteral("211222333000181"));
    Put(h, 33, QStringLiteral("4321"));
    Put(h, 53, QStringLiteral("012345"));
    Put(h, 59, QStringLiteral("0000012345678"));
    Put(h, 73, nome);
    Put(h, 143, QStringLiteral("2") + data);
    Put(h, 158, QStringLiteral("000031"));
    return h;
}

QString SegmentoT(const QString& nosso, const QString& ocorrencia, const QString& motivos,
                  const QString& carac = QStringLiteral("1"))
{
    QString l = Linha(240);
    Put(l, 1, QStringLiteral("23700013"));
    Put(l, 14, QStringLiteral("T"));
    Put(l, 16, ocorrencia);
    Put(l, 39, QStringLiteral("09"));
    Put(l, 46, nosso);
    Put(l, 58, carac);
    Put(l, 59, QStringLiteral("DOC-240"));
    Put(l, 74, QStringLiteral("31012026"));
    Put(l, 82, QStringLiteral("000000000010050"));
    Put(l, 106, QStringLiteral("SEU-240"));
    Put(l, 199, QStringLiteral("000000000000150"));
    Put(l, 214, motivos);
    return l;
}

QString SegmentoU(const QString& recebido, const QString& dataOcorrencia = QStringLiteral("05022026"))
{
    QString l = Linha(240);
    Put(l, 1, QStringLiteral("23700013"));
    Put(l, 14, QStringLiteral("U"));
    Put(l, 18, QStringLiteral("000000000000012"));
    Put(l, 33, QStringLiteral("000000000000034"));
    Put(l, 78, recebido);
    Put(l, 138, dataOcorrencia + QStringLiteral("00000000"));
    return l;
}

QString Trailers240()
{
    QString l = Linha(240);
    Put(l, 1, QStringLiteral("23700015"));
    QString a = Linha(240);
    Put(a, 1, QStringLiteral("23799999"));
    return l + QStringLiteral("\r\n") + a;
}

} // namespace

TEST(DODaRetornoArquivo, DetectsLayoutAndRefusesWhatIsNotAReturn)
{
    TDODaBoleto boleto;
    PrepararBoleto(boleto);
    Ler(boleto, Arquivo({Header400(), Linha400({}), Trailer400()}));
    EXPECT_EQ(boleto.LayoutRemessa, TDODaLayoutRemessa::c400);
    EXPECT_EQ(boleto.ListadeBoletosCount(), 1);

    Ler(boleto, Arquivo({Header240(), SegmentoT(QStringLiteral("00000000321"), QStringLiteral("06"), QString()),
                         Trailers240()}));
    EXPECT_EQ(boleto.LayoutRemessa, TDODaLayoutRemessa::c240);
    EXPECT_EQ(boleto.ListadeBoletosCount(), 1);

    QString remessa = Header400();
    Put(remessa, 1, QStringLiteral("01REMESSA"));
    QString remessa240 = Header240();
    Put(remessa240, 143, QStringLiteral("1"));
    const QString nome = QStringLiteral("Stream de Retorno\r\n");
    const struct {
        QByteArray bytes;
        QString mensagem;
    } casos[] = {
        {Arquivo({remessa}), nome + QStringLiteral("Não é um arquivo de Retorno de cobrança com layout CNAB400 válido.")},
        {Arquivo({remessa240}), nome + QStringLiteral("Não é um arquivo de Retorno de cobrança com layout CNAB240 válido.")},
        {Arquivo({Linha(300)}),
         nome + QStringLiteral("Não é um arquivo de Retorno de cobrança CNAB240 ou CNAB400. Tamanho da linha inesperado.")},
        {QByteArray(),
         QStringLiteral("O Arquivo de Retorno (Stream de Retorno)\r\nestá vazio.\r\n Não há dados para processar")},
    };
    // A refused file leaves the slips of the last file read.
    for (const auto& c : casos) {
        EXPECT_EQ(MessageOf<platform::Exception>([&] { Ler(boleto, c.bytes); }), c.mensagem);
        EXPECT_EQ(boleto.ListadeBoletosCount(), 1);
    }

    EXPECT_EQ(MessageOf<platform::Exception>([&] { boleto.LerRetorno(); }), QStringLiteral("NomeArqRetorno deve ser informado."));
    QTemporaryDir tmp;
    boleto.DirArqRetorno = tmp.path();
    boleto.NomeArqRetorno = QStringLiteral("ret.txt");
    EXPECT_EQ(MessageOf<platform::Exception>([&] { boleto.LerRetorno(); }),
              QStringLiteral("Arquivo não encontrado:\r\n") + QDir(tmp.path()).filePath(QStringLiteral("ret.txt")));
    QFile f(QDir(tmp.path()).filePath(QStringLiteral("ret.txt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Arquivo({Header400(), Linha400({}), Linha400({}), Trailer400()}));
    f.close();
    boleto.LerRetorno();
    EXPECT_EQ(boleto.ListadeBoletosCount(), 2);
}

TEST(DODaRetornoArquivo, OtherBanksFileNeedsLeCedenteRetorno)
{
    TDODaBoleto boleto;
    boleto.Banco().SetTipoCobranca(TDODaTipoCobranca::cobItau);
    int avisos = 0;
    boleto.OnQuandoAlterarBanco = [&](TDODaBanco*) { ++avisos; };
    // UTF-8 file: the accented payee name makes the header 402 bytes long.
    const QByteArray bytes =
        Arquivo({Header400(QStringLiteral("237"), QStringLiteral("Padaria São João")), Linha400({}), Trailer400()}, true);
    EXPECT_EQ(MessageOf<platform::Exception>([&] { Ler(boleto, bytes); }), QStringLiteral("Arquivo de retorno de banco diferente do Cedente"));
    EXPECT_EQ(boleto.Banco().Numero(), 341);

    boleto.LeCedenteRetorno = true;
    Ler(boleto, bytes);
    EXPECT_EQ(avisos, 1);
    EXPECT_EQ(boleto.Banco().TipoCobranca(), TDODaTipoCobranca::cobBradesco);
    ASSERT_EQ(boleto.ListadeBoletosCount(), 1);
    const TDODaCedente& c = boleto.Cedente();
    EXPECT_EQ(c.Nome, QStringLiteral("Padaria São João"));
    EXPECT_EQ(c.CodigoCedente, QStringLiteral("00000000000000012345"));
    EXPECT_EQ(c.CNPJCPF(), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(c.Agencia(), QStringLiteral("1234"));
    EXPECT_EQ(c.Conta(), QStringLiteral("1234567"));
    EXPECT_EQ(c.ContaDigito, QStringLiteral("8"));
    EXPECT_EQ(c.AgenciaDigito, QStringLiteral("0"));
}

TEST(DODaRetornoArquivo, Cnab400DetailFields)
{
    TDODaBoleto boleto;
    PrepararBoleto(boleto);
    Ler(boleto, Arquivo({Header400(), Linha400({}), Trailer400()}));
    EXPECT_EQ(boleto.NumeroArquivo, 42);
    EXPECT_EQ(boleto.DataArquivo, Dia(2015, 12, 15));
    EXPECT_EQ(boleto.DataCreditoLanc, Dia(2015, 12, 16));
    EXPECT_EQ(boleto.Cedente().TipoInscricao, TDODaPessoaCedente::pJuridica);
    ASSERT_EQ(boleto.ListadeBoletosCount(), 1);
    TDODaTitulo& t = boleto.ListadeBoletos(0);
    EXPECT_EQ(t.SeuNumero, QStringLiteral("SEU-1") + QString(20, u' '));
    EXPECT_EQ(t.NumeroDocumento, QStringLiteral("DOC-77    "));
    EXPECT_EQ(t.OcorrenciaOriginal().Tipo, TDODaTipoOcorrencia::toRetornoLiquidado);
    EXPECT_EQ(t.DataOcorrencia, Dia(2025, 12, 10));
    EXPECT_EQ(t.Vencimento(), Dia(2025, 12, 31));
    EXPECT_EQ(t.ValorDocumento(), platform::Currency::FromRaw(12345600));
    EXPECT_EQ(t.ValorRecebido, platform::Currency::FromRaw(12350000));
    EXPECT_EQ(t.ValorPago, t.ValorRecebido);
    EXPECT_EQ(t.ValorDespesaCobranca, platform::Currency::FromRaw(25000));
    EXPECT_EQ(t.ValorOutrasDespesas, platform::Currency::FromRaw(10000));
    EXPECT_EQ(t.ValorIOF, platform::Currency::FromRaw(1100));
    EXPECT_EQ(t.ValorAbatimento, platform::Currency::FromRaw(2200));
    EXPECT_EQ(t.ValorDesconto, platform::Currency::FromRaw(3300));
    EXPECT_DOUBLE_EQ(t.ValorMoraJuros, 0.44);
    EXPECT_EQ(t.ValorOutrosCreditos, platform::Currency::FromRaw(5500));
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("00000000123"));
    EXPECT_EQ(t.Carteira(), QStringLiteral("09"));
    EXPECT_EQ(t.Liquidacao().Banco, 341);
    EXPECT_EQ(t.Liquidacao().Agencia, QStringLiteral("0987"));
    EXPECT_EQ(t.DataCredito, Dia(2026, 1, 2));
}

TEST(DODaRetornoArquivo, Cnab400MotiveRules)
{
    const QStringList cincoZeros{QStringLiteral("00"), QStringLiteral("00"), QStringLiteral("00"),
                                 QStringLiteral("00"), QStringLiteral("00")};
    const struct {
        const char* ocorrencia;
        const char* aceite;
        const char* motivos;
        QStringList codigos;
        QStringList textos;
    } casos[] = {
        {"19", "A", "0102030405", {"A"}, {"A - Aceito"}},
        {"19", " ", "          ", {" "}, {"D - Desprezado"}},
        {"  ", " ", "          ", cincoZeros,
         {"Sem Motivo", "texto 00", "texto 00", "texto 00", "texto 00"}},
        {"02", " ", "          ", cincoZeros,
         {"texto 00", "texto 00", "texto 00", "texto 00", "texto 00"}},
        {"06", " ", "AB00  0199", {"AB", "00", "00", "01", "99"},
         {"texto AB", "texto 00", "texto 00", "texto 01", "texto 99"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ocorrencia);
        TDODaBoleto boleto;
        PrepararBoleto(boleto);
        Detalhe400 d;
        d.ocorrencia = QLatin1String(c.ocorrencia);
        d.aceite = QLatin1String(c.aceite);
        d.motivos = QLatin1String(c.motivos);
        Ler(boleto, Arquivo({Header400(), Linha400(d), Trailer400()}));
        ASSERT_EQ(boleto.ListadeBoletosCount(), 1);
        EXPECT_EQ(boleto.ListadeBoletos(0).MotivoRejeicaoComando, c.codigos);
        EXPECT_EQ(boleto.ListadeBoletos(0).DescricaoMotivoRejeicaoComando, c.textos);
    }
}

TEST(DODaRetornoArquivo, Cnab400PayeeChecksAndFilesWithoutDetails)
{
    TDODaBoleto boleto;
    PrepararBoleto(boleto);
    boleto.AdicionarTitulo();

    // Header only: a file cut before its trailer, refused, the slips held before kept. Header and
    // trailer: no slips, nothing taken from the trailer.
    EXPECT_EQ(MessageOf<platform::Exception>([&] { Ler(boleto, Arquivo({Header400()})); }),
              QStringLiteral(": a última linha não é o trailer do arquivo de retorno"));
    EXPECT_EQ(boleto.ListadeBoletosCount(), 1);
    boleto.LeCedenteRetorno = true;
    Ler(boleto, Arquivo({Header400(), Trailer400()}));
    EXPECT_EQ(boleto.ListadeBoletosCount(), 0);
    EXPECT_EQ(boleto.NumeroArquivo, 42);
    EXPECT_EQ(boleto.Cedente().CNPJCPF(), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(boleto.Cedente().Nome, QStringLiteral("PADARIA"));

    TDODaBoleto outro;
    PrepararBoleto(outro);
    outro.Cedente().CodigoCedente = QStringLiteral("999");
    EXPECT_EQ(MessageOf<platform::Exception>([&] { Ler(outro, Arquivo({Header400(), Linha400({}), Trailer400()})); }),
              QStringLiteral("Código da Empresa do arquivo inválido"));
    outro.Cedente().CodigoCedente = QStringLiteral("12345");
    outro.Cedente().SetConta(QStringLiteral("7654321"));
    EXPECT_EQ(MessageOf<platform::Exception>([&] { Ler(outro, Arquivo({Header400(), Linha400({}), Trailer400()})); }),
              QStringLiteral("Agencia: 1234 \\ Conta: 1234567 do arquivo não correspondem aos dados do Cedente!"));
    EXPECT_EQ(outro.ListadeBoletosCount(), 0);

    // The layout's own check of the bank in the header.
    outro.NomeArqRetorno = QStringLiteral("ret.txt ");
    EXPECT_EQ(MessageOf<platform::Exception>([&] { outro.Banco().LerArquivoRetornoCNAB400({Header400(QStringLiteral("341")), Trailer400()}); }),
              QStringLiteral("ret.txt não é um arquivo de retorno do BRADESCO"));
}

TEST(DODaRetornoArquivo, Cnab240Segments)
{
    TDODaBoleto boleto;
    PrepararBoleto(boleto);
    const QString u0 = SegmentoU(QStringLiteral("000000000099999"));
    Ler(boleto, Arquivo({Header240(QStringLiteral("00000000")), u0,
                         SegmentoT(QStringLiteral("00000000321"), QStringLiteral("06"), QStringLiteral("00000000AA"),
                                   QStringLiteral("2")),
                         SegmentoU(QStringLiteral("000000000010000")),
                         SegmentoU(QStringLiteral("000000000010075"), QStringLiteral("00000000")),
                         SegmentoT(QStringLiteral("00000000322"), QStringLiteral("02"), QStringLiteral("  01 0  ")),
                         Trailers240()}));
    EXPECT_FALSE(boleto.DataArquivo.isValid());
    EXPECT_EQ(boleto.NumeroArquivo, 31);
    ASSERT_EQ(boleto.ListadeBoletosCount(), 2);
    const TDODaTitulo& t = boleto.ListadeBoletos(0);
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("00000000321"));
    EXPECT_EQ(t.Carteira(), QStringLiteral("09"));
    EXPECT_EQ(t.CaracTitulo, TDODaCaracTitulo::tcVinculada);
    EXPECT_EQ(t.NumeroDocumento, QStringLiteral("DOC-240        "));
    EXPECT_EQ(t.SeuNumero, QStringLiteral("SEU-240") + QString(18, u' '));
    EXPECT_EQ(t.Vencimento(), Dia(2026, 1, 31));
    EXPECT_EQ(t.ValorDocumento(), platform::Currency::FromRaw(1005000));
    EXPECT_EQ(t.ValorDespesaCobranca, platform::Currency::FromRaw(15000));
    EXPECT_EQ(t.OcorrenciaOriginal().Tipo, TDODaTipoOcorrencia::toRetornoLiquidado);
    EXPECT_EQ(t.MotivoRejeicaoComando, QStringList{QStringLiteral("AA")});
    EXPECT_EQ(t.DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("motivo 0")});
    // The second U overwrote the first; its blank date left the first one's.
    EXPECT_EQ(t.ValorRecebido, platform::Currency::FromRaw(1007500));
    EXPECT_EQ(t.DataOcorrencia, Dia(2026, 2, 5));
    EXPECT_DOUBLE_EQ(t.ValorMoraJuros, 0.12);
    EXPECT_EQ(t.ValorDesconto, platform::Currency::FromRaw(3400));
    // Blank and "00" codes are skipped; others are kept as read.
    EXPECT_EQ(boleto.ListadeBoletos(1).MotivoRejeicaoComando, (QStringList{QStringLiteral("01"), QStringLiteral(" 0")}));
}

TEST(DODaRetornoArquivo, Cnab240FailuresLeaveNoHalfList)
{
    TDODaBoleto boleto;
    PrepararBoleto(boleto);
    boleto.AdicionarTitulo();
    // A blank characteristic column is not a number: the reading stops, keeps nothing of the file
    // and leaves the slip the component held.
    EXPECT_EQ(MessageOf<platform::Exception>([&] {
                  Ler(boleto, Arquivo({Header240(), SegmentoT(QStringLiteral("1"), QStringLiteral("06"), QString()),
                                       SegmentoT(QStringLiteral("2"), QStringLiteral("06"), QString(), QStringLiteral(" ")),
                                       Trailers240()}));
              }),
              QStringLiteral("' ' is not a valid integer value"));
    EXPECT_EQ(boleto.ListadeBoletosCount(), 1);

    boleto.Cedente().SetCNPJCPF(QStringLiteral("123.456.789-09"));
    EXPECT_EQ(MessageOf<platform::Exception>([&] { Ler(boleto, Arquivo({Header240(), Trailers240()})); }),
              QStringLiteral("CNPJ\\CPF: 11222333000181 do arquivo não corresponde aos dados do Cedente!"));
}

TEST(DODaRetornoArquivo, EncodingIsChosenOverTheWholeFileAndEveryLineKeepsTheWidth)
{
    Detalhe400 d;
    d.seu = QStringLiteral("PEDIDO AÇÃO 12");
    QString detalhe = Linha400(d);
    Put(detalhe, 153, QStringLiteral("0000000012345"));
    // The header is plain ASCII: only the detail shows the encoding.
    for (const bool utf8 : {true, false}) {
        SCOPED_TRACE(utf8);
        TDODaBoleto boleto;
        PrepararBoleto(boleto);
        Ler(boleto, Arquivo({Header400(), detalhe, Trailer400()}, utf8));
        ASSERT_EQ(boleto.ListadeBoletosCount(), 1);
        EXPECT_EQ(boleto.ListadeBoletos(0).ValorDocumento(), platform::Currency::FromRaw(1234500));
        EXPECT_EQ(boleto.ListadeBoletos(0).SeuNumero, QStringLiteral("PEDIDO AÇÃO 12") + QString(11, u' '));
        EXPECT_EQ(boleto.ListadeBoletos(0).NossoNumero(), QStringLiteral("00000000123"));
    }

    // A detail that is not the header's width after decoding is refused with its line number.
    const QString nome = QStringLiteral("Stream de Retorno\r\n");
    QString longo = Linha400({});
    longo += u'X';
    const struct {
        QByteArray bytes;
        QString mensagem;
    } casos[] = {
        // Windows-1252 bytes that are no UTF-8: read as single bytes, the extra character stays.
        {Arquivo({Header400(), Linha400({}), longo, Trailer400()}), nome + QStringLiteral("Linha 3 com 401 caracteres: o arquivo CNAB400 pede 400.")},
        {Arquivo({Header400(), Linha400({}).left(399), Trailer400()}, true),
         nome + QStringLiteral("Linha 2 com 399 caracteres: o arquivo CNAB400 pede 400.")},
        {Arquivo({Header240(), SegmentoT(QStringLiteral("1"), QStringLiteral("06"), QString()) + u' ', Trailers240()}),
         nome + QStringLiteral("Linha 2 com 241 caracteres: o arquivo CNAB240 pede 240.")},
    };
    for (const auto& c : casos) {
        TDODaBoleto boleto;
        PrepararBoleto(boleto);
        TDODaTitulo& antes = boleto.AdicionarTitulo();
        antes.SeuNumero = QStringLiteral("ANTES");
        EXPECT_EQ(MessageOf<platform::Exception>([&] { Ler(boleto, c.bytes); }), c.mensagem);
        ASSERT_EQ(boleto.ListadeBoletosCount(), 1);
        EXPECT_EQ(boleto.ListadeBoletos(0).SeuNumero, QStringLiteral("ANTES"));
    }

    // Lines of blanks and control characters only (an end-of-file mark) are no records.
    TDODaBoleto boleto;
    PrepararBoleto(boleto);
    Ler(boleto, Arquivo({Header400(), Linha400({}), QStringLiteral("  "), Trailer400()}) + "\x1A");
    EXPECT_EQ(boleto.ListadeBoletosCount(), 1);
}

TEST(DODaRetornoArquivo, SignedMoneyAndOverWideCarteiraRefuseTheLine)
{
    const struct {
        int coluna;
        const char* texto;
        const char* mensagem;
    } casos[] = {
        {153, "-000000012345", "Linha 3 do arquivo de retorno: valor inválido \"-000000012345\" nas colunas 153 a 165"},
        {254, "+000000012345", "Linha 3 do arquivo de retorno: valor inválido \"+000000012345\" nas colunas 254 a 266"},
        {267, "0000000001,00", "Linha 3 do arquivo de retorno: valor inválido \"0000000001,00\" nas colunas 267 a 279"},
        {176, "00000000002 0", "Linha 3 do arquivo de retorno: valor inválido \"00000000002 0\" nas colunas 176 a 188"},
        {22, "109", "O valor 109 não cabe no campo \"Carteira\" (2 dígitos)"},
        {153, "             ", nullptr},  // blank value: 0
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        TDODaBoleto boleto;
        PrepararBoleto(boleto);
        QString detalhe = Linha400({});
        Put(detalhe, c.coluna, QLatin1String(c.texto));
        const QByteArray bytes = Arquivo({Header400(), Linha400({}), detalhe, Trailer400()});
        if (!c.mensagem) {
            Ler(boleto, bytes);
            ASSERT_EQ(boleto.ListadeBoletosCount(), 2);
            EXPECT_EQ(boleto.ListadeBoletos(1).ValorDocumento(), platform::Currency());
            continue;
        }
        EXPECT_EQ(MessageOf<platform::Exception>([&] { Ler(boleto, bytes); }), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(boleto.ListadeBoletosCount(), 0);
    }

    TDODaBoleto boleto;
    PrepararBoleto(boleto);
    EXPECT_EQ(MessageOf<platform::Exception>([&] {
                  Ler(boleto, Arquivo({Header240(), SegmentoT(QStringLiteral("1"), QStringLiteral("06"), QString()),
                                       SegmentoU(QStringLiteral("-00000000010000")), Trailers240()}));
              }),
              QStringLiteral("Linha 3 do arquivo de retorno: valor inválido \"-00000000010000\" nas colunas 78 a 92"));
    EXPECT_EQ(boleto.ListadeBoletosCount(), 0);
}

TEST(DODaRetornoArquivo, FileOverTheSizeLimitIsRefusedUnread)
{
    QTemporaryDir tmp;
    const QString caminho = QDir(tmp.path()).filePath(QStringLiteral("grande.ret"));
    {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Arquivo({Header400(), Linha400({}), Trailer400()}));
        ASSERT_TRUE(f.resize(TDODaBoleto::TamanhoMaximoRetorno + 1));  // sparse: nothing is written
    }
    TDODaBoleto boleto;
    PrepararBoleto(boleto);
    boleto.NomeArqRetorno = caminho;
    EXPECT_EQ(MessageOf<platform::Exception>([&] { boleto.LerRetorno(); }),
              QStringLiteral("O Arquivo de Retorno (") + caminho + QStringLiteral(")\r\nexcede o tamanho máximo de 64 MB."));
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(MessageOf<platform::Exception>([&] { boleto.LerRetorno(&f); }),
              QStringLiteral("O Arquivo de Retorno (Stream de Retorno)\r\nexcede o tamanho máximo de 64 MB."));
    EXPECT_EQ(f.pos(), 0);

    // A stream without a size that never ends: read only up to the limit.
    class SemFim : public QIODevice {
    public:
        bool isSequential() const override { return true; }
        qint64 lidos = 0;

    protected:
        qint64 readData(char* data, qint64 maxSize) override
        {
            std::fill(data, data + maxSize, '0');
            lidos += maxSize;
            return maxSize;
        }
        qint64 writeData(const char*, qint64) override { return -1; }
    } semFim;
    ASSERT_TRUE(semFim.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    EXPECT_EQ(MessageOf<platform::Exception>([&] { boleto.LerRetorno(&semFim); }),
              QStringLiteral("O Arquivo de Retorno (Stream de Retorno)\r\nexcede o tamanho máximo de 64 MB."));
    EXPECT_LE(semFim.lidos, TDODaBoleto::TamanhoMaximoRetorno + (1 << 20));
}
