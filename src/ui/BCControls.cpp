#include "ui/BCControls.h"

#include <QConicalGradient>
#include <QEnterEvent>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStyle>
#include <QStyleOptionButton>
#include <QSvgRenderer>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace ordavo {

namespace {

QPointF PercentPoint(const QRectF& rect, const QPointF& percent)
{
    return {rect.left() + rect.width() * percent.x() / 100.0, rect.top() + rect.height() * percent.y() / 100.0};
}

QBrush GradientBrush(const QRectF& rect, const TBCGradient& g)
{
    const QPointF p1 = PercentPoint(rect, g.Point1);
    const QPointF p2 = PercentPoint(rect, g.Point2);
    const double distance = std::max(1.0, QLineF(p1, p2).length());
    switch (g.GradientType) {
    case TBCGradientType::gtLinear:
    case TBCGradientType::gtReflected: {
        QLinearGradient lg(p1, p2);
        lg.setColorAt(0, g.StartColor);
        lg.setColorAt(1, g.EndColor);
        if (g.GradientType == TBCGradientType::gtReflected) lg.setSpread(QGradient::ReflectSpread);
        return QBrush(lg);
    }
    case TBCGradientType::gtRadial:
    case TBCGradientType::gtDiamond: {
        QRadialGradient rg(p1, distance);
        rg.setColorAt(0, g.StartColor);
        rg.setColorAt(1, g.EndColor);
        return QBrush(rg);
    }
    case TBCGradientType::gtAngular: {
        QConicalGradient cg(p1, -QLineF(p1, p2).angle());
        cg.setColorAt(0, g.StartColor);
        cg.setColorAt(0.5, g.EndColor);
        cg.setColorAt(1, g.StartColor);
        return QBrush(cg);
    }
    }
    return QBrush(g.StartColor);
}

QPainterPath ShapePath(const QRectF& r, const TBCRounding& rounding)
{
    const double rx = std::min<double>(rounding.RoundX, r.width() / 2);
    const double ry = std::min<double>(rounding.RoundY, r.height() / 2);
    QPainterPath path;
    if (rx <= 0 || ry <= 0) {
        path.addRect(r);
        return path;
    }
    const int o = rounding.RoundOptions;
    // Clockwise from the top edge; each corner is square, cut or a quarter ellipse.
    auto corner = [&](int square, int bevel, QPointF cornerPt, QPointF from, QPointF to, QRectF arc, double start) {
        if (o & square) {
            path.lineTo(cornerPt);
        } else if (o & bevel) {
            path.lineTo(from);
            path.lineTo(to);
        } else {
            path.arcTo(arc, start, -90);
        }
    };
    const double l = r.left(), t = r.top(), rt = r.right(), b = r.bottom();
    path.moveTo(l + rx, t);
    corner(rrTopRightSquare, rrTopRightBevel, {rt, t}, {rt - rx, t}, {rt, t + ry}, {rt - 2 * rx, t, 2 * rx, 2 * ry}, 90);
    corner(rrBottomRightSquare, rrBottomRightBevel, {rt, b}, {rt, b - ry}, {rt - rx, b},
           {rt - 2 * rx, b - 2 * ry, 2 * rx, 2 * ry}, 0);
    corner(rrBottomLeftSquare, rrBottomLeftBevel, {l, b}, {l + rx, b}, {l, b - ry}, {l, b - 2 * ry, 2 * rx, 2 * ry},
           270);
    corner(rrTopLeftSquare, rrTopLeftBevel, {l, t}, {l, t + ry}, {l + rx, t}, {l, t, 2 * rx, 2 * ry}, 180);
    path.closeSubpath();
    return path;
}

} // namespace

void BCPaintBackground(QPainter& painter, const QRectF& rect, const TBCBackground& background,
                       const TBCBorder& border, const TBCRounding& rounding)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    const QPainterPath path = ShapePath(r, rounding);
    painter.setPen(Qt::NoPen);
    switch (background.Style) {
    case TBCBackgroundStyle::bbsClear:
        break;
    case TBCBackgroundStyle::bbsColor:
        painter.fillPath(path, background.Color);
        break;
    case TBCBackgroundStyle::bbsGradient: {
        const double split = r.top() + r.height() * std::clamp(background.Gradient1EndPercent, 0.0, 100.0) / 100.0;
        painter.save();
        painter.setClipRect(QRectF(r.left(), r.top(), r.width(), split - r.top()));
        painter.fillPath(path, GradientBrush(r, background.Gradient1));
        painter.restore();
        if (split < r.bottom()) {
            painter.save();
            painter.setClipRect(QRectF(r.left(), split, r.width(), r.bottom() - split + 1));
            painter.fillPath(path, GradientBrush(r, background.Gradient2));
            painter.restore();
        }
        break;
    }
    }
    if (border.Style == TBCBorderStyle::bboSolid) {
        if (border.Width > 0) {
            painter.setPen(QPen(border.Color, border.Width));
            painter.drawPath(path);
        }
        if (border.LightWidth > 0) {
            const double inset = border.Width + border.LightWidth / 2.0;
            painter.setPen(QPen(border.LightColor, border.LightWidth));
            TBCRounding inner = rounding;
            inner.RoundX = std::max(0, rounding.RoundX - border.Width);
            inner.RoundY = std::max(0, rounding.RoundY - border.Width);
            painter.drawPath(ShapePath(r.adjusted(inset, inset, -inset, -inset), inner));
        }
    }
    painter.restore();
}

void BCPaintText(QPainter& painter, const QRectF& rect, const QString& text, const TBCFont& font,
                 const QFont& fallback, Qt::Alignment alignment)
{
    if (text.isEmpty()) return;
    painter.save();
    QFont f = fallback;
    if (!font.Name.isEmpty()) f.setFamily(font.Name);
    if (font.Height != 0) f.setPixelSize(std::abs(font.Height));
    f.setBold(font.Bold);
    f.setStyleStrategy(font.FontQuality == TBCFontQuality::fqFineAntialiasing ? QFont::PreferAntialias
                                                                               : QFont::PreferDefault);
    painter.setFont(f);
    const int flags = int(alignment) | (font.SingleLine ? Qt::TextSingleLine : Qt::TextWordWrap);
    if (font.Shadow) {
        // A soft shadow: the text repeated around the offset, fainter as it spreads.
        QColor shadow = font.ShadowColor;
        const int radius = std::max(0, font.ShadowRadius);
        const int steps = std::min(radius, 3);
        for (int s = steps; s >= 0; --s) {
            shadow.setAlpha(steps == 0 ? 200 : 60 + 140 * (steps - s) / steps);
            painter.setPen(shadow);
            for (int dx = -s; dx <= s; dx += std::max(1, s))
                for (int dy = -s; dy <= s; dy += std::max(1, s))
                    painter.drawText(rect.translated(font.ShadowOffsetX + dx, font.ShadowOffsetY + dy), flags, text);
        }
    }
    painter.setPen(font.Color);
    painter.drawText(rect, flags, text);
    painter.restore();
}

// ---------------------------------------------------------------------------------------------

TBCButton::TBCButton(QWidget* parent) : QPushButton(parent)
{
    setAttribute(Qt::WA_Hover);
    for (TBCButtonState* s : {&StateNormal, &StateHover, &StateClicked}) {
        s->Background.Style = TBCBackgroundStyle::bbsColor;
        s->Border.Style = TBCBorderStyle::bboSolid;
    }
    StateHover.Background.Color = QColor(250, 250, 250);
    StateClicked.Background.Color = QColor(210, 210, 210);
    setFocusPolicy(Qt::NoFocus);
}

QSize TBCButton::sizeHint() const
{
    const QSize base = QPushButton::sizeHint();
    QFont measure = font();
    if (!StateNormal.FontEx.Name.isEmpty()) measure.setFamily(StateNormal.FontEx.Name);
    if (StateNormal.FontEx.Height != 0) measure.setPixelSize(std::abs(StateNormal.FontEx.Height));
    measure.setBold(StateNormal.FontEx.Bold);
    // The margins, the icon and its gap, the caption, the shadow and the drop-down arrow, as painted.
    const int caption = int(std::ceil(QFontMetricsF(measure).horizontalAdvance(text().trimmed())));
    int width = 8 + caption + 12;
    if (!icon().isNull() && CaptionBelow) width = 8 + std::max(caption, iconSize().width()) + 12;
    else if (!icon().isNull()) width += iconSize().width() + 4;
    if (StateNormal.FontEx.Shadow) width += std::abs(StateNormal.FontEx.ShadowOffsetX) + StateNormal.FontEx.ShadowRadius;
    if (DropDownArrow) width += DropDownWidth;
    return {std::max(base.width(), width), base.height()};
}

void TBCButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const TBCButtonState& state = isDown() || isChecked() ? StateClicked : FHover ? StateHover : StateNormal;
    const QRectF r = rect();
    BCPaintBackground(painter, r, state.Background, state.Border, Rounding);
    QRectF textRect = r.adjusted(4, 0, -4, 0);
    if (DropDownArrow) {
        const QRectF arrow(r.right() - DropDownWidth, r.top(), DropDownWidth, r.height());
        textRect.setRight(arrow.left());
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(state.FontEx.Color);
        const QPointF c = arrow.center();
        painter.drawPolygon(QPolygonF({c + QPointF(-4, -2), c + QPointF(4, -2), c + QPointF(0, 3)}));
        painter.restore();
    }
    QString caption = text();
    QFont measure = font();
    if (!state.FontEx.Name.isEmpty()) measure.setFamily(state.FontEx.Name);
    if (state.FontEx.Height != 0) measure.setPixelSize(std::abs(state.FontEx.Height));
    measure.setBold(state.FontEx.Bold);
    if (!icon().isNull() && CaptionBelow && !caption.isEmpty()) {
        // the picture centred with the caption on a line under it, the pair centred in the button
        const QSize is = iconSize();
        const qreal line = QFontMetricsF(measure).height();
        const qreal top = r.center().y() - (is.height() + 4 + line) / 2.0;
        const QRect ir(int(r.center().x() - is.width() / 2.0), int(top), is.width(), is.height());
        icon().paint(&painter, ir);
        textRect.setTop(ir.bottom() + 4);
        textRect.setHeight(line);
    } else if (!icon().isNull()) {
        const QSize is = iconSize();
        const QRect ir(int(textRect.left()), int(r.center().y() - is.height() / 2.0), is.width(), is.height());
        icon().paint(&painter, ir);
        textRect.setLeft(ir.right() + 4);
    }
    // Leading blanks that push the caption out of a narrow button are dropped.
    if (QFontMetricsF(measure).horizontalAdvance(caption) > textRect.width()) caption = caption.trimmed();
    BCPaintText(painter, textRect, caption, state.FontEx, font(), Qt::AlignCenter);
    if (hasFocus()) {
        QStyleOptionFocusRect opt;
        opt.initFrom(this);
        opt.rect = rect().adjusted(3, 3, -3, -3);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &opt, &painter, this);
    }
}

void TBCButton::enterEvent(QEnterEvent* event)
{
    FHover = true;
    update();
    QPushButton::enterEvent(event);
}

void TBCButton::leaveEvent(QEvent* event)
{
    FHover = false;
    update();
    QPushButton::leaveEvent(event);
}

TBCButtonFocus::TBCButtonFocus(QWidget* parent) : TBCButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

TBCPanel::TBCPanel(QWidget* parent) : QFrame(parent)
{
    Background.Style = TBCBackgroundStyle::bbsColor;
}

void TBCPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    BCPaintBackground(painter, rect(), Background, Border, Rounding);
    BCPaintText(painter, rect().adjusted(4, 0, -4, 0), Caption, FontEx, font(), Qt::AlignCenter);
}

TBCLabel::TBCLabel(QWidget* parent) : QLabel(parent) {}

void TBCLabel::paintEvent(QPaintEvent* event)
{
    if (text().isEmpty() || !pixmap().isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    if (autoFillBackground()) painter.fillRect(rect(), palette().color(backgroundRole()));
    TBCFont f = FontEx;
    f.SingleLine = f.SingleLine && !wordWrap();
    BCPaintText(painter, contentsRect().adjusted(margin(), margin(), -margin(), -margin()), text(), f, font(),
                alignment());
}

TColorSpeedButton::TColorSpeedButton(QWidget* parent) : QPushButton(parent)
{
    setAttribute(Qt::WA_Hover);
    StateNormal = {QColor(240, 240, 240), QColor(160, 160, 160), 1};
    StateHover = {QColor(250, 250, 250), QColor(120, 120, 120), 1};
    StateActive = {QColor(210, 210, 210), QColor(90, 90, 90), 1};
    StateDisabled = {QColor(230, 230, 230), QColor(128, 128, 128), 1};
}

void TColorSpeedButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const TColorState& s = !isEnabled() ? StateDisabled : isDown() || isChecked() ? StateActive
                                                        : FHover                   ? StateHover
                                                                                   : StateNormal;
    painter.fillRect(rect(), s.Color);
    if (s.BorderWidth > 0) {
        const double half = s.BorderWidth / 2.0;
        painter.setPen(QPen(s.BorderColor, s.BorderWidth));
        painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
    }
    QRect textRect = rect().adjusted(4, 2, -4, -2);
    if (!icon().isNull()) {
        const QSize is = iconSize();
        const QRect ir(textRect.left(), rect().center().y() - is.height() / 2, is.width(), is.height());
        icon().paint(&painter, ir);
        textRect.setLeft(ir.right() + 4);
    }
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(textRect, Qt::AlignCenter | Qt::TextWordWrap, text());
}

void TColorSpeedButton::enterEvent(QEnterEvent* event)
{
    FHover = true;
    update();
    QPushButton::enterEvent(event);
}

void TColorSpeedButton::leaveEvent(QEvent* event)
{
    FHover = false;
    update();
    QPushButton::leaveEvent(event);
}

TBCSVGViewer::TBCSVGViewer(QWidget* parent) : QWidget(parent), FRenderer(new QSvgRenderer(this)) {}

void TBCSVGViewer::SetSVGString(const QString& svg)
{
    FSVGString = svg;
    FRenderer->load(svg.toUtf8());
    update();
}

void TBCSVGViewer::paintEvent(QPaintEvent*)
{
    if (!FRenderer->isValid()) return;
    QPainter painter(this);
    QSizeF size = FRenderer->defaultSize();
    size.scale(QSizeF(this->size()), Qt::KeepAspectRatio);
    const QRectF target(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    FRenderer->render(&painter, target);
}

} // namespace ordavo
