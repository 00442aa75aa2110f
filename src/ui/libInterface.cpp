#include "ui/libInterface.h"

#include "core/libinifile.h"
#include "core/liblog.h"
#include "core/libsystem.h"
#include "core/libtext.h"
#include "platform/base/Exceptions.h"
#include "platform/base/traced.h"
#include "ui/BCControls.h"
#include "ui/libFormTheme.h"

#include <algorithm>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QWidget>
#include <QtMath>
#include <iterator>
#include <type_traits>

using platform::traced;

namespace ordavo {

namespace {

const QString ThemeFile = QStringLiteral("tema.ini");
const QString ThemeSection = QStringLiteral("tema");

constexpr int HLSMAX = 255;
constexpr int RGBMAX = 255;

const QColor IceWhite(252, 252, 252);
const QColor SilverGrey(210, 210, 210);
const QColor DarkGrey(48, 48, 48);

// How a colour style derives each theme colour: from the theme colour, from a button colour
// derived before it, from the style's own grey, or fixed black or white; lightened or darkened to
// a luminance percentage (0: taken as it is).
enum class TShadeFrom { Theme, Button, Hover, Down, Grey, Black, White };
struct TShade {
    TShadeFrom From;
    int Percent = 0;
};
// Shades in the order ButtonText, Button, ButtonHover, ButtonDown, GradientStart, GradientEnd,
// HoverStart, HoverEnd, DownStart, DownEnd, Panel, Border, Field, Focus, Text, FocusText.
struct TStyleRecipe {
    const QColor* Grey;
    TShade Shades[16];
};
using enum TShadeFrom;
// In the order of TOvThemeColorStyle.
const TStyleRecipe StyleRecipes[] = {
    {nullptr, // tcsCorPlana: gradients from the button colours
     {{Black}, {Theme, 90}, {Theme, 70}, {Theme, 50}, {Button, 60}, {Button, 90}, {Hover, 40}, {Hover, 70},
      {Down, 30}, {Down, 60}, {Theme, 90}, {Theme, 30}, {Theme, 75}, {Theme, 40}, {Black}, {White}}},
    {&IceWhite, // tcsGelo
     {{Black}, {Theme, 70}, {Theme, 90}, {Theme, 50}, {Theme, 70}, {Grey}, {Theme, 60}, {Theme, 90},
      {Theme, 40}, {Theme, 70}, {Grey}, {Theme, 40}, {Grey, 90}, {Theme, 80}, {Black}, {Black}}},
    {&SilverGrey, // tcsPrata
     {{Black}, {Theme, 50}, {Theme, 70}, {Theme, 30}, {Theme, 40}, {Grey}, {Theme, 40}, {Theme, 80},
      {Theme, 30}, {Theme, 50}, {Grey}, {Theme, 30}, {Grey, 70}, {Theme, 40}, {Black}, {Black}}},
    {&DarkGrey, // tcsEscuro
     {{White}, {Theme, 30}, {Theme, 50}, {Theme, 10}, {Theme, 50}, {Grey}, {Theme, 70}, {Theme, 30},
      {Theme, 40}, {Theme, 10}, {Grey}, {Theme, 30}, {Grey, 40}, {Theme, 30}, {White}, {White}}},
};

// Base colours in the order of TOvThemeColor.
constexpr unsigned char ColorTable[80][3] = {
    {0, 255, 255},   {0, 160, 220},   {40, 200, 240},  {32, 112, 160},  {127, 255, 212}, {255, 255, 0},
    {200, 160, 40},  {160, 140, 100}, {173, 255, 47},  {250, 250, 210}, {238, 173, 45},  {255, 191, 0},
    {221, 160, 221}, {153, 102, 204}, {255, 235, 205}, {123, 160, 91},  {240, 248, 255}, {184, 202, 212},
    {70, 130, 180},  {176, 196, 222}, {95, 158, 160},  {0, 127, 255},   {173, 216, 230}, {0, 71, 171},
    {100, 149, 237}, {93, 138, 168},  {36, 142, 255},  {244, 196, 48},  {245, 245, 220}, {128, 0, 0},
    {144, 0, 32},    {65, 96, 20},    {205, 127, 50},  {139, 87, 66},   {240, 230, 140}, {216, 191, 216},
    {220, 20, 60},   {113, 47, 38},   {160, 50, 80},   {138, 0, 0},     {210, 180, 140}, {237, 145, 33},
    {222, 49, 99},   {210, 105, 30},  {128, 128, 128}, {112, 128, 144}, {47, 79, 79},    {255, 245, 238},
    {255, 127, 80},  {240, 128, 128}, {238, 232, 170}, {80, 200, 120},  {71, 20, 54},    {64, 0, 43},
    {131, 29, 28},   {75, 36, 35},    {87, 45, 100},   {35, 31, 81},    {97, 87, 49},    {255, 165, 0},
    {200, 162, 200}, {222, 184, 135}, {188, 143, 143}, {251, 236, 93},  {85, 107, 47},   {205, 133, 63},
    {255, 218, 185}, {32, 28, 31},    {255, 203, 219}, {218, 105, 161}, {233, 150, 122}, {154, 205, 50},
    {34, 139, 34},   {204, 255, 51},  {32, 178, 170},  {143, 188, 143}, {120, 134, 107}, {107, 142, 35},
    {205, 92, 92},   {115, 134, 120}};

int HueToRGB(int n1, int n2, int hue)
{
    if (hue < 0) hue += HLSMAX;
    if (hue > HLSMAX) hue -= HLSMAX;
    if (hue < HLSMAX / 6) return n1 + (((n2 - n1) * hue + HLSMAX / 12) / (HLSMAX / 6));
    if (hue < HLSMAX / 2) return n2;
    if (hue < (HLSMAX * 2) / 3) return n1 + (((n2 - n1) * (((HLSMAX * 2) / 3) - hue) + HLSMAX / 12) / (HLSMAX / 6));
    return n1;
}

// Win32-style MulDiv: a * b / c rounded half away from zero.
int MulDiv(int a, int b, int c)
{
    if (c == 0) return -1;
    const qint64 p = qint64(a) * b;
    const qint64 half = std::abs(qint64(c)) / 2;
    const qint64 q = ((p < 0) != (c < 0)) ? -((std::abs(p) + half) / std::abs(qint64(c)))
                                          : (std::abs(p) + half) / std::abs(qint64(c));
    return int(q);
}

int CurrentPPI()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) return qRound(screen->logicalDotsPerInch());
    return 96;
}

void SetRoles(QWidget* w, std::initializer_list<QPalette::ColorRole> roles, const QColor& colour)
{
    QPalette p = w->palette();
    for (QPalette::ColorRole role : roles) {
        p.setColor(QPalette::Active, role, colour);
        p.setColor(QPalette::Inactive, role, colour);
        if (role != QPalette::WindowText && role != QPalette::Text && role != QPalette::ButtonText)
            p.setColor(QPalette::Disabled, role, colour);
    }
    w->setPalette(p);
}

void SetTextColor(QWidget* w, const QColor& colour)
{
    SetRoles(w, {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}, colour);
}

bool HasTag(const QObject* control, int flag)
{
    return sys_hastag(ControlTag(control), flag);
}

// Handles the title bar's mouse and keeps the bar across the top of its window.
class TTitleBarFilter : public QObject {
public:
    explicit TTitleBarFilter(TOvApplyThemeObject* theme) : QObject(theme), FTheme(theme) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::Resize:
            if (w->isWindow())
                if (QWidget* panel = FTheme->TitleBarFind(w)) panel->setGeometry(0, 0, w->width(), panel->height());
            break;
        case QEvent::MouseButtonPress:
            if (!w->isWindow()) {
                auto* me = static_cast<QMouseEvent*>(event);
                FTheme->TitleBarMouseDown(w->window(), me->button(), int(me->position().x()),
                                          int(me->position().y()));
            }
            break;
        case QEvent::MouseMove:
            if (!w->isWindow()) {
                auto* me = static_cast<QMouseEvent*>(event);
                FTheme->TitleBarMouseMove(w->window(), int(me->position().x()), int(me->position().y()));
            }
            break;
        case QEvent::MouseButtonRelease:
            if (!w->isWindow()) FTheme->TitleBarMouseUp();
            break;
        default:
            break;
        }
        return false;
    }

private:
    TOvApplyThemeObject* FTheme;
};

TTitleBarFilter* TitleFilter(TOvApplyThemeObject* theme)
{
    auto* filter = theme->findChild<TTitleBarFilter*>(QString(), Qt::FindDirectChildrenOnly);
    return filter ? filter : new TTitleBarFilter(theme);
}

enum class TApplier {
    Button, Label, Edit, Memo, ToggleBox, CheckBox, RadioButton, ListBox, ComboBox, GroupBox, RadioGroup,
    CheckGroup, Panel, Frame, BitBtn, SpeedButton, CheckListBox, ScrollBox, ValueListEditor, ListView,
    StatusBar, ToolBar, CoolBar, PageControl, TabControl, DateTimePicker, DbText, DbEdit, DbMemo, DbComboBox,
    DbLookupComboBox, DbCheckBox, DbGrid, DbDateTimePicker, OvPanelGrid, ColorButton, SpinEdit, FloatSpinEdit,
    Calendar, EditButton, FileNameEdit, TimeEdit, FilterComboBox, ButtonPanel, ShellListView, CalendarLite,
    CheckBoxThemed, FloatSpinEditEx, BcLabel, BcPanel, BcMaterialDesignButton, BcRadialProgressBar, BcButton,
    BcButtonFocus, BgraFlashProgressBar, BgraSpeedButton, ColorSpeedButton
};

// Upper-cased class names and their appliers: the Qt widget classes, and the program's own control
// classes that carry the names of the controls they stand for.
const QHash<QString, TApplier>& ClassTable()
{
    static const QHash<QString, TApplier> table = {
        {"QPUSHBUTTON", TApplier::Button},          {"TBUTTON", TApplier::Button},
        {"QLABEL", TApplier::Label},                {"TLABEL", TApplier::Label},
        {"QLINEEDIT", TApplier::Edit},              {"TEDIT", TApplier::Edit},
        {"QPLAINTEXTEDIT", TApplier::Memo},         {"QTEXTEDIT", TApplier::Memo},
        {"QTEXTBROWSER", TApplier::Memo},           {"TMEMO", TApplier::Memo},
        {"TTOGGLEBOX", TApplier::ToggleBox},        {"QCHECKBOX", TApplier::CheckBox},
        {"TCHECKBOX", TApplier::CheckBox},          {"QRADIOBUTTON", TApplier::RadioButton},
        {"TRADIOBUTTON", TApplier::RadioButton},    {"QLISTWIDGET", TApplier::ListBox},
        {"QLISTVIEW", TApplier::ListBox},           {"TLISTBOX", TApplier::ListBox},
        {"QCOMBOBOX", TApplier::ComboBox},          {"QFONTCOMBOBOX", TApplier::ComboBox},
        {"TCOMBOBOX", TApplier::ComboBox},          {"QGROUPBOX", TApplier::GroupBox},
        {"TGROUPBOX", TApplier::GroupBox},          {"TRADIOGROUP", TApplier::RadioGroup},
        {"TCHECKGROUP", TApplier::CheckGroup},      {"QWIDGET", TApplier::Panel},
        {"QFRAME", TApplier::Panel},                {"TPANEL", TApplier::Panel},
        {"TFRAME", TApplier::Frame},                {"TBITBTN", TApplier::BitBtn},
        {"QTOOLBUTTON", TApplier::SpeedButton},     {"TSPEEDBUTTON", TApplier::SpeedButton},
        {"TCHECKLISTBOX", TApplier::CheckListBox},  {"QSCROLLAREA", TApplier::ScrollBox},
        {"TSCROLLBOX", TApplier::ScrollBox},        {"TVALUELISTEDITOR", TApplier::ValueListEditor},
        {"QTREEWIDGET", TApplier::ListView},        {"QTREEVIEW", TApplier::ListView},
        {"TLISTVIEW", TApplier::ListView},          {"QSTATUSBAR", TApplier::StatusBar},
        {"TSTATUSBAR", TApplier::StatusBar},        {"QTOOLBAR", TApplier::ToolBar},
        {"TTOOLBAR", TApplier::ToolBar},            {"TCOOLBAR", TApplier::CoolBar},
        {"QTABWIDGET", TApplier::PageControl},      {"TPAGECONTROL", TApplier::PageControl},
        {"QTABBAR", TApplier::TabControl},          {"TTABCONTROL", TApplier::TabControl},
        {"QDATETIMEEDIT", TApplier::DateTimePicker}, {"QDATEEDIT", TApplier::DateTimePicker},
        {"TDATETIMEPICKER", TApplier::DateTimePicker}, {"TDBTEXT", TApplier::DbText},
        {"TDBEDIT", TApplier::DbEdit},              {"TDBMEMO", TApplier::DbMemo},
        {"TDBCOMBOBOX", TApplier::DbComboBox},      {"TDBLOOKUPCOMBOBOX", TApplier::DbLookupComboBox},
        {"TDBCHECKBOX", TApplier::DbCheckBox},      {"QTABLEVIEW", TApplier::DbGrid},
        {"QTABLEWIDGET", TApplier::DbGrid},         {"TDBGRID", TApplier::DbGrid},
        {"TDBDATETIMEPICKER", TApplier::DbDateTimePicker}, {"TOVPANELGRID", TApplier::OvPanelGrid},
        {"TVXPANELGRID", TApplier::OvPanelGrid},    {"TCOLORBUTTON", TApplier::ColorButton},
        {"QSPINBOX", TApplier::SpinEdit},           {"TSPINEDIT", TApplier::SpinEdit},
        {"QDOUBLESPINBOX", TApplier::FloatSpinEdit}, {"TFLOATSPINEDIT", TApplier::FloatSpinEdit},
        {"QCALENDARWIDGET", TApplier::CalendarLite}, {"TCALENDAR", TApplier::Calendar},
        {"TEDITBUTTON", TApplier::EditButton},      {"TFILENAMEEDIT", TApplier::FileNameEdit},
        {"QTIMEEDIT", TApplier::TimeEdit},          {"TTIMEEDIT", TApplier::TimeEdit},
        {"TFILTERCOMBOBOX", TApplier::FilterComboBox}, {"QDIALOGBUTTONBOX", TApplier::ButtonPanel},
        {"TBUTTONPANEL", TApplier::ButtonPanel},    {"TSHELLLISTVIEW", TApplier::ShellListView},
        {"TCALENDARLITE", TApplier::CalendarLite},  {"TCHECKBOXTHEMED", TApplier::CheckBoxThemed},
        {"TFLOATSPINEDITEX", TApplier::FloatSpinEditEx}, {"TBCLABEL", TApplier::BcLabel},
        {"TBCPANEL", TApplier::BcPanel},            {"TBCMATERIALDESIGNBUTTON", TApplier::BcMaterialDesignButton},
        {"TBCRADIALPROGRESSBAR", TApplier::BcRadialProgressBar}, {"TBCBUTTON", TApplier::BcButton},
        {"TBCBUTTONFOCUS", TApplier::BcButtonFocus}, {"QPROGRESSBAR", TApplier::BgraFlashProgressBar},
        {"TBGRAFLASHPROGRESSBAR", TApplier::BgraFlashProgressBar}, {"TBGRASPEEDBUTTON", TApplier::BgraSpeedButton},
        {"TCOLORSPEEDBUTTON", TApplier::ColorSpeedButton},
    };
    return table;
}

struct TGradientGeometry {
    TOvThemeBackground Kind;
    TBCGradientType Type;
    double X1, Y1, X2, Y2;
};

constexpr TGradientGeometry GradientTable[] = {
    {TOvThemeBackground::tbRadial1, TBCGradientType::gtRadial, 100, 100, 100, 0},
    {TOvThemeBackground::tbRadial2, TBCGradientType::gtRadial, 100, 100, 0, 0},
    {TOvThemeBackground::tbRadial3, TBCGradientType::gtRadial, 100, 50, 100, 100},
    {TOvThemeBackground::tbRadial4, TBCGradientType::gtRadial, 100, 0, 100, 70},
    {TOvThemeBackground::tbRadial5, TBCGradientType::gtRadial, 85, 0, 10, 100},
    {TOvThemeBackground::tbRadial6, TBCGradientType::gtRadial, 50, 50, 0, 100},
    {TOvThemeBackground::tbRadial7, TBCGradientType::gtRadial, 20, 50, 28, 10},
    {TOvThemeBackground::tbRefletido1, TBCGradientType::gtReflected, 50, 0, 100, 100},
    {TOvThemeBackground::tbRefletido2, TBCGradientType::gtReflected, 60, 100, 100, 0},
    {TOvThemeBackground::tbRefletido3, TBCGradientType::gtReflected, 30, 30, 0, 100},
    {TOvThemeBackground::tbRefletido4, TBCGradientType::gtReflected, 50, 100, 100, 100},
    {TOvThemeBackground::tbRefletido5, TBCGradientType::gtReflected, 10, 0, 0, 30},
    {TOvThemeBackground::tbRefletido6, TBCGradientType::gtReflected, 50, 50, 50, 100},
    {TOvThemeBackground::tbRefletido7, TBCGradientType::gtReflected, 70, 60, 60, 100},
    {TOvThemeBackground::tbRefletido8, TBCGradientType::gtReflected, 50, 0, 0, 100},
    {TOvThemeBackground::tbAngular1, TBCGradientType::gtAngular, 0, 20, 20, 100},
    {TOvThemeBackground::tbAngular2, TBCGradientType::gtAngular, 26, 100, 0, 0},
    {TOvThemeBackground::tbAngular3, TBCGradientType::gtAngular, 69, 0, 95, 100},
    {TOvThemeBackground::tbAngular4, TBCGradientType::gtAngular, 0, 80, 10, 80},
    {TOvThemeBackground::tbDiamante1, TBCGradientType::gtAngular, 100, 0, 50, 0},
    {TOvThemeBackground::tbDiamante2, TBCGradientType::gtDiamond, 100, 50, 50, 100},
    {TOvThemeBackground::tbDiamante3, TBCGradientType::gtDiamond, 100, 0, 80, 60},
    {TOvThemeBackground::tbDiamante4, TBCGradientType::gtDiamond, 80, 50, 75, 85},
    {TOvThemeBackground::tbDiamante5, TBCGradientType::gtDiamond, 50, 100, 100, 100},
    {TOvThemeBackground::tbDiamante6, TBCGradientType::gtDiamond, 50, 90, 100, 40},
    {TOvThemeBackground::tbDiamante7, TBCGradientType::gtDiamond, 50, 0, 100, 50},
    {TOvThemeBackground::tbDiamante8, TBCGradientType::gtDiamond, 0, 100, 100, 100},
    {TOvThemeBackground::tbLinear1, TBCGradientType::gtLinear, 100, 50, 100, 0},
    {TOvThemeBackground::tbLinear2, TBCGradientType::gtLinear, 0, 0, 50, 100},
    {TOvThemeBackground::tbLinear3, TBCGradientType::gtLinear, 0, 0, 0, 100},
    {TOvThemeBackground::tbLinear4, TBCGradientType::gtLinear, 0, 0, 0, 50},
    {TOvThemeBackground::tbLinear5, TBCGradientType::gtLinear, 0, 60, 0, 90},
};

void SetThemeGradient(TBCGradient& g, TBCGradientType type, double x1, double y1, double x2, double y2)
{
    g.GradientType = type;
    g.Point1 = {x1, y1};
    g.Point2 = {x2, y2};
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Tags and colours

int ControlTag(const QObject* control)
{
    return control ? control->property(sys_tagproperty).toInt() : 0;
}

void SetControlTag(QObject* control, int tag)
{
    if (control) control->setProperty(sys_tagproperty, tag);
}

QColor ThemeColorValue(TOvThemeColor colour)
{
    const int i = std::clamp(int(colour), 0, 79);
    return QColor(ColorTable[i][0], ColorTable[i][1], ColorTable[i][2]);
}

void ColorToHLS(const QColor& colour, int& hue, int& lightness, int& saturation)
{
    const int r = colour.red(), g = colour.green(), b = colour.blue();
    const int cMax = std::max({r, g, b});
    const int cMin = std::min({r, g, b});
    lightness = ((cMax + cMin) * HLSMAX + RGBMAX) / (2 * RGBMAX);
    if (cMax == cMin) {
        saturation = 0;
        hue = 0;
        return;
    }
    const int sum = cMax + cMin;
    const int diff = cMax - cMin;
    if (lightness <= HLSMAX / 2)
        saturation = (diff * HLSMAX + sum / 2) / sum;
    else
        saturation = (diff * HLSMAX + (2 * RGBMAX - sum) / 2) / (2 * RGBMAX - sum);
    const int rDelta = ((cMax - r) * (HLSMAX / 6) + diff / 2) / diff;
    const int gDelta = ((cMax - g) * (HLSMAX / 6) + diff / 2) / diff;
    const int bDelta = ((cMax - b) * (HLSMAX / 6) + diff / 2) / diff;
    if (r == cMax)
        hue = bDelta - gDelta;
    else if (g == cMax)
        hue = HLSMAX / 3 + rDelta - bDelta;
    else
        hue = (2 * HLSMAX) / 3 + gDelta - rDelta;
    if (hue < 0) hue += HLSMAX;
    if (hue > HLSMAX) hue -= HLSMAX;
}

QColor HLSToColor(int hue, int lightness, int saturation)
{
    lightness = std::clamp(lightness, 0, HLSMAX);
    saturation = std::clamp(saturation, 0, HLSMAX);
    if (saturation == 0) {
        const int v = (lightness * RGBMAX) / HLSMAX;
        return QColor(v, v, v);
    }
    const int magic2 = lightness <= HLSMAX / 2 ? (lightness * (HLSMAX + saturation) + HLSMAX / 2) / HLSMAX
                                               : lightness + saturation - (lightness * saturation + HLSMAX / 2) / HLSMAX;
    const int magic1 = 2 * lightness - magic2;
    auto channel = [&](int h) {
        return std::clamp((HueToRGB(magic1, magic2, h) * RGBMAX + HLSMAX / 2) / HLSMAX, 0, 255);
    };
    return QColor(channel(hue + HLSMAX / 3), channel(hue), channel(hue - HLSMAX / 3));
}

QColor SetColorLuminance(const QColor& colour, int percent)
{
    int h = 0, l = 0, s = 0;
    ColorToHLS(colour, h, l, s);
    const int p = std::clamp(percent, 0, 100);
    return HLSToColor(h, (p * 255) / 100, s);
}

namespace {

// Themes one control in `colour` over the saved theme, after `adjust` has changed what the caller
// needs, and marks the control as themed on its own.
template <class Adjust>
void ThemeControlInColour(QWidget* control, TOvThemeColor colour, Adjust&& adjust)
{
    traced([&] {
        if (!control) return;
        TOvApplyThemeObject theme;
        theme.LoadThemeFromFile();
        theme.ForceTheme = true;
        theme.ThemeColor = colour;
        adjust(theme);
        theme.SetThemeToControl(control, false);
        SetControlTag(control, tagOwnTheme);
    });
}

} // namespace

void SetControlTheme(QWidget* control, TOvThemeColor colour)
{
    ThemeControlInColour(control, colour, [](TOvApplyThemeObject&) {});
}

void SetControlThemeSpeedButtonColor(QWidget* control, TOvThemeColor colour)
{
    ThemeControlInColour(control, colour, [](TOvApplyThemeObject& theme) {
        theme.ColorStyle = TOvThemeColorStyle::tcsCorPlana;
        theme.ThemeFont = TOvThemeFont::trSombraBrancaPequena;
        theme.ThemeRound = TOvThemeRound::trCurvaMedia;
        theme.ThemeBorder = TOvThemeBorder::tboBordaLuz;
        theme.ThemeBackground = TOvThemeBackground::tbAngular1;
        theme.ThemeBackgroundPanel = TOvThemeBackground::tbAngular1;
    });
}

// ---------------------------------------------------------------------------------------------
// The theme object

TOvApplyThemeObject::TOvApplyThemeObject(QObject* parent) : QObject(parent) {}

TOvApplyThemeObject::~TOvApplyThemeObject()
{
    if (Started) EndTheme();
}

TOvApplyThemeObject& ApplyTheme()
{
    static TOvApplyThemeObject theme;
    return theme;
}

void TOvApplyThemeObject::LoadThemeFromFile()
{
    traced([&] {
        auto load = [](const char* key, const char* def) {
            return IniLoadString(ThemeFile, ThemeSection, QString::fromLatin1(key), QString::fromLatin1(def));
        };
        ThemeColor = TOvEnumHelper<TOvThemeColor>::StringToEnum(load("themecolor", "tcQuartz"));
        ColorStyle = TOvEnumHelper<TOvThemeColorStyle>::StringToEnum(load("themecolorstyle", "tcsGelo"));
        ThemeFont = TOvEnumHelper<TOvThemeFont>::StringToEnum(load("themefont", "trSombraBrancaGrande"));
        ThemeRound = TOvEnumHelper<TOvThemeRound>::StringToEnum(load("themeround", "trCurvaMedia"));
        ThemeBorder = TOvEnumHelper<TOvThemeBorder>::StringToEnum(load("themeborder", "tboBordaLuz"));
        ThemeBackground = TOvEnumHelper<TOvThemeBackground>::StringToEnum(load("themebackground", "tbDiamante7"));
        ThemeBackgroundPanel =
            TOvEnumHelper<TOvThemeBackground>::StringToEnum(load("themebackground_panel", "tbLinear3"));
        ThemeDock = IniLoadBool(ThemeFile, ThemeSection, QStringLiteral("themedock"), true);
    });
}

void TOvApplyThemeObject::SaveThemeToFile()
{
    traced([&] {
        auto save = [](const char* key, const QString& value) {
            IniSaveString(ThemeFile, ThemeSection, QString::fromLatin1(key), value);
        };
        save("themecolor", TOvEnumHelper<TOvThemeColor>::EnumToString(ThemeColor));
        save("themecolorstyle", TOvEnumHelper<TOvThemeColorStyle>::EnumToString(ColorStyle));
        save("themefont", TOvEnumHelper<TOvThemeFont>::EnumToString(ThemeFont));
        save("themeround", TOvEnumHelper<TOvThemeRound>::EnumToString(ThemeRound));
        save("themeborder", TOvEnumHelper<TOvThemeBorder>::EnumToString(ThemeBorder));
        save("themebackground", TOvEnumHelper<TOvThemeBackground>::EnumToString(ThemeBackground));
        save("themebackground_panel", TOvEnumHelper<TOvThemeBackground>::EnumToString(ThemeBackgroundPanel));
        IniSaveBool(ThemeFile, ThemeSection, QStringLiteral("themedock"), ThemeDock);
    });
}

void TOvApplyThemeObject::SetThemeColor(TOvThemeColor colour, TOvThemeColorStyle style)
{
    traced([&] {
        const QColor c = ThemeColorValue(colour);
        const auto index = static_cast<std::size_t>(style);
        if (index >= std::size(StyleRecipes)) return;
        const TStyleRecipe& recipe = StyleRecipes[index];
        QColor* const targets[] = {&ButtonTextColor,    &ButtonColor,      &ButtonHoverColor, &ButtonDownColor,
                                   &GradientStartColor, &GradientEndColor, &HoverStartColor,  &HoverEndColor,
                                   &DownStartColor,     &DownEndColor,     &PanelColor,       &BorderColor,
                                   &FieldColor,         &FocusColor,       &TextColor,        &FocusTextColor};
        static_assert(std::size(targets) == std::extent_v<decltype(TStyleRecipe::Shades)>);
        for (std::size_t i = 0; i < std::size(targets); ++i) {
            const TShade& shade = recipe.Shades[i];
            QColor from;
            switch (shade.From) {
            case Theme: from = c; break;
            case Button: from = ButtonColor; break;
            case Hover: from = ButtonHoverColor; break;
            case Down: from = ButtonDownColor; break;
            case Grey: from = *recipe.Grey; break;
            case Black: from = QColor(0, 0, 0); break;
            case White: from = QColor(255, 255, 255); break;
            }
            *targets[i] = shade.Percent ? SetColorLuminance(from, shade.Percent) : from;
        }
    });
}

// Fonts ----------------------------------------------------------------------------------------

QString TOvApplyThemeObject::ThemeFontName(int tag)
{
    return sys_hastag(tag, tagMono) ? QStringLiteral("Courier New") : QStringLiteral("Arial");
}

int TOvApplyThemeObject::ThemeFontSize(int tag)
{
    if (sys_hastag(tag, tagFont9)) return 9;
    if (sys_hastag(tag, tagFont10)) return 10;
    if (sys_hastag(tag, tagFont12)) return 12;
    if (sys_hastag(tag, tagFont16)) return 16;
    if (sys_hastag(tag, tagFont20)) return 20;
    return 10;
}

int TOvApplyThemeObject::ThemeFontHeight(int tag)
{
    return -MulDiv(ThemeFontSize(tag) - 1, std::max(CurrentPPI(), 96), 72);
}

int TOvApplyThemeObject::ThemeFontStyle(int tag)
{
    if (sys_hastag(tag, tagItalic)) return 2;
    if (sys_hastag(tag, tagBold)) return 1;
    return 0;
}

QColor TOvApplyThemeObject::ThemeFontColor(int tag, const QColor& def)
{
    if (sys_hastag(tag, tagTextGreen)) return QColor(98, 196, 0);
    if (sys_hastag(tag, tagTextSilver)) return QColor(192, 192, 192);
    if (sys_hastag(tag, tagTextRed)) return QColor(255, 91, 91);
    return def;
}

void TOvApplyThemeObject::SetThemeFont(QWidget* control, int tag, bool focused, bool light)
{
    if (!control) return;
    SetTextColor(control, ThemeFontColor(tag, focused ? FocusTextColor : TextColor));
    if (light) return;
    QFont f = control->font();
    f.setFamily(ThemeFontName(tag));
    f.setPointSize(ThemeFontSize(tag));
    switch (ThemeFontStyle(tag)) {
    case 1: f.setBold(true); break;
    case 2: f.setItalic(true); break;
    default: break;
    }
    control->setFont(f);
}

// Styled controls ------------------------------------------------------------------------------

void TOvApplyThemeObject::SetThemeBcFont(TBCFont& font, int tag)
{
    try {
        font.Color = ButtonTextColor;
        font.Shadow = ThemeFont != TOvThemeFont::trNormal;
        font.FontQuality = TBCFontQuality::fqFineAntialiasing;
        font.Bold = true;
        font.Height = ThemeFontHeight(tag);
        font.Name = ThemeFontName(tag);
        font.SingleLine = false;
        switch (ThemeFont) {
        case TOvThemeFont::trNormal:
            return;
        case TOvThemeFont::trSombraPretaPequena:
        case TOvThemeFont::trSombraBrancaPequena:
            font.ShadowRadius = 1;
            break;
        case TOvThemeFont::trSombraPretaMedia:
        case TOvThemeFont::trSombraBrancaMedia:
            font.ShadowRadius = 3;
            break;
        default:
            font.ShadowRadius = 5;
            break;
        }
        const bool white = ThemeFont == TOvThemeFont::trSombraBrancaPequena ||
                           ThemeFont == TOvThemeFont::trSombraBrancaMedia ||
                           ThemeFont == TOvThemeFont::trSombraBrancaGrande;
        font.ShadowColor = white ? QColor(255, 255, 255) : QColor(0, 0, 0);
        font.ShadowOffsetX = 1;
        font.ShadowOffsetY = 1;
    } catch (...) {
    }
}

void TOvApplyThemeObject::SetThemeBcColors(TBCBackground& background, const QColor& colour, const QColor& start,
                                           const QColor& end)
{
    background.Color = colour;
    background.Gradient1.StartColor = start;
    background.Gradient1.EndColor = end;
    background.Gradient2.StartColor = start;
    background.Gradient2.EndColor = end;
}

void TOvApplyThemeObject::SetThemeBcBackground(TBCBackground& background, TOvThemeBackground kind)
{
    background.Style = kind == TOvThemeBackground::tbPlano ? TBCBackgroundStyle::bbsColor
                                                             : TBCBackgroundStyle::bbsGradient;
    background.Gradient1EndPercent = 100;
    if (kind == TOvThemeBackground::tbDuo1) {
        background.Gradient1EndPercent = 50;
        SetThemeGradient(background.Gradient1, TBCGradientType::gtLinear, 0, 10, 0, 90);
        SetThemeGradient(background.Gradient2, TBCGradientType::gtLinear, 0, 90, 0, 10);
        return;
    }
    for (const TGradientGeometry& g : GradientTable)
        if (g.Kind == kind) {
            SetThemeGradient(background.Gradient1, g.Type, g.X1, g.Y1, g.X2, g.Y2);
            return;
        }
}

void TOvApplyThemeObject::SetThemeBcBorder(TBCBorder& border)
{
    border.Color = BorderColor;
    border.LightColor = QColor(255, 255, 255);
    if (ThemeBorder == TOvThemeBorder::tboSemBorda) {
        border.Style = TBCBorderStyle::bboNone;
        return;
    }
    // The solid styles: outer width and light (inner) width.
    static const struct {
        TOvThemeBorder Kind;
        int Width, LightWidth;
    } solid[] = {{TOvThemeBorder::tboBordaExterna, 1, 0},      {TOvThemeBorder::tboBordaLuz, 1, 1},
                 {TOvThemeBorder::tboBordaExternaLarga, 2, 0}, {TOvThemeBorder::tboBordaLuzLarga, 1, 2},
                 {TOvThemeBorder::tboBordasLargas, 2, 2}};
    for (const auto& s : solid)
        if (s.Kind == ThemeBorder) {
            border = {TBCBorderStyle::bboSolid, border.Color, border.LightColor, s.Width, s.LightWidth};
            return;
        }
}

void TOvApplyThemeObject::SetThemeBcRounding(TBCRounding& rounding)
{
    switch (ThemeRound) {
    case TOvThemeRound::trSemCurva: rounding.RoundX = rounding.RoundY = 0; break;
    case TOvThemeRound::trCurvaPequena: rounding.RoundX = rounding.RoundY = 4; break;
    case TOvThemeRound::trCurvaMedia: rounding.RoundX = rounding.RoundY = 8; break;
    default: rounding.RoundX = rounding.RoundY = 12; break;
    }
    const int squareAll = rrTopLeftSquare | rrTopRightSquare | rrBottomRightSquare | rrBottomLeftSquare;
    switch (ThemeRound) {
    case TOvThemeRound::trCorteEsquerdoInferior:
        rounding.RoundOptions = (squareAll & ~rrBottomLeftSquare) | rrBottomLeftBevel;
        break;
    case TOvThemeRound::trCorteEsquerdoSuperior:
        rounding.RoundOptions = (squareAll & ~rrTopLeftSquare) | rrTopLeftBevel;
        break;
    case TOvThemeRound::trCorteDireitoInferior:
        rounding.RoundOptions = (squareAll & ~rrBottomRightSquare) | rrBottomRightBevel;
        break;
    case TOvThemeRound::trCorteDireitoSuperior:
        rounding.RoundOptions = (squareAll & ~rrTopRightSquare) | rrTopRightBevel;
        break;
    default:
        break;
    }
}

int TOvApplyThemeObject::ThemeBorderWidth() const
{
    return ThemeBorder == TOvThemeBorder::tboBordaExternaLarga || ThemeBorder == TOvThemeBorder::tboBordasLargas ? 2
                                                                                                                 : 1;
}

// Appliers -------------------------------------------------------------------------------------

void TOvApplyThemeObject::PanelRecipe(QWidget* control, bool light)
{
    SetRoles(control, {QPalette::Window, QPalette::Button}, PanelColor);
    SetThemeFont(control, ControlTag(control), ControlFocused(control), light);
}

void TOvApplyThemeObject::FieldRecipe(QWidget* control, bool light)
{
    const bool focused = ControlFocused(control);
    const QColor colour = focused ? FocusColor : FieldColor;
    if (qobject_cast<QComboBox*>(control))
        SetRoles(control, {QPalette::Base, QPalette::Button}, colour);
    else
        SetRoles(control, {QPalette::Base}, colour);
    SetThemeFont(control, ControlTag(control), focused, light);
}

void TOvApplyThemeObject::CheckRecipe(QWidget* control, bool light)
{
    const bool focused = ControlFocused(control);
    SetRoles(control, {QPalette::Window}, focused ? FocusColor : PanelColor);
    control->setAutoFillBackground(true);
    SetThemeFont(control, ControlTag(control), focused, light);
}

void TOvApplyThemeObject::LabelRecipe(QWidget* control, bool light)
{
    SetThemeFont(control, ControlTag(control), ControlFocused(control), light);
}

void TOvApplyThemeObject::ApplyByClass(QWidget* control, bool light)
{
    // The class's own name, without its namespace.
    QString className = QString::fromLatin1(control->metaObject()->className());
    className = className.mid(className.lastIndexOf(u':') + 1);
    const auto it = ClassTable().constFind(TextUpper(className));
    if (it == ClassTable().constEnd()) return;
    const TApplier applier = it.value();
    const int tag = ControlTag(control);
    if (applier == TApplier::Panel) {
        // Panels swallow their errors without an entry.
        try {
            PanelRecipe(control, light);
            if (auto* frame = qobject_cast<QFrame*>(control); frame && !light) {
                const QFrame::Shape shape = frame->frameShape();
                if (shape == QFrame::Panel || shape == QFrame::StyledPanel || shape == QFrame::WinPanel ||
                    shape == QFrame::Box)
                    frame->setFrameShape(QFrame::NoFrame);
            }
            control->setAutoFillBackground(true);
        } catch (...) {
        }
        return;
    }
    // A plain surface in the panel colour with the unfocused font.
    const auto fillPanel = [&](QWidget* w) {
        SetRoles(w, {QPalette::Window}, PanelColor);
        w->setAutoFillBackground(true);
        SetThemeFont(w, tag, false, light);
    };
    traced([&] {
        switch (applier) {
        case TApplier::Label:
            LabelRecipe(control, light);
            break;
        case TApplier::Edit: case TApplier::Memo: case TApplier::ToggleBox: case TApplier::ListBox:
        case TApplier::ComboBox: case TApplier::ValueListEditor: case TApplier::ListView:
        case TApplier::DateTimePicker: case TApplier::DbEdit: case TApplier::DbMemo: case TApplier::DbComboBox:
        case TApplier::DbLookupComboBox: case TApplier::DbDateTimePicker: case TApplier::SpinEdit:
        case TApplier::FloatSpinEdit: case TApplier::Calendar: case TApplier::FileNameEdit:
        case TApplier::TimeEdit: case TApplier::FilterComboBox: case TApplier::ShellListView:
        case TApplier::FloatSpinEditEx: case TApplier::EditButton:
            FieldRecipe(control, light);
            break;
        case TApplier::CheckBox: case TApplier::RadioButton: case TApplier::DbCheckBox:
        case TApplier::CheckBoxThemed:
            CheckRecipe(control, light);
            break;
        case TApplier::Button: case TApplier::GroupBox: case TApplier::RadioGroup: case TApplier::CheckGroup:
        case TApplier::BitBtn: case TApplier::SpeedButton: case TApplier::StatusBar: case TApplier::ToolBar:
        case TApplier::CoolBar: case TApplier::TabControl: case TApplier::DbText: case TApplier::ColorButton:
        case TApplier::BgraSpeedButton:
            PanelRecipe(control, light);
            if (applier == TApplier::GroupBox || applier == TApplier::StatusBar || applier == TApplier::ToolBar)
                control->setAutoFillBackground(true);
            break;
        case TApplier::Frame:
            fillPanel(control);
            break;
        case TApplier::CheckListBox: {
            const bool focused = ControlFocused(control);
            SetRoles(control, {QPalette::Base}, focused ? FocusColor : PanelColor);
            SetThemeFont(control, tag, focused, true);
            break;
        }
        case TApplier::ScrollBox:
            fillPanel(control);
            if (auto* area = qobject_cast<QScrollArea*>(control); area && !light) area->setFrameShape(QFrame::NoFrame);
            break;
        case TApplier::PageControl:
            PanelRecipe(control, light);
            if (auto* tabs = qobject_cast<QTabWidget*>(control))
                for (int i = 0; i < tabs->count(); ++i)
                    if (QWidget* page = tabs->widget(i)) fillPanel(page);
            break;
        case TApplier::DbGrid:
            SetRoles(control, {QPalette::Base, QPalette::Window}, PanelColor);
            SetRoles(control, {QPalette::AlternateBase}, FieldColor);
            SetThemeFont(control, tag, false, light);
            if (auto* view = qobject_cast<QTableView*>(control)) {
                view->setAlternatingRowColors(true);
                for (QHeaderView* header : {view->horizontalHeader(), view->verticalHeader()}) {
                    SetRoles(header, {QPalette::Button, QPalette::Window}, FocusColor);
                    SetTextColor(header, FocusTextColor);
                }
                if (!light) view->setFrameShape(QFrame::NoFrame);
            }
            break;
        case TApplier::OvPanelGrid:
            SetRoles(control, {QPalette::Base, QPalette::Window}, FieldColor);
            control->setProperty("NormalColor", FieldColor);
            control->setProperty("SelectedColor", FocusColor);
            break;
        case TApplier::ButtonPanel:
            PanelRecipe(control, light);
            if (auto* box = qobject_cast<QDialogButtonBox*>(control))
                for (auto which : {QDialogButtonBox::Cancel, QDialogButtonBox::Close, QDialogButtonBox::Help,
                                   QDialogButtonBox::Ok})
                    if (QPushButton* b = box->button(which)) {
                        SetRoles(b, {QPalette::Window, QPalette::Button}, PanelColor);
                        SetThemeFont(b, tag, ControlFocused(b), light);
                    }
            break;
        case TApplier::CalendarLite: {
            // The calendar's own colour set: lines and arrows in the border colour, the background
            // and top row in the panel colour, the selected date in the hover colour.
            SetRoles(control, {QPalette::Window, QPalette::Base, QPalette::Button}, PanelColor);
            SetRoles(control, {QPalette::Highlight}, ButtonHoverColor);
            SetRoles(control, {QPalette::Mid, QPalette::Dark}, BorderColor);
            SetRoles(control, {QPalette::HighlightedText}, TextColor);
            SetThemeFont(control, tag, ControlFocused(control), light);
            break;
        }
        case TApplier::BcLabel:
            PanelRecipe(control, light);
            if (auto* label = qobject_cast<TBCLabel*>(control)) SetThemeBcFont(label->FontEx, tag);
            control->update();
            break;
        case TApplier::BcPanel:
            SetThemeFont(control, tag, false, light);
            if (auto* panel = qobject_cast<TBCPanel*>(control)) {
                SetThemeBcColors(panel->Background, ButtonColor, GradientStartColor, GradientEndColor);
                SetThemeBcFont(panel->FontEx, tag);
                SetThemeBcBackground(panel->Background, ThemeBackgroundPanel);
                panel->setFrameShape(QFrame::NoFrame);
            }
            control->update();
            break;
        case TApplier::BcButton:
        case TApplier::BcButtonFocus:
            SetThemeFont(control, tag, false, light);
            if (auto* button = qobject_cast<TBCButton*>(control)) {
                SetThemeBcBackground(button->StateNormal.Background, ThemeBackground);
                SetThemeBcBackground(button->StateHover.Background, ThemeBackground);
                SetThemeBcBackground(button->StateClicked.Background, ThemeBackground);
                SetThemeBcColors(button->StateNormal.Background, ButtonColor, GradientStartColor, GradientEndColor);
                SetThemeBcColors(button->StateHover.Background, ButtonColor, HoverStartColor, HoverEndColor);
                SetThemeBcColors(button->StateClicked.Background, ButtonColor, DownStartColor, DownEndColor);
                for (TBCButtonState* s : {&button->StateNormal, &button->StateHover, &button->StateClicked}) {
                    SetThemeBcFont(s->FontEx, tag);
                    SetThemeBcBorder(s->Border);
                }
                SetThemeBcRounding(button->Rounding);
            }
            control->update();
            break;
        case TApplier::BcMaterialDesignButton:
        case TApplier::BcRadialProgressBar:
            // Painted by their own classes from the palette and font.
            SetRoles(control, {QPalette::Window}, PanelColor);
            SetRoles(control, {QPalette::Base}, FieldColor);
            SetRoles(control, {QPalette::Highlight}, FocusColor);
            SetThemeFont(control, tag, applier == TApplier::BcMaterialDesignButton && ControlFocused(control), light);
            break;
        case TApplier::BgraFlashProgressBar:
            SetRoles(control, {QPalette::Base, QPalette::Window}, FieldColor);
            SetRoles(control, {QPalette::Highlight}, FocusColor);
            SetThemeFont(control, tag, false, light);
            break;
        case TApplier::ColorSpeedButton:
            SetThemeFont(control, tag, false, light);
            if (auto* button = qobject_cast<TColorSpeedButton*>(control)) {
                const int width = ThemeBorderWidth();
                button->StateActive = {DownStartColor, DownEndColor, width};
                button->StateDisabled = {PanelColor, QColor(128, 128, 128), width};
                button->StateHover = {HoverStartColor, HoverEndColor, width};
                button->StateNormal = {FieldColor, GradientEndColor, width};
                button->update();
            }
            break;
        case TApplier::Panel:
            break;
        }
    });
}

void TOvApplyThemeObject::SetThemeToControl(QWidget* control, bool light)
{
    traced([&] {
        if (!control) return;
        const int tag = ControlTag(control);
        if (!ForceTheme && (sys_hastag(tag, tagOwnTheme) || sys_hastag(tag, tagNoTheme))) return;
        if (sys_hastag(tag, tagTitleBar)) return;
        if (control->isWindow()) return;
        SetThemeColor(ThemeColor, ColorStyle);
        ApplyByClass(control, light);
    });
}

void TOvApplyThemeObject::SetThemeToControls(QWidget* control, bool light)
{
    traced([&] {
        if (!control) return;
        if (!ForceTheme && HasTag(control, tagOwnTheme)) return;
        SetThemeColor(ThemeColor, ColorStyle);
        if (control->isWindow()) {
            TitleBarUpdate(control);
            if (QWidget* panel = TitleBarFind(control)) {
                // The window takes the bar's colour, which then frames its content.
                SetRoles(control, {QPalette::Window}, panel->palette().color(QPalette::Window));
                SetTextColor(control, panel->palette().color(QPalette::WindowText));
                QMargins m = control->contentsMargins();
                if (m.left() < 2 || m.right() < 2 || m.bottom() < 2)
                    control->setContentsMargins(std::max(2, m.left()), m.top(), std::max(2, m.right()),
                                                std::max(2, m.bottom()));
            } else {
                SetRoles(control, {QPalette::Window}, PanelColor);
                SetTextColor(control, TextColor);
            }
            control->setAutoFillBackground(true);
        }
        const QList<QWidget*> children = control->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget* child : children) {
            if (child->isWindow()) continue; // a window of its own is themed when it is activated
            SetThemeToControl(child, light);
            if (child->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) SetThemeToControls(child, false);
        }
    });
}

// Hooks ----------------------------------------------------------------------------------------

void TOvApplyThemeObject::StartTheme()
{
    traced([&] {
        if (Started) return;
        if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) {
            app->installEventFilter(this);
            FFocusConnection = connect(app, &QApplication::focusChanged, this,
                                       [this](QWidget* old, QWidget* now) { OnFocusChanged(old, now); });
        }
        Started = true;
    });
}

void TOvApplyThemeObject::EndTheme()
{
    traced([&] {
        if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
        disconnect(FFocusConnection);
        Started = false;
    });
}

bool TOvApplyThemeObject::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::WindowActivate || type == QEvent::Show) && Started && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        const Qt::WindowType kind = w->windowType();
        if (w->isWindow() && (kind == Qt::Window || kind == Qt::Dialog)) SetThemeToControls(w, false);
    }
    return false;
}

void TOvApplyThemeObject::OnFocusChanged(QWidget*, QWidget* now)
{
    if (now) ActiveControlChange(now);
}

void TOvApplyThemeObject::ActiveFormChange(QObject*)
{
    traced([&] {
        if (QWidget* form = QApplication::activeWindow()) SetThemeToControls(form, false);
    });
}

void TOvApplyThemeObject::ActiveControlChange(QObject*)
{
    traced([&] {
        QWidget* control = QApplication::focusWidget();
        if (!control) return;
        QWidget* form = QApplication::activeWindow();
        if (!form) form = control->window();
        if (form) SetThemeToControls(form, true);
        SetThemeToControl(control, false);
    });
}

void TOvApplyThemeObject::UpdateActiveForm()
{
    ActiveFormChange(nullptr);
}

void TOvApplyThemeObject::Personalize()
{
    traced([&] {
        std::unique_ptr<TFormTheme> form(CreateFormTheme(this, QApplication::activeWindow()));
        form->Execute();
    });
}

bool TOvApplyThemeObject::ControlFocused(const QWidget* control) const
{
    return traced(false, [&] {
        if (!control) return false;
        if (control->hasFocus()) return true;
        const QWidget* active = QApplication::focusWidget();
        if (!active) return false;
        if (active == control) return true;
        // Controls built in code often have no name: an empty name matches only the control itself.
        return !active->objectName().isEmpty() && active->objectName() == control->objectName();
    });
}

int TOvApplyThemeObject::ScaleForScreen(int size, int currentPPI, int designPPI)
{
    if (currentPPI != designPPI && designPPI != 0) return int(double(currentPPI) / designPPI * size);
    return size;
}

int TOvApplyThemeObject::ScaleForScreen(int size) const
{
    return traced(size, [&] {
        const QWidget* form = MainForm ? MainForm.data() : QApplication::activeWindow();
        if (!form) return size;
        return ScaleForScreen(size, form->logicalDpiX(), 96);
    });
}

// Title bar ------------------------------------------------------------------------------------

QWidget* TOvApplyThemeObject::TitleBarCreate(QWidget* form, const QString& title, bool withPlus)
{
    QFrame* panel = nullptr;
    traced([&] {
        if (!form) return;
        const Qt::WindowFlags flags = form->windowFlags();
        const bool hadBorder = !flags.testFlag(Qt::FramelessWindowHint);
        bool sizeable = false, minimize = false, maximize = false;
        if (hadBorder) {
            sizeable = form->windowType() == Qt::Window && form->minimumSize() != form->maximumSize();
            const Qt::WindowFlags hints = Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                                          Qt::WindowCloseButtonHint | Qt::WindowTitleHint |
                                          Qt::WindowSystemMenuHint | Qt::CustomizeWindowHint;
            if (!(flags & hints)) {
                minimize = maximize = true; // the system's default caption has both
            } else {
                minimize = flags.testFlag(Qt::WindowMinimizeButtonHint);
                maximize = flags.testFlag(Qt::WindowMaximizeButtonHint);
            }
            const bool visible = form->isVisible();
            form->setWindowFlag(Qt::FramelessWindowHint, true);
            if (visible) form->show();
        }
        TTitleBarFilter* filter = TitleFilter(this);

        panel = new QFrame(form);
        panel->setObjectName(QStringLiteral("pnTitlePanel"));
        SetControlTag(panel, tagTitleBar);
        panel->setFrameShape(QFrame::NoFrame);
        panel->setAutoFillBackground(true);
        panel->setFixedHeight(35);
        panel->setGeometry(0, 0, form->width(), 35);
        panel->installEventFilter(filter);
        auto* layout = new QHBoxLayout(panel);
        layout->setContentsMargins(4, 4, 4, 4);
        layout->setSpacing(4);

        if (withPlus) {
            auto* plus = new TBCButton(panel);
            plus->setObjectName(QStringLiteral("btTitlePlus"));
            SetControlTag(plus, tagTitleBar);
            plus->setText(QStringLiteral("   MAIS..."));
            plus->DropDownArrow = true;
            plus->DropDownWidth = 25;
            plus->setFixedWidth(80);
            layout->addWidget(plus);
        }

        auto* label = new QLabel(title, panel);
        label->setObjectName(QStringLiteral("lbTitleLabel"));
        SetControlTag(label, tagTitleBar);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        QFont lf = label->font();
        lf.setFamily(ThemeFontName(0));
        lf.setPointSize(12);
        lf.setBold(true);
        label->setFont(lf);
        label->installEventFilter(filter);
        layout->addWidget(label, 1);

        auto addButton = [&](const char* name, const QString& glyph, void (TOvApplyThemeObject::*handler)(QWidget*)) {
            auto* button = new QToolButton(panel);
            button->setObjectName(QString::fromLatin1(name));
            button->setFixedWidth(40);
            button->setText(glyph);
            SetControlTag(button, tagTitleBar);
            button->setAutoRaise(true);
            button->setFocusPolicy(Qt::NoFocus);
            QFont bf = button->font();
            bf.setPointSize(12);
            button->setFont(bf);
            QPointer<QWidget> target(form);
            connect(button, &QToolButton::clicked, this, [this, target, handler] {
                if (target) (this->*handler)(target);
            });
            layout->addWidget(button);
        };
        if (sizeable && minimize)
            addButton("btTitleMinimize", QString(QChar(0x2013)), &TOvApplyThemeObject::TitleBarMinimize);
        if (sizeable && maximize)
            addButton("btTitleMaximize", QString(QChar(0x25A1)), &TOvApplyThemeObject::TitleBarMaximize);
        addButton("btTitleClose", QString(QChar(0x2715)), &TOvApplyThemeObject::TitleBarClose);

        const QMargins m = form->contentsMargins();
        form->setContentsMargins(m.left(), m.top() + 35, m.right(), m.bottom());
        form->installEventFilter(filter);
        panel->raise();
        panel->show();
    });
    return panel;
}

QWidget* TOvApplyThemeObject::TitleBarFind(QWidget* form) const
{
    return traced<QWidget*>(nullptr, [&]() -> QWidget* {
        if (!form) return nullptr;
        return form->findChild<QWidget*>(QStringLiteral("pnTitlePanel"), Qt::FindDirectChildrenOnly);
    });
}

QWidget* TOvApplyThemeObject::TitleBarFindButton(QWidget* form) const
{
    return traced<QWidget*>(nullptr, [&]() -> QWidget* {
        QWidget* panel = TitleBarFind(form);
        return panel ? panel->findChild<QWidget*>(QStringLiteral("btTitlePlus"), Qt::FindDirectChildrenOnly)
                     : nullptr;
    });
}

QWidget* TOvApplyThemeObject::TitleBarFindButtonClose(QWidget* form) const
{
    return traced<QWidget*>(nullptr, [&]() -> QWidget* {
        QWidget* panel = TitleBarFind(form);
        return panel ? panel->findChild<QWidget*>(QStringLiteral("btTitleClose"), Qt::FindDirectChildrenOnly)
                     : nullptr;
    });
}

void TOvApplyThemeObject::TitleBarUpdate(QWidget* form)
{
    traced([&] {
        QWidget* panel = TitleBarFind(form);
        if (!panel) return;
        SetRoles(panel, {QPalette::Window}, GradientStartColor);
        SetTextColor(panel, TextColor);
        for (QWidget* child : panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            const QString name = child->objectName();
            if (name == QLatin1String("btTitlePlus")) {
                SetControlTag(child, tagFont12);
                SetThemeToControl(child, false);
                SetControlTag(child, tagOwnTheme);
                // at least its usual width, and wide enough for its caption in the theme's font
                child->setFixedWidth(std::max(80, child->sizeHint().width()));
            } else if (name == QLatin1String("lbTitleLabel") || name == QLatin1String("btTitleMinimize") ||
                       name == QLatin1String("btTitleMaximize") || name == QLatin1String("btTitleClose")) {
                SetTextColor(child, TextColor);
            }
        }
        panel->update();
    });
}

void TOvApplyThemeObject::TitleBarClose(QWidget* form)
{
    traced([&] {
        if (form) form->close();
    });
}

void TOvApplyThemeObject::TitleBarMaximize(QWidget* form)
{
    traced([&] {
        if (!form) return;
        if (form->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) {
            form->showNormal();
        } else {
            sys_limittomaximize(form);
            form->showMaximized();
        }
    });
}

void TOvApplyThemeObject::TitleBarMinimize(QWidget* form)
{
    traced([&] {
        if (!form || !MainForm || form != MainForm.data()) return;
        form->showMinimized();
    });
}

void TOvApplyThemeObject::TitleBarMouseDown(QWidget*, Qt::MouseButton button, int x, int y)
{
    if (button != Qt::LeftButton) return;
    Dragging = true;
    DragX = x;
    DragY = y;
}

void TOvApplyThemeObject::TitleBarMouseMove(QWidget* form, int x, int y)
{
    traced([&] {
        if (!Dragging || !form) return;
        if (form->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) return;
        form->move(form->x() + (x - DragX), form->y() + (y - DragY));
        if (!ThemeDock) return;
        if (form->x() < 0) SysAlignForm(form, 0);
        const QScreen* screen = form->screen() ? form->screen() : QGuiApplication::primaryScreen();
        const int workWidth = screen ? screen->availableGeometry().width() : 0;
        if (screen && form->x() + form->width() > workWidth) SysAlignForm(form, 1);
    });
}

void TOvApplyThemeObject::TitleBarMouseUp()
{
    Dragging = false;
}

} // namespace ordavo
