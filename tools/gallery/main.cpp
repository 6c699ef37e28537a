/*
 * Runs the registered gallery scripts, each with a driver of its own, and then draws the clip
 * strips if there is a folder to put them in. Scripts call back into the album, which checks every
 * screen in three shapes and saves a picture only when it draws. A failed check is logged rather
 * than thrown, so a run goes on to its end and the count of logged errors decides the exit code.
 */
#include <CLI/CLI.hpp>

#include "engine/base/log.hpp"
#include "gallery.hpp"

namespace gallery {

void Album::screen(playtest::Driver& driver, const std::string& name) {
  constexpr float settling = 0.5f;
  constexpr float smallestTarget = 44;  // Pixels.
  driver.wait(settling);
  // The plain 1280x720 shape comes last, so the driver is back at that size when the script goes
  // on.
  const std::array<std::pair<glm::ivec2, const char*>, 3> shapes{
      {{{1680, 720}, "@21x9"}, {{1280, 960}, "@4x3"}, {{1280, 720}, ""}}};
  for (const auto& [size, suffix] : shapes) {
    driver.resize(size);
    driver.step(2);
    for (const playtest::TextInfo& text : driver.texts()) {
      if (text.overflows) engine::log::error("{}{}: \"{}\" overflows {}", name, suffix, text.text, text.path);
    }
    for (const playtest::ControlInfo& control : driver.controls()) {
      // Rounding comes first, so a side of 43.5 pixels passes as 44 while 43.4 is reported.
      if (std::round(std::min(control.area.w, control.area.h)) < smallestTarget) {
        engine::log::error("{}{}: {} is too small to touch", name, suffix, control.path);
      }
    }
    picture(driver, name + suffix);
  }
}

void Album::picture(playtest::Driver& driver, const std::string& name) {
  if (!draws()) return;
  driver.shot(file(name));
  fmt::print("{}\n", file(name).string());
}

}  // namespace gallery

int main(int argc, char** argv) try {
  std::filesystem::path folder;
  std::vector<std::string> names;
  CLI::App arguments("Renders every screen and every character's clips.");
  arguments.add_option("--out", folder, "Where the pictures go; without it the screens are only checked");
  arguments.add_option("names", names, "Only the scripts and the templates whose names contain one of these");
  CLI11_PARSE(arguments, argc, argv);
  const auto wanted = [&](const std::string& name) {
    return names.empty() ||
           std::ranges::any_of(names, [&](const auto& part) { return name.find(part) != name.npos; });
  };
  // Turns an exception into a logged error, so one broken script does not keep the later ones from
  // running.
  const auto attempt = [](const std::string& name, const auto& work) {
    try {
      work();
    } catch (const std::exception& failure) {
      engine::log::error("{}: {}", name, failure.what());
    }
  };

  gallery::Album album(folder);
  if (album.draws()) std::filesystem::create_directories(folder);
  for (const auto& [name, script] : gallery::scripts()) {
    if (!wanted(name)) continue;
    attempt(name, [&, script = script] {
      playtest::Driver driver;
      script(album, driver);
    });
  }
  // The strips share a single attempt: an exception at one template ends the drawing of those
  // after it.
  if (album.draws()) attempt("strips", [&] { gallery::drawStrips(album, wanted); });
  return engine::log::errorCount() == 0 ? 0 : 1;
} catch (const std::exception& failure) {
  engine::log::error("{}", failure.what());
  return 1;
}
