/*
 * Shows one of four fixed messages under a title chosen by the same number, with upgradeLimit as
 * the last valid one.
 */
#include "menus/level_map/mode_notice.hpp"

#include "engine/ui/text.hpp"

namespace menus {

REGISTER_COMPONENT(NotiModeControl);

namespace {

// Numbers 0 to 2 follow the order of the modes from hard on. The last two literals join into a
// single message, number 3.
constexpr std::array messages{
    "This feature will be unlocked after completing Normal Mode.",
    "This feature will be unlocked after completing Extreme Mode.",
    "This feature will be unlocked after completing Nightmare Mode.",
    "Upgrade Level cannot exceed player level by using gold to upgrade.\n"
    "However, gem can upgrade attack level without limitation.",
};

}  // namespace

void NotiModeControl::describe(engine::Type<NotiModeControl>& type) {
  type.field("t", &NotiModeControl::t).field("tTitle", &NotiModeControl::tTitle);
  type.method("Init", &NotiModeControl::Init).method("Deactive", &NotiModeControl::Deactive);
}

// A number out of range still opens the popup, with its former text.
void NotiModeControl::Init(int index) {
  object().setActive(true);
  if (index < 0 || index > upgradeLimit) return;
  tTitle->setText(index == upgradeLimit ? "Announcement" : "Requirement");
  t->setText(messages[static_cast<std::size_t>(index)]);
}

}  // namespace menus
