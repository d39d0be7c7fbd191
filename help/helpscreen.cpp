/*
 * Builds the help screen: a caption strip, a tab control with five pages that each hold a wrapping
 * text box filled from helpPages in tab order, and a Close button that asks the form to close.
 */
#include "helpscreen.h"

#include "helptexts.h"
#include "shell/screens.h"
#include "toolkit/controls.h"

TForm12::TForm12(Screens &screens)
    : Form(screens.ui, QStringLiteral("Form12"), QStringLiteral("Help"), 618, 446)
{
    // The pages are indexed 0 to 4 below, so helpPages must hold at least five.
    const QList<HelpPage> &pages = helpPages();
    // clang-format off
    buildControls(this, {
        {Kind::Strip, SV(Label1), nullptr, QStringLiteral("Help"), {}, Look::StripHighlight},
        {Kind::Pages, SV(PageControl1), nullptr, QString(), {0, 16, 617, 393}},
        {Kind::Page, "TabSheet1", "PageControl1", pages[0].caption, {}},
        {Kind::Memo, SV(Memo1), "TabSheet1", QString(), {0, 0, 609, 361}, Look::Wrap},
        {Kind::Page, "TabSheet2", "PageControl1", pages[1].caption, {}},
        {Kind::Memo, SV(Memo2), "TabSheet2", QString(), {0, 0, 609, 361}, Look::Wrap},
        {Kind::Page, "TabSheet3", "PageControl1", pages[2].caption, {}},
        {Kind::Memo, SV(Memo3), "TabSheet3", QString(), {0, 0, 609, 361}, Look::Wrap},
        {Kind::Page, "TabSheet4", "PageControl1", pages[3].caption, {}},
        {Kind::Memo, SV(Memo4), "TabSheet4", QString(), {0, 0, 609, 361}, Look::Wrap},
        {Kind::Page, "TabSheet5", "PageControl1", pages[4].caption, {}},
        {Kind::Memo, SV(Memo5), "TabSheet5", QString(), {0, 0, 609, 361}, Look::Wrap},
        {Kind::Button, SV(Button1), nullptr, QStringLiteral("Close"), {536, 416, 75, 25}},
    });
    // clang-format on

    QPlainTextEdit *const memos[] = {Memo1, Memo2, Memo3, Memo4, Memo5};
    for (int i = 0; i < 5; ++i) {
        // Box i is filled from page i, so each tab's caption and text come from the same page.
        memoSetLines(memos[i], pages[i].lines);
        // Read-only, but the caret still moves with the keys and the box scrolls with it: that is how the
        // player reaches the end of a page longer than the box.
        memos[i]->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
    // The first page is selected here, at construction.
    PageControl1->setCurrentIndex(0);

    // The Close button is the only control wired here; the tabs and boxes respond on their own.
    onClick<TForm12>(Button1, &TForm12::Button1Click);
}

void TForm12::Button1Click()
{
    requestClose();
}
