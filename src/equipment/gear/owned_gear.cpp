/*
 * Keeps one list of owned gear per kind in a state that lasts for the run, and passes each call on
 * to the list of its kind. `Init` has to come first, since the lists are reached through `state`,
 * which throws without it. Calls that take an item test its kind before they index the lists;
 * `equip` and the private helpers do not, and throw on a kind out of range. Wearing gear also
 * changes the model of the hero on the screen.
 */
#include "equipment/gear/owned_gear.hpp"

#include "battle/hero/hero.hpp"
#include "core/game_state.hpp"
#include "engine/base/run_static.hpp"
#include "equipment/gear/gear_list.hpp"
#include "equipment/gear/gear_values.hpp"
#include "menus/hub/hub.hpp"

namespace equipment {
namespace {

/// The five lists, and the services that they work with.
struct Owned {
  platform::Settings& settings;
  const platform::Clock& clock;
  std::vector<GearList> lists;  ///< By kind.
};

engine::RunStatic<std::shared_ptr<Owned>> current;

Owned& state() {
  if (!*current) throw std::logic_error("the owned gear has not been loaded");
  return **current;
}

/// Makes the hero on the screen show another model.
void showLook(int kind, int model) {
  battle::PlayerControl* hero = battle::PlayerControl::Instance;
  menus::MenuControl* hub = menus::MenuControl::Instance;
  if (!hero) return;
  if (kind == kind::weapon) hero->changeKiem(model);
  if (kind == kind::helmet) hero->changeMu(model);
  if (kind == kind::wing && hub) hero->ChangeWing(model);
  // A body is not swapped on the hero as the other looks are: `Des` is called on the old hero and
  // the hub creates one with the new model. Without a hub neither happens.
  if (kind == kind::body && hub) {
    hero->Des();
    hub->CreatePlayer(model);
  }
}

}  // namespace

void AddGearControl::Init(engine::World& world) {
  const auto& catalogue =
      engine::loadRecord<ListValueGearProperties>(world.content(), ListValueGearProperties::path);
  // Built whole before it becomes current, so a load that throws leaves the earlier lists in
  // place. The lists must be added in the order of the kind numbers, because `list` finds them by
  // index.
  Owned owned{world.service<platform::Settings>(), world.service<platform::Clock>(), {}};
  for (const int kind : kind::all) owned.lists.emplace_back(kind, owned.settings, catalogue);
  current = std::make_shared<Owned>(std::move(owned));
}

bool AddGearControl::loaded() { return *current != nullptr; }

GearList& AddGearControl::list(int kind) { return state().lists.at(static_cast<std::size_t>(kind)); }

const std::vector<Gear>& AddGearControl::owned(int kind) { return list(kind).items(); }

Gear AddGearControl::worn(int kind) { return list(kind).worn(); }

// An unknown kind counts as not full; the test keeps it from `list`, which would throw.
bool AddGearControl::CheckCount(int kind) { return kind::exists(kind) && list(kind).full(); }

bool AddGearControl::AddGear(const Gear& g) {
  state().settings.set(core::keys::newgear, 1);
  const bool stored = kind::exists(g->TypeGear) && list(g->TypeGear).add(g, state().clock.now());
  state().settings.flush();
  return stored;
}

bool AddGearControl::RemoveGear(const Gear& g) {
  if (!kind::exists(g->TypeGear)) return false;
  list(g->TypeGear).remove(*g);
  return true;
}

void AddGearControl::LockGear(const Gear& g) {
  if (kind::exists(g->TypeGear)) list(g->TypeGear).copyLock(*g);
}

void AddGearControl::UpgradeGear(const Gear& g) {
  if (kind::exists(g->TypeGear)) list(g->TypeGear).copyLevel(*g);
}

void AddGearControl::equip(int kind, const Gear& g, const Gear& gChar) {
  GearList& items = list(kind);
  const std::optional<int> before = items.look();
  items.wear(g.get(), gChar.get());
  // The look is compared rather than the item: going from one item to another with the same look
  // leaves the hero's model alone.
  if (const std::optional<int> after = items.look(); after && after != before) showLook(kind, *after);
  if (core::GameStatesControl::Instance) core::GameStatesControl::Instance->countDownGear = 0;
}

std::optional<std::string> AddGearControl::GetNameGear(int kind) {
  if (!kind::exists(kind)) return std::nullopt;
  return freshId(kind, {});
}

std::string AddGearControl::freshId(int kind, Digits from) {
  return list(kind).freshId(state().clock.now(), from);
}

bool AddGearControl::isFree(int kind, Digits digits) { return list(kind).isFree(digits); }

void AddGearControl::load(int kind) { list(kind).load(); }

void AddGearControl::store(int kind) { list(kind).store(); }

}  // namespace equipment
