/*
 * Builds, inverts and reads back affine maps. `rotation` and `euler` share one convention of
 * angles, so a change to the order of turns in one must be made in the other.
 */
#include "engine/base/math.hpp"

#include <glm/geometric.hpp>

namespace engine {
namespace {

/// Cosine and sine, exact at half turns, so that a mirrored character keeps its depth and place.
Vec2 turn(float angle) {
  if (angle == 0) return {1, 0};
  if (std::abs(angle) == 180) return {-1, 0};
  return direction(angle);
}

}  // namespace

Matrix Matrix::rotation(Vec3 euler) {
  const Vec2 roll = turn(euler.z);
  const Matrix aboutZ{{roll.x, roll.y, 0}, {-roll.y, roll.x, 0}};
  if (euler.x == 0 && euler.y == 0) return aboutZ;
  const Vec2 pitch = turn(euler.x);
  const Vec2 yaw = turn(euler.y);
  const Matrix aboutX{{1, 0, 0}, {0, pitch.x, pitch.y}, {0, -pitch.y, pitch.x}};
  const Matrix aboutY{{yaw.x, 0, -yaw.y}, {0, 1, 0}, {yaw.y, 0, yaw.x}};
  return aboutY * aboutX * aboutZ;
}

Rect Matrix::project(const Rect& rect) const {
  // All four corners count, since a turn can make any of them the outermost: at 45 degrees the
  // unit square is widest at (1, 0) and (0, 1).
  const Vec2 first = project(rect.min);
  return Rect{first, first}
      .including(project(rect.max))
      .including(project(Vec2{rect.min.x, rect.max.y}))
      .including(project(Vec2{rect.max.x, rect.min.y}));
}

Matrix Matrix::inverse() const {
  const float determinant = glm::dot(x, glm::cross(y, z));
  if (determinant == 0) return {Vec3{0}, Vec3{0}, Vec3{0}, Vec3{0}};
  // These are the rows of the inverse, while a `Matrix` holds columns; hence the transposed layout
  // below.
  const Vec3 a = glm::cross(y, z) / determinant;
  const Vec3 b = glm::cross(z, x) / determinant;
  const Vec3 c = glm::cross(x, y) / determinant;
  Matrix result{{a.x, b.x, c.x}, {a.y, b.y, c.y}, {a.z, b.z, c.z}};
  // Needs the three axes set first, as `vector` reads them.
  result.origin = -result.vector(origin);
  return result;
}

Vec3 Matrix::euler() const {
  const float yaw = degrees(std::atan2(z.x, z.z));
  // Rounding may give -179.9999 for a half turn; it becomes 180, which `turn` maps exactly.
  const bool halfTurn = std::abs(std::abs(yaw) - 180) < 1e-3f;
  return {degrees(std::asin(std::clamp(-z.y, -1.f, 1.f))), halfTurn ? 180 : yaw,
          degrees(std::atan2(x.y, y.y))};
}

}  // namespace engine
