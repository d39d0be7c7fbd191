#pragma once
// JPEG pictures of the game (the aircraft photographs, the about screen's picture and banner), decoded with
// libjpeg into QImage. Qt's own JPEG plugin is never used.
#include <QByteArray>
#include <QImage>
#include <QString>

// Decodes a baseline or progressive JPEG into a Format_RGB32 image (the pixmaps' own layout). Anything that is not a
// whole, clean JPEG (empty or truncated data, a corrupt body, an image over the size limit) gives a null image.
QImage decodeJpeg(const QByteArray &data);

// Reads a Qt resource (":/pictures/tu154.jpg") or a file and decodes it; a null image when it cannot be
// read or decoded.
QImage loadJpegResource(const QString &path);
