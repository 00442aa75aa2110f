// BRB (bank 070): the free field's two check digits, the printed fields, the instructions the
// remittance detail derives from interest, fine, payment limit and protest, and the return reader.
#include "doda/banking/banks/DODaBancoBRB.h"
#include "doda/banking/boleto/DODaBoleto.h"
#include "BancoTeste.h"
#include "support/message_of.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace doda;
using doda::teste::Put;

namespace {

TDODaBancoBRB& BRB(TDODaBoleto& boleto)
{
    boleto.Banco().SetTipoCobranca(TDODaTipoCobranca::cobBRB);
    TDODaCedente& c = boleto.Cedente();
    c.Nome = QStringLiteral("Padaria");
    c.SetAgencia(QStringLiteral("1"));
    c.SetConta(QStringLiteral("123456"));
    c.ContaDigito = QStringLiteral("7");
    c.Modalidade = QStringLiteral("1");
    boleto.Relogio = [] { return QDateTime(QDate(2024, 3, 5), QTime(9, 10, 11)); };
    return dynamic_cast<TDODaBancoBRB&>(boleto.Banco().BancoClass());
}

TDODaTitulo& Titulo(TDODaBoleto& boleto, const QString& nosso)
{
    TDODaTitulo& t = boleto.AdicionarTitulo();
    t.SetNossoNumero(nosso);
    t.SetVencimento(QDate(2024, 4, 5));
    t.SetValorDocumento(platform::Currency(100));
    return t;
}

} // namespace

TEST(BancoBRB, FreeFieldDigitsAndPrintedFields)
{
    TDODaBoleto boleto;
    TDODaBancoBRB& brb = BRB(boleto);
    const struct {
        const char *nosso, *campo;
    } casos[] = {
        {"123456", "0000011234567112345607044"},
        {"4", "0000011234567100000407028"}, // first digit 1 leaves remainder 1: it becomes 2
    };
    for (const auto& c : casos) {
        TDODaTitulo& t = Titulo(boleto, QLatin1String(c.nosso));
        EXPECT_EQ(brb.MontarCampoLivreBRB(t), QLatin1String(c.campo));
        EXPECT_EQ(boleto.Banco().CodigoBarras44(t).mid(19), QLatin1String(c.campo));
        EXPECT_EQ(boleto.Banco().NossoNumeroFormatado(t), QLatin1String(c.campo).mid(13));
    }
    EXPECT_EQ(boleto.Banco().AgenciaCodigoCedenteFormatado(boleto.ListadeBoletos(0)), QStringLiteral("000-001.123.456-7"));

    // A slip number of seven digits does not fit the key's six: refused, never cut, with BRB's
    // own limit in the message, however long the number (digits, not a 32-bit integer).
    for (const char* nosso : {"1234567", "2147483648", "000000123456"}) {
        TDODaTitulo& t = Titulo(boleto, QLatin1String(nosso));
        if (QLatin1String(nosso) == QLatin1String("000000123456")) {
            EXPECT_EQ(brb.MontarCampoLivreBRB(t), QStringLiteral("0000011234567112345607044"));
            continue;
        }
        EXPECT_EQ(MessageOf<EDODaBoleto>([&] { brb.MontarCampoLivreBRB(t); }),
                  QStringLiteral("O nosso número %1 não cabe nos 6 dígitos que o BRB reserva a ele no código de barras")
                      .arg(QLatin1String(nosso)));
    }
    boleto.Cedente().Modalidade = QStringLiteral(" ");
    EXPECT_EQ(MessageOf<platform::Exception>([&] { boleto.Banco().CodigoBarras44(boleto.ListadeBoletos(0)); }),
              QStringLiteral("Campo Modalidade não informado, impossivel continuar."));
    boleto.Cedente().Modalidade = QStringLiteral("A");
    EXPECT_THROW(boleto.Banco().CodigoBarras44(boleto.ListadeBoletos(0)), platform::Exception);
}

TEST(BancoBRB, DetailInstructions)
{
    const struct {
        double juros, multa;
        int limite, protesto; // days after the due date; -1: none
        const char* esperado;  // Instrucao1, days 1, Instrucao2, days 2
    } casos[] = {
        {0.33, 2, -1, 10, "09100100"},
        {0.33, 0, 0, -1, "01001300"},
        {0, 0, 10, -1, "94100000"},
        {0, 2, 10, -1, "94100300"},
        {0.33, 2, 10, -1, "01000300"}, // both instructions in use: no limit
        {0, 0, -1, -1, "00000000"},
    };
    for (const auto& c : casos) {
        TDODaBoleto boleto;
        BRB(boleto);
        TDODaTitulo& t = Titulo(boleto, QStringLiteral("123456"));
        t.ValorMoraJuros = c.juros;
        t.PercentualMulta = c.multa;
        if (c.limite >= 0)
            t.DataLimitePagto = t.Vencimento().addDays(c.limite);
        if (c.protesto >= 0)
            t.SetDataProtesto(t.Vencimento().addDays(c.protesto));
        QStringList linhas;
        boleto.Banco().GerarDetalheRemessaCNAB400(t, linhas);
        ASSERT_EQ(linhas.size(), 1);
        EXPECT_EQ(linhas.at(0).size(), 400);
        EXPECT_EQ(linhas.at(0).mid(275, 8), QLatin1String(c.esperado)) << c.juros << "/" << c.multa << "/" << c.limite;
        EXPECT_EQ(t.Instrucao1 + t.Instrucao2, QLatin1String(c.esperado).left(2) + QLatin1String(c.esperado).mid(4, 2));
    }

    // Modality 3 sends no nosso número and needs no free field.
    TDODaBoleto boleto;
    BRB(boleto);
    boleto.Cedente().Modalidade = QStringLiteral("3");
    TDODaTitulo& t = Titulo(boleto, QStringLiteral("1234567"));
    QStringList linhas;
    boleto.Banco().GerarDetalheRemessaCNAB400(t, linhas);
    EXPECT_EQ(linhas.at(0).mid(209, 12), QString(12, u'0'));
}

TEST(BancoBRB, ReturnReader)
{
    auto linha = [](std::initializer_list<std::pair<int, QString>> campos) {
        QString l(400, u' ');
        for (const auto& [col, texto] : campos)
            Put(l, col, texto);
        return l;
    };
    const QString header = linha({{1, QStringLiteral("02retorno")}, {77, QStringLiteral("070")}, {95, QStringLiteral("31022024")}});
    const QString detalhe = linha({{1, QStringLiteral("1")},
                                   {71, QStringLiteral("000000000004")},
                                   {109, QStringLiteral("09")},
                                   {149, QStringLiteral("00000000")},
                                   {157, QStringLiteral("0000000012345")}});
    const QString trailer = linha({{1, QStringLiteral("9")}});
    auto ler = [](TDODaBoleto& boleto, const QStringList& linhas) {
        QBuffer in;
        in.setData((doda::teste::FecharRetorno(linhas).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
        in.open(QIODevice::ReadOnly);
        boleto.NomeArqRetorno = QStringLiteral("brb.ret");
        boleto.LerRetorno(&in);
    };

    TDODaBoleto boleto;
    BRB(boleto);
    boleto.DataArquivo = QDate(2020, 1, 1);
    // "retorno" in lower case is accepted by the layout; the component wants "02RETORNO".
    boleto.Banco().LerArquivoRetornoCNAB400({header, detalhe, trailer});
    ASSERT_EQ(boleto.ListadeBoletosCount(), 1);
    const TDODaTitulo& t = boleto.ListadeBoletos(0);
    EXPECT_EQ(t.OcorrenciaOriginal().Tipo, TDODaTipoOcorrencia::toRetornoLiquidado);
    EXPECT_FALSE(t.Vencimento().isValid());
    EXPECT_EQ(t.ValorDocumento(), platform::Currency(123.45));
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("000000000004"));
    EXPECT_FALSE(boleto.DataArquivo.isValid()); // 31/02: no date

    // Not a return, or cut before its trailer: refused, the slips stay.
    boleto.NomeArqRetorno = QStringLiteral("brb.ret");
    EXPECT_EQ(MessageOf<platform::Exception>([&] {
                  boleto.Banco().LerArquivoRetornoCNAB400({linha({{1, QStringLiteral("02REMESSA")}}), detalhe, trailer});
              }),
              QStringLiteral("brb.retnão é um arquivo de retorno do BRB"));
    QString h = header;
    Put(h, 1, QStringLiteral("02RETORNO"));
    EXPECT_EQ(MessageOf<platform::Exception>([&] { ler(boleto, {h, detalhe}); }),
              QStringLiteral("brb.ret: a última linha não é o trailer do arquivo de retorno"));
    // A value that is no number is refused, never read as another amount.
    QString hostil = detalhe;
    Put(hostil, 157, QStringLiteral("00000000001E5"));
    EXPECT_ANY_THROW(ler(boleto, {h, hostil, trailer}));
    EXPECT_EQ(boleto.ListadeBoletosCount(), 1);
}
