#pragma once

#include <string_view>

#include "core/behaviour.hpp"

namespace battle {

/// Hands out the hero's bodies, effects and worn looks, and the floating texts. Each scene that shows him has
/// one.
class PoolPlayer final : public core::Behaviour {
 public:
  static inline engine::Ref<PoolPlayer> Instance;

  engine::Object& CreatePlayer(std::string_view name) { return world().pool("Player").spawn(name); }
  engine::Object& CreateHelmet(std::string_view name) { return world().pool("helmet").spawn(name); }
  engine::Object& CreateWeapon(std::string_view name) { return world().pool("weapon").spawn(name); }
  engine::Object& ChangeWing(std::string_view name) { return world().pool("wing").spawn(name); }
  engine::Object& CreatTxt(std::string_view name, engine::Object* Par) {
    return world().pool("").spawn(name, Par);
  }
  /// Takes an object back, unless it is none or back already.
  static void DesObj(engine::Object* trs);

 private:
  void onCreate() override { Instance = this; }
};

}  // namespace battle
