#include "controls.h"

#include "fonts.h"
#include "gamestyle.h"
#include "pictures.h"

#include <QHash>
#include <QTabBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {
// The caption strip: its text takes the strip face for the screen it is drawn on (see stripFont), chosen again
// when it shows and when its window moves to a screen of another device pixel ratio.
class CaptionStrip : public QLabel
{
public:
    CaptionStrip(const QString &text, QWidget *parent)
        : QLabel(text, parent)
    {
        fitFaceToScreen();
    }

protected:
    bool event(QEvent *event) override
    {
        if (mayChangePixelRatio(event))
            fitFaceToScreen();
        return QLabel::event(event);
    }

private:
    void fitFaceToScreen()
    {
        const QFont face = stripFont(text(), screenPixelRatio(this));
        if (face == m_face)
            return;
        m_face = face;
        setFont(face);
    }

    QFont m_face; // the face last chosen
};

// Marks the labels of a table (not the caption strip, not the pictures) for naming the fields beside them.
constexpr char captionLabel[] = "captionLabel";

bool overlapsHorizontally(const QRect &a, const QRect &b)
{
    return a.left() <= b.right() && b.left() <= a.right();
}

// The label that names a field or slider: on a field's row, the nearest label to its left whose top lines up
// with the field's; else (and always for a slider) the label just above it.
QLabel *labelOf(const QWidget *control, const QList<QLabel *> &labels)
{
    constexpr int rowTolerance = 4; // a label's top may sit this far above its field's
    constexpr int gapAbove = 12;    // at most this far between a label above and its control
    const QRect c = control->geometry();
    QLabel *best = nullptr;
    if (!qobject_cast<const QSlider *>(control)) {
        for (QLabel *label : labels) {
            const QRect l = label->geometry();
            if (l.right() < c.left() && l.top() >= c.top() - rowTolerance && l.top() <= c.top() + c.height() / 2 &&
                (!best || l.right() > best->geometry().right()))
                best = label;
        }
        if (best)
            return best;
    }
    for (QLabel *label : labels) {
        const QRect l = label->geometry();
        if (l.bottom() < c.top() && c.top() - l.bottom() <= gapAbove && overlapsHorizontally(l, c) &&
            (!best || l.bottom() > best->geometry().bottom()))
            best = label;
    }
    return best;
}

// Gives every field and slider of a container that has a label beside it that label as its buddy, so a screen
// reader names it by the label (and not by the group around it). Nothing on the screen changes.
void nameByLabels(QWidget *container)
{
    QList<QLabel *> labels;
    QList<QWidget *> controls;
    for (QObject *child : container->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget || widget->isHidden())
            continue;
        if (auto *label = qobject_cast<QLabel *>(widget); label && label->property(captionLabel).toBool())
            labels << label;
        else if (qobject_cast<QLineEdit *>(widget) || qobject_cast<QSlider *>(widget))
            controls << widget;
    }
    for (QWidget *control : controls)
        if (QLabel *label = labelOf(control, labels))
            label->setBuddy(control);
}

// The colours a layout row gives its control: fields white with black text unless the row makes them a black
// display, coloured labels, the caption strip's white text on its ground.
QPalette colours(Kind kind, unsigned look, const QWidget *control)
{
    const QColor black(Qt::black), white(Qt::white), red(0xff, 0, 0), blue(0, 0, 0xff), aqua(0, 0xff, 0xff),
        lime(0, 0xff, 0);
    switch (kind) {
    case Kind::Strip:
        return controlPalette(control, white,
                              (look & Look::StripRed)         ? red
                              : (look & Look::StripHighlight) ? QColor()
                                                              : blue);
    case Kind::Label:
        return controlPalette(control,
                              (look & Look::RedText)    ? red
                              : (look & Look::BlueText) ? blue
                                                        : QColor(),
                              QColor());
    case Kind::Field:
    case Kind::Edit:
        if (look & Look::BlackRed)
            return controlPalette(control, red, black);
        if (look & Look::BlackLime)
            return controlPalette(control, lime, black);
        return controlPalette(control, black, white);
    case Kind::Memo:
        if (look & Look::BlackAqua)
            return controlPalette(control, aqua, black);
        if (look & Look::BlackLime)
            return controlPalette(control, lime, black);
        break;
    default:
        break;
    }
    return gamePalette();
}

QWidget *create(Kind kind, QWidget *parent, const Control &c)
{
    switch (kind) {
    case Kind::Strip: {
        auto *label = new CaptionStrip(c.text, parent);
        label->setAlignment(Qt::AlignCenter);
        const char *look = (c.look & Look::StripRed)         ? "stripred"
                           : (c.look & Look::StripHighlight) ? "striphighlight"
                                                             : "strip";
        label->setProperty("look", QString::fromLatin1(look));
        label->setAutoFillBackground(true);
        if (c.look & Look::StripHighlight)
            label->setBackgroundRole(QPalette::Highlight); // the desktop's selection colour
        label->setGeometry(0, 0, parent->width(), 16);
        return label;
    }
    case Kind::Label: {
        auto *label = new QLabel(c.text, parent);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(c.look & Look::Wrap);
        label->setProperty(captionLabel, true);
        if (c.look & Look::RedText)
            label->setProperty("look", QStringLiteral("red"));
        if (c.look & Look::BlueText)
            label->setProperty("look", QStringLiteral("blue"));
        if (c.look & Look::HandCursor)
            label->setCursor(Qt::PointingHandCursor);
        return label;
    }
    case Kind::Field:
    case Kind::Edit: {
        auto *field = new QLineEdit(c.text, parent);
        field->setStyle(gameStyle());
        field->setReadOnly(kind == Kind::Field);
        field->setCursorPosition(0);
        if (c.look & Look::BlackRed)
            field->setProperty("look", QStringLiteral("blackred"));
        if (c.look & Look::BlackLime)
            field->setProperty("look", QStringLiteral("blacklime"));
        return field;
    }
    case Kind::Memo: {
        auto *memo = new QPlainTextEdit(parent);
        memo->setStyle(gameStyle());
        memo->setReadOnly(true);
        memo->setUndoRedoEnabled(false); // a display: its rewrites keep no history
        memo->setPlainText(c.text);
        memo->setLineWrapMode((c.look & Look::Wrap) ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        memo->document()->setDocumentMargin(1);
        if (c.look & Look::BlackAqua)
            memo->setProperty("look", QStringLiteral("blackaqua"));
        if (c.look & Look::BlackLime)
            memo->setProperty("look", QStringLiteral("blacklime"));
        // A display's black ground lies under the whole box, border included, and the text on it.
        if (c.look & (Look::BlackAqua | Look::BlackLime)) {
            memo->setAutoFillBackground(true);
            memo->viewport()->setAutoFillBackground(false);
        }
        return memo;
    }
    case Kind::Button: {
        auto *button = new QPushButton(c.text, parent);
        button->setAutoDefault(false);
        button->setDefault(false);
        return button;
    }
    case Kind::Group: {
        auto *group = new QGroupBox(c.text, parent);
        group->setStyle(gameStyle());
        return group;
    }
    case Kind::Slider: {
        auto *slider = new QSlider(Qt::Vertical, parent);
        slider->setRange(c.minimum, c.maximum);
        slider->setInvertedAppearance(true); // the minimum at the top
        slider->setInvertedControls(true);
        slider->setTickPosition(QSlider::NoTicks);
        slider->setValue(c.minimum);
        slider->setStyle(gameStyle());
        return slider;
    }
    case Kind::Picture:
        return new PictureBox(parent);
    case Kind::Pages:
        return new QTabWidget(parent);
    case Kind::Page: {
        auto *tabs = qobject_cast<QTabWidget *>(parent);
        Q_ASSERT_X(tabs, "buildControls", "a page needs a page control as its parent");
        auto *page = new QWidget;
        tabs->addTab(page, c.text);
        return page;
    }
    case Kind::List:
        return new QListWidget(parent);
    }
    return nullptr;
}
} // namespace

void buildControls(QWidget *screen, std::initializer_list<Control> controls)
{
    QHash<QString, QWidget *> byName;
    QList<QWidget *> containers{screen};
    for (const Control &c : controls) {
        QWidget *parent = screen;
        if (c.parent) {
            parent = byName.value(QString::fromLatin1(c.parent));
            Q_ASSERT_X(parent, "buildControls", c.parent);
        }
        QWidget *widget = create(c.kind, parent, c);
        widget->setObjectName(QString::fromLatin1(c.slot.name));
        if (c.kind != Kind::Strip && c.kind != Kind::Page) {
            if (c.geometry.width() > 0 && c.geometry.height() > 0) {
                widget->setGeometry(c.geometry);
            } else {
                widget->adjustSize();
                widget->move(c.geometry.topLeft());
            }
        }
        // Each control gets the game's colours itself (a child would take the application's palette where it
        // differs from the screen's), and so does a page control's tab bar.
        widget->setPalette(colours(c.kind, c.look, widget));
        if (auto *tabs = qobject_cast<QTabWidget *>(widget))
            tabs->tabBar()->setPalette(gamePalette());
        if (c.look & Look::Hidden)
            widget->setVisible(false);
        if (c.look & Look::Disabled)
            widget->setEnabled(false);
        byName.insert(QString::fromLatin1(c.slot.name), widget);
        if (c.slot.assign) {
            c.slot.assign(widget);
        }
        if (!containers.contains(parent))
            containers << parent;
    }
    // Over every control of each container, those of earlier tables of the screen too.
    for (QWidget *container : containers)
        nameByLabels(container);
}

QStringList memoLines(const QPlainTextEdit *memo)
{
    const QTextDocument *doc = memo->document();
    QStringList lines;
    if (doc->isEmpty())
        return lines;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        lines << b.text();
    return lines;
}

void memoSetSingleLine(QPlainTextEdit *memo, const QString &line)
{
    memo->setPlainText(line);
}

void memoSetLines(QPlainTextEdit *memo, const QStringList &lines)
{
    // The flight displays are rewritten every second with mostly the same lines: only the lines that differ are
    // replaced, so the box lays out those alone. A different number of lines rebuilds the box.
    QTextDocument *doc = memo->document();
    if (doc->isEmpty() || doc->blockCount() != lines.size()) {
        memo->setPlainText(lines.join(QLatin1Char('\n')));
        return;
    }
    QTextCursor cursor(doc);
    bool editing = false;
    QTextBlock block = doc->begin();
    for (const QString &line : lines) {
        if (block.text() != line) {
            if (!editing) {
                cursor.beginEditBlock();
                editing = true;
            }
            cursor.setPosition(block.position());
            cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
            cursor.insertText(line);
        }
        block = block.next();
    }
    if (editing)
        cursor.endEditBlock();
}

bool ownEnabled(const QWidget *widget)
{
    return !widget->testAttribute(Qt::WA_ForceDisabled);
}
