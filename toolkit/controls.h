#pragma once
// Screens lay out their controls from one compact table each: kind, designer name (which becomes the widget's
// objectName and fills the member of that name), enclosing control, caption or initial text, position and size,
// and a few look flags. Positions are relative to the enclosing control, as in the screens' layout tables.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRect>
#include <QSlider>
#include <QTabWidget>
#include <functional>
#include <initializer_list>

enum class Kind {
    Strip, // the caption strip across the top, 16 pixels high
    Label, // a label; without a size it takes the size of its text
    Field, // a flat read-only single-line field
    Edit,  // a flat editable single-line field
    Memo,  // a flat read-only multi-line text box
    Button,
    Group,   // a group box with its caption
    Slider,  // a vertical slider, its minimum at the top
    Picture, // a PictureBox: a picture drawn unscaled from the top-left corner, cut by its box
    Pages,   // a tabbed page control
    Page,    // one page of the page control named as its parent; the text is the tab's caption
    List,    // a list box
};

namespace Look {
enum : unsigned {
    None = 0,
    Hidden = 1u << 0,
    Disabled = 1u << 1,
    Wrap = 1u << 2,      // word-wrapped label or memo
    BlackRed = 1u << 3,  // black background, red text
    BlackAqua = 1u << 4, // black background, aqua text
    BlackLime = 1u << 5, // black background, lime text
    RedText = 1u << 6,
    BlueText = 1u << 7,
    StripRed = 1u << 8,       // caption strip on red instead of blue
    StripHighlight = 1u << 9, // caption strip on the system highlight colour
    HandCursor = 1u << 10,
};
}

// Where a control is kept: the screen's member of the designer name, or only a name.
struct Slot
{
    const char *name;
    std::function<void(QWidget *)> assign;

    Slot(const char *designerName)
        : name(designerName)
    {}
    template <class T>
    Slot(T *&member, const char *designerName)
        : name(designerName)
        , assign([&member, designerName](QWidget *w) {
            member = qobject_cast<T *>(w);
            if (!member)
                qFatal("control %s is not of its member's kind", designerName);
        })
    {}
};
#define SV(member) Slot(member, #member)

struct Control
{
    Kind kind;
    Slot slot;
    const char *parent; // nullptr: the screen itself
    QString text;
    QRect geometry; // x, y, width, height; a zero size lets a label size itself
    unsigned look = Look::None;
    // Sliders: the range; pictures: unused.
    int minimum = 0;
    int maximum = 0;
};

// Creates the controls of a screen in table order. Every member named in the table is filled, and a member
// whose kind does not match is a programming error caught at once.
void buildControls(QWidget *screen, std::initializer_list<Control> controls);

// The lines of a multi-line text box, as the player reads them (an empty box has none).
QStringList memoLines(const QPlainTextEdit *memo);
// Clears a text box and puts one line into it.
void memoSetSingleLine(QPlainTextEdit *memo, const QString &line);
// Replaces all lines of a text box.
void memoSetLines(QPlainTextEdit *memo, const QStringList &lines);

// A control's own enabled state, which a disabled group around it does not change.
bool ownEnabled(const QWidget *widget);
