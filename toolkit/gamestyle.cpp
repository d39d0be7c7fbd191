#include "gamestyle.h"

#include "fonts.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>

namespace {
// The sliders' thumb: the screens' "thumb length" of 15 is its extent across the groove, centred on it; along
// the groove it is about half that: 8 pixels laid out, which a style that insets its thumb by a pixel at each
// end draws as 6.
constexpr int kThumbAcross = 15;
constexpr int kThumbAlong = 8;

// Fields and text boxes: a one-pixel border; a field's text keeps one more pixel from its left and right.
const QColor kFieldBorder(0x7f, 0x9d, 0xb9);
constexpr int kFieldPadding = 1;

// Group boxes: the frame's top line runs 6 pixels down, through the middle of the caption, which starts 8
// pixels in and keeps the line one pixel away on either side.
const QColor kGroupLine(0xa0, 0xa0, 0xa0);
constexpr int kGroupLineTop = 6;
constexpr int kCaptionLeft = 8;
constexpr int kCaptionGap = 1;

bool isField(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) != nullptr;
}

bool isTextBox(const QWidget *w)
{
    return qobject_cast<const QPlainTextEdit *>(w) != nullptr;
}

// A one-pixel line around the inside of r: bottom, right, left and top edge, each the whole length of its
// side, smoothed where a scaled screen puts an edge between device pixels.
void drawBorder(QPainter *p, const QRect &r, const QColor &colour)
{
    const QRectF b(r);
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(Qt::NoPen);
    p->setBrush(colour);
    p->drawRect(QRectF(b.x(), b.y() + b.height() - 1, b.width(), 1));
    p->drawRect(QRectF(b.x() + b.width() - 1, b.y(), 1, b.height()));
    p->drawRect(QRectF(b.x(), b.y(), 1, b.height()));
    p->drawRect(QRectF(b.x(), b.y(), b.width(), 1));
    p->restore();
}

class GameStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        if (metric == PM_SliderLength)
            return kThumbAlong;
        if (metric == PM_DefaultFrameWidth && (isField(widget) || isTextBox(widget)))
            return 1;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    QRect subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const override
    {
        if (element == SE_LineEditContents && isField(widget))
            return option->rect.adjusted(1 + kFieldPadding, 1, -1 - kFieldPadding, -1);
        if ((element == SE_FrameContents || element == SE_ShapedFrameContents) && isTextBox(widget))
            return option->rect.adjusted(1, 1, -1, -1);
        return QProxyStyle::subElementRect(element, option, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *p,
                       const QWidget *widget) const override
    {
        if ((element == PE_PanelLineEdit || element == PE_FrameLineEdit) && isField(widget)) {
            // The field's ground and border, the same focused or not, under the pointer or not.
            if (element == PE_PanelLineEdit)
                p->fillRect(option->rect, option->palette.brush(QPalette::Base));
            drawBorder(p, option->rect, kFieldBorder);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, p, widget);
    }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *p,
                     const QWidget *widget) const override
    {
        if (element == CE_ShapedFrame && isTextBox(widget)) {
            drawBorder(p, option->rect, kFieldBorder);
            return;
        }
        QProxyStyle::drawControl(element, option, p, widget);
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl sub,
                         const QWidget *widget) const override
    {
        if (control == CC_Slider && sub == SC_SliderHandle) {
            // The desktop's style places the thumb along the groove; across, it is as wide as the screens give
            // it, on the groove's middle line, where the style leaves the groove itself.
            QRect thumb = QProxyStyle::subControlRect(control, option, sub, widget);
            const QPoint middle = QProxyStyle::subControlRect(control, option, SC_SliderGroove, widget).center();
            const auto *slider = qstyleoption_cast<const QStyleOptionSlider *>(option);
            if (slider && slider->orientation == Qt::Vertical)
                return QRect(middle.x() - kThumbAcross / 2, thumb.y(), kThumbAcross, thumb.height());
            if (slider)
                return QRect(thumb.x(), middle.y() - kThumbAcross / 2, thumb.width(), kThumbAcross);
            return thumb;
        }
        if (control == CC_GroupBox) {
            if (const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option)) {
                const QRect frame = box->rect.adjusted(0, kGroupLineTop, 0, 0);
                switch (sub) {
                case SC_GroupBoxFrame:
                    return frame;
                case SC_GroupBoxContents:
                    return frame.adjusted(1, 1, -1, -1);
                case SC_GroupBoxLabel:
                    return QRect(box->rect.left() + kCaptionLeft, box->rect.top(),
                                 box->fontMetrics.horizontalAdvance(box->text), box->fontMetrics.height());
                default:
                    break;
                }
            }
        }
        return QProxyStyle::subControlRect(control, option, sub, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *p,
                            const QWidget *widget) const override
    {
        const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
        if (control != CC_GroupBox || !box) {
            QProxyStyle::drawComplexControl(control, option, p, widget);
            return;
        }
        // The caption sits in a box as wide as its text and a space, centred there; the line stops short of
        // that box by the gap on either side.
        QRect caption = subControlRect(CC_GroupBox, box, SC_GroupBoxLabel, widget);
        const QSize withSpace(box->fontMetrics.size(Qt::TextShowMnemonic, box->text + QLatin1Char(' ')).width(),
                              box->fontMetrics.height());
        caption.setSize(caption.size().expandedTo(withSpace));
        const bool titled = !box->text.isEmpty();
        if (titled) {
            p->save();
            p->setClipRegion(QRegion(box->rect) - caption.adjusted(-kCaptionGap, 0, kCaptionGap, 0));
        }
        drawBorder(p, subControlRect(CC_GroupBox, box, SC_GroupBoxFrame, widget), kGroupLine);
        if (titled) {
            p->restore();
            int alignment = int(Qt::AlignCenter | Qt::TextShowMnemonic);
            if (!styleHint(SH_UnderlineShortcut, box, widget))
                alignment |= Qt::TextHideMnemonic;
            QPalette palette = box->palette;
            if (box->textColor.isValid())
                palette.setColor(QPalette::WindowText, box->textColor);
            drawItemText(p, caption, alignment, palette, box->state & State_Enabled, box->text, QPalette::WindowText);
        }
    }
};

QPointer<QStyle> g_gameStyle;
QString g_gameStyleBase; // the name of the application's style that g_gameStyle stands over
} // namespace

QStyle *gameStyle()
{
    const QString base = QApplication::style()->name();
    if (!g_gameStyle || g_gameStyleBase != base) {
        // The one made before stays with the controls that have it, and goes with the application.
        g_gameStyle = new GameStyle(base);
        g_gameStyle->setParent(qApp);
        g_gameStyleBase = base;
    }
    return g_gameStyle;
}

QPalette controlPalette(const QWidget *control, const QColor &foreground, const QColor &background)
{
    QPalette palette = gamePalette();
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        const auto g = QPalette::ColorGroup(group);
        if (background.isValid()) {
            for (QPalette::ColorRole role :
                 {QPalette::Base, QPalette::Button, QPalette::Window, control->backgroundRole()})
                palette.setColor(g, role, background);
        }
        if (foreground.isValid()) {
            for (QPalette::ColorRole role :
                 {QPalette::ButtonText, QPalette::WindowText, QPalette::Text, control->foregroundRole()})
                palette.setColor(g, role, foreground);
            QColor placeholder = foreground;
            placeholder.setAlpha((foreground.alpha() + 1) / 2);
            palette.setColor(g, QPalette::PlaceholderText, placeholder);
        }
    }
    return palette;
}
