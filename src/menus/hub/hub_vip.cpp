// Granting a VIP tier.
#include "battle/hero/hero.hpp"
#include "core/dates.hpp"
#include "core/game_state.hpp"
#include "equipment/gear/gear_generator.hpp"
#include "menus/goods.hpp"
#include "menus/hub/hub.hpp"
#include "menus/hub/notice.hpp"
#include "menus/hub/player_strip.hpp"
#include "menus/rewards/vip.hpp"

namespace menus {

namespace keys = core::keys;
using equipment::CreateGearControl;

namespace {

constexpr std::chrono::days vipTerm{30};

/// Any piece but wings, of the set that has the tier's colour.
equipment::Gear drawGift(int tier, engine::Random& random) {
  const int model = random.range(equipment::modelsPerSet * (tier - 1), equipment::modelsPerSet * tier);
  const int kind = random.range(0, equipment::kind::wing);
  return CreateGearControl::Instance->CreateGear(model, kind, CreateGearControl::anyRarity, 0);
}

}  // namespace

void MenuControl::grantVip(int tier) {
  settings().set(keys::currentvip, tier);
  settings().set(keys::timeendvip, core::dateText(wallTime() + vipTerm, core::Zone::local));
  vipUI->Init();

  const int emblem = static_cast<int>(Goods::vipBlue) + tier - 1;
  const equipment::Gear gift = drawGift(tier, random());
  if (equipment::AddGearControl::AddGear(gift)) {
    ShowAll({emblem}, {gift.get()}, {1, 1});
  } else {
    ShowNormalItemShop(emblem, 1);
    showNotice(notice::inventoryFull);
  }
  settings().flush();
  infogroud->change();

  // The hero is built anew, with the tier's power and on its ground.
  if (battle::PlayerControl::Instance) battle::PlayerControl::Instance->Des();
  core::GameStatesControl::Instance->vipCur = core::VipInfo::load(world().content(), tier);
  CreatePlayer(settings().get(keys::indexbody));
}

}  // namespace menus
