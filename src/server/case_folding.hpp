#pragma once

#include <string>
#include <string_view>

namespace server {

/// The text with its capitals made small, as Unicode's simple case folding does, so that two spellings of one
/// email that differ only in case are one: "Ü@example.org" is "ü@example.org". It covers the scripts that
/// addresses are written in, Latin, Greek, Cyrillic, Armenian and Georgian, and the fullwidth forms; other
/// letters stay as they are, and so does anything that is not UTF-8.
std::string foldCase(std::string_view text);

}  // namespace server
