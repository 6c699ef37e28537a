/*
 * Builds the strings that the battle display shows, from plain values and without any state of the
 * battle.
 */
#include "battle/hud/display_texts.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <locale>

#include "battle/waves/wave.hpp"
#include "core/dates.hpp"
#include "core/numbers.hpp"
#include "engine/base/utf8.hpp"

namespace battle {

// The word "All" replaces the number when the kind is `Wave::anyEnemy`. The space before the last
// placeholder stays even when nothing follows it.
std::string missionText(int kind, int kills, int needed) {
  return fmt::format("Kill {} Enemies: {}/{} {}", kind == Wave::anyEnemy ? "All" : std::to_string(kind),
                     kills, needed, kills == needed ? "Complete!" : "");
}

std::string clockText(int seconds) { return core::minutesText(seconds, ":"); }

std::string healthText(float health, float fullHealth) {
  // A blow can take more than was left, so health of -40 reads as 0.
  return fmt::format("HP: {}/{}", core::compact(std::max(health, 0.f)), core::compact(fullHealth));
}

std::string upperCase(const std::string& text) {
  // Built once, on the first call. The constructor throws if the system does not know this locale
  // name.
  static const std::locale unicode("C.UTF-8");
  // Decoded first because a letter may take several bytes in UTF-8, and capitalising byte by byte
  // would miss or damage it.
  std::u32string letters = engine::decodeUtf8(text);
  for (char32_t& letter : letters) letter = std::toupper(static_cast<wchar_t>(letter), unicode);
  return engine::encodeUtf8(letters);
}

}  // namespace battle
