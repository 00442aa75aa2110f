#include "ui/BCControls.h"
#include "ui/libFormTheme.h"
#include "ui/libInterface.h"
#include "ui/libPanelGrid.h"
#include "ui_install.h"

#include "core/libinifile.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using namespace ordavo;

namespace {

QColor Role(const QWidget* w, QPalette::ColorRole role)
{
    return w->palette().color(QPalette::Active, role);
}

class ThemeTest : public uitest::Install {
protected:
    void TearDown() override
    {
        theme.EndTheme();
        uitest::Install::TearDown();
    }
    void WriteTheme(const QString& key, const QString& value) { IniSaveString("tema.ini", "tema", key, value); }

    TOvApplyThemeObject theme;
};

// ---------------------------------------------------------------------------------------------
// Settings

TEST_F(ThemeTest, WithoutTheSettingsFileTheDefaultsApply)
{
    theme.LoadThemeFromFile();
    EXPECT_EQ(theme.ThemeColor, TOvThemeColor::tcQuartz);
    EXPECT_EQ(ThemeColorValue(theme.ThemeColor), QColor(32, 28, 31));
    EXPECT_EQ(theme.ColorStyle, TOvThemeColorStyle::tcsGelo);
    EXPECT_EQ(theme.ThemeFont, TOvThemeFont::trSombraBrancaGrande);
    EXPECT_EQ(theme.ThemeRound, TOvThemeRound::trCurvaMedia);
    EXPECT_EQ(theme.ThemeBorder, TOvThemeBorder::tboBordaLuz);
    EXPECT_EQ(theme.ThemeBackground, TOvThemeBackground::tbDiamante7);
    EXPECT_EQ(theme.ThemeBackgroundPanel, TOvThemeBackground::tbLinear3);
    EXPECT_TRUE(theme.ThemeDock);
}

TEST_F(ThemeTest, UnknownOrEmptyNamesGiveTheFirstMember)
{
    for (const QString& value : {QString("tcNenhuma"), QString()}) {
        WriteTheme("themecolor", value);
        WriteTheme("themeborder", value);
        theme.LoadThemeFromFile();
        EXPECT_EQ(theme.ThemeColor, TOvThemeColor::tcAgua) << value.toStdString();
        EXPECT_EQ(theme.ThemeBorder, TOvThemeBorder::tboSemBorda);
    }
}

TEST_F(ThemeTest, SavedSettingsReadBackAsIdentifiers)
{
    theme.ThemeColor = TOvThemeColor::tcXanadu;
    theme.ColorStyle = TOvThemeColorStyle::tcsEscuro;
    theme.ThemeFont = TOvThemeFont::trNormal;
    theme.ThemeRound = TOvThemeRound::trCorteDireitoSuperior;
    theme.ThemeBorder = TOvThemeBorder::tboBordasLargas;
    theme.ThemeBackground = TOvThemeBackground::tbDuo1;
    theme.ThemeBackgroundPanel = TOvThemeBackground::tbRadial4;
    theme.ThemeDock = false;
    theme.SaveThemeToFile();
    EXPECT_EQ(IniLoadString("tema.ini", "tema", "themecolor", ""), "tcXanadu");
    EXPECT_EQ(IniLoadString("tema.ini", "tema", "themebackground_panel", ""), "tbRadial4");
    EXPECT_EQ(IniLoadString("tema.ini", "tema", "themedock", ""), "0");

    TOvApplyThemeObject other;
    other.LoadThemeFromFile();
    EXPECT_EQ(other.ThemeColor, TOvThemeColor::tcXanadu);
    EXPECT_EQ(other.ColorStyle, TOvThemeColorStyle::tcsEscuro);
    EXPECT_EQ(other.ThemeFont, TOvThemeFont::trNormal);
    EXPECT_EQ(other.ThemeRound, TOvThemeRound::trCorteDireitoSuperior);
    EXPECT_EQ(other.ThemeBorder, TOvThemeBorder::tboBordasLargas);
    EXPECT_EQ(other.ThemeBackground, TOvThemeBackground::tbDuo1);
    EXPECT_EQ(other.ThemeBackgroundPanel, TOvThemeBackground::tbRadial4);
    EXPECT_FALSE(other.ThemeDock);
}

// ---------------------------------------------------------------------------------------------
// Colours

TEST(ThemeColors, TheTableHasEightyColoursInOrder)
{
    EXPECT_EQ(TOvEnumHelper<TOvThemeColor>::Info().Count(), 80);
    EXPECT_EQ(ThemeColorValue(TOvThemeColor::tcAgua), QColor(0, 255, 255));
    EXPECT_EQ(ThemeColorValue(TOvThemeColor::tcAcafrao), QColor(244, 196, 48));
    EXPECT_EQ(ThemeColorValue(TOvThemeColor::tcIris), QColor(35, 31, 81));
    EXPECT_EQ(ThemeColorValue(TOvThemeColor::tcXanadu), QColor(115, 134, 120));
    EXPECT_EQ(TOvEnumHelper<TOvThemeBackground>::Info().Count(), 34);
}

TEST(ThemeColors, LuminanceReplacesTheLightnessOnly)
{
    const QColor quartz(32, 28, 31);
    int h = 0, l = 0, s = 0;
    ColorToHLS(quartz, h, l, s);
    EXPECT_EQ(l, 30);
    // 70 percent: lightness Trunc(70 * 255 / 100) = 178, hue and saturation of the quartz.
    EXPECT_EQ(SetColorLuminance(quartz, 70), QColor(183, 173, 180));
    int h2 = 0, l2 = 0, s2 = 0;
    ColorToHLS(SetColorLuminance(quartz, 70), h2, l2, s2);
    EXPECT_EQ(l2, 178);
    EXPECT_NEAR(h2, h, 3);
    EXPECT_NEAR(s2, s, 2);
    // Out of range percentages are clamped.
    EXPECT_EQ(SetColorLuminance(quartz, -5), QColor(0, 0, 0));
    EXPECT_EQ(SetColorLuminance(quartz, 150), QColor(255, 255, 255));
    // A grey stays grey.
    EXPECT_EQ(SetColorLuminance(QColor(252, 252, 252), 90), QColor(229, 229, 229));
}

TEST(ThemeColors, PaletteMixesTheBaseColourByStyle)
{
    TOvApplyThemeObject t;
    const QColor c = ThemeColorValue(TOvThemeColor::tcQuartz);
    t.SetThemeColor(TOvThemeColor::tcQuartz, TOvThemeColorStyle::tcsGelo);
    EXPECT_EQ(t.ButtonColor, QColor(183, 173, 180));
    EXPECT_EQ(t.GradientStartColor, SetColorLuminance(c, 70));
    EXPECT_EQ(t.GradientEndColor, QColor(252, 252, 252));
    EXPECT_EQ(t.PanelColor, QColor(252, 252, 252));
    EXPECT_EQ(t.FieldColor, QColor(229, 229, 229));
    EXPECT_EQ(t.FocusColor, SetColorLuminance(c, 80));
    EXPECT_EQ(t.BorderColor, SetColorLuminance(c, 40));
    EXPECT_EQ(t.TextColor, QColor(0, 0, 0));
    EXPECT_EQ(t.FocusTextColor, QColor(0, 0, 0));

    // The flat style derives its gradients from the button colours computed first.
    t.SetThemeColor(TOvThemeColor::tcLaranja, TOvThemeColorStyle::tcsCorPlana);
    const QColor orange = ThemeColorValue(TOvThemeColor::tcLaranja);
    EXPECT_EQ(t.ButtonColor, SetColorLuminance(orange, 90));
    EXPECT_EQ(t.GradientStartColor, SetColorLuminance(t.ButtonColor, 60));
    EXPECT_EQ(t.HoverEndColor, SetColorLuminance(t.ButtonHoverColor, 70));
    EXPECT_EQ(t.DownStartColor, SetColorLuminance(t.ButtonDownColor, 30));
    EXPECT_EQ(t.FocusTextColor, QColor(255, 255, 255));

    t.SetThemeColor(TOvThemeColor::tcLaranja, TOvThemeColorStyle::tcsEscuro);
    EXPECT_EQ(t.PanelColor, QColor(48, 48, 48));
    EXPECT_EQ(t.TextColor, QColor(255, 255, 255));
    EXPECT_EQ(t.ButtonTextColor, QColor(255, 255, 255));

    const QColor before = t.PanelColor;
    t.SetThemeColor(TOvThemeColor::tcAgua, static_cast<TOvThemeColorStyle>(9));
    EXPECT_EQ(t.PanelColor, before);
}

// ---------------------------------------------------------------------------------------------
// Fonts by Tag

TEST(ThemeFonts, FlagsCombineAsTheRulesSay)
{
    using T = TOvApplyThemeObject;
    EXPECT_EQ(T::ThemeFontSize(0), 10);
    EXPECT_EQ(T::ThemeFontSize(sys_maketag({tagFont16, tagFont9})), 9);
    EXPECT_EQ(T::ThemeFontSize(sys_maketag({tagFont20, tagFont12})), 12);
    EXPECT_EQ(T::ThemeFontSize(tagFont20), 20);
    EXPECT_EQ(T::ThemeFontStyle(sys_maketag({tagBold, tagItalic})), 2);
    EXPECT_EQ(T::ThemeFontStyle(tagBold), 1);
    EXPECT_EQ(T::ThemeFontColor(sys_maketag({tagTextRed, tagTextGreen}), Qt::black), QColor(98, 196, 0));
    EXPECT_EQ(T::ThemeFontColor(sys_maketag({tagTextRed, tagTextSilver}), Qt::black), QColor(192, 192, 192));
    EXPECT_EQ(T::ThemeFontColor(tagTextRed, Qt::black), QColor(255, 91, 91));
    EXPECT_EQ(T::ThemeFontColor(16777216, QColor(1, 2, 3)), QColor(1, 2, 3));
    EXPECT_EQ(T::ThemeFontName(tagMono), "Courier New");
    EXPECT_EQ(T::ThemeFontName(tagBold), "Arial");
    EXPECT_EQ(T::ScaleForScreen(100, 120, 96), 125);
    EXPECT_EQ(T::ScaleForScreen(100, 120, 0), 100);
    EXPECT_EQ(T::ScaleForScreen(100, 96, 96), 100);
}

// ---------------------------------------------------------------------------------------------
// Dressing a window

TEST_F(ThemeTest, AWindowAndItsControlsTakeThePalette)
{
    theme.LoadThemeFromFile();
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* edit = new QLineEdit(&form);
    auto* button = new QPushButton(QStringLiteral("OK"), &form);
    auto* label = new QLabel(QStringLiteral("Nome:"), &form);
    SetControlTag(label, sys_maketag({tagTextRed, tagBold, tagFont16}));
    auto* check = new QCheckBox(QStringLiteral("Ativo"), &form);
    auto* own = new QLineEdit(&form);
    SetControlTag(own, tagOwnTheme);
    auto* splitter = new QSplitter(&form);  // a class the table does not list
    auto* inner = new QLineEdit(splitter);
    for (QWidget* w : std::initializer_list<QWidget*>{edit, button, label, check, own, splitter}) layout->addWidget(w);
    const QColor ownBase = Role(own, QPalette::Base);

    theme.SetThemeToControls(&form, false);
    EXPECT_EQ(Role(&form, QPalette::Window), theme.PanelColor);
    EXPECT_EQ(Role(edit, QPalette::Base), theme.FieldColor);
    EXPECT_EQ(Role(edit, QPalette::Text), theme.TextColor);
    EXPECT_EQ(edit->font().family(), "Arial");
    EXPECT_EQ(edit->font().pointSize(), 10);
    EXPECT_EQ(Role(button, QPalette::Button), theme.PanelColor);
    EXPECT_EQ(Role(label, QPalette::WindowText), QColor(255, 91, 91));
    EXPECT_TRUE(label->font().bold());
    EXPECT_EQ(label->font().pointSize(), 16);
    EXPECT_EQ(Role(check, QPalette::Window), theme.PanelColor);
    EXPECT_EQ(Role(own, QPalette::Base), ownBase);
    EXPECT_FALSE(splitter->testAttribute(Qt::WA_SetPalette));  // not dressed itself (it inherits the window's)
    EXPECT_EQ(Role(inner, QPalette::Base), theme.FieldColor);  // its children are still dressed

    theme.ForceTheme = true;
    theme.SetThemeToControls(&form, false);
    EXPECT_EQ(Role(own, QPalette::Base), theme.FieldColor);
}

TEST_F(ThemeTest, PanelGridTakesTheFieldAndFocusColours)
{
    theme.LoadThemeFromFile();
    QWidget form;
    auto* grid = new TOvPanelGrid(&form);
    theme.SetThemeToControls(&form, false);
    EXPECT_EQ(Role(grid, QPalette::Base), theme.FieldColor);
    EXPECT_EQ(grid->NormalColor(), theme.FieldColor);
    EXPECT_EQ(grid->SelectedColor(), theme.FocusColor);
}

TEST_F(ThemeTest, ALightPassChangesColoursButNotFonts)
{
    theme.LoadThemeFromFile();
    QWidget form;
    auto* button = new QPushButton(QStringLiteral("OK"), &form);
    QFont f = button->font();
    f.setPointSize(7);
    button->setFont(f);
    theme.SetThemeToControl(button, true);
    EXPECT_EQ(Role(button, QPalette::Button), theme.PanelColor);
    EXPECT_EQ(Role(button, QPalette::ButtonText), theme.TextColor);
    EXPECT_EQ(button->font().pointSize(), 7);
    theme.SetThemeToControl(button, false);
    EXPECT_EQ(button->font().pointSize(), 10);
    // A window is dressed only as a whole.
    theme.SetThemeToControl(&form, false);
    EXPECT_FALSE(form.autoFillBackground());
}

TEST_F(ThemeTest, OwnColourForOneControl)
{
    WriteTheme("themecolorstyle", "tcsCorPlana");  // the panel colour follows the base colour
    QWidget form;
    auto* button = new QPushButton(QStringLiteral("PAGAR"), &form);
    SetControlTag(button, sys_maketag({tagNoTheme, tagBold}));
    SetControlTheme(button, TOvThemeColor::tcVerdeFloresta);
    EXPECT_EQ(ControlTag(button), tagOwnTheme);
    TOvApplyThemeObject expected;
    expected.SetThemeColor(TOvThemeColor::tcVerdeFloresta, TOvThemeColorStyle::tcsCorPlana);
    EXPECT_EQ(Role(button, QPalette::Button), expected.PanelColor);
    EXPECT_TRUE(button->font().bold());

    auto* styled = new TColorSpeedButton(&form);
    SetControlThemeSpeedButtonColor(styled, TOvThemeColor::tcCarmesim);
    expected.SetThemeColor(TOvThemeColor::tcCarmesim, TOvThemeColorStyle::tcsCorPlana);
    EXPECT_EQ(styled->StateNormal.Color, expected.FieldColor);
    EXPECT_EQ(styled->StateHover.Color, expected.HoverStartColor);
    EXPECT_EQ(ControlTag(styled), tagOwnTheme);
    SetControlTheme(nullptr, TOvThemeColor::tcAgua);
}

TEST_F(ThemeTest, StyledControlHelpers)
{
    theme.LoadThemeFromFile();
    theme.SetThemeColor(theme.ThemeColor, theme.ColorStyle);
    TBCBorder border;
    border.Width = 3;
    border.LightWidth = 4;
    theme.ThemeBorder = TOvThemeBorder::tboSemBorda;
    theme.SetThemeBcBorder(border);
    EXPECT_EQ(border.Style, TBCBorderStyle::bboNone);
    EXPECT_EQ(border.Width, 3);
    EXPECT_EQ(border.LightWidth, 4);
    theme.ThemeBorder = TOvThemeBorder::tboBordaLuzLarga;
    theme.SetThemeBcBorder(border);
    EXPECT_EQ(border.Style, TBCBorderStyle::bboSolid);
    EXPECT_EQ(border.Width, 1);
    EXPECT_EQ(border.LightWidth, 2);
    EXPECT_EQ(border.Color, theme.BorderColor);

    TBCRounding rounding;
    theme.ThemeRound = TOvThemeRound::trCorteDireitoSuperior;
    theme.SetThemeBcRounding(rounding);
    EXPECT_EQ(rounding.RoundX, 12);
    EXPECT_EQ(rounding.RoundOptions, rrTopLeftSquare | rrBottomRightSquare | rrBottomLeftSquare | rrTopRightBevel);

    TBCFont font;
    font.ShadowRadius = 9;
    font.ShadowOffsetX = 7;
    theme.ThemeFont = TOvThemeFont::trNormal;
    theme.SetThemeBcFont(font, 0);
    EXPECT_FALSE(font.Shadow);
    EXPECT_EQ(font.ShadowRadius, 9);
    EXPECT_EQ(font.ShadowOffsetX, 7);
    theme.ThemeFont = TOvThemeFont::trSombraBrancaMedia;
    theme.SetThemeBcFont(font, 0);
    EXPECT_TRUE(font.Shadow);
    EXPECT_EQ(font.ShadowRadius, 3);
    EXPECT_EQ(font.ShadowColor, QColor(255, 255, 255));
    EXPECT_EQ(font.ShadowOffsetX, 1);

    TBCBackground background;
    theme.SetThemeBcBackground(background, TOvThemeBackground::tbPlano);
    EXPECT_EQ(background.Style, TBCBackgroundStyle::bbsColor);
    theme.SetThemeBcBackground(background, TOvThemeBackground::tbDuo1);
    EXPECT_EQ(background.Style, TBCBackgroundStyle::bbsGradient);
    EXPECT_EQ(background.Gradient1EndPercent, 50);
    EXPECT_EQ(background.Gradient2.Point1, QPointF(0, 90));
    theme.SetThemeBcBackground(background, TOvThemeBackground::tbDiamante1);
    EXPECT_EQ(background.Gradient1EndPercent, 100);
    EXPECT_EQ(background.Gradient1.GradientType, TBCGradientType::gtAngular);
    EXPECT_EQ(background.Gradient1.Point2, QPointF(50, 0));
}

TEST_F(ThemeTest, StyledButtonStatesTakeTheirGradients)
{
    theme.LoadThemeFromFile();
    QWidget form;
    auto* button = new TBCButton(&form);
    theme.SetThemeToControl(button, false);
    EXPECT_EQ(button->StateNormal.Background.Gradient1.StartColor, theme.GradientStartColor);
    EXPECT_EQ(button->StateHover.Background.Gradient1.EndColor, theme.HoverEndColor);
    EXPECT_EQ(button->StateClicked.Background.Gradient1.StartColor, theme.DownStartColor);
    EXPECT_EQ(button->StateNormal.Background.Gradient1.GradientType, TBCGradientType::gtDiamond);
    EXPECT_EQ(button->StateNormal.FontEx.Color, theme.ButtonTextColor);
    EXPECT_EQ(button->Rounding.RoundX, 8);
}

// ---------------------------------------------------------------------------------------------
// Hooks

TEST_F(ThemeTest, ActivationThemesAWindowAndFocusShowsTheFocusColours)
{
    theme.LoadThemeFromFile();
    theme.StartTheme();
    EXPECT_TRUE(theme.Started);
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* first = new QLineEdit(&form);
    auto* second = new QLineEdit(&form);
    layout->addWidget(first);
    layout->addWidget(second);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(Role(&form, QPalette::Window), theme.PanelColor);

    first->setFocus();
    QTRY_COMPARE(Role(first, QPalette::Base), theme.FocusColor);
    EXPECT_EQ(Role(second, QPalette::Base), theme.FieldColor);  // unnamed controls are not taken for the focused one
    second->setFocus();
    QTRY_COMPARE(Role(second, QPalette::Base), theme.FocusColor);
    EXPECT_EQ(Role(first, QPalette::Base), theme.FieldColor);

    theme.EndTheme();
    EXPECT_FALSE(theme.Started);
    QWidget later;
    later.show();
    QTest::qWait(10);
    EXPECT_NE(Role(&later, QPalette::Window), theme.PanelColor);
}

// ---------------------------------------------------------------------------------------------
// Title bar

TEST_F(ThemeTest, TitleBarButtonsFollowTheWindowKind)
{
    QDialog dialog;
    theme.TitleBarCreate(&dialog, QStringLiteral("Pagamento"), false);
    ASSERT_NE(theme.TitleBarFind(&dialog), nullptr);
    EXPECT_EQ(theme.TitleBarFindButton(&dialog), nullptr);
    EXPECT_NE(theme.TitleBarFindButtonClose(&dialog), nullptr);
    EXPECT_EQ(dialog.findChild<QWidget*>("btTitleMinimize"), nullptr);
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(dialog.findChild<QLabel*>("lbTitleLabel")->text(), "Pagamento");

    QWidget window;
    theme.TitleBarCreate(&window, QStringLiteral("Principal"), true);
    EXPECT_NE(window.findChild<QWidget*>("btTitleMinimize"), nullptr);
    EXPECT_NE(window.findChild<QWidget*>("btTitleMaximize"), nullptr);
    EXPECT_NE(theme.TitleBarFindButtonClose(&window), nullptr);
    auto* plus = qobject_cast<QPushButton*>(theme.TitleBarFindButton(&window));
    ASSERT_NE(plus, nullptr);
    EXPECT_EQ(plus->text(), "   MAIS...");

    QWidget borderless(nullptr, Qt::FramelessWindowHint);
    theme.TitleBarCreate(&borderless, QString(), false);
    EXPECT_EQ(borderless.findChild<QWidget*>("btTitleMaximize"), nullptr);
    EXPECT_NE(theme.TitleBarFindButtonClose(&borderless), nullptr);

    EXPECT_EQ(theme.TitleBarCreate(nullptr, QString(), false), nullptr);
    EXPECT_EQ(theme.TitleBarFind(nullptr), nullptr);
}

TEST_F(ThemeTest, TitleBarTakesTheThemeAndTheWindowItsColour)
{
    theme.LoadThemeFromFile();
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* edit = new QLineEdit(&window);
    layout->addWidget(edit);
    window.resize(400, 300);
    QWidget* panel = theme.TitleBarCreate(&window, QStringLiteral("Vendas"), true);
    window.show();
    theme.SetThemeToControls(&window, false);
    EXPECT_EQ(Role(panel, QPalette::Window), theme.GradientStartColor);
    EXPECT_EQ(Role(&window, QPalette::Window), theme.GradientStartColor);
    EXPECT_EQ(Role(edit, QPalette::Base), theme.FieldColor);
    QWidget* plus = theme.TitleBarFindButton(&window);
    EXPECT_EQ(ControlTag(plus), tagOwnTheme);
    EXPECT_EQ(plus->font().pointSize(), 12);
    // The bar spans the top and the content starts below it.
    EXPECT_EQ(panel->geometry(), QRect(0, 0, 400, 35));
    EXPECT_GE(edit->geometry().top(), 35);

    theme.ThemeColor = TOvThemeColor::tcAzulCobalto;
    theme.SetThemeToControls(&window, false);
    EXPECT_EQ(Role(panel, QPalette::Window), theme.GradientStartColor);
    EXPECT_EQ(qobject_cast<TBCButton*>(plus)->StateNormal.Background.Gradient1.StartColor, theme.GradientStartColor);

    QTest::mouseClick(theme.TitleBarFindButtonClose(&window), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(ThemeTest, DraggingTheBarMovesAndDocksTheWindow)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    window.setGeometry(area.left() + 100, area.top() + 100, 300, 200);
    QWidget* panel = theme.TitleBarCreate(&window, QStringLiteral("Agenda"), false);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    theme.ThemeDock = false;
    QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(50, 10));
    // 105 pixels to the left of the press: the window's left edge lands at -5.
    QMouseEvent move(QEvent::MouseMove, QPointF(50 - 105, 10), panel->mapToGlobal(QPointF(0, 10)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(panel, &move);
    EXPECT_EQ(window.x(), area.left() - 5);
    QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(50, 10));
    EXPECT_FALSE(theme.Dragging);

    window.move(area.left() + 100, area.top() + 100);
    theme.ThemeDock = true;
    QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(50, 10));
    QApplication::sendEvent(panel, &move);
    const int half = qRound(area.width() / 2.0);
    EXPECT_EQ(window.geometry(), QRect(area.left(), area.top(), half, area.height()));
    QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(50, 10));

    // Without a press, moving does nothing; a maximised window does not move.
    const QPoint before = window.pos();
    QApplication::sendEvent(panel, &move);
    EXPECT_EQ(window.pos(), before);
    window.showMaximized();
    const QPoint maximised = window.pos();
    QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(50, 10));
    QApplication::sendEvent(panel, &move);
    EXPECT_EQ(window.pos(), maximised);
    QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(50, 10));
}

TEST_F(ThemeTest, MinimiseActsOnlyOnTheMainWindow)
{
    QWidget main, other;
    theme.MainForm = &main;
    theme.TitleBarCreate(&main, QStringLiteral("Principal"), false);
    theme.TitleBarCreate(&other, QStringLiteral("Outra"), false);
    main.show();
    other.show();
    QTest::mouseClick(other.findChild<QToolButton*>("btTitleMinimize"), Qt::LeftButton);
    EXPECT_FALSE(other.isMinimized());
    QTest::mouseClick(main.findChild<QToolButton*>("btTitleMinimize"), Qt::LeftButton);
    EXPECT_TRUE(main.isMinimized());
}

// ---------------------------------------------------------------------------------------------
// Theme chooser

TEST_F(ThemeTest, ChooserPreviewsAtOnceCancelRestoresOkSaves)
{
    theme.LoadThemeFromFile();
    DialogTestBegin();
    TOvThemeColor during = TOvThemeColor::tcAgua;
    bool dockDuring = false;
    auto choose = [&](int result) {
        return [&, result](TOvForm& form) {
            DialogTestSetValue(form, QStringLiteral("cbthemecolor"), QStringLiteral("tcLaranja"));
            DialogTestSetValue(form, QStringLiteral("cbthemeround"), QStringLiteral("trSemCurva"));
            DialogTestSetValue(form, QStringLiteral("ckdock"), QStringLiteral("0"));
            during = theme.ThemeColor;
            dockDuring = theme.ThemeDock;
            return result;
        };
    };

    DialogTestAnswer(choose(mrCancel));
    theme.Personalize();
    EXPECT_EQ(during, TOvThemeColor::tcLaranja);  // previewed while the dialog is open
    EXPECT_TRUE(dockDuring);                      // the docking switch waits for OK
    EXPECT_EQ(theme.ThemeColor, TOvThemeColor::tcQuartz);
    EXPECT_EQ(theme.ThemeRound, TOvThemeRound::trCurvaMedia);
    EXPECT_TRUE(theme.ThemeDock);
    EXPECT_FALSE(IniFileExists("tema.ini"));

    DialogTestAnswer(choose(mrOk));
    theme.Personalize();
    EXPECT_EQ(theme.ThemeColor, TOvThemeColor::tcLaranja);
    EXPECT_FALSE(theme.ThemeDock);
    EXPECT_EQ(IniLoadString("tema.ini", "tema", "themecolor", ""), "tcLaranja");
    EXPECT_EQ(IniLoadString("tema.ini", "tema", "themeround", ""), "trSemCurva");
    EXPECT_EQ(IniLoadString("tema.ini", "tema", "themedock", ""), "0");

    const QList<TDialogShown> shown = DialogTestShown();
    DialogTestEnd();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].Caption, "Selecionar Tema");
    EXPECT_EQ(shown[0].Fields, QStringList({"cbthemecolor", "cbthemecolorstyle", "cbthemefont", "cbthemebackground",
                                            "cbthemebackgroundpanel", "cbthemeborder", "cbthemeround", "ckdock"}));
}

} // namespace
