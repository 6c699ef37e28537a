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
  /// Stands at `position`, or beside it where other numbers are in the way.
  void show(std::string_view text, engine::Vec3 position);
  /// The space that it has risen through, which a later number would rise into.
  engine::Rect trail() const;

  engine::Ref<engine::Text> t;
  engine::Vec2 margin_{0};  ///< The room that it needs beyond its text.
  float ceiling_ = 0;       ///< From any higher it would rise behind the display.
  engine::Vec2 size_{0};    ///< Of its text, with the margin.
};

/// The "level up" banner, which removes itself.
class levelUpTextControl final : public core::Behaviour {
 public:
  static void describe(engine::Type<levelUpTextControl>& type);

 private:
  void onCreate() override;
};

}  // namespace battle
