#pragma once

#include <vector>

#include "engine/base/curve.hpp"
#include "engine/render/visual.hpp"

namespace engine {

struct Sprite;

/// Emits short-lived sprites. A `Vec2` here is a range that each particle draws from, unless it says
/// otherwise.
class ParticleSystem final : public Graphic {
 public:
  static void describe(Type<ParticleSystem>& type);
  void draw(Painter& painter, Brush brush) const override;

  /// Starts emitting, with the burst; living particles go on.
  void play();
  /// Stops emitting.
  void stop() { emitting_ = false; }
  void clear() { particles_.clear(); }
  /// Emitting, or with particles still alive.
  bool isPlaying() const { return emitting_ || !particles_.empty(); }

 private:
  struct Particle {
    Vec2 position, velocity;
    Vec2 unit;  ///< The emitter's scale when it was born; x is negative if that was mirrored.
    float age, life, size, angle, spin, phase;
    const Sprite* sprite;
  };

  void onLoad() override;
  void onEnable() override;
  void onDisable() override;
  void onLateUpdate() override;
  void simulate(float seconds);
  void emit();
  float roll(Vec2 range) const;

  std::vector<const Sprite*> sprites_;
  bool playOnEnable_ = true;
  int burst_ = 0;         ///< Emitted at once by `play`.
  float rate_ = 0;        ///< Emitted each second.
  float duration_ = 0;    ///< Of the steady emission; 0 is for ever.
  bool prewarm_ = false;  ///< Starts as if it had been running for a while.
  bool local_ = false;    ///< Particles move with the emitter rather than staying in the world.
  bool unscaled_ = false;
  Vec2 area_{0};    ///< Width and height of the box that they are born in.
  Vec2 radius_{0};  ///< How far along its direction a particle starts.
  Vec2 life_{1}, speed_{0}, angle_{0, 360}, size_{1}, rotation_{0}, spin_{0};
  Vec2 gravity_{0};  ///< An acceleration, x and y.
  float drag_ = 0;
  Vec2 sway_{0};        ///< Reach and period of a wander from side to side.
  bool align_ = false;  ///< Turns each sprite to its direction of travel.
  Vec2 stretch_{1};     ///< Scales of the sprite's width and height.
  Curve sizeOverLife_{{{0, 1}}};
  Curve alphaOverLife_{{{0.5f, 1}, {1, 0}}};
  Gradient colorOverLife_{{{0, Color::white()}}};

  std::vector<Particle> particles_;
  bool emitting_ = false;
  bool starting_ = false;
  float emitted_ = 0;  ///< Seconds since `play`.
  float owed_ = 0;     ///< The fraction of a particle that the rate has built up.
};

}  // namespace engine
