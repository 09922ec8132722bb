#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// Conversions to whole numbers round to the nearest, a half going to the even neighbour.
// Values beyond the type's range saturate at its ends instead of failing.
namespace wholenum {

template <typename Int>
Int roundTo(double value)
{
    if (std::isnan(value))
        return 0;
    const double rounded = std::nearbyint(value); // the default rounding mode is to nearest, ties to even
    if (rounded <= double(std::numeric_limits<Int>::min()))
        return std::numeric_limits<Int>::min();
    if (rounded >= double(std::numeric_limits<Int>::max()))
        return std::numeric_limits<Int>::max();
    return Int(rounded);
}

inline std::int16_t toInt16(double value) { return roundTo<std::int16_t>(value); }
inline std::int32_t toInt32(double value) { return roundTo<std::int32_t>(value); }

} // namespace wholenum
