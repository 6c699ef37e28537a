/*
 * Holds the keys that set an object itself, each with the function that applies it.
 * `isObjectProperty` and `readObjectProperty` use the same table, so a key is recognised exactly
 * when it can be set. Callers must ask the first before the second, because `at` throws on an
 * unknown key, and the reader must carry an object, which is dereferenced unchecked.
 */
#include "engine/content/object_properties.hpp"

#include <fmt/core.h>

#include <map>

#include "engine/content/type.hpp"
#include "engine/physics/layers.hpp"

namespace engine {
namespace {

// `start` matters where `read` leaves parts untouched: a scale of `[2, 3]` starts from 1 and so
// keeps a z of 1.
template <class T>
T get(const Value& value, const Reader& reader, T start = {}) {
  read(value, reader, start);
  return start;
}

/// A named place in the parent's box, `[x, y]` as shares of it, or `[left, bottom, right, top]` to stretch.
Rect readAnchors(const Value& value, const Reader& reader) {
  // A pair is a single point, so the rectangle has no extent and nothing stretches: `[.5, 1]`
  // means the same as "top".
  if (value.isList() && value.items().size() == 2) return Rect::around(get<Vec2>(value, reader), Vec2{0});
  if (value.isList()) {
    const auto [left, bottom, right, top] = get<std::array<float, 4>>(value, reader);
    return {{left, bottom}, {right, top}};
  }
  // Each rectangle is its lower left corner, then its upper right, with y growing upwards.
  // "stretch-top" therefore spans the full width along the upper edge.
  static const std::map<std::string_view, Rect> named{
      {"top-left", {{0, 1}, {0, 1}}},       {"top", {{.5, 1}, {.5, 1}}},
      {"top-right", {{1, 1}, {1, 1}}},      {"left", {{0, .5}, {0, .5}}},
      {"center", {{.5, .5}, {.5, .5}}},     {"right", {{1, .5}, {1, .5}}},
      {"bottom-left", {{0, 0}, {0, 0}}},    {"bottom", {{.5, 0}, {.5, 0}}},
      {"bottom-right", {{1, 0}, {1, 0}}},   {"stretch", {{0, 0}, {1, 1}}},
      {"stretch-top", {{0, 1}, {1, 1}}},    {"stretch-middle", {{0, .5}, {1, .5}}},
      {"stretch-bottom", {{0, 0}, {1, 0}}}, {"stretch-left", {{0, 0}, {0, 1}}},
      {"stretch-right", {{1, 0}, {1, 1}}}};
  const auto found = named.find(value.text());
  if (found == named.end()) value.fail(fmt::format("unknown anchor '{}'", value.text()));
  return found->second;
}

using Setter = void (*)(Object&, const Value&, const Reader&);

// The pivot reads the same forms as the anchor but keeps only the centre: "top-left" gives (0, 1),
// and "stretch" gives (.5, .5).
const std::map<std::string_view, Setter> setters{
    {"active", [](Object& o, const Value& v, const Reader&) { o.setActive(v.flag()); }},
    {"tag", [](Object& o, const Value& v, const Reader& r) { read(v, r, o.tag); }},
    {"layer",
     [](Object& o, const Value& v, const Reader& r) { o.layer = r.content.layers().index(v.text(), v); }},
    {"opacity", [](Object& o, const Value& v, const Reader& r) { read(v, r, o.opacity); }},
    {"order", [](Object& o, const Value& v, const Reader& r) { read(v, r, o.drawOrder); }},
    {"position", [](Object& o, const Value& v, const Reader& r) { o.setLocalPosition(get<Vec3>(v, r)); }},
    {"rotation",
     [](Object& o, const Value& v, const Reader& r) {
       // One number turns about z alone, so `90` becomes (0, 0, 90). Read as a `Vec3` it would
       // fill all three axes.
       o.setLocalRotation(v.isText() ? Vec3{0, 0, get<float>(v, r)} : get<Vec3>(v, r));
     }},
    {"scale", [](Object& o, const Value& v, const Reader& r) { o.setLocalScale(get(v, r, Vec3{1})); }},
    {"size", [](Object& o, const Value& v, const Reader& r) { o.setSize(get<Vec2>(v, r)); }},
    {"anchor", [](Object& o, const Value& v, const Reader& r) { o.setAnchors(readAnchors(v, r)); }},
    {"pivot", [](Object& o, const Value& v, const Reader& r) { o.setPivot(readAnchors(v, r).center()); }},
};

}  // namespace

bool isObjectProperty(std::string_view key) { return setters.contains(key); }

void readObjectProperty(const Value::Entry& property, const Reader& reader) {
  setters.at(property.key.text())(*reader.object, property.value, reader);
}

}  // namespace engine
