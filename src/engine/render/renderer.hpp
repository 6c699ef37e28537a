#pragma once

#include <filesystem>
#include <map>

#include "engine/render/atlas.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/glyph_cache.hpp"

namespace engine {

class Atlases;
class World;

/// Draws a world with OpenGL ES 3, in the context that is current for as long as this lives.
class Renderer {
 public:
  Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  ~Renderer();

  void draw(const World& world);
  /// Writes the frame that was drawn last to a PNG file; throws if it can't.
  void save(const std::filesystem::path& file) const;
  /// Waits until the frame has been drawn, for timing it.
  static void finish();
  int drawCalls() const { return static_cast<int>(list_.batches().size()); }

 private:
  void loadPages(const Atlases& atlases);
  void resetGlyphs(int side);
  void uploadGlyphs();
  void submit();

  DrawList list_;
  GlyphCache glyphs_;
  struct Texture {
    unsigned name;
    const AtlasPage::Size* size;  ///< Which of the page's sizes it holds.
  };
  std::map<const AtlasPage*, Texture> textures_;
  int scene_ = -1;
  unsigned program_, glyphTexture_ = 0, vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
};

}  // namespace engine
