#pragma once
// The theme engine: every window of the program is coloured here, not by the colours set when
// it is built. The user's choices (a base colour out of 80, a colour style, a text shadow, a
// rounding, a border, two gradient backgrounds and the docking switch) live in "tema.ini" in the
// settings folder; from the base colour and the style the engine derives a palette of sixteen
// colours and dresses every control of a window with it when the window becomes active, and
// lightly again whenever the focus moves, so that the focused field shows the focus colours.
//
// One global object, ApplyTheme(), does it all. The start-up calls LoadThemeFromFile and
// StartTheme before the first window and EndTheme after the event loop; StartTheme installs an
// application-wide event filter (window activation and show) and follows the focus.
//
// Controls are recognised by their Qt class name (QMetaObject::className, upper-cased): a class of
// its own, derived from a listed class under another name, is not dressed, but its children still
// are. A control's theme flags are the int property "Tag" (sys_tagproperty).
//
// The same object carries the program's own window title bar ("pnTitlePanel"), which replaces
// the system caption of the windows that ask for it, and opens the theme chooser ("Selecionar Tema").
//
// Every operation reports its errors to the trace facility and returns normally: a failure on one
// control never stops the dressing of the others.
#include "core/libEnum.h"
#include "core/libsystem.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;
class QFont;
class QComboBox;
class QCheckBox;

namespace ordavo {

struct TBCFont;
struct TBCBackground;
struct TBCBorder;
struct TBCRounding;

// Theme flags of a control's Tag (tagFont12 and tagBold come with libsystem).
constexpr int tagFont20 = 2048;
constexpr int tagFont16 = 4096;
constexpr int tagFont10 = 16384;
constexpr int tagFont9 = 32768;
constexpr int tagNoTheme = 65536;
constexpr int tagOwnTheme = 131072;
constexpr int tagTitleBar = 262144;
constexpr int tagTextRed = 524288;
constexpr int tagTextSilver = 1048576;
constexpr int tagItalic = 4194304;
constexpr int tagMono = 8388608;
constexpr int tagTextGreen = 33554432;

// The Tag of a control (0 for none or a missing control) and its assignment.
int ControlTag(const QObject* control);
void SetControlTag(QObject* control, int tag);

OV_ENUM(TOvThemeColor, tcAgua, tcAzulTurquesa, tcAzulTurquesaBrilhante, tcAzulToquio, tcAguaMarinha, tcAmarelo,
        tcAmareloBrasilis, tcAmareloCreme, tcAmareloEsverdeado, tcAmareloOuroClaro, tcAmareloQueimado, tcAmbar,
        tcAmeixa, tcAmetista, tcAmendoa, tcAspargo, tcAzulAlice, tcAzulAreado, tcAzulAco, tcAzulAcoClaro,
        tcAzulCadete, tcAzulCelesteBrilhante, tcAzulClaro, tcAzulCobalto, tcAzulFlorDeMilho, tcAzulForcaAerea,
        tcAzulTaparuere, tcAcafrao, tcBege, tcBordo, tcBorgonha, tcBrasil, tcBronze, tcCaramelo, tcCaqui, tcCardo,
        tcCarmesim, tcCarmim, tcCarmimClassico, tcCastanhoAvermelhado, tcCastanhoClaro, tcCenoura, tcCereja,
        tcChocolate, tcCinza, tcCinzaArdosia, tcCinzaArdosiaEscuro, tcConcha, tcCoral, tcCoralClaro,
        tcDouradoPalido, tcEsmeralda, tcFandango, tcFlerte, tcGrena, tcGoiaba, tcHeliotropio, tcIris, tcJasmine,
        tcLaranja, tcLilas, tcMadeira, tcMarromRosado, tcMilho, tcOlivaEscura, tcPardo, tcPessego, tcQuartz,
        tcRosa, tcRosaDanacao, tcSalmaoEscuro, tcVerdeAmarelado, tcVerdeFloresta, tcVerdeFluorescente,
        tcVerdeMarClaro, tcVerdeMarEscuro, tcVerdeMilitar, tcVerdeOliva, tcVermelhoIndiano, tcXanadu)
OV_ENUM(TOvThemeColorStyle, tcsCorPlana, tcsGelo, tcsPrata, tcsEscuro)
OV_ENUM(TOvThemeFont, trNormal, trSombraPretaPequena, trSombraPretaMedia, trSombraPretaGrande,
        trSombraBrancaPequena, trSombraBrancaMedia, trSombraBrancaGrande)
OV_ENUM(TOvThemeRound, trSemCurva, trCurvaPequena, trCurvaMedia, trCurvaGrande, trCorteEsquerdoInferior,
        trCorteEsquerdoSuperior, trCorteDireitoInferior, trCorteDireitoSuperior)
OV_ENUM(TOvThemeBorder, tboSemBorda, tboBordaExterna, tboBordaLuz, tboBordaExternaLarga, tboBordaLuzLarga,
        tboBordasLargas)
OV_ENUM(TOvThemeBackground, tbPlano, tbRadial1, tbRadial2, tbRadial3, tbRadial4, tbRadial5, tbRadial6, tbRadial7,
        tbRefletido1, tbRefletido2, tbRefletido3, tbRefletido4, tbRefletido5, tbRefletido6, tbRefletido7,
        tbRefletido8, tbAngular1, tbAngular2, tbAngular3, tbAngular4, tbDiamante1, tbDiamante2, tbDiamante3,
        tbDiamante4, tbDiamante5, tbDiamante6, tbDiamante7, tbDiamante8, tbLinear1, tbLinear2, tbLinear3,
        tbLinear4, tbLinear5, tbDuo1)

// The base colour of a theme colour.
QColor ThemeColorValue(TOvThemeColor colour);
// The colour with its lightness (hue-lightness-saturation on a 0..255 scale) replaced by
// Trunc(p * 255 / 100), p the percent clamped to 0..100; hue and saturation kept.
QColor SetColorLuminance(const QColor& colour, int percent);
// Hue, lightness and saturation of a colour on the 0..255 scale, and back.
void ColorToHLS(const QColor& colour, int& hue, int& lightness, int& saturation);
QColor HLSToColor(int hue, int lightness, int saturation);

// Themes one control with a base colour of its own (the other settings from "tema.ini"), even when
// its Tag refuses the theme, then sets its Tag to exactly tagOwnTheme. Nothing for no control.
void SetControlTheme(QWidget* control, TOvThemeColor colour);
// As SetControlTheme, with the flat style, a small white shadow, medium rounding, the light
// border and the angular background: single coloured buttons of the self-checkout screens.
void SetControlThemeSpeedButtonColor(QWidget* control, TOvThemeColor colour);

class TOvApplyThemeObject : public QObject {
    Q_OBJECT
public:
    explicit TOvApplyThemeObject(QObject* parent = nullptr);
    ~TOvApplyThemeObject() override;

    bool Started = false;
    QColor ButtonTextColor{0, 0, 0};
    QColor ButtonColor{0, 0, 0};
    QColor ButtonHoverColor{0, 0, 0};
    QColor ButtonDownColor{0, 0, 0};
    QColor GradientStartColor{0, 0, 0};
    QColor GradientEndColor{0, 0, 0};
    QColor HoverStartColor{0, 0, 0};
    QColor HoverEndColor{0, 0, 0};
    QColor DownStartColor{0, 0, 0};
    QColor DownEndColor{0, 0, 0};
    QColor PanelColor{0, 0, 0};
    QColor BorderColor{0, 0, 0};
    QColor FieldColor{0, 0, 0};
    QColor FocusColor{0, 0, 0};
    QColor TextColor{0, 0, 0};
    QColor FocusTextColor{0, 0, 0};
    bool Dragging = false;
    int DragX = 0;
    int DragY = 0;
    TOvThemeColor ThemeColor = TOvThemeColor::tcAgua;
    TOvThemeColorStyle ColorStyle = TOvThemeColorStyle::tcsCorPlana;
    TOvThemeFont ThemeFont = TOvThemeFont::trNormal;
    TOvThemeRound ThemeRound = TOvThemeRound::trSemCurva;
    TOvThemeBorder ThemeBorder = TOvThemeBorder::tboSemBorda;
    TOvThemeBackground ThemeBackground = TOvThemeBackground::tbPlano;
    TOvThemeBackground ThemeBackgroundPanel = TOvThemeBackground::tbPlano;
    bool ThemeDock = false;
    bool MaterialGradient = false;
    bool ForceTheme = false;
    // The program's main window (the title bar's minimise button acts only there).
    QPointer<QWidget> MainForm;

    // Settings file "tema.ini", section "tema".
    void LoadThemeFromFile();
    void SaveThemeToFile();
    // Computes the sixteen palette colours; a style outside the four leaves them unchanged.
    void SetThemeColor(TOvThemeColor colour, TOvThemeColorStyle style);
    // One control (never a window); light: colours only.
    void SetThemeToControl(QWidget* control, bool light);
    // A window or container and everything in it.
    void SetThemeToControls(QWidget* control, bool light);
    void StartTheme();
    void EndTheme();
    void ActiveFormChange(QObject* sender);
    void ActiveControlChange(QObject* sender);
    void UpdateActiveForm();
    // Runs the theme chooser on this object.
    void Personalize();
    // True when the control is the focus widget, or has the same (object) name as the focus widget.
    bool ControlFocused(const QWidget* control) const;
    // The size scaled from the design resolution (96 pixels per inch) to the screen's.
    int ScaleForScreen(int size) const;
    static int ScaleForScreen(int size, int currentPPI, int designPPI);

    // Fonts by Tag.
    static QString ThemeFontName(int tag);
    static int ThemeFontSize(int tag);
    static int ThemeFontHeight(int tag);
    static int ThemeFontStyle(int tag); // 0 none, 1 bold, 2 italic
    static QColor ThemeFontColor(int tag, const QColor& def);
    // The control's font and text colour by its Tag; light: the colour only.
    void SetThemeFont(QWidget* control, int tag, bool focused, bool light);

    // Styled-control helpers.
    void SetThemeBcFont(TBCFont& font, int tag);
    void SetThemeBcColors(TBCBackground& background, const QColor& colour, const QColor& start, const QColor& end);
    void SetThemeBcBackground(TBCBackground& background, TOvThemeBackground kind);
    void SetThemeBcBorder(TBCBorder& border);
    void SetThemeBcRounding(TBCRounding& rounding);
    int ThemeBorderWidth() const;

    // Title bar.
    QWidget* TitleBarCreate(QWidget* form, const QString& title, bool withPlus);
    QWidget* TitleBarFind(QWidget* form) const;
    QWidget* TitleBarFindButton(QWidget* form) const;
    QWidget* TitleBarFindButtonClose(QWidget* form) const;
    void TitleBarUpdate(QWidget* form);
    void TitleBarClose(QWidget* form);
    void TitleBarMaximize(QWidget* form);
    void TitleBarMinimize(QWidget* form);
    void TitleBarMouseDown(QWidget* form, Qt::MouseButton button, int x, int y);
    void TitleBarMouseMove(QWidget* form, int x, int y);
    void TitleBarMouseUp();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ApplyByClass(QWidget* control, bool light);
    void PanelRecipe(QWidget* control, bool light);
    void FieldRecipe(QWidget* control, bool light);
    void CheckRecipe(QWidget* control, bool light);
    void LabelRecipe(QWidget* control, bool light);
    void OnFocusChanged(QWidget* old, QWidget* now);
    QMetaObject::Connection FFocusConnection;
};

// The program's one theme object.
TOvApplyThemeObject& ApplyTheme();

// The theme chooser "Selecionar Tema": edits a theme object's eight settings with a preview on
// the active window; OK keeps them in "tema.ini", Cancel puts the previous ones back.
class TFormTheme;
TFormTheme* CreateFormTheme(TOvApplyThemeObject* theme, QWidget* parent = nullptr);

} // namespace ordavo
