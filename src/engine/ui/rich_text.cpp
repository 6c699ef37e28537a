/*
 * Turns a string into one Letter for each character or inline sprite. The parser walks the text
 * once and keeps a stack of open colours and another of open sizes; the tops of both are copied
 * into each letter as it is added. The stacks are independent, so tags of different kinds need not
 * close in nested order.
 */
#include "engine/ui/rich_text.hpp"

#include "engine/base/utf8.hpp"
#include "engine/content/color_names.hpp"

namespace engine {
namespace {

template <class T>
std::optional<T> top(const std::vector<T>& stack) {
  return stack.empty() ? std::nullopt : std::optional(stack.back());
}

class Parser {
 public:
  explicit Parser(const ColorNames& names) : names_(names) {}

  std::vector<Letter> parse(std::string_view text) {
    while (!text.empty()) {
      const auto close = text.starts_with('<') ? text.find('>') : text.npos;
      // When readTag refuses, only the `<` is taken as a character and reading goes on behind it,
      // so `<b>` comes out as three letters.
      if (close != text.npos && readTag(text.substr(1, close - 1))) {
        text.remove_prefix(close + 1);
      } else {
        letters_.push_back({takeCharacter(text), {}, top(colors_), top(sizes_)});
      }
    }
    return std::move(letters_);
  }

 private:
  bool readTag(std::string_view tag) {
    while (tag.ends_with(' ')) tag.remove_suffix(1);
    // A closing tag with nothing open is still swallowed.
    if (tag == "/color" || tag == "/size") {
      if (tag == "/color" && !colors_.empty()) colors_.pop_back();
      if (tag == "/size" && !sizes_.empty()) sizes_.pop_back();
      return true;
    }
    // Without a `=`, find gives npos and adding 1 wraps to 0, so the value is the whole tag.
    const std::string_view value = tag.substr(tag.find('=') + 1);
    if (tag.starts_with("color=")) {
      const auto color = names_.find(value);
      if (color) colors_.push_back(*color);
      return color.has_value();
    }
    constexpr double largest = 400;
    const auto number = parseNumber(value);
    // Checked before the casts below, as a negative number has no valid index.
    if (!number || *number < 0 || *number > largest) return false;
    if (tag.starts_with("size=")) {
      sizes_.push_back(static_cast<float>(*number));
    } else if (tag.starts_with("sprite=")) {
      // Inline sprites take the size of the tags around them but not the colour.
      letters_.push_back({0, static_cast<std::size_t>(*number), {}, top(sizes_)});
    } else {
      return false;
    }
    return true;
  }

  const ColorNames& names_;
  std::vector<Letter> letters_;
  std::vector<Color> colors_;
  std::vector<float> sizes_;
};

}  // namespace

std::vector<Letter> parseRichText(std::string_view text, const ColorNames& colors) {
  return Parser(colors).parse(text);
}

std::vector<Letter> parseLiteralText(std::string_view text) {
  std::vector<Letter> letters;
  for (const char32_t character : decodeUtf8(text)) letters.push_back({character});
  return letters;
}

}  // namespace engine
