#pragma once

#include <vector>

#include "core/behaviour.hpp"

namespace battle {

/// Keeps its object around some parts of the interface, however they move or the window changes.
class Highlight final : public core::Behaviour {
 public:
  static void describe(engine::Type<Highlight>& type);

  /// With no targets it stays where it is.
  void surround(std::vector<engine::Ref<engine::Object>> targets);

 private:
  void onLateUpdate() override { fit(); }
  void fit() const;

  std::vector<engine::Ref<engine::Object>> targets_;
  float margin_ = 0;
  bool resizes_ = true;  ///< If not, it only keeps to their middle.
};

}  // namespace battle
