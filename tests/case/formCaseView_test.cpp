// The list screen over real cases: the companies of the installation and a small definition of
// postings with every kind of panel, on an embedded database, driven through its widgets.
#include "case/case_empresa.h"
#include "case/case_view.h"
#include "case/formCaseInput.h"
#include "case/formCaseSearch.h"
#include "case/formViewSearch.h"
#include "core/libcrypt.h"
#include "core/libfiles.h"
#include "ui/libInterface.h"
#include "platform/base/FormatSettings.h"
#include "ui/libPanelGrid.h"
#include "case/libCaseDashboard.h"
#include "core/libDB.h"
#include "core/libDBQuery.h"
#include "core/libinifile.h"
#include "ui/libControls.h"
#include "ui/libDBControls.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QImage>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTest>
#include "support/test_paths.h"

using namespace ordavo;
using casetest::Fixture;
using casetest::OnListScreen;
using casetest::ShownButtons;

namespace {

QStringList VisibleTitles(TDBGrid* grid)
{
    QStringList titles;
    for (int i = 0; i < grid->ColumnCount(); ++i) {
        const int c = grid->ColumnAt(i);
        if (grid->ColumnVisible(c)) titles << grid->ColumnTitle(c);
    }
    return titles;
}

QStringList Texts(QWidget* container)
{
    QStringList texts;
    for (auto* l : container->findChildren<QLabel*>()) texts << l->text();
    return texts;
}

// ---------------------------------------------------------------------------------------------
// The companies

class CompanyList : public casetest::CaseEmpresaDb {};

TEST_F(CompanyList, ShowsTheDefinitionButtonsCountsAndColours)
{
    ASSERT_TRUE(OnListScreen(*empresa, [&](TfrCaseView& v) {
        EXPECT_EQ(v.Form->windowTitle(), QStringLiteral("Empresas"));
        EXPECT_EQ(v.pnTitle->Caption, QStringLiteral("Empresas"));
        EXPECT_EQ(ShownButtons(v.pnButtons), (QStringList{"PESQUISA F2", "ADICIONA F3", "ALTERA F4", "EXCLUI F5",
                                                          "IMPRIME F6", "FECHA ESC"}));
        EXPECT_EQ(VisibleTitles(v.grView), (QStringList{"Nome Fantasia", "Ativa", "Razão Social", "CNPJ"}));
        // the other list columns wait in the column chooser
        QStringList hidden;
        for (const auto& c : v.PopGrid()->Columns)
            if (!c->Visible) hidden << c->FieldName;
        EXPECT_TRUE(hidden.contains(QStringLiteral("EMP_UUID")));
        EXPECT_TRUE(hidden.contains(QStringLiteral("EMP_DOCIE")));
        EXPECT_EQ(ShownButtons(v.sbSearch), (QStringList{"Ativas (1)", "Inativas (0)"}));
        EXPECT_TRUE(v.btAviso->isHidden()) << "no alert searches";
        EXPECT_FALSE(v.btPesquisaRapida->isHidden());
        EXPECT_TRUE(v.pnSearch->isHidden());
        EXPECT_FALSE(v.pnLegend->isHidden());
        EXPECT_EQ(Texts(v.pnLegend), QStringList{"Inativa"});
        EXPECT_TRUE(v.btDashboard->isHidden()) << "no dashboard file";
        EXPECT_EQ(v.nbDados->currentWidget(), v.npLista);
    }));

    Exec(QStringLiteral("INSERT INTO EMPRESA (EMP_UUID, EMP_FANTASIA, EMP_RAZAO, EMP_ATIVO) "
                        "VALUES ('Z1', 'ZETA', 'ZETA LTDA', 0)"));
    empresa->OpenDataset(QString(), QStringLiteral("ORDER BY EMP_FANTASIA"));
    ASSERT_TRUE(OnListScreen(*empresa, [&](TfrCaseView& v) {
        EXPECT_EQ(ShownButtons(v.sbSearch), (QStringList{"Ativas (1)", "Inativas (1)"}));
        EXPECT_TRUE(v.pnMsg->isHidden()) << "the list has records";
        QColor back, font;
        ASSERT_EQ(v.grView->Model()->rowCount(), 2);
        EXPECT_FALSE(v.GetColorFromConditionsAt(0, back, font)) << "PADRAO is active";
        ASSERT_TRUE(v.GetColorFromConditionsAt(1, back, font));
        QLabel* legend = v.pnLegend->findChild<QLabel*>();
        ASSERT_NE(legend, nullptr);
        EXPECT_EQ(back, legend->palette().color(QPalette::Window)) << "the row in the legend's colour";
        // the inactive companies' button lists them
        QTest::mouseClick(v.sbSearch->findChild<TBCButton*>(QStringLiteral("search_INATIVAS")), Qt::LeftButton);
        EXPECT_EQ(v.lbVisualSQL->text(), QStringLiteral("Pesquisa: Inativas"));
        EXPECT_EQ(empresa->GetValueStr(QStringLiteral("EMP_FANTASIA")), QStringLiteral("ZETA"));
        v.btPesquisaRapidaClick();
        casetest::Snapshot(v.Form, QStringLiteral("empresas.png"));
    }));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

TEST_F(CompanyList, TypingALetterOrDigitOpensTheQuickSearch)
{
    struct Case {
        Qt::Key Key;
        QString Text; // typed
        bool Opens;
    };
    const Case cases[] = {{Qt::Key_A, QStringLiteral("a"), true},
                          {Qt::Key_7, QStringLiteral("7"), true},
                          {Qt::Key_Ccedilla, QStringLiteral("ç"), false},
                          {Qt::Key_Space, QStringLiteral(" "), false},
                          {Qt::Key_Minus, QStringLiteral("-"), false}};
    for (const Case& c : cases) {
        QString held;
        const int before = int(DialogTestShown().size());
        ASSERT_TRUE(OnListScreen(*empresa, [&](TfrCaseView& v) {
            DialogTestAnswer([&](TOvForm& form) {
                held = form.GetValueStr(QStringLiteral("ctinput"));
                return mrCancel;
            });
            QTest::sendKeyEvent(QTest::Click, v.grView, c.Key, c.Text, Qt::NoModifier);
        }));
        const auto shown = DialogTestShown();
        const bool opened = shown.size() > before + 1 && shown[before + 1].Caption == QStringLiteral("Pesquisa Rápida");
        EXPECT_EQ(opened, c.Opens) << c.Text.toStdString();
        if (c.Opens) {
            EXPECT_EQ(held, c.Text);
        }
        DialogTestEnd();
        DialogTestBegin();
    }
}

TEST_F(CompanyList, QuickSearchFiltersAndDescribesTheList)
{
    Exec(QStringLiteral("INSERT INTO EMPRESA (EMP_UUID, EMP_FANTASIA, EMP_RAZAO, EMP_ATIVO) "
                        "VALUES ('Z1', 'ZETA', 'ZETA LTDA', 0)"));
    ASSERT_TRUE(OnListScreen(*empresa, [&](TfrCaseView& v) {
        DialogTestAnswer(mrOk, QStringLiteral("zet"));
        QTest::keyClick(v.grView, Qt::Key_Z);
        EXPECT_EQ(v.lbVisualSQL->text(), QStringLiteral("Pesquisa rápida por \"zet\""));
        EXPECT_EQ(v.grView->Model()->rowCount(), 1);
        EXPECT_EQ(empresa->GetValueStr(QStringLiteral("EMP_FANTASIA")), QStringLiteral("ZETA"));
    }));
}

// ---------------------------------------------------------------------------------------------
// A definition with every panel

class PostingList : public casetest::CaseDbTest {
protected:
    void SetUp() override
    {
        casetest::CaseDbTest::SetUp();
        Exec(QStringLiteral("CREATE TABLE LISTA (LIS_ID VARCHAR(38) NOT NULL PRIMARY KEY, LIS_NOME VARCHAR(60), "
                            "LIS_VALOR NUMERIC(18,2), LIS_ATIVO SMALLINT, LIS_FOTO BLOB SUB_TYPE 0, LIS_OBS VARCHAR(60))"));
        Exec(QStringLiteral("INSERT INTO LISTA VALUES ('L1', 'ALUGUEL', 250, 1, NULL, NULL)"));
        Exec(QStringLiteral("INSERT INTO LISTA VALUES ('L2', 'LUZ', 100, 0, NULL, NULL)"));
        Exec(QStringLiteral("INSERT INTO LISTA VALUES ('L3', 'AGUA', 40, 1, NULL, NULL)"));
        Definition(Fixture(QStringLiteral("lista.xml")));
        Definition(Fixture(QStringLiteral("lista_dash.xml")));
        lista = std::make_unique<casetest::TTestCase>(QStringLiteral("lista.xml"), &manager);
        lista->Start();
        lista->OpenDataset(QString(), QStringLiteral("ORDER BY LIS_ID"));
    }
    void TearDown() override
    {
        lista.reset();
        casetest::CaseDbTest::TearDown();
    }
    QStringList Phases(TCaseEventCode code) const
    {
        QStringList r;
        for (int p : lista->Phases(code)) r << QString::number(p);
        return r;
    }
    std::unique_ptr<casetest::TTestCase> lista;
};

TEST_F(PostingList, BuildsActionsNoticesMenusAndTotals)
{
    ASSERT_TRUE(OnListScreen(*lista, [&](TfrCaseView& v) {
        // the dashboard's button has a picture only
        EXPECT_EQ(ShownButtons(v.pnButtons), (QStringList{"PESQUISA F2", "ADICIONA F3", "EXCLUI F5", "IMPRIME F6",
                                                          "AÇÃO F7", "FECHA ESC", ""}));
        EXPECT_EQ(ShownButtons(v.pnActionsInside), QStringList{"Marcar"});
        EXPECT_EQ(v.pnActionsInside->findChild<TBCButton*>()->toolTip(), QStringLiteral("Marca o lançamento"));
        EXPECT_EQ(casetest::MenuItems(v.PopAcao), QStringList{"Arquivar"});
        EXPECT_EQ(casetest::MenuItems(v.PopImprime), QStringList{"Ficha"});
        EXPECT_FALSE(v.btAviso->isHidden());
        EXPECT_EQ(v.btAviso->text(), QStringLiteral("AVISOS (1)"));
        EXPECT_EQ(casetest::MenuItems(v.PopAviso), QStringList{"Acima de 100 (1)"});
        EXPECT_EQ(ShownButtons(v.sbSearch), QStringList{"Ativos (2)"});
        // the totals under the visible columns: a count, a sum, nothing under the flag
        EXPECT_FALSE(v.pnTotais->isHidden());
        EXPECT_EQ(Texts(v.pnTotais), (QStringList{"3", "390", "-"}));
        EXPECT_EQ(v.pnTotais->findChildren<QLabel*>()[1]->toolTip(), QStringLiteral("Soma do campo Valor: 390"));

        // F4 without the edit button, and a double click, edit nothing
        QTest::keyClick(v.grView, Qt::Key_F4);
        QTest::mouseDClick(v.grView->viewport(), Qt::LeftButton, {}, v.grView->visualRect(v.grView->Model()->index(0, 0)).center());
        EXPECT_TRUE(lista->Phases(TCaseEventCode::cevEdit).isEmpty());

        // the top action: its events, then the counts again
        Exec(QStringLiteral("UPDATE LISTA SET LIS_ATIVO = 1"));
        QTest::mouseClick(v.pnActionsInside->findChild<TBCButton*>(QStringLiteral("action_MARCAR")), Qt::LeftButton);
        EXPECT_EQ(Phases(TCaseEventCode::cevAction), (QStringList{"0", "1"}));
        EXPECT_EQ(ShownButtons(v.sbSearch), QStringList{"Ativos (3)"});

        // a rapid search narrows the list and the totals
        QTest::mouseClick(v.sbSearch->findChild<TBCButton*>(QStringLiteral("search_ATIVOS")), Qt::LeftButton);
        EXPECT_EQ(v.lbVisualSQL->text(), QStringLiteral("Pesquisa: Ativos"));
        EXPECT_EQ(Texts(v.pnTotais), (QStringList{"3", "390", "-"}));

        // two rows selected: the sub-totals of those rows
        v.grView->selectRow(0);
        EXPECT_TRUE(v.pnSubTotais->isHidden());
        v.grView->selectionModel()->select(v.grView->Model()->index(2, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
        EXPECT_FALSE(v.pnSubTotais->isHidden());
        EXPECT_EQ(Texts(v.pnSubTotais), (QStringList{"2", "290", "-"}));
        // the actions of the screen get the selected rows; the selection stays
        const auto marks = lista->GetSelectedRecords();
        ASSERT_EQ(marks.size(), 2);
        EXPECT_EQ(v.grView->selectionModel()->selectedRows().size(), 2);
        lista->DataObject()->ReadDataset()->GotoBookmark(marks[1]);
        EXPECT_EQ(lista->GetKeyValue(), QStringLiteral("L3"));
        casetest::Snapshot(v.Form, QStringLiteral("lancamentos.png"));
    }));
    EXPECT_TRUE(lista->GetSelectedRecords().isEmpty()) << "no list screen open";
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

// Ten thousand 3-decimal amounts whose sum has more digits than a double carries: the totals row
// shows exactly what the database's SUM gives (and its 2-decimal rounding for money).
class AmountList : public casetest::CaseDbTest {
protected:
    void SetUp() override
    {
        casetest::CaseDbTest::SetUp();
        Exec(QStringLiteral("CREATE TABLE QUANTIA (QUA_ID INTEGER NOT NULL PRIMARY KEY, QUA_PESO NUMERIC(18,3), "
                            "QUA_VALOR NUMERIC(18,3))"));
        Exec(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 10000) DO BEGIN "
                            "INSERT INTO QUANTIA VALUES (:I, 987654321.098 + MOD(:I, 7) * 0.001, "
                            "987654321.093 + MOD(:I, 11) * 0.001); I = I + 1; END END"));
        Definition(Fixture(QStringLiteral("quantias.xml")));
        quantias = std::make_unique<casetest::TTestCase>(QStringLiteral("quantias.xml"), &manager);
        quantias->Start();
        quantias->OpenDataset();
    }
    void TearDown() override
    {
        quantias.reset();
        casetest::CaseDbTest::TearDown();
    }
    // A decimal text of the database ("-1234.5") as the screen writes it ("-1.234,5").
    static QString Shown(const QString& decimal)
    {
        const auto& fs = platform::DefaultFormatSettings();
        QString whole = decimal.section(u'.', 0, 0);
        const QString fraction = decimal.section(u'.', 1);
        const bool negative = whole.startsWith(u'-');
        if (negative) whole.remove(0, 1);
        for (qsizetype i = whole.size() - 3; i > 0; i -= 3) whole.insert(i, fs.ThousandSeparator);
        return (negative ? QStringLiteral("-") : QString()) + whole +
               (fraction.isEmpty() ? QString() : fs.DecimalSeparator + fraction);
    }
    QString Sql(const QString& sql) { return DBGetValueString(db.Manager.get(), sql); }
    std::unique_ptr<casetest::TTestCase> quantias;
};

TEST_F(AmountList, TotalsOfTenThousandRowsAreTheDatabaseSums)
{
    const QString peso = Sql(QStringLiteral("SELECT CAST(SUM(QUA_PESO) AS VARCHAR(40)) FROM QUANTIA"));
    const QString valor = Sql(QStringLiteral("SELECT CAST(CAST(SUM(QUA_VALOR) AS NUMERIC(18,2)) AS VARCHAR(40)) FROM QUANTIA"));
    ASSERT_EQ(peso, QStringLiteral("9876543211009.998"));
    QStringList totals;
    ASSERT_TRUE(OnListScreen(*quantias, [&](TfrCaseView& v) { totals = Texts(v.pnTotais); }));
    EXPECT_EQ(totals, (QStringList{QStringLiteral("10000"), Shown(peso),
                                   platform::DefaultFormatSettings().CurrencyString + u' ' + Shown(valor)}));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

TEST_F(PostingList, DashboardButtonAndPanelStateSurviveReopening)
{
    ASSERT_NE(lista->DashBoard, nullptr);
    EXPECT_EQ(lista->DashBoard->ActiveCount(), 2);
    const QString file = QStringLiteral("view_LISTA.ini");
    ASSERT_TRUE(OnListScreen(*lista, [&](TfrCaseView& v) {
        EXPECT_FALSE(v.btDashboard->isHidden());
        EXPECT_TRUE(v.pnDashBoard->isHidden()) << "hidden until asked for";
        QTest::mouseClick(v.btDashboard, Qt::LeftButton);
        EXPECT_FALSE(v.pnDashBoard->isHidden());
        auto* value = v.pnDashBoard->findChild<QLabel*>(QStringLiteral("lbValor_TOTAL"));
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->text(), QStringLiteral("R$ 390,00"));
        EXPECT_EQ(v.pnDashBoard->findChild<QLabel*>(QStringLiteral("lbPeriodo_ATIVOS"))->text(), QStringLiteral("Hoje"));
        casetest::Snapshot(v.Form, QStringLiteral("lancamentos_dashboard.png"));
    }));
    EXPECT_TRUE(IniLoadBool(file, QStringLiteral("dashboard"), QStringLiteral("visualizar"), false));
    ASSERT_TRUE(OnListScreen(*lista, [&](TfrCaseView& v) {
        EXPECT_FALSE(v.pnDashBoard->isHidden()) << "shown again";
        QTest::mouseClick(v.btDashboard, Qt::LeftButton);
        EXPECT_TRUE(v.pnDashBoard->isHidden());
    }));
    EXPECT_FALSE(IniLoadBool(file, QStringLiteral("dashboard"), QStringLiteral("visualizar"), true));
    // no dashboards on the list screens while the main window says so
    DashBoardDisabled = true;
    ASSERT_TRUE(OnListScreen(*lista, [&](TfrCaseView& v) { EXPECT_TRUE(v.btDashboard->isHidden()); }));
    DashBoardDisabled = false;
}

TEST_F(PostingList, PhotoPageShowsMiniaturesOfThePictures)
{
    QImage picture(60, 40, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    Exec(QStringLiteral("UPDATE LISTA SET LIS_FOTO = x'") + QString::fromLatin1(png.toHex()) +
         QStringLiteral("' WHERE LIS_ID = 'L1'"));
    lista->OpenDataset(QString(), QStringLiteral("ORDER BY LIS_ID"));
    IniSaveInteger(QStringLiteral("view_LISTA.ini"), QStringLiteral("note"), QStringLiteral("activepage"), 0);
    const QString mini = FileDirTemp() + QStringLiteral("LISTA_L1_mini.png");
    const QString full = FileDirTemp() + QStringLiteral("LISTA_L1.png");
    ASSERT_TRUE(OnListScreen(*lista, [&](TfrCaseView& v) {
        EXPECT_EQ(v.nbDados->currentWidget(), v.npFotos) << "the page kept in view_LISTA.ini";
        ASSERT_NE(v.PanelGrid(), nullptr);
        v.PanelGrid()->grab();
        EXPECT_TRUE(QFile::exists(mini));
        EXPECT_EQ(lista->GetKeyValue(), QStringLiteral("L1")) << "drawing puts the cursor back";
        casetest::Snapshot(v.Form, QStringLiteral("lancamentos_fotos.png"));
    }));
    // an existing miniature is taken as it is
    lista->OpenDataset(QStringLiteral("WHERE LIS_ID = 'L1'"));
    QFile::remove(full);
    EXPECT_EQ(lista->MiniatureImageFile(200, QStringLiteral("mini"), QString(), 1.5), mini);
    EXPECT_FALSE(QFile::exists(full));
    lista->DeleteMiniatureImageFile(QStringLiteral("mini"));
    EXPECT_FALSE(QFile::exists(mini));
    // no picture, no miniature
    lista->OpenDataset(QStringLiteral("WHERE LIS_ID = 'L3'"));
    EXPECT_TRUE(lista->MiniatureImageFile(200, QStringLiteral("mini"), QString(), 1.5).isEmpty());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

// A long list read as it is shown: the photo grid and the list read the rows they show, not the
// whole list; reaching the last record reads the rest.
TEST_F(PostingList, PhotoGridOfALongListOpens)
{
    Exec(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 30000) DO BEGIN "
                        "INSERT INTO LISTA (LIS_ID, LIS_NOME, LIS_VALOR, LIS_ATIVO) VALUES ('X' || :I, 'ITEM ' || :I, "
                        "1, 1); I = I + 1; END END"));
    IniSaveInteger(QStringLiteral("view_LISTA.ini"), QStringLiteral("note"), QStringLiteral("activepage"), 0);
    lista->OpenDataset();
    ASSERT_TRUE(OnListScreen(*lista, [&](TfrCaseView& v) {
        ASSERT_NE(v.PanelGrid(), nullptr);
        v.PanelGrid()->grab();
        EXPECT_LT(v.grView->Model()->rowCount(), 1000);
        EXPECT_EQ(v.grView->Model()->rowCount(), lista->DataObject()->ReadDataset()->FetchedRecordCount());
        QTest::keyClick(v.PanelGrid(), Qt::Key_End);
        EXPECT_EQ(v.grView->Model()->rowCount(), 30003);
        EXPECT_EQ(lista->DataObject()->ReadDataset()->RecNo(), 30003);
        v.PanelGrid()->grab();
    }));
}

// A double click on a photo acts as "ALTERA F4" on that photo's record.
TEST_F(PostingList, DoubleClickOnAPhotoEditsItsRecord)
{
    IniSaveInteger(QStringLiteral("view_LISTA.ini"), QStringLiteral("note"), QStringLiteral("activepage"), 0);
    lista->VISIBLEBUTTONS.Include(TCaseFormButton::cfbEdit);
    QString edited;
    ASSERT_TRUE(OnListScreen(*lista, [&](TfrCaseView& v) {
        TOvPanelGrid* grid = v.PanelGrid();
        ASSERT_NE(grid, nullptr);
        ASSERT_GE(grid->ColCount(), 2);
        grid->grab();
        DialogTestAnswer([&](TOvForm&) {
            edited = lista->GetKeyValue();
            return mrCancel;
        });
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(1, 0).center());
    }));
    EXPECT_EQ(edited, QStringLiteral("L2"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

// Maximising or restoring the window loads the saved column layout again.
TEST_F(PostingList, WindowStateChangeLoadsTheColumnLayoutAgain)
{
    int restored = 0;
    ASSERT_TRUE(OnListScreen(*lista, [&](TfrCaseView& v) {
        const int column = v.grView->ColumnAt(0);
        const int saved = v.grView->ColumnWidth(column);
        v.PopGrid()->SaveGrid();
        v.grView->SetColumnWidth(column, saved + 77);
        v.Form->setWindowState(v.Form->windowState() ^ Qt::WindowMaximized);
        QApplication::processEvents();
        restored = v.grView->ColumnWidth(column) - saved;
    }));
    EXPECT_EQ(restored, 0);
}

TEST_F(PostingList, DiscountPromptNamesWhatItAsksFor)
{
    struct Case {
        QString DisplayName;
        QString Caption;
    };
    const Case cases[] = {{QStringLiteral("Observação"), QStringLiteral("VALOR")},
                          {QStringLiteral("Desconto Concedido"), QStringLiteral("DESCONTO")},
                          {QStringLiteral("Desconto ou Acréscimo"), QStringLiteral("ACRÉSCIMO")}};
    lista->OpenDataset(QStringLiteral("WHERE LIS_ID = 'L1'"));
    for (const Case& c : cases) {
        lista->FieldByName(QStringLiteral("LIS_VALOR"))->DISPLAYNAME = c.DisplayName;
        DialogTestAnswer(mrCancel);
        CalcDescAcre(*lista, QStringLiteral("LIS_VALOR"), QStringLiteral("LIS_VALOR"));
        EXPECT_EQ(DialogTestShown().last().Caption.toUpper(), c.Caption) << c.DisplayName.toStdString();
    }
    EXPECT_EQ(lista->GetValueFloat(QStringLiteral("LIS_VALOR")), 250) << "cancelled: unchanged";
}

// ---------------------------------------------------------------------------------------------
// Title clicks, on a list in memory

class TitleClicks : public casetest::CaseInstall {
protected:
    void SetUp() override
    {
        casetest::CaseInstall::SetUp();
        ASSERT_TRUE(QFile::copy(Fixture(QStringLiteral("lista.xml")), FileDirEstrutura() + QStringLiteral("lista.xml")));
        lista = std::make_unique<casetest::TTestCase>(QStringLiteral("lista.xml"), &fake);
        lista->Start();
        auto object = std::make_unique<casetest::MemDataObject>(std::vector<casetest::Column>{
            {QStringLiteral("LIS_ID"), platform::data::TFieldType::ftString, 38},
            {QStringLiteral("LIS_NOME"), platform::data::TFieldType::ftString, 60},
            {QStringLiteral("LIS_ATIVO"), platform::data::TFieldType::ftInteger, 0}});
        // "Valor" is worked out on the list, not read
        object->Read.Close();
        object->Read.CreateField(QStringLiteral("LIS_VALOR"), platform::data::TFieldType::ftFloat, 0,
                                 platform::data::TFieldKind::fkCalculated);
        object->Read.Open();
        object->Read.AppendRecord({QStringLiteral("L1"), QStringLiteral("A"), 1});
        object->SetSql(QStringLiteral("SELECT LISTA.* FROM LISTA"));
        lista->SetDataObject(std::move(object));
    }
    casetest::FakeManager fake;
    std::unique_ptr<casetest::TTestCase> lista;
};

TEST_F(TitleClicks, AlternateTheOrderOfTheClickedColumn)
{
    struct Case {
        QString Start;          // order before the clicks
        QStringList Clicks;     // column titles
        QString Order;          // the ORDER BY clause after them
    };
    const Case cases[] = {
        {QString(), {"Nome"}, "ORDER BY LIS_NOME"},
        {QString(), {"Nome", "Nome"}, "ORDER BY LIS_NOME DESC"},
        {QString(), {"Nome", "Nome", "Nome"}, "ORDER BY LIS_NOME"},
        {QString(), {"Nome", "Ativo"}, "ORDER BY LIS_ATIVO"},
        {"ORDER BY LIS_NOME, LIS_ATIVO", {"Nome"}, "ORDER BY LIS_NOME"},
        {"ORDER BY LIS_NOME DESC", {"Nome"}, "ORDER BY LIS_NOME"},
        {"ORDER BY LIS_NOME", {"Valor"}, "ORDER BY LIS_NOME"},
    };
    for (const Case& c : cases) {
        lista->DataObject()->SetSql(QStringLiteral("SELECT LISTA.* FROM LISTA ") + c.Start);
        ASSERT_TRUE(OnListScreen(*lista, [&](TfrCaseView& v) {
            for (const QString& title : c.Clicks) {
                int column = -1;
                for (int i = 0; i < v.grView->ColumnCount(); ++i)
                    if (v.grView->ColumnTitle(i) == title) column = i;
                ASSERT_GE(column, 0) << title.toStdString();
                const QHeaderView* header = v.grView->horizontalHeader();
                QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                                  QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
            }
        }));
        const auto select = DBExtractSQL(lista->DataObject()->GetSql());
        ASSERT_NE(select, nullptr);
        EXPECT_EQ(select->OrderClause.trimmed(), c.Order) << c.Clicks.join(u',').toStdString() << " from "
                                                           << c.Start.toStdString();
    }
}

// ---------------------------------------------------------------------------------------------
// The dashboard file

class DashBoardFile : public casetest::CaseInstall {
protected:
    QString Write(const QString& name, const QByteArray& text)
    {
        const QString path = tmp.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return path;
    }
};

TEST_F(DashBoardFile, ReadsItemsUntilTheFirstOtherNode)
{
    TDashBoardCards board;
    board.LoadFromXML(Fixture(QStringLiteral("lista_dash.xml")));
    ASSERT_EQ(board.Items.size(), 2u) << "the comment ends the list";
    const TDashBoardItem& total = *board.Items[0];
    EXPECT_EQ(total.ID, QStringLiteral("TOTAL"));
    EXPECT_EQ(total.Nome, QStringLiteral("Valor lançado"));
    EXPECT_EQ(total.Formato, TDashFormato::dfMoeda);
    EXPECT_EQ(total.Color, TDashColor::dcGreen) << "identifiers in any letter case";
    EXPECT_EQ(total.SqlConsulta, QStringLiteral("SELECT SUM(LIS_VALOR) FROM LISTA WHERE LIS_VALOR > 0"));
    EXPECT_EQ(board.Items[1]->Tipo, TDashTipo::dtTotal) << "\"grafbar\" is no identifier";
    EXPECT_EQ(board.ActiveCount(), 2);
    board.Items[1]->Visible = false;
    EXPECT_EQ(board.ActiveCount(), 1);

    // another root leaves the items as they were
    board.LoadFromXML(Write(QStringLiteral("painel.xml"), "<PAINEL><ITEMS><ITEM><ID>X</ID></ITEM></ITEMS></PAINEL>"));
    EXPECT_EQ(board.Items.size(), 2u);
    board.LoadFromXML(Write(QStringLiteral("d.xml"), "<dashboard><items><item><TIPO>DTGRAFBAR</TIPO><SQLCONSULTA>"
                                                     "A[#LB#]B [#MENOR#] C</SQLCONSULTA></item></items></dashboard>"));
    ASSERT_EQ(board.Items.size(), 1u);
    EXPECT_EQ(board.Items[0]->Tipo, TDashTipo::dtGrafBar);
    EXPECT_EQ(board.Items[0]->SqlConsulta, QStringLiteral("A\r\nB < C"));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(DashBoardFile, RefusesDocumentTypesAndHugeFiles)
{
    TDashBoardCards board;
    board.LoadFromXML(Fixture(QStringLiteral("lista_dash.xml")));
    board.LoadFromXML(Write(QStringLiteral("dtd.xml"),
                            "<?xml version=\"1.0\"?><!DOCTYPE DASHBOARD [<!ENTITY x \"SELECT 1\">]>"
                            "<DASHBOARD><ITEMS><ITEM><SQLCONSULTA>&x;</SQLCONSULTA></ITEM></ITEMS></DASHBOARD>"));
    EXPECT_EQ(board.Items.size(), 2u) << "nothing read";
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("DTD"))) << errors[0].toStdString();
    board.LoadFromXML(Write(QStringLiteral("big.xml"), "<DASHBOARD>" + QByteArray(DashBoardMaxFileSize, ' ') +
                                                           "</DASHBOARD>"));
    EXPECT_EQ(board.Items.size(), 2u);
    EXPECT_EQ(errors.size(), 2);
}

} // namespace

namespace {

// ---------------------------------------------------------------------------------------------
// The record picker

class CompanyPicker : public casetest::CaseEmpresaDb {};

TEST_F(CompanyPicker, EnterSearchesThenChoosesTheRow)
{
    Exec(QStringLiteral("INSERT INTO EMPRESA (EMP_UUID, EMP_FANTASIA, EMP_RAZAO, EMP_ATIVO) "
                        "VALUES ('Z1', 'ZETA', 'ZETA LTDA', 0)"));
    Exec(QStringLiteral("INSERT INTO EMPRESA (EMP_UUID, EMP_FANTASIA, EMP_RAZAO, EMP_ATIVO) "
                        "VALUES ('Z2', 'ZEBU', 'ZEBU LTDA', 1)"));
    empresa->OpenDataset(QString(), QStringLiteral("ORDER BY EMP_FANTASIA"));
    QStringList titles;
    int rows = -1;
    int closedWith = -1;
    DialogTestAnswer([&](TOvForm& form) {
        auto* picker = dynamic_cast<TFormViewSearch*>(&form);
        if (!picker) return mrCancel;
        form.Form->show();
        for (int i = 0; i < picker->grGrid->ColumnCount(); ++i) titles << picker->grGrid->ColumnTitle(i);
        picker->edBusca->setFocus();
        QTest::keyClicks(picker->edBusca, QStringLiteral("ze"));
        QTest::keyClick(picker->edBusca, Qt::Key_Return);
        rows = picker->grGrid->Model()->rowCount();
        picker->grGrid->setFocus();
        picker->grGrid->selectRow(0);
        QTest::keyClick(picker->grGrid, Qt::Key_Return);
        closedWith = form.Form->result();
        return closedWith;
    });
    EXPECT_TRUE(empresa->ExecuteViewSearch(QStringLiteral("Empresas"), QStringLiteral("EMP_FANTASIA;EMP_DOCCNPJ;NADA;"),
                                           QStringLiteral("AND EMPRESA.EMP_ATIVO = 1")));
    EXPECT_EQ(titles, (QStringList{"Nome Fantasia", "CNPJ"}));
    EXPECT_EQ(rows, 1) << "ZETA is inactive";
    EXPECT_EQ(closedWith, mrOk);
    EXPECT_EQ(empresa->GetValueStr(QStringLiteral("EMP_FANTASIA")), QStringLiteral("ZEBU")) << "the chosen record";

    DialogTestAnswer(mrCancel);
    EXPECT_FALSE(empresa->ExecuteViewSearch(QStringLiteral("Empresas"), QStringLiteral("EMP_FANTASIA")));
}

} // namespace

namespace {

// ---------------------------------------------------------------------------------------------
// The companies through the screens only

class CompanyScreens : public casetest::CaseEmpresaDb {
protected:
    static TfrCaseInput& ShownInput(TOvForm& form)
    {
        auto& screen = dynamic_cast<TfrCaseInput&>(form);
        screen.Form->show();
        QApplication::setActiveWindow(screen.Form);
        EXPECT_TRUE(QTest::qWaitForWindowActive(screen.Form));
        return screen;
    }
    void Type(const QString& field, const QString& text)
    {
        auto* edit = qobject_cast<QLineEdit*>(empresa->FieldByName(field)->ControlInput.data());
        ASSERT_NE(edit, nullptr) << field.toStdString();
        empresa->FieldByName(field)->SetControlInputFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    static void Key(TOvForm& form, Qt::Key key)
    {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : form.Form.data();
        QTest::keyPress(target, key);
        QTest::keyRelease(form.Form.data(), key);
    }
    static int Shown(const QString& caption)
    {
        int n = 0;
        for (const auto& d : DialogTestShown())
            if (d.Caption == caption) ++n;
        return n;
    }
    // The trade names listed, in grid order.
    static QStringList Listed(TfrCaseView& v)
    {
        QStringList names;
        for (int column = 0; column < v.grView->Model()->columnCount(); ++column) {
            if (v.grView->Model()->FieldNameAt(column) != QLatin1String("EMP_FANTASIA")) continue;
            for (int row = 0; row < v.grView->Model()->rowCount(); ++row)
                names << v.grView->Model()->index(row, column).data().toString();
        }
        return names;
    }
    void SelectRow(TfrCaseView& v, const QString& fantasia)
    {
        const int row = int(Listed(v).indexOf(fantasia));
        ASSERT_GE(row, 0) << fantasia.toStdString();
        v.grView->selectRow(row);
        ASSERT_EQ(empresa->GetValueStr(QStringLiteral("EMP_FANTASIA")), fantasia);
    }
};

TEST_F(CompanyScreens, AddAlterAndRemoveACompany)
{
    ASSERT_TRUE(OnListScreen(*empresa, [&](TfrCaseView& v) {
        // F3: the edit screen; a first F2 misses the name
        DialogTestAnswer([&](TOvForm& form) {
            ShownInput(form);
            Key(form, Qt::Key_F2);
            Type(QStringLiteral("EMP_FANTASIA"), QStringLiteral("acme"));
            Type(QStringLiteral("EMP_RAZAO"), QStringLiteral("acme comercio ltda"));
            auto* segment = qobject_cast<QComboBox*>(empresa->FieldByName(QStringLiteral("EMP_SEGMENTO"))->ControlInput.data());
            segment->setFocus();
            QTest::keyClick(segment, Qt::Key_Down);
            Key(form, Qt::Key_F2);
            return form.Form->result();
        });
        QTest::keyClick(v.grView, Qt::Key_F3);
        EXPECT_EQ(ShownButtons(v.sbSearch), (QStringList{"Ativas (2)", "Inativas (0)"}));
        EXPECT_TRUE(v.pnMsg->isHidden());
        SelectRow(v, QStringLiteral("ACME"));

        // F4 alters it
        DialogTestAnswer([&](TOvForm& form) {
            ShownInput(form);
            Type(QStringLiteral("EMP_FANTASIA"), QStringLiteral("acme matriz"));
            Key(form, Qt::Key_F2);
            return form.Form->result();
        });
        QApplication::setActiveWindow(v.Form);
        QTest::keyClick(v.grView, Qt::Key_F4);
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM EMPRESA WHERE EMP_FANTASIA = 'ACME MATRIZ'")), 1);

        // F5 asks, and removes it
        SelectRow(v, QStringLiteral("ACME MATRIZ"));
        DialogTestAnswer(mrYes);
        QTest::keyClick(v.grView, Qt::Key_F5);
        EXPECT_EQ(ShownButtons(v.sbSearch), (QStringList{"Ativas (1)", "Inativas (0)"}));
    }));
    EXPECT_EQ(Shown(QStringLiteral("Cadastro de Empresas")), 2);
    QStringList messages;
    for (const auto& d : DialogTestShown())
        if (d.Kind >= 0) messages << d.Message;
    EXPECT_EQ(messages, (QStringList{"É necessário preencher o campo Nome Fantasia!", "Deseja remover este registro?"}));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM EMPRESA")), 1);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

TEST_F(CompanyScreens, AddClickedTwiceQuicklyOpensOneEditScreen)
{
    ASSERT_TRUE(OnListScreen(*empresa, [&](TfrCaseView& v) {
        DialogTestAnswer([&](TOvForm&) {
            // the second click arrives while the first one's edit screen is open
            QTest::mouseClick(v.btAdiciona, Qt::LeftButton);
            return mrCancel;
        });
        QTest::mouseClick(v.btAdiciona, Qt::LeftButton);
    }));
    EXPECT_EQ(Shown(QStringLiteral("Cadastro de Empresas")), 1);
    QList<int> inserts;
    for (const auto& e : empresa->Events)
        if (e.Code == TCaseEventCode::cevInsert) inserts << e.Phase;
    EXPECT_EQ(inserts, (QList<int>{0, 1}));
}

// The search dialog: the clause and the description of the filled rows, and the search kept for
// the next opening of the list.
TEST_F(CompanyScreens, SearchDialogFiltersDescribesAndKeepsTheSearch)
{
    for (const char* row : {"('A1', 'ACME', 1)", "('A2', 'ACME NORTE', 0)", "('B1', 'BETA', 1)"})
        Exec(QStringLiteral("INSERT INTO EMPRESA (EMP_UUID, EMP_FANTASIA, EMP_ATIVO) VALUES ") + QString::fromUtf8(row));
    TCaseField* fantasia = empresa->FieldByName(QStringLiteral("EMP_FANTASIA"));
    TCaseField* ativa = empresa->FieldByName(QStringLiteral("EMP_ATIVO"));
    QString title, where;
    QStringList listed;
    ASSERT_TRUE(OnListScreen(*empresa, [&](TfrCaseView& v) {
        DialogTestAnswer([&](TOvForm& form) {
            auto& search = dynamic_cast<TfrCaseSearch&>(form);
            search.Form->show();
            title = search.Form->windowTitle();
            QTest::keyClicks(fantasia->ControlSearch, QStringLiteral("ACME"));
            auto* sim = qobject_cast<QAbstractButton*>(ativa->ControlSearchFrom.data());
            EXPECT_EQ(sim->text(), QStringLiteral("SIM"));
            QApplication::processEvents();
            QTest::mouseClick(sim, Qt::LeftButton, {}, QPoint(8, sim->height() / 2));
            EXPECT_TRUE(sim->isChecked());
            search.ckSalvaPesquisa->setChecked(true);
            // Captions wider than their 200-pixel column end in "…:", whole in the tooltip.
            QStringList elided;
            for (auto* label : search.Form->findChildren<QLabel*>()) {
                if (!label->objectName().startsWith(QLatin1String("lbSearch_"))) continue;
                EXPECT_EQ(label->width(), 200);
                EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
                    << label->toolTip().toStdString();
                if (label->text() != label->toolTip() + u':') {
                    EXPECT_TRUE(label->text().endsWith(QStringLiteral("…:"))) << label->text().toStdString();
                    elided << label->toolTip();
                }
            }
            EXPECT_TRUE(elided.contains(QStringLiteral("Inscrição Estadual do Substituto Tributário")))
                << elided.join(u'|').toStdString();
            EXPECT_FALSE(elided.contains(QStringLiteral("Nome Fantasia")));
            casetest::Snapshot(search.Form, QStringLiteral("empresas_pesquisa.png"));
            return mrOk;
        });
        QTest::keyClick(v.grView, Qt::Key_F2);
        where = empresa->GetSearchHolder()->Screen->FWhere;
        EXPECT_EQ(v.lbVisualSQL->text(), QStringLiteral("Pesquisa: Nome Fantasia CONTÉM ACME e Ativa = SIM"));
        listed = Listed(v);
    }));
    EXPECT_EQ(title, QStringLiteral("Pesquisa de Empresas"));
    EXPECT_EQ(where, QStringLiteral(" WHERE ") + fantasia->GetSearchWhere() + QStringLiteral(" AND ") +
                         ativa->GetSearchWhere());
    EXPECT_EQ(listed, QStringList{"ACME"});
    const QString ini = QStringLiteral("autosearch.ini");
    EXPECT_TRUE(IniLoadBool(ini, QStringLiteral("EMPRESA"), QStringLiteral("SALVAR"), false));
    EXPECT_FALSE(IniValueExists(ini, QStringLiteral("EMPRESA"), QStringLiteral("SQL"))) << "no SQL is kept";
    EXPECT_EQ(IniLoadString(ini, QStringLiteral("EMPRESA"), QStringLiteral("EMP_FANTASIA_1"), QString()),
              QStringLiteral("ACME"));

    // the next opening of the list applies the same filter, from a dialog built anew
    empresa->GetSearchHolder()->Finish();
    empresa->OpenDataset();
    listed.clear();
    ASSERT_TRUE(OnListScreen(*empresa, [&](TfrCaseView& v) {
        listed = Listed(v);
    }));
    EXPECT_EQ(listed, QStringList{"ACME"});
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

// What the file holds only fills the search controls: a clause written in it is never run, and a
// value cannot change the statement.
TEST_F(CompanyScreens, KeptSearchRunsNoSqlFromTheFile)
{
    Exec(QStringLiteral("INSERT INTO EMPRESA (EMP_UUID, EMP_FANTASIA, EMP_ATIVO) VALUES ('B1', 'BETA', 1)"));
    const QString ini = QStringLiteral("autosearch.ini");
    IniSaveBool(ini, QStringLiteral("EMPRESA"), QStringLiteral("SALVAR"), true);
    IniSaveString(ini, QStringLiteral("EMPRESA"), QStringLiteral("SQL"),
                  EncryptDouble(QStringLiteral(" WHERE EMP_FANTASIA = 'BETA'") + QString(40, u' ')));
    struct Case {
        QString Value; // kept for Nome Fantasia
        QStringList Listed;
    };
    const Case cases[] = {{QString(), {"BETA", "PADRAO"}},
                          {QStringLiteral("x' OR '1'='1"), {}},
                          {QStringLiteral("pad"), {"PADRAO"}}};
    for (const Case& c : cases) {
        IniSaveString(ini, QStringLiteral("EMPRESA"), QStringLiteral("EMP_FANTASIA_1"), c.Value);
        empresa->GetSearchHolder()->Finish();
        empresa->OpenDataset(QString(), QStringLiteral("ORDER BY EMP_FANTASIA"));
        QStringList listed;
        ASSERT_TRUE(OnListScreen(*empresa, [&](TfrCaseView& v) {
            listed = Listed(v);
        }));
        listed.sort();
        EXPECT_EQ(listed, c.Listed) << c.Value.toStdString();
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

} // namespace

namespace {

// ---------------------------------------------------------------------------------------------
// Pictures for a person to look at: the program's company list and its search dialog, with the
// installation's icons and theme. Disabled in the ordinary runs; scripts/screenshot-case runs it
// under Xvfb with ORDAVO_SCREENSHOT naming the folder.

class CaseScreenshot : public casetest::CaseEmpresaDb {
protected:
    void SetUp() override
    {
        casetest::CaseEmpresaDb::SetUp();
        const QString pictures = testsupport::SourceDir() + QStringLiteral("/install/Imagens/");
        for (const QString& name : QDir(pictures).entryList(QDir::Files))
            QFile::copy(pictures + name, FileDirImagens() + name);
        ApplyTheme().LoadThemeFromFile();
        ApplyTheme().StartTheme();
    }
    void TearDown() override
    {
        ApplyTheme().EndTheme();
        casetest::CaseEmpresaDb::TearDown();
    }
};

TEST_F(CaseScreenshot, DISABLED_ScreenshotCompanyListAndSearch)
{
    const char* rows[] = {"('E1', 'ANALIA MODAS', 'ANALIA MODAS LTDA', 1, '11222333000181')",
                          "('E2', 'BAZAR SANTANA', 'BAZAR SANTANA ME', 1, '04252011000110')",
                          "('E3', 'CASA DO PAO', 'PANIFICADORA CASA DO PAO LTDA', 0, '33000167000101')"};
    for (const char* row : rows)
        Exec(QStringLiteral("INSERT INTO EMPRESA (EMP_UUID, EMP_FANTASIA, EMP_RAZAO, EMP_ATIVO, EMP_DOCCNPJ) VALUES ") +
             QString::fromUtf8(row));
    empresa->OpenDataset(QString(), QStringLiteral("ORDER BY EMP_FANTASIA"));
    ASSERT_TRUE(OnListScreen(*empresa, [&](TfrCaseView& v) {
        v.Form->resize(1024, 768);
        QApplication::setActiveWindow(v.Form);
        QTest::qWait(300);
        casetest::Snapshot(v.Form, QStringLiteral("empresas-lista.png"));
        DialogTestAnswer([&](TOvForm& form) {
            form.Form->show();
            QApplication::setActiveWindow(form.Form);
            QTest::keyClicks(empresa->FieldByName(QStringLiteral("EMP_FANTASIA"))->ControlSearch, QStringLiteral("CASA"));
            QTest::qWait(300);
            casetest::Snapshot(form.Form, QStringLiteral("empresas-pesquisa.png"));
            return mrCancel;
        });
        QTest::keyClick(v.grView, Qt::Key_F2);
    }));
}

} // namespace
