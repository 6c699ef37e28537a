#pragma once

#include "core/keys.hpp"
#include "engine/content/type.hpp"
#include "engine/scene/world.hpp"
#include "platform/clock.hpp"
#include "platform/settings.hpp"

namespace core {

/// A component of the game, with the platform's services at hand. The rest of them (`platform::Links`,
/// `Haptics`, `Reminders`, `Configuration` and so on) come from `service`.
class Behaviour : public engine::Component {
 public:
  template <class Service>
  Service& service() const {
    return world().service<Service>();
  }
  platform::Settings& settings() const { return service<platform::Settings>(); }
  /// The wall clock; `time()` is the game's.
  platform::TimePoint wallTime() const { return service<platform::Clock>().now(); }
  bool hasNetwork() const;

 protected:
  /// The ordinary sound of a button.
  static void click();
};

}  // namespace core
