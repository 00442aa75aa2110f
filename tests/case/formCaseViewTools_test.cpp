// The list screen's "more" menu on the companies and on fixture cases, driven through the menu's
// entries, and the display-mode editor driven through its buttons and check list.
#include "case/case_empresa.h"
#include "case/case_view.h"
#include "case/formCaseModoExibe.h"
#include "ui/libDBControls.h"

#include <QCheckBox>
#include <QFile>
#include <QListWidget>
#include <QTest>

using namespace ordavo;
using casetest::Fixture;
using casetest::MenuItems;
using casetest::OnListScreen;
using casetest::TTestCase;

namespace {

QAction* Entry(TfrCaseView& v, const QString& name)
{
    for (QAction* a : v.PopMais->findChildren<QAction*>())
        if (a->objectName() == name) return a;
    ADD_FAILURE() << "no entry " << name.toStdString();
    return nullptr;
}

QMenu* SubMenu(QMenu* menu, const QString& caption)
{
    for (QAction* a : menu->actions())
        if (a->menu() && a->text() == caption) return a->menu();
    ADD_FAILURE() << "no sub-menu " << caption.toStdString();
    return nullptr;
}

void Click(TfrCaseView& v, const QString& name)
{
    if (QAction* a = Entry(v, name)) a->trigger();
}

// Ticks (or leaves unticked) the check box of a yes/no input dialog and confirms it.
int AnswerBool(TOvForm& form, bool ticked)
{
    auto* box = form.Form->findChild<QCheckBox*>();
    EXPECT_NE(box, nullptr);
    if (box) box->setChecked(ticked);
    return mrOk;
}

class CompanyMore : public casetest::CaseEmpresaDb {
protected:
    void AddCompanies()
    {
        Exec(QStringLiteral("INSERT INTO EMPRESA (EMP_UUID, EMP_FANTASIA, EMP_RAZAO, EMP_ATIVO) VALUES ('E2', 'BETA', 'BETA LTDA', 0)"));
        Exec(QStringLiteral("INSERT INTO EMPRESA (EMP_UUID, EMP_FANTASIA, EMP_RAZAO, EMP_ATIVO) VALUES ('E3', 'ALFA', 'ALFA LTDA', 1)"));
    }
    QStringList Listed(TfrCaseView& v)
    {
        QStringList names;
        for (int column = 0; column < v.grView->Model()->columnCount(); ++column) {
            if (v.grView->Model()->FieldNameAt(column) != QLatin1String("EMP_FANTASIA")) continue;
            for (int row = 0; row < v.grView->Model()->rowCount(); ++row)
                names << v.grView->Model()->index(row, column).data().toString();
        }
        return names;
    }
    void TearDown() override
    {
        ExportBlocked = false;
        casetest::CaseEmpresaDb::TearDown();
    }
};

TEST_F(CompanyMore, MenuHoldsTheToolsInOrder)
{
    ASSERT_TRUE(OnListScreen(*empresa, [&](TfrCaseView& v) {
        EXPECT_EQ(MenuItems(v.PopMais),
                  (QStringList{"Visualizar como Lista de Dados", "Visualizar como Grid de Imagens",
                               "Clonar/Duplicar Registro Selecionado", "Exportar/Importar", "Atualizar Consulta",
                               "Recomputar cadastro", "Estatísticas da Consulta", "Alterar Campo",
                               "Gerar relatório com documentação dos campos...",
                               "Copiar comando SQL usado para área de transferência",
                               "Gerar comando sql \"insert\" para o registro selecionado na área de transferência",
                               "Executar consulta personalizada via sql"}));
        EXPECT_EQ(MenuItems(SubMenu(v.PopMais, QStringLiteral("Exportar/Importar"))),
                  (QStringList{"Exportar registro selecionado para XML", "Exportar todos os registros na tela para XML",
                               "Exportar todos os registros na tela para CSV", "", "Importar registros de arquivo XML",
                               "Importar registros de arquivo CSV"}));
        ExportBlocked = true;
        v.ViewMenuMais();
        EXPECT_EQ(MenuItems(SubMenu(v.PopMais, QStringLiteral("Exportar/Importar"))),
                  (QStringList{"Importar registros de arquivo XML", "Importar registros de arquivo CSV"}));
        v.PopMais->popup(v.Form->mapToGlobal(QPoint(20, 20)));
        casetest::Snapshot(v.PopMais, QStringLiteral("company_more_menu.png"));
        v.PopMais->hide();
    }));
}

TEST_F(CompanyMore, CloneRefusesTheDefaultCompanyAndCopiesAnother)
{
    AddCompanies();
    ASSERT_TRUE(OnListScreen(*empresa, [&](TfrCaseView& v) {
        empresa->OpenDataset(QStringLiteral("WHERE EMP_UUID = 'IDDEFAULT'"));
        DialogTestAnswer(mrYes);
        Click(v, QStringLiteral("act_clonerecord"));
        empresa->OpenDataset(QStringLiteral("WHERE EMP_UUID = 'E3'"));
        DialogTestAnswer(mrYes);
        Click(v, QStringLiteral("act_clonerecord"));
    }));
    const QStringList shown = Dialogs();
    EXPECT_TRUE(shown.contains(QStringLiteral("Esta empresa é utilizada como \"padrão\" pelo sistema e, por isso, não "
                                              "pode ser clonada (para evitar erros)!")))
        << shown.join(u'|').toStdString();
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM EMPRESA WHERE EMP_FANTASIA = 'PADRAO'")), 1);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM EMPRESA WHERE EMP_FANTASIA = 'ALFA' AND EMP_UUID <> 'E3'")), 1);
    EXPECT_EQ(shown.last(), QStringLiteral("Registro duplicado com sucesso!\r\nO novo registro duplicado é o que está "
                                           "selecionado, pode alterá-lo para modificar o que desejar."));
}

TEST_F(CompanyMore, ChangeFieldWritesEveryListedRecordOnlyAfterTheQuestions)
{
    AddCompanies();
    ASSERT_TRUE(OnListScreen(*empresa, [&](TfrCaseView& v) {
        empresa->OpenDataset();
        // A cancelled value dialog changes nothing.
        DialogTestAnswer(mrYes);
        DialogTestAnswer(mrCancel);
        Click(v, QStringLiteral("act_editfield_EMP_ATIVO"));
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM EMPRESA WHERE EMP_ATIVO = 1")), 2);
        EXPECT_EQ(empresa->Events.back().Code, TCaseEventCode::cevEditFieldAll);
        EXPECT_EQ(empresa->Events.back().Phase, cepBefore);
        // Ticked and confirmed three times.
        DialogTestAnswer(mrYes);
        DialogTestAnswer([](TOvForm& form) { return AnswerBool(form, true); });
        DialogTestAnswer(mrYes);
        DialogTestAnswer(mrYes);
        Click(v, QStringLiteral("act_editfield_EMP_ATIVO"));
    }));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM EMPRESA WHERE EMP_ATIVO = 1")), 3);
    EXPECT_EQ(Dialogs().last(), QStringLiteral("Processo concluído!"));
    EXPECT_TRUE(Dialogs().contains(QStringLiteral("O valor do campo ATIVA será alterado para 1 em todos os registros que "
                                                  "aparecem na tela e o procedimento é irreversível!\rTem certeza que "
                                                  "deseja continuar?")));
    EXPECT_FALSE(empresa->EditingFieldAll);
}

TEST_F(CompanyMore, StatisticsCountTheRowsWithThousandSeparators)
{
    Exec(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 1233) DO BEGIN "
                        "INSERT INTO EMPRESA (EMP_UUID, EMP_FANTASIA, EMP_RAZAO, EMP_ATIVO) VALUES "
                        "('X' || :I, 'F' || :I, 'R', 1); I = I + 1; END END"));
    ASSERT_TRUE(OnListScreen(*empresa, [&](TfrCaseView& v) {
        empresa->OpenDataset();
        Click(v, QStringLiteral("act_estatisticas"));
    }));
    const QString text = Dialogs().last();
    EXPECT_TRUE(text.startsWith(QStringLiteral("TEMPO DA CONSULTA: "))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\r\n\r\nTOTAL DE REGISTROS: 1.234\r\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nTEMPO DO CONTADOR \"Ativas\": "))) << text.toStdString();
}

TEST_F(CompanyMore, FreeFilterNarrowsAndOrdersTheList)
{
    AddCompanies();
    empresa->SQL = QStringLiteral("SELECT EMPRESA.* FROM EMPRESA WHERE EMPRESA.EMP_UUID <> 'IDDEFAULT'");
    ASSERT_TRUE(OnListScreen(*empresa, [&](TfrCaseView& v) {
        empresa->OpenDataset();
        DialogTestAnswer(mrOk, QStringLiteral("WHERE EMPRESA.EMP_ATIVO = 1 OR EMPRESA.EMP_ATIVO = 0 ORDER BY EMP_RAZAO"));
        Click(v, QStringLiteral("act_searchwhere"));
        EXPECT_EQ(Listed(v), (QStringList{"ALFA", "BETA"})) << "the case's own condition stays";
        DialogTestAnswer(mrOk, QStringLiteral("WHERE EMPRESA.EMP_ATIVO = 1 ORDER BY EMP_RAZAO"));
        Click(v, QStringLiteral("act_searchwhere"));
        EXPECT_EQ(Listed(v), (QStringList{"ALFA"}));
    }));
}

TEST_F(CompanyMore, FreeFilterWritesNothing)
{
    AddCompanies();
    Exec(QStringLiteral("CREATE PROCEDURE ESCREVE RETURNS (X INTEGER) AS BEGIN "
                        "DELETE FROM EMPRESA WHERE EMP_UUID = 'E2'; X = 1; SUSPEND; END"));
    ASSERT_TRUE(OnListScreen(*empresa, [&](TfrCaseView& v) {
        empresa->OpenDataset();
        DialogTestAnswer(mrOk, QStringLiteral("WHERE EXISTS (SELECT X FROM ESCREVE) ORDER BY EMP_FANTASIA"));
        Click(v, QStringLiteral("act_searchwhere"));
        EXPECT_GT(v.grView->Model()->rowCount(), 0);
    }));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM EMPRESA WHERE EMP_UUID = 'E2'")), 1);
}

TEST_F(CompanyMore, ExportEntriesAskForTheFileAndRefuseAnEmptyList)
{
    const QString file = tmp.filePath(QStringLiteral("uma.xml"));
    ASSERT_TRUE(OnListScreen(*empresa, [&](TfrCaseView& v) {
        empresa->OpenDataset(QStringLiteral("WHERE 1 = 0"));
        Click(v, QStringLiteral("act_exportxmlitem"));
        empresa->OpenDataset();
        DialogTestAnswer(mrOk, file);
        Click(v, QStringLiteral("act_exportxmlitem"));
    }));
    EXPECT_TRUE(Dialogs().contains(QStringLiteral("Nenhum registro para exportar!")));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(f.readAll());
    EXPECT_EQ(xml.count(QStringLiteral("<record>")), 1);
    EXPECT_TRUE(xml.contains(QStringLiteral("<EMPRESA>")));
}

// ---------------------------------------------------------------------------------------------

class FixtureMore : public casetest::CaseDbTest {};

TEST_F(FixtureMore, ChangeFieldGroupsSixteenFieldsByLetter)
{
    Definition(Fixture(QStringLiteral("letras.xml")));
    CreateTableOf(QStringLiteral("letras.xml"));
    TTestCase letras(QStringLiteral("letras.xml"), &manager);
    letras.Start();
    ASSERT_TRUE(OnListScreen(letras, [&](TfrCaseView& v) {
        QMenu* menu = SubMenu(v.PopMais, QStringLiteral("Alterar Campo"));
        EXPECT_EQ(MenuItems(menu), (QStringList{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "O", "Z"}));
        EXPECT_EQ(MenuItems(SubMenu(menu, QStringLiteral("O"))), (QStringList{"Ótica", "Oeste"}));
        EXPECT_EQ(MenuItems(SubMenu(menu, QStringLiteral("B"))), (QStringList{"beta", "Bravo"}));
        // One field hidden: fifteen, listed directly in the field order.
        DisplayModeText = QStringLiteral("{LETRAS-LET_C04}");
        v.ViewMenuMais();
        menu = SubMenu(v.PopMais, QStringLiteral("Alterar Campo"));
        EXPECT_EQ(MenuItems(menu).size(), 15);
        EXPECT_EQ(MenuItems(menu).first(), QStringLiteral("Alfa"));
        EXPECT_FALSE(MenuItems(menu).contains(QStringLiteral("Zulu")));
    }));
}

TEST_F(FixtureMore, TwoKeyFieldsHaveNoRecompute)
{
    Definition(Fixture(QStringLiteral("duaschaves.xml")));
    CreateTableOf(QStringLiteral("duaschaves.xml"));
    TTestCase two(QStringLiteral("duaschaves.xml"), &manager);
    two.Start();
    ASSERT_TRUE(OnListScreen(two, [&](TfrCaseView& v) {
        EXPECT_FALSE(MenuItems(v.PopMais).contains(QStringLiteral("Recomputar cadastro")));
        EXPECT_FALSE(MenuItems(v.PopMais).contains(QStringLiteral("Visualizar como Lista de Dados")));
    }));
}

// ---------------------------------------------------------------------------------------------
// The display-mode editor

class DisplayMode : public casetest::CaseEmpresaDb {
protected:
    void SetUp() override
    {
        casetest::CaseEmpresaDb::SetUp();
        empresa->ModuleInstance = 1;
    }
    void TearDown() override
    {
        DisplayModeCompact.clear();
        casetest::CaseEmpresaDb::TearDown();
    }
    static QListWidgetItem* Item(TfrCaseModoExibe& e, const QString& key)
    {
        for (int i = 0; i < e.clCampos->count(); ++i)
            if (e.clCampos->item(i)->data(Qt::UserRole).toString() == key) return e.clCampos->item(i);
        ADD_FAILURE() << "no field " << key.toStdString();
        return nullptr;
    }
    // Runs the editor with the script; the modal result the script gives.
    static bool Edit(QString& text, const std::function<int(TfrCaseModoExibe&)>& script)
    {
        DialogTestAnswer([&](TOvForm& form) {
            auto& editor = dynamic_cast<TfrCaseModoExibe&>(form);
            editor.Form->show();
            QApplication::processEvents();
            return script(editor);
        });
        return ModoExibeEdit(text);
    }
};

TEST_F(DisplayMode, TickingAppendsAndUntickingRemovesEveryCopy)
{
    QString text = QStringLiteral("{empresa-emp_razao}x{EMPRESA-EMP_RAZAO}");
    ASSERT_TRUE(Edit(text, [&](TfrCaseModoExibe& e) {
        EXPECT_TRUE(e.lbModulos->findItems(QStringLiteral("Empresas"), Qt::MatchExactly).size() == 1);
        QListWidgetItem* razao = Item(e, QStringLiteral("{EMPRESA-EMP_RAZAO}"));
        EXPECT_EQ(razao->checkState(), Qt::Checked);
        razao->setCheckState(Qt::Unchecked);
        EXPECT_EQ(e.FModo, QStringLiteral("x"));
        Item(e, QStringLiteral("{EMPRESA-EMP_FANTASIA}"))->setCheckState(Qt::Checked);
        EXPECT_EQ(e.FModo, QStringLiteral("x{EMPRESA-EMP_FANTASIA}"));
        casetest::Snapshot(e.Form, QStringLiteral("display_mode.png"));
        return mrOk;
    }));
    EXPECT_EQ(text, QStringLiteral("x{EMPRESA-EMP_FANTASIA}"));
}

TEST_F(DisplayMode, CompleteEmptiesTheListAndCancelKeepsTheOld)
{
    QString text = QStringLiteral("{EMPRESA-EMP_RAZAO}");
    EXPECT_FALSE(Edit(text, [&](TfrCaseModoExibe& e) {
        DialogTestAnswer(mrYes);
        QTest::keyClick(e.Form, Qt::Key_F4);
        EXPECT_EQ(e.FModo, QString());
        EXPECT_EQ(Item(e, QStringLiteral("{EMPRESA-EMP_RAZAO}"))->checkState(), Qt::Unchecked);
        return mrCancel;
    }));
    EXPECT_EQ(text, QStringLiteral("{EMPRESA-EMP_RAZAO}"));
    DisplayModeCompact = QStringLiteral("{EMPRESA-EMP_OBS}");
    EXPECT_TRUE(Edit(text, [&](TfrCaseModoExibe& e) {
        DialogTestAnswer(mrYes);
        e.btCompacto->click();
        return mrOk;
    }));
    EXPECT_EQ(text, QStringLiteral("{EMPRESA-EMP_OBS}"));
}

TEST_F(DisplayMode, PresetFileRoundTripAndAFailedWriteIsReported)
{
    const QString file = tmp.filePath(QStringLiteral("modo.txt"));
    const QString bad = tmp.filePath(QStringLiteral("sem/pasta/modo.txt"));
    QString text = QStringLiteral("{EMPRESA-EMP_RAZAO}{EMPRESA-EMP_OBS}");
    ASSERT_TRUE(Edit(text, [&](TfrCaseModoExibe& e) {
        DialogTestAnswer(mrOk, file);
        QTest::keyClick(e.Form, Qt::Key_F6);
        DialogTestAnswer(mrOk, bad);
        e.btSalvaArquivo->click();
        e.FModo.clear();
        DialogTestAnswer(mrOk, file);
        e.btAbreArquivo->click();
        EXPECT_EQ(Item(e, QStringLiteral("{EMPRESA-EMP_RAZAO}"))->checkState(), Qt::Checked);
        return mrOk;
    }));
    EXPECT_TRUE(text.startsWith(QStringLiteral("{EMPRESA-EMP_RAZAO}{EMPRESA-EMP_OBS}"))) << text.toStdString();
    const QStringList shown = Dialogs();
    EXPECT_TRUE(shown.contains(QStringLiteral("Arquivo \"") + file + QStringLiteral("\" salvo com sucesso!")));
    EXPECT_TRUE(shown.contains(QStringLiteral("A gravação do arquivo \"") + bad + QStringLiteral("\" falhou!")));
    EXPECT_TRUE(shown.contains(QStringLiteral("Arquivo \"") + file + QStringLiteral("\" lido com sucesso!")));
}

TEST_F(DisplayMode, SavedListHidesTheFieldFromTheScreens)
{
    DisplayModeText.clear();
    ASSERT_TRUE(Edit(DisplayModeText, [&](TfrCaseModoExibe& e) {
        Item(e, QStringLiteral("{EMPRESA-EMP_RAZAO}"))->setCheckState(Qt::Checked);
        return mrOk;
    }));
    EXPECT_FALSE(empresa->FieldByName(QStringLiteral("EMP_RAZAO"))->GetActive());
    EXPECT_TRUE(empresa->FieldByName(QStringLiteral("EMP_FANTASIA"))->GetActive());
}

} // namespace
