// The look of each planet: surface colours, relief, atmosphere, rings and pose.
#pragma once

#include "Render.h"

#include <vector>

namespace assetgen {

enum class Planet { Mercury, Venus, Earth, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto };

constexpr int kPlanetCount = 9;

// The bodies that show `planet` with its main body centred on (cx, cy). Pluto comes with Charon,
// placed up and to the right of it.
std::vector<Body> planetBodies(Planet planet, double cx, double cy, double radius);

// Half-size of the square around the main body's centre that holds the whole drawing (rings,
// halo, Charon), in main-body radii, and where that square's centre sits relative to the body.
struct Extent {
    double halfWidth;
    double offsetX; // image x, radii
    double offsetY; // image y (down), radii
};
Extent planetExtent(Planet planet);

} // namespace assetgen
