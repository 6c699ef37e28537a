#pragma once

#include "engine/ui/control.hpp"

namespace engine {

/// Lets a finger or the wheel move a larger child behind its box, which a `Mask` beside it should cut.
class ScrollView final : public Control {
 public:
  static void describe(Type<ScrollView>& type);

  /// Back to the top or the left end.
  void scrollToStart();
  /// Brings something under the content as near the middle as it goes, once this step's layout is done.
  void scrollTo(Object& target) { target_ = target; }
  void scrollBy(float notches);
  bool horizontal() const { return horizontal_; }

  void onPointerDown(Vec2 point) override;
  void onPointerMove(Vec2 point) override;
  void onPointerUp(bool tapped) override;
  bool yieldsToScrolling() const override { return false; }

 private:
  void onLateUpdate() override;
  void shift(float distance);
  int axis() const { return horizontal_ ? 0 : 1; }

  Ref<Object> content_;
  bool horizontal_ = false;
  Ref<Object> target_;
  std::optional<float> finger_;  ///< Where it is along the axis, while one drags.
  float dragged_ = 0;            ///< In this step.
  float speed_ = 0;
};

}  // namespace engine
