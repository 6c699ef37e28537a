#pragma once

#include <algorithm>
#include <cmath>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <numbers>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

constexpr float radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }
constexpr float degrees(float radians) { return radians * 180 / std::numbers::pi_v<float>; }

inline float length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
inline float length(Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

/// The unit vector at `angle` degrees, counter-clockwise from the x axis.
inline Vec2 direction(float angle) { return {std::cos(radians(angle)), std::sin(radians(angle))}; }

template <class T>
constexpr T mix(const T& from, const T& to, float share) {
  return from + (to - from) * share;
}

/// Goes from `from` towards `to` by at most `step`, and arrives exactly.
inline float moveTowards(float from, float to, float step) {
  return std::abs(to - from) <= step ? to : from + std::copysign(step, to - from);
}
inline Vec3 moveTowards(Vec3 from, Vec3 to, float step) {
  const float distance = length(to - from);
  return distance <= step ? to : mix(from, to, step / distance);
}

/// Red, green, blue and opacity from 0 to 1, not premultiplied.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }

  bool operator==(const Color&) const = default;
  constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
};

/// An upright rectangle; y grows upwards, as everywhere in the engine.
struct Rect {
  Vec2 min{0}, max{0};

  static Rect around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

  bool operator==(const Rect&) const = default;
  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) / 2.f; }
  /// The point at a share of the width and of the height.
  Vec2 at(Vec2 share) const { return min + size() * share; }
  bool empty() const { return max.x <= min.x || max.y <= min.y; }
  bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool overlaps(const Rect& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
  }
  Rect grown(float margin) const { return {min - margin, max + margin}; }
  Rect within(const Rect& o) const {
    return {{std::max(min.x, o.min.x), std::max(min.y, o.min.y)},
            {std::min(max.x, o.max.x), std::min(max.y, o.max.y)}};
  }
  Rect including(Vec2 p) const {
    return {{std::min(min.x, p.x), std::min(min.y, p.y)}, {std::max(max.x, p.x), std::max(max.y, p.y)}};
  }
};

/// An affine map of space: where it takes the three axes and the origin.
struct Matrix {
  Vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1}, origin{0};

  /// Turns by Euler angles in degrees: about z, then x, then y.
  static Matrix rotation(Vec3 euler);
  /// Scales the plane, then moves it.
  static Matrix placing(Vec2 origin, Vec2 scale) {
    return {{scale.x, 0, 0}, {0, scale.y, 0}, {0, 0, 1}, {origin, 0}};
  }

  Vec3 vector(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
  Vec3 point(Vec3 p) const { return vector(p) + origin; }
  /// A point of the plane, as an orthographic camera sees it.
  Vec2 project(Vec2 p) const { return {x.x * p.x + y.x * p.y + origin.x, x.y * p.x + y.y * p.y + origin.y}; }
  /// The upright bounds of a projected rectangle.
  Rect project(const Rect& rect) const;
  Matrix operator*(const Matrix& o) const { return {vector(o.x), vector(o.y), vector(o.z), point(o.origin)}; }
  /// A map that flattens space has no inverse; it gives one that takes everything to the origin.
  Matrix inverse() const;
  /// The Euler angles of a pure rotation.
  Vec3 euler() const;
};

}  // namespace engine
