#pragma once

#include <string>
#include <vector>

#include "core/behaviour.hpp"

namespace battle {
class PlayerControl;
}
namespace engine {
class Rigidbody;
}

namespace enemies {

class EnemyBase;
class Shot;

/// The shots that an enemy has in flight, oldest first. A shot takes itself off the list when it goes.
class ShotList final : public engine::Tracked {
 public:
  void add(Shot& shot);
  /// Lets them fly on, unlisted.
  void forget() { shots_.clear(); }
  /// Ends them all, last first.
  void removeAll();
  void removeOldest();
  std::size_t size() const { return shots_.size(); }

 private:
  friend class Shot;

  std::vector<engine::Ref<Shot>> shots_;
};

/// Anything that an enemy throws. It comes from the pool "enemy", and its kind's `Init` starts with `launch`.
/// Unless the kind says otherwise, it ends on the hero, whom it hurts, and on the ground.
class Shot : public core::Behaviour {
 public:
  static void describe(engine::Type<Shot>& type);

  /// Ends it, with its effect. Does nothing to a shot that has ended.
  void DisableObj();

  float speed = 0;
  /// Seconds after which it ends by itself, so that none flies for ever.
  float delayTime = 8;
  float damage = 0;
  engine::Ref<EnemyBase> E;  ///< Who threw it.
  engine::Ref<engine::Rigidbody> rbody;

 protected:
  /// Starts a flight at `from`, with the damage that the shooter has now.
  void launch(EnemyBase& shooter, engine::Vec3 from);
  /// Ends it unseen.
  void vanish();
  /// Turns the x axis along the velocity.
  void pointAlongFlight();
  /// Takes the template's `endEffect` from the pool "effect", at this shot's scale.
  engine::Object& showEffectAt(engine::Vec3 position) const;

  virtual void touchHero(battle::PlayerControl& hero);
  virtual void touchGround() { DisableObj(); }
  /// Shows how it ends.
  virtual void showEnd();

 private:
  friend class ShotList;

  void onTriggerEnter(const engine::Contact& contact) final;

  std::string endEffect_;   ///< None if empty.
  float endEffectLag_ = 0;  ///< How far back along the x axis it shows.
  engine::Ref<ShotList> list_;
};

}  // namespace enemies
