#pragma once
// What the game tells the window system about its windows beyond what Qt tells it: which window opened which,
// and which one window stands for the game on task bars and pagers.
class QWidget;

// Ties a window that is about to show to the window that opened it (opener may be nullptr, or a control of
// that window): the window manager keeps it above its opener and minimises and restores the two together. The
// window also stays off task bars and pagers, where the main window alone stands for the game. Called before
// every showing, while the window is not on the screen.
void tieToOpener(QWidget *window, QWidget *opener);
