/*
 * Runs the game, or parts of it, under long strain and reports trouble by throwing or logging. The
 * damaged saves and the fuzzing both start from playedSave, a snapshot of the settings after a
 * rich player has played on. Most checks go through require, whose exception ends a trial;
 * runDamagedSaves instead catches it for each case, logs it and goes on. The seed feeds the random
 * choices, but runKills also depends on real time, as it kills a separate process.
 */
#include "trials.hpp"

#include <fmt/core.h>
#include <malloc.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "core/loading_screen.hpp"
#include "core/progress_record.hpp"
#include "engine/base/log.hpp"
#include "engine/ui/text_layout.hpp"
#include "equipment/gear/gear_json.hpp"
#include "menus/tower/tower_data.hpp"
#include "monkey.hpp"
#include "playtest/fighting.hpp"
#include "playtest/shortcuts.hpp"

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's own count of what is allocated; its header does not ship with every compiler.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace soak {
namespace {

/// What the game holds on the heap. The address sanitizer keeps its own heap, of which malloc knows nothing.
std::size_t heapBytes() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  // Counts bytes in use, so memory that was freed but is still kept by malloc doesn't look like
  // growth.
  return mallinfo2().uordblks;
#endif
}

namespace keys = core::keys;
using playtest::Driver;

void require(bool condition, const std::string& otherwise) {
  if (!condition) throw std::runtime_error(otherwise);
}

/// Every key of a rich save that has been played on for a while.
platform::SettingValues playedSave(std::uint64_t seed) {
  Driver driver({.seed = seed});
  prepareRichPlayer(driver);
  playtest::enterMenu(driver);
  playtest::armAutoPlay(driver);
  playtest::enterTower(driver, 0);
  driver.wait(120);
  // Writes back what it has just read, so that the snapshot holds whatever keys writeProgress
  // fills.
  core::writeProgress(driver.settings(), core::readProgress(driver.settings()));
  return driver.settings().values();
}

// The type stored follows the value, not the key, which is how a damaged save gets a wrong type.
// get_if gives null for the types not held, so at most one branch acts.
void put(platform::Settings& settings, const std::string& key, const platform::SettingValue& value) {
  if (const auto* whole = std::get_if<int>(&value)) settings.setInt(key, *whole);
  if (const auto* real = std::get_if<float>(&value)) settings.setFloat(key, *real);
  if (const auto* text = std::get_if<std::string>(&value)) settings.setString(key, *text);
}

std::string mangled(std::string text, engine::Random& random) {
  static const std::array<const char*, 14> splinters{
      "{", "}", "[", "]", "\"", ",", "null", "-", "<", "1e999", "\xff", "99999999999", "<sprite=", "<size="};
  for (int edits = random.range(1, 5); edits > 0; --edits) {
    const auto at = static_cast<std::size_t>(random.range(0, static_cast<int>(text.size())));
    const auto length = static_cast<std::size_t>(random.range(0, 8));
    // The position must not pass the end, or replace throws; a length that does is cut short.
    // Replacing 3 characters at 2 in {"a":1} with null gives {"null1}. One edit in three only
    // deletes.
    text.replace(at, length, random.range(0, 3) == 0 ? "" : random.pick(splinters));
  }
  return text;
}

/// The side of `runKills` that is killed: it counts in two keys, and tells the other side what it has
/// flushed.
[[noreturn]] void playUntilKilled(const Driver::Options& options, std::atomic<int>& flushed) {
  Driver driver(options);
  // Later rounds open the same folder, so a save that already exists is carried on instead of
  // prepared anew.
  if (!driver.settings().has(keys::TheFirst)) playtest::prepareVeteran(driver, 20);
  playtest::armAutoPlay(driver);
  // The shared counter outlives each killed child, so the next one counts on from it and the
  // numbers keep rising.
  for (int count = flushed + 1;; ++count) {
    for (const char* key : {"soakFirst", "soakSecond"}) driver.settings().setInt(key, count);
    driver.settings().flush();
    // Must follow the flush. A kill between the two leaves 8 in the save and 7 here, which the
    // check accepts; the other way round, a flush that never happened would seem lost.
    flushed = count;
    if (driver.world().sceneName().empty() || playtest::battleIsOver()) playtest::enterLevel(driver, {});
    driver.step(5);
  }
}

}  // namespace

void runMonkey(std::uint64_t seed, long frames) {
  Driver driver({.seed = seed});
  if (seed % 2 == 0) prepareRichPlayer(driver);
  Monkey(driver, seed).play(frames);
}

void runKills(std::uint64_t seed, long kills) {
  const auto folder = std::filesystem::temp_directory_path() / fmt::format("ashen-kills-{}", getpid());
  // Shared pages stay common to both processes after fork. In ordinary memory the child would
  // write to its own copy, and the parent would go on reading 0.
  void* shared =
      mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) throw std::runtime_error("no shared memory");
  std::atomic<int>& flushed = *std::construct_at(static_cast<std::atomic<int>*>(shared), 0);
  engine::Random random(seed);
  for (long round = 0; round < kills; ++round) {
    const Driver::Options options{folder, seed + static_cast<std::uint64_t>(round)};
    const pid_t child = fork();
    require(child >= 0, "can't fork");
    if (child == 0) playUntilKilled(options, flushed);
    std::this_thread::sleep_for(std::chrono::milliseconds{random.range(1, 600)});
    kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is gone before the folder is opened again, and collects its status. A
    // child that crashed or exited before the kill shows that here instead of SIGKILL.
    waitpid(child, &status, 0);
    require(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, "the game ended by itself");

    // Closed at the end of each round, so that the next fork copies no running game and the next
    // child has the folder to itself.
    Driver driver(options);
    const int stored = driver.settings().getInt("soakFirst");
    require(stored >= flushed, fmt::format("flush {} was lost; the save has {}", flushed.load(), stored));
    require(stored == driver.settings().getInt("soakSecond"), "a flush was torn");
    playtest::enterMenu(driver);
  }
  // Reached only when all rounds pass; a throw leaves the folder in place.
  std::filesystem::remove_all(folder);
}

void runDamagedSaves(std::uint64_t seed, long rounds) {
  using Limits = std::numeric_limits<int>;
  // Holds ints, floats and strings, so each key meets types other than its own as well as
  // extremes. Doubling 3e38 already overflows a float.
  const std::vector<platform::SettingValue> damages{Limits::max(), Limits::min(), -1, 77,
                                                    3e38f,         -3e38f,        "", "[{\"a\":nonsense"};
  const platform::SettingValues save = playedSave(seed);
  // Of the hundreds of keys for stars and days, those of the first level and the first day stand for all.
  std::vector<std::pair<std::string, platform::SettingValue>> cases;
  for (const auto& [key, value] : save) {
    const bool oneOfMany = key.starts_with("countStar") || key.starts_with("CollectDay");
    if (oneOfMany && !key.ends_with("normal1") && !key.ends_with("normal1-1") && !key.ends_with("Day1"))
      continue;
    for (const auto& damage : damages) cases.emplace_back(key, damage);
  }
  engine::Random random(seed);
  for (; rounds > 0 && !cases.empty(); --rounds) {
    const auto chosen = cases.begin() + random.range(0, static_cast<int>(cases.size()));
    // A copy, not a reference, because the erase below destroys the element. Erasing also means
    // that no case comes twice, and the loop ends early once all are used.
    const auto [key, damage] = *chosen;
    cases.erase(chosen);
    Driver driver({.seed = seed});
    for (const auto& [name, value] : save) put(driver.settings(), name, name == key ? damage : value);
    try {
      driver.wait(1);
      if (driver.findControl("NameKQRMControl.Close")) driver.tap("NameKQRMControl.Close");
      playtest::enterMenu(driver);
      // The damaged key itself is exempt; for any other, the rings must come through loading
      // unchanged.
      require(key == "listring" || driver.settings().find("listring") == save.at("listring"),
              "the rings were lost");
      require(key == "levelnv" || driver.settings().find("levelnv") == save.at("levelnv"),
              "the level was lost");
      playtest::enterLevel(driver, {});
      driver.wait(3);
      core::LoadingControl::Instance->goTo(core::scenes::menu);
      // rounds counts down, so each case gets a monkey with another seed.
      Monkey(driver, seed + static_cast<std::uint64_t>(rounds)).play(600);
      require(driver.errors() == 0, "errors were logged");
    } catch (const std::exception& failure) {
      const std::string shown =
          std::visit([](const auto& value) { return fmt::format("{}", value); }, damage);
      engine::log::error("with {} = '{}': {}", key, shown, failure.what());
    }
  }
}

void runFuzzing(std::uint64_t seed, long rounds) {
  platform::Settings settings;
  for (const auto& [key, value] : playedSave(seed)) put(settings, key, value);
  const std::string progress = core::progressToJson(core::readProgress(settings));
  const auto content = app::openContent();
  const engine::Typography& typography = engine::Typography::of(*content);
  engine::Random random(seed);
  for (; rounds > 0; --rounds) {
    // Each round mangles the intact text again, so damage doesn't build up. The results are
    // dropped: a reader only has to return, and an exception from one ends the trial.
    equipment::gearListFromJson(keys::listweapon.name(), mangled(settings.get(keys::listweapon), random));
    menus::ListItemTower::parse(mangled(settings.get(keys::datatower), random));
    core::progressFromJson(mangled(progress, random));
    const std::string rich =
        mangled("Pay <color=#ffcf5a><size=30>12 <sprite=0></size></color>\nnow, café", random);
    engine::TextLayout::set(engine::parseRichText(rich, content->colors()),
                            {typography, typography.defaultStyle(), 24, 1, 90, 1, 0});
  }
}

void runBattles(std::uint64_t seed, long battles) {
  Driver driver({.seed = seed});
  prepareRichPlayer(driver);
  constexpr int levelsInTurn = 5;
  std::size_t objects = 0, bytes = 0;
  for (long battle = 1; battle <= battles; ++battle) {
    playtest::armAutoPlay(driver);
    // Cycles through five levels: battle 1 plays level 12, battle 4 level 30, battle 5 level 6,
    // and battle 6 level 12 again.
    playtest::enterLevel(driver, {core::Mode::easy, 6 * static_cast<int>(battle % levelsInTurn + 1)});
    require(driver.waitUntil(playtest::battleIsOver, 300), "a battle did not end");
    core::LoadingControl::Instance->goTo(core::scenes::menu);
    driver.waitForScene(core::scenes::menu);
    // The baseline is taken once, after each of the five levels has been played, so what they load
    // on first use isn't counted as growth. The trial needs at least five battles, since both
    // figures stay zero until then.
    if (battle != levelsInTurn) continue;
    objects = driver.world().objectCount();
    bytes = heapBytes();
  }
  fmt::print("After {} battles: {} objects, {} KB. After {}: {} objects, {} KB.\n", levelsInTurn, objects,
             bytes / 1024, battles, driver.world().objectCount(), heapBytes() / 1024);
  // Allows a tenth more, in whole numbers: a baseline of 1005 objects permits 1105.
  require(driver.world().objectCount() <= objects + objects / 10, "objects pile up");
  require(bytes > 0, "the heap could not be measured");
  require(heapBytes() <= bytes + bytes / 10, "memory piles up");
}

}  // namespace soak
