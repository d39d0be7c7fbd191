#pragma once
#include "airliner.h"

#include <QImage>

// Each scene is laid out in `size` picture pixels and drawn `scale` times as many pixels each way: 1 for the
// pictures as the screens show them, 2 for screens of twice the pixel density (the same scene, sharper).

// The airliner in flight against the sky: the aircraft market's photographs (300 x 205).
QImage paintFlightPicture(AirlinerModel model, QSize size, int scale);
// An airliner standing on the apron in front of the terminal: the about screen's picture (406 x 278).
QImage paintApronPicture(QSize size, int scale);
// The credit banner of the about screen (180 x 27, of which 177 x 25 is shown).
QImage paintBanner(QSize size, int scale);
