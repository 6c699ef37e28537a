/*
 * Loads an atlas page, stored as horizontal bands, into one OpenGL texture. Worker threads decode
 * the bands and compute their smaller levels, while the calling thread, which must hold the GL
 * context, uploads them from top to bottom. A queue of futures links the two and keeps the bands
 * in page order, whichever is decoded first.
 */
#include "engine/render/texture.hpp"

#include <SDL_image.h>

#include <deque>
#include <future>

#include "engine/base/log.hpp"

namespace engine {
namespace {

// Bounds both the decoding threads and the decoded bands that wait in memory.
constexpr std::size_t bandsAtOnce = 8;

Surface halved(const SDL_Surface& whole) {
  Surface half(SDL_CreateRGBSurfaceWithFormat(0, whole.w / 2, whole.h / 2, 32, SDL_PIXELFORMAT_RGBA32),
               SDL_FreeSurface);
  // Steps by width and not by pitch, so it counts on rows without padding, as the upload does.
  const auto row = [](const SDL_Surface& of, int y) {
    return static_cast<std::uint32_t*>(of.pixels) + std::ptrdiff_t{y} * of.w;
  };
  // Of each of the four bytes at once.
  const auto mean = [](std::uint32_t a, std::uint32_t b) { return (a | b) - ((a ^ b) >> 1 & 0x7f7f7f7f); };
  for (int y = 0; y < half->h; ++y) {
    const std::uint32_t *upper = row(whole, 2 * y), *lower = row(whole, 2 * y + 1);
    for (int x = 0; x < half->w; ++x, upper += 2, lower += 2) {
      // The mean rounds up: bytes 3 and 4 give 7 - 3 = 4. The mask drops the bit that the shift
      // brings in from the neighbouring byte.
      row(*half, y)[x] = mean(mean(upper[0], upper[1]), mean(lower[0], lower[1]));
    }
  }
  return half;
}

/// One band at each level of detail; none if the file is not what the baker writes.
std::vector<Surface> decode(const std::filesystem::path& file, int levels) {
  std::vector<Surface> band;
  Surface full(IMG_Load(file.c_str()), SDL_FreeSurface);
  // Halving and upload both take four bytes per pixel in this order, so any other format counts as
  // unreadable.
  if (!full || full->format->format != SDL_PIXELFORMAT_RGBA32) return band;
  band.push_back(std::move(full));
  while (std::ssize(band) < levels) band.push_back(halved(*band.back()));
  return band;
}

}  // namespace

GLuint makeTexture(GLenum format, int width, int height, int levels) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexStorage2D(GL_TEXTURE_2D, levels, format, width, height);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

GLuint loadTexture(const AtlasPage::Size& page) {
  const int levels = page.levels;
  std::deque<std::future<std::vector<Surface>>> decoding;
  auto next = page.bands.begin();
  const auto decodeAhead = [&] {
    for (; next != page.bands.end() && decoding.size() < bandsAtOnce; ++next) {
      decoding.push_back(std::async(std::launch::async, decode, *next, levels));
    }
  };
  decodeAhead();
  const GLuint texture = makeTexture(GL_RGBA8, page.width, page.height, levels);
  // Popping makes room before the refill: of 20 bands, 8 start at once and the ninth once the
  // first is uploaded.
  for (int top = 0; !decoding.empty(); decoding.pop_front(), decodeAhead()) {
    const std::vector<Surface> band = decoding.front().get();
    if (band.empty()) {
      log::error("can't load the atlas of {}", page.bands.front().string());
      break;
    }
    // Bands meet at each level only if their tops divide evenly: a top of 256 becomes 64 at level
    // 2.
    for (int level = 0; const Surface& rows : band) {
      glTexSubImage2D(GL_TEXTURE_2D, level, 0, top >> level, rows->w, rows->h, GL_RGBA, GL_UNSIGNED_BYTE,
                      rows->pixels);
      ++level;
    }
    top += band.front()->h;
  }
  return texture;
}

}  // namespace engine
