#include "menus/level_start/stamina.hpp"

#include "core/dates.hpp"
#include "core/numbers.hpp"
#include "engine/ui/text.hpp"
#include "menus/hub/hub.hpp"
#include "menus/store/shortage.hpp"

namespace menus {

REGISTER_COMPONENT(StaminaControl);
REGISTER_COMPONENT(freePackStamina);

namespace keys = core::keys;

namespace {

constexpr int secondsPerPoint = 60;

}  // namespace

void StaminaControl::changeStamina(int value, bool clamp) {
  const int sum = core::truncate(static_cast<double>(Stamina) + value);
  if (clamp || value < 0) {
    Stamina = sum;
  } else if (value > 0 && Stamina <= cap) {
    Stamina = std::clamp(sum, 0, cap);
  }
  settings().set(keys::stamina, static_cast<float>(Stamina));
  if (MenuControl::Instance) MenuControl::Instance->setStamina(static_cast<float>(Stamina));
}

bool StaminaControl::pay(int cost) {
  if (!CheckStamina(cost)) {
    offerMore(Goods::stamina);
    return false;
  }
  changeStamina(-cost, false);
  return true;
}

void StaminaControl::onCreate() {
  Instance = this;
  catchUp();
}

void StaminaControl::onUpdate() {
  // The wall clock is what stamina waits for. When it has run a minute ahead of the game's own time (the
  // machine slept, or the clock was set forward), those minutes are paid at once; the game's minute goes on
  // paying where the wall clock was set back, which takes nothing away.
  if (const auto away = core::truncate64(core::secondsBetween(lastPoint_, wallTime()));
      away >= secondsPerPoint)
    return payFor(away);
  if (secondsToNextPoint() > engine::Time::tolerance) return;
  changeStamina(1, false);
  startMinute(0);
}

void StaminaControl::onApplicationPause(bool paused) {
  if (!paused) catchUp();
}

void StaminaControl::catchUp() {
  const auto lastPoint = core::parseDate(settings().get(keys::TimeStamina), core::Zone::utc);
  Stamina = lastPoint ? core::truncate(settings().get(keys::stamina)) : cap;
  // A clock that was set back takes nothing away.
  payFor(lastPoint ? core::truncate64(std::max(0.0, core::secondsBetween(*lastPoint, wallTime()))) : 0);
}

void StaminaControl::payFor(std::int64_t secondsAway) {
  const std::int64_t wholePoints = secondsAway / secondsPerPoint;
  changeStamina(core::truncate(static_cast<double>(wholePoints)), false);
  startMinute(static_cast<int>(secondsAway % secondsPerPoint));
}

void StaminaControl::startMinute(int secondsGone) {
  CurrentTime = time().unscaledNow() + secondsPerPoint - secondsGone;
  lastPoint_ = wallTime() - std::chrono::seconds{secondsGone};
  settings().set(keys::TimeStamina, core::dateText(lastPoint_, core::Zone::utc));
}

void freePackStamina::describe(engine::Type<freePackStamina>& type) {
  type.field("TimeText", &freePackStamina::TimeText);
}

void freePackStamina::onUpdate() {
  const StaminaControl& stamina = *StaminaControl::Instance;
  TimeText->setText(stamina.Stamina >= StaminaControl::cap
                        ? "Full"
                        : core::minutesText(stamina.secondsToNextPoint(), " : "));  // "00 : 05", not "00 : 5"
}

}  // namespace menus
