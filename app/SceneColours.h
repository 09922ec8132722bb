#pragma once

#include <QColor>

// The colours of the drawn scene.
namespace scene {
inline const QColor kAxisGrey(100, 100, 100);
inline const QColor kRed(255, 0, 0);          // the Sun, the fills, the Moon's outline
inline const QColor kLightBlue(0, 200, 255);  // the bodies and the inset point
inline const QColor kYellow(255, 255, 0);     // trail points
} // namespace scene
