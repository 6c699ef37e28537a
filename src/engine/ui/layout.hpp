#pragma once

#include "engine/scene/component.hpp"

namespace engine {

/// Sets its active children in rows by their sizes, from the top left, and closes the gaps that hidden ones
/// leave.
class Layout final : public Component {
 public:
  static void describe(Type<Layout>& type);

  /// Runs by itself at the end of every step.
  void arrange();

 private:
  void onLateUpdate() override { arrange(); }

  std::size_t perRow(std::size_t count) const;

  int columns_ = 0;  ///< Children to a row; 0 puts all in one.
  Vec2 spacing_{0};
  Vec2 padding_{0};
  Vec2 align_{0.5f};  ///< Where the rows lie in the box: [0, 1] is the top left.
  bool fit_ = false;  ///< Sizes the box to the children, on the axes on which it does not stretch.
};

}  // namespace engine
