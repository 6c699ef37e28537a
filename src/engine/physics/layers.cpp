/*
 * Reads the named layers and their meetings into two tables indexed by layer number, from which
 * all later questions are answered. The names are read first, because `index` needs them to
 * resolve the meetings.
 */
#include "engine/physics/layers.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace engine {

Layers::Layers(const Value& source) : gravity_(static_cast<float>(source.at("gravity").number())) {
  source.expectKeys({"gravity", "layers", "meet"});
  for (const auto& [name, number] : source.at("layers").entries()) {
    if (number.number() < 0 || number.number() >= count) number.fail("layers are numbered from 0 to 31");
    std::string& slot = names_[static_cast<std::size_t>(number.number())];
    // An empty name marks a free number.
    if (!slot.empty()) number.fail("two layers have this number");
    slot = name.text();
  }
  for (const auto& [name, others] : source.at("meet").entries()) {
    const auto a = static_cast<std::size_t>(index(name.text(), name));
    for (const Value& other : others.items()) {
      const auto b = static_cast<std::size_t>(index(other.text(), other));
      // Set both ways, so a pair needs listing only once and `meet` ignores the order. For layers
      // 1 and 3, `meets_[1]` gains 8 and `meets_[3]` gains 2.
      meets_[a] |= LayerMask{1} << b;
      meets_[b] |= LayerMask{1} << a;
    }
  }
}

int Layers::index(std::string_view name, const Value& blame) const {
  const auto* found = std::ranges::find(names_, name);
  if (found == names_.end()) blame.fail(fmt::format("unknown physics layer '{}'", name));
  return static_cast<int>(found - names_.begin());
}

LayerMask Layers::mask(std::initializer_list<std::string_view> names) const {
  LayerMask mask = 0;
  for (const std::string_view name : names) mask |= LayerMask{1} << index(name);
  return mask;
}

}  // namespace engine
