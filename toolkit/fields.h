#pragma once
// Reading and writing the game's values, which live in the fields of the screens. A rule reads a field afresh
// at every test and writes its result back at once.
#include "ground/inttext.h"

#include <QLineEdit>

// The number in a field's whole text; throws ConversionError when the text is not integer text.
inline qint32 num(const QLineEdit *field)
{
    return parseIntText(field->text());
}

// Writes a text into a field. A text equal to the field's text leaves it untouched. The field shows the start
// of a text that is longer than the field.
inline void put(QLineEdit *field, const QString &text)
{
    if (field->text() == text)
        return;
    field->setText(text);
    field->setCursorPosition(0);
}

// Writes a number as decimal text, with a leading "-" when negative.
inline void put(QLineEdit *field, qint32 value)
{
    put(field, intText(value));
}
