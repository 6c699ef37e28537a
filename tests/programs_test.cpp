// The built programs, run as a person or a script runs them.

#include <gmock/gmock.h>

#include <cstdio>
#include <ctime>
#include <iomanip>
#include <regex>
#include <sstream>

#include "platform/storage/data_folder.hpp"
#include "playtest/commands.hpp"
#include "playtest/driver.hpp"
#include "support/stand_in_manager.hpp"
#include "support/temporary_folder.hpp"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

struct Programs : testing::Test {
  /// Runs a shell line in the build folder, with the data folder in $DATA. Gives all that it printed.
  std::string run(const std::string& line) {
    setenv("BUILD", std::filesystem::read_symlink("/proc/self/exe").parent_path().c_str(), 1);
    setenv("DATA", folder.path().c_str(), 1);
    FILE* pipe = popen(("cd \"$BUILD\" && { " + line + "; } 2>&1").c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot start a shell");
    std::string output;
    for (int letter = 0; (letter = std::fgetc(pipe)) != EOF;) output += static_cast<char>(letter);
    succeeded = pclose(pipe) == 0;
    return output;
  }

  support::TemporaryFolder folder;
  bool succeeded = false;
  /// The game's reminders go to it, and never to the real one of the machine that runs the tests.
  const support::StandInManager manager;
};

TEST_F(Programs, TheGameRunsInARealWindowWithoutSound) {
  const std::string output =
      run("SDL_AUDIODRIVER=none xvfb-run -a ./ashen-vigil --data-dir $DATA --frames 70");
  EXPECT_TRUE(succeeded) << output;
  EXPECT_THAT(output, testing::Not(HasSubstr("error: ")));
  EXPECT_THAT(run(R"(echo '{"do":"get","key":"TheFirst"}' | ./playtest --data-dir $DATA)"),
              HasSubstr(R"("value":1)"));
}

TEST_F(Programs, WithoutADisplayOrWithItsFolderTakenTheGameSaysSoInOneLine) {
  std::string output =
      run("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ./ashen-vigil --data-dir $DATA");
  EXPECT_FALSE(succeeded);
  EXPECT_THAT(output, HasSubstr("display"));
  EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;

  // Without a display the box that it also asks for has nowhere to show, so nothing waits for a click.
  const platform::DataFolder taken(folder.path());
  output =
      run("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ./ashen-vigil "
          "--data-dir $DATA --frames 1");
  EXPECT_FALSE(succeeded);
  EXPECT_THAT(output, HasSubstr("already running"));
}

TEST_F(Programs, ASecondStartLeavesTheThreeRemindersWithTheUserManager) {
  const auto start = [this] {
    const std::string output =
        run("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ./ashen-vigil --data-dir $DATA --frames 3");
    EXPECT_TRUE(succeeded) << output;
  };
  start();
  // Every start cancels all that the game left, the reward box's notice too.
  manager.hold("ashen-vigil-reminder-0.timer", {"2027-01-05 13:00:00 UTC", "notify-send"});
  const std::time_t started = std::time(nullptr);
  start();
  // Each at its time of the calendar, counted from the start.
  const auto reminder = [started](int hours) {
    using testing::_;
    const auto later = [started](const std::string& when) {
      std::tm parts{};
      std::istringstream(when) >> std::get_time(&parts, "%Y-%m-%d %H:%M:%S UTC");
      return timegm(&parts) - started;
    };
    return ElementsAre(
        testing::ResultOf(later, testing::AllOf(testing::Ge(hours * 3600), testing::Le(hours * 3600 + 10))),
        "notify-send", _, _, _, "--", _, _);
  };
  EXPECT_THAT(manager.pending(), ElementsAre(Pair("ashen-vigil-reminder-1.timer", reminder(8)),
                                             Pair("ashen-vigil-reminder-2.timer", reminder(24)),
                                             Pair("ashen-vigil-reminder-3.timer", reminder(48))));
}

TEST_F(Programs, AClosingGameLetsItsWindowGoFirstAndGivesAStuckManagerOnlyAMoment) {
  const support::StandInManager stuck("running", support::StandInManager::Hang::commands);
  // The window by its title, as the display knows it: when it went, and when the game ended after it.
  const std::string output = run(R"(SDL_AUDIODRIVER=dummy xvfb-run -a sh -c '
      shown() { xwininfo -name "Ashen Vigil" >/dev/null 2>&1; }
      now() { echo $(( $(date +%s%N) / 1000000 )); }
      timeout -s KILL 20 ./ashen-vigil --data-dir "$DATA" --frames 60 & game=$!
      while ! shown && kill -0 $game 2>/dev/null; do sleep 0.01; done
      shown && echo "the window is shown"
      while shown; do sleep 0.01; done
      gone=$(now)
      wait $game; status=$?
      echo "the game ended with $status, $(( $(now) - gone )) ms after its window went"')");
  EXPECT_THAT(output, HasSubstr("the window is shown"));
  std::smatch found;
  ASSERT_TRUE(std::regex_search(output, found, std::regex("ended with (\\d+), (\\d+) ms after"))) << output;
  EXPECT_EQ(found[1], "0") << output;
  // The commands still waiting, and the one that hangs, had the little time that they get without a window.
  EXPECT_THAT(std::stoi(found[2]), testing::AllOf(testing::Ge(800), testing::Le(2000))) << output;
}

TEST(StartGame, WhenTheGameCannotStartThePlayerIsToldInABox) {
  const support::TemporaryFolder folder;
  platform::VirtualClock clock{platform::TimePoint{}};
  engine::SilentAudio audio;
  platform::RecordedNotifier notifier;
  platform::RecordedLinks links;
  platform::CountedHaptics haptics;
  platform::SwitchedNetwork network;
  const app::Devices devices{clock, audio, notifier, links, haptics, network};
  std::vector<std::string> told;
  const auto start = [&] {
    return app::startGame({.dataFolder = folder.path()}, devices,
                          [&](const std::string& message) { told.push_back(message); });
  };
  {
    const platform::DataFolder taken(folder.path());
    EXPECT_EQ(start(), nullptr);
    EXPECT_THAT(told, ElementsAre(HasSubstr("Ashen Vigil is already running on")));
  }
  EXPECT_NE(start(), nullptr);
  EXPECT_EQ(told.size(), 1u);
}

TEST(PlaytestCommands, AnswerInOneLineAndSurviveNonsense) {
  playtest::Driver driver;
  const std::pair<const char*, const char*> dialogue[]{
      {R"({"do":"set","key":"gold","float":2.5})", R"({"ok":true})"},
      {R"({"do":"get","key":"gold"})", R"({"ok":true,"value":2.5})"},
      {R"({"do":"get","key":"none"})", R"({"ok":true,"value":null})"},
      {"{", R"({"ok":false,"error":)"},
      {R"({"do":"fly"})", R"("ok":false)"},
      {R"({"do":"step","frames":1e30})", R"("ok":false)"},
      {R"({"do":"key","key":"f13","down":true})", R"("ok":false)"},
      {R"({"do":"step","frames":90})", R"("scene":"KQRM","loading":false,"frame":90)"},
      {R"({"do":"controls"})", R"("calls":[],"field":true)"},
      {R"({"do":"type","text":"Wren"})", R"({"ok":true})"},
      {R"({"do":"step","frames":1})", R"("gameState":"menu")"},
      {R"({"do":"texts"})", R"("text":"Wren","overflows":false)"},
      {R"({"do":"shot","file":"/no/such/folder/a.png"})", R"("ok":false)"},
      {R"({"do":"stats"})", R"("errors":0)"},
  };
  for (const auto& [command, expected] : dialogue)
    EXPECT_THAT(playtest::answer(driver, command), HasSubstr(expected)) << command;
}

}  // namespace
