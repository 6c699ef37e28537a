#pragma once

#include <array>
#include <string>

#include "core/behaviour.hpp"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace menus {

/// The level map's picture of a world, and the world's name.
class bgUiSlmapControl final : public core::Behaviour {
 public:
  static void describe(engine::Type<bgUiSlmapControl>& type);

  /// Mind the flag: with `playAnim` the world changes at once, and without it through the clip "run".
  void Change(int index, bool playAnim);
  void ChangeImage();

 private:
  template <class T>
  using PerWorld = std::array<T, core::worldsPerMode>;

  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Image> img;
  engine::Ref<engine::Text> nameImg;
  PerWorld<const engine::Sprite*> spr{};
  PerWorld<std::string> nameSpr;
  PerWorld<engine::Ref<engine::Object>> weather;  ///< What drifts over each picture.
  std::size_t vinl = 0;                           ///< The world.
};

}  // namespace menus
