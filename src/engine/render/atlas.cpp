/*
 * Finds sprites and sheets by name, reading an atlas's description from disk the first time one of
 * its names is asked for. The part of a name before its first slash picks the JSON file. A lookup
 * first lets that file fill the shared tables of pages, sprites and sheets, then searches them.
 * Sprites point at pages and sheet pieces at sprites, so entries must stay where they are once
 * read.
 */
#include "engine/render/atlas.hpp"

#include <fstream>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

Rect toRect(const nlohmann::json& json) {
  const auto [left, bottom, right, top] = json.get<std::array<float, 4>>();
  return {{left, bottom}, {right, top}};
}

}  // namespace

const AtlasPage::Size& AtlasPage::sizeFor(float scale) const {
  // A window a shade larger than a size's own still takes it, rather than twice the texels.
  constexpr float tolerance = 0.02f;
  // The largest size stands if none is sharp enough. There must be at least one.
  auto chosen = sizes.begin();
  for (auto size = sizes.begin(); size != sizes.end(); ++size) {
    // Sizes run downwards, so the last to pass is the smallest: of 1, 0.5 and 0.25, a scale of
    // 0.51 takes 0.5, since 0.52 reaches it and 0.27 does not.
    if (size->scale + tolerance >= scale) chosen = size;
  }
  return *chosen;
}

const Sprite* Atlases::findSprite(std::string_view name) {
  readAtlasOf(name);
  const auto found = sprites_.find(name);
  if (found == sprites_.end()) return nullptr;
  // Lookups outside `preload` leave the page's mark as it was.
  if (preloading_) found->second.page->wantedByScene = scene_;
  return &found->second;
}

void Atlases::preload(const std::function<void()>& work) {
  preloading_ = true;
  work();
  preloading_ = false;
}

const Sheet* Atlases::findSheet(std::string_view name) {
  readAtlasOf(name);
  const auto found = sheets_.find(name);
  return found == sheets_.end() ? nullptr : &found->second;
}

void Atlases::readAtlasOf(std::string_view name) {
  const std::string_view atlas = name.substr(0, name.find('/'));
  if (read_.contains(atlas)) return;
  // Noted before the file is opened, so an atlas without a file is looked for only once.
  read_.emplace(atlas);
  std::ifstream file(folder_ / (std::string(atlas) + ".json"));
  if (!file) return;
  const nlohmann::json json = nlohmann::json::parse(file);

  // Page numbers start from 0 in each file: with 3 pages already held, page 1 becomes `pages_[4]`.
  const std::size_t firstPage = pages_.size();
  for (const auto& page : json.at("pages")) {
    AtlasPage& added = pages_.emplace_back();
    for (const auto& size : page.at("sizes")) {
      AtlasPage::Size& own = added.sizes.emplace_back(
          AtlasPage::Size{size.at("scale"), size.at("width"), size.at("height"), size.at("levels"), {}});
      for (const auto& band : size.at("bands")) own.bands.push_back(folder_ / band.get<std::string>());
    }
  }
  for (const auto& [key, sprite] : json.at("sprites").items()) {
    sprites_[key] = {key,
                     &pages_[firstPage + sprite.at("page").get<std::size_t>()],
                     toRect(sprite.at("box")),
                     toRect(sprite.at("ink")),
                     toRect(sprite.at("uv")),
                     toRect(sprite.at("slice")),
                     {}};
    for (const auto& part : sprite.at("parts")) sprites_[key].parts.push_back(toRect(part));
  }
  // Sheets must follow the sprites, because their pieces look them up by sheet and piece name.
  for (const auto& [key, pieces] : json.at("sheets").items()) {
    Sheet& sheet = sheets_[key];
    for (const auto& piece : pieces) {
      const auto sprite = sprites_.find(key + "/" + piece.at("name").get<std::string>());
      const Sheet::Piece& added =
          sheet.pieces.emplace_back(Sheet::Piece{piece.at("name"),
                                                 piece.at("parent"),
                                                 {piece.at("x").get<float>(), piece.at("y").get<float>()},
                                                 sprite == sprites_.end() ? nullptr : &sprite->second,
                                                 piece.at("hidden"),
                                                 piece.at("additive")});
      // Bones and hidden pieces stay in the list but do not widen the bounds.
      if (!added.sprite || added.hidden) continue;
      sheet.bounds = sheet.bounds.including(added.pivot + added.sprite->ink.min)
                         .including(added.pivot + added.sprite->ink.max);
    }
  }
}

}  // namespace engine
