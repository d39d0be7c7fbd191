#pragma once
// The three airliners of the game in the colours of our airline.
#include "render3d.h"

enum class AirlinerModel { Tu154, Tu204, Il86 };

// Draws the airliner with its nose at the model origin. With the gear down it stands on the ground plane
// returned by groundLevel().
void drawAirliner(QPainter &painter, const Camera &camera, const Light &light, AirlinerModel model, bool gearDown);

// Height of the ground under the wheels, in model space.
double groundLevel(AirlinerModel model);

// Overall length in metres, for framing the pictures.
double airlinerLength(AirlinerModel model);

// The aircraft's shadow on the ground under its wheels, cast away from the sun, in black; the caller softens
// it and lays it down with some transparency.
void drawGroundShadow(QPainter &painter, const Camera &camera, const Light &light, AirlinerModel model);
