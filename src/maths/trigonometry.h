// Trigonometry as a calculator in degree mode does it.
#pragma once

#include <cmath>
#include <numbers>

namespace tickmark {

// Degrees times this are radians, and radians divided by it are degrees again.
constexpr double radiansPerDegree = std::numbers::pi / 180;

inline double sine(double degrees) {
    return std::sin(degrees * radiansPerDegree);
}

inline double cosine(double degrees) {
    return std::cos(degrees * radiansPerDegree);
}

// From −90 to 90 degrees; a ratio outside −1 to 1 gives NaN, here and in inverseCosine.
inline double inverseSine(double ratio) {
    return std::asin(ratio) / radiansPerDegree;
}

// From 0 to 180 degrees.
inline double inverseCosine(double ratio) {
    return std::acos(ratio) / radiansPerDegree;
}

inline double inverseTangent(double ratio) {
    return std::atan(ratio) / radiansPerDegree;
}

}  // namespace tickmark
