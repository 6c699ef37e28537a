#pragma once

#include <gtest/gtest.h>

#include <fstream>

#include "engine/audio/audio_device.hpp"
#include "engine/base/log.hpp"
#include "engine/content/type.hpp"
#include "engine/scene/world.hpp"
#include "support/temporary_folder.hpp"

namespace support {

/// A world whose content the test writes, over the game's own palette, fonts, layers and art.
class Stage : public testing::Test {
 protected:
  Stage() {
    std::filesystem::create_directory_symlink(programFolder() / "assets/data", folder_ / "data");
    std::filesystem::create_directory_symlink(programFolder() / "assets/sound", folder_ / "sound");
    world_.emplace(content_, audio, engine::World::Options{});
  }
  void TearDown() override { EXPECT_EQ(engine::log::errorCount() - errorsBefore_, expectedErrors); }

  /// `path` is such as "templates/coin".
  void write(const std::string& path, const std::string& yaml) {
    std::filesystem::create_directories((folder_ / path).parent_path());
    std::ofstream(folder_ / (path + ".yaml")) << yaml;
  }
  /// Writes a template of a name of its own, and puts a copy in the world.
  engine::Object& make(const std::string& yaml) {
    const std::string name = "made" + std::to_string(++made_);
    write("templates/" + name, yaml);
    return world().instantiate(name);
  }
  void step(int count = 1) {
    for (int i = 0; i < count; ++i) world().step();
  }
  engine::World& world() { return *world_; }

  engine::SilentAudio audio;
  int expectedErrors = 0;

 private:
  static std::filesystem::path programFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
  }

  TemporaryFolder folder_;
  engine::Content content_{folder_.path(), programFolder() / "atlases"};
  std::optional<engine::World> world_;
  int errorsBefore_ = engine::log::errorCount();
  int made_ = 0;
};

}  // namespace support
