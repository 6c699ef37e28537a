/*
 * Hands out inactive copies of templates and makes more when none is free. Taking a copy restores
 * the template's local transform and leaves it inactive, so the caller can place it before
 * activation runs its components. A component at the end fills pools ahead of need.
 */
#include "engine/scene/pool.hpp"

#include "engine/content/type.hpp"
#include "engine/render/atlas.hpp"
#include "engine/scene/world.hpp"

namespace engine {

Object& Pool::spawn(std::string_view name, Object* parent) {
  Object& object = take(name, parent);
  object.setActive(true);
  return object;
}

Object& Pool::spawn(std::string_view name, Vec3 position) {
  Object& object = take(name, nullptr);
  object.setPosition(position);
  object.setActive(true);
  return object;
}

void Pool::despawn(Object& object) {
  object.setActive(false);
  object.attachTo(nullptr);
}

void Pool::reserve(std::string_view name, int count) {
  std::vector<Copy>& all = copies(name);
  while (std::ssize(all) < count) all.push_back(make(name));
}

std::vector<Pool::Copy>& Pool::copies(std::string_view name) {
  auto found = copies_.find(name);
  if (found == copies_.end()) found = copies_.emplace(name, std::vector<Copy>{}).first;
  // Drops copies whose object is gone, so the callers can use each remaining reference without a
  // check.
  std::erase_if(found->second, [](const Copy& copy) { return !copy.object; });
  return found->second;
}

Pool::Copy Pool::make(std::string_view name) {
  // Folder "fx" and name "spark" give "fx/spark"; without a folder the name stands alone.
  const std::string path = (folder_.empty() ? "" : folder_ + "/") + std::string(name);
  Object& object = world_.instantiateInactive(world_.content().blueprint(path));
  // The transform is noted while it is still the template's, for `take` to put back after each
  // use.
  return {object, object.localPosition(), object.localRotation(), object.localScale()};
}

Object& Pool::take(std::string_view name, Object* parent) {
  std::vector<Copy>& all = copies(name);
  // Asks for the object's own flag, so a copy in use under an inactive parent isn't taken for a
  // free one.
  auto free = std::ranges::find_if(all, [](const Copy& copy) { return !copy.object->active(); });
  if (free == all.end()) free = all.insert(free, make(name));
  Object& object = *free->object;
  object.attachTo(parent);
  object.setLocalPosition(free->position);
  object.setLocalRotation(free->rotation);
  object.setLocalScale(free->scale);
  return object;
}

namespace {

/// Fills pools while its scene loads, so that nothing is made or loaded in the middle of a fight.
class Preload final : public Component {
 public:
  static void describe(Type<Preload>& type) { type.field("templates", &Preload::templates_); }

 private:
  // Runs on inactive objects too, so the blueprints are requested even if the pools are never
  // filled.
  void onLoad() override {
    for (const auto& [path, count] : templates_) world().content().blueprint(path);
  }
  void onCreate() override {
    world().content().atlases().preload([this] {
      for (const auto& [path, count] : templates_) {
        // "fx/spark" fills "spark" in pool "fx". Without a slash the pool is "", and `npos + 1`
        // wraps to 0, which keeps the whole name.
        const auto slash = path.rfind('/');
        world().pool(slash == path.npos ? "" : path.substr(0, slash)).reserve(path.substr(slash + 1), count);
      }
    });
  }

  Named<int> templates_;  ///< How many copies of each.
};
REGISTER_COMPONENT(Preload);

}  // namespace
}  // namespace engine
