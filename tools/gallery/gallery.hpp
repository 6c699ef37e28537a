#pragma once

#include <filesystem>
#include <map>

#include "playtest/shortcuts.hpp"

namespace gallery {

/// What a script takes its pictures with.
class Album {
 public:
  /// Without a folder nothing is drawn, and the scripts only check the screens.
  explicit Album(std::filesystem::path folder) : folder_(std::move(folder)) {}

  /// Lets a screen settle, and takes it at 4:3, 16:9 and 21:9. A text that overflows its box, or a control
  /// too small for a finger, is logged as an error.
  void screen(playtest::Driver& driver, const std::string& name);
  /// Takes this very frame.
  void picture(playtest::Driver& driver, const std::string& name);

  bool draws() const { return !folder_.empty(); }
  std::filesystem::path file(const std::string& name) const { return folder_ / (name + ".png"); }

 private:
  std::filesystem::path folder_;
};

using Script = void (*)(Album&, playtest::Driver&);

/// By name.
inline std::map<std::string, Script>& scripts() {
  static std::map<std::string, Script> all;
  return all;
}

/// A sheet of frames, with hit boxes, of every clip of each character whose template's path is `wanted`.
void drawStrips(const Album& album, const std::function<bool(const std::string&)>& wanted);

}  // namespace gallery

/// Defines a script, which gets an `album` and the `driver` of a game that has not started yet.
#define GALLERY(name)                                                                      \
  static void gallery_##name(gallery::Album&, playtest::Driver&);                          \
  static const auto registered_##name = gallery::scripts().emplace(#name, gallery_##name); \
  static void gallery_##name(gallery::Album& album, [[maybe_unused]] playtest::Driver& driver)
