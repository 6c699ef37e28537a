#pragma once

#include <cstdint>

#include "core/behaviour.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace battle {

/// The experience bar of the battle display.
class ExpPlayerControl final : public core::Behaviour {
 public:
  static inline engine::Ref<ExpPlayerControl> Instance;
  static void describe(engine::Type<ExpPlayerControl>& type);

  /// Fills the bar to the share `value`, and reads `cur` out of `Ori`.
  void change(float value, std::int64_t cur, std::int64_t Ori);

 private:
  void onCreate() override { Instance = this; }

  engine::Ref<engine::Text> t;
  engine::Ref<engine::Image> bar;
};

}  // namespace battle
