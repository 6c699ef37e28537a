/*
 * Folds emails to one spelling with ICU and tells whether a text holds anything unseen. Both go
 * through `decoded`, which gives the UTF-16 that ICU works on, or none for malformed bytes:
 * `foldCase` then hands the text back unchanged, while `isVisible` says no.
 */
#include "server/case_folding.hpp"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/ustring.h>

#include <optional>
#include <stdexcept>

namespace server {
namespace {

/// Made once, before any thread shares it.
const icu::Normalizer2& folding() {
  // ICU owns the instance, so it must not be deleted. If the lookup throws, the next call tries
  // again.
  static const icu::Normalizer2* const normalizer = [] {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* found = icu::Normalizer2::getNFKCCasefoldInstance(status);
    if (U_FAILURE(status)) throw std::runtime_error("the Unicode data for folding emails cannot be loaded");
    return found;
  }();
  return *normalizer;
}

/// The text in UTF-16, or none if it is not UTF-8.
std::optional<icu::UnicodeString> decoded(std::string_view text) {
  // ICU counts in 32 bits; the cast below would garble a larger size.
  if (text.size() > INT32_MAX) return std::nullopt;
  const char* const bytes = text.data();  // NOLINT(bugprone-suspicious-stringview-data-usage): with its size
  const auto size = static_cast<std::int32_t>(text.size());
  std::int32_t length = 0;
  UErrorCode status = U_ZERO_ERROR;
  // With no room to write, this only measures, so an overflow is the expected result: "Straße", 7
  // bytes, gives a length of 6.
  u_strFromUTF8(nullptr, 0, &length, bytes, size, &status);
  if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) return std::nullopt;
  icu::UnicodeString result;
  // ICU does nothing when handed a status that already failed.
  status = U_ZERO_ERROR;
  u_strFromUTF8(result.getBuffer(length), length, &length, bytes, size, &status);
  // Needed on failure too: the string stays locked until its buffer is released.
  result.releaseBuffer(U_SUCCESS(status) ? length : 0);
  if (U_FAILURE(status)) return std::nullopt;
  return result;
}

bool isInvisible(UChar32 character) {
  switch (u_charType(character)) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_SPACE_SEPARATOR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
      return true;
    default:
      // Catches what the category misses: U+3164, a Hangul filler, counts as a letter yet shows
      // nothing.
      return u_isUWhiteSpace(character) || u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
  }
}

}  // namespace

std::string foldCase(std::string_view text) {
  const std::optional<icu::UnicodeString> letters = decoded(text);
  if (!letters) return std::string(text);
  UErrorCode status = U_ZERO_ERROR;
  const icu::UnicodeString folded = folding().normalize(*letters, status);
  if (U_FAILURE(status)) throw std::runtime_error("an email cannot be folded");
  std::string result;
  folded.toUTF8String(result);
  return result;
}

bool isVisible(std::string_view text) {
  const std::optional<icu::UnicodeString> letters = decoded(text);
  if (!letters) return false;
  // Steps by whole characters, two units for one above U+FFFF, whose halves alone would pass as
  // visible. Empty text passes.
  for (std::int32_t index = 0; index < letters->length(); index = letters->moveIndex32(index, 1)) {
    if (isInvisible(letters->char32At(index))) return false;
  }
  return true;
}

std::string foldingVersion() {
  UVersionInfo version;
  u_getUnicodeVersion(version);
  char name[U_MAX_VERSION_STRING_LENGTH];
  u_versionToString(version, name);
  return name;
}

}  // namespace server
