/*
 * Keeps the day of the bonus calendar in the settings, moves it on at most once per UTC day, and
 * draws the panel and the hub button from it. Both the panel and the button go through advance()
 * before they read the day, so whichever is used first turns it. draw() then hands the day to the
 * tiles, which do the claiming themselves. After a paid claim the tile calls the button's Check(),
 * whose GetString() also redraws the panel if it is open.
 */
#include "menus/rewards/daily_bonus.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "core/dates.hpp"
#include "core/numbers.hpp"
#include "engine/animation/animator.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"
#include "menus/rewards/daily_tile.hpp"

namespace menus {

REGISTER_COMPONENT(DailyBonusControl);
REGISTER_COMPONENT(DailyBonusButton);

namespace keys = core::keys;
using core::Zone;

namespace {

constexpr int daysBetweenMilestones = 5;
/// The kinds up to this one have an inline sprite of their number.
constexpr int lastKindWithSprite = 5;

}  // namespace

void DailyBonusControl::describe(engine::Type<DailyBonusControl>& type) {
  using D = DailyBonusControl;
  type.extends<OnlinePanel>().field("Grid", &D::Grid).field("scr", &D::scr);
  type.field("EfXoay", &D::EfXoay).field("EfXoay1", &D::EfXoay1).field("claims", &D::claims);
  type.field("todayPicture", &D::todayPicture).field("todayTitle", &D::todayTitle);
  type.field("todayLabel", &D::todayLabel);
  type.method("Collect", &D::Collect).method("rewarded", &D::rewarded).method("Close", &D::Close);
}

void DailyBonusControl::onLoad() {
  // Tiles must be found in the order of their days: the first has to carry indexTime 1, the second
  // 2. This lets todaysTile() index by day.
  for (ItemDailyBonusControl* tile : Grid->findAll<ItemDailyBonusControl>()) {
    item.emplace_back(tile);
    if (tile->indexTime != std::ssize(item)) throw std::runtime_error("the days are out of order");
  }
  if (std::ssize(item) != days) throw std::runtime_error("the calendar needs a tile for each of its days");
}

// Needs indextime within 1 to 30, which advance() ensures; day 1 is element 0.
ItemDailyBonusControl& DailyBonusControl::todaysTile() const {
  return *item[static_cast<std::size_t>(indextime - 1)];
}

// Days missed in between are not counted: after a week away, day 4 is followed by day 5.
void DailyBonusControl::advance() {
  const auto last = core::parseDate(settings().get(keys::dailybonus), Zone::utc);
  // Without a readable date the day starts at 0, so the increment below makes it day 1. A stored
  // day is clamped because it becomes an index.
  indextime = last ? std::clamp(settings().get(keys::getdaily), 1, days) : 0;
  if (last && !core::isNewDay(*last, wallTime(), Zone::utc)) return;

  // After day 30 comes day 1 with the claim marks cleared; otherwise the tiles of the new round
  // would still count as claimed.
  if (++indextime > days) {
    indextime = 1;
    for (int day = 0; day <= days; ++day) settings().set(keys::CollectDay(day), 0);
  }
  settings().set(keys::getdaily, indextime);
  // Storing the date is what makes further calls on the same UTC day return early.
  settings().set(keys::dailybonus, core::dateText(wallTime(), Zone::utc));
}

std::string DailyBonusControl::GetString() {
  advance();
  // An open panel follows a claim, and a midnight: it must never offer a day that is over.
  if (object().active()) draw();

  const ItemDailyBonusControl& tile = todaysTile();
  // A bare number means a countdown to DailyBonusButton::Check(), which recognises a reward by
  // "sprite" or "Item" in the text. Keep the two in step when changing these formats.
  if (tile.claimed()) return fmt::format("{}", core::secondsToNextDay(wallTime(), Zone::utc));
  const std::string amount = core::compact(tile.count);
  if (tile.TypeItem > lastKindWithSprite) return amount + " Item";
  return fmt::format("{} <sprite={}>", amount, tile.TypeItem);
}

std::string DailyBonusControl::GetString(float value) { return core::compact(value); }

void DailyBonusControl::checkStart() {
  // Uses up the chance even if today's reward turns out to be claimed already.
  if (std::exchange(*FirstShow, true)) return;
  advance();
  todaysTile().claimed() ? Close() : Active();
}

void DailyBonusControl::Active() {
  advance();
  object().setActive(true);
  showContentIfOnline();
  draw();
  scr->scrollTo(todaysTile().object());
  // The button sets its Instance in onStart(), so it may still be null here.
  if (DailyBonusButton::Instance) DailyBonusButton::Instance->Check();
}

void DailyBonusControl::draw() {
  // Gives each tile today's day, without which it refuses a claim.
  for (const auto& tile : item) tile->Init(indextime);

  const ItemDailyBonusControl& today = todaysTile();
  // Day 10 leaves no remainder and gets EfXoay1; day 11 leaves 1 and gets EfXoay.
  const bool isMilestone = indextime % daysBetweenMilestones == 0;
  EfXoay->setActive(!isMilestone);
  EfXoay1->setActive(isMilestone);
  engine::Object& highlight = isMilestone ? *EfXoay1 : *EfXoay;
  highlight.attachTo(&today.object());
  highlight.setLocalPosition({0, 0, 0});

  todayTitle->setText("Day " + std::to_string(indextime));
  todayPicture->sprite = today.picture();
  todayLabel->setText(today.prize().label);
  claims->play(today.claimed() ? "Spent" : "Open");
}

void DailyBonusControl::Collect() {
  todaysTile().CollectedItem();
  click();
}

// Returns before the video has ended; the payment and the redraw follow from the tile's callback.
void DailyBonusControl::rewarded() {
  todaysTile().CollectRewarded();
  click();
}

void DailyBonusButton::describe(engine::Type<DailyBonusButton>& type) {
  using B = DailyBonusButton;
  type.field("t", &B::t).field("dot", &B::dot).field("dailyControl", &B::dailyControl);
}

void DailyBonusButton::onStart() {
  Check();
  Instance = this;
}

void DailyBonusButton::Check() {
  const std::string text = dailyControl->GetString();
  isCount = text.find("sprite") == std::string::npos && text.find("Item") == std::string::npos;
  dot->setActive(!isCount);
  if (!isCount) return t->setText(text);
  // Reads back the seconds that GetString() wrote as text; onUpdate() subtracts the time since
  // checkedAt from them.
  count = std::stod(text);
  checkedAt = wallTime();
}

// By the wall clock, which also runs under a video and while the game is in the background.
void DailyBonusButton::onUpdate() {
  if (!isCount) return;
  const double left = count - core::secondsBetween(checkedAt, wallTime());
  t->setText(core::countdownText(left));
  // Below zero the UTC day has turned, so Check() moves the calendar on and shows the new reward.
  if (left < 0) Check();
}

}  // namespace menus
