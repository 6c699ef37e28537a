#pragma once

#include <string>
#include <string_view>

namespace server {

/// The email as accounts are found by it, so that all the ways of typing one address are one: Unicode's full
/// case folding and its compatibility normalisation, as its NFKC_Casefold does. "Straße@Example.org" is
/// "strasse@example.org", a composed "é" is an "e" with a combining accent, a fullwidth "Ａ" is an "a", and
/// what cannot be seen is dropped. Text that is not UTF-8 stays as it is.
std::string foldCase(std::string_view text);

/// Whether it is UTF-8 that holds nothing which cannot be seen: no control, no format character (such as a
/// zero-width space or joiner), no space of any width, no other character that is ignored when shown.
bool isVisible(std::string_view text);

/// The version of Unicode that `foldCase` follows, such as "15.0".
std::string foldingVersion();

}  // namespace server
