/*
 * Turns a numbered notice into a popup. A caller passes one of the notice numbers to showNotice,
 * which finds the popup of the scene that is up, the menu's first, and hands the number to its
 * Init. Init uses the number as an index into the table of sentences, so the table and the enum in
 * the header must keep the same order.
 */
#include "menus/hub/notice.hpp"

#include "battle/hud/battle_display.hpp"
#include "engine/animation/animator.hpp"
#include "engine/ui/text.hpp"
#include "menus/hub/hub.hpp"

namespace menus {

REGISTER_COMPONENT(notiEnless);

namespace {

// The array's size comes from notice::count. A sentence too many does not compile, but one too few
// does, and leaves the last number with empty text.
constexpr std::array<std::string_view, notice::count> sentences{
    "Endless mode are currently in development, full version will be available very soon.",
    "You can get more coin in 'Store' or wait more time.",
    "Item can be dropped from enemies or bought 'Store'.",
    "Increase 20% Damage. Get more in 'Store'.",
    "Increase 30% Armor. Get more in 'Store'.",
    "Increase 30% Health. Get more in 'Store'.",
    "Auto Attack and skill. Get more in 'Store'.",
    "Video not available.",
    "Come back the next day to claim.",
    "Coming Soon.",
    "Login with account to save and download data.",
    "No data, can't load data",
    "Infinity Tower will be unlocked at player level 10.",
    "Internet is not available. Please turn on your internet",
    "Full slots inventory.",
    "Customer will be unlocked att player level 15.",
    "Thank you for feedback.",
    "Save data successful.",
    "No Skillpoint. Get more level up.",
    "Get more spin.",
    "This feature need connect to the internet.",
    "The server did not send the saved copy. The progress on this device is unchanged. Try again later.",
    "The server did not take the copy. The progress on this device is unchanged. Try again later.",
};

}  // namespace

void notiEnless::describe(engine::Type<notiEnless>& type) {
  type.field("anim", &notiEnless::anim).field("t", &notiEnless::t);
  type.method("Init", &notiEnless::Init).method("disableGobj", &notiEnless::disableGobj);
}

// The object is switched on before the clip is started on it. The animator is optional here, while
// the text is not.
void notiEnless::Init(int index) {
  object().setActive(true);
  if (anim) anim->play("commingenless");
  if (index >= 0 && index < notice::count) t->setText(sentences[static_cast<std::size_t>(index)]);
}

// With neither a menu nor a battle interface present, the call does nothing.
void showNotice(int index) {
  if (MenuControl::Instance) {
    MenuControl::Instance->notiEndless->Init(index);
  } else if (battle::InitUIPlayerControl::Instance) {
    battle::InitUIPlayerControl::Instance->notisl->Init(index);
  }
}

}  // namespace menus
