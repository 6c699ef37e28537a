/*
 * Registers the component and lets content set its one field.
 */
#include "engine/render/depth.hpp"

#include "engine/content/type.hpp"

namespace engine {

REGISTER_COMPONENT(Depth);

void Depth::describe(Type<Depth>& type) { type.field("offset", &Depth::offset); }

}  // namespace engine
