#include "battle/results/tip.hpp"

#include "battle/battle_manager.hpp"
#include "battle/results/result_rules.hpp"
#include "engine/ui/text.hpp"
#include "menus/hub/hub.hpp"

namespace battle {
namespace {

constexpr int gearTab = 6, goldTab = 5;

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
  if (index >= 0 && index < std::ssize(tips_)) t->setText(tips_[index]);
}

void notiEndgame::OnGo() {
  switch (static_cast<Tip>(index)) {
    case Tip::upgrade:
      return GameManager::Instance->Upgrade();
    case Tip::buyGear:
      return goToStore(gearTab);
    case Tip::buyGold:
      return goToStore(goldTab);
    default:
      return Skip();
  }
}

}  // namespace battle
