#pragma once

#include "core/behaviour.hpp"

namespace engine {
class Text;
}

namespace menus {

/// The popup that says what a difficulty requires (0 to 2), or how far gold can upgrade (3).
class NotiModeControl final : public core::Behaviour {
 public:
  static void describe(engine::Type<NotiModeControl>& type);
  static constexpr int upgradeLimit = 3;

  void Init(int index);
  void Deactive() { object().setActive(false); }

 private:
  engine::Ref<engine::Text> t, tTitle;
};

}  // namespace menus
