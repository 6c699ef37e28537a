#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

/// What every new world runs to put the `RunStatic` values back.
inline std::vector<std::function<void()>>& runStaticResets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}

/// A static value that outlives scenes but not the run of the game: a new `World` puts it back to its first
/// value, so one process can play many runs.
template <class T>
class RunStatic {
 public:
  RunStatic() : RunStatic(T{}) {}
  explicit RunStatic(const T& first) : value_(first) {
    runStaticResets().emplace_back([this, first] { value_ = first; });
  }
  RunStatic(const RunStatic&) = delete;
  RunStatic& operator=(const RunStatic&) = delete;

  RunStatic& operator=(T value) {
    value_ = std::move(value);
    return *this;
  }
  operator const T&() const { return value_; }
  T& operator*() { return value_; }
  T* operator->() { return &value_; }

 private:
  T value_;
};

}  // namespace engine
