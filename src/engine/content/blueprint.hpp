#pragma once

#include <string>
#include <vector>

#include "engine/content/value.hpp"

namespace engine {

class Content;
struct TypeInfo;

/// A template or a scene with its `from`, `with`, `repeat` and `rig` worked out: the prototype that objects
/// are copied from. docs/content.md describes the files.
struct Blueprint {
  struct Part {
    const TypeInfo* type;
    std::vector<Value::Entry> fields;
  };

  /// Works out the file `source`, with `arguments` for its `params`.
  static Blueprint resolve(Content& content, const Value& source, const Value& arguments = {});

  std::string name;
  std::vector<Value::Entry> properties;  ///< Of the object itself: position, tag and so on.
  std::vector<Part> components;
  std::vector<Blueprint> children;
  int pieceOrder = -1;  ///< For a piece of a rig, its place in the drawing order.
};

}  // namespace engine
