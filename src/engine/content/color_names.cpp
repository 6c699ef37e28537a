/*
 * Keeps named colours and turns a name or a hexadecimal text into four channels from 0 to 1.
 */
#include "engine/content/color_names.hpp"

#include <charconv>

namespace engine {

ColorNames::ColorNames(const Value& palette) {
  for (const auto& [name, value] : palette.entries()) {
    // Earlier entries are already stored, so a palette colour may be given by the name of one read
    // before it.
    const auto color = find(value.text());
    if (!color) value.fail("expected a colour");
    colors_[name.text()] = *color;
  }
}

std::optional<Color> ColorNames::find(std::string_view text) const {
  if (const auto named = colors_.find(text); named != colors_.end()) return named->second;
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  unsigned bits = 0;
  const char* last = text.data() + text.size();
  if (std::from_chars(text.data() + 1, last, bits, 16).ptr != last) return std::nullopt;
  // Six digits get a full alpha: `#102030` becomes 0x102030ff.
  if (text.size() == 7) bits = bits << 8 | 0xff;
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace engine
