#pragma once

#include "engine/content/read.hpp"

namespace engine {

/// Whether a key of a template sets the object itself rather than naming a component.
bool isObjectProperty(std::string_view key);

/// Sets one such property on `reader.object`.
void readObjectProperty(const Value::Entry& property, const Reader& reader);

}  // namespace engine
