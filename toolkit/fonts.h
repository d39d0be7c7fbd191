#pragma once
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <QStringList>

// Finds Tahoma and Fixedsys through fontconfig, adding Wine's copies (fonts-wine) where fontconfig does not know
// them, and DejaVu Sans Mono Bold for Cyrillic strip captions. Returns one line for each face that is missing,
// naming the face the game falls back to; empty when all are there. Loads once; later calls return the same.
QStringList loadGameFonts();
// Tahoma 8 point, or the platform's sans-serif face.
QFont gameFont();
// The caption strip's face for a text on a screen of this device pixel ratio: Fixedsys, or a bold monospace face
// where the text needs Cyrillic or the screen is finer than Fixedsys's one bitmap size (a ratio above 1).
QFont stripFont(const QString &text, qreal devicePixelRatio);
// The screens' own colours, whatever the desktop's theme: black text on the face colour, white fields, grey
// text where disabled. The selection keeps the desktop's highlight colour.
QPalette gamePalette();
// The face colour of windows and buttons.
inline constexpr QRgb kFaceColour = 0xfff0f0f0;
