#pragma once

#include <vector>

#include "engine/base/math.hpp"

namespace engine {

/// How a value travels to its next key.
enum class Ease { linear, smooth, in, out, back, elastic, bounce, step };

/// The share of the way covered at a share of the time. `back` and `elastic` overshoot.
float ease(Ease kind, float share);

/// Values over time, held at the first and the last key.
template <class T>
struct Keyed {
  struct Key {
    float time;
    T value;
    Ease ease = Ease::linear;  ///< Of the stretch that ends here.
  };

  /// The time of the last key.
  float end() const { return keys.empty() ? 0 : keys.back().time; }

  T operator()(float time) const {
    if (keys.empty()) return T{};
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end()) return last.value;
    return mix(last.value, next->value, ease(next->ease, (time - last.time) / (next->time - last.time)));
  }

  std::vector<Key> keys;  ///< In order of time.
};

using Curve = Keyed<float>;
using Gradient = Keyed<Color>;

}  // namespace engine
