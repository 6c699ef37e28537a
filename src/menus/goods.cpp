/*
 * Adds goods to the player's settings and works out what gold is worth at a level. Gold and gems
 * are stored first, and their new total then goes to the hub if there is one; counted goods go to
 * the settings through a key lookup. The gold value sums one price curve for each stat.
 */
#include "menus/goods.hpp"

#include <stdexcept>

#include "core/numbers.hpp"
#include "menus/hub/hub.hpp"
#include "menus/level_start/stamina.hpp"

namespace menus {

namespace keys = core::keys;

namespace {

constexpr std::array statCurves{"data/stats/attack", "data/stats/defence", "data/stats/health",
                                "data/stats/critical"};

const keys::IntKey& countOf(Goods kind) {
  switch (kind) {
    case Goods::attack:
      return keys::powerupAttack;
    case Goods::defence:
      return keys::powerupDefense;
    case Goods::health:
      return keys::powerupHealths;
    case Goods::autoPlay:
      return keys::autoplay;
    case Goods::spins:
      return keys::countspin;
    default:
      throw std::invalid_argument("these goods are not counted");
  }
}

}  // namespace

engine::EnumNames enumNames(Goods) {
  return {"gold",     "gems",    "stamina",   "attack", "defence", "health",
          "autoPlay", "vipBlue", "vipYellow", "vipRed", "spins"};
}

void Reward::describe(engine::Type<Reward>& type) {
  type.field("kind", &Reward::kind).field("amount", &Reward::amount);
}

void grant(const core::Behaviour& giver, Goods kind, float amount) {
  platform::Settings& settings = giver.settings();
  // Without a hub the stored total is enough, because the hub's onStart reads the currencies from
  // the settings.
  MenuControl* hub = MenuControl::Instance;
  if (kind == Goods::gold) {
    const float total = settings.add(keys::gold, amount);
    if (hub) hub->setGold(total);
  } else if (kind == Goods::gems) {
    const float total = settings.add(keys::gem, amount);
    if (hub) hub->setGem(total);
  } else if (kind == Goods::stamina) {
    StaminaControl::Instance->changeStamina(core::truncate(amount), true);
  } else {
    // A VIP tier makes countOf throw before anything is added.
    settings.add(countOf(kind), core::truncate(amount));
  }
}

void grantAndShow(const core::Behaviour& giver, std::span<const Reward> rewards) {
  std::vector<int> kinds;
  std::vector<float> amounts;
  for (const auto& [kind, amount] : rewards) {
    grant(giver, kind, amount);
    kinds.push_back(static_cast<int>(kind));
    amounts.push_back(amount);
  }
  // One flush covers the whole list. The popup comes last and only where a hub exists; the goods
  // are granted either way.
  giver.settings().flush();
  if (MenuControl::Instance) MenuControl::Instance->ShowAllNormalItem(kinds, amounts);
}

void grantAndShow(const core::Behaviour& giver, Goods kind, float amount) {
  grantAndShow(giver, std::array{Reward{kind, amount}});
}

// At level 3 steep is 27 * 4 = 108, so the result is 3 * basePriceUp + 108 * valuePriceUp *
// weight. The product is taken in double because a 32-bit int would overflow from level 216 on.
float goldValue(const core::BaseGame& curve, int level, float weight) {
  const double l = level;
  const auto steep = static_cast<float>(l * l * l * (l + 1));
  return curve.basePriceUp * static_cast<float>(level) + curve.valuePriceUp * steep * weight;
}

float levelGoldValue(std::span<const core::BaseGame* const> curves, int level) {
  float sum = 0;
  for (const core::BaseGame* curve : curves) sum += goldValue(*curve, level);
  return sum;
}

float levelGoldValue(const core::Behaviour& asker) {
  std::vector<const core::BaseGame*> curves;
  curves.reserve(std::size(statCurves));
  for (const char* path : statCurves) {
    curves.push_back(&engine::loadRecord<core::BaseGame>(asker.world().content(), path));
  }
  return levelGoldValue(curves, asker.settings().get(keys::levelnv));
}

}  // namespace menus
