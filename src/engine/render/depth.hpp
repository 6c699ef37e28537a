#pragma once

#include "engine/scene/component.hpp"

namespace engine {

/// Draws its object and all under it further back than they stand. Unlike a child's z, this does not change
/// sides when a half turn mirrors the parent.
class Depth final : public Component {
 public:
  static void describe(Type<Depth>& type);

  float offset = 0;
};

}  // namespace engine
