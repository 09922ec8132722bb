#pragma once

#include <QString>

#include <array>
#include <cstdint>

// Flags hold -1 for true and 0 for false.
using Flag = std::int16_t;
inline constexpr Flag kTrue = -1;
inline constexpr Flag kFalse = 0;

inline constexpr int kMaxBodies = 10;   // body slots 0 to 9
inline constexpr int kMaxTrailPoints = 500; // trail samples 1 to 500; index 0 is unused

// The simulation state of the main window, kept under the names that every handler uses.
// Numbers start at 0, texts empty.
struct SimulationState {
    float XSun = 0, YSun = 0;                       // centre of the Sun's disc, drawing units
    std::array<double, kMaxBodies> XBody{}, YBody{}; // body positions, km
    double MassEarth = 0, MassMoon = 0;             // Earth-Moon masses, kg
    double MassSun = 0;                             // mass at the origin in the planets mode, kg
    std::array<float, kMaxBodies> Diameter{};       // km
    std::array<double, kMaxBodies> VXBody{}, VYBody{}; // body velocities, km/s
    float Scale1 = 0;                               // drawing units per km on the main surface
    float Scale2 = 0;                               // drawing units per km on the observer inset
    std::array<std::array<float, kMaxTrailPoints + 1>, kMaxBodies> TrailX{}, TrailY{};
    std::int32_t RedrawCount = 0;                   // redraws since the last trail sample
    std::int32_t TrailCount = 0;                    // last stored trail sample, 0 to 500
    std::int16_t Observer = 0;                      // body at the centre of the observer inset
    Flag EarthMoonMode = kFalse;
    float BodyRadius = 0;                           // the Sun's disc radius, drawing units
    Flag StopFlag = kFalse;
    std::int16_t HalfWidth1 = 0;                    // half the main surface's width, twips
    std::int16_t LabelLeft = 0;                     // left edge of the next name tag, drawing units
    std::int16_t NBodies = 0;                       // bodies in slots 0 to NBodies - 1
    QString PlanetName;                             // last chosen planet; "Moon" in Earth-Moon mode
    QString ObserverName;                           // chosen observer item; "SUN" after a reset
    std::int16_t HalfWidth2 = 0;                    // half the inset's width, twips
};
