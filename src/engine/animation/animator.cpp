/*
 * Moves an object tree by sampling one track per channel and writing the results to the nodes.
 * `onLoad` ties the channels to nodes, `start` chooses a clip, and `onAnimate` advances the time,
 * takes the pose and then fires events. `bindings_`, the channels and the tracks of every clip
 * share one index, so their order must stay the same. Both a write and an event may start another
 * clip or disable the animator, so the loops compare `plays_` with the count they began with and
 * stop when it has changed.
 */
#include "engine/animation/animator.hpp"

#include "engine/animation/clip.hpp"
#include "engine/audio/audio_device.hpp"
#include "engine/base/log.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/image.hpp"

namespace engine {

REGISTER_COMPONENT(Animator);

namespace {

Vec3 with(Vec3 vector, int axis, float value) {
  vector[axis] = value;
  return vector;
}

float& colorPart(Graphic& graphic, Property property) {
  return property == Property::red     ? graphic.color.r
         : property == Property::green ? graphic.color.g
                                       : graphic.color.b;
}

}  // namespace

void Animator::describe(Type<Animator>& type) {
  type.field("clips", &Animator::clips_)
      .field("initial", &Animator::initial_)
      .field("speed", &Animator::speed)
      .field("unscaled", &Animator::unscaled_)
      .field("events", &Animator::events_)
      .method("play", [](Animator& animator, std::string_view clip) { animator.play(clip); });
}

void Animator::onLoad() {
  if (!clips_) throw ContentError(object().path() + ": an Animator needs clips");
  for (const Channel& channel : clips_->channels) bindings_.push_back(bind(channel));
  if (!initial_.empty() && !clips_->find(initial_)) {
    throw ContentError(fmt::format("{}: there is no clip '{}'", object().path(), initial_));
  }
  // Calls are checked at load, before any clip reaches them; with `events_` off they never fire
  // and need no check.
  for (const Clip& clip : clips_->clips) {
    for (const Clip::Event& event : clip.events) {
      if (events_ && event.call) event.call->check(object());
    }
  }
}

Animator::Binding Animator::bind(const Channel& channel) const {
  const std::string& name = channel.node.text();
  Object* node = name == "." ? &object() : object().findChild(name);
  if (!node) channel.node.fail(fmt::format("'{}' has no '{}' to animate", object().path(), name));
  Binding binding{node};
  const auto need = [&](auto* graphic) -> auto& {
    if (!graphic) channel.node.fail(fmt::format("'{}' has nothing that this key could change", node->path()));
    binding.graphic = graphic;
    return *graphic;
  };
  switch (channel.property) {
    case Property::x:
    case Property::y:
      // Position keys are offsets, so `rest` stays 0: a base of 3 and a key of 0.5 write 3.5.
      binding.base = node->localPosition()[channel.property == Property::y];
      break;
    case Property::rot:
    case Property::turn:
      binding.base = node->localRotation()[channel.property == Property::rot ? 2 : 1];
      break;
    case Property::sx:
    case Property::sy:
      binding.base = node->localScale()[channel.property == Property::sy];
      // Scale keys are factors: with a base of 2, a key of 1.5 writes 3, and 1 leaves the
      // template's size.
      binding.rest = 1;
      break;
    case Property::alpha:
      binding.rest = node->opacity;
      break;
    case Property::red:
    case Property::green:
    case Property::blue:
      binding.rest = colorPart(need(node->find<Graphic>()), channel.property);
      break;
    case Property::fill:
      binding.rest = need(node->find<Image>()).fill;
      break;
    case Property::sprite:
      binding.restSprite = need(node->find<SpriteGraphic>()).sprite;
      // Sprite keys are indexes from 0 up, so -1 is free to mean the sprite found here.
      binding.rest = -1;
      break;
    case Property::active:
      binding.rest = node->active() ? 1 : 0;
      break;
  }
  // `pose` writes only differences from `value`, so this must match what the nodes show at load.
  binding.value = binding.rest;
  return binding;
}

void Animator::write(const Binding& binding, const Channel& channel) const {
  Object* node = binding.object;
  if (!node) return;
  const float value = binding.value;
  const Property property = channel.property;
  switch (property) {
    case Property::x:
    case Property::y:
      return node->setLocalPosition(
          with(node->localPosition(), property == Property::y, binding.base + value));
    case Property::rot:
    case Property::turn:
      return node->setLocalRotation(
          with(node->localRotation(), property == Property::rot ? 2 : 1, binding.base + value));
    case Property::sx:
    case Property::sy:
      return node->setLocalScale(with(node->localScale(), property == Property::sy, binding.base * value));
    case Property::alpha:
      node->opacity = value;
      return;
    case Property::red:
    case Property::green:
    case Property::blue:
      colorPart(*binding.graphic, property) = value;
      return;
    case Property::fill:
      static_cast<Image&>(*binding.graphic).fill = value;
      return;
    case Property::sprite:
      static_cast<SpriteGraphic&>(*binding.graphic).sprite =
          value < 0 ? binding.restSprite : clips_->sprites[static_cast<std::size_t>(value)];
      return;
    case Property::active:
      return node->setActive(value != 0);
  }
}

void Animator::onEnable() {
  if (clip_) return;  // Played while it was inactive.
  if (!initial_.empty()) return play(initial_);
  fadeLeft_ = 0;
  pose(0);
}

void Animator::play(std::string_view name, float normalizedTime) { start(name, normalizedTime, false); }

void Animator::playBackwards(std::string_view name) { start(name, 0, true); }

void Animator::start(std::string_view name, float normalizedTime, bool backwards) {
  const Clip* clip = clips_->find(name);
  if (!clip) return log::error("{} has no clip '{}'", object().path(), name);
  // A clip that has not been seen yet leaves nothing to fade from.
  const bool seen = clip_ && running() && (time_ > 0 || fadeLeft_ > 0);
  fadeLeft_ = seen ? clip->fade : 0;
  // Taken from the values last shown, even in mid-fade, so a clip that cuts a fade short starts
  // without a jump.
  for (Binding& binding : bindings_) binding.fadeFrom = binding.value;
  clip_ = clip;
  time_ = std::clamp(normalizedTime, 0.f, 1.f) * clip->length;
  // Events before the starting point are skipped, while one right on it is still to fire.
  const auto next = std::ranges::lower_bound(clip->events, time_, {}, &Clip::Event::time);
  nextEvent_ = static_cast<std::size_t>(next - clip->events.begin());
  ended_ = false;
  backwards_ = backwards;
  // Counted before the pose, so that a caller still inside its own loop sees the change, and this
  // pose notices only later plays.
  ++plays_;
  pose(time_);
}

std::string_view Animator::current() const { return clip_ ? std::string_view(clip_->name) : ""; }

float Animator::normalizedTime() const { return clip_ ? time_ / clip_->length : 0; }

/// Writes only what changes, so code may set a property for as long as no clip moves it.
void Animator::pose(float time) {
  const int play = plays_;
  const Clip* clip = clip_;
  // Only the sampling is reversed: 0.25 s into a clip of 1 s shows the pose of 0.75 s, while
  // `time_` still rises.
  if (clip && backwards_) time = clip->length - time;
  const float fading = clip && fadeLeft_ > 0 ? fadeLeft_ / clip->fade : 0;
  for (std::size_t i = 0; i < bindings_.size() && play == plays_; ++i) {
    Binding& binding = bindings_[i];
    const Channel& channel = clips_->channels[i];
    float value = clip ? clip->tracks[i].sample(time, binding.rest) : binding.rest;
    if (fading > 0 && channel.property < Property::sprite) {
      const float gap = binding.fadeFrom - value;
      // Rotation fades the short way round: from 350 to 10 the gap is -20 and not 340, so halfway
      // it stands at 0.
      value += fading * (channel.property == Property::rot ? std::remainder(gap, 360.f) : gap);
    }
    if (std::exchange(binding.value, value) != value) write(binding, channel);
  }
}

void Animator::onAnimate() {
  if (!clip_ || ended_) return;
  const Clip& clip = *clip_;
  const float seconds = (unscaled_ || clip.unscaled ? Time::step : time().delta) * speed;
  if (seconds <= 0) return;
  const int play = plays_;
  const float end = clip.length - Time::tolerance;
  time_ += seconds;
  // A clip that ends is not posed again, so its last pose must carry no remainder of a fade.
  fadeLeft_ = !clip.loop && time_ >= end ? 0 : std::max(0.f, fadeLeft_ - seconds);
  pose(clip.loop ? std::fmod(time_, clip.length) : std::min(time_, clip.length));
  if (play != plays_ || !clip_) return;

  // A step may span several passes: with a length of 1 and a time of 2.5, events fire for two
  // whole passes and then up to 0.5.
  while (fireEvents(time_) && time_ >= end) {
    if (!clip.loop) {
      time_ = clip.length;
      // Set before `next` starts, since `start` clears it for the new clip.
      ended_ = true;
      if (!clip.next.empty()) this->play(clip.next);
      return;
    }
    // `end` lies a little before the length, so the difference can fall below 0. Staying above 0
    // also tells `start` that this clip has been seen.
    time_ = std::max(Time::tolerance, time_ - clip.length);
    nextEvent_ = 0;
  }
}

/// False if an event replaced the clip or switched the animator off.
bool Animator::fireEvents(float upTo) {
  const int play = plays_;
  const std::vector<Clip::Event>& events = clip_->events;
  while (events_ && nextEvent_ < events.size() && events[nextEvent_].time <= upTo + Time::tolerance) {
    // The index moves on before the call, because the call may start a clip and set the index for
    // that one.
    const Clip::Event& event = events[nextEvent_++];
    if (event.sound) world().audio().play(*event.sound, world().effectsVolume, false);
    if (event.call) (*event.call)(object());
    if (play != plays_ || !clip_) return false;
  }
  return true;
}

}  // namespace engine
