#pragma once
// Styled controls: buttons, panels and labels drawn with gradient backgrounds, rounded corners,
// light borders and shadowed text. The theme engine dresses them through their property objects
// (background, gradient, border, rounding, extended font); how they are painted is decided here.
//
//   TBCButton        push button with normal, hover and pressed states and an optional drop-down arrow
//   TBCButtonFocus   the same, taking the keyboard focus
//   TBCPanel         container with a styled background and caption
//   TBCLabel         label with an extended font
//   TColorSpeedButton flat button with a colour and border per state
//   TBCSVGViewer     shows an SVG text
#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QPointF>
#include <QPushButton>
#include <QString>

class QPainter;
class QSvgRenderer;

namespace ordavo {

enum class TBCGradientType { gtLinear, gtReflected, gtDiamond, gtRadial, gtAngular };
enum class TBCBackgroundStyle { bbsClear, bbsColor, bbsGradient };
enum class TBCBorderStyle { bboNone, bboSolid };
enum class TBCFontQuality { fqSystem, fqFineAntialiasing };

struct TBCGradient {
    TBCGradientType GradientType = TBCGradientType::gtLinear;
    QColor StartColor = Qt::white;
    QColor EndColor = Qt::black;
    QPointF Point1 = {0, 0};   // percent of width and height
    QPointF Point2 = {0, 100};
};

struct TBCBackground {
    TBCBackgroundStyle Style = TBCBackgroundStyle::bbsColor;
    QColor Color = QColor(240, 240, 240);
    TBCGradient Gradient1;
    TBCGradient Gradient2;
    double Gradient1EndPercent = 100; // the first gradient fills this share of the height
};

struct TBCBorder {
    TBCBorderStyle Style = TBCBorderStyle::bboNone;
    QColor Color = Qt::black;
    QColor LightColor = Qt::white;
    int Width = 1;
    int LightWidth = 0;
};

// Corners that stay square or are cut (bevelled) instead of rounded.
enum TBCRoundingOption {
    rrTopLeftSquare = 0x01, rrTopRightSquare = 0x02, rrBottomRightSquare = 0x04, rrBottomLeftSquare = 0x08,
    rrTopLeftBevel = 0x10, rrTopRightBevel = 0x20, rrBottomRightBevel = 0x40, rrBottomLeftBevel = 0x80
};

struct TBCRounding {
    int RoundX = 1;
    int RoundY = 1;
    int RoundOptions = 0; // TBCRoundingOption bits
};

struct TBCFont {
    QColor Color = Qt::black;
    bool Shadow = false;
    QColor ShadowColor = Qt::black;
    int ShadowOffsetX = 5;
    int ShadowOffsetY = 5;
    int ShadowRadius = 5;
    TBCFontQuality FontQuality = TBCFontQuality::fqFineAntialiasing;
    bool Bold = false;
    int Height = 0;            // pixels; negative: character height; 0: the control's font
    QString Name;              // empty: the control's font
    bool SingleLine = true;
};

struct TBCButtonState {
    TBCBackground Background;
    TBCBorder Border;
    TBCFont FontEx;
};

// Painting shared by the styled controls.
void BCPaintBackground(QPainter& painter, const QRectF& rect, const TBCBackground& background,
                       const TBCBorder& border, const TBCRounding& rounding);
void BCPaintText(QPainter& painter, const QRectF& rect, const QString& text, const TBCFont& font,
                 const QFont& fallback, Qt::Alignment alignment);

class TBCButton : public QPushButton {
    Q_OBJECT
public:
    explicit TBCButton(QWidget* parent = nullptr);

    TBCButtonState StateNormal, StateHover, StateClicked;
    TBCRounding Rounding;
    bool DropDownArrow = false;
    int DropDownWidth = 15;
    // The caption on a line under the picture instead of beside it.
    bool CaptionBelow = false;

    // Wide enough for the icon and the whole caption on one line in the font it is painted with.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool FHover = false;
};

class TBCButtonFocus : public TBCButton {
    Q_OBJECT
public:
    explicit TBCButtonFocus(QWidget* parent = nullptr);
};

class TBCPanel : public QFrame {
    Q_OBJECT
public:
    explicit TBCPanel(QWidget* parent = nullptr);

    QString Caption;
    TBCBackground Background;
    TBCBorder Border;
    TBCRounding Rounding;
    TBCFont FontEx;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class TBCLabel : public QLabel {
    Q_OBJECT
public:
    explicit TBCLabel(QWidget* parent = nullptr);

    TBCFont FontEx;

protected:
    void paintEvent(QPaintEvent* event) override;
};

struct TColorState {
    QColor Color;
    QColor BorderColor;
    int BorderWidth = 1;
};

class TColorSpeedButton : public QPushButton {
    Q_OBJECT
public:
    explicit TColorSpeedButton(QWidget* parent = nullptr);

    TColorState StateActive, StateDisabled, StateHover, StateNormal;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool FHover = false;
};

class TBCSVGViewer : public QWidget {
    Q_OBJECT
public:
    explicit TBCSVGViewer(QWidget* parent = nullptr);
    QString SVGString() const { return FSVGString; }
    void SetSVGString(const QString& svg);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString FSVGString;
    QSvgRenderer* FRenderer = nullptr;
};

} // namespace ordavo
