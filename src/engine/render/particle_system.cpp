/*
 * Emits sprites with randomly drawn properties, moves them in each late update and draws the
 * living ones. `play` only sets flags; the next late update emits the burst, prewarms if asked,
 * and then simulates its own step. Particles that aren't local are kept in world space, placed by
 * the emitter's matrix at birth, and `draw` takes the emitter's present matrix out again so that
 * they don't follow it.
 */
#include "engine/render/particle_system.hpp"

#include "engine/content/type.hpp"
#include "engine/render/atlas.hpp"
#include "engine/scene/world.hpp"

namespace engine {

REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::describe(Type<ParticleSystem>& type) {
  using P = ParticleSystem;
  type.extends<Graphic>();
  type.field("sprite", &P::sprites_)
      .field("playOnEnable", &P::playOnEnable_)
      .field("unscaled", &P::unscaled_);
  type.field("burst", &P::burst_).field("rate", &P::rate_).field("duration", &P::duration_);
  type.field("prewarm", &P::prewarm_).field("local", &P::local_);
  type.field("area", &P::area_).field("radius", &P::radius_).field("life", &P::life_);
  type.field("speed", &P::speed_).field("angle", &P::angle_).field("size", &P::size_);
  type.field("rotation", &P::rotation_).field("spin", &P::spin_).field("align", &P::align_);
  type.field("gravity", &P::gravity_).field("drag", &P::drag_).field("sway", &P::sway_);
  type.field("stretch", &P::stretch_).field("sizeOverLife", &P::sizeOverLife_);
  type.field("alphaOverLife", &P::alphaOverLife_).field("colorOverLife", &P::colorOverLife_);
  type.method("play", &P::play).method("stop", &P::stop);
}

void ParticleSystem::onLoad() {
  // `emit` picks from this list for each particle, so it must hold at least one.
  if (sprites_.empty()) throw ContentError(object().path() + ": a ParticleSystem needs a sprite");
}

void ParticleSystem::onEnable() {
  if (playOnEnable_) play();
}

void ParticleSystem::onDisable() {
  stop();
  clear();
}

// The burst waits for the late update, by when whoever spawned the emitter has put it in its place.
void ParticleSystem::play() {
  emitting_ = starting_ = true;
  emitted_ = owed_ = 0;
}

void ParticleSystem::onLateUpdate() {
  // The order of the test matters: after a `stop` that comes before this update, the burst is
  // dropped.
  if (emitting_ && std::exchange(starting_, false)) {
    for (int i = 0; i < burst_; ++i) emit();
    constexpr float stride = 0.1f;
    // Runs ahead by the upper end of the life range, so a life of up to 2 seconds takes about 20
    // steps. These steps count towards the duration as well.
    for (float ahead = 0; prewarm_ && ahead < life_.y; ahead += stride) simulate(stride);
  }
  simulate(unscaled_ ? Time::step : time().delta);
}

void ParticleSystem::simulate(float seconds) {
  if (emitting_) {
    // The remainder is carried over: at a rate of 6 and steps of 0.25 seconds, 1.5 are owed, one
    // is emitted and 0.5 stays, so the next step emits two.
    for (owed_ += rate_ * seconds; owed_ >= 1; --owed_) emit();
    emitted_ += seconds;
    // Without a rate, emission ends after the first step, and only the burst lives on.
    emitting_ = rate_ > 0 && (duration_ <= 0 || emitted_ < duration_);
  }
  // With drag and time not negative this stays above 0 and at most 1, so a long step slows a
  // particle but can't turn it back. Drag 2 over 0.5 seconds keeps half.
  const float kept = 1 / (1 + drag_ * seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity = (particle.velocity + gravity_ * particle.unit * seconds) * kept;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  // Survivors have an age below their life, so `draw` never divides by a life of 0.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

float ParticleSystem::roll(Vec2 range) const { return world().cosmeticRandom().range(range.x, range.y); }

void ParticleSystem::emit() {
  const Matrix space = local_ ? Matrix{} : object().matrix();
  // The determinant is negative when one axis is flipped. The lengths below lose that sign, so it
  // is put back on the x of `unit`.
  const bool mirrored = space.x.x * space.y.y < space.x.y * space.y.x;
  const Vec2 heading = direction(roll(angle_));
  const Vec2 spot{roll({-0.5f, 0.5f}), roll({-0.5f, 0.5f})};
  particles_.push_back({.position = space.project(spot * area_ + heading * roll(radius_)),
                        .velocity = space.vector({heading * roll(speed_), 0}),
                        .unit = {length(space.x) * (mirrored ? -1.f : 1.f), length(space.y)},
                        .age = 0,
                        .life = roll(life_),
                        .size = roll(size_),
                        .angle = roll(rotation_),
                        .spin = roll(spin_),
                        .phase = roll({0, 360}),
                        .sprite = world().cosmeticRandom().pick(sprites_)});
}

void ParticleSystem::draw(Painter& painter, Brush brush) const {
  if (particles_.empty()) return;
  brush = tinted(brush);
  const Matrix view = local_ ? brush.matrix : brush.matrix * object().matrix().inverse();
  const Color tint = brush.light;
  for (const Particle& particle : particles_) {
    const float share = particle.age / particle.life;
    const Vec2 scale =
        stretch_ * particle.unit * particle.size * sizeOverLife_(share) / Sprite::unitsPerWorldUnit;
    const bool mirrored = particle.unit.x < 0;
    float angle = mirrored ? -particle.angle : particle.angle;
    // A mirrored sprite has a negative x scale, so its own x axis points backwards; the half turn
    // makes it face its travel again.
    if (align_)
      angle += degrees(std::atan2(particle.velocity.y, particle.velocity.x)) + (mirrored ? 180.f : 0.f);
    Vec2 position = particle.position;
    // Shifts only the drawn position, never the stored one. With phase 0 and a period of 2
    // seconds, an age of 0.5 gives 90 degrees, which is the full reach.
    if (sway_.y > 0)
      position.x += sway_.x * particle.unit.x * direction(particle.phase + 360 * particle.age / sway_.y).y;

    const Vec2 turn = direction(angle);
    brush.matrix =
        view * Matrix{Vec3{turn, 0} * scale.x, Vec3{-turn.y, turn.x, 0} * scale.y, {0, 0, 1}, {position, 0}};
    brush.light = tint * colorOverLife_(share);
    brush.light.a *= alphaOverLife_(share);
    painter.sprite(*particle.sprite, particle.sprite->box, brush);
  }
}

}  // namespace engine
