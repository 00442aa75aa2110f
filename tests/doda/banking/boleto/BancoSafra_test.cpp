// Banco Safra (bank 422): the nosso-número digit, the free field, the CNAB 400 and CNAB 240 counts
// and totals (each layout object its own), the CNAB 240 species and protest codes, and the motives.
#include "doda/banking/banks/DODaBancoSafra.h"
#include "doda/banking/boleto/DODaBoleto.h"
#include "BancoTeste.h"
#include "support/message_of.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace doda;
using doda::teste::Put;
using T = TDODaTipoOcorrencia;

namespace {

TDODaBancoSafra& Safra(TDODaBoleto& boleto)
{
    boleto.Banco().SetTipoCobranca(TDODaTipoCobranca::cobBancoSafra);
    TDODaCedente& c = boleto.Cedente();
    c.Nome = QStringLiteral("Padaria");
    c.SetAgencia(QStringLiteral("1234"));
    c.SetConta(QStringLiteral("567"));
    c.ContaDigito = QStringLiteral("8");
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    boleto.Relogio = [] { return QDateTime(QDate(2024, 3, 5), QTime(9, 10, 11)); };
    return dynamic_cast<TDODaBancoSafra&>(boleto.Banco().BancoClass());
}

TDODaTitulo& Titulo(TDODaBoleto& boleto, const QString& nosso, double valor = 100)
{
    TDODaTitulo& t = boleto.AdicionarTitulo();
    t.SetCarteira(QStringLiteral("1"));
    t.SetNossoNumero(nosso);
    t.SetVencimento(QDate(2024, 4, 5));
    t.SetValorDocumento(platform::Currency(valor));
    return t;
}

} // namespace

TEST(BancoSafra, NossoNumeroDigitFreeFieldAndPrintedFields)
{
    TDODaBoleto boleto;
    Safra(boleto);
    const struct {
        const char *nosso, *digito;
    } casos[] = {{"12345", "5"}, {"6", "0"}, {"0", "1"}, {"19", "1"}};
    for (const auto& c : casos)
        EXPECT_EQ(boleto.Banco().BancoClass().CalcularDigitoNossoNumero(Titulo(boleto, QLatin1String(c.nosso))),
                  QLatin1String(c.digito))
            << c.nosso;
    TDODaTitulo& t = boleto.ListadeBoletos(0);
    EXPECT_EQ(boleto.Banco().NossoNumeroFormatado(t), QStringLiteral("000012345"));
    EXPECT_EQ(boleto.Banco().AgenciaCodigoCedenteFormatado(t), QStringLiteral("01234 / 000005678"));
    EXPECT_EQ(boleto.Banco().CodigoBarras44(t).mid(19), QStringLiteral("7012340000056780000123452"));
}

TEST(BancoSafra, Cnab400CountAndTotalBelongToEachLayout)
{
    TDODaBoleto a, b;
    Safra(a);
    Safra(b);
    QStringList la, lb;
    a.Banco().GerarHeaderRemessaCNAB400(1, la);
    for (double v : {10.0, 20.5, 0.01})
        a.Banco().GerarDetalheRemessaCNAB400(Titulo(a, QStringLiteral("1"), v), la);
    // Another component's remittance written meanwhile does not touch this one's count.
    b.Banco().GerarHeaderRemessaCNAB400(2, lb);
    b.Banco().GerarDetalheRemessaCNAB400(Titulo(b, QStringLiteral("1"), 99), lb);
    a.Banco().GerarTrailerRemessaCNAB400(la);
    ASSERT_EQ(la.size(), 5);
    EXPECT_EQ(la.last().mid(368, 8), QStringLiteral("00000003"));
    EXPECT_EQ(la.last().mid(376, 15), QStringLiteral("000000000003051"));
    EXPECT_EQ(la.last().mid(391, 3), QStringLiteral("001"));
    EXPECT_EQ(la.last().mid(394), QStringLiteral("000005"));
    // The next remittance starts from zero.
    a.Banco().GerarHeaderRemessaCNAB400(3, la);
    a.Banco().GerarTrailerRemessaCNAB400(la);
    EXPECT_EQ(la.last().mid(368, 23), QStringLiteral("00000000000000000000000"));
}

TEST(BancoSafra, Cnab400DetailFineBlockAndInstructions)
{
    TDODaBoleto boleto;
    Safra(boleto);
    TDODaTitulo& t = Titulo(boleto, QStringLiteral("1"));
    t.PercentualMulta = 2;
    t.DataMulta = QDate(2024, 4, 6);
    t.Instrucao2 = QStringLiteral("16");
    t.ValorAbatimento = platform::Currency(3);
    QStringList linhas;
    boleto.Banco().GerarDetalheRemessaCNAB400(t, linhas);
    EXPECT_EQ(linhas.last().mid(205, 13), QStringLiteral("0604240200000"));
    t.OcorrenciaOriginal().Tipo = T::toRemessaAlterarVencimento;
    t.Instrucao3 = QStringLiteral("5");
    t.DataBaixa = t.Vencimento();
    boleto.Banco().GerarDetalheRemessaCNAB400(t, linhas);
    EXPECT_EQ(linhas.last().mid(205, 13), QStringLiteral("0000000000300"));
    EXPECT_EQ(linhas.last().mid(105, 2), QStringLiteral("05"));
    EXPECT_EQ(linhas.last().mid(158, 2), QStringLiteral("10"));
    EXPECT_EQ(linhas.last().mid(381, 3), QStringLiteral("000"));
}

TEST(BancoSafra, Cnab240SegmentsCountsAndTotals)
{
    TDODaBoleto boleto;
    TDODaBancoSafra& safra = Safra(boleto);
    boleto.LayoutRemessa = TDODaLayoutRemessa::c240;
    const QString header = boleto.Banco().GerarHeaderRemessaCNAB240(7);
    EXPECT_EQ(header.mid(157, 6), QStringLiteral("000007"));
    EXPECT_EQ(header.mid(242 + 183, 8), QStringLiteral("00000007"));
    QStringList segmentos;
    TDODaTitulo& baixa = Titulo(boleto, QStringLiteral("3"), 7);
    baixa.OcorrenciaOriginal().Tipo = T::toRemessaBaixar;
    for (TDODaTitulo* t : {&Titulo(boleto, QStringLiteral("1"), 100), &Titulo(boleto, QStringLiteral("2"), 0.5), &baixa})
        segmentos += boleto.Banco().GerarDetalheRemessaCNAB240(*t).split(QStringLiteral("\r\n"));
    ASSERT_EQ(segmentos.size(), 7);
    const char* const esperados[] = {"00001P", "00002Q", "00003R", "00004P", "00005Q", "00006R", "00007P"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(segmentos.at(i).mid(8, 6), QLatin1String(esperados[i]));
    QStringList linhas;
    const QStringList trailers = boleto.Banco().GerarTrailerRemessaCNAB240(linhas).split(QStringLiteral("\r\n"));
    EXPECT_EQ(trailers.at(0).mid(17, 6), QStringLiteral("000009"));
    EXPECT_EQ(trailers.at(0).mid(23, 23), QStringLiteral("00000300000000000010750"));
    EXPECT_EQ(trailers.at(1).mid(23, 6), QStringLiteral("000011"));

    // Two slips of 100.00 and 0.50 alone.
    boleto.Banco().GerarHeaderRemessaCNAB240(8);
    boleto.Banco().GerarDetalheRemessaCNAB240(boleto.ListadeBoletos(1));
    boleto.Banco().GerarDetalheRemessaCNAB240(boleto.ListadeBoletos(2));
    EXPECT_EQ(boleto.Banco().GerarTrailerRemessaCNAB240(linhas).mid(23, 23), QStringLiteral("00000200000000000010050"));
    EXPECT_EQ(safra.QtdeTitulosVinculada + safra.QtdeTitulosCaucionada + safra.QtdeTitulosDescontada, 0);
}

TEST(BancoSafra, Cnab240SpeciesAndProtest)
{
    const struct {
        const char* especie;
        const char* codigo; // nullptr: refused
    } especies[] = {{"DM", "02"}, {" NP ", "12"}, {"13", "13"}, {"XX", nullptr}};
    for (const auto& e : especies) {
        TDODaBoleto boleto;
        TDODaBancoSafra& safra = Safra(boleto);
        TDODaTitulo& t = Titulo(boleto, QStringLiteral("1"));
        t.EspecieDoc = QLatin1String(e.especie);
        t.Instrucao1 = QStringLiteral("00");
        if (e.codigo) {
            EXPECT_EQ(boleto.Banco().GerarDetalheRemessaCNAB240(t).mid(106, 2), QLatin1String(e.codigo));
        } else {
            EXPECT_EQ(MessageOf<platform::Exception>([&] { boleto.Banco().GerarDetalheRemessaCNAB240(t); }),
                      QStringLiteral("Espécie de documento informada incorretamente!"));
            EXPECT_EQ(safra.QtdeRegistrosLote + safra.QtdeTitulosSimples, 0);
            EXPECT_EQ(t.Instrucao1, QStringLiteral("00"));
        }
    }

    const struct {
        TDODaTipoDias dias;
        bool protesto;
        const char *instrucao, *esperado;
    } protestos[] = {
        {TDODaTipoDias::diUteis, true, "00", "205"},
        {TDODaTipoDias::diUteis, true, "4", "405"},
        {TDODaTipoDias::diCorridos, false, "00", "300"},
    };
    for (const auto& p : protestos) {
        TDODaBoleto boleto;
        Safra(boleto);
        TDODaTitulo& t = Titulo(boleto, QStringLiteral("1"));
        t.Instrucao1 = QLatin1String(p.instrucao);
        t.SetTipoDiasProtesto(p.dias);
        if (p.protesto)
            t.SetDiasDeProtesto(5);
        const QString p240 = boleto.Banco().GerarDetalheRemessaCNAB240(t);
        EXPECT_EQ(p240.mid(220, 3), QLatin1String(p.esperado));
        EXPECT_EQ(t.Instrucao1, QLatin1String(p.esperado).left(1));
    }
}

TEST(BancoSafra, MotiveTexts)
{
    TDODaBoleto boleto;
    Safra(boleto);
    TDODaBancoClass& b = boleto.Banco().BancoClass();
    EXPECT_EQ(b.DescricaoMotivoRejeicao(T::toRetornoRegistroRecusado, 11), QStringLiteral("011-NOSSO NÚMERO FORA DA FAIXA"));
    EXPECT_EQ(b.DescricaoMotivoRejeicao(T::toRetornoRegistroRecusado, 150), QStringLiteral("150 - Outros Motivos"));
    EXPECT_EQ(b.DescricaoMotivoRejeicao(T::toRetornoLiquidado, 11), QString());
    EXPECT_EQ(b.CodigoParaTipoOcorrencia(8), T::toRetornoOutrasOcorrencias);
    EXPECT_EQ(b.DescricaoTipoOcorrencia(T::toRetornoOutrasOcorrencias), QStringLiteral("02-ENTRADA CONFIRMADA"));
}

TEST(BancoSafra, ReturnReadersRefuseWhatIsNotTheirs)
{
    auto linha = [](int largura, std::initializer_list<std::pair<int, QString>> campos) {
        QString l(largura, u' ');
        for (const auto& [col, texto] : campos)
            Put(l, col, texto);
        return l;
    };
    auto ler = [](TDODaBoleto& boleto, const QStringList& linhas) {
        QBuffer in;
        in.setData((doda::teste::FecharRetorno(linhas).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
        in.open(QIODevice::ReadOnly);
        boleto.NomeArqRetorno = QStringLiteral("safra.ret");
        boleto.LerRetorno(&in);
    };
    const QString h400 = linha(400, {{1, QStringLiteral("02RETORNO01")}, {27, QStringLiteral("00000000654321")}, {77, QStringLiteral("422")}});
    const QString d400 = linha(400, {{1, QStringLiteral("1")},
                                     {18, QStringLiteral("01234")},
                                     {23, QStringLiteral("00000567")},
                                     {63, QStringLiteral("000000001")},
                                     {109, QStringLiteral("06")},
                                     {153, QStringLiteral("0000000012345")}});
    const QString t400 = linha(400, {{1, QStringLiteral("9")}});
    const QString h240 = linha(240, {{1, QStringLiteral("422")}, {19, QStringLiteral("11222333000181")}, {143, QStringLiteral("2")}});
    auto seg = [&](const char* s, const QString& ocorrencia) {
        return linha(240, {{1, QStringLiteral("422")}, {8, QStringLiteral("3")}, {14, QLatin1String(s)}, {16, ocorrencia},
                           {38, QStringLiteral("000000001")}, {214, QStringLiteral("0102")}, {82, QStringLiteral("000000000001000")}});
    };
    const QString t240 = linha(240, {{1, QStringLiteral("422")}, {8, QStringLiteral("9")}});

    TDODaBoleto boleto;
    Safra(boleto);
    boleto.Cedente().CodigoCedente = QStringLiteral("654321");
    ler(boleto, {h400, d400, t400});
    ASSERT_EQ(boleto.ListadeBoletosCount(), 1);
    EXPECT_EQ(boleto.ListadeBoletos(0).ValorDocumento(), platform::Currency(123.45));
    EXPECT_TRUE(boleto.ListadeBoletos(0).MotivoRejeicaoComando.isEmpty());

    // A segment U before the first T is ignored; motives of a payment have no text.
    ler(boleto, {h240, seg("U", QStringLiteral("06")), seg("T", QStringLiteral("06")), seg("U", QStringLiteral("06")), t240});
    ASSERT_EQ(boleto.ListadeBoletosCount(), 1);
    EXPECT_EQ(boleto.ListadeBoletos(0).MotivoRejeicaoComando, QStringList({QStringLiteral("01"), QStringLiteral("02")}));
    EXPECT_EQ(boleto.ListadeBoletos(0).DescricaoMotivoRejeicaoComando, QStringList({QString(), QString()}));

    const struct {
        QStringList linhas;
        const char* mensagem;
    } casos[] = {
        {{QString(h400).replace(26, 14, QStringLiteral("00000000999999")), d400, t400}, "Código da Empresa do arquivo inválido"},
        {{h400, d400}, "safra.ret: a última linha não é o trailer do arquivo de retorno"},
        {{h240, seg("T", QStringLiteral("06"))}, "safra.ret: a última linha não é o trailer do arquivo de retorno"},
        // An amount that is no number is refused, never read as another value.
        {{h400, QString(d400).replace(152, 13, QStringLiteral("00000000-1234")), t400}, nullptr},
    };
    for (const auto& c : casos) {
        const QString mensagem = MessageOf<platform::Exception>([&] { ler(boleto, c.linhas); });
        if (c.mensagem) {
            EXPECT_EQ(mensagem, QString::fromUtf8(c.mensagem));
        }
        EXPECT_EQ(boleto.ListadeBoletosCount(), 1);
    }
}
