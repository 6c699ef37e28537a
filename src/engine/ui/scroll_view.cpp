/*
 * Collects finger, wheel and scrollTo requests during a step and applies them in onLateUpdate,
 * when the content's layout is known. Every movement goes through shift, which holds the content
 * within its ends. Wheel notches only add to the speed, so they glide out like a released drag.
 */
#include "engine/ui/scroll_view.hpp"

#include "engine/ui/layout.hpp"

namespace engine {

REGISTER_COMPONENT(ScrollView);

namespace {

constexpr float glideKept = 0.93f;  // Of the speed, each step.
constexpr float notchSpeed = 500;

}  // namespace

void ScrollView::describe(Type<ScrollView>& type) {
  type.extends<Control>()
      .field("content", &ScrollView::content_)
      .field("horizontal", &ScrollView::horizontal_)
      .method("scrollToStart", &ScrollView::scrollToStart);
}

void ScrollView::scrollToStart() {
  speed_ = 0;
  // The content's whole length is asked for and shift cuts it down to what is left.
  shift(content_->box().size()[axis()] * (horizontal_ ? 1.f : -1.f));
}

void ScrollView::scrollBy(float notches) { speed_ += notches * notchSpeed * (horizontal_ ? 1.f : -1.f); }

void ScrollView::onPointerDown(Vec2 point) {
  finger_ = toLocal(point)[axis()];
  speed_ = 0;
}

void ScrollView::onPointerMove(Vec2 point) {
  const float at = toLocal(point)[axis()];
  // Without a previous position the first move counts as zero.
  dragged_ += at - finger_.value_or(at);
  finger_ = at;
}

void ScrollView::onPointerUp(bool) { finger_.reset(); }

void ScrollView::onLateUpdate() {
  // Arranged here too, so that the measures below are current whichever component updates first.
  if (Layout* layout = content_->find<Layout>()) layout->arrange();
  if (const Object* target = std::exchange(target_, nullptr)) {
    speed_ = 0;
    shift(object().box().center()[axis()] - toLocal(target->worldBox().center())[axis()]);
  }
  // Averaging with the last speed evens out jerky drags before the glide begins.
  speed_ = finger_ ? mix(speed_, dragged_ / Time::step, 0.5f) : speed_ * glideKept;
  if (std::abs(speed_) < 1) speed_ = 0;
  shift(std::exchange(dragged_, 0) + (finger_ ? 0 : speed_ * Time::step));
}

void ScrollView::shift(float distance) {
  const Rect view = object().box();
  const Rect drawn = content_->worldBox();
  if (drawn.empty()) return;
  // How far the content may move each way before an end comes into view. Short content keeps to the start.
  float most = view.min[axis()] - toLocal(drawn.min)[axis()];
  float least = view.max[axis()] - toLocal(drawn.max)[axis()];
  // Content from -30 to 30 in a view from -50 to 50 gives a most of -20 and a least of 20; a
  // vertical view then moves it by 20, which lines up the tops.
  if (least > most) least = most = horizontal_ ? most : least;
  const float moved = std::clamp(distance, least, most);
  if (std::abs(moved) < 0.01f) return;
  Vec3 position = content_->localPosition();
  position[axis()] += moved;
  content_->setLocalPosition(position);
}

}  // namespace engine
