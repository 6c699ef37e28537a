#pragma once

#include "engine/render/visual.hpp"

namespace engine {

struct Sheet;
struct Sprite;

/// A graphic that shows one sprite.
class SpriteGraphic : public Graphic {
 public:
  static void describe(Type<SpriteGraphic>& type);

  const Sprite* sprite = nullptr;
  /// What the sprite's black becomes; white makes a white silhouette.
  Color dark = Color::black();

 protected:
  Brush spriteBrush(Brush brush) const;
};

/// A sprite in the world, with its pivot at the object's position and 100 units of the art to one of the
/// world.
class SpriteRenderer : public SpriteGraphic {
 public:
  static void describe(Type<SpriteRenderer>& type);
  void draw(Painter& painter, Brush brush) const override;

  /// Repeats the sprite sideways across the whole view.
  bool repeat = false;
  /// The distance between repeats; the sprite's width if 0.
  float period = 0;
  /// Scrolls the picture inside its box, wrapping round; 1 is the whole box.
  Vec2 textureOffset{0};

 private:
  void drawAt(Painter& painter, Rect area, const Brush& brush) const;
};

/// A glow whose strength can be animated.
class Light final : public SpriteRenderer {
 public:
  static void describe(Type<Light>& type);
  void draw(Painter& painter, Brush brush) const override;

  float intensity = 1;
};

/// A cut-out character, made by a template's `rig` key. All under it is drawn as one thing at its depth, in
/// the order of the pieces, and takes its two tints.
class Rig final : public Visual {
 public:
  static void describe(Type<Rig>& type);
  void shade(Brush& brush) const override;

  /// Around the rest pose, in the world.
  Rect bounds() const;
  /// Whether those bounds are in the camera's view.
  bool isVisible() const;

  /// What the art's white and black become. With both white, the character flashes white.
  Color light;
  Color dark = Color::black();
  bool additive = false;

 private:
  const Sheet* art_ = nullptr;
};

/// The world rectangle that the sprites under an object cover as they are posed now: what a character's
/// figure fills, with what it wears and holds. Sprites that only add light, such as glows and trails, are
/// left out. Empty when nothing shows.
Rect figureBounds(const Object& object);

}  // namespace engine
