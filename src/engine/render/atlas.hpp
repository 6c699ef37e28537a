#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/math.hpp"

namespace engine {

/// One baked picture of many sprites, with premultiplied alpha, in several sizes for different windows.
struct AtlasPage {
  struct Size {
    float scale;  ///< Of the largest, which is sharp at 1920x1080.
    int width, height;
    int levels;                                ///< Of detail, for mipmaps.
    std::vector<std::filesystem::path> bands;  ///< Its files, from the top rows down.
  };

  /// The smallest that is sharp at that scale of the largest.
  const Size& sizeFor(float scale) const;

  std::vector<Size> sizes;  ///< From the largest down. Texture coordinates are the same in each.
  /// The count of the last scene that asked for it to be loaded ahead of need.
  int wantedByScene = -1;
};

/// A picture in an atlas. Its rectangles are in the art's units, from its pivot.
struct Sprite {
  static constexpr float unitsPerWorldUnit = 100;

  bool sliced() const { return slice != Rect{}; }

  std::string name;
  AtlasPage* page;
  Rect box;
  Rect ink;    ///< The part of the box that is not clear.
  Rect uv;     ///< The texture coordinates of the ink's two corners.
  Rect slice;  ///< The borders of a nine-slice: left and bottom in `min`, right and top in `max`.
  /// Rectangles of the box that hold all its ink, so that what is clear between them is not drawn; none when
  /// the ink fills most of its own rectangle.
  std::vector<Rect> parts;
};

/// The pieces of one art file, in drawing order.
struct Sheet {
  struct Piece {
    std::string name;
    std::string parent;
    Vec2 pivot;
    const Sprite* sprite;  ///< None for a bone.
    bool hidden;
    bool additive;
  };

  std::vector<Piece> pieces;
  Rect bounds;  ///< Of the pieces that show at rest.
};

/// What the atlas baker made. Only the descriptions are read here; the renderer loads the pictures.
class Atlases {
 public:
  explicit Atlases(std::filesystem::path folder) : folder_(std::move(folder)) {}

  /// Null if there is none of that name.
  const Sprite* findSprite(std::string_view name);
  const Sheet* findSheet(std::string_view name);

  /// Runs `work`, and has the pages of the sprites that it finds loaded now rather than when first drawn.
  void preload(const std::function<void()>& work);
  /// Lets the pages of the scene before go.
  void beginScene() { ++scene_; }
  int scene() const { return scene_; }
  const std::deque<AtlasPage>& pages() const { return pages_; }

 private:
  void readAtlasOf(std::string_view name);

  std::filesystem::path folder_;
  std::set<std::string, std::less<>> read_;
  std::deque<AtlasPage> pages_;
  std::map<std::string, Sprite, std::less<>> sprites_;
  std::map<std::string, Sheet, std::less<>> sheets_;
  int scene_ = 0;
  bool preloading_ = false;
};

}  // namespace engine
