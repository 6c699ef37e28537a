#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.hpp"

namespace engine {

struct Method;

/// Keeps the routines and delayed calls of all components, and runs them in the order in which they were
/// made.
class Scheduler {
 public:
  explicit Scheduler(const Time& time) : time_(time) {}

  void start(Component& owner, std::string_view name, Routine routine);
  /// Stops the owner's routines of that name, or all of them.
  void stop(const Component& owner, std::optional<std::string_view> name);
  void callLater(Component& owner, const Method& method, float delay);
  /// Cancels the owner's calls of that method, or all of them.
  void cancel(const Component& owner, const Method* method);

  void runDue();
  void runEndOfFrame();
  /// Frees what has ended. Never called while a routine runs.
  void sweep();

 private:
  struct Running {
    Ref<Component> owner;  ///< None once stopped.
    std::string name;
    Routine routine;
    double wakeTime = 0;
    std::int64_t lastFrame = 0;
  };
  struct Delayed {
    Ref<Component> owner;  ///< None once made or cancelled.
    const Method* method;
    double time;
  };

  void resume(Running& running);
  double now(Wait::Kind kind) const;

  const Time& time_;
  std::vector<std::unique_ptr<Running>> routines_;
  std::vector<Delayed> calls_;
};

}  // namespace engine
