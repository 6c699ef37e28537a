#pragma once

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

#include <array>

#include "engine/physics/collider.hpp"
#include "engine/scene/object.hpp"

namespace engine {

inline b2Vec2 toBox2d(Vec2 v) { return {v.x, v.y}; }
inline Vec2 fromBox2d(b2Vec2 v) { return {v.x, v.y}; }

/// A collider's outline in Box2D's terms. For the physics folder alone: it brings in Box2D's headers.
struct Shape {
  /// The collider as its object's transform places it, less `origin`.
  static Shape of(const Collider& collider, Vec2 origin = {0, 0}) {
    if (collider.radius > 0) {
      const Rect bounds = collider.bounds();
      return {bounds.center() - origin, {}, 0, bounds.size().x / 2};
    }
    const Matrix& matrix = collider.object().matrix();
    const Vec2 half = collider.size / 2.f * Vec2{length(Vec2{matrix.x}), length(Vec2{matrix.y})};
    const float angle = matrix.x.y == 0 ? 0 : std::atan2(matrix.x.y, matrix.x.x);
    return {matrix.project(collider.offset) - origin, half, angle};
  }

  /// Whether the two differ by no more than rounding.
  bool like(const Shape& o) const {
    return length(center - o.center) + length(half - o.half) + std::abs(angle - o.angle) +
               std::abs(radius - o.radius) <
           b2_linearSlop;
  }

  /// Calls `use` with the Box2D shape.
  template <class Use>
  auto with(Use use) const {
    if (radius > 0) {
      b2CircleShape circle;
      circle.m_p = toBox2d(center);
      circle.m_radius = radius;
      return use(circle);
    }
    // Box2D gives a polygon a skin; taking it off makes feet rest on the ground and not above it.
    const auto inner = [](float extent) { return std::max(extent - b2_polygonRadius, b2_linearSlop); };
    b2PolygonShape box;
    box.SetAsBox(inner(half.x), inner(half.y), toBox2d(center), angle);
    return use(box);
  }

  bool overlaps(const Shape& other) const {
    return with([&](const b2Shape& a) {
      return other.with(
          [&](const b2Shape& b) { return b2TestOverlap(&a, 0, &b, 0, identity(), identity()); });
    });
  }

  static b2Transform identity() { return {b2Vec2(0, 0), b2Rot(0)}; }

  Vec2 center{0};
  Vec2 half{0};
  float angle = 0;
  float radius = 0;  ///< Above 0 for a circle.
};

}  // namespace engine
