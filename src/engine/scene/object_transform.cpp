/*
 * Works out boxes and world matrices on demand and turns world positions and rotations into local
 * ones. A changed member marks the object and its subtree as stale; the next read of a box or
 * matrix recomputes it, parents first.
 */
#include "engine/scene/object.hpp"

namespace engine {
namespace {

/// A cut-out has no thickness, so a turn about the vertical axis skips the angles at which it would vanish.
float visibleYaw(float yaw) {
  constexpr float nearestToEdgeOn = 16;
  const float pastEdgeOn = std::remainder(yaw - 90, 180.f);
  if (std::abs(pastEdgeOn) >= nearestToEdgeOn) return yaw;
  // A yaw of 85 is -5 past edge-on and becomes 74; 95 becomes 106.
  return yaw - pastEdgeOn + std::copysign(nearestToEdgeOn, pastEdgeOn);
}

}  // namespace

void Object::invalidate() {
  // Stopping here relies on all under a stale object being stale. `refreshTransform` keeps that
  // true by refreshing the parent before it clears its own flag.
  if (stale_) return;
  stale_ = true;
  for (Object* child : children_) child->invalidate();
}

const Matrix& Object::matrix() const {
  if (stale_) refreshTransform();
  return matrix_;
}

const Rect& Object::box() const {
  if (stale_) refreshTransform();
  return box_;
}

Vec2 Object::anchorPoint() const { return parent_ ? parent_->box().at(anchors_.at(pivot_)) : Vec2{0}; }

void Object::refreshTransform() const {
  // A width of 20 with anchors from 0.25 to 0.75 in a parent 100 wide gives 20 + 50 = 70; a pivot
  // of 0.5 then puts the box from -35 to 35.
  const Vec2 extent = size_ + (parent_ ? parent_->box().size() * anchors_.size() : Vec2{0});
  box_ = {-extent * pivot_, extent * (1.f - pivot_)};

  Matrix local = Matrix::rotation({rotation_.x, rotation_.y == 0 ? 0 : visibleYaw(rotation_.y), rotation_.z});
  local.x *= scale_.x;
  local.y *= scale_.y;
  local.z *= scale_.z;
  local.origin = position_ + Vec3{anchorPoint(), 0};
  matrix_ = parent_ ? parent_->matrix() * local : local;
  stale_ = false;
}

void Object::setPosition(Vec3 position) {
  const Vec3 local = parent() ? parent_->matrix().inverse().point(position) : position;
  setLocalPosition(local - Vec3{anchorPoint(), 0});
}

// Uses the angles as set, without `visibleYaw` or scale, so `rotation` doesn't report the yaw
// adjusted for drawing.
Matrix Object::orientation() const {
  const Matrix own = Matrix::rotation(rotation_);
  return parent_ ? parent_->orientation() * own : own;
}

Vec3 Object::rotation() const {
  // Under unturned parents the angles read back exactly as they were set.
  for (const Object* above = parent_; above; above = above->parent_) {
    if (above->rotation_ != Vec3{0}) return orientation().euler();
  }
  return rotation_;
}

void Object::setRotation(Vec3 euler) {
  const bool turnedParent = parent_ && parent_->rotation() != Vec3{0};
  setLocalRotation(turnedParent ? (parent_->orientation().inverse() * Matrix::rotation(euler)).euler()
                                : euler);
}

// Left (-1, 0) mirrors, but (-1, 1) turns by 135 degrees about z; a zero direction points right.
void Object::setRight(Vec3 direction) {
  if (direction.y == 0) return setRotation({0, direction.x < 0 ? 180 : 0, 0});
  setRotation({0, 0, degrees(std::atan2(direction.y, direction.x))});
}

}  // namespace engine
