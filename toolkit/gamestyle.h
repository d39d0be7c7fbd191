#pragma once
// The look of the game's own controls, whatever the desktop's style: flat fields and text boxes with a thin
// blue-grey border, group boxes framed by one grey line with the caption set into it, and sliders whose thumb
// is 15 pixels across the groove and 7 along it. Everything else is drawn by the desktop's style.
#include <QPalette>
#include <QStyle>

class QWidget;

// The style of the game's fields, text boxes, group boxes and sliders: one for the application, over the
// application's style at the time (a new one when the application's style has changed since). The
// application owns it.
QStyle *gameStyle();

// The colours of a control of the game, from gamePalette(): fields are white (or black) with black (or
// coloured) text; a coloured text or strip keeps its colour when the control is disabled. foreground and
// background are left invalid for a control that keeps the game's colours.
QPalette controlPalette(const QWidget *control, const QColor &foreground, const QColor &background);
