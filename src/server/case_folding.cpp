#include "server/case_folding.hpp"

#include <algorithm>
#include <optional>

namespace server {
namespace {

/// Capitals from `first` to `last`, every `step`th of them, each `shift` away from its small letter.
struct Capitals {
  char32_t first, last;
  char32_t step;
  int shift;
};

// Sorted by `first`; the ranges do not overlap. Taken from Unicode's case folding data, kinds C and S.
constexpr Capitals capitals[] = {
    {0x0041, 0x005a, 1, 32},    {0x00b5, 0x00b5, 1, 775},   {0x00c0, 0x00d6, 1, 32},
    {0x00d8, 0x00de, 1, 32},    {0x0100, 0x012e, 2, 1},     {0x0132, 0x0136, 2, 1},
    {0x0139, 0x0147, 2, 1},     {0x014a, 0x0176, 2, 1},     {0x0178, 0x0178, 1, -121},
    {0x0179, 0x017d, 2, 1},     {0x017f, 0x017f, 1, -268},  {0x01c4, 0x01c4, 1, 2},
    {0x01c5, 0x01c5, 1, 1},     {0x01c7, 0x01c7, 1, 2},     {0x01c8, 0x01c8, 1, 1},
    {0x01ca, 0x01ca, 1, 2},     {0x01cb, 0x01db, 2, 1},     {0x01de, 0x01ee, 2, 1},
    {0x01f1, 0x01f1, 1, 2},     {0x01f2, 0x01f4, 2, 1},     {0x01f8, 0x021e, 2, 1},
    {0x0222, 0x0232, 2, 1},     {0x0386, 0x0386, 1, 38},    {0x0388, 0x038a, 1, 37},
    {0x038c, 0x038c, 1, 64},    {0x038e, 0x038f, 1, 63},    {0x0391, 0x03a1, 1, 32},
    {0x03a3, 0x03ab, 1, 32},    {0x03c2, 0x03c2, 1, 1},     {0x03d8, 0x03ee, 2, 1},
    {0x0400, 0x040f, 1, 80},    {0x0410, 0x042f, 1, 32},    {0x0460, 0x0480, 2, 1},
    {0x048a, 0x04be, 2, 1},     {0x04c0, 0x04c0, 1, 15},    {0x04c1, 0x04cd, 2, 1},
    {0x04d0, 0x052e, 2, 1},     {0x0531, 0x0556, 1, 48},    {0x10a0, 0x10c5, 1, 7264},
    {0x1e00, 0x1e94, 2, 1},     {0x1e9e, 0x1e9e, 1, -7615}, {0x1ea0, 0x1efe, 2, 1},
    {0x2126, 0x2126, 1, -7517}, {0x212a, 0x212a, 1, -8383}, {0x212b, 0x212b, 1, -8262},
    {0x2160, 0x216f, 1, 16},    {0x24b6, 0x24cf, 1, 26},    {0xff21, 0xff3a, 1, 32},
};

char32_t folded(char32_t letter) {
  const auto* range = std::ranges::upper_bound(capitals, letter, {}, &Capitals::first);
  if (range == std::begin(capitals)) return letter;
  --range;
  const bool isCapital = letter <= range->last && (letter - range->first) % range->step == 0;
  return isCapital ? static_cast<char32_t>(static_cast<int>(letter) + range->shift) : letter;
}

/// How many bytes a letter that starts with `lead` takes; 0 if no letter starts so.
std::size_t lengthOf(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead < 0xc2) return 0;
  if (lead < 0xe0) return 2;
  if (lead < 0xf0) return 3;
  return lead < 0xf5 ? 4 : 0;
}

/// The letter that starts `text`, and how many bytes it takes; none unless it is well-formed UTF-8.
std::optional<std::pair<char32_t, std::size_t>> firstLetter(std::string_view text) {
  const auto byte = [&](std::size_t index) { return static_cast<unsigned char>(text[index]); };
  const std::size_t length = lengthOf(byte(0));
  if (length == 0 || length > text.size()) return std::nullopt;
  char32_t letter = length == 1 ? byte(0) : byte(0) & (0x7f >> length);
  for (std::size_t index = 1; index < length; ++index) {
    if ((byte(index) & 0xc0) != 0x80) return std::nullopt;
    letter = letter << 6 | (byte(index) & 0x3f);
  }
  constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (letter < smallest[length] || letter > 0x10ffff || (letter >= 0xd800 && letter < 0xe000))
    return std::nullopt;
  return std::pair{letter, length};
}

void append(std::string& text, char32_t letter) {
  const auto add = [&](char32_t bits) { text += static_cast<char>(bits); };
  if (letter < 0x80) {
    add(letter);
  } else if (letter < 0x800) {
    add(0xc0 | letter >> 6), add(0x80 | (letter & 0x3f));
  } else if (letter < 0x10000) {
    add(0xe0 | letter >> 12), add(0x80 | (letter >> 6 & 0x3f)), add(0x80 | (letter & 0x3f));
  } else {
    add(0xf0 | letter >> 18), add(0x80 | (letter >> 12 & 0x3f)), add(0x80 | (letter >> 6 & 0x3f));
    add(0x80 | (letter & 0x3f));
  }
}

}  // namespace

std::string foldCase(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  while (!text.empty()) {
    if (const auto letter = firstLetter(text)) {
      append(result, folded(letter->first));
      text.remove_prefix(letter->second);
    } else {
      result += text.front();
      text.remove_prefix(1);
    }
  }
  return result;
}

}  // namespace server
