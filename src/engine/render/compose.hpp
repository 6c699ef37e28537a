#pragma once

namespace engine {

class DrawList;
class GlyphCache;
class World;

/// Fills a draw list with the world as it stands: what the camera sees from far to near, then the canvases.
void compose(const World& world, DrawList& list, GlyphCache& glyphs);

}  // namespace engine
