#pragma once

#include <cmath>
#include <numbers>

namespace tickmark {

// A position or a direction in a figure. As in mathematics, y runs upwards and angles anticlockwise.
struct Point {
    // Whole numbers and doubles mix freely, since drawn values are whole.
    constexpr Point() = default;
    constexpr Point(auto across, auto upwards)
        : x(static_cast<double>(across)), y(static_cast<double>(upwards)) {}

    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    friend Point operator/(Point a, double divisor) { return {a.x / divisor, a.y / divisor}; }
    Point operator-() const { return {-x, -y}; }
    bool operator==(const Point&) const = default;

    double length() const { return std::hypot(x, y); }
    Point unit() const { return *this / length(); }
    // A quarter turn anticlockwise.
    Point perpendicular() const { return {-y, x}; }
    // The direction in degrees, from -180 to 180.
    double angle() const { return std::atan2(y, x) * 180 / std::numbers::pi; }

    double x = 0;
    double y = 0;
};

inline double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

inline Point polar(double radius, double degrees) {
    return {radius * std::cos(radians(degrees)), radius * std::sin(radians(degrees))};
}

inline Point midpoint(Point a, Point b) {
    return (a + b) / 2;
}

// Where a label stands from its point.
namespace towards {
constexpr Point centre{0, 0};
constexpr Point top{0, 1};
constexpr Point bottom{0, -1};
constexpr Point left{-1, 0};
constexpr Point right{1, 0};
constexpr Point topLeft{-1, 1};
constexpr Point topRight{1, 1};
constexpr Point bottomLeft{-1, -1};
constexpr Point bottomRight{1, -1};
}  // namespace towards

}  // namespace tickmark
