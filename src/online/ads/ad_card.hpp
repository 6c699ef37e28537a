#pragma once

#include <functional>

#include "core/behaviour.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace online {

/// A full-screen ad for the game itself: one of its posters and a tip. The game stands still under it.
class AdCard final : public core::Behaviour {
 public:
  static void describe(engine::Type<AdCard>& type);

  void Close();

  /// A video has run to its end, and is about to close.
  std::function<void()> onWatched;
  std::function<void()> onClosed;

 private:
  void onCreate() override;
  void onUpdate() override;
  void showCountdown();

  std::vector<const engine::Blueprint*> posters_;
  engine::Ref<engine::Object> stage_;  ///< Where the poster goes.
  engine::Ref<engine::Text> tip_;
  float length_ = 0;  ///< A video's seconds; 0 for a card that waits to be closed.
  engine::Ref<engine::Text> countdown_;
  engine::Ref<engine::Image> progress_;

  float played_ = 0;
  bool closed_ = false;
};

}  // namespace online
