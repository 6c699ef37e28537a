#include "server/case_folding.hpp"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <stdexcept>

namespace server {
namespace {

/// Made once, before any thread shares it.
const icu::Normalizer2& folding() {
  static const icu::Normalizer2* const normalizer = [] {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* found = icu::Normalizer2::getNFKCCasefoldInstance(status);
    if (U_FAILURE(status)) throw std::runtime_error("the Unicode data for folding emails cannot be loaded");
    return found;
  }();
  return *normalizer;
}

/// Calls `visit` with each character of `text`, while it gives true; false at once if `text` is not UTF-8.
template <class Visit>
bool eachCharacter(std::string_view text, Visit visit) {
  const auto length = static_cast<std::int32_t>(text.size());
  for (std::int32_t index = 0; index < length;) {
    UChar32 character = 0;
    U8_NEXT(text.data(), index, length, character);
    if (character < 0 || !visit(character)) return false;
  }
  return true;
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
      return u_isUWhiteSpace(character) || u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
  }
}

}  // namespace

std::string foldCase(std::string_view text) {
  if (!eachCharacter(text, [](UChar32) { return true; }) || text.size() > INT32_MAX) return std::string(text);
  UErrorCode status = U_ZERO_ERROR;
  const icu::UnicodeString folded = folding().normalize(
      icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size()))),
      status);
  if (U_FAILURE(status)) throw std::runtime_error("an email cannot be folded");
  std::string result;
  folded.toUTF8String(result);
  return result;
}

bool isVisible(std::string_view text) {
  return text.size() <= INT32_MAX &&
         eachCharacter(text, [](UChar32 character) { return !isInvisible(character); });
}

std::string foldingVersion() {
  UVersionInfo version;
  u_getUnicodeVersion(version);
  char name[U_MAX_VERSION_STRING_LENGTH];
  u_versionToString(version, name);
  return name;
}

}  // namespace server
