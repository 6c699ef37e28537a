#include "platform/desktop/mixer_audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <future>
#include <optional>
#include <span>

#include "engine/base/log.hpp"
#include "engine/base/math.hpp"
#include "platform/desktop/sdl_subsystem.hpp"

namespace platform {
namespace {

using engine::Sound;
using engine::Voice;

constexpr int sampleRate = 44100;
constexpr int bufferFrames = 512;
constexpr int channelCount = 32;
/// A change of an effect's volume takes up to 8 ms: too short to hear, too long to click.
constexpr float gainStep = 1 / (0.008f * sampleRate * 2);
constexpr int musicFadeInMilliseconds = 50;
constexpr int musicFadeOutMilliseconds = 180;
/// Up to here the mix is left as it is; what a busy fight adds above is bent to stay below full scale.
constexpr float limiterKnee = 0.7f;

std::span<float> samples(void* bytes, int size) {
  return {static_cast<float*>(bytes), static_cast<std::size_t>(size) / sizeof(float)};
}

void limit(void*, Uint8* bytes, int size) {
  constexpr float room = 1 - limiterKnee;
  for (float& sample : samples(bytes, size)) {
    const float excess = std::abs(sample) - limiterKnee;
    if (excess > 0) sample = std::copysign(limiterKnee + room * std::tanh(excess / room), sample);
  }
}

/// One of the mixer's channels. The mixer changes volumes in jumps, which click, so the gain is applied here.
struct Channel {
  Voice voice = 0;
  std::atomic<float> target = 0;
  float gain = 0;                   ///< The sound thread's while the channel plays.
  std::atomic<bool> silent = true;  ///< Whether the gain has arrived at 0.

  static void applyGain(int, void* bytes, int size, void* self) {
    auto& channel = *static_cast<Channel*>(self);
    const float target = channel.target;
    for (float& sample : samples(bytes, size)) {
      channel.gain = engine::moveTowards(channel.gain, target, gainStep);
      sample *= channel.gain;
    }
    channel.silent = channel.gain == 0;
  }
};

/// The open sound device.
struct Output {
  Output() {
    if (Mix_OpenAudioDevice(sampleRate, AUDIO_F32SYS, 2, bufferFrames, nullptr, 0) != 0) {
      throw std::runtime_error(Mix_GetError());
    }
  }
  Output(const Output&) = delete;
  ~Output() { Mix_CloseAudio(); }
};

/// Sound files, each opened when it is first played. One that will not open is reported once.
template <class T, T* (*open)(const char*), void (*close)(T*)>
class Library {
 public:
  T* find(const Sound& sound) {
    const auto [entry, isNew] = opened_.try_emplace(sound.name, nullptr, close);
    if (isNew) {
      entry->second.reset(open(sound.file.c_str()));
      if (!entry->second) engine::log::error("Cannot play {}: {}", sound.file.string(), Mix_GetError());
    }
    return entry->second.get();
  }

 private:
  std::map<std::string, std::unique_ptr<T, void (*)(T*)>> opened_;
};

/// Plays through SDL_mixer: effects from memory, and one music at a time from its file.
class MixerAudio final : public engine::AudioDevice {
 public:
  MixerAudio() {
    Mix_AllocateChannels(channelCount);
    Mix_SetPostMix(limit, nullptr);
  }
  ~MixerAudio() override {
    if (musicStart_.valid()) musicStart_.wait();
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
  }

  Voice play(const Sound& sound, float volume, bool loop) override {
    const Voice voice = loop ? playMusic(sound) : playEffect(sound, volume);
    setVolume(voice, volume);
    return voice;
  }

  void stop(Voice voice) override {
    if (isMusic(voice)) stopMusic();
    if (const auto index = channelOf(voice)) {
      channels_[*index].voice = 0;
      channels_[*index].target = 0;
    }
  }

  void setVolume(Voice voice, float volume) override {
    volume = std::clamp(volume, 0.f, 1.f);
    if (isMusic(voice)) Mix_VolumeMusic(static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    if (const auto index = channelOf(voice)) channels_[*index].target = volume;
  }

  bool isPlaying(Voice voice) const override { return isMusic(voice) || channelOf(voice); }

 private:
  bool isMusic(Voice voice) const { return voice != 0 && voice == music_; }

  std::optional<int> channelOf(Voice voice) const {
    const auto index =
        static_cast<int>(std::ranges::find(channels_, voice, &Channel::voice) - channels_.begin());
    if (voice == 0 || index == channelCount || !Mix_Playing(index)) return std::nullopt;
    return index;
  }

  void freeStoppedChannels() {
    for (int index = 0; index < channelCount; ++index) {
      if (channels_[index].voice == 0 && channels_[index].silent) Mix_HaltChannel(index);
    }
  }

  Voice playEffect(const Sound& sound, float volume) {
    freeStoppedChannels();
    Mix_Chunk* chunk = effects_.find(sound);
    const int index = Mix_GroupAvailable(-1);
    if (!chunk || index < 0) return 0;  // Among so many sounds, one more would not be missed.
    Channel& channel = channels_[index];
    Mix_UnregisterAllEffects(index);
    channel.target = channel.gain = std::clamp(volume, 0.f, 1.f);
    channel.silent = false;
    Mix_RegisterEffect(index, Channel::applyGain, nullptr, &channel);
    Mix_PlayChannel(index, chunk, 0);
    return channel.voice = ++lastVoice_;
  }

  Voice playMusic(const Sound& sound) {
    stopMusic();
    Mix_Music* track = tracks_.find(sound);
    if (!track) return 0;
    // The mixer makes its caller wait until the last music has faded out, and no frame should.
    musicStart_ = std::async(std::launch::async, Mix_FadeInMusic, track, -1, musicFadeInMilliseconds);
    return music_ = ++lastVoice_;
  }

  void stopMusic() {
    if (music_ == 0) return;
    musicStart_.wait();
    Mix_FadeOutMusic(musicFadeOutMilliseconds);
    music_ = 0;
  }

  Output output_;
  Library<Mix_Chunk, Mix_LoadWAV, Mix_FreeChunk> effects_;
  Library<Mix_Music, Mix_LoadMUS, Mix_FreeMusic> tracks_;
  std::array<Channel, channelCount> channels_;
  std::future<int> musicStart_;
  Voice music_ = 0;
  Voice lastVoice_ = 0;
};

}  // namespace

std::unique_ptr<engine::AudioDevice> openAudio() try {
  // Kept even when no device opens: shutting it down would hold up the start by a tenth of a second.
  static const SdlSubsystem subsystem(SDL_INIT_AUDIO);
  return std::make_unique<MixerAudio>();
} catch (const std::runtime_error& failure) {
  engine::log::info("Playing without sound: {}", failure.what());
  return std::make_unique<engine::SilentAudio>();
}

}  // namespace platform
