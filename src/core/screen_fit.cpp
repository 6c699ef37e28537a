// Fitters to the screen's shape. A window can be resized, so they fit again whenever that shape changes.

#include "core/behaviour.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"

namespace core {
namespace {

/// Enlarges a background that is narrower than the view.
class CheckFitBGToScreen final : public Behaviour {
 public:
  static void describe(engine::Type<CheckFitBGToScreen>& type) {
    type.field("checkPoint1", &CheckFitBGToScreen::checkPoint1);
  }

 private:
  void onStart() override {
    restScale_ = object().localScale();
    restEdge_ = std::abs(checkPoint1->position().x);
  }
  void onUpdate() override {
    const float viewEdge = std::abs(world().camera->screenToWorld(world().screen()).x);
    object().setLocalScale(restScale_ * std::max(1.f, viewEdge / restEdge_));
  }

  engine::Ref<engine::Object> checkPoint1;  ///< At the background's right edge.
  engine::Vec3 restScale_{1};
  float restEdge_ = 1;
};
REGISTER_COMPONENT(CheckFitBGToScreen);

/// Scales a canvas by the screen's height when that is wider than 2:1, and by its width otherwise.
class CheckMatchScreen final : public Behaviour {
  void onUpdate() override {
    object().get<engine::Canvas>().match = world().screen().x * 0.5f > world().screen().y ? 1 : 0;
  }
};
REGISTER_COMPONENT(CheckMatchScreen);

}  // namespace
}  // namespace core
