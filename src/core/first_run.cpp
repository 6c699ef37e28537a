#include "core/first_run.hpp"

#include "core/behaviour.hpp"

namespace core {
namespace {

void wearNothing(platform::Settings& settings) {
  for (const auto& slot : {keys::indexbody, keys::indexhelmet, keys::indexweapon})
    settings.set(slot, keys::nothingWorn);
  settings.set(keys::firtInven, 1);
}

void writeDefaults(platform::Settings& settings) {
  using namespace keys;
  for (const IntKey& key :
       {TheFirst, levelnv, unlocklevelnormal, attack1, skill1, skill2, skill3, Passiveskill1, Passiveskill2,
        Passiveskill3, Passiveskill5, ulattack1, ulskill1, ulPassiveskill5}) {
    settings.set(key, 1);
  }
  for (const IntKey& key :
       {tur, ftur, ulskill2, ulskill3, ulPassiveskill1, ulPassiveskill2, ulPassiveskill3}) {
    settings.set(key, 0);
  }
  for (const FloatKey& key : {keys::exp, gold, gem}) settings.set(key, 0);
  for (const FloatKey& key : {volumnMusic, volumnFX}) settings.set(key, 1);
  settings.set(selectmap, levelName({Mode::normal, 1}));
  settings.set(unlockleveleasy, 90);  // Past the last level: all of "easy" is open from the start.
  settings.set(name, "Ashen Vigil");
  settings.set(skill1countdown, 30);
  settings.set(skill2countdown, 25);
  settings.set(skill3countdown, 40);
  settings.set(Passiveskill5value, 3);
  wearNothing(settings);
}

/// Stands first in the title scene, before anything reads the store.
class InitNewPlayer final : public Behaviour {
  void onCreate() override { prepareRun(settings()); }
};
REGISTER_COMPONENT(InitNewPlayer);

}  // namespace

void prepareRun(platform::Settings& settings) {
  // A mark that is there but unreadable still shows an earlier run, whose progress the defaults would wipe.
  if (!settings.has(keys::TheFirst) || settings.getInt(keys::TheFirst.name(), 1) == 0) {
    writeDefaults(settings);
  } else {
    constexpr int menuTourOver = 7;
    settings.set(keys::ftur, menuTourOver);
    if (settings.get(keys::firtInven) == 0) wearNothing(settings);
  }
  settings.flush();
}

}  // namespace core
