// Components that end their object's life, or bring others to it.

#include "engine/audio/audio_source.hpp"
#include "engine/content/type.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/world.hpp"

namespace battle {
namespace {

using engine::Component;
using engine::Type;

/// Hides its object some time after its first frame; never with a delay of 0.
class Deactive final : public Component {
 public:
  static void describe(Type<Deactive>& type) {
    type.field("delayTime", &Deactive::delayTime).method("deavtive", &Deactive::deavtive);
  }
  void deavtive() { object().setActive(false); }

 private:
  void onStart() override {
    if (delayTime != 0) invoke("deavtive", delayTime);
  }

  float delayTime = 0;
};
REGISTER_COMPONENT(Deactive);

/// Returns its object to its pool some time after each spawn; never with a delay of 0. All pools, the hero's
/// too, take objects back in the same way, so it need not know which.
class DeactivePool final : public Component {
 public:
  static void describe(Type<DeactivePool>& type) {
    type.field("delayTime", &DeactivePool::delayTime).field("PoolName", &DeactivePool::PoolName);
    type.field("isPlayer", &DeactivePool::isPlayer).method("DeActive", &DeactivePool::DeActive);
  }
  void DeActive() {
    if (object().active()) engine::Pool::despawn(object());
  }

 private:
  void onEnable() override {
    cancelInvoke();  // The call of an earlier life, which ended early, would cut this one short.
    if (delayTime != 0) invoke("DeActive", delayTime);
  }

  float delayTime = 0;
  std::string PoolName = "effect";
  bool isPlayer = false;
};
REGISTER_COMPONENT(DeactivePool);

/// Destroys its object some time after its first frame; never with a delay of 0.
class SelfDestruct final : public Component {
 public:
  static void describe(Type<SelfDestruct>& type) {
    type.field("selfdestruct_in", &SelfDestruct::selfdestruct_in);
    type.method("destroy", [](SelfDestruct& self) { self.object().destroy(); });
  }

 private:
  void onStart() override {
    if (selfdestruct_in != 0) invoke("destroy", selfdestruct_in);
  }

  float selfdestruct_in = 4;
};
REGISTER_COMPONENT(SelfDestruct);

/// Can move its particles to another depth, and destroy its object once they and its sound are over.
class Particle_Controller final : public Component {
 public:
  static void describe(Type<Particle_Controller>& type) {
    type.field("sortingLayerName", &Particle_Controller::sortingLayerName);
    type.field("sortingLayers", &Particle_Controller::sortingLayers_);
    type.field("destoryAfterEndPlay", &Particle_Controller::destoryAfterEndPlay);
  }

 private:
  void onStart() override {
    for (const auto& [name, depth] : sortingLayers_) {
      if (name != sortingLayerName || !object().find<engine::ParticleSystem>()) continue;
      object().setPosition({engine::Vec2{object().position()}, depth});
    }
  }
  void onUpdate() override {
    const auto* sound = object().find<engine::AudioSource>();
    if (!destoryAfterEndPlay || (sound && sound->isPlaying())) return;
    if (std::ranges::none_of(object().findAll<engine::ParticleSystem>(),
                             &engine::ParticleSystem::isPlaying)) {
      object().destroy();
    }
  }

  std::string sortingLayerName;
  engine::Named<float> sortingLayers_;  ///< The depth that each name stands for.
  bool destoryAfterEndPlay = false;
};
REGISTER_COMPONENT(Particle_Controller);

/// Makes copies of a template at intervals that follow a curve, until the curve ends.
class Spawner final : public Component {
 public:
  static void describe(Type<Spawner>& type) {
    type.field("pref_Obj", &Spawner::pref_Obj).field("curveInterval", &Spawner::curveInterval);
  }

 private:
  void onStart() override { tempTime = time().now; }
  void onUpdate() override {
    age_ += time().delta;
    if (!pref_Obj || age_ > curveInterval.end() || curveInterval(age_) > time().now - tempTime) return;
    tempTime = time().now;
    world().instantiate(*pref_Obj).setPosition(object().position());
  }

  const engine::Blueprint* pref_Obj = nullptr;
  engine::Curve curveInterval;
  double tempTime = 0;  ///< When the last copy was made.
  float age_ = 0;
};
REGISTER_COMPONENT(Spawner);

// Marks that do nothing.
class Projectile final : public Component {};
REGISTER_COMPONENT(Projectile);
class StructManager final : public Component {};
REGISTER_COMPONENT(StructManager);

}  // namespace
}  // namespace battle
