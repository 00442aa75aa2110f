// The business segments: the current segment from the company's stored text, the segment
// questions, the main window's module filter, the captions and the segment of a new database.
#include "support/temp_install.h"

#include "core/libfiles.h"
#include "core/libinifile.h"
#include "core/uniSegmentos.h"

using namespace ordavo;
using G = TGestaoSegmento;

namespace {

class SegmentosTest : public testsupport::TempInstall {
protected:
    void TearDown() override
    {
        seg_setatual(G::gsCasaNoturna);
        SetSegmentoEscolha({});
        testsupport::TempInstall::TearDown();
    }
};

constexpr int kCount = 18;

TEST_F(SegmentosTest, TheStoredIdentifierGivesTheSegment)
{
    const std::pair<const char*, G> cases[] = {
        {"gsponto", G::gsPonto}, {"GSFROTA", G::gsFrota}, {"gsVidracaria", G::gsVidracaria},
        {"", G::gsCasaNoturna},  {"gsVarejo", G::gsCasaNoturna},
    };
    for (const auto& [text, segmento] : cases) {
        seg_setatual(G::gsImobiliaria);
        seg_setatual(QString::fromLatin1(text));
        EXPECT_EQ(seg_atual(), segmento) << text;
    }
}

TEST_F(SegmentosTest, QuestionsPerSegment)
{
    // The segments (by ordinal) for which each question is true.
    struct Case {
        const char* Name;
        bool (*Question)();
        std::vector<G> True;
    };
    const std::vector<G> todosMenosPonto = [] {
        std::vector<G> list;
        for (int i = 0; i < kCount; ++i)
            if (G(i) != G::gsPonto) list.push_back(G(i));
        return list;
    }();
    const std::vector<G> comercio{G::gsCasaNoturna, G::gsComercio,  G::gsConfeitaria,     G::gsDistribuidora,
                                  G::gsLanchonete,  G::gsLocacao,   G::gsLojaInformatica, G::gsOficina,
                                  G::gsPadaria,     G::gsPizzaria,  G::gsServicos,        G::gsVidracaria};
    std::vector<G> comercioFrota = comercio;
    comercioFrota.insert(comercioFrota.end(), {G::gsFretamento, G::gsFrota});
    std::vector<G> comercioFretamento = comercio;
    comercioFretamento.push_back(G::gsFretamento);
    const Case cases[] = {
        {"seg_pessoa", seg_pessoa, todosMenosPonto},
        {"seg_caixa", seg_caixa, todosMenosPonto},
        {"seg_boleto", seg_boleto, todosMenosPonto},
        {"seg_formapaga", seg_formapaga, todosMenosPonto},
        {"seg_comercio", seg_comercio, comercio},
        {"seg_mdfe", seg_mdfe, comercio},
        {"seg_nfe", seg_nfe, comercioFretamento},
        {"seg_comerciofrota", seg_comerciofrota, comercioFrota},
        {"seg_compartilhapessoa", seg_compartilhapessoa, comercioFrota},
        {"seg_alimentacao", seg_alimentacao,
         {G::gsCasaNoturna, G::gsConfeitaria, G::gsLanchonete, G::gsPadaria, G::gsPizzaria}},
        {"seg_balanca", seg_balanca,
         {G::gsCasaNoturna, G::gsComercio, G::gsConfeitaria, G::gsLanchonete, G::gsPadaria, G::gsPizzaria}},
        {"seg_contrato", seg_contrato,
         {G::gsCobrancas, G::gsFretamento, G::gsImobiliaria, G::gsLojaInformatica, G::gsMensalidades, G::gsOficina,
          G::gsServicos}},
        {"seg_nfse", seg_nfse,
         {G::gsComercio, G::gsFretamento, G::gsImobiliaria, G::gsLocacao, G::gsLojaInformatica, G::gsOficina,
          G::gsServicos, G::gsVidracaria}},
        {"seg_fiscal", seg_fiscal, [&] {
             std::vector<G> list = comercioFretamento;
             list.push_back(G::gsImobiliaria);
             return list;
         }()},
        {"seg_ibpt", seg_ibpt, [&] {
             std::vector<G> list = comercioFretamento;
             list.push_back(G::gsImobiliaria);
             return list;
         }()},
        {"seg_assistencia", seg_assistencia, {G::gsLojaInformatica, G::gsOficina, G::gsServicos}},
        {"seg_transporte", seg_transporte, {G::gsFretamento, G::gsFrota}},
        {"seg_repasse", seg_repasse, {G::gsCobrancas, G::gsImobiliaria}},
        {"seg_cte", seg_cte, {G::gsFretamento}},
        {"seg_ponto", seg_ponto, {G::gsPonto}},
        {"seg_festa", seg_festa, {G::gsConfeitaria}},
        {"seg_sempre", seg_sempre, [] {
             std::vector<G> list;
             for (int i = 0; i < kCount; ++i) list.push_back(G(i));
             return list;
         }()},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < kCount; ++i) {
            seg_setatual(G(i));
            const bool expected = std::find(c.True.begin(), c.True.end(), G(i)) != c.True.end();
            EXPECT_EQ(c.Question(), expected) << c.Name << " in " << seg_caption(G(i)).toStdString();
        }
    }
}

TEST_F(SegmentosTest, ModuleFilter)
{
    seg_setatual(G::gsPonto);
    QString present;
    for (char16_t code = u'T'; code <= u'k'; ++code)
        if (seg_modulo(QChar(code))) present += QChar(code);
    EXPECT_EQ(present, QStringLiteral("Z[\\]j")); // the time-clock modules and the one always there

    for (int i = 0; i < kCount; ++i) {
        seg_setatual(G(i));
        SCOPED_TRACE(seg_caption(G(i)).toStdString());
        EXPECT_FALSE(seg_modulo(u'h'));
        EXPECT_FALSE(seg_modulo(u'_'));
        EXPECT_TRUE(seg_modulo(u'Z'));
        EXPECT_FALSE(seg_modulo(u'S'));
        EXPECT_FALSE(seg_modulo(u'l'));
        EXPECT_EQ(seg_modulo(u'`'), seg_assistencia());
        EXPECT_EQ(seg_modulo(u'V'), seg_fiscal());
    }
}

TEST_F(SegmentosTest, CaptionsAndTheServicedObject)
{
    EXPECT_EQ(seg_caption(G::gsVidracaria), QStringLiteral("VIDRAÇARIAS"));
    EXPECT_EQ(seg_fromcaption(QStringLiteral("GESTÃO DE FROTA")), G::gsFrota);
    EXPECT_EQ(seg_fromcaption(QStringLiteral("gestão de frota")), G::gsComercio); // exact match only
    EXPECT_EQ(seg_fromcaption(QStringLiteral("GESTAO DE FROTA")), G::gsComercio);
    EXPECT_EQ(seg_captiontoid(QStringLiteral("PIZZARIAS")), QStringLiteral("gsPizzaria"));
    for (int i = 0; i < kCount; ++i) {
        seg_setatual(G(i));
        EXPECT_EQ(seg_fromcaption(seg_caption(G(i))), G(i));
        EXPECT_EQ(seg_nomeequipamento(), G(i) == G::gsOficina ? QStringLiteral("veículo") : QStringLiteral("equipamento"));
    }
}

TEST_F(SegmentosTest, ChoiceListsTheCaptionsInOrderWithTheirIdentifiers)
{
    QString caption, prompt;
    QStringList captions, ids;
    QString answer = QStringLiteral("gsPizzaria");
    SetSegmentoEscolha([&](const QString& c, const QString& p, const QString& def, const QStringList& i,
                           const QStringList& k, QString& result) {
        caption = c;
        prompt = p;
        captions = i;
        ids = k;
        EXPECT_TRUE(def.isEmpty());
        result = answer;
        return !answer.isEmpty();
    });
    QString id = QStringLiteral("antigo");
    EXPECT_TRUE(seg_selecionar(id));
    EXPECT_EQ(id, QStringLiteral("gsPizzaria"));
    EXPECT_EQ(caption, QStringLiteral("Criar Nova Empresa"));
    EXPECT_EQ(prompt, QStringLiteral("Selecione o Segmento:"));
    ASSERT_EQ(captions.size(), kCount);
    ASSERT_EQ(ids.size(), kCount);
    EXPECT_EQ(captions.first(), QStringLiteral("ADEGAS E DISTRIBUIDORAS"));
    EXPECT_EQ(captions.last(), QStringLiteral("VIDRAÇARIAS"));
    for (int i = 0; i < kCount; ++i) EXPECT_EQ(ids[i], seg_captiontoid(captions[i]));

    answer.clear();
    id = QStringLiteral("antigo");
    EXPECT_FALSE(seg_selecionar(id));
    EXPECT_TRUE(id.isEmpty());
}

TEST_F(SegmentosTest, NewDatabaseSegmentFromTheInstallerFileElseTheChoice)
{
    int asked = 0;
    SetSegmentoEscolha([&](const QString&, const QString&, const QString&, const QStringList&, const QStringList&,
                           QString& result) {
        ++asked;
        result = QStringLiteral("gsOficina");
        return true;
    });
    EXPECT_EQ(seg_novobanco(), QStringLiteral("gsOficina")); // no file
    EXPECT_EQ(asked, 1);
    IniSaveString(QStringLiteral("segmento.ini"), QStringLiteral("PADRAO"), QStringLiteral("segmento"),
                  QStringLiteral(" gsPizzaria "));
    EXPECT_EQ(seg_novobanco(), QStringLiteral("gsPizzaria"));
    EXPECT_EQ(asked, 1);
    IniSaveString(QStringLiteral("segmento.ini"), QStringLiteral("PADRAO"), QStringLiteral("segmento"),
                  QStringLiteral("  "));
    EXPECT_EQ(seg_novobanco(), QStringLiteral("gsOficina")); // a blank key is no answer
    EXPECT_EQ(asked, 2);
}

} // namespace
