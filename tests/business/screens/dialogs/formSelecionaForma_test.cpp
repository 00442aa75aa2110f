// The payment-form choice driven on its real controls: the search narrows the list (a bound
// parameter), Enter on an empty list goes back to the search field, Enter on a row returns its
// key, cancel returns nothing; only the normal and courtesy forms with the flag.
#include "business/entities/sales/sales_db.h"

#include "business/screens/dialogs/formPDVAbre.h"
#include "case/case_view.h"
#include "platform/data/SQLQuery.h"
#include "ui/libDBControls.h"
#include "ui/libDialogs.h"

#include <QApplication>

using namespace ordavo;

namespace {

class SelecionaFormaTest : public casetest::SalesDbTest {
protected:
    void SetUp() override
    {
        casetest::SalesDbTest::SetUp();
        SetDBMainManager(db.Manager.get());
        pix = AddForma(QStringLiteral("PIX LOJA"));
        cortesia = AddForma(QStringLiteral("CORTESIA DA CASA"), {{QStringLiteral("FOR_TIPO"), QStringLiteral("itemCortesia")}});
        cheque = AddForma(QStringLiteral("CHEQUE"), {{QStringLiteral("FOR_TIPO"), QStringLiteral("itemCheque")}});
        AddForma(QStringLiteral("PIX ANTIGO"), {{QStringLiteral("FOR_ATIVO"), QStringLiteral("0")}});
    }
    static QStringList Names(TFormSelecionaForma& f)
    {
        QStringList names;
        for (f.Query->First(); !f.Query->Eof(); f.Query->Next()) names << f.Query->FieldByName(QStringLiteral("FOR_NOME")).AsString();
        f.Query->First();
        names.sort();
        return names;
    }
    QString pix, cortesia, cheque;
};

TEST_F(SelecionaFormaTest, SearchNarrowsAndEnterReturnsTheRow)
{
    QStringList listed, searched;
    bool focusBack = false;
    DialogTestAnswer([&](TOvForm& form) {
        auto& f = dynamic_cast<TFormSelecionaForma&>(form);
        listed = Names(f);
        // a search with no match empties the list; Enter there goes back to the search field
        DialogTestSetValue(form, QStringLiteral("edBusca"), QStringLiteral("ZZZ' OR ''='"));
        EXPECT_TRUE(f.EditKeyDown(Qt::Key_Return));
        EXPECT_TRUE(f.Query->IsEmpty());
        form.Form->show();
        f.Grade->setFocus();
        EXPECT_TRUE(f.GridKeyDown(Qt::Key_Return));
        focusBack = form.GetControl(QStringLiteral("edBusca"))->hasFocus() || QApplication::focusWidget() == nullptr;
        DialogTestSetValue(form, QStringLiteral("edBusca"), QStringLiteral("PIX"));
        f.EditKeyDown(Qt::Key_Return);
        searched = Names(f);
        casetest::Snapshot(form.Form, QStringLiteral("seleciona_forma.png"));
        return mrOk;
    });
    QString chave;
    EXPECT_TRUE(TFormSelecionaForma::Execute(false, chave));
    EXPECT_TRUE(listed.contains(QStringLiteral("CHEQUE")));
    EXPECT_FALSE(listed.contains(QStringLiteral("PIX ANTIGO")));
    EXPECT_EQ(searched, QStringList{QStringLiteral("PIX LOJA")});
    EXPECT_TRUE(focusBack);
    EXPECT_EQ(chave, pix);
}

TEST_F(SelecionaFormaTest, NormalAndCourtesyOnlyAndCancel)
{
    QStringList listed;
    DialogTestAnswer([&](TOvForm& form) {
        listed = Names(dynamic_cast<TFormSelecionaForma&>(form));
        return mrCancel;
    });
    QString chave = QStringLiteral("antes");
    EXPECT_FALSE(TFormSelecionaForma::Execute(true, chave));
    EXPECT_TRUE(chave.isEmpty());
    EXPECT_TRUE(listed.contains(QStringLiteral("CORTESIA DA CASA")));
    EXPECT_FALSE(listed.contains(QStringLiteral("CHEQUE")));
}

} // namespace
