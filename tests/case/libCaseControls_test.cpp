// The controls a field builds for the edit screen and the search dialog, its search condition
// and description, and its help text.
#include "case/case_support.h"
#include "case/formCaseInput.h"
#include "core/libsystem.h"
#include "platform/base/Exceptions.h"
#include "ui/libForms.h"
#include "ui/libInterface.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <functional>

using namespace ordavo;
using platform::data::TFieldType;

namespace {

class CaseControlsTest : public casetest::CaseInstall {
protected:
    void SetUp() override
    {
        casetest::CaseInstall::SetUp();
        c.ID = QStringLiteral("CLIENTE");
        c.FORMNAME = QStringLiteral("Clientes");
        c.Manager = &manager;
        auto object = std::make_unique<casetest::MemDataObject>(std::vector<casetest::Column>{
            {"CLI_NOME", TFieldType::ftString, 40},
            {"CLI_ATIVO", TFieldType::ftString, 1},
            {"CLI_VALOR", TFieldType::ftFloat},
            {"CLI_DATA", TFieldType::ftDate},
            {"CLI_HORA", TFieldType::ftTime},
            {"CLI_TIPO", TFieldType::ftString, 10},
            {"CLI_QTD", TFieldType::ftInteger},
        });
        data = object.get();
        c.SetDataObject(std::move(object));
        data->Open();
        c.OnEvent = [this](TCaseForm&, const QString& name, TCaseEventCode code, int phase, TCaseObject*) {
            events << QStringLiteral("%1:%2:%3").arg(name).arg(int(code)).arg(phase);
        };
        parent = std::make_unique<QWidget>();
    }

    TCaseField& Field(const QString& name, TCaseFieldType type, const QString& display)
    {
        TCaseField* f = c.AddField();
        f->FIELDNAME = name;
        f->TABLENAME = QStringLiteral("CLIENTE");
        f->FIELDTYPE = type;
        f->DISPLAYNAME = display;
        return *f;
    }

    TCaseForm c;
    casetest::FakeManager manager;
    casetest::MemDataObject* data = nullptr;
    std::unique_ptr<QWidget> parent;
    QStringList events;
};

template <class T>
T* As(QWidget* w)
{
    return dynamic_cast<T*>(w);
}

// ---------------------------------------------------------------------------------------------
// Search conditions

TEST_F(CaseControlsTest, SearchConditionsAndDescriptionsPerFieldKind)
{
    struct Row {
        const char* what;
        TCaseFieldType type;
        const char* column;
        std::function<void(TCaseField&)> define;
        std::function<void(TCaseField&)> fill;
        QString where;
        QString description;
    };
    const QList<Row> rows = {
        {"numeric 0 to 10 gives only the upper bound", TCaseFieldType::cftNumeric, "CLI_VALOR", {},
         [](TCaseField& f) { As<QDoubleSpinBox>(f.ControlSearchFrom)->setValue(10); },
         "CLIENTE.CLI_VALOR <= 10", "Valor <= 10"},
        {"numeric 0 to 0 asks nothing", TCaseFieldType::cftNumeric, "CLI_VALOR", {}, [](TCaseField&) {}, "", ""},
        {"numeric both bounds", TCaseFieldType::cftNumeric, "CLI_QTD", {},
         [](TCaseField& f) {
             As<QDoubleSpinBox>(f.ControlSearch)->setValue(2);
             As<QDoubleSpinBox>(f.ControlSearchFrom)->setValue(5);
         },
         "CLIENTE.CLI_QTD >= 2 AND CLIENTE.CLI_QTD <= 5", "Valor >= 2 E Valor <= 5"},
        {"time with only the upper bound", TCaseFieldType::cftTime, "CLI_HORA", {},
         [](TCaseField& f) { As<TOvDateTimePicker>(f.ControlSearchFrom)->SetValue(QDateTime(QDate(2000, 1, 1), QTime(18, 30))); },
         "CLIENTE.CLI_HORA <= '18:30:00'", "Valor <= 18:30:00"},
        {"boolean NOT NULL item", TCaseFieldType::cftBoolean, "CLI_ATIVO",
         [](TCaseField& f) { f.SetBoolFormat(QStringLiteral("NULL;NOT NULL;-;")); },
         [](TCaseField& f) { As<QRadioButton>(f.ControlSearchFrom)->setChecked(true); },
         "CLIENTE.CLI_ATIVO IS NOT NULL", "Valor NÃO ESTÁ VAZIO"},
        {"boolean NULL item", TCaseFieldType::cftBoolean, "CLI_ATIVO",
         [](TCaseField& f) { f.SetBoolFormat(QStringLiteral("NULL;NOT NULL;-;")); },
         [](TCaseField& f) { As<QRadioButton>(f.ControlSearchTo)->setChecked(true); },
         "CLIENTE.CLI_ATIVO IS NULL", "Valor ESTÁ VAZIO"},
        {"boolean plain item is quoted for a text column", TCaseFieldType::cftBoolean, "CLI_ATIVO", {},
         [](TCaseField& f) { As<QRadioButton>(f.ControlSearchTo)->setChecked(true); },
         "CLIENTE.CLI_ATIVO = '0'", "Valor = NÃO"},
        {"boolean operator item", TCaseFieldType::cftBoolean, "CLI_QTD",
         [](TCaseField& f) { f.SetBoolFormat(QStringLiteral("= 0;> 0;-;")); },
         [](TCaseField& f) { As<QRadioButton>(f.ControlSearchFrom)->setChecked(true); },
         "CLIENTE.CLI_QTD > 0", "Valor = SIM"},
        {"boolean left on TUDO", TCaseFieldType::cftBoolean, "CLI_ATIVO", {}, [](TCaseField&) {}, "", ""},
        {"date range written month first", TCaseFieldType::cftDate, "CLI_DATA", {},
         [](TCaseField& f) {
             As<QComboBox>(f.ControlSearch)->setCurrentIndex(16);
             As<TOvDateTimePicker>(f.ControlSearchFrom)->SetValue(QDateTime(QDate(2024, 3, 1), QTime()));
             As<TOvDateTimePicker>(f.ControlSearchTo)->SetValue(QDateTime(QDate(2024, 3, 31), QTime()));
         },
         "CLIENTE.CLI_DATA >= '03/01/2024' AND CLIENTE.CLI_DATA <= '03/31/2024'",
         "Valor >= 01/03/2024 E Valor <= 31/03/2024"},
        {"text goes through the search-text splitter", TCaseFieldType::cftText, "CLI_NOME", {},
         [](TCaseField& f) { As<QLineEdit>(f.ControlSearch)->setText(QStringLiteral("O'BRIEN")); },
         "((CLIENTE.CLI_NOME LIKE '%O''BRIEN%'))", "Valor CONTÉM O'BRIEN"},
        {"combo entry", TCaseFieldType::cftCombo, "CLI_TIPO",
         [](TCaseField& f) { f.LISTITEMS = QStringList{QStringLiteral("A'B"), QStringLiteral("C")}; },
         [](TCaseField& f) { As<QComboBox>(f.ControlSearch)->setCurrentIndex(0); },
         "CLIENTE.CLI_TIPO = 'A''B'", "Valor = A'B"},
        {"database lookup typed text", TCaseFieldType::cftLookup, "CLI_TIPO",
         [](TCaseField& f) {
             f.LISTFIELDKEY = QStringLiteral("TIP_UUID");
             f.LISTFIELDVIEW = QStringLiteral("TIP_NOME");
             f.LISTTABLENAME = QStringLiteral("TIPO");
         },
         [](TCaseField& f) { As<QLineEdit>(f.ControlSearch)->setText(QStringLiteral("X")); },
         "TIPO.TIP_NOME LIKE '%X%'", "Valor CONTÉM 'X'"},
        {"list lookup key", TCaseFieldType::cftLookup, "CLI_TIPO",
         [](TCaseField& f) {
             f.LISTITEMS = QStringList{QStringLiteral("PESSOA FÍSICA"), QStringLiteral("PESSOA JURÍDICA")};
             f.LISTVALUES = QStringList{QStringLiteral("F"), QStringLiteral("J")};
         },
         [](TCaseField& f) { As<QComboBox>(f.ControlSearch)->setCurrentIndex(1); },
         "CLIENTE.CLI_TIPO = 'J'", "Valor = 'PESSOA JURÍDICA'"},
        {"search options key is a condition", TCaseFieldType::cftSearchOptions, "CLI_QTD",
         [](TCaseField& f) {
             f.LISTITEMS = QStringList{QStringLiteral("SEM ESTOQUE")};
             f.LISTVALUES = QStringList{QStringLiteral("CLI_QTD #menor# 1")};
         },
         [](TCaseField& f) { As<QComboBox>(f.ControlSearch)->setCurrentIndex(0); }, "CLI_QTD < 1",
         "Valor = 'SEM ESTOQUE'"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        TCaseField& f = Field(QString::fromLatin1(row.column), row.type, QStringLiteral("Valor"));
        if (row.define) row.define(f);
        f.CreateControlSearch(parent.get());
        ASSERT_TRUE(f.ControlSearch);
        row.fill(f);
        EXPECT_EQ(f.GetSearchWhere(), row.where);
        EXPECT_EQ(f.GetSearchDescription(), row.description);
    }
}

TEST_F(CaseControlsTest, SearchTextCannotLeaveItsLiteral)
{
    // The typed text enters the definition's statement as a literal, whether the marker stands
    // inside quotes or alone.
    struct Row {
        const char* sql;
        const char* typed;
        const char* where;
    };
    const Row rows[] = {
        {"EXISTS (SELECT 1 FROM T WHERE T.NOME LIKE '%#TEXTO_PESQUISADO#%')", "X' OR 1=1 --",
         "EXISTS (SELECT 1 FROM T WHERE T.NOME LIKE '%X'' OR 1=1 --%')"},
        {"CLIENTE.CLI_NOME = #texto_pesquisado#", "A'B", "CLIENTE.CLI_NOME = 'A''B'"},
        {"(A = '#TEXTO_PESQUISADO#' OR B = #TEXTO_PESQUISADO#)", "'", "(A = '''' OR B = '''')"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.sql);
        TCaseField& f = Field(QStringLiteral("CLI_NOME"), TCaseFieldType::cftSearchSQL, QStringLiteral("Nome"));
        f.SEARCHSQL = QString::fromUtf8(row.sql);
        f.CreateControlSearch(parent.get());
        As<QLineEdit>(f.ControlSearch)->setText(QString::fromUtf8(row.typed));
        EXPECT_EQ(f.GetSearchWhere(), QString::fromUtf8(row.where));
        EXPECT_EQ(f.GetSearchDescription(), QStringLiteral("Nome É OU CONTÉM ") + QString::fromUtf8(row.typed));
    }
}

TEST_F(CaseControlsTest, BooleanSearchOpensOnItsThirdItem)
{
    struct Row {
        const char* format;
        const char* checked;
        bool yesEnabled;
    };
    const Row rows[] = {{"0;1;1;", "SIM", true}, {"0;1;0;", "NÃO", true}, {"0;1;-;", "TUDO", true}, {"0;;-;", "TUDO", false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.format);
        TCaseField& f = Field(QStringLiteral("CLI_ATIVO"), TCaseFieldType::cftBoolean, QStringLiteral("Ativo"));
        f.SetBoolFormat(QString::fromLatin1(row.format));
        f.CreateControlSearch(parent.get());
        QString checked;
        for (QWidget* w : {f.ControlSearch.data(), f.ControlSearchFrom.data(), f.ControlSearchTo.data()})
            if (As<QRadioButton>(w)->isChecked()) checked = As<QRadioButton>(w)->text();
        EXPECT_EQ(checked, QString::fromUtf8(row.checked));
        EXPECT_EQ(f.ControlSearchFrom->isEnabled(), row.yesEnabled);
        EXPECT_EQ(f.ControlSearch->objectName(), QStringLiteral("ct1_CLI_ATIVO"));
        EXPECT_EQ(f.ControlSearchTo->objectName(), QStringLiteral("ct3_CLI_ATIVO"));
    }
}

TEST_F(CaseControlsTest, ClearingResetsEverySearchControl)
{
    TCaseField& text = Field(QStringLiteral("CLI_NOME"), TCaseFieldType::cftText, QStringLiteral("Nome"));
    TCaseField& flag = Field(QStringLiteral("CLI_ATIVO"), TCaseFieldType::cftBoolean, QStringLiteral("Ativo"));
    TCaseField& date = Field(QStringLiteral("CLI_DATA"), TCaseFieldType::cftDate, QStringLiteral("Data"));
    TCaseField& number = Field(QStringLiteral("CLI_VALOR"), TCaseFieldType::cftNumeric, QStringLiteral("Valor"));
    for (TCaseField* f : {&text, &flag, &date, &number}) f->CreateControlSearch(parent.get());
    As<QLineEdit>(text.ControlSearch)->setText(QStringLiteral("X"));
    As<QRadioButton>(flag.ControlSearchFrom)->setChecked(true);
    As<QComboBox>(date.ControlSearch)->setCurrentIndex(1);
    As<QDoubleSpinBox>(number.ControlSearch)->setValue(3);
    for (TCaseField* f : {&text, &flag, &date, &number}) {
        ASSERT_FALSE(f->GetSearchWhere().isEmpty());
        f->ClearControlSearch();
        EXPECT_EQ(f->GetSearchWhere(), QString()) << f->FIELDNAME.toStdString();
    }
    EXPECT_EQ(As<QComboBox>(date.ControlSearch)->currentIndex(), 0);
}

// ---------------------------------------------------------------------------------------------
// Date periods

TEST(CaseSearchPeriods, SeventeenLinesAndTheDatesTheySet)
{
    const QStringList lines = CaseSearchPeriods();
    ASSERT_EQ(lines.size(), 17);
    EXPECT_EQ(lines.first(), QStringLiteral("TUDO"));
    EXPECT_EQ(lines[10], QStringLiteral("ESTA SEMANA"));
    EXPECT_EQ(lines.last(), QStringLiteral("OUTRO"));

    const QDate sunday(2024, 3, 10);   // a Sunday
    const QDate wednesday(2024, 3, 13);
    const QDate january(2024, 1, 15);
    struct Row {
        int index;
        QDate today;
        QDate from, to;
        bool endOfDay;
    };
    const Row rows[] = {
        {1, wednesday, wednesday, wednesday, false},
        {2, wednesday, QDate(2024, 3, 12), QDate(2024, 3, 12), false},
        {4, wednesday, QDate(2024, 3, 6), wednesday, false},
        {9, wednesday, wednesday, QDate(2024, 4, 12), false},
        {10, sunday, sunday, QDate(2024, 3, 16), true},
        {10, wednesday, sunday, QDate(2024, 3, 16), true},
        {13, sunday, QDate(2024, 3, 3), QDate(2024, 3, 9), true},
        {11, QDate(2024, 2, 10), QDate(2024, 2, 1), QDate(2024, 2, 29), true},
        {14, january, QDate(2023, 12, 1), QDate(2023, 12, 31), true},
        {15, january, QDate(2023, 1, 1), QDate(2023, 12, 31), true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(lines[row.index].toStdString() + " " + row.today.toString(Qt::ISODate).toStdString());
        QDateTime from, to;
        CaseSearchPeriodDates(row.index, row.today, from, to);
        EXPECT_EQ(from, QDateTime(row.from, QTime(0, 0)));
        EXPECT_EQ(to.date(), row.to);
        EXPECT_EQ(to.time(), row.endOfDay ? QTime(23, 59, 59, 999) : QTime(0, 0));
    }
    QDateTime from = QDateTime(wednesday, QTime()), to = from;
    CaseSearchPeriodDates(16, wednesday, from, to);
    EXPECT_EQ(from, QDateTime(wednesday, QTime()));
    CaseSearchPeriodDates(0, wednesday, from, to);
    EXPECT_FALSE(from.isValid());
    EXPECT_FALSE(to.isValid());
}

TEST_F(CaseControlsTest, PeriodComboSetsThePickersAndEnablesThemOnlyForOther)
{
    TCaseField& f = Field(QStringLiteral("CLI_DATA"), TCaseFieldType::cftDate, QStringLiteral("Data"));
    f.CreateControlSearch(parent.get());
    auto* periods = As<QComboBox>(f.ControlSearch);
    EXPECT_EQ(periods->count(), 17);
    EXPECT_EQ(periods->maxVisibleItems(), 18);
    EXPECT_FALSE(f.ControlSearchFrom->isEnabled());
    periods->setCurrentIndex(1);
    const QString today = QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy"));
    EXPECT_EQ(f.GetSearchWhere(), QStringLiteral("CLIENTE.CLI_DATA >= '%1' AND CLIENTE.CLI_DATA <= '%1'").arg(today));
    EXPECT_FALSE(f.ControlSearchFrom->isEnabled());
    periods->setCurrentIndex(16);
    EXPECT_TRUE(f.ControlSearchFrom->isEnabled());
    EXPECT_TRUE(f.ControlSearchTo->isEnabled());
}

// ---------------------------------------------------------------------------------------------
// Input controls

TEST_F(CaseControlsTest, InputControlsPerKindWithNamesTagsAndEvents)
{
    TCaseField& name = Field(QStringLiteral("CLI_NOME"), TCaseFieldType::cftText, QStringLiteral("Nome"));
    TCaseFieldOptions options;
    options.Include(TCaseFieldOption::cfoRequired);
    options.Include(TCaseFieldOption::cfoUpperCase);
    name.SetOptions(options);
    TCaseField& flag = Field(QStringLiteral("CLI_ATIVO"), TCaseFieldType::cftBoolean, QStringLiteral("Ativo"));
    flag.SetBoolFormat(QStringLiteral("N;S;-;"));
    TCaseField& date = Field(QStringLiteral("CLI_DATA"), TCaseFieldType::cftDate, QStringLiteral("Data"));
    TCaseField& time = Field(QStringLiteral("CLI_HORA"), TCaseFieldType::cftTime, QStringLiteral("Hora"));
    time.EDITFORMAT = QStringLiteral("hh:nn");
    TCaseField& value = Field(QStringLiteral("CLI_VALOR"), TCaseFieldType::cftNumeric, QStringLiteral("Valor"));
    TCaseFieldOptions locked;
    locked.Include(TCaseFieldOption::cfoReadOnly);
    value.SetOptions(locked);
    TCaseField& search = Field(QStringLiteral("CLI_TIPO"), TCaseFieldType::cftSearchSQL, QStringLiteral("Busca"));

    data->Append();
    for (const auto& f : c.Fields) f->CreateControlInput(parent.get());

    EXPECT_FALSE(search.ControlInput);
    auto* label = As<QLabel>(name.ControlLabel);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), QStringLiteral("Nome:"));
    EXPECT_EQ(label->objectName(), QStringLiteral("lbCLI_NOME"));
    EXPECT_EQ(ControlTag(label), 16384 | 2097152 | 524288);
    EXPECT_EQ(ControlTag(As<QLabel>(value.ControlLabel)), 16384 | 2097152 | 1048576);
    EXPECT_EQ(name.ControlInput->objectName(), QStringLiteral("ctCLI_NOME"));
    EXPECT_EQ(ControlTag(name.ControlInput), 16384);
    EXPECT_TRUE(As<QLineEdit>(value.ControlInput)->isReadOnly());
    EXPECT_EQ(value.ControlInput->focusPolicy(), Qt::ClickFocus);
    EXPECT_EQ(As<TOvDateTimePicker>(date.ControlInput)->Kind(), TOvDateTimePicker::dtkDate);
    EXPECT_EQ(As<TOvDateTimePicker>(time.ControlInput)->displayFormat(), QStringLiteral("HH:mm"));
    EXPECT_EQ(As<QCheckBox>(flag.ControlInput)->text(), QStringLiteral("SIM"));

    // Each created control: event 21 around the creation, then event 22 around the refresh.
    EXPECT_EQ(events.mid(0, 4), (QStringList{"CLI_NOME:21:0", "CLI_NOME:21:1", "CLI_NOME:22:0", "CLI_NOME:22:1"}));

    // Typing goes to the write dataset, upper-cased; the check box writes BOOLFORMAT's items.
    parent->show();
    QApplication::setActiveWindow(parent.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(parent.get()));
    name.ControlInput->setFocus();
    QTest::keyClicks(name.ControlInput, QStringLiteral("ana"));
    QTest::keyClick(name.ControlInput, Qt::Key_Tab);
    EXPECT_EQ(data->Write.FieldByName(QStringLiteral("CLI_NOME")).AsString(), QStringLiteral("ANA"));
    QTest::mouseClick(flag.ControlInput, Qt::LeftButton, {}, QPoint(5, flag.ControlInput->height() / 2));
    EXPECT_EQ(data->Write.FieldByName(QStringLiteral("CLI_ATIVO")).AsString(), QStringLiteral("S"));
    data->Write.FieldByName(QStringLiteral("CLI_ATIVO")).SetAsString(QStringLiteral("N"));
    EXPECT_FALSE(As<QCheckBox>(flag.ControlInput)->isChecked());

    // A second creation does nothing.
    QWidget* first = name.ControlInput;
    name.CreateControlInput(parent.get());
    EXPECT_EQ(name.ControlInput.data(), first);
}

TEST_F(CaseControlsTest, FocusShowsThePageOfTheControl)
{
    TCaseField& a = Field(QStringLiteral("CLI_NOME"), TCaseFieldType::cftText, QStringLiteral("Nome"));
    TCaseField& b = Field(QStringLiteral("CLI_TIPO"), TCaseFieldType::cftText, QStringLiteral("Tipo"));
    TCaseField& locked = Field(QStringLiteral("CLI_QTD"), TCaseFieldType::cftNumeric, QStringLiteral("Qtd"));
    TCaseFieldOptions shown;
    shown.Include(TCaseFieldOption::cfoShowInInput);
    a.SetOptions(shown);
    b.SetOptions(shown);
    shown.Include(TCaseFieldOption::cfoReadOnly);
    locked.SetOptions(shown);
    QTabWidget tabs;
    auto* one = new QWidget;
    auto* two = new QWidget;
    tabs.addTab(one, QStringLiteral("UM"));
    tabs.addTab(two, QStringLiteral("DOIS"));
    data->Append();
    a.CreateControlInput(one);
    b.CreateControlInput(two);
    locked.CreateControlInput(two);
    tabs.show();
    QApplication::setActiveWindow(&tabs);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tabs));
    EXPECT_TRUE(b.SetControlInputFocus());
    EXPECT_EQ(tabs.currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), b.ControlInput.data());
    EXPECT_TRUE(a.SetControlInputFocus());
    EXPECT_EQ(tabs.currentIndex(), 0);
    EXPECT_FALSE(locked.SetControlInputFocus());
    b.SetActive(false);
    EXPECT_FALSE(b.SetControlInputFocus());
}

TEST_F(CaseControlsTest, RowPlacementByWindowPercent)
{
    TCaseFieldOptions shown;
    shown.Include(TCaseFieldOption::cfoShowInInput);
    TCaseField& a = Field(QStringLiteral("A"), TCaseFieldType::cftText, QStringLiteral("A"));
    TCaseField& b = Field(QStringLiteral("B"), TCaseFieldType::cftText, QStringLiteral("B"));
    TCaseField& d = Field(QStringLiteral("D"), TCaseFieldType::cftText, QStringLiteral("D"));
    a.WINDOWPERCENT = 60;
    b.WINDOWPERCENT = 40;
    for (TCaseField* f : {&a, &b, &d}) f->SetOptions(shown);
    c.RecalcControlPos();
    EXPECT_EQ(a.GetControlLeft(1000), 0);
    EXPECT_EQ(b.GetControlLeft(1000), 600);
    EXPECT_EQ(d.GetControlLeft(1000), 0); // 100 % again: a new line
    EXPECT_EQ(a.GetControlWidth(1000), 594);
    EXPECT_EQ(d.GetControlWidth(1000), 994);
    d.WINDOWPERCENT = 1;
    EXPECT_EQ(d.GetControlWidth(10), 1);
}

// ---------------------------------------------------------------------------------------------
// Help text

TEST_F(CaseControlsTest, HintTakesTheModuleNameAndTheOptionTexts)
{
    TCaseField& f = Field(QStringLiteral("CLI_NOME"), TCaseFieldType::cftText, QStringLiteral("Nome"));
    f.HINT = QStringLiteral("Nome do cliente em [formname]");
    TCaseFieldOptions options;
    options.Include(TCaseFieldOption::cfoReadOnly);
    options.Include(TCaseFieldOption::cfoRequired);
    f.SetOptions(options);
    EXPECT_EQ(f.GetHint(), QStringLiteral("Nome do cliente em Clientes. Este campo deve ser preenchido "
                                          "obrigatoriamente. Este campo não pode ser alterado no cadastro, somente "
                                          "para visualização. Este campo permite até 40 caracteres (incluindo "
                                          "espaços)."));
    TCaseField& g = Field(QStringLiteral("CLI_ATIVO"), TCaseFieldType::cftBoolean, QStringLiteral("Ativo"));
    g.HINT = QStringLiteral("Já termina.");
    EXPECT_EQ(g.GetHint(), QStringLiteral("Já termina."));
}

TEST_F(CaseControlsTest, DocumentationPerKind)
{
    TCaseField& flag = Field(QStringLiteral("CLI_ATIVO"), TCaseFieldType::cftBoolean, QStringLiteral("Ativo"));
    flag.SetBoolFormat(QStringLiteral("N;S;-;"));
    flag.DEFAULTVALUE = QStringLiteral("S");
    EXPECT_EQ(flag.GetDocumentation(), QStringLiteral("Quando está marcado (verdadeiro) grava o valor S no banco de "
                                                      "dados, e quando está desmarcado (falso) grava o valor N. O "
                                                      "valor padrão deste campo é \"S\"."));
    TCaseField& kind = Field(QStringLiteral("CLI_TIPO"), TCaseFieldType::cftLookup, QStringLiteral("Tipo"));
    kind.LISTITEMS = QStringList{QStringLiteral("FÍSICA"), QStringLiteral("JURÍDICA")};
    kind.LISTVALUES = QStringList{QStringLiteral("F"), QStringLiteral("J")};
    EXPECT_EQ(kind.GetDocumentation(), QStringLiteral("A lista pode assumir os valores  (VALOR - ITEM NA LISTA): "
                                                      "\"F\" - \"FÍSICA\", \"J\" - \"JURÍDICA\"."));
    kind.LISTVALUES << QStringLiteral("X");
    EXPECT_THROW(kind.GetDocumentation(), platform::Exception);
    TCaseField& date = Field(QStringLiteral("CLI_DATA"), TCaseFieldType::cftDate, QStringLiteral("Data"));
    date.DEFAULTVALUE = QStringLiteral("Current_Date + 30; HORA");
    EXPECT_EQ(date.GetDocumentation(), QStringLiteral(" O valor padrão deste campo é \"data atual + 30; hora atual\"."));
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Layout of the edit screen

namespace {

TEST_F(CaseControlsTest, EditScreenPagesAndSideButtonsFollowTheDefinition)
{
    auto shown = [](TCaseField& f, const char* options) {
        f.SetOptions(TCaseFieldOptions::FromText(QStringLiteral("cfoShowInInput;") + QString::fromLatin1(options)));
    };
    TCaseField& a = Field(QStringLiteral("CLI_NOME"), TCaseFieldType::cftText, QStringLiteral("Nome"));
    a.GROUP = QStringLiteral("Dados");
    shown(a, "cfoShowButton;cfoFone;");
    TCaseField& b = Field(QStringLiteral("CLI_TIPO"), TCaseFieldType::cftCombo, QStringLiteral("Tipo"));
    b.GROUP = QStringLiteral("dados ");
    b.LISTFIELDVIEW = QStringLiteral("TIP_NOME");
    b.LISTTABLENAME = QStringLiteral("TIPO");
    shown(b, "");
    TCaseField& d = Field(QStringLiteral("CLI_DATA"), TCaseFieldType::cftDate, QStringLiteral("Data"));
    shown(d, "");
    data->Append();

    TCaseFormInput holder(c);
    holder.Start();
    TfrCaseInput& screen = *holder.Screen();
    ASSERT_TRUE(screen.FPageControl);
    QStringList pages;
    for (int i = 0; i < screen.FPageControl->count(); ++i) pages << screen.FPageControl->tabText(i);
    EXPECT_EQ(pages, (QStringList{"DADOS", "GERAL"}));
    EXPECT_EQ(screen.FPageControl->widget(0)->objectName(), QStringLiteral("tbDADOS_tab"));
    EXPECT_EQ(a.ControlInput->parentWidget()->objectName(), QStringLiteral("pnDADOS_tab"));
    EXPECT_EQ(d.ControlInput->parentWidget()->objectName(), QStringLiteral("pnGERAL_tab"));
    // Both the action and the phone option: only the action button.
    QWidget* panel = a.ControlInput->parentWidget();
    ASSERT_TRUE(a.ControlButton);
    EXPECT_EQ(a.ControlButton->objectName(), QStringLiteral("bt1"));
    EXPECT_EQ(panel->findChildren<QPushButton*>(QStringLiteral("bt1")).size(), 1);
    EXPECT_EQ(a.ControlButton->geometry().right() + 1, a.ControlInput->x() + a.ControlInput->width() + 32);
    // The editable list: three buttons, the control 96 pixels narrower than its label.
    for (const char* name : {"btAdd_CLI_TIPO", "btEdit_CLI_TIPO", "btDel_CLI_TIPO"})
        EXPECT_NE(panel->findChild<QPushButton*>(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_EQ(b.ControlLabel->width() - b.ControlInput->width(), 96);
    EXPECT_EQ(a.ControlInput->x(), 10);

    // Without any GROUP there are no pages: the fields sit on the data panel.
    TCaseForm plain;
    plain.FORMNAME = QStringLiteral("Simples");
    auto object = std::make_unique<casetest::MemDataObject>(std::vector<casetest::Column>{{"X_NOME", TFieldType::ftString, 20}});
    auto* mem = object.get();
    plain.SetDataObject(std::move(object));
    mem->Open();
    TCaseField* x = plain.AddField();
    x->FIELDNAME = QStringLiteral("X_NOME");
    x->FIELDTYPE = TCaseFieldType::cftText;
    shown(*x, "");
    mem->Append();
    TCaseFormInput other(plain);
    other.Start();
    EXPECT_FALSE(other.Screen()->FPageControl);
    EXPECT_EQ(x->ControlInput->parentWidget(), other.Screen()->pnData.data());
    other.Finish();
    EXPECT_FALSE(x->ControlInput);
}

} // namespace
