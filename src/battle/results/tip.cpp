/*
 * Writes a numbered tip and gives its button a destination. Init() stores the number, and OnGo()
 * later reads it back as a `Tip` to choose between a menu and merely closing.
 */
#include "battle/results/tip.hpp"

#include "battle/battle_manager.hpp"
#include "battle/results/result_rules.hpp"
#include "engine/ui/text.hpp"
#include "menus/hub/hub.hpp"
#include "menus/store/store_screen.hpp"

namespace battle {
namespace {

void goToStore(int tab) {
  menus::MenuControl::openShop = tab;
  GameManager::Instance->Home();
}

}  // namespace

REGISTER_COMPONENT(notiEndgame);

void notiEndgame::describe(engine::Type<notiEndgame>& type) {
  type.field("t", &notiEndgame::t)
      .field("tips", &notiEndgame::tips_)
      .method("OnGo", &notiEndgame::OnGo)
      .method("Skip", &notiEndgame::Skip);
}

void notiEndgame::Init(int indexNoti) {
  index = indexNoti;
  // A number without a text is still stored, and the label keeps what it had.
  if (index >= 0 && index < std::ssize(tips_)) t->setText(tips_[index]);
}

void notiEndgame::OnGo() {
  switch (static_cast<Tip>(index)) {
    case Tip::upgrade:
      return GameManager::Instance->Upgrade();
    case Tip::buyGear:
      return goToStore(menus::store_tab::gear);
    case Tip::buyGold:
      return goToStore(menus::store_tab::coins);
    default:
      // Tips such as `dash` lead to no menu, so their button only removes the tip.
      return Skip();
  }
}

}  // namespace battle
