// The permission editor on a user being edited: the search lists only the matching categories,
// ticking and unticking rewrite USU_PERM at once, the reset frees everything, and the built-in
// users show only the warning.
#include "business/entities/people/usuario_db.h"
#include "business/screens/dialogs/formUsuPermissao.h"
#include "case/case_view.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace ordavo;

namespace {

class PermissaoTest : public usuariotest::UsuarioDbTest {
protected:
    void SetUp() override
    {
        usuariotest::UsuarioDbTest::SetUp();
        seg_setatual(TGestaoSegmento::gsComercio);
        AddUser(QStringLiteral("U1"), QStringLiteral("ANA"), usuariotest::Sha512(QStringLiteral("ANA1")),
                QStringLiteral("{TEF-CANCELA}{AJU-GLOBAL}{tef-cancela}"));
        Usuario().Start();
        Usuario().CreateListPermissions();
    }
    void Edit(const QString& key)
    {
        Usuario().OpenDataset(QStringLiteral("WHERE USU_UUID = ") + DBQuotedStr(key));
        ASSERT_TRUE(Usuario().DataObject()->Edit());
        frame = std::make_unique<TfrUsuPermissao>();
        frame->resize(900, 500);
        frame->Caso = &Usuario();
        frame->Start();
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    }
    void TearDown() override
    {
        frame.reset();
        if (Usuario().DataObject()) Usuario().DataObject()->Cancel();
        usuariotest::UsuarioDbTest::TearDown();
    }
    QStringList Categories()
    {
        QStringList list;
        for (int i = 0; i < frame->lbCategory->count(); ++i) list << frame->lbCategory->item(i)->text();
        return list;
    }
    QListWidgetItem* Item(const QString& key)
    {
        for (int i = 0; i < frame->clPermission->count(); ++i)
            if (frame->clPermission->item(i)->data(Qt::UserRole).toString().startsWith(key + u'|'))
                return frame->clPermission->item(i);
        return nullptr;
    }
    void Choose(const QString& category)
    {
        const auto found = frame->lbCategory->findItems(category, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << category.toStdString();
        const QRect r = frame->lbCategory->visualItemRect(found.first());
        QTest::mouseClick(frame->lbCategory->viewport(), Qt::LeftButton, {}, r.center());
    }
    void Click(QListWidgetItem* item)
    {
        // the tick box sits at the left of the row
        const QRect r = frame->clPermission->visualItemRect(item);
        QTest::mouseClick(frame->clPermission->viewport(), Qt::LeftButton, {}, QPoint(r.left() + 8, r.center().y()));
    }
    QString Perm() { return Usuario().GetValueStr(QStringLiteral("USU_PERM")); }

    std::unique_ptr<TfrUsuPermissao> frame;
};

TEST_F(PermissaoTest, SearchListsOnlyMatchingCategories)
{
    ASSERT_NO_FATAL_FAILURE(Edit(QStringLiteral("U1")));
    EXPECT_GT(Categories().size(), 4);
    QTest::keyClicks(frame->edBuscaPerm, QStringLiteral("cancela"));
    QTest::mouseClick(frame->btFiltro, Qt::LeftButton);
    const QStringList found = Categories();
    ASSERT_FALSE(found.isEmpty());
    for (const QString& category : found) {
        bool matches = false;
        for (const auto& e : Usuario().AccessList)
            if (e->Category == category && TfrUsuPermissao::InFilter(QStringLiteral("cancela"), *e)) matches = true;
        EXPECT_TRUE(matches) << category.toStdString();
    }
    EXPECT_TRUE(found.contains(QStringLiteral("TEF")));
    EXPECT_FALSE(found.contains(QStringLiteral("Documentos")));
    // the listed entries of a category are only the matching ones
    Choose(QStringLiteral("TEF"));
    ASSERT_NE(Item(QStringLiteral("{TEF-CANCELA}")), nullptr);
    EXPECT_EQ(Item(QStringLiteral("{TEF-CONFIGURA}")), nullptr);
}

TEST_F(PermissaoTest, TickingAndUntickingRewriteTheKeys)
{
    ASSERT_NO_FATAL_FAILURE(Edit(QStringLiteral("U1")));
    Choose(QStringLiteral("TEF"));
    QListWidgetItem* cancela = Item(QStringLiteral("{TEF-CANCELA}"));
    QListWidgetItem* configura = Item(QStringLiteral("{TEF-CONFIGURA}"));
    ASSERT_TRUE(cancela && configura);
    EXPECT_EQ(cancela->checkState(), Qt::Checked);
    EXPECT_EQ(configura->checkState(), Qt::Unchecked);
    casetest::Snapshot(frame.get(), QStringLiteral("permissoes.png"));

    Click(cancela); // stored twice, in two letter cases: both go
    EXPECT_EQ(Perm(), QStringLiteral("{AJU-GLOBAL}"));
    Click(configura);
    EXPECT_EQ(Perm(), QStringLiteral("{AJU-GLOBAL}{TEF-CONFIGURA}"));

    QTest::mouseClick(frame->btReset, Qt::LeftButton);
    EXPECT_EQ(Perm(), QString());
    Choose(QStringLiteral("TEF"));
    for (int i = 0; i < frame->clPermission->count(); ++i)
        EXPECT_EQ(frame->clPermission->item(i)->checkState(), Qt::Unchecked);
}

TEST_F(PermissaoTest, BuiltInUsersShowOnlyTheWarning)
{
    for (const char* key : {"IDDEFAULT", "QZUNKREV"}) {
        SCOPED_TRACE(key);
        ASSERT_NO_FATAL_FAILURE(Edit(QString::fromLatin1(key)));
        EXPECT_TRUE(frame->lbAviso->isVisible());
        EXPECT_EQ(frame->lbAviso->text(),
                  QStringLiteral("O usuário administrador criado pelo sistema deve ter acesso completo a todas as "
                                 "funções, por isso você não poderá alterar suas permissões!"));
        EXPECT_FALSE(frame->lbCategory->isVisible());
        EXPECT_FALSE(frame->clPermission->isVisible());
        EXPECT_FALSE(frame->btReset->isVisible());
        if (QLatin1String(key) == QLatin1String("IDDEFAULT"))
            casetest::Snapshot(frame.get(), QStringLiteral("permissoes_padrao.png"));
        frame.reset();
        Usuario().DataObject()->Cancel();
    }
}

} // namespace
