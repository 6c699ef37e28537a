#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/object.hpp"

namespace engine {

/// Reuses the objects made from the templates of one folder. An object is free while it is inactive; all go
/// with their scene.
class Pool {
 public:
  Pool(World& world, std::string folder) : world_(world), folder_(std::move(folder)) {}

  /// Activates a free copy of the template, or a new one, with the template's transform under `parent`.
  Object& spawn(std::string_view name, Object* parent = nullptr);
  /// The same, placed in the world before it is activated.
  Object& spawn(std::string_view name, Vec3 position);
  /// Gives an object back: deactivates it and takes it off its parent.
  static void despawn(Object& object);
  /// Makes copies ahead of need, until there are `count`.
  void reserve(std::string_view name, int count);

 private:
  struct Copy {
    Ref<Object> object;
    Vec3 position, rotation, scale;  ///< As the template gives them.
  };

  std::vector<Copy>& copies(std::string_view name);
  Copy make(std::string_view name);
  Object& take(std::string_view name, Object* parent);

  World& world_;
  std::string folder_;
  std::map<std::string, std::vector<Copy>, std::less<>> copies_;
};

}  // namespace engine
