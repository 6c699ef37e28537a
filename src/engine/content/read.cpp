/*
 * Converts a value into one kind of field per overload, and reports what does not fit through
 * `fail` on that value. Numbers and flags need the value alone, while colours, sprites, sounds and
 * templates are looked up through `reader.content`. The pointers stored for the last three refer
 * to things that the content keeps, so the field does not own them.
 */
#include "engine/content/read.hpp"

#include <fmt/format.h>

#include <limits>

#include "engine/content/color_names.hpp"
#include "engine/content/content.hpp"

namespace engine {
namespace {

template <class Integer>
Integer readInteger(const Value& value) {
  const double number = value.number();
  // The bound is taken from the minimum, a power of two that a double holds exactly; the largest
  // 64-bit integer would be rounded up. For `int`, 2147483647 passes, and both 2147483648 and
  // -2147483648 fail. NaN fails the first comparison and infinity the second, so the cast below
  // stays within range.
  if (number != std::floor(number) || std::abs(number) >= -double{std::numeric_limits<Integer>::min()}) {
    value.fail(fmt::format("'{}' is not a whole number in range", value.text()));
  }
  return static_cast<Integer>(number);
}

/// Reads a list of at least `fewest` numbers into the first of `parts`.
void readParts(const Value& value, std::size_t fewest, std::initializer_list<float*> parts) {
  const std::vector<Value>& items = value.items();
  if (items.size() < fewest || items.size() > parts.size()) {
    value.fail(fmt::format("expected {} numbers", parts.size()));
  }
  const auto* part = parts.begin();
  // Parts beyond the end of the list keep what they held: `[1, 2]` read into a `Vec3` leaves z as
  // it was.
  for (const Value& item : items) **part++ = static_cast<float>(item.number());
}

}  // namespace

void read(const Value& value, const Reader&, bool& out) { out = value.flag(); }
void read(const Value& value, const Reader&, int& out) { out = readInteger<int>(value); }
void read(const Value& value, const Reader&, std::int64_t& out) { out = readInteger<std::int64_t>(value); }
void read(const Value& value, const Reader&, float& out) { out = static_cast<float>(value.number()); }
void read(const Value& value, const Reader&, std::string& out) { out = value.isNull() ? "" : value.text(); }

void read(const Value& value, const Reader&, Vec2& out) {
  if (!value.isText()) return readParts(value, 2, {&out.x, &out.y});
  out = Vec2(static_cast<float>(value.number()));
}

void read(const Value& value, const Reader&, Vec3& out) {
  if (!value.isText()) return readParts(value, 2, {&out.x, &out.y, &out.z});
  out = Vec3(static_cast<float>(value.number()));
}

void read(const Value& value, const Reader& reader, Color& out) {
  // YAML takes an unquoted # after a space as the start of a comment, so such a colour arrives as
  // null.
  if (value.isNull()) value.fail("expected a colour; one that starts with # needs quotes");
  // Three numbers leave the alpha that `out` already had.
  if (!value.isText()) return readParts(value, 3, {&out.r, &out.g, &out.b, &out.a});
  const auto color = reader.content.colors().find(value.text());
  if (!color) value.fail(fmt::format("'{}' is not a colour", value.text()));
  out = *color;
}

// The index in this list is cast straight to the enum, so the names must stay in the order of the
// values of `Ease`: "back" becomes 4.
void read(const Value& value, const Reader&, Ease& out) {
  out = static_cast<Ease>(
      readChoice(value, {"linear", "smooth", "in", "out", "back", "elastic", "bounce", "step"}));
}

void read(const Value& value, const Reader& reader, const Sprite*& out) {
  out = value.isNull() ? nullptr : &reader.content.sprite(value.text(), value);
}

void read(const Value& value, const Reader& reader, const Sound*& out) {
  out = value.isNull() ? nullptr : &reader.content.sound(value.text(), value);
}

// The template is resolved here if it has not been yet, so its own errors surface while this field
// is read.
void read(const Value& value, const Reader& reader, const Blueprint*& out) {
  out = value.isNull() ? nullptr : &reader.content.blueprint(value.text(), value);
}

// Names must match exactly, including case.
std::size_t readChoice(const Value& value, const std::vector<std::string_view>& names) {
  const auto found = std::ranges::find(names, value.text());
  if (found == names.end())
    value.fail(fmt::format("'{}' is not one of {}", value.text(), fmt::join(names, ", ")));
  return static_cast<std::size_t>(found - names.begin());
}

}  // namespace engine
