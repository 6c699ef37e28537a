/*
 * Keeps the one map of component types by name and resolves names from content to fields, methods
 * and scene objects. `add` fills the map and `find` answers from it. Lookups of fields and methods
 * climb the `base` pointers, so an entry of a derived type hides its base's entry of the same
 * name.
 */
#include "engine/content/type.hpp"

#include <fmt/core.h>

namespace engine {
namespace {

// Built on first use, so a registration that runs during static initialization finds the map
// ready, whatever the order of the source files.
std::map<std::string, const TypeInfo*, std::less<>>& registry() {
  static std::map<std::string, const TypeInfo*, std::less<>> types;
  return types;
}

}  // namespace

const Method* TypeInfo::findMethod(std::string_view method) const {
  if (const auto found = methods.find(method); found != methods.end()) return &found->second;
  return base ? base->findMethod(method) : nullptr;
}

// The target goes up the chain unchanged: for a component it must be a `Component*`, which each
// type's reader casts to its own class.
void TypeInfo::readField(const Value::Entry& entry, const Reader& reader, void* target) const {
  for (const TypeInfo* type = this; type; type = type->base) {
    const auto found = type->fields.find(entry.key.text());
    if (found != type->fields.end()) return found->second(entry.value, reader, target);
  }
  entry.key.fail(fmt::format("{} has no field '{}'", name.empty() ? "the record" : name, entry.key.text()));
}

const TypeInfo* TypeInfo::find(std::string_view name) {
  const auto found = registry().find(name);
  return found == registry().end() ? nullptr : found->second;
}

void TypeInfo::add(TypeInfo& type, std::string name, std::unique_ptr<Component> (*create)()) {
  type.name = std::move(name);
  type.create = create;
  if (!registry().emplace(type.name, &type).second) {
    throw std::logic_error("two components are registered as " + type.name);
  }
}

Object& readObject(const Value& value, const Reader& reader, bool (*fits)(const Object&)) {
  if (!reader.object) value.fail("a record can't name scene objects");
  Object* found = reader.object->findNearest(value.text(), fits);
  if (found) return *found;
  // The second search, by name alone, only chooses the message.
  value.fail(fmt::format(fmt::runtime(reader.object->findNearest(value.text())
                                          ? "the object '{}' lacks the component that this field needs"
                                          : "there is no object '{}'"),
                         value.text()));
}

}  // namespace engine
