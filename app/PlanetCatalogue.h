#pragma once

#include <QString>

#include <array>

// The built-in planet catalogue, one row per item of the menu "The Planets".
struct PlanetRow {
    const char* caption;
    double startDistanceKm; // on the positive x axis
    double massKg;          // shown on the planet card only
    double startSpeedKmS;   // along +y
    float diameterKm;
};

inline constexpr std::array<PlanetRow, 9> kPlanetCatalogue{{
    {"Mercury", 4.59e7, 3.3e23, 59.104, 4878.0f},
    {"Venus", 1.075e8, 4.87e24, 35.264, 12104.0f},
    {"Earth", 1.471e8, 6.0495e24, 30.297, 12756.0f},
    {"Mars", 2.067e8, 6.42e23, 26.502, 6796.0f},
    {"Jupiter", 7.409e8, 1.9e27, 13.705, 143800.0f},
    {"Saturn", 1.3478e9, 5.69e26, 10.198, 120660.0f},
    {"Uranus", 2.7354e9, 8.66e25, 7.129, 52290.0f},
    {"Neptune", 4.457e9, 1.03e26, 5.483, 49500.0f},
    {"Pluto-Charon", 4.4254e9, 1e22, 6.124, 3000.0f},
}};

// Mass of the Sun at the origin in the planets mode, kg.
inline constexpr double kMassSun = 1.99e30;
