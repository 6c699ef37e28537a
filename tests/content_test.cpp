#include <gtest/gtest.h>

#include "app/game.hpp"
#include "engine/animation/clip.hpp"
#include "engine/audio/audio_device.hpp"
#include "engine/render/font.hpp"

namespace {

template <class Load>
void forEach(engine::Content& content, const std::string& folder, Load load) {
  const std::vector<std::string> paths = content.list(folder);
  EXPECT_FALSE(paths.empty()) << folder;
  for (const std::string& path : paths) {
    try {
      load(path, path.substr(folder.size() + 1));
    } catch (const engine::ContentError& error) {
      ADD_FAILURE() << path << ": " << error.what();
    }
  }
}

TEST(Content, EveryFileLoads) {
  const auto content = app::openContent();
  engine::SilentAudio audio;
  const auto build = [&](const engine::Blueprint& blueprint) {
    engine::World(*content, audio, {.alive = false}).instantiate(blueprint);
  };
  using Path = const std::string&;

  forEach(*content, "scenes", [&](Path, Path name) { build(content->scene(name)); });
  // A template that others are made from is checked as a part of them, so all are worked out before any is
  // built.
  const auto takesArguments = [&](Path path) { return content->file(path).find("params") != nullptr; };
  forEach(*content, "templates", [&](Path path, Path name) {
    if (!takesArguments(path)) content->blueprint(name);
  });
  forEach(*content, "templates", [&](Path path, Path name) {
    // An enemy is spawned as it is, even if an elite is made from it.
    const bool isEnemy = name.starts_with("enemy/") && std::ranges::count(name, '/') == 1;
    if (!content->usedAsBase(path) || (isEnemy && !takesArguments(path))) build(content->blueprint(name));
  });
  forEach(*content, "clips", [&](Path path, Path name) {
    if (!content->usedAsBase(path)) engine::ClipSet::load(*content, name);
  });
  // Data is checked by whatever reads it, as a field or in `onLoad`.
  engine::Typography::of(*content);
  forEach(*content, "data",
          [&](Path path, Path) { EXPECT_TRUE(content->wasUsed(path)) << "nothing loads " << path; });
}

}  // namespace
