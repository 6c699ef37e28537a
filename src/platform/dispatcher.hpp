#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace platform {

/// Carries actions from any thread to the main thread.
class Dispatcher {
 public:
  using Action = std::function<void()>;

  void post(Action action);
  /// Runs the posted actions in their order. Those that they post wait for the next time.
  void drain();

 private:
  std::mutex mutex_;
  std::vector<Action> posted_;
};

}  // namespace platform
