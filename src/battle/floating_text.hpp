#pragma once

#include <string_view>

#include "core/behaviour.hpp"

namespace engine {
class Text;
}

namespace battle {

/// A floating number. Its template gives the look, and its clip ends with `des`.
class hpControl final : public core::Behaviour {
 public:
  static void describe(engine::Type<hpControl>& type);

  /// The damage of a hit.
  void Init(float value, engine::Vec3 position);
  void InitGold(float value, engine::Vec3 position);
  void InitExp(float value, engine::Vec3 position);
  void InitBonusHp(float value, engine::Vec3 position);
  /// Goes back to its pool.
  void des();

 private:
  void show(std::string_view text, engine::Vec3 position);

  engine::Ref<engine::Text> t;
  float scatter = 0;  ///< How far aside a number may stand, so that those of one blow do not hide each other.
};

/// The "level up" banner, which removes itself.
class levelUpTextControl final : public core::Behaviour {
 public:
  static void describe(engine::Type<levelUpTextControl>& type);

 private:
  void onCreate() override;
};

}  // namespace battle
