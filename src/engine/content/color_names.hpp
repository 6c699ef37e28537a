#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/base/math.hpp"
#include "engine/content/value.hpp"

namespace engine {

/// The palette: the colours that content and rich text may call by name.
class ColorNames {
 public:
  ColorNames() = default;
  /// From a map of names to "#rrggbb".
  explicit ColorNames(const Value& palette);

  /// The colour that a name, "#rrggbb" or "#rrggbbaa" stands for.
  std::optional<Color> find(std::string_view text) const;

 private:
  std::map<std::string, Color, std::less<>> colors_;
};

}  // namespace engine
