#pragma once

#include <optional>

#include "engine/audio/audio_device.hpp"
#include "engine/scene/component.hpp"

namespace engine {

/// One channel of sound: what it plays replaces what it was playing.
class AudioSource final : public Component {
 public:
  static void describe(Type<AudioSource>& type);

  /// Plays `clip`, if there is one.
  void play();
  /// Makes a sound the source's clip, and plays it.
  void play(const Sound* sound);
  void stop();
  bool isPlaying() const;

  /// A source whose volume was never set follows the world's `effectsVolume`.
  float volume() const;
  void setVolume(float volume);

  const Sound* clip = nullptr;
  /// For music. A loop ends when its source is disabled; an effect rings out.
  bool loop = false;

 private:
  void onEnable() override;
  void onDisable() override;

  bool playOnEnable_ = false;
  std::optional<float> volume_;
  Voice voice_ = 0;
};

}  // namespace engine
