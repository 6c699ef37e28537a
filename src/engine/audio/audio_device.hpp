#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace engine {

/// A sound file under `assets/sound`, named without its ending: "ui/click".
struct Sound {
  std::string name;
  std::filesystem::path file;
};

/// One playing of a sound. 0 is none; a voice that has ended is ignored wherever it is passed.
using Voice = int;

/// What makes the sounds heard.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  /// Starts a sound at a volume from 0 to 1. A looping sound is music, and is streamed.
  virtual Voice play(const Sound& sound, float volume, bool loop) = 0;
  virtual void stop(Voice voice) = 0;
  virtual void setVolume(Voice voice, float volume) = 0;
  virtual bool isPlaying(Voice voice) const = 0;
};

/// The device of a machine without sound, and of play without a window. Effects end at once; it remembers
/// what would have been heard.
class SilentAudio final : public AudioDevice {
 public:
  struct Playing {
    std::string name;
    float volume;
  };

  Voice play(const Sound& sound, float volume, bool loop) override {
    ++timesPlayed[sound.name];
    last = {sound.name, volume};
    if (!loop) return 0;
    loops[++lastVoice_] = last;
    return lastVoice_;
  }
  void stop(Voice voice) override { loops.erase(voice); }
  void setVolume(Voice voice, float volume) override {
    if (isPlaying(voice)) loops[voice].volume = volume;
  }
  bool isPlaying(Voice voice) const override { return loops.contains(voice); }

  std::map<Voice, Playing> loops;
  std::map<std::string, int> timesPlayed;
  Playing last;

 private:
  Voice lastVoice_ = 0;
};

}  // namespace engine
