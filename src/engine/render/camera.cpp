#include "engine/render/camera.hpp"

#include "engine/content/type.hpp"
#include "engine/scene/world.hpp"

namespace engine {

REGISTER_COMPONENT(Camera);

void Camera::describe(Type<Camera>& type) {
  type.field("size", &Camera::size).field("background", &Camera::background);
}

void Camera::onEnable() { world().camera = this; }

float Camera::pixelsPerUnit() const { return world().screen().y / (2 * size); }

Rect Camera::view() const { return Rect::around(object().position(), world().screen() / pixelsPerUnit()); }

Vec2 Camera::screenToWorld(Vec2 pixel) const { return view().at(pixel / world().screen()); }

Matrix Camera::matrix() const {
  return Matrix::placing(-view().min * pixelsPerUnit(), Vec2{pixelsPerUnit()});
}

namespace {

/// Makes a layer of a backdrop look far away, by letting it follow the camera sideways.
class Parallax final : public Component {
 public:
  static void describe(Type<Parallax>& type) {
    type.field("follow", &Parallax::follow_).field("drift", &Parallax::drift_);
  }

 private:
  void onCreate() override { restX_ = object().localPosition().x; }
  void onLateUpdate() override {
    if (!world().camera) return;
    Vec3 position = object().localPosition();
    position.x = restX_ + world().camera->object().position().x * follow_ +
                 drift_ * static_cast<float>(time().sinceSceneLoad());
    object().setLocalPosition(position);
  }

  float follow_ = 0;  ///< 0 stands in the world, 1 stays with the camera, below 0 passes in front.
  float drift_ = 0;   ///< Units a second, for clouds and mist.
  float restX_ = 0;
};
REGISTER_COMPONENT(Parallax);

}  // namespace
}  // namespace engine
