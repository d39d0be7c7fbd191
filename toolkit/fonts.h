#pragma once
#include <QFont>
#include <QString>

// Loads Tahoma and Fixedsys from fonts-wine, and DejaVu Sans Mono Bold for Cyrillic strip captions, when present.
void loadGameFonts();
// Tahoma 8 point, or the platform's sans-serif face.
QFont gameFont();
// The caption strip's face for a text: Fixedsys, or a bold monospace face where the text needs Cyrillic.
QFont stripFont(const QString &text);
// The look shared by every screen: flat fields, display colours, the caption strip.
QString formStyleSheet();
