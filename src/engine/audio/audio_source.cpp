/*
 * Plays one sound at a time through the world's audio device. The voice that the device hands back
 * is kept for later stops and volume changes, and 0 stands for none.
 */
#include "engine/audio/audio_source.hpp"

#include "engine/content/type.hpp"
#include "engine/scene/world.hpp"

namespace engine {

REGISTER_COMPONENT(AudioSource);

void AudioSource::describe(Type<AudioSource>& type) {
  type.field("clip", &AudioSource::clip)
      .field("loop", &AudioSource::loop)
      .field("playOnEnable", &AudioSource::playOnEnable_)
      .method("play", [](AudioSource& source) { source.play(); })
      .method("stop", &AudioSource::stop);
}

void AudioSource::play() {
  stop();
  if (clip) voice_ = world().audio().play(*clip, volume(), loop);
}

void AudioSource::play(const Sound* sound) {
  clip = sound;
  play();
}

// The voice is cleared as it is passed on, so a second stop passes 0, which the device ignores.
void AudioSource::stop() { world().audio().stop(std::exchange(voice_, 0)); }

bool AudioSource::isPlaying() const { return world().audio().isPlaying(voice_); }

float AudioSource::volume() const { return volume_.value_or(world().effectsVolume); }

void AudioSource::setVolume(float volume) {
  // Kept even while nothing plays, so later sounds start with it.
  volume_ = std::clamp(volume, 0.f, 1.f);
  world().audio().setVolume(voice_, *volume_);
}

void AudioSource::onEnable() {
  if (playOnEnable_) play();
}

void AudioSource::onDisable() {
  if (loop) stop();
}

}  // namespace engine
