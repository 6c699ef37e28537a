/*
 * Draws the player's strip from two sources: change reads level, name, experience and VIP tier
 * from the settings store, while ChangeText reads the stats from the live hero. Nothing here
 * watches either source, so whoever alters them has to call the matching method again.
 */
#include "menus/hub/player_strip.hpp"

#include "battle/hero/hero.hpp"
#include "core/curves.hpp"
#include "core/numbers.hpp"
#include "engine/animation/animator.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace menus {

REGISTER_COMPONENT(infoGroundControl);

namespace keys = core::keys;

void infoGroundControl::describe(engine::Type<infoGroundControl>& type) {
  using I = infoGroundControl;
  type.field("lvText", &I::lvText).field("nameText", &I::nameText).field("perText", &I::perText);
  type.field("atk", &I::atk).field("def", &I::def).field("hp", &I::hp).field("bar", &I::bar);
  type.field("animator", &I::animator).field("trsImg", &I::trsImg);
  type.method("change", &I::change).method("ChangeText", &I::ChangeText).method("ClickMe", &I::ClickMe);
}

std::string infoGroundControl::GetString(float value) { return core::compactFixed(value); }

// Leaves the drawer closed, whatever its state was, since ClickMe is called only when it is open.
// The old badge is destroyed before a new one is made, and a tier without a template gets none:
// tier 2 looks for templates/Icon_vip2.
void infoGroundControl::change() {
  lvText->setText("Lv " + std::to_string(settings().get(keys::levelnv)));
  nameText->setLiteral(settings().get(keys::name));
  showExperience(settings(), *bar, *perText);

  if (isShow) ClickMe();
  if (imgVip) imgVip->destroy();
  const std::string badge = "Icon_vip" + std::to_string(settings().get(keys::currentvip));
  if (world().content().exists("templates/" + badge)) imgVip = world().instantiate(badge, trsImg);
}

// Without a hero the three stats are blanked, so no old numbers stay behind.
void infoGroundControl::ChangeText() {
  const battle::PlayerControl* hero = battle::PlayerControl::Instance;
  atk->setText(hero ? GetString(hero->OriDamage) : "");
  def->setText(hero ? GetString(hero->shield) : "");
  hp->setText(hero ? GetString(hero->hp) : "");
}

void infoGroundControl::ClickMe() {
  isShow = !isShow;
  animator->play(isShow ? "infoOpen" : "infoClose");
}

void showExperience(const platform::Settings& settings, engine::Image& bar, engine::Text& percent) {
  // The divisor is kept at 1 or more, so a level that needs nothing cannot divide by zero. With 50
  // of 200 points the share is 0.25 and the text shows 25 percent; points beyond the need stop at
  // a full bar.
  const auto needed = static_cast<float>(core::experienceNeeded(settings.get(keys::levelnv)));
  const float share = std::clamp(settings.get(keys::exp) / std::max(needed, 1.f), 0.f, 1.f);
  bar.fill = share;
  percent.setText(core::fixedText(share * 100, 2) + "%");
}

}  // namespace menus
