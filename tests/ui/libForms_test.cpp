#include "ui/libForms.h"

#include "ui/BCControls.h"

#include "dialog_driver.h"
#include "support/required.h"
#include "ui/libDialogs.h"
#include "ui/libInterface.h"
#include "ui_install.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

using namespace ordavo;
using uitest::SeamScope;
using uitest::WithModal;

namespace {

class Forms : public uitest::Install {};

QStringList Messages()
{
    QStringList out;
    for (const TDialogShown& s : DialogTestShown())
        if (s.Kind >= 0) out << s.Message;
    return out;
}

TEST_F(Forms, RowsShareALineByPosition)
{
    TOvForm f;
    f.FormStart(QStringLiteral("Teste"), 600, true, true, false);
    const auto row = [&](const char* name, int position) {
        return f.FormAddControl(QString::fromLatin1(name), QStringLiteral("Campo:"), QStringLiteral("TEdit"), QString(), position)
            ->parentWidget()
            ->geometry();
    };
    const QRect a = row("a", 1), b = row("b", 2), c = row("c", 3), d = row("d", 4), e = row("e", 5), g = row("g", 0);
    EXPECT_EQ(a.top(), 1);
    EXPECT_EQ(b.top(), a.top());
    EXPECT_EQ(c.top(), a.bottom() + 1);
    EXPECT_EQ(d.top(), c.top());
    EXPECT_EQ(e.top(), c.top());
    EXPECT_EQ(g.top(), e.bottom() + 1);
    EXPECT_EQ(QList<int>({a.left(), a.width(), b.left(), b.width()}), QList<int>({2, 298, 302, 292}));
    EXPECT_EQ(QList<int>({c.left(), d.left(), e.left(), e.width()}), QList<int>({2, 202, 402, 188}));
    EXPECT_EQ(QList<int>({g.left(), g.width()}), QList<int>({2, 592}));
}

TEST_F(Forms, GettersReadByKindAndNameWithDefaults)
{
    TOvForm f;
    f.FormStart(QStringLiteral("Teste"), 500, true, true, false);
    static_cast<QDoubleSpinBox*>(f.FormAddControl(QStringLiteral("fl"), QStringLiteral("F:"), QStringLiteral("TFloatSpinEdit"), QString(), 0))
        ->setValue(2.5);
    static_cast<QSpinBox*>(f.FormAddControl(QStringLiteral("in"), QStringLiteral("I:"), QStringLiteral("tspinedit"), QString(), 0))
        ->setValue(7);
    auto* combo = static_cast<QComboBox*>(f.FormAddControl(QStringLiteral("cb"), QStringLiteral("C:"), QStringLiteral("TComboBox"), QString(), 0));
    combo->addItems({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    combo->setCurrentIndex(2);
    static_cast<QLineEdit*>(f.FormAddControl(QStringLiteral("ed"), QStringLiteral("E:"), QStringLiteral("TEdit"), QString(), 0))
        ->setText(QStringLiteral("   "));
    static_cast<QCheckBox*>(f.FormAddControl(QStringLiteral("ck"), QStringLiteral("K"), QStringLiteral("TCheckBox"), QString(), 0))
        ->setChecked(true);
    f.FormAddControl(QStringLiteral("dt"), QStringLiteral("D:"), QStringLiteral("TDateTimePicker"), QStringLiteral("DATE;"), 0);
    // A second control with the same name wins.
    static_cast<QLineEdit*>(f.FormAddControl(QStringLiteral("ed2"), QStringLiteral("E:"), QStringLiteral("TEdit"), QString(), 0))
        ->setText(QStringLiteral("x"));
    static_cast<QLineEdit*>(f.FormAddControl(QStringLiteral("ed2"), QStringLiteral("E:"), QStringLiteral("TEdit"), QString(), 0))
        ->setText(QStringLiteral("y"));

    EXPECT_EQ(f.GetValueInteger(QStringLiteral("fl")), 0);
    EXPECT_DOUBLE_EQ(f.GetValueFloat(QStringLiteral("fl")), 2.5);
    EXPECT_EQ(f.GetValueInteger(QStringLiteral("in")), 7);
    EXPECT_DOUBLE_EQ(f.GetValueFloat(QStringLiteral("cb")), 2);
    EXPECT_EQ(f.GetValueStr(QStringLiteral("cb")), QStringLiteral("C"));
    EXPECT_TRUE(f.GetEmpty(QStringLiteral("ed")));
    EXPECT_TRUE(f.GetValueBool(QStringLiteral("ck")));
    EXPECT_FALSE(f.GetValueBool(QStringLiteral("cb")));
    EXPECT_TRUE(f.GetEmpty(QStringLiteral("dt")));
    EXPECT_FALSE(f.GetValueDT(QStringLiteral("dt")).isValid());
    EXPECT_EQ(f.GetValueStr(QStringLiteral("ed2")), QStringLiteral("y"));
    EXPECT_EQ(f.GetValueStr(QStringLiteral("nenhum")), QString());
    EXPECT_FALSE(f.GetEmpty(QStringLiteral("nenhum")));
    EXPECT_EQ(f.GetControl(QStringLiteral("ED")), nullptr);
}

TEST_F(Forms, UnknownClassIsRefusedWithAnError)
{
    SeamScope seam;
    TOvForm f;
    f.FormStart(QStringLiteral("Teste"), 500, true, true, false);
    EXPECT_EQ(f.FormAddControl(QStringLiteral("bt"), QStringLiteral("Botão:"), QStringLiteral("TButton"), QString(), 0), nullptr);
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("A classe TButton não é suportada por TOvForm!")});
    EXPECT_TRUE(f.Controls.empty());
}

class Aceite : public TFormPadrao {
public:
    bool Allow = true;
    int ValidCalls = 0;
    bool WasConfirmed = false;
    bool WasCanceled = false;
    QString Nome;
    void CreateControls() override
    {
        FormAddControl(QStringLiteral("ckaceito"), QStringLiteral("Aceito:"), QStringLiteral("TCheckBox"), QStringLiteral("required;"), 0);
        FormAddControl(QStringLiteral("ednome"), QStringLiteral("Nome:"), QStringLiteral("TEdit"), QStringLiteral("NUMBERS;REQUIRED;"), 0);
    }
    bool ValidForm() override
    {
        ++ValidCalls;
        return Allow;
    }
    void Confirmed() override
    {
        WasConfirmed = true;
        Nome = GetValueStr(QStringLiteral("ednome"));
    }
    void Canceled() override { WasCanceled = true; }
};

TEST_F(Forms, RequiredFieldsThenTheSubclassRulesGuardOk)
{
    SeamScope seam;
    Aceite dlg;
    dlg.Allow = false;
    DialogTestAnswer(mrOk);
    DialogTestAnswer([](TOvForm& f) {
        DialogTestSetValue(f, QStringLiteral("ckaceito"), QStringLiteral("1"));
        DialogTestSetValue(f, QStringLiteral("ednome"), QStringLiteral("   "));
        return mrOk;
    });
    DialogTestAnswer(mrOk, QString()); // the first control is the check box: still ticked
    DialogTestAnswer([](TOvForm& f) {
        DialogTestSetValue(f, QStringLiteral("ckaceito"), QStringLiteral("1"));
        DialogTestSetValue(f, QStringLiteral("ednome"), QStringLiteral("Ana"));
        return mrOk;
    });
    DialogTestAnswer(mrCancel);
    dlg.ExecuteForm(QStringLiteral("ACEITE DE TERMOS"), 500, false, false);
    EXPECT_EQ(Messages(), QStringList({QStringLiteral("É necessário marcar o campo \"Aceito\"!"),
                                       QStringLiteral("É necessário preencher o campo \"Nome\"!"),
                                       QStringLiteral("É necessário marcar o campo \"Aceito\"!")}));
    EXPECT_EQ(dlg.ValidCalls, 1);
    EXPECT_FALSE(dlg.WasConfirmed);
    EXPECT_TRUE(dlg.WasCanceled);
    EXPECT_FALSE(dlg.Accepted);
    EXPECT_EQ(DialogTestShown().first().Caption, QStringLiteral("Aceite de Termos"));
    EXPECT_EQ(DialogTestShown().first().Buttons, QStringList({QStringLiteral("OK (F2)"), QStringLiteral("CANCELAR (ESC)")}));

    Aceite ok;
    DialogTestAnswer([](TOvForm& f) {
        DialogTestSetValue(f, QStringLiteral("ckaceito"), QStringLiteral("1"));
        DialogTestSetValue(f, QStringLiteral("ednome"), QStringLiteral("Bia"));
        return mrOk;
    });
    ok.ExecuteForm(QStringLiteral("Aceite"), 500, true, true);
    EXPECT_TRUE(ok.Accepted);
    EXPECT_TRUE(ok.WasConfirmed);
    EXPECT_EQ(ok.Nome, QStringLiteral("Bia"));
    EXPECT_EQ(DialogTestShown().last().Buttons, QStringList{QStringLiteral("OK (ENTER)")});
}

class Simples : public TFormPadrao {
public:
    bool WasConfirmed = false, WasCanceled = false;
    void CreateControls() override
    {
        FirstFocus = FormAddControl(QStringLiteral("a"), QStringLiteral("A:"), QStringLiteral("TEdit"), QString(), 0);
        FormAddControl(QStringLiteral("b"), QStringLiteral("B:"), QStringLiteral("TEdit"), QString(), 0);
    }
    void Confirmed() override { WasConfirmed = true; }
    void Canceled() override { WasCanceled = true; }
};

TEST_F(Forms, TaskDialogKeys)
{
    struct Case {
        bool OkOnly;
        Qt::Key Key;
        bool Confirmed;
    };
    // Esc presses Cancel, or closes an OK-only dialog; F2 confirms; Enter alone moves on.
    for (const Case& c : {Case{false, Qt::Key_Escape, false}, Case{true, Qt::Key_Escape, false}, Case{false, Qt::Key_F2, true}}) {
        Simples dlg;
        bool openAfterEnter = false;
        WithModal(
            [&](QWidget* w) {
                QTest::keyClick(w, Qt::Key_Return);
                openAfterEnter = w->isVisible();
                QTest::keyClick(w, c.Key);
            },
            [&] {
                dlg.ExecuteForm(QStringLiteral("Teste"), 400, c.OkOnly, false);
                return 0;
            });
        EXPECT_TRUE(openAfterEnter);
        EXPECT_EQ(dlg.WasConfirmed, c.Confirmed);
        EXPECT_EQ(dlg.WasCanceled, !c.Confirmed);
        EXPECT_EQ(dlg.Accepted, c.Confirmed);
    }
}

// The same keys typed with the cursor in the dialog's field (the field takes the release itself).
TEST_F(Forms, TaskDialogKeysFromInsideAField)
{
    for (const Qt::Key key : {Qt::Key_F2, Qt::Key_Escape}) {
        Simples dlg;
        bool inField = false;
        WithModal(
            [&](QWidget* w) {
                // the dialog's first field takes the focus once the window is active
                w->activateWindow();
                inField = QTest::qWaitFor([&] {
                    const QWidget* f = QApplication::focusWidget();
                    return f && f != w && f->window() == w;
                }, 2000);
                QWidget* field = QApplication::focusWidget();
                QTest::keyClicks(field ? field : w, QStringLiteral("12"));
                QTest::keyClick(field ? field : w, key);
            },
            [&] {
                dlg.ExecuteForm(QStringLiteral("Teste"), 400, false, false);
                return 0;
            });
        EXPECT_TRUE(inField);
        EXPECT_EQ(dlg.Accepted, key == Qt::Key_F2);
    }
}

// Window titles capitalise each word; the acronyms of a mixed-case caption stay as written.
TEST_F(Forms, TitlesKeepTheAcronymsOfMixedCaptions)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Abertura de PDV", "Abertura de PDV"},
        {"pesquisa rápida", "Pesquisa Rápida"},
        {"COMANDA PADRÃO", "Comanda Padrão"},
    };
    for (const auto& [caption, title] : cases) {
        TOvForm f;
        f.FormStart(QString::fromUtf8(caption), 300, true, true, false);
        EXPECT_EQ(f.Form->windowTitle(), QString::fromUtf8(title)) << caption;
    }
}

// A window taller than the screen's free area is lowered to fit it, frame included.
TEST_F(Forms, WindowsFitTheScreen)
{
    TOvForm f;
    f.FormStart(QStringLiteral("Alta"), 400, true, true, false);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    f.Form->resize(400, area.height() + 300);
    f.FormShow();
    EXPECT_LE(f.Form->frameGeometry().height(), area.height());
    EXPECT_GE(f.Form->frameGeometry().top(), area.top());
}

TEST_F(Forms, EnterMovesToTheNextFieldAndValidCharsFilterTyping)
{
    TOvForm f;
    f.FormStart(QStringLiteral("Teste"), 400, true, true, false);
    auto* a = static_cast<QLineEdit*>(f.FormAddControl(QStringLiteral("a"), QStringLiteral("A:"), QStringLiteral("TEdit"), QString(), 0));
    auto* b = static_cast<QLineEdit*>(f.FormAddControl(QStringLiteral("b"), QStringLiteral("B:"), QStringLiteral("TEdit"), QString(), 0));
    f.ValidChars = QStringLiteral("0123456789,");
    f.FormShow();
    f.Form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.Form));
    a->setFocus();
    QTest::keyClicks(a, QStringLiteral("a1-2.3,4"));
    QTest::keyClick(a, Qt::Key_Backspace);
    EXPECT_EQ(a->text(), QStringLiteral("123,"));
    QTest::keyClick(a, Qt::Key_Return);
    EXPECT_TRUE(b->hasFocus());
    EXPECT_TRUE(f.Form->isVisible());
}

TEST_F(Forms, ButtonCaptionsFitOnOneLine)
{
    TOvApplyThemeObject theme;
    theme.LoadThemeFromFile();
    TOvForm f;
    f.Theme = &theme;
    f.FormStart(QStringLiteral("Cliente"), 460, true, true, true);
    f.FormButtons({TOvFormButtonType::fbOk, TOvFormButtonType::fbCancel}, {113, 27}, false);
    f.FormShow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.Form));
    QTest::qWait(20);
    for (const auto& entry : f.Buttons) {
        auto* b = static_cast<TBCButton*>(entry->Control.data());
        QFont painted = b->font();
        if (!b->StateNormal.FontEx.Name.isEmpty()) painted.setFamily(b->StateNormal.FontEx.Name);
        if (b->StateNormal.FontEx.Height != 0) painted.setPixelSize(std::abs(b->StateNormal.FontEx.Height));
        painted.setBold(b->StateNormal.FontEx.Bold);
        // Margins and icon as painted; the rest is room for the caption on one line.
        const int room = b->width() - 8 - b->iconSize().width() - 4;
        EXPECT_LE(QFontMetrics(painted).horizontalAdvance(b->text()), room) << b->text().toStdString();
    }
    f.FormFinish();
}

TEST_F(Forms, ChoiceWindowAnswersFunctionKeysInSlotOrder)
{
    struct Case {
        Qt::Key Key;
        const char* Name;
    };
    for (const Case& c : {Case{Qt::Key_F2, "um"}, Case{Qt::Key_F4, "tres"}, Case{Qt::Key_Escape, ""}}) {
        TOvFormButtons choice;
        choice.Start(QStringLiteral("Opções"), 400);
        choice.AddButton(QStringLiteral("um"), QStringLiteral("PRIMEIRO"), 27);
        choice.AddButton(QStringLiteral("dois"), QStringLiteral("SEGUNDO"), 27);
        choice.AddButton(QStringLiteral("tres"), QStringLiteral("TERCEIRO"), 27);
        QString chosen = QStringLiteral("x");
        QStringList captions;
        WithModal(
            [&](QWidget* w) {
                for (QPushButton* b : w->findChildren<QPushButton*>())
                    captions << b->text();
                QTest::keyClick(w, c.Key);
            },
            [&] {
                choice.Execute(chosen);
                return 0;
            });
        choice.Finish();
        EXPECT_EQ(chosen, QString::fromLatin1(c.Name));
        EXPECT_TRUE(captions.contains(QStringLiteral("SEGUNDO F3")));
        EXPECT_TRUE(captions.contains(QStringLiteral("FECHAR ESC")));
    }
}

TEST_F(Forms, ChoiceWindowRefusesATwelfthButton)
{
    SeamScope seam;
    TOvFormButtons choice;
    choice.Start(QStringLiteral("Opções"), 400);
    for (int i = 1; i <= 12; ++i) choice.AddButton(QStringLiteral("b%1").arg(i), QStringLiteral("B%1").arg(i), 27);
    EXPECT_EQ(choice.Count, 12);
    EXPECT_EQ(Messages().size(), 1);
    EXPECT_EQ(choice.ButtonResults[11], 43);
    EXPECT_EQ(choice.ButtonKeys[11], 123);
    choice.Finish();
}

TEST_F(Forms, ProgressWindowWithoutBarIgnoresPositionsAndEsc)
{
    TOvFormProgress progress;
    progress.StartProgress(QStringLiteral("Exportando"), false, 0, false);
    progress.StatusProgress(QStringLiteral("Gerando registro 5"), 5);
    EXPECT_EQ(progress.GetAtualPosition(), 0);
    EXPECT_EQ(progress.MessageLabel->text(), QStringLiteral("Gerando registro 5"));
    QTest::keyClick(progress.Form->Form, Qt::Key_Escape);
    EXPECT_TRUE(progress.Form->Form->isVisible());
    progress.FinishProgress();
    EXPECT_EQ(progress.Form, nullptr);

    progress.StartProgress(QStringLiteral("Importando"), true, 10, true);
    progress.StatusProgress(QStringLiteral("x"), 3);
    EXPECT_EQ(progress.GetAtualPosition(), 3);
    EXPECT_EQ(progress.ProgressBar->maximum(), 10);
    progress.FinishProgress();
}

class OverWindow : public uitest::Install {
protected:
    void SetUp() override
    {
        uitest::Install::SetUp();
        window.resize(800, 600);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    QWidget window;
};

TEST_F(OverWindow, StatusPanelPollsCancel)
{
    TOvPanelStatus plain;
    plain.NoCancelButton = true;
    plain.Start();
    ASSERT_NE(plain.Panel, nullptr);
    EXPECT_EQ(plain.CancelButton, nullptr);
    EXPECT_EQ(plain.Panel->geometry(), QRect(150, 175, 500, 250));
    plain.Status(QStringLiteral("Aguardando o cartão"));
    EXPECT_EQ(plain.MessageLabel->text(), QStringLiteral("Aguardando o cartão"));
    plain.Finish();
    EXPECT_EQ(plain.Panel, nullptr);

    TOvPanelStatus status;
    status.HideOnCancel = true;
    status.Start();
    ASSERT_NE(status.CancelButton, nullptr);
    status.CancelButton->click();
    EXPECT_TRUE(status.Canceled);
    EXPECT_FALSE(status.Panel->isVisible());
    status.Finish();
    EXPECT_EQ(status.Panel, nullptr);
}

TEST_F(OverWindow, QrPanelKeepsItsFirstCodeUntilHidden)
{
    TOvPanelQRCode qr;
    qr.Show(QStringLiteral("primeiro"));
    qr.Show(QStringLiteral("segundo"));
    ASSERT_NE(qr.QRImage, nullptr);
    EXPECT_EQ(qr.QRImage->property("QRText").toString(), QStringLiteral("primeiro"));
    EXPECT_EQ(qr.Panel->size(), QSize(500, 500));
    qr.Hide();
    EXPECT_EQ(qr.Panel, nullptr);
}

TEST_F(Forms, QrCodeImageDecodesBack)
{
    const QString text = QStringLiteral("00020126580014BR.GOV.BCB.PIX0136123e4567-e12b-12d1-a456-4266554400005204000053039865802BR");
    const QImage image = QRCodeImage(text);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), image.height());
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255)); // quiet zone
    EXPECT_EQ(image.pixel(1, 1), qRgb(0, 0, 0));       // finder pattern
    ORDAVO_REQUIRE(!QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty(), "zbarimg missing");
    const QString png = tmp.filePath(QStringLiteral("qr.png"));
    ASSERT_TRUE(image.scaled(image.width() * 8, image.height() * 8).save(png));
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), png});
    ASSERT_TRUE(zbar.waitForFinished(5000));
    EXPECT_EQ(QString::fromUtf8(zbar.readAllStandardOutput()).trimmed(), text);
}

} // namespace
