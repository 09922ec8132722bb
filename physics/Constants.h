#pragma once

namespace kosmadel {

// Gravitational constant in km^3 kg^-1 s^-2 (positions are in km).
inline constexpr double G = 6.67259e-20;

} // namespace kosmadel
