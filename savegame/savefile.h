#pragma once
// The saved-game file: a list of the hub's values, one per line, in Windows-1251, stored as base64 text.
// These are pure conversions; the save and load commands do the dialogs and the files.
#include <QByteArray>
#include <QStringList>

// The list text: each value in Windows-1251 followed by CR LF, the last one too; nothing else.
QByteArray makeListText(const QStringList &values);

// The file's layout: the list text in base64 (standard alphabet, '=' padding), 45 bytes to a line, each line
// followed by CR LF. Full lines hold 60 characters; only the last line can be shorter or padded.
QByteArray encodeSaveFile(const QByteArray &listText);

// Reads any file, saved game or not, line by line and gives back the bytes its base64 text stands for.
// Gives back exactly the list text of every file that encodeSaveFile wrote. The rules are at the definition.
QByteArray decodeSaveFile(const QByteArray &file);

// Splits a decoded list text into its lines (CR LF, lone CR or lone LF end a line) and decodes each line from
// Windows-1251. A last piece without a line break is a line; nothing after the last break makes no line.
// A zero byte ends the text.
QStringList splitListText(const QByteArray &decoded);
