// The edit screen on the companies' installed definition, driven through its real widgets on an
// embedded database; the windows it opens are answered through the dialog test seam.
#include "case/case_db.h"
#include "case/formCaseInput.h"
#include "case/libCaseReports.h"
#include "core/libDB.h"
#include "core/libfiles.h"
#include "ui/libDialogs.h"
#include "ui/libForms.h"
#include "ui/libInterface.h"
#include "ui/BCControls.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QValidator>
#include "support/test_paths.h"

using namespace ordavo;

namespace {

class EditScreenTest : public casetest::CaseDbTest {
protected:
    void SetUp() override
    {
        casetest::CaseDbTest::SetUp();
        Definition(testsupport::SourceDir() + QStringLiteral("/install/Estrutura/empresa.xml"));
        CreateTableOf(QStringLiteral("empresa.xml"));
        Exec(QStringLiteral("INSERT INTO EMPRESA (EMP_UUID, EMP_FANTASIA, EMP_RAZAO, EMP_ATIVO, EMP_SEGMENTO, "
                            "EMP_COMPARTILHA, EMP_IDINTERNO) VALUES ('IDDEFAULT', 'PADRAO', 'EMPRESA PADRAO LTDA', 1, "
                            "'gsComercio', 'itemIsolado', 'IDDEFAULT')"));
        empresa = std::make_unique<casetest::TTestCase>(QStringLiteral("empresa.xml"), &manager);
        empresa->Start();
        empresa->OpenDataset();
    }
    void TearDown() override
    {
        empresa.reset();
        casetest::CaseDbTest::TearDown();
    }

    // The live edit screen of an answer, shown and active.
    static TfrCaseInput& Shown(TOvForm& form)
    {
        auto& screen = dynamic_cast<TfrCaseInput&>(form);
        screen.Form->show();
        QApplication::setActiveWindow(screen.Form);
        // A virtual X server without a window manager shows the window without activating it.
        if (QGuiApplication::platformName() == u"offscreen") EXPECT_TRUE(QTest::qWaitForWindowActive(screen.Form));
        else EXPECT_TRUE(QTest::qWaitForWindowExposed(screen.Form));
        return screen;
    }
    QWidget* Control(const QString& field) { return empresa->FieldByName(field)->ControlInput; }
    void Type(const QString& field, const QString& text)
    {
        auto* edit = qobject_cast<QLineEdit*>(Control(field));
        ASSERT_NE(edit, nullptr) << field.toStdString();
        empresa->FieldByName(field)->SetControlInputFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    void Choose(const QString& field)
    {
        auto* combo = qobject_cast<QComboBox*>(Control(field));
        ASSERT_NE(combo, nullptr) << field.toStdString();
        empresa->FieldByName(field)->SetControlInputFocus();
        QTest::keyClick(combo, Qt::Key_Down);
    }
    static void Key(TOvForm& form, Qt::Key key)
    {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : form.Form.data();
        QTest::keyPress(target, key);
        QTest::keyRelease(form.Form.data(), key);
    }
    // The messages of the message boxes (the edit screen's own windows left out).
    static QStringList Messages()
    {
        QStringList result;
        for (const auto& d : DialogTestShown())
            if (d.Kind >= 0) result << d.Message;
        return result;
    }
    QList<int> CancelPhases() const { return empresa->Phases(TCaseEventCode::cevCancel); }

    std::unique_ptr<casetest::TTestCase> empresa;
};

TEST_F(EditScreenTest, CompanyScreenHasItsPagesAndPicturePanel)
{
    QStringList pages;
    bool picture = false;
    QString title;
    DialogTestAnswer([&](TOvForm& form) {
        TfrCaseInput& screen = Shown(form);
        title = screen.Form->windowTitle();
        for (int i = 0; i < screen.FPageControl->count(); ++i) pages << screen.FPageControl->tabText(i);
        picture = screen.pnImage->isVisible();
        EXPECT_EQ(QApplication::focusWidget(), Control(QStringLiteral("EMP_FANTASIA")));
        EXPECT_TRUE(screen.btSalvaInclui->isVisible());
        // The hint line follows the focus; a page change is an event of the case.
        EXPECT_EQ(screen.lbDica->text(), empresa->FieldByName(QStringLiteral("EMP_FANTASIA"))->GetHint());
        const qsizetype before = empresa->Phases(TCaseEventCode::cevInputPageChange).size();
        screen.FPageControl->setCurrentIndex(2);
        EXPECT_EQ(empresa->Phases(TCaseEventCode::cevInputPageChange).mid(before), (QList<int>{0, 1}));
        return mrCancel;
    });
    EXPECT_FALSE(empresa->ExecuteInsert());
    EXPECT_EQ(title, QStringLiteral("Cadastro de Empresas"));
    EXPECT_EQ(pages, (QStringList{"GERAL", "ENDEREÇO", "FISCAL", "RELATÓRIOS"}));
    EXPECT_TRUE(picture);
    EXPECT_EQ(CancelPhases(), (QList<int>{0, 1}));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM EMPRESA")), 1);
}

TEST_F(EditScreenTest, SaveStopsOnTheFirstFailingFieldThenStores)
{
    QWidget* focusedAfterRequired = nullptr;
    DialogTestAnswer([&](TOvForm& form) {
        Shown(form);
        Type(QStringLiteral("EMP_DOCCNPJ"), QStringLiteral("11.111.111/1111-11"));
        Key(form, Qt::Key_F2); // Nome Fantasia is empty
        EXPECT_TRUE(form.Form->isVisible());
        focusedAfterRequired = QApplication::focusWidget();
        Type(QStringLiteral("EMP_FANTASIA"), QStringLiteral("acme"));
        Type(QStringLiteral("EMP_RAZAO"), QStringLiteral("acme comercio ltda"));
        Choose(QStringLiteral("EMP_SEGMENTO"));
        Key(form, Qt::Key_F2); // the CNPJ is invalid
        EXPECT_TRUE(form.Form->isVisible());
        EXPECT_TRUE(CancelPhases().isEmpty());
        Type(QStringLiteral("EMP_DOCCNPJ"), QStringLiteral("11.222.333/0001-81"));
        Key(form, Qt::Key_F2);
        return form.Form->result();
    });
    EXPECT_TRUE(empresa->ExecuteInsert());
    const QStringList dialogs = Messages();
    ASSERT_GE(dialogs.size(), 2);
    EXPECT_EQ(dialogs[0], QStringLiteral("É necessário preencher o campo Nome Fantasia!"));
    EXPECT_TRUE(dialogs[1].startsWith(QStringLiteral("O CPF/CNPJ preenchido é inválido!\r\nCampo: CNPJ!")))
        << dialogs[1].toStdString();
    EXPECT_EQ(focusedAfterRequired, Control(QStringLiteral("EMP_FANTASIA")));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM EMPRESA WHERE EMP_FANTASIA = 'ACME' AND "
                                   "EMP_RAZAO = 'ACME COMERCIO LTDA' AND EMP_DOCCNPJ = '11222333000181'")),
              1);
    // cevCancel once, during the close after the save.
    EXPECT_EQ(CancelPhases(), (QList<int>{0, 1}));
    EXPECT_EQ(empresa->Phases(TCaseEventCode::cevSave), (QList<int>{0, 0, 0, 1}));
}

TEST_F(EditScreenTest, EnterInTheLastControlOfAPageSaves)
{
    DialogTestAnswer([&](TOvForm& form) {
        Shown(form);
        Type(QStringLiteral("EMP_FANTASIA"), QStringLiteral("beta"));
        QTest::keyClick(Control(QStringLiteral("EMP_FANTASIA")), Qt::Key_Return); // moves on only
        EXPECT_EQ(QApplication::focusWidget(), Control(QStringLiteral("EMP_ATIVO")));
        Type(QStringLiteral("EMP_RAZAO"), QStringLiteral("beta ltda"));
        Choose(QStringLiteral("EMP_SEGMENTO"));
        empresa->FieldByName(QStringLiteral("EMP_COMPARTILHA"))->SetControlInputFocus();
        QTest::keyClick(Control(QStringLiteral("EMP_COMPARTILHA")), Qt::Key_Return);
        return form.Form->result();
    });
    EXPECT_TRUE(empresa->ExecuteInsert());
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM EMPRESA WHERE EMP_FANTASIA = 'BETA'")), 1);
}

TEST_F(EditScreenTest, EditAltersTheCurrentRecordAndTheScreenIsReused)
{
    TfrCaseInput* first = nullptr;
    DialogTestAnswer([&](TOvForm& form) {
        first = &Shown(form);
        EXPECT_EQ(qobject_cast<QLineEdit*>(Control(QStringLiteral("EMP_FANTASIA")))->text(), QStringLiteral("PADRAO"));
        Type(QStringLiteral("EMP_FANTASIA"), QStringLiteral("matriz"));
        return mrOk;
    });
    EXPECT_TRUE(empresa->ExecuteEdit());
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM EMPRESA WHERE EMP_FANTASIA = 'MATRIZ'")), 1);
    TfrCaseInput* second = nullptr;
    QString shown;
    DialogTestAnswer([&](TOvForm& form) {
        second = &Shown(form);
        shown = qobject_cast<QLineEdit*>(Control(QStringLiteral("EMP_FANTASIA")))->text();
        return mrCancel;
    });
    EXPECT_FALSE(empresa->ExecuteEdit(QStringLiteral("EMP_RAZAO")));
    EXPECT_EQ(first, second);
    EXPECT_EQ(shown, QStringLiteral("MATRIZ"));
    EXPECT_FALSE(empresa->DataObject()->Editing());
}

TEST_F(EditScreenTest, FindFieldListsMatchingEditableFields)
{
    QStringList rows;
    QWidget* focused = nullptr;
    DialogTestAnswer([&](TOvForm& form) {
        Shown(form);
        Key(form, Qt::Key_F12);
        focused = QApplication::focusWidget();
        Key(form, Qt::Key_F12);
        return mrCancel;
    });
    // First search: "cpf", the first row chosen.
    DialogTestAnswer([&](TOvForm& find) {
        auto* edit = find.Form->findChild<QLineEdit*>(QStringLiteral("edBusca"));
        auto* list = find.Form->findChild<QListWidget*>(QStringLiteral("lbCampos"));
        EXPECT_EQ(list->count(), 0);
        QTest::keyClicks(edit, QStringLiteral("cpf"));
        for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text().section(u'\n', 0, 0);
        return mrOk;
    });
    // Second search: nothing found, OK refused, then cancelled.
    DialogTestAnswer([&](TOvForm& find) {
        QTest::keyClicks(find.Form->findChild<QLineEdit*>(QStringLiteral("edBusca")), QStringLiteral("zzzz"));
        return mrOk;
    });
    DialogTestAnswer(mrCancel);
    empresa->ExecuteInsert();
    EXPECT_EQ(rows, (QStringList{"CNPJ", "CPF do Responsável"}));
    EXPECT_EQ(focused, Control(QStringLiteral("EMP_DOCCNPJ")));
    EXPECT_TRUE(Messages().contains(QStringLiteral("Nenhum item selecionado!")));
}

// The company edit pages as PNG files for a person to look at (scripts/screenshot-case).
TEST_F(EditScreenTest, DISABLED_ScreenshotCompanyEditPages)
{
    const QString dir = qEnvironmentVariable("ORDAVO_SCREENSHOT", QDir::tempPath() + QStringLiteral("/screenshots"));
    ASSERT_TRUE(QDir().mkpath(dir));
    DialogTestAnswer([&](TOvForm& form) {
        TfrCaseInput& screen = Shown(form);
        for (int i = 0; i < screen.FPageControl->count(); ++i) {
            screen.FPageControl->setCurrentIndex(i);
            QTest::qWait(50);
            EXPECT_TRUE(screen.Form->grab().save(dir + QStringLiteral("/empresa-edicao-%1.png").arg(i + 1)));
        }
        return mrCancel;
    });
    empresa->ExecuteInsert();
}

} // namespace

TEST_F(EditScreenTest, EditScreenIsUnderWayWhileShownWhateverTheOpeningHandlerDid)
{
    // A phase-0 handler that leaves the "edit screen" bit clear (as one aborting a nested
    // operation may) does not hide the open screen from the entity code.
    empresa->Veto = [&](TCaseEventCode code, int phase) {
        if (code == TCaseEventCode::cevInput && phase == cepBefore) empresa->InProgress &= ~2;
    };
    int whileShown = 0;
    DialogTestAnswer([&](TOvForm& form) {
        Shown(form);
        whileShown = empresa->InProgress;
        return mrCancel;
    });
    EXPECT_FALSE(empresa->ExecuteInsert());
    EXPECT_NE(whileShown & 2, 0);
    EXPECT_EQ(empresa->InProgress & 2, 0);
}

// A report builder that records the reports asked of it and draws none.
class TRecordedReport : public TCaseReportBuilder {
public:
    explicit TRecordedReport(QStringList& titles) : FTitles(titles) {}
    bool CreateReport() override
    {
        FTitles << Title;
        return false;
    }
    void CreateHeader() override {}
    void SetFont(int) override {}
    int FontSize() const override { return 10; }
    void CreateBand(TCaseReportBand, bool, int) override {}
    void GrowBand(int) override {}
    void CreateControl(const QString&, Qt::Alignment, int, double, double, TCaseReportControl) override {}
    void CreateLineControls(const QStringList&, const QList<Qt::Alignment>&, const QList<double>&, int,
                            const QList<TCaseReportControl>&) override {}
    int TopNextControl(int) override { return 0; }
    int PageWidth() const override { return 700; }
    void CreateGridFromDBGrid(TDBGrid*, const QStringList&, const QStringList&) override {}
    void PreviewReport() override {}
    void FreeReport() override {}

private:
    QStringList& FTitles;
};

TEST_F(EditScreenTest, ThemeTitleBarCarriesTheNameAndTheMoreMenu)
{
    ApplyTheme().StartTheme();
    QString title;
    bool menuOnTitle = false, barButtonShown = true, docEnabled = false;
    QStringList items, reports;
    double caption = 0, room = 0;
    SetCaseReportFactory([&reports] { return std::make_unique<TRecordedReport>(reports); });
    DialogTestAnswer([&](TOvForm& form) {
        TfrCaseInput& screen = Shown(form);
        QWidget* bar = ApplyTheme().TitleBarFind(screen.Form);
        if (auto* label = bar ? bar->findChild<QLabel*>(QStringLiteral("lbTitleLabel")) : nullptr) title = label->text();
        auto* plus = qobject_cast<QPushButton*>(ApplyTheme().TitleBarFindButton(screen.Form));
        menuOnTitle = plus && plus->menu() == screen.PopMais;
        if (menuOnTitle)
            for (QAction* a : plus->menu()->actions())
                if (!a->isSeparator()) items << a->text();
        barButtonShown = screen.btMais->isVisible();
        // the caption is not cut: its letters fit between the margins and the drop-down arrow (the
        // leading blanks give way when the button is narrow)
        if (auto* bc = qobject_cast<TBCButton*>(plus)) {
            QFont measure = bc->font();
            if (!bc->StateNormal.FontEx.Name.isEmpty()) measure.setFamily(bc->StateNormal.FontEx.Name);
            if (bc->StateNormal.FontEx.Height != 0) measure.setPixelSize(std::abs(bc->StateNormal.FontEx.Height));
            measure.setBold(bc->StateNormal.FontEx.Bold);
            room = bc->width() - 8 - bc->DropDownWidth;
            caption = QFontMetricsF(measure).horizontalAdvance(bc->text().trimmed());
        }
        // the documentation report of the screen's case
        for (QAction* a : screen.PopMais->actions())
            if (a->text() == QStringLiteral("Gerar relatório com documentação dos campos...")) {
                docEnabled = a->isEnabled();
                a->trigger();
            }
        return mrCancel;
    });
    empresa->ExecuteInsert();
    ApplyTheme().EndTheme();
    SetCaseReportFactory({});
    EXPECT_EQ(title, QStringLiteral("Empresas"));
    EXPECT_TRUE(menuOnTitle);
    EXPECT_FALSE(barButtonShown);
    EXPECT_EQ(items, (QStringList{"Copiar campos deste cadastro (F7)", "Colar campos copiados antes (F8)",
                                  "Localizar/Focar Campo... (F12)", "Gerar relatório com documentação dos campos..."}));
    EXPECT_GT(caption, 0.0);
    EXPECT_LE(caption, room) << "the caption of \"   MAIS...\" is cut";
    EXPECT_TRUE(docEnabled);
    EXPECT_EQ(reports, QStringList{"Documentação do Módulo Empresas"});
}

TEST_F(EditScreenTest, PagesGetTheirVerticalBarWhenLowerThanTheirFieldsAndTheScreenWidensOnce)
{
    int widthBefore = 0, widthAfter = 0, widthAgain = 0;
    bool widenedBefore = true, vertical = false, horizontal = true;
    DialogTestAnswer([&](TOvForm& form) {
        TfrCaseInput& screen = Shown(form);
        QApplication::processEvents();
        widenedBefore = screen.FScrollWidened;
        widthBefore = screen.Form->width();
        screen.Form->resize(widthBefore, 220);
        QApplication::processEvents();
        widthAfter = screen.Form->width();
        auto* scroll = screen.FPageControl->currentWidget()->findChild<QScrollArea*>();
        vertical = scroll && scroll->verticalScrollBar()->isVisible();
        horizontal = scroll && scroll->horizontalScrollBar()->isVisible();
        screen.Form->resize(widthAfter, 200);
        QApplication::processEvents();
        widthAgain = screen.Form->width();
        return mrCancel;
    });
    empresa->ExecuteInsert();
    EXPECT_TRUE(vertical);
    EXPECT_FALSE(horizontal);
    if (!widenedBefore) {
        EXPECT_EQ(widthAfter, widthBefore + 15);
    }
    EXPECT_EQ(widthAgain, widthAfter) << "widened only once";
}

// The keys on the buttons' captions, typed with the cursor in a field: the field gets the press and
// the release as a keyboard sends them, and the window acts on them.
TEST_F(EditScreenTest, CaptionKeysActFromInsideAField)
{
    struct Case {
        Qt::Key Key;
        const char* Typed;
        int Result;
        const char* Stored;
    };
    const Case cases[] = {
        {Qt::Key_F2, "gama", mrOk, "GAMA"},
        {Qt::Key_Escape, "delta", mrCancel, "GAMA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        int result = -1;
        bool inField = false;
        DialogTestAnswer([&](TOvForm& form) {
            Shown(form);
            Type(QStringLiteral("EMP_FANTASIA"), QString::fromLatin1(c.Typed));
            QWidget* field = Control(QStringLiteral("EMP_FANTASIA"));
            inField = QApplication::focusWidget() == field;
            QTest::keyClick(field, c.Key);
            result = form.Form->result();
            return result;
        });
        empresa->ExecuteEdit();
        EXPECT_TRUE(inField);
        EXPECT_EQ(result, c.Result);
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM EMPRESA WHERE EMP_FANTASIA = '") + QString::fromLatin1(c.Stored) +
                        u'\''),
                  1);
    }
}

// A text field takes no more characters than its column holds, counted in characters whatever the
// column's character set and collation; a number field refuses letters as they are typed.
TEST_F(EditScreenTest, FieldsTakeWhatTheirColumnsHold)
{
    // the column as the installed structure makes it
    Exec(QStringLiteral("ALTER TABLE EMPRESA DROP EMP_FANTASIA"));
    Exec(QStringLiteral("ALTER TABLE EMPRESA ADD EMP_FANTASIA VARCHAR(100) CHARACTER SET UTF8 COLLATE UNICODE_CI_AI"));
    Exec(QStringLiteral("UPDATE EMPRESA SET EMP_FANTASIA = 'PADRAO'"));
    empresa = std::make_unique<casetest::TTestCase>(QStringLiteral("empresa.xml"), &manager);
    empresa->Start();
    empresa->OpenDataset();
    QString typed, hint;
    QValidator::State letters = QValidator::Acceptable, number = QValidator::Invalid;
    DialogTestAnswer([&](TOvForm& form) {
        Shown(form);
        Type(QStringLiteral("EMP_FANTASIA"), QString(101, u'a'));
        typed = qobject_cast<QLineEdit*>(Control(QStringLiteral("EMP_FANTASIA")))->text();
        hint = empresa->FieldByName(QStringLiteral("EMP_FANTASIA"))->GetHint();
        if (auto* code = qobject_cast<QLineEdit*>(Control(QStringLiteral("EMP_ENDMUNCOD")));
            code && code->validator()) {
            QString text = QStringLiteral("35abc");
            int pos = 0;
            letters = code->validator()->validate(text, pos);
            text = QStringLiteral("-1.234,56");
            number = code->validator()->validate(text, pos);
        }
        return mrCancel;
    });
    empresa->ExecuteEdit();
    EXPECT_EQ(typed, QString(100, u'A')); // the field is in upper case
    EXPECT_TRUE(hint.contains(QStringLiteral("Este campo permite até 100 caracteres"))) << hint.toStdString();
    EXPECT_EQ(letters, QValidator::Invalid);
    EXPECT_EQ(number, QValidator::Acceptable);
}
