#include "battle/hero/surroundings.hpp"

namespace battle {
namespace {

/// Stays on the ground under its parent, and shrinks as that rises.
class GroundShadow final : public engine::Component {
 public:
  static void describe(engine::Type<GroundShadow>& type) { type.field("halfAt", &GroundShadow::halfAt_); }

 private:
  void onLateUpdate() override {
    const engine::Object& owner = *object().parent();
    const engine::Vec3 ground = groundUnder(owner);
    object().setPosition(ground);
    object().setRotation({0, 0, 0});
    object().setLocalScale(engine::Vec3{halfAt_ / (halfAt_ + owner.position().y - ground.y)});
  }

  float halfAt_ = 1;  ///< The height at which it has half its size.
};
REGISTER_COMPONENT(GroundShadow);

/// An effect that is made on the hero, but stays where it was made when he moves on.
class LeftBehind final : public engine::Component {
  void onLateUpdate() override {
    if (object().parent()) object().setParent(nullptr);
  }
};
REGISTER_COMPONENT(LeftBehind);

}  // namespace
}  // namespace battle
