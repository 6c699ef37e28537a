#pragma once

#include <string>

#include "core/behaviour.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace battle {

/// The hero's health bar.
class hpPlayerControl final : public core::Behaviour {
 public:
  static inline engine::Ref<hpPlayerControl> Instance;
  static void describe(engine::Type<hpPlayerControl>& type);

  /// Fills the bar to the share `value`, and reads `cur` out of `Ori`.
  void change(float value, float cur, float Ori);
  static std::string GetString(float value);

 private:
  void onCreate() override { Instance = this; }
  void onUpdate() override;

  engine::Ref<engine::Text> t;
  engine::Ref<engine::Image> bar;
  engine::Ref<engine::Image> trail_;  ///< Lags behind the bar, to show what a blow took.
  float trailSpeed_ = 0;              ///< Shares of the bar a second.
};

}  // namespace battle
