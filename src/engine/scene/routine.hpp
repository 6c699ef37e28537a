#pragma once

#include <coroutine>
#include <utility>

namespace engine {

/// What a routine waits for, with `co_await`. Every wait but `endOfFrame` lasts until the next step at least.
struct Wait {
  enum class Kind { scaled, unscaled, endOfFrame };

  Kind kind = Kind::unscaled;
  float seconds = 0;
};

/// Seconds of game time, which slows and stops with the time scale.
inline Wait seconds(float count) { return {Wait::Kind::scaled, count}; }
inline Wait unscaledSeconds(float count) { return {Wait::Kind::unscaled, count}; }
inline Wait nextFrame() { return {}; }
inline Wait endOfFrame() { return {Wait::Kind::endOfFrame}; }

/// The result of a coroutine that `Component::startRoutine` runs. Write it as a member function, and take its
/// parameters by value: it outlives the call.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always await_transform(Wait next) {
      wait = next;
      return {};
    }
    void return_void() {}
    void unhandled_exception() { throw; }

    Wait wait;
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  void resume() { handle_.resume(); }
  bool done() const { return handle_.done(); }
  Wait wait() const { return handle_.promise().wait; }

 private:
  explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

  std::coroutine_handle<promise_type> handle_;
};

}  // namespace engine
