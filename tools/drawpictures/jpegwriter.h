#pragma once
#include <QImage>
#include <QString>

// Writes the picture as a baseline JPEG of the given quality (0..100); false when it cannot be written.
bool writeJpeg(const QImage &image, const QString &path, int quality);
