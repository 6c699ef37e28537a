#include "core/behaviour.hpp"

namespace battle {

/// Shows the key of a touch control, unless the player is using the touch screen.
class KeyHint final : public core::Behaviour {
 public:
  static void describe(engine::Type<KeyHint>& type) { type.field("cap", &KeyHint::cap_); }

 private:
  void onUpdate() override { cap_->setActive(world().input().usingKeyboard()); }

  engine::Ref<engine::Object> cap_;
};
REGISTER_COMPONENT(KeyHint);

}  // namespace battle
