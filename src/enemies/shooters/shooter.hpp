#pragma once

#include "enemies/projectiles/shot.hpp"
#include "enemies/walkers/walker.hpp"

namespace enemies {

/// A walker that hurts with what it throws. Its attack clips call its `CallBullet` methods at the moment of
/// the shot.
class Shooter : public Walker {
 public:
  using Walker::Init;
  void Init(float Pos, int l) override;

  ShotList ListBl;  ///< Its shots in flight, which end with it unless the kind says otherwise.

 protected:
  using Walker::Walker;

  void onDeath() override;

  /// Takes a shot from the pool and lists it. The caller launches it.
  template <class Kind>
  Kind& load(std::string_view name, ShotList& list) {
    Kind& shot = world().pool("enemy").spawn(name).get<Kind>();
    list.add(shot);
    return shot;
  }
  /// Makes a shot as much larger as this enemy is.
  void matchScale(Shot& shot) const { shot.object().setLocalScale(object().localScale()); }
};

}  // namespace enemies
