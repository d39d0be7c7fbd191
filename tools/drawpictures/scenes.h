#pragma once
#include "airliner.h"

#include <QImage>

// The airliner in flight against the sky: the aircraft market's photographs (300 x 205).
QImage paintFlightPicture(AirlinerModel model, QSize size);
// An airliner standing on the apron in front of the terminal: the about screen's picture (406 x 278).
QImage paintApronPicture(QSize size);
// The credit banner of the about screen (180 x 27, of which 177 x 25 is shown).
QImage paintBanner(QSize size);
