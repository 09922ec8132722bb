// The finished pictures.
#pragma once

#include <QImage>

namespace assetgen {

// The splash picture: the Sun and the nine planets, 1090 x 510 (the splash window's 8175:3825).
QImage logo();

// The program icon, 256 x 256 with a transparent surround.
QImage icon();

// One square picture per planet, Mercury (0) to Pluto with Charon (8).
QImage planetPicture(int index);

} // namespace assetgen
