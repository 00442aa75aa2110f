// The registers of the SPED Fiscal blocks as the component writes them: layout version and period
// gates, codes, checks and their messages, raising checks and the write events.
#include "doda/sped/efd/DODaSPEDFiscal.h"
#include "support/message_of.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace doda;
using platform::Currency;
using V = TDODaVersaoLeiauteSPEDFiscal;

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

struct Sped : ::testing::Test {
    QTemporaryDir dir;
    TDODaSPEDFiscal sped;
    QStringList errors;

    void SetUp() override
    {
        sped.SetOnError([this](const QString& m) { errors << m; });
        sped.SetPath(dir.path());
        sped.SetArquivo(QStringLiteral("sped.txt"));
        Periodo(QDate(2024, 1, 1));
        Versao(V::vlVersao119);
    }
    QString File() const { return dir.filePath(QStringLiteral("sped.txt")); }
    // The month starting at ini.
    void Periodo(QDate ini)
    {
        sped.SetDT_INI(ini);
        sped.SetDT_FIN(ini.addDays(ini.daysInMonth() - 1));
    }
    void Versao(V v) { sped.Bloco_0()->Registro0000()->COD_VER = v; }
    QStringList Gera()
    {
        sped.GerarArquivo();
        QStringList lines = QString::fromLatin1(ReadAll(File())).split(QStringLiteral("\r\n"));
        lines.removeLast();
        return lines;
    }
    static QStringList Com(const QStringList& lines, const char* reg)
    {
        return lines.filter(QRegularExpression(QStringLiteral("^\\|%1\\|").arg(QLatin1String(reg))));
    }
    // Fields of a line, the register code included (the delimiters at both ends excluded).
    static int Campos(const QString& line) { return int(line.count(u'|')) - 1; }
    static QString Bloco(const QStringList& lines, QChar b)
    {
        QStringList out;
        for (const QString& l : lines)
            if (l.size() > 1 && l.at(1) == b)
                out << l;
        return out.join(u'\n');
    }
};

} // namespace

// --- block 0 ---

TEST_F(Sped, Block0ItemGenreIsZeroFilledAndCestFollowsThePeriod)
{
    struct Case {
        QDate ini;
        int campos;
    };
    for (const Case& c : {Case{QDate(2016, 12, 1), 12}, Case{QDate(2017, 1, 1), 13}}) {
        Periodo(c.ini);
        Versao(V::vlVersao119);
        sped.Bloco_0()->Registro0001()->IND_MOV = TDODaIndicadorMovimento::imComDados;
        TRegistro0200* item = sped.Bloco_0()->Registro0200New();
        item->COD_ITEM = QStringLiteral("P1");
        item->COD_GEN = QStringLiteral("5");
        const QStringList r0200 = Com(Gera(), "0200");
        ASSERT_EQ(r0200.size(), 1);
        EXPECT_EQ(Campos(r0200[0]), c.campos) << r0200[0].toStdString();
        EXPECT_TRUE(r0200[0].contains(QStringLiteral("|05|"))) << r0200[0].toStdString();
    }
}

TEST_F(Sped, Block0ParticipantFromBrazilWritesItsMunicipality)
{
    const std::pair<const char*, const char*> cases[] = {
        {"1058", "3550308"}, {"01058", "3550308"}, {"105", "9999999"}, {"", "9999999"}};
    for (const auto& [pais, mun] : cases) {
        sped.Bloco_0()->Registro0001()->IND_MOV = TDODaIndicadorMovimento::imComDados;
        TRegistro0150* p = sped.Bloco_0()->Registro0001()->Registro0150()->New();
        p->COD_PART = QStringLiteral("F1");
        p->COD_PAIS = QLatin1String(pais);
        p->COD_MUN = 3550308;
        const QStringList r0150 = Com(Gera(), "0150");
        ASSERT_EQ(r0150.size(), 1);
        EXPECT_EQ(r0150[0].split(u'|').at(8), QLatin1String(mun)) << pais;
    }
}

TEST_F(Sped, Block0IndustrialClassificationOnlyFrom2020)
{
    struct Case {
        QDate ini;
        TDODaIndicadorAtividade ativ;
        bool linha;
    };
    for (const Case& c : {Case{QDate(2020, 1, 1), TDODaIndicadorAtividade::atIndustrial, true},
                          Case{QDate(2019, 12, 1), TDODaIndicadorAtividade::atIndustrial, false},
                          Case{QDate(2020, 1, 1), TDODaIndicadorAtividade::atOutros, false}}) {
        Periodo(c.ini);
        sped.Bloco_0()->Registro0000()->IND_ATIV = c.ativ;
        const QStringList lines = Gera();
        EXPECT_EQ(Com(lines, "0002").size(), c.linha ? 1 : 0);
        if (c.linha) {
            EXPECT_EQ(lines.at(2), QStringLiteral("|0002||"));
        }
    }
}

TEST_F(Sped, Block0AccountNatureIsCheckedAsWritten)
{
    const std::pair<const char*, bool> cases[] = {
        {"1", true}, {"01", true}, {"99", true}, {"0", false}, {"06", false}, {"", false}, {"1,", false}};
    for (const auto& [natureza, aceita] : cases) {
        errors.clear();
        sped.Bloco_0()->Registro0001()->IND_MOV = TDODaIndicadorMovimento::imComDados;
        TRegistro0500* conta = sped.Bloco_0()->Registro0001()->Registro0500()->New();
        conta->COD_NAT_CC = QLatin1String(natureza);
        conta->IND_CTA = QStringLiteral("A");
        Gera();
        EXPECT_EQ(errors.filter(QStringLiteral("(0-0500) O código da natureza")).size(), aceita ? 0 : 1) << natureza;
    }
}

// --- block C ---

namespace {
TRegistroC100* NotaComItem(TDODaSPEDFiscal& sped)
{
    sped.Bloco_C()->RegistroC001()->IND_MOV = TDODaIndicadorMovimento::imComDados;
    TRegistroC100* nota = sped.Bloco_C()->RegistroC001()->RegistroC100()->New();
    nota->COD_MOD = QStringLiteral("55");
    nota->NUM_DOC = QStringLiteral("1");
    nota->CHV_NFE = QStringLiteral("53240111222333000181550010000000011000000010");
    nota->RegistroC170()->New()->ALIQ_PIS = Currency::FromRaw(16500);
    nota->RegistroC190()->New();
    return nota;
}
} // namespace

TEST_F(Sped, BlockCDocumentWithItemAndSummary)
{
    NotaComItem(sped);
    const QStringList lines = Gera();
    const QString c = Bloco(lines, u'C');
    EXPECT_TRUE(c.startsWith(QStringLiteral("|C001|0|\n|C100|0|0||55|00||1|53240111222333000181550010000000011000000010|")))
        << c.toStdString();
    EXPECT_TRUE(c.endsWith(QStringLiteral("\n|C990|5|"))) << c.toStdString();
    EXPECT_EQ(Com(lines, "C170").size(), 1);
    EXPECT_EQ(Com(lines, "C190").size(), 1);
    EXPECT_TRUE(lines.contains(QStringLiteral("|9900|C100|1|")));
    EXPECT_TRUE(errors.filter(QStringLiteral("(C-C100)")).isEmpty());
}

TEST_F(Sped, BlockCModel55WithoutKeyIsReportedAndStillWritten)
{
    TRegistroC100* nota = NotaComItem(sped);
    nota->CHV_NFE = QStringLiteral("   ");
    nota->SER = QStringLiteral("2");
    nota->DT_DOC = QDate(2024, 1, 5);
    const QStringList lines = Gera();
    EXPECT_EQ(Com(lines, "C100").size(), 1);
    const QStringList c100 = errors.filter(QStringLiteral("(C-C100)"));
    ASSERT_EQ(c100.size(), 1);
    EXPECT_EQ(c100[0], QStringLiteral("(C-C100) Nota: 1\r\n         Série: 2\r\n         Emitida no dia: 05/01/2024\r\n"
                                      "         Modelo: 55\r\n         ChaveNF:    \r\n"));
}

TEST_F(Sped, BlockCFreightCodeFollowsThePeriodStart)
{
    struct Case {
        QDate ini;
        TDODaIndFrt frete;
        const char* codigo;
    };
    const Case cases[] = {
        {QDate(2011, 12, 1), TDODaIndFrt::tfProprioRemetente, "1"},
        {QDate(2012, 1, 1), TDODaIndFrt::tfProprioRemetente, "0"},
        {QDate(2018, 1, 1), TDODaIndFrt::tfProprioRemetente, "3"},
        {QDate(2018, 1, 1), TDODaIndFrt::tfNenhum, ""},
        {QDate(2011, 12, 1), TDODaIndFrt::tfSemCobrancaFrete, "9"},
    };
    for (const Case& c : cases) {
        Periodo(c.ini);
        Versao(V::vlVersao119);
        NotaComItem(sped)->IND_FRT = c.frete;
        const QStringList c100 = Com(Gera(), "C100");
        ASSERT_EQ(c100.size(), 1);
        EXPECT_EQ(c100[0].split(u'|').at(17), QLatin1String(c.codigo)) << c.ini.toString().toStdString();
    }
}

TEST_F(Sped, BlockCPaymentWithoutCodeIsEmptyNotThePreviousDocuments)
{
    struct Case {
        QDate ini;
        TDODaIndPgto pgto;
        const char* codigo;
    };
    const Case cases[] = {
        {QDate(2012, 6, 1), TDODaIndPgto::tpSemPagamento, "9"},
        {QDate(2012, 6, 1), TDODaIndPgto::tpOutros, ""},
        {QDate(2012, 7, 1), TDODaIndPgto::tpOutros, "2"},
        {QDate(2012, 7, 1), TDODaIndPgto::tpSemPagamento, ""},
    };
    for (const Case& c : cases) {
        Periodo(c.ini);
        Versao(V::vlVersao119);
        NotaComItem(sped)->IND_PGTO = TDODaIndPgto::tpPrazo;
        NotaComItem(sped)->IND_PGTO = c.pgto;
        const QStringList c100 = Com(Gera(), "C100");
        ASSERT_EQ(c100.size(), 2);
        EXPECT_EQ(c100[0].split(u'|').at(13), QStringLiteral("1"));
        EXPECT_EQ(c100[1].split(u'|').at(13), QLatin1String(c.codigo)) << c.ini.toString().toStdString();
    }
}

TEST_F(Sped, BlockCItemFieldsFollowVersionAndPeriod)
{
    struct Case {
        QDate ini;
        V versao;
        int campos;
        const char* aliq;
    };
    const Case cases[] = {
        {QDate(2024, 1, 1), V::vlVersao111, 37, "1,6500"},
        {QDate(2024, 1, 1), V::vlVersao112, 38, "1,6500"},
        {QDate(2012, 1, 1), V::vlVersao112, 38, "1,6500"},
        {QDate(2011, 12, 1), V::vlVersao112, 38, "1,65"},
    };
    for (const Case& c : cases) {
        Periodo(c.ini);
        Versao(c.versao);
        NotaComItem(sped);
        const QStringList c170 = Com(Gera(), "C170");
        ASSERT_EQ(c170.size(), 1);
        EXPECT_EQ(Campos(c170[0]), c.campos) << c170[0].toStdString();
        EXPECT_EQ(c170[0].split(u'|').at(27), QLatin1String(c.aliq)) << c170[0].toStdString();
    }
}

TEST_F(Sped, BlockCCancelledDocumentEmptiesItsDatesCodesAndZeroAmounts)
{
    TRegistroC100* nota = NotaComItem(sped);
    nota->COD_SIT = TDODaSituacaoDocumento::sdCancelado;
    nota->DT_DOC = QDate(2024, 1, 5);
    nota->IND_PGTO = TDODaIndPgto::tpPrazo;
    const QStringList c100 = Com(Gera(), "C100");
    ASSERT_EQ(c100.size(), 1);
    EXPECT_EQ(c100[0], QStringLiteral("|C100|0|0||55|02||1|53240111222333000181550010000000011000000010"
                                      "|||||||||||||||||||||"));
}

// --- write events and the C100 check ---

TEST_F(Sped, BeforeHandlerLineIsAddedButCountedNowhere)
{
    sped.EventsBloco_0()->OnBeforeWriteRegistro0000 = [](QString& linha) { linha = QStringLiteral("ABC"); };
    const QStringList lines = Gera();
    EXPECT_EQ(lines.at(0), QStringLiteral("ABC|"));
    EXPECT_TRUE(lines.at(1).startsWith(QStringLiteral("|0000|")));
    EXPECT_TRUE(lines.contains(QStringLiteral("|0990|4|")));
    EXPECT_EQ(lines.last(), QStringLiteral("|9999|%1|").arg(lines.size() - 1));
}

TEST_F(Sped, EmptiedC170LineIsDroppedButCounted)
{
    NotaComItem(sped)->RegistroC170()->Items(0)->RegistroC171()->New();
    sped.EventsBloco_C()->OnWriteRegistroC170 = [](QString& linha) { linha.clear(); };
    const QStringList lines = Gera();
    EXPECT_TRUE(Com(lines, "C170").isEmpty());
    EXPECT_EQ(Com(lines, "C171").size(), 1);
    EXPECT_TRUE(lines.contains(QStringLiteral("|9900|C170|1|")));
    EXPECT_TRUE(lines.contains(QStringLiteral("|C990|6|")));
}

TEST_F(Sped, BeforeC170HandlerRunsOncePerDocument)
{
    NotaComItem(sped);
    TRegistroC100* semItens = sped.Bloco_C()->RegistroC001()->RegistroC100()->New();
    semItens->COD_MOD = QStringLiteral("01");
    NotaComItem(sped)->RegistroC170()->New();
    int chamadas = 0;
    sped.EventsBloco_C()->OnBeforeWriteRegistroC170 = [&](QString& linha) {
        ++chamadas;
        linha = QStringLiteral("ANTES");
    };
    const QStringList lines = Gera();
    EXPECT_EQ(chamadas, 3);
    EXPECT_EQ(lines.filter(QStringLiteral("ANTES|")).size(), 3);
    EXPECT_TRUE(lines.contains(QStringLiteral("|C990|10|")));
}

TEST_F(Sped, SkippedDocumentIsNotCountedAndTheFlagCarriesOver)
{
    for (int i = 1; i <= 3; ++i)
        NotaComItem(sped)->NUM_DOC = QString::number(i);
    sped.ChecksBloco_C()->OnCheckRegistroC100 = [](TRegistroC100& nota, bool& abortar) {
        if (nota.NUM_DOC == QLatin1String("2"))
            abortar = true;
    };
    const QStringList lines = Gera();
    const QStringList c100 = Com(lines, "C100");
    ASSERT_EQ(c100.size(), 1);
    EXPECT_EQ(c100[0].split(u'|').at(8), QStringLiteral("1"));
    EXPECT_TRUE(lines.contains(QStringLiteral("|9900|C100|1|")));
    EXPECT_TRUE(lines.contains(QStringLiteral("|9900|C170|1|")));
    EXPECT_TRUE(lines.contains(QStringLiteral("|C990|5|")));
    EXPECT_EQ(lines.last(), QStringLiteral("|9999|%1|").arg(lines.size()));
}

// --- block H ---

TEST_F(Sped, BlockHInventoryWithTwoItems)
{
    TBloco_H& h = *sped.Bloco_H();
    EXPECT_EQ(MessageOf<platform::Exception>([&] { h.RegistroH010New(); }),
              QStringLiteral("O registro H010 deve ser filho do registro H005, e não existe nenhum H005 pai!"));
    h.RegistroH001()->IND_MOV = TDODaIndicadorMovimento::imComDados;
    h.RegistroH005New()->DT_INV = QDate(2024, 1, 31);
    h.RegistroH010New()->COD_ITEM = QStringLiteral("A");
    h.RegistroH010New()->COD_ITEM = QStringLiteral("B");
    const QStringList lines = Gera();
    EXPECT_EQ(Bloco(lines, u'H'), QStringLiteral("|H001|0|\n|H005|31012024|0,00|01|\n"
                                                 "|H010|A||0,000|0,000000|0,00|0||||0,00|\n"
                                                 "|H010|B||0,000|0,000000|0,00|0||||0,00|\n|H990|5|"));
}

// --- block K ---

namespace {
TRegistroK100* PeriodoK(TDODaSPEDFiscal& sped)
{
    TBloco_K& k = *sped.Bloco_K();
    k.RegistroK001()->IND_MOV = TDODaIndicadorMovimento::imComDados;
    TRegistroK100* k100 = k.RegistroK100New();
    k100->DT_INI = QDate(2024, 1, 1);
    k100->DT_FIN = QDate(2024, 1, 31);
    return k100;
}
} // namespace

TEST_F(Sped, BlockKReducedLayoutLeavesOutOrderDetails)
{
    struct Case {
        V versao;
        TDODaTipoLeiauteK leiaute;
        bool detalhes;
    };
    const Case cases[] = {
        {V::vlVersao116, TDODaTipoLeiauteK::tlSimplificado, true},
        {V::vlVersao117, TDODaTipoLeiauteK::tlSimplificado, false},
        {V::vlVersao117, TDODaTipoLeiauteK::tlRestritoSaldos, false},
        {V::vlVersao117, TDODaTipoLeiauteK::tlCompleto, true},
        {V::vlVersao119, TDODaTipoLeiauteK::tlSimplificado, false},
    };
    for (const Case& c : cases) {
        Versao(c.versao);
        TBloco_K& k = *sped.Bloco_K();
        TRegistroK100* k100 = PeriodoK(sped);
        k.RegistroK001()->RegistroK010()->IND_TP_LEIAUTE = c.leiaute;
        TRegistroK210* k210 = k100->RegistroK210()->New();
        k210->DT_INI_OS = QDate(2024, 1, 2);
        k210->DT_FIN_OS = QDate(2024, 1, 3);
        k210->COD_DOC_OS = QStringLiteral("OS");
        TRegistroK230* k230 = k.RegistroK230New();
        k230->DT_INI_OP = QDate(2024, 1, 2);
        k230->COD_DOC_OP = QStringLiteral("OP");
        k.RegistroK235New()->DT_SAIDA = QDate(2024, 1, 2);
        const QStringList lines = Gera();
        const int n = c.detalhes ? 1 : 0;
        EXPECT_EQ(Com(lines, "K210").size(), n) << int(c.versao);
        EXPECT_EQ(Com(lines, "K235").size(), n) << int(c.versao);
        EXPECT_EQ(lines.contains(QStringLiteral("|9900|K210|1|")), c.detalhes);
        EXPECT_EQ(lines.contains(QStringLiteral("|9900|K235|1|")), c.detalhes);
        EXPECT_TRUE(lines.contains(QStringLiteral("|K990|%1|").arg(c.detalhes ? 7 : 5)));
    }
}

TEST_F(Sped, BlockKWithoutProductionPeriodHasOpeningK010AndClosing)
{
    Versao(V::vlVersao116);
    sped.Bloco_K()->RegistroK001()->IND_MOV = TDODaIndicadorMovimento::imComDados;
    EXPECT_EQ(Bloco(Gera(), u'K'), QStringLiteral("|K001|0|\n|K010|0|\n|K990|3|"));
}

TEST_F(Sped, BlockKCreatorsNeedTheirParent)
{
    TBloco_K& k = *sped.Bloco_K();
    EXPECT_EQ(MessageOf<platform::Exception>([&] { k.RegistroK200New(); }),
              QStringLiteral("O registro K200 deve ser filho do registro K100, e não existe nenhum K100 pai!"));
    EXPECT_EQ(MessageOf<platform::Exception>([&] { k.RegistroK235New(); }),
              QStringLiteral("O registro K235 deve ser filho do registro K230, e não existe nenhum K230 pai!"));
    k.RegistroK100New();
    EXPECT_NE(k.RegistroK200New(), nullptr);
}

TEST_F(Sped, RaisingCheckLeavesThePreviousFileWhole)
{
    // A first, sound file of that name.
    Gera();
    const QByteArray anterior = ReadAll(File());
    ASSERT_TRUE(anterior.startsWith("|0000|"));

    struct Case {
        const char* nome;
        std::function<void(TDODaSPEDFiscal&)> prepara;
        QString mensagem;
    };
    const Case cases[] = {
        {"K200 fora da data",
         [](TDODaSPEDFiscal& s) {
             PeriodoK(s);
             s.Bloco_K()->RegistroK200New()->DT_EST = QDate(2024, 1, 30);
         },
         QStringLiteral("A data do estoque deve ser igual à data final do período de apuração – campo DT_FIN do "
                        "Registro K100")},
        {"D600 no perfil A",
         [](TDODaSPEDFiscal& s) {
             s.Bloco_D()->RegistroD001()->IND_MOV = TDODaIndicadorMovimento::imComDados;
             s.Bloco_D()->RegistroD001()->RegistroD600()->New();
         },
         QStringLiteral("O RegistroD600, não deve ser gerado em movimentações de entrada nem saída, no PerfilA")},
        {"exceção de um evento",
         [](TDODaSPEDFiscal& s) {
             s.EventsBloco_E()->OnWriteRegistroE990 = [](QString&) {
                 throw platform::Exception(QStringLiteral("recusado"));
             };
         },
         QStringLiteral("recusado")},
    };
    for (const Case& c : cases) {
        Versao(V::vlVersao119);
        c.prepara(sped);
        EXPECT_EQ(MessageOf<platform::Exception>([&] { sped.GerarArquivo(); }), c.mensagem) << c.nome;
        EXPECT_EQ(ReadAll(File()), anterior) << c.nome;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("sped.txt")}) << c.nome;
        sped.EventsBloco_E()->OnWriteRegistroE990 = nullptr;
    }
}

// --- blocks D, E, G, B, 1 ---

TEST_F(Sped, BlockDInvoiceOfModel62GainsAFieldFrom118)
{
    for (const auto& [versao, campos] : {std::pair{V::vlVersao117, 31}, std::pair{V::vlVersao118, 32}}) {
        Versao(versao);
        sped.Bloco_D()->RegistroD001()->IND_MOV = TDODaIndicadorMovimento::imComDados;
        TRegistroD700* d700 = sped.Bloco_D()->RegistroD001()->RegistroD700()->New();
        d700->COD_MOD = QStringLiteral("62");
        const QStringList r = Com(Gera(), "D700");
        ASSERT_EQ(r.size(), 1);
        EXPECT_EQ(Campos(r[0]), campos) << r[0].toStdString();
    }
}

TEST_F(Sped, BlockEDifalAssessmentFormFollowsThePeriodEnd)
{
    for (const auto& [ini, campos] : {std::pair{QDate(2016, 12, 1), 14}, std::pair{QDate(2017, 1, 1), 22}}) {
        Periodo(ini);
        Versao(V::vlVersao119);
        sped.Bloco_E()->RegistroE001()->IND_MOV = TDODaIndicadorMovimento::imComDados;
        sped.Bloco_E()->RegistroE001()->RegistroE300()->New()->RegistroE310()->New();
        const QStringList r = Com(Gera(), "E310");
        ASSERT_EQ(r.size(), 1);
        EXPECT_EQ(Campos(r[0]), campos) << r[0].toStdString();
    }
}

TEST_F(Sped, BlockGAssetCreditFamily)
{
    TRegistro0200* item = sped.Bloco_0()->Registro0200New();
    item->COD_ITEM = QStringLiteral("P1");
    sped.Bloco_G()->RegistroG001()->IND_MOV = TDODaIndicadorMovimento::imComDados;
    TRegistroG125* g125 = sped.Bloco_G()->RegistroG001()->RegistroG110()->New()->RegistroG125()->New();
    g125->RegistroG126()->New();
    TRegistroG130* g130 = g125->RegistroG130()->New();
    g130->RegistroG140()->New()->COD_ITEM = QStringLiteral("P1");
    g130->RegistroG140()->New()->COD_ITEM = QStringLiteral("p1");
    const QStringList lines = Gera();
    const QStringList g = Bloco(lines, u'G').split(u'\n');
    ASSERT_EQ(g.size(), 8);
    const std::pair<int, int> campos[] = {{1, 10}, {2, 10}, {4, 9}, {5, 9}, {6, 9}};
    for (const auto& [i, n] : campos)
        EXPECT_EQ(Campos(g[i]), n) << g[i].toStdString();
    EXPECT_EQ(g.last(), QStringLiteral("|G990|8|"));
    EXPECT_EQ(errors.filter(QStringLiteral("(G-G140)")),
              QStringList{QStringLiteral("(G-G140) ITENS: O código do item \"p1\" não existe no registro 0200!")});
}

TEST_F(Sped, BlockBFamiliesOnlyForTheFederalDistrict)
{
    for (const auto& [uf, familias] : {std::pair{"DF", true}, std::pair{"df", false}, std::pair{"SP", false}}) {
        sped.Bloco_0()->Registro0000()->UF = QLatin1String(uf);
        TRegistroB001* b001 = sped.Bloco_B()->RegistroB001();
        b001->IND_MOV = TDODaIndicadorMovimento::imComDados;
        TRegistroB020* b020 = b001->RegistroB020()->New();
        b020->RegistroB025()->New();
        b020->RegistroB025()->New();
        const QString b = Bloco(Gera(), u'B');
        EXPECT_EQ(b, familias ? QStringLiteral("|B001|0|\n|B020|0|0|||00|||||%1\n|B025|0,00|0,00|0,00|0,00|0,00||\n"
                                               "|B025|0,00|0,00|0,00|0,00|0,00||\n|B990|5|")
                                    .arg(QStringLiteral("|0,00").repeated(9) + QStringLiteral("||"))
                              : QStringLiteral("|B001|0|\n|B990|2|"))
            << uf;
    }
}

TEST_F(Sped, Block1IndicatorsFollowTheVersion)
{
    for (const auto& [versao, campos] :
         {std::pair{V::vlVersao111, 10}, std::pair{V::vlVersao112, 13}, std::pair{V::vlVersao113, 14}}) {
        Versao(versao);
        sped.Bloco_1()->Registro1001()->IND_MOV = TDODaIndicadorMovimento::imComDados;
        sped.Bloco_1()->Registro1001()->Registro1010()->New();
        const QStringList r = Com(Gera(), "1010");
        ASSERT_EQ(r.size(), 1);
        EXPECT_EQ(Campos(r[0]), campos);
    }
}

TEST_F(Sped, Block1TankLineGainsAFieldFrom2026AndFormNumbersAreChecked)
{
    for (const auto& [ini, campos] : {std::pair{QDate(2025, 12, 1), 10}, std::pair{QDate(2026, 1, 1), 11}}) {
        Periodo(ini);
        Versao(V::vlVersao119);
        TRegistro1001* r = sped.Bloco_1()->Registro1001();
        r->IND_MOV = TDODaIndicadorMovimento::imComDados;
        TRegistro1310* tanque = r->Registro1300()->New()->Registro1310()->New();
        tanque->NUM_CAMPO11 = 42;
        TRegistro1700* formulario = r->Registro1700()->New();
        formulario->NUM_DOC_INI = QStringLiteral(" 12 ");
        formulario->NUM_DOC_FIN = QStringLiteral("1A");
        formulario->NUM_AUT = QStringLiteral("7");
        errors.clear();
        const QStringList lines = Gera();
        const QStringList r1310 = Com(lines, "1310");
        ASSERT_EQ(r1310.size(), 1);
        EXPECT_EQ(Campos(r1310[0]), campos) << r1310[0].toStdString();
        EXPECT_EQ(r1310[0].endsWith(QStringLiteral("|000042|")), campos == 11);
        EXPECT_EQ(errors.filter(QStringLiteral("(1-1700)")),
                  QStringList{QStringLiteral("(1-1700) Documento Fiscal: Numeração incorreta \"1A\" para Documento Final")});
        EXPECT_TRUE(lines.contains(QStringLiteral("|1990|5|")));
    }
}

TEST_F(Sped, BlockCConsumerNotesAreReportedForTheirProfileAndWrittenAllTheSame)
{
    struct Case {
        TDODaPerfil perfil;
        QStringList mensagens;
    };
    const QString modelo = QStringLiteral("O Registro%1, não deve ser gerado em movimentações de saída, no %2, "
                                          "conforme ATO COTEPE 09/08");
    const Case cases[] = {
        {TDODaPerfil::pfPerfilA, {modelo.arg(QStringLiteral("C300"), QStringLiteral("PerfilA")), modelo.arg(QStringLiteral("C310"), QStringLiteral("PerfilA"))}},
        {TDODaPerfil::pfPerfilB, {modelo.arg(QStringLiteral("C350"), QStringLiteral("PerfilB")), modelo.arg(QStringLiteral("C370"), QStringLiteral("PerfilB"))}},
        {TDODaPerfil::pfPerfilC, {}},
    };
    for (const Case& c : cases) {
        errors.clear();
        sped.Bloco_0()->Registro0000()->IND_PERFIL = c.perfil;
        TRegistroC001* c001 = sped.Bloco_C()->RegistroC001();
        c001->IND_MOV = TDODaIndicadorMovimento::imComDados;
        c001->RegistroC300()->New()->RegistroC310()->New()->NUM_DOC_CANC = QStringLiteral("123");
        c001->RegistroC300()->New();
        c001->RegistroC350()->New()->RegistroC370()->New()->NUM_ITEM = QStringLiteral("1");
        const QStringList lines = Gera();
        EXPECT_EQ(errors.filter(QStringLiteral("ATO COTEPE")), c.mensagens) << int(c.perfil);
        EXPECT_EQ(Com(lines, "C300").size(), 2);
        EXPECT_TRUE(lines.contains(QStringLiteral("|C310|123|")));
        ASSERT_EQ(Com(lines, "C370").size(), 1);
        EXPECT_TRUE(Com(lines, "C370")[0].startsWith(QStringLiteral("|C370|001|")));
        EXPECT_TRUE(lines.contains(QStringLiteral("|C990|7|")));
    }
}

TEST_F(Sped, Block1StateFormsOnlyForPernambucoFromLayout112)
{
    struct Case {
        const char* uf;
        V versao;
        bool escritos;
    };
    for (const Case& c : {Case{"PE", V::vlVersao112, true}, Case{"PE", V::vlVersao111, false},
                          Case{"SP", V::vlVersao119, false}}) {
        Versao(c.versao);
        sped.Bloco_0()->Registro0000()->UF = QLatin1String(c.uf);
        TRegistro1001* r = sped.Bloco_1()->Registro1001();
        r->IND_MOV = TDODaIndicadorMovimento::imComDados;
        r->Registro1960()->New();
        r->Registro1970()->New()->Registro1975()->New();
        r->Registro1980()->New();
        const QStringList lines = Gera();
        const QStringList r1960 = Com(lines, "1960");
        EXPECT_EQ(r1960.size(), c.escritos ? 1 : 0) << c.uf << int(c.versao);
        EXPECT_EQ(Com(lines, "1975").size(), c.escritos ? 1 : 0);
        EXPECT_EQ(lines.contains(QStringLiteral("|9900|1980|1|")), c.escritos);
        if (c.escritos) {
            EXPECT_EQ(Campos(r1960[0]), 13);
        }
        EXPECT_TRUE(lines.contains(QStringLiteral("|1990|%1|").arg(c.escritos ? 6 : 2)));
    }
}

// --- block C: fiscal printers ---

namespace {
TRegistroC405* ReducaoZ(TDODaSPEDFiscal& sped)
{
    TRegistroC001* c001 = sped.Bloco_C()->RegistroC001();
    c001->IND_MOV = TDODaIndicadorMovimento::imComDados;
    TRegistroC400* ecf = c001->RegistroC400()->New();
    ecf->COD_MOD = QStringLiteral("2D");
    return ecf->RegistroC405()->New();
}
} // namespace

TEST_F(Sped, BlockCFiscalPrinterFamilyInItsOrderWithCouponNumbersByPeriod)
{
    struct Case {
        QDate ini;
        const char* coo;
        const char* cupom;
    };
    const Case cases[] = {
        {QDate(2013, 9, 30), "000123", "000123"},
        {QDate(2013, 10, 1), "000000123", "000000123"},
    };
    for (const Case& c : cases) {
        Periodo(c.ini);
        Versao(V::vlVersao119);
        TRegistroC405* z = ReducaoZ(sped);
        z->NUM_COO_FIN = 123;
        z->RegistroC410()->New();
        z->RegistroC420()->New()->RegistroC425()->New()->RegistroC430()->New();
        TRegistroC420* semNumero = z->RegistroC420()->New();
        semNumero->COD_TOT_PAR = QStringLiteral("Can-T");
        z->RegistroC420()->New()->NR_TOT = 7;
        TRegistroC460* cupom = z->RegistroC460()->New();
        cupom->NUM_DOC = QStringLiteral("123");
        cupom->COD_SIT = TDODaSituacaoDocumento::sdCancelado;
        cupom->RegistroC465()->New()->NUM_CCF = QStringLiteral("9");
        cupom->RegistroC470()->New()->RegistroC480()->New();
        z->RegistroC490()->New();
        sped.Bloco_C()->RegistroC001()->RegistroC495()->New();

        const QStringList lines = Gera();
        QStringList regs;
        for (const QString& l : lines)
            if (l.startsWith(QStringLiteral("|C4")))
                regs << l.mid(1, 4);
        EXPECT_EQ(regs.join(u' '), QStringLiteral("C400 C405 C410 C420 C425 C430 C420 C420 C460 C470 C480 C465 C490 C495"));
        const QStringList c405 = Com(lines, "C405");
        ASSERT_EQ(c405.size(), 1);
        EXPECT_EQ(c405[0], QStringLiteral("|C405||000|000000|%1|0,00|0,00|").arg(QLatin1String(c.coo)));
        const QStringList c460 = Com(lines, "C460");
        ASSERT_EQ(c460.size(), 1);
        // A zero document amount is left empty; the item's zero amount is written.
        EXPECT_EQ(c460[0], QStringLiteral("|C460||02|%1|||||||").arg(QLatin1String(c.cupom)));
        EXPECT_EQ(Com(lines, "C470").value(0), QStringLiteral("|C470||0,000|0,000||0,00|000|0000|0,00|0,00|0,00|"));
        EXPECT_EQ(Com(lines, "C420"), (QStringList{QStringLiteral("|C420||0,00|||"), QStringLiteral("|C420|Can-T|0,00|||"),
                                                   QStringLiteral("|C420||0,00|07||")}));
        EXPECT_EQ(Com(lines, "C430").value(0).count(u'|') - 1, 16);
        EXPECT_TRUE(lines.contains(QStringLiteral("|9900|C420|3|")));
        EXPECT_TRUE(lines.contains(QStringLiteral("|C990|16|")));
    }
}

TEST_F(Sped, BlockCCouponEventsChangeLinesAndAddUncountedOnes)
{
    sped.EventsBloco_C()->OnWriteRegistroC460 = [](QString& linha) { linha += QStringLiteral("EXTRA"); };
    sped.EventsBloco_C()->OnBeforeWriteRegistroC465 = [](QString& linha) { linha = QStringLiteral("X"); };
    sped.EventsBloco_C()->OnAfterWriteRegistroC470 = [](QString& linha) { linha = QStringLiteral("Y"); };
    TRegistroC405* z = ReducaoZ(sped);
    z->RegistroC460()->New()->RegistroC465()->New()->NUM_CCF = QStringLiteral("1");
    // A coupon without C465 or C470 records still gets the before and after lines.
    z->RegistroC460()->New();

    const QStringList lines = Gera();
    const qsizetype ini = lines.indexOf(QStringLiteral("|C001|0|"));
    const qsizetype fim = lines.indexOf(QStringLiteral("|C990|7|"));
    ASSERT_TRUE(ini >= 0 && fim > ini) << lines.join(u'\n').toStdString();
    EXPECT_EQ(lines.mid(ini + 1, fim - ini - 1),
              (QStringList{QStringLiteral("|C400|2D||||"), QStringLiteral("|C405||000|000000|000000000|0,00|0,00|"),
                           QStringLiteral("|C460||00|000000000||||||EXTRA|"), QStringLiteral("Y|"), QStringLiteral("X|"),
                           QStringLiteral("|C465||1|"), QStringLiteral("|C460||00|000000000||||||EXTRA|"),
                           QStringLiteral("Y|"), QStringLiteral("X|")}));
    EXPECT_TRUE(lines.contains(QStringLiteral("|9900|C460|2|")));
    EXPECT_TRUE(lines.contains(QStringLiteral("|9900|C465|1|")));
    EXPECT_TRUE(lines.filter(QStringLiteral("|9900|C470|")).isEmpty());
}

TEST_F(Sped, BlockCFiscalPrinterChecksReportAndWriteAllTheSame)
{
    const QString saida = QStringLiteral("O Registro%1, não deve ser gerado em movimentações de saída, no PerfilB, "
                                         "conforme ATO COTEPE 09/08");
    const QString item = QStringLiteral("(C-C425) ITENS: O código do item \"p1\" não existe no registro 0200!");
    const QString bahia = QStringLiteral("A partir de 01/01/2014, os contribuintes situados na Bahia obrigados a este "
                                         "registro devem apresentar o registro C425.");
    struct Case {
        TDODaPerfil perfil;
        const char* uf;
        QDate ini;
        QStringList mensagens;
    };
    const Case cases[] = {
        {TDODaPerfil::pfPerfilA, "SP", QDate(2024, 1, 1),
         {QStringLiteral("O RegistroC425, não é obrigatório no PerfilA."), item, item}},
        {TDODaPerfil::pfPerfilB, "BA", QDate(2014, 1, 1),
         {item, item, saida.arg(QStringLiteral("C460")), saida.arg(QStringLiteral("C470")),
          saida.arg(QStringLiteral("C465")), bahia}},
        {TDODaPerfil::pfPerfilC, "BA", QDate(2013, 12, 1), {item, item}},
    };
    for (const Case& c : cases) {
        errors.clear();
        Periodo(c.ini);
        Versao(V::vlVersao119);
        sped.Bloco_0()->Registro0000()->IND_PERFIL = c.perfil;
        sped.Bloco_0()->Registro0000()->UF = QLatin1String(c.uf);
        sped.Bloco_0()->Registro0001()->IND_MOV = TDODaIndicadorMovimento::imComDados;
        sped.Bloco_0()->Registro0200New()->COD_ITEM = QStringLiteral("P1");
        TRegistroC405* z = ReducaoZ(sped);
        TRegistroC420* total = z->RegistroC420()->New();
        total->RegistroC425()->New()->COD_ITEM = QStringLiteral("p1");
        total->RegistroC425()->New()->COD_ITEM = QStringLiteral("p1");
        total->RegistroC425()->New()->COD_ITEM = QStringLiteral("P1");
        TRegistroC460* cupom = z->RegistroC460()->New();
        cupom->RegistroC470()->New();
        cupom->RegistroC465()->New();
        sped.Bloco_C()->RegistroC001()->RegistroC495()->New();
        sped.Bloco_C()->RegistroC001()->RegistroC495()->New();
        const QStringList lines = Gera();
        errors.removeIf([](const QString& m) { return !m.contains(QStringLiteral("C4")); });
        EXPECT_EQ(errors, c.mensagens) << int(c.perfil);
        EXPECT_EQ(Com(lines, "C425").size(), 3);
        EXPECT_EQ(Com(lines, "C495").size(), 2);
        EXPECT_EQ(Com(lines, "C465").size(), 1);
    }
}

// --- block C: utility bills ---

namespace {
TRegistroC500* Conta(TDODaSPEDFiscal& sped, const char* modelo, const char* classe)
{
    sped.Bloco_C()->RegistroC001()->IND_MOV = TDODaIndicadorMovimento::imComDados;
    TRegistroC500* r = sped.Bloco_C()->RegistroC001()->RegistroC500()->New();
    r->COD_MOD = QLatin1String(modelo);
    r->COD_CONS = QLatin1String(classe);
    return r;
}
} // namespace

TEST_F(Sped, BlockCBillModelAndConsumptionClassAreReportedAndWritten)
{
    const QString modelo = QStringLiteral("Registro C500 : O código do modelo \"%1\" não está na lista de valores "
                                          "válidos \"[06, 28, 29, 66]\" !");
    const QString classe = QStringLiteral("Registro C500 : Se o modelo for 06 (energia elétrica) ou 28 (gás "
                                          "canalizado), os valores válidos são \"[01, 02, 03, 04, 05, 06, 07, 08]\". "
                                          "Se o modelo for 29 (água canalizada), o valor deve constar da Tabela "
                                          "4.4.2 do Ato COTEPE/ICMS nº 09, de 18 de abril de 2008. !");
    struct Case {
        const char* modelo;
        const char* classe;
        QStringList mensagens;
    };
    const Case cases[] = {
        {"55", "01", {modelo.arg(QStringLiteral("55"))}},
        {"6", "01", {modelo.arg(QStringLiteral("6"))}},
        {"29", "08", {classe}},
        {"29", "99", {}},
        {"06", "99", {classe}},
        {"28", "08", {}},
        {"66", "", {}},
    };
    for (const Case& c : cases) {
        errors.clear();
        Conta(sped, c.modelo, c.classe);
        const QStringList lines = Gera();
        EXPECT_EQ(errors.filter(QStringLiteral("Registro C500")), c.mensagens) << c.modelo << " " << c.classe;
        EXPECT_EQ(Com(lines, "C500").size(), 1);
    }
}

TEST_F(Sped, BlockCBillLineFollowsTheVersionAndDerivesItsCodes)
{
    using Fin = TDODaFinalidadeEmissaoDocumentoEletronico;
    using Dest = TDODaIndicadorDestinatarioAcessante;
    struct Case {
        V versao;
        const char* modelo;
        TDODaIndicadorOperacao oper;
        Fin fin;
        Dest dest;
        int campos;
        const char* finalidade; // field 29, when the line has it
        const char* destinatario; // field 31
    };
    const auto entrada = TDODaIndicadorOperacao::tpEntradaAquisicao;
    const auto saida = TDODaIndicadorOperacao::tpSaidaPrestacao;
    const Case cases[] = {
        {V::vlVersao112, "66", saida, Fin::fedSubstituicao, Dest::idaExterior, 27, nullptr, nullptr},
        {V::vlVersao113, "06", saida, Fin::fedSubstituicao, Dest::idaExterior, 33, "", "9"},
        {V::vlVersao114, "66", entrada, Fin::fedSubstituicao, Dest::idaExterior, 33, "2", ""},
        {V::vlVersao115, "66", saida, Fin::fedVazio, Dest::idaContribuinte, 40, "", "1"},
        {V::vlVersao119, "66", saida, Fin::fedNormalComAjuste, Dest::idaNaoContribuinte, 40, "3", "2"},
    };
    for (const Case& c : cases) {
        Versao(c.versao);
        TRegistroC500* r = Conta(sped, c.modelo, "01");
        r->IND_OPER = c.oper;
        r->FIN_DOCe = c.fin;
        r->IND_DEST = c.dest;
        r->NUM_DOC = QStringLiteral("12");
        const QStringList c500 = Com(Gera(), "C500");
        ASSERT_EQ(c500.size(), 1);
        const QStringList f = c500[0].split(u'|');
        EXPECT_EQ(Campos(c500[0]), c.campos) << int(c.versao);
        EXPECT_EQ(f.at(10), QStringLiteral("000000012"));
        // Connection type and voltage group not informed: both empty.
        EXPECT_EQ(f.at(26), QString());
        EXPECT_EQ(f.at(27), QString());
        if (c.finalidade) {
            EXPECT_EQ(f.at(29), QLatin1String(c.finalidade)) << int(c.versao);
            EXPECT_EQ(f.at(31), QLatin1String(c.destinatario)) << int(c.versao);
        }
    }
}

TEST_F(Sped, BlockCBillOptionalAmountsAndConnectionCodes)
{
    TRegistroC500* informado = Conta(sped, "06", "01");
    informado->ENER_INJET = Currency();
    informado->OUTRAS_DED = Currency::FromRaw(12500);
    informado->TP_LIGACAO = TDODaTipoLigacao::tlBifasico;
    informado->COD_GRUPO_TENSAO = TDODaGrupoTensao::gt03;
    Conta(sped, "06", "01");
    const QStringList c500 = Com(Gera(), "C500");
    ASSERT_EQ(c500.size(), 2);
    const QStringList a = c500[0].split(u'|');
    const QStringList b = c500[1].split(u'|');
    EXPECT_EQ(a.mid(26, 2), (QStringList{QStringLiteral("2"), QStringLiteral("03")}));
    EXPECT_EQ(a.mid(39, 2), (QStringList{QStringLiteral("0,00"), QStringLiteral("1,25")}));
    EXPECT_EQ(b.mid(39, 2), (QStringList{QString(), QString()}));
}

TEST_F(Sped, BlockCBillCodeOutsideItsListEndsTheGenerationWhateverTheVersion)
{
    struct Case {
        V versao;
        std::function<void(TRegistroC500&)> estraga;
        QString mensagem;
    };
    const Case cases[] = {
        {V::vlVersao112,
         [](TRegistroC500& r) { r.FIN_DOCe = TDODaFinalidadeEmissaoDocumentoEletronico(4); },
         QStringLiteral("TDODaFinalidadeEmissaoDocumentoEletronico com valor inválido.")},
        {V::vlVersao119,
         [](TRegistroC500& r) {
             r.IND_OPER = TDODaIndicadorOperacao::tpSaidaPrestacao;
             r.IND_DEST = TDODaIndicadorDestinatarioAcessante(3);
         },
         QStringLiteral("TDODaIndicadorDestinatarioAcessante com valor inválido.")},
    };
    for (const Case& c : cases) {
        Versao(c.versao);
        c.estraga(*Conta(sped, "66", "01"));
        EXPECT_EQ(MessageOf<platform::Exception>([&] { sped.GerarArquivo(); }), c.mensagem);
        EXPECT_FALSE(QFile::exists(File()));
    }
}

TEST_F(Sped, BlockCBillFamiliesInTheirOrderWithWidthsAndEvents)
{
    int antes = 0;
    int depois = 0;
    sped.EventsBloco_C()->OnBeforeWriteRegistroC510 = [&](QString&) { ++antes; };
    sped.EventsBloco_C()->OnAfterWriteRegistroC510 = [&](QString& linha) {
        ++depois;
        linha = QStringLiteral("FIM");
    };
    TRegistroC500* conta = Conta(sped, "06", "01");
    conta->RegistroC510()->New()->NUM_ITEM = QStringLiteral("1");
    conta->RegistroC590()->New()->RegistroC591()->New();
    conta->RegistroC595()->New()->RegistroC597()->New();
    // A bill whose item list exists but is empty still has both events.
    Conta(sped, "06", "01");
    TRegistroC600* diario = sped.Bloco_C()->RegistroC001()->RegistroC600()->New();
    diario->SER = QStringLiteral("1");
    diario->COD_MUN = QStringLiteral("355030");
    diario->RegistroC601()->New();
    diario->RegistroC610()->New()->QTD = 1.5;
    diario->RegistroC690()->New();
    TRegistroC700* mestre = sped.Bloco_C()->RegistroC001()->RegistroC700()->New();
    mestre->NRO_ORD_INI = 15;
    mestre->RegistroC790()->New()->RegistroC791()->New()->UF = QStringLiteral("GO");

    const QStringList lines = Gera();
    QStringList regs;
    for (const QString& l : lines)
        if (l.startsWith(QStringLiteral("|C5")) || l.startsWith(QStringLiteral("|C6")) || l.startsWith(QStringLiteral("|C7"))
            || l == QStringLiteral("FIM|"))
            regs << (l.startsWith(u'|') ? l.mid(1, 4) : l.chopped(1));
    EXPECT_EQ(regs.join(u' '),
              QStringLiteral("C500 C510 FIM C590 C591 C595 C597 C500 FIM C600 C601 C610 C690 C700 C790 C791"));
    EXPECT_EQ(antes, 2);
    EXPECT_EQ(depois, 2);
    EXPECT_TRUE(Com(lines, "C510").value(0).startsWith(QStringLiteral("|C510|001||0000|0,000|")));
    EXPECT_TRUE(Com(lines, "C600").value(0).startsWith(QStringLiteral("|C600|00|0355030|0001|000|00|0|0|")));
    EXPECT_EQ(Com(lines, "C610").value(0), QStringLiteral("|C610|0000||1,50||0,00|0,00|000|0000|0,00|0,00|0,00|0,00|0,00|0,00|0,00||"));
    EXPECT_EQ(Com(lines, "C700").value(0), QStringLiteral("|C700|00|0000|000000015|000000000|||||"));
    EXPECT_EQ(Com(lines, "C791").value(0), QStringLiteral("|C791|GO|0,00|0,00|"));
    for (const char* reg : {"C500|2", "C510|1", "C590|1", "C591|1", "C595|1", "C597|1", "C600|1", "C601|1", "C610|1",
                            "C690|1", "C700|1", "C790|1", "C791|1"})
        EXPECT_TRUE(lines.contains(QStringLiteral("|9900|%1|").arg(QLatin1String(reg)))) << reg;
    EXPECT_TRUE(lines.contains(QStringLiteral("|C990|16|")));
}

TEST_F(Sped, BlockCBillProfileChecksReportOncePerList)
{
    const QString modelo = QStringLiteral("O Registro%1, não deve ser gerado em movimentações de entrada nem saída, no "
                                          "%2 , conforme ATO COTEPE 09/08");
    struct Case {
        TDODaPerfil perfil;
        QStringList mensagens;
    };
    const QString A = QStringLiteral("PerfilA");
    const Case cases[] = {
        {TDODaPerfil::pfPerfilA,
         {modelo.arg(QStringLiteral("C600"), A), modelo.arg(QStringLiteral("C601"), A),
          modelo.arg(QStringLiteral("C610"), A), modelo.arg(QStringLiteral("C690"), A),
          modelo.arg(QStringLiteral("C601"), A)}},
        {TDODaPerfil::pfPerfilB, {modelo.arg(QStringLiteral("C510"), QStringLiteral("PerfilB"))}},
        {TDODaPerfil::pfPerfilC, {}},
    };
    for (const Case& c : cases) {
        errors.clear();
        sped.Bloco_0()->Registro0000()->IND_PERFIL = c.perfil;
        TRegistroC500* conta = Conta(sped, "06", "01");
        conta->RegistroC510()->New();
        conta->RegistroC510()->New();
        TRegistroC600List* diarios = sped.Bloco_C()->RegistroC001()->RegistroC600();
        TRegistroC600* d = diarios->New();
        d->RegistroC601()->New();
        d->RegistroC601()->New();
        d->RegistroC610()->New();
        d->RegistroC690()->New();
        diarios->New()->RegistroC601()->New();
        const QStringList lines = Gera();
        EXPECT_EQ(errors.filter(QStringLiteral("ATO COTEPE")), c.mensagens) << int(c.perfil);
        EXPECT_EQ(Com(lines, "C601").size(), 3);
        EXPECT_EQ(Com(lines, "C510").size(), 2);
    }
}
