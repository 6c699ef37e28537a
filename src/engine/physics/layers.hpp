#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "engine/content/value.hpp"

namespace engine {

/// One bit for each layer.
using LayerMask = std::uint32_t;

/// The rules of `data/physics`: the named layers, which of them meet, and gravity.
class Layers {
 public:
  static constexpr LayerMask all = ~LayerMask{0};

  explicit Layers(const Value& source);

  int index(std::string_view name, const Value& blame = {}) const;
  LayerMask mask(std::initializer_list<std::string_view> names) const;
  bool meet(int a, int b) const { return (meets_[static_cast<std::size_t>(a)] >> b & 1) != 0; }
  float gravity() const { return gravity_; }

 private:
  static constexpr std::size_t count = 32;

  std::array<std::string, count> names_;
  std::array<LayerMask, count> meets_{};
  float gravity_;
};

}  // namespace engine
