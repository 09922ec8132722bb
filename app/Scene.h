#pragma once

#include "toolkit/DrawingSurface.h"

#include <QColor>

// The colours of the drawn scene, and its axes.
namespace scene {
inline const QColor kAxisGrey(100, 100, 100);
inline const QColor kRed(255, 0, 0);          // the Sun, the fills, the Moon's outline
inline const QColor kLightBlue(0, 200, 255);  // the bodies and the inset point
inline const QColor kYellow(255, 255, 0);     // trail points

// The grey axes through the centre of a surface whose user coordinates run from -half to half.
inline void drawAxisCross(DrawingSurface& surface, double half)
{
    surface.line(-half, 0, half, 0, kAxisGrey);
    surface.line(0, -half, 0, half, kAxisGrey);
}
} // namespace scene
