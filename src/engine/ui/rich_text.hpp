#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/math.hpp"

namespace engine {

class ColorNames;

/// One character, or one inline sprite, with what the tags around it say.
struct Letter {
  char32_t character;
  std::optional<std::size_t> sprite;
  std::optional<Color> color;
  std::optional<float> size;
};

/// Reads `<color=name or #hex>`, `<size=N>`, their closing tags and `<sprite=N>`. Anything else, a malformed
/// tag included, is text.
std::vector<Letter> parseRichText(std::string_view text, const ColorNames& colors);

/// The characters as they stand.
std::vector<Letter> parseLiteralText(std::string_view text);

}  // namespace engine
