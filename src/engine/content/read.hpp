#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/curve.hpp"
#include "engine/base/math.hpp"
#include "engine/content/value.hpp"

// How each kind of field is read from the content. Another kind needs only another overload of `read`.
namespace engine {

class Content;
class Object;
struct Blueprint;
struct Sound;
struct Sprite;

/// What names in a value are looked up in.
struct Reader {
  Content& content;
  Object* object = nullptr;  ///< The object whose component is being read; none for a record.
};

void read(const Value& value, const Reader& reader, bool& out);
void read(const Value& value, const Reader& reader, int& out);
void read(const Value& value, const Reader& reader, std::int64_t& out);
void read(const Value& value, const Reader& reader, float& out);
void read(const Value& value, const Reader& reader, std::string& out);
/// `[x, y]`, or one number for both. As a range: `[low, high]`.
void read(const Value& value, const Reader& reader, Vec2& out);
/// `[x, y, z]`, `[x, y]` (z stays), or one number for all three.
void read(const Value& value, const Reader& reader, Vec3& out);
/// A name from `data/palette`, "#rrggbb", "#rrggbbaa", or `[r, g, b, a]` from 0 to 1.
void read(const Value& value, const Reader& reader, Color& out);
void read(const Value& value, const Reader& reader, Ease& out);
void read(const Value& value, const Reader& reader, const Sprite*& out);
void read(const Value& value, const Reader& reader, const Sound*& out);
/// The path of a template.
void read(const Value& value, const Reader& reader, const Blueprint*& out);

/// The index of the value among `names`, which must hold it.
std::size_t readChoice(const Value& value, const std::vector<std::string_view>& names);

/// An enum is read by name when a function `enumNames(E)` beside it lists the names from the value 0 up.
using EnumNames = std::vector<std::string_view>;
template <class E>
requires std::is_enum_v<E>
void read(const Value& value, const Reader&, E& out) {
  if constexpr (requires { enumNames(out); }) {
    out = static_cast<E>(readChoice(value, enumNames(out)));
  } else {
    out = static_cast<E>(value.number());
  }
}

template <class T>
void read(const Value& value, const Reader& reader, std::optional<T>& out) {
  out.reset();
  if (!value.isNull()) read(value, reader, out.emplace());
}

/// A list, or one item alone.
template <class T>
void read(const Value& value, const Reader& reader, std::vector<T>& out) {
  out.clear();
  if (value.isText() || value.isMap()) return read(value, reader, out.emplace_back());
  out.reserve(value.items().size());
  for (const Value& item : value.items()) read(item, reader, out.emplace_back());
}

template <class T, std::size_t N>
void read(const Value& value, const Reader& reader, std::array<T, N>& out) {
  if (value.items().size() != N) value.fail("expected a list of " + std::to_string(N));
  for (std::size_t i = 0; i < N; ++i) read(value.items()[i], reader, out[i]);
}

/// A map, in the file's order.
template <class T>
using Named = std::vector<std::pair<std::string, T>>;
template <class T>
void read(const Value& value, const Reader& reader, Named<T>& out) {
  out.clear();
  for (const auto& [key, item] : value.entries())
    read(item, reader, out.emplace_back(key.text(), T{}).second);
}

/// `{time: value, ...}`, or a list of values spread evenly from 0 to 1, or one value.
template <class T>
void read(const Value& value, const Reader& reader, Keyed<T>& out) {
  out.keys.clear();
  const auto add = [&](double time, const Value& item) {
    if (time < out.end()) item.fail("keys must be in order of time");
    out.keys.push_back({static_cast<float>(time), {}});
    read(item, reader, out.keys.back().value);
  };
  if (value.isText()) return add(0, value);
  if (value.isMap()) {
    for (const auto& [time, item] : value.entries()) add(time.number(), item);
    return;
  }
  const double gaps = std::max(1.0, static_cast<double>(value.items().size()) - 1);
  for (const Value& item : value.items()) add(static_cast<double>(out.keys.size()) / gaps, item);
}

}  // namespace engine
