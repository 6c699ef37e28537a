#include <fmt/core.h>

#include "gallery.hpp"

namespace {

/// Hides whatever is on the stage, shows a backdrop alone, and returns the camera that looks at it.
engine::Object& showAlone(playtest::Driver& driver, const std::string& backdrop, float cameraHeight) {
  driver.step();
  engine::World& world = driver.world();
  for (engine::Object* object : std::vector(world.stage().children())) object->setActive(false);
  engine::Object& camera = world.instantiate("gallery/camera");
  camera.setPosition({0, cameraHeight, 0});
  world.instantiate("backdrops/" + backdrop);
  return camera;
}

}  // namespace

GALLERY(backdrops) {
  for (const std::string name : {"title", "menu"}) {
    showAlone(driver, name, 0);
    album.screen(driver, "backdrop_" + name);
  }
  constexpr float battleCameraHeight = -0.5f;
  for (const std::string name : {"world1", "world2", "world3", "tower"}) {
    engine::Object& camera = showAlone(driver, name, battleCameraHeight);
    album.screen(driver, "backdrop_" + name);
    // Far from the start, where a layer that fails to repeat would have run out.
    for (const int x : {-37, 250}) {
      camera.setPosition({x, battleCameraHeight, 0});
      driver.wait(3);
      album.picture(driver, fmt::format("backdrop_{}_at{}", name, x));
    }
  }
}
