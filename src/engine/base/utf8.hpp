/*
 * Converts between UTF-8 and code points, reading and writing from one to four bytes for each
 * character.
 */
#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Takes the first character off a text that is not empty. Malformed bytes give U+FFFD.
inline char32_t takeCharacter(std::string_view& text) {
  constexpr char32_t replacement = 0xfffd;
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  // Bytes below 0xc2 are continuations or start overlong forms; those above 0xf4 would pass
  // U+10FFFF.
  if (lead < 0xc2 || lead > 0xf4) return replacement;
  int following = lead < 0xe0 ? 1 : lead < 0xf0 ? 2 : 3;
  // Keeps the lead's payload: the mask is 0x1f, 0x0f or 0x07 for one, two or three following
  // bytes.
  char32_t character = lead & (0x3f >> following);
  for (; following > 0; --following) {
    // The offending byte stays in the text and is read as the next lead.
    if (text.empty() || (text.front() & 0xc0) != 0x80) return replacement;
    character = character << 6 | (text.front() & 0x3f);
    text.remove_prefix(1);
  }
  return character;
}

inline std::u32string decodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += takeCharacter(text);
  return characters;
}

inline std::string encodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) {
    int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    // The cast below keeps the low byte: 0xc0, 0xe0 or 0xf0.
    const int leadMark = following == 0 ? 0 : 0xff80 >> following;
    text += static_cast<char>(leadMark | character >> 6 * following);
    while (following-- > 0) text += static_cast<char>(0x80 | (character >> 6 * following & 0x3f));
  }
  return text;
}

}  // namespace engine
