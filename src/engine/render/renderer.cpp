#include "engine/render/renderer.hpp"

#include <GLES3/gl3.h>
#include <SDL_image.h>
#include <malloc.h>

#include <set>

#include "engine/base/log.hpp"
#include "engine/content/content.hpp"
#include "engine/render/atlas.hpp"
#include "engine/render/compose.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/world.hpp"

namespace engine {
namespace {

constexpr const char* vertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexLight;
layout(location = 3) in vec3 vertexDark;
uniform vec2 screen;
out vec2 uv;
flat out vec4 light;
flat out vec3 dark;
void main() {
  uv = vertexUv;
  light = vertexLight;
  dark = vertexDark;
  gl_Position = vec4(position / screen * 2.0 - 1.0, 0.0, 1.0);
})";

// Pages are loaded at the size that they are shown at, so the mipmaps serve only what is drawn smaller.
constexpr const char* fragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D atlas;
in vec2 uv;
flat in vec4 light;
flat in vec3 dark;
out vec4 color;
void main() {
  vec4 texel = texture(atlas, uv);
  color = vec4(texel.rgb * light.rgb + (texel.a - texel.rgb) * dark, texel.a * light.a);
})";

GLuint linkProgram() {
  const GLuint program = glCreateProgram();
  for (const auto& [kind, source] :
       {std::pair{GL_VERTEX_SHADER, vertexShader}, {GL_FRAGMENT_SHADER, fragmentShader}}) {
    const GLuint shader = glCreateShader(static_cast<GLenum>(kind));
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
  }
  glLinkProgram(program);
  GLint linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return program;
  std::array<char, 512> reason{};
  glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
  throw std::runtime_error(std::string("the graphics driver refused the sprite shader: ") + reason.data());
}

/// OpenGL takes offsets into its buffers as pointers.
const void* asOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

}  // namespace

Renderer::Renderer() : program_(linkProgram()) {
  // Left to itself, the allocator learns to keep blocks of a texture's size for ever after they are freed.
  constexpr int smallestReturnedBlock = 1200 * 1024;
  mallopt(M_MMAP_THRESHOLD, smallestReturnedBlock);
  IMG_Init(IMG_INIT_PNG);
  glUseProgram(program_);
  glEnable(GL_BLEND);
  // Premultiplied. The screen is cleared opaque, and this keeps it so.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);

  resetGlyphs(glyphs_.side());

  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  const auto attribute = [](GLuint index, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(Vertex), asOffset(offset));
  };
  attribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
  attribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
  attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, light));
  attribute(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, dark));
}

Renderer::~Renderer() {
  for (const auto& [page, texture] : textures_) glDeleteTextures(1, &texture.name);
  glDeleteTextures(1, &glyphTexture_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteBuffers(1, &indexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
  glDeleteProgram(program_);
}

void Renderer::draw(const World& world) {
  compose(world, list_, glyphs_);
  // Glyphs of screens long gone are the first to go; only if one frame's own do not fit does the cache grow.
  constexpr int largestSide = 4096;
  for (int side = glyphs_.side(); glyphs_.full() && side <= largestSide; side *= 2) {
    resetGlyphs(side);
    compose(world, list_, glyphs_);
  }
  loadPages(world.content().atlases());
  uploadGlyphs();
  submit();
}

/// Holds the pages that the scene has preloaded or drawn, and lets the others go when the scene changes. Each
/// is loaded in the smallest of its sizes that is sharp in this window.
void Renderer::loadPages(const Atlases& atlases) {
  // Cameras show a fixed height, and canvases fit their reference inside the screen, so the height alone says
  // how densely the art is shown. The largest size is sharp at 1080 rows.
  constexpr float largestRows = 1080;
  const float scale = list_.screen().y / largestRows;
  std::set<const AtlasPage*> needed;
  for (const DrawList::Batch& batch : list_.batches()) {
    if (batch.page) needed.insert(batch.page);
  }
  for (const AtlasPage& page : atlases.pages()) {
    if (page.wantedByScene == atlases.scene()) needed.insert(&page);
  }
  if (std::exchange(scene_, atlases.scene()) != atlases.scene()) {
    std::erase_if(textures_, [&](const auto& loaded) {
      if (!needed.contains(loaded.first)) glDeleteTextures(1, &loaded.second.name);
      return !needed.contains(loaded.first);
    });
  }

  for (const AtlasPage* page : needed) {
    const AtlasPage::Size& size = page->sizeFor(scale);
    const auto loaded = textures_.find(page);
    if (loaded != textures_.end() && loaded->second.size == &size) continue;
    if (loaded != textures_.end()) glDeleteTextures(1, &loaded->second.name);
    textures_[page] = {loadTexture(size), &size};
  }
}

void Renderer::resetGlyphs(int side) {
  glyphs_ = GlyphCache(side);
  glDeleteTextures(1, &glyphTexture_);
  glyphTexture_ = makeTexture(GL_R8, side, side, 1);
  // Coverage in every channel is premultiplied white.
  for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
    glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
  }
}

void Renderer::uploadGlyphs() {
  const auto [first, last] = glyphs_.takeChangedRows();
  if (first >= last) return;
  glBindTexture(GL_TEXTURE_2D, glyphTexture_);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, glyphs_.side(), last - first, GL_RED, GL_UNSIGNED_BYTE,
                  glyphs_.pixels().data() + std::ptrdiff_t{first} * glyphs_.side());
}

void Renderer::submit() {
  const Vec2 screen = list_.screen();
  const Color background = list_.background();
  glViewport(0, 0, static_cast<GLsizei>(screen.x), static_cast<GLsizei>(screen.y));
  glUniform2f(glGetUniformLocation(program_, "screen"), screen.x, screen.y);
  glClearColor(background.r, background.g, background.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);

  std::vector<std::uint32_t> indices;
  for (const auto& batch : list_.batches())
    indices.insert(indices.end(), batch.indices.begin(), batch.indices.end());
  const auto fill = [](GLenum buffer, const auto& items) {
    glBufferData(buffer, static_cast<GLsizeiptr>(std::span(items).size_bytes()), items.data(),
                 GL_STREAM_DRAW);
  };
  fill(GL_ARRAY_BUFFER, list_.vertices());
  fill(GL_ELEMENT_ARRAY_BUFFER, indices);

  std::size_t offset = 0;
  for (const DrawList::Batch& batch : list_.batches()) {
    glBindTexture(GL_TEXTURE_2D, batch.page ? textures_.at(batch.page).name : glyphTexture_);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_INT,
                   asOffset(offset));
    offset += std::span(batch.indices).size_bytes();
  }
}

void Renderer::finish() { glFinish(); }

void Renderer::save(const std::filesystem::path& file) const {
  const int width = static_cast<int>(list_.screen().x), height = static_cast<int>(list_.screen().y);
  const Surface picture(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  if (!picture) throw std::runtime_error(SDL_GetError());
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture->pixels);
  const auto row = [&](int y) {
    return static_cast<char*>(picture->pixels) + std::ptrdiff_t{y} * picture->pitch;
  };
  for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
  if (IMG_SavePNG(picture.get(), file.c_str()) != 0) {
    throw std::runtime_error(fmt::format("can't write {}: {}", file.string(), IMG_GetError()));
  }
}

}  // namespace engine
