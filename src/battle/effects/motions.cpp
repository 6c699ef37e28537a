// Components that keep their object turning, growing, scrolling or flickering.

#include "engine/content/type.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/world.hpp"

namespace battle {
namespace {

using engine::Component;
using engine::Ref;
using engine::Type;
using engine::Vec2;
using engine::Vec3;

// Wraps each axis after adding, so that a long spin does not lose float precision to ever larger
// angles. The remainder keeps its sign: 350 + 20 gives 10, and -350 - 20 gives -10.
void turn(engine::Object& object, Vec3 degrees) {
  const Vec3 sum = object.localRotation() + degrees;
  object.setLocalRotation({std::fmod(sum.x, 360.f), std::fmod(sum.y, 360.f), std::fmod(sum.z, 360.f)});
}

/// Spins in the plane.
class Rotate final : public Component {
 public:
  static void describe(Type<Rotate>& type) { type.field("rotationSpeed", &Rotate::rotationSpeed); }

 private:
  void onUpdate() override { turn(object(), {0, 0, rotationSpeed * time().delta}); }

  // In degrees a second, so the default makes a full turn in four seconds; a negative value turns
  // the other way.
  float rotationSpeed = 90;
};
REGISTER_COMPONENT(Rotate);

/// Spins about all three axes, in degrees a second.
class Tumble final : public Component {
 public:
  static void describe(Type<Tumble>& type) { type.field("speed", &Tumble::speed); }

  // Public because AccelerateBlackHole raises it while this component runs.
  Vec3 speed{0};

 private:
  void onUpdate() override { turn(object(), speed * time().delta); }
};
REGISTER_COMPONENT(Tumble);

/// Turns about the vertical axis, each frame by what a curve says.
class Rotator final : public Component {
 public:
  static void describe(Type<Rotator>& type) {
    type.field("curve", &Rotator::curve).field("speed", &Rotator::speed);
  }

 private:
  // The age in seconds picks a point on the curve, and its value times speed is the step in
  // degrees: 0.5 at speed 10 turns it by 5 in this update. Tilt on x and z is reset to zero.
  void onUpdate() override {
    age_ += time().delta;
    object().setRotation({0, std::fmod(object().rotation().y + curve(age_) * speed, 360.f), 0});
  }

  engine::Curve curve;
  float speed = 0;
  float age_ = 0;
};
REGISTER_COMPONENT(Rotator);

/// A vortex that grows and spins ever faster, until it is destroyed.
class AccelerateBlackHole final : public Component {
 public:
  static void describe(Type<AccelerateBlackHole>& type) {
    using A = AccelerateBlackHole;
    type.field("Speed", &A::Speed).field("Quads", &A::Quads).field("scaleRange", &A::scaleRange);
    type.field("scaleTime", &A::scaleTime)
        .field("destroyTime", &A::destroyTime)
        .method("ScaleAnim", &A::ScaleAnim);
  }

 private:
  void onStart() override {
    ScaleAnim();
    startTime = time().now;
  }
  // Sizes the object for the time gone by, then has itself called again by its registered name
  // until the full size is reached. If scaleRange.y is not above scaleRange.x, the first call is
  // also the last.
  void ScaleAnim() {
    // The exchange returns the old flag, so only the first call notes the time; otherwise each
    // repeat would start the growth over.
    if (!std::exchange(bStartScale, true)) startScaleTime = time().now;
    const float scale =
        engine::mix(scaleRange.x, scaleRange.y, static_cast<float>(time().now - startScaleTime) / scaleTime);
    object().setLocalScale(Vec3{scale});
    if (scale < scaleRange.y) invoke("ScaleAnim", engine::Time::step);
  }
  void onUpdate() override {
    // At 60 frames a second the default adds 0.6 to the spin in each second.
    for (const Ref<Tumble>& quad : Quads) quad->speed += Speed;
    // The life is counted from onStart, apart from the growth: by default it ends after 1 second,
    // a third of the way through scaleTime.
    if (time().now - startTime >= destroyTime) object().destroy();
  }

  float Speed = 0.01f;  ///< Added to each quad's spin every frame.
  std::vector<Ref<Tumble>> Quads;
  Vec2 scaleRange{0.1f, 3};
  float scaleTime = 3, destroyTime = 1;
  bool bStartScale = false;   ///< It has begun to grow,
  double startScaleTime = 0;  ///< at this time.
  double startTime = 0;
};
REGISTER_COMPONENT(AccelerateBlackHole);

/// Scrolls its sprite's picture with time.
class TextureAnim final : public Component {
 public:
  static void describe(Type<TextureAnim>& type) { type.field("scrollSpeed", &TextureAnim::scrollSpeed); }

 private:
  void onStart() override { rend = object().get<engine::SpriteRenderer>(); }
  // Taken from the clock, not summed up, so sprites of equal speed stay in step whenever they were
  // made.
  void onUpdate() override { rend->textureOffset = scrollSpeed * static_cast<float>(time().now); }

  Vec2 scrollSpeed{0};
  Ref<engine::SpriteRenderer> rend;
};
REGISTER_COMPONENT(TextureAnim);

/// Scrolls a sprite's picture as the camera moves.
class MoveBackGroundControl final : public Component {
 public:
  static void describe(Type<MoveBackGroundControl>& type) {
    type.field("mar", &MoveBackGroundControl::mar).field("speed", &MoveBackGroundControl::speed);
  }

 private:
  // Without this the first update would take the camera's distance from the origin for a movement.
  void onStart() override { LastPos = world().camera->object().position(); }
  void onUpdate() override {
    const Vec3 position = world().camera->object().position();
    // LastPos is left alone here, so that a very slow drift adds up until it counts.
    if (engine::length(position - LastPos) < 1e-5f) return;
    mar->textureOffset.x += (position.x - LastPos.x) * time().delta * speed;
    // Keeps the offset between -1 and 1; y starts over together with x.
    if (std::abs(mar->textureOffset.x) >= 1) mar->textureOffset = {0, 0};
    LastPos = position;
  }

  Ref<engine::SpriteRenderer> mar;  ///< What scrolls.
  float speed = 0;
  Vec3 LastPos{0};
};
REGISTER_COMPONENT(MoveBackGroundControl);

/// Drives its light's intensity along a curve.
class LightAnimation final : public Component {
 public:
  static void describe(Type<LightAnimation>& type) {
    using L = LightAnimation;
    type.field("lightIntenseCurve", &L::lightIntenseCurve)
        .field("m_DefaultIntensity", &L::m_DefaultIntensity);
    type.field("disableOnAnimEnd", &L::disableOnAnimEnd).field("m_LoopAnimation", &L::m_LoopAnimation);
    type.field("delay", &L::delay).method("Activate", &L::Activate);
  }
  void Activate() { m_Light->setEnabled(true); }

 private:
  // With a delay the light begins switched off. onUpdate does nothing while it is off, so the
  // curve still starts at its beginning once Activate has run.
  void onCreate() override {
    m_Light = object().get<engine::Light>();
    if (delay <= 0) return;
    m_Light->setEnabled(false);
    invoke("Activate", delay);
  }
  void onUpdate() override {
    if (!m_Light->enabled()) return;
    // The end of the curve itself is still sampled. After it, looping takes precedence over
    // switching off, and with neither flag the light keeps the last intensity it was given.
    if (lightIntenseAnimTime <= lightIntenseCurve.end()) {
      m_Light->intensity = lightIntenseCurve(lightIntenseAnimTime);
      lightIntenseAnimTime += time().delta;
    } else if (m_LoopAnimation) {
      // Shown for one update between two rounds, as the next one samples the curve from 0.
      m_Light->intensity = m_DefaultIntensity;
      lightIntenseAnimTime = 0;
    } else if (disableOnAnimEnd) {
      m_Light->setEnabled(false);
    }
  }

  engine::Curve lightIntenseCurve;
  float m_DefaultIntensity = 0;
  bool disableOnAnimEnd = false, m_LoopAnimation = false;
  float lightIntenseAnimTime = 0;
  float delay = 0;
  Ref<engine::Light> m_Light;
};
REGISTER_COMPONENT(LightAnimation);

}  // namespace
}  // namespace battle
