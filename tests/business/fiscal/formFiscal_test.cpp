// The fiscal module screen: the buttons each business segment sees, the NF-e button opening the
// NF-e / NFC-e list, the buttons of records not in this version, and Esc. Pictures of the screen
// in two segments are written for a person to look at (ORDAVO_SCREENSHOT names the folder).
#include "business/fiscal/files/formFiscal.h"
#include "case/case_support.h"
#include "case/case_view.h"
#include "core/uniSegmentos.h"
#include "nfe_db.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTest>

using namespace ordavo;

namespace {

const QString kIndisponivel = QStringLiteral("Este módulo ainda não está disponível nesta versão do sistema!");

// The current segment for one test, put back after it.
class SegmentoDoTeste {
public:
    explicit SegmentoDoTeste(TGestaoSegmento s) : FAnterior(seg_atual()) { seg_setatual(s); }
    ~SegmentoDoTeste() { seg_setatual(FAnterior); }

private:
    TGestaoSegmento FAnterior;
};

class TelaFiscal : public casetest::CaseInstall {
protected:
    // Opens the screen in the segment and runs `acao` on it while it is shown.
    void NaTela(TGestaoSegmento segmento, const std::function<void(TfrFiscal&)>& acao)
    {
        SegmentoDoTeste s(segmento);
        TfrFiscal tela;
        bool abriu = false;
        DialogTestAnswer([&](TOvForm&) {
            abriu = true;
            tela.Form->resize(640, 400);
            tela.Form->show();
            QApplication::processEvents();
            acao(tela);
            return mrCancel;
        });
        tela.Execute();
        EXPECT_TRUE(abriu);
    }
    static QStringList Visiveis(TfrFiscal& tela) { return casetest::ShownButtons(tela.pnBotoes); }
};

TEST_F(TelaFiscal, ButtonsFollowTheBusinessSegment)
{
    using S = TGestaoSegmento;
    const QString pasta = qEnvironmentVariable("ORDAVO_SCREENSHOT", tmp.filePath(QStringLiteral("screenshots")));
    ASSERT_TRUE(QDir().mkpath(pasta));
    const struct {
        S segmento;
        QStringList botoes;
        const char* imagem;
    } casos[] = {
        {S::gsImobiliaria, {"NFS-e", "DIMOB", "Carnê Leão"}, "fiscal-imobiliaria.png"},
        {S::gsFretamento, {"NF-e / NFC-e", "CT-e OS", "NFS-e", "SPED Fiscal", "Distribuição de DF-e"}, "fiscal-fretamento.png"},
        {S::gsComercio, {"NF-e / NFC-e", "NFS-e", "MDF-e", "SPED Fiscal", "SINTEGRA", "Distribuição de DF-e"}, nullptr},
        {S::gsPadaria, {"NF-e / NFC-e", "MDF-e", "SPED Fiscal", "SINTEGRA", "Distribuição de DF-e"}, nullptr},
        {S::gsFrota, {"SPED Fiscal", "Distribuição de DF-e"}, nullptr},
        {S::gsPonto, {}, nullptr},
        {S::gsMensalidades, {}, nullptr},
    };
    for (const auto& c : casos) {
        NaTela(c.segmento, [&](TfrFiscal& tela) {
            EXPECT_EQ(Visiveis(tela), c.botoes) << seg_caption(c.segmento).toStdString();
            if (c.imagem) { EXPECT_TRUE(tela.Form->grab().save(pasta + u'/' + QString::fromLatin1(c.imagem))); }
        });
    }
}

TEST_F(TelaFiscal, RecordsNotInThisVersionSayItAndOpenNothing)
{
    NaTela(TGestaoSegmento::gsComercio, [&](TfrFiscal& tela) {
        for (QPushButton* b : {tela.btCTe.data(), tela.btNFSe.data(), tela.btMDFe.data(), tela.btDIMOB.data(),
                               tela.btSPED.data(), tela.btCarneLeao.data(), tela.btDfeDist.data()})
            b->click();
    });
    // the screen itself and one message per button
    const QList<TDialogShown> vistos = DialogTestShown();
    ASSERT_EQ(vistos.size(), 8);
    for (int i = 1; i < vistos.size(); ++i) EXPECT_EQ(vistos[i].Message, kIndisponivel);
}

TEST_F(TelaFiscal, EscClosesTheScreen)
{
    NaTela(TGestaoSegmento::gsComercio, [&](TfrFiscal& tela) {
        QApplication::setActiveWindow(tela.Form);
        tela.btNFe->setFocus();
        QTest::keyClick(tela.btNFe, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_FALSE(tela.Form->isVisible());
        EXPECT_EQ(tela.Form->result(), mrCancel);
    });
}

class TelaFiscalNfe : public nfetest::NfeDbTest {
protected:
    void TearDown() override
    {
        // the global record started on this test's database starts again on the next one's
        TCaseNfe& global = CaseNfe();
        global.SetDataObject(nullptr);
        global.Started = false;
        global.Fields.clear();
        global.Actions.clear();
        global.Reports.clear();
        global.Searches.clear();
        global.Subdetails.clear();
        NfeDbTest::TearDown();
    }
};

TEST_F(TelaFiscalNfe, NfeButtonOpensTheNoteList)
{
    SegmentoDoTeste s(TGestaoSegmento::gsComercio);
    TfrFiscal tela;
    TCaseForm* lista = nullptr;
    DialogTestAnswer([&](TOvForm&) {
        tela.Form->show();
        DialogTestAnswer([&](TOvForm& form) {
            if (auto* v = dynamic_cast<TfrCaseView*>(&form)) lista = v->Case();
            return mrCancel;
        });
        tela.btNFe->click();
        return mrCancel;
    });
    tela.Execute();
    EXPECT_EQ(lista, &CaseNfe());
}

} // namespace
