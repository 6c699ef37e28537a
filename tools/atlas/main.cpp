// atlas-baker ART_FOLDER OUT_FOLDER: bakes one folder of SVG art into PNG pages and a JSON description.

#include <SDL_image.h>
#include <fmt/core.h>

#include <fstream>
#include <nlohmann/json.hpp>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include "shrink.hpp"
#include "svg_sheet.hpp"

namespace {

namespace fs = std::filesystem;
using atlas::Piece;
using nlohmann::json;

/// A page is cut down to what it uses. It may grow tall, since a rig that is split over two pages costs a
/// draw call for nearly every piece.
constexpr int narrowest = 1024, largestSide = 4096;
constexpr int bandHeight = 64;
/// Texels round each sprite that repeat its edge, so that tiles join and small mipmaps do not bleed.
constexpr int padding = 4;
/// Art this dense is shown much smaller than it is baked, and needs mipmaps.
constexpr double mipmapDensity = 1.5;
/// Pages are baked for 1920x1080, and again at two thirds of that for 1280x720, so that a smaller window
/// neither holds nor reads more texels than it shows. Sides are kept to a multiple of 12, which leaves whole
/// texels down to the smaller page's third mipmap level.
constexpr int sideStep = 12;
constexpr double smallerScale = 2.0 / 3.0;

struct Sprite {
  std::string name;
  Piece piece;
};

/// A box as the engine wants it: left, bottom, right and top, from the pivot, y up.
json fromPivot(const atlas::Box& box, const Piece& piece) {
  const auto [x, y] = piece.pivot;
  return {box.x - x, y - box.y - box.height, box.x + box.width - x, y - box.y};
}

void readArt(const fs::path& folder, std::vector<Sprite>& sprites, json& sheets) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == ".svg") files.push_back(entry.path());
  }
  std::ranges::sort(files);
  for (const fs::path& file : files) {
    const std::string name = file.lexically_relative(folder.parent_path()).replace_extension();
    try {
      for (Piece& piece : atlas::drawPieces(file)) {
        if (!piece.id.empty()) {
          sheets[name].push_back({{"name", piece.id},
                                  {"parent", piece.parent},
                                  {"x", piece.pivot[0]},
                                  {"y", -piece.pivot[1]},
                                  {"hidden", piece.hidden},
                                  {"additive", piece.additive}});
        }
        if (piece.pixels.data.empty()) continue;
        sprites.push_back({piece.id.empty() ? name : name + "/" + piece.id, std::move(piece)});
      }
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
  }
}

/// Packs what fits in that width. Gives the rectangles left over and the page's area, which are both best
/// small.
std::pair<long, long> packInto(int width, std::vector<stbrp_rect>& rects) {
  std::vector<stbrp_node> nodes(static_cast<std::size_t>(width));
  stbrp_context context;
  stbrp_init_target(&context, width, largestSide, nodes.data(), width);
  stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));
  long height = 0;
  for (const stbrp_rect& rect : rects) height = std::max<long>(height, rect.was_packed ? rect.y + rect.h : 0);
  return {std::ranges::count(rects, 0, &stbrp_rect::was_packed), width * height};
}

/// Takes from `waiting` the rectangles that fit on one more page, of the width that wastes least, and places
/// them.
std::vector<stbrp_rect> packPage(std::vector<stbrp_rect>& waiting) {
  std::vector<int> widths;
  for (int width = narrowest; width <= largestSide; width += 4 * padding) widths.push_back(width);
  packInto(std::ranges::min(widths, {}, [&](int width) { return packInto(width, waiting); }), waiting);
  std::vector<stbrp_rect> placed;
  std::ranges::copy_if(waiting, std::back_inserter(placed), &stbrp_rect::was_packed);
  if (placed.empty()) throw std::runtime_error("a picture is larger than a page; lower its density");
  std::erase_if(waiting, [](const stbrp_rect& rect) { return rect.was_packed; });
  return placed;
}

/// Saves a page as several files of `bandHeight` rows, which the game decodes side by side in little memory.
json saveBands(atlas::Pixels& page, const fs::path& stem) {
  json files = json::array();
  for (int top = 0; top < page.height; top += bandHeight) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> band(
        SDL_CreateRGBSurfaceWithFormatFrom(&page.at(0, top), page.width,
                                           std::min(bandHeight, page.height - top), 32, page.width * 4,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    const fs::path file = fmt::format("{}-{:02}.png", stem.string(), files.size());
    if (IMG_SavePNG(band.get(), file.c_str()) != 0) throw std::runtime_error(IMG_GetError());
    files.push_back(file.filename());
  }
  return files;
}

/// The rectangles of the ink that are worth drawing, as the engine wants them; none for all of it.
json inkParts(const Piece& piece) {
  json parts = json::array();
  const double unitX = piece.ink.width / piece.pixels.width, unitY = piece.ink.height / piece.pixels.height;
  // A part's own corners cost the software renderer about what drawing 20x20 units of the art does.
  constexpr double leastSparedUnits = 20 * 20;
  const double leastSpared = leastSparedUnits * piece.density * piece.density;
  for (const atlas::Box& part : atlas::inkParts(piece.pixels, padding, leastSpared)) {
    parts.push_back(fromPivot(
        {piece.ink.x + part.x * unitX, piece.ink.y + part.y * unitY, part.width * unitX, part.height * unitY},
        piece));
  }
  return parts;
}

void writePage(const std::vector<stbrp_rect>& placed, const std::vector<Sprite>& sprites,
               const fs::path& stem, json& description) {
  atlas::Pixels page;
  for (const stbrp_rect& rect : placed) {
    page.width = std::max(page.width, rect.x + rect.w);
    page.height = std::max(page.height, rect.y + rect.h);
  }
  const auto stepped = [](int side) { return (side + sideStep - 1) / sideStep * sideStep; };
  page.width = stepped(page.width);
  page.height = stepped(page.height);
  page.data.resize(static_cast<std::size_t>(page.width) * page.height);
  bool mipmaps = false;
  for (const stbrp_rect& rect : placed) {
    const auto& [name, piece] = sprites[static_cast<std::size_t>(rect.id)];
    const atlas::Pixels& own = piece.pixels;
    for (int y = 0; y < rect.h; ++y) {
      for (int x = 0; x < rect.w; ++x) {
        page.at(rect.x + x, rect.y + y) =
            own.at(std::clamp(x - padding, 0, own.width - 1), std::clamp(y - padding, 0, own.height - 1));
      }
    }
    const double left = rect.x + padding, top = rect.y + padding;
    description["sprites"][name] = {
        {"page", description["pages"].size()},
        {"box", fromPivot(piece.box, piece)},
        {"ink", fromPivot(piece.ink, piece)},
        {"uv",
         {left / page.width, (top + own.height) / page.height, (left + own.width) / page.width,
          top / page.height}},
        {"slice", {piece.slice[0], piece.slice[3], piece.slice[2], piece.slice[1]}},
        {"parts", inkParts(piece)}};
    mipmaps = mipmaps || piece.density >= mipmapDensity;
  }
  atlas::Pixels smaller = atlas::shrunkToTwoThirds(page);
  const auto size = [&](atlas::Pixels& pixels, double scale, const fs::path& bandStem) {
    // Each level of detail halves the padding, which must stay a texel wide.
    int levels = 1;
    while (mipmaps && padding * scale / (1 << levels) >= 1) ++levels;
    return json{{"scale", scale},
                {"width", pixels.width},
                {"height", pixels.height},
                {"levels", levels},
                {"bands", saveBands(pixels, bandStem)}};
  };
  description["pages"].push_back(
      {{"sizes", {size(page, 1, stem), size(smaller, smallerScale, stem.string() + "s")}}});
}

void bake(const fs::path& folder, const fs::path& out) {
  json description{{"pages", json::array()}, {"sprites", json::object()}, {"sheets", json::object()}};
  std::vector<Sprite> sprites;
  readArt(folder, sprites, description["sheets"]);

  // Sizes are rounded up to the padding, so that every sprite starts on a texel of the smallest mipmap.
  const auto padded = [](int size) { return (size + 3 * padding - 1) / padding * padding; };
  std::vector<stbrp_rect> waiting;
  for (const Sprite& sprite : sprites) {
    const atlas::Pixels& pixels = sprite.piece.pixels;
    waiting.push_back({static_cast<int>(waiting.size()), padded(pixels.width), padded(pixels.height)});
  }
  fs::create_directories(out);
  const std::string name = folder.filename();
  for (int page = 0; !waiting.empty(); ++page) {
    writePage(packPage(waiting), sprites, out / fmt::format("{}-{}", name, page), description);
  }
  if (!(std::ofstream(out / (name + ".json")) << description))
    throw std::runtime_error("can't write " + name + ".json");
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc != 3) throw std::runtime_error("usage: atlas-baker ART_FOLDER OUT_FOLDER");
    bake(argv[1], argv[2]);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
