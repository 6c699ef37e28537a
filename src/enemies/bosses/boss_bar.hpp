#pragma once

#include <string>

#include "core/behaviour.hpp"

namespace engine {
class Image;
class Text;
struct Sprite;
}  // namespace engine

namespace enemies {

/// The boss's health bar. It is hidden until a boss arrives, and stays from then on.
class BossHp final : public core::Behaviour {
 public:
  static void describe(engine::Type<BossHp>& type);

  /// Shows the bar, full, as that boss's.
  void present(const std::string& name, const engine::Sprite* portrait);
  /// Shows `cur` out of `ori`, in percent.
  void Change(float cur, float ori);

  engine::Ref<engine::Image> bar;
  engine::Ref<engine::Text> t;

 private:
  void onUpdate() override;

  engine::Ref<engine::Text> name_;
  engine::Ref<engine::Image> portrait_;
  engine::Ref<engine::Image> trail_;  ///< Lags behind the bar, to show what a blow took.
  float trailSpeed_ = 0;              ///< Shares of the bar a second.
};

}  // namespace enemies
