#pragma once

#include <optional>
#include <vector>

#include "engine/render/visual.hpp"

namespace engine {

/// The root of a piece of interface. Its box covers the screen, and all under it is drawn over the world in
/// the order of the tree. It has no canvas above it.
class Canvas final : public Component {
 public:
  static void describe(Type<Canvas>& type);
  /// The active canvases, from the bottom one up.
  static std::vector<const Canvas*> shown(const World& world);

  /// Pixels to one unit of the interface.
  float scale() const;

  /// Higher ones lie on top.
  int order = 0;
  /// The size that the layouts are made for.
  Vec2 reference{1280, 720};
  /// 0 scales the reference to the screen's width, 1 to its height. With none, the whole reference always
  /// fits.
  std::optional<float> match;

 private:
  void onLoad() override { fit(); }
  void onEnable() override { fit(); }
  void onUpdate() override { fit(); }
  void fit();
};

/// Cuts all under it to its box, for drawing and for touches.
class Mask final : public Visual {
 public:
  void shade(Brush& brush) const override;
};

}  // namespace engine
