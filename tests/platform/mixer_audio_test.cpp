/*
 * Plays a generated sound through SDL's disk, dummy and missing drivers. The first test inspects
 * the samples that were written to a file, the others the state of the voices and the kind of
 * player returned.
 */
#include "platform/desktop/mixer_audio.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/storage/files.hpp"
#include "support/temporary_folder.hpp"

namespace platform {
namespace {

using namespace std::chrono_literals;

/// A minute of a mono WAV that swells for 0.05 s and then stays at half of full scale: any jump in it is
/// ours.
std::string plateau() {
  std::string bytes;
  // Appends the low bytes of the number, which gives WAV's byte order on a little-endian machine.
  const auto put = [&](int value, int size) { bytes.append(reinterpret_cast<const char*>(&value), size); };
  constexpr int frames = 44100 * 60;
  bytes += "RIFF", put(36 + frames * 2, 4), bytes += "WAVEfmt ", put(16, 4), put(1, 2), put(1, 2);
  put(44100, 4), put(88200, 4), put(2, 2), put(16, 2), bytes += "data", put(frames * 2, 4);
  // The swell gains 8 a frame and reaches 16384 after 2048 frames, about 0.05 s.
  for (int frame = 0; frame < frames; ++frame) put(std::min(frame * 8, 16384), 2);
  return bytes;
}

}  // namespace

TEST(MixerAudio, ALoudMixDoesNotClipAndAStopDoesNotClick) {
  const support::TemporaryFolder folder;
  const engine::Sound sound{"plateau", folder / "plateau.wav"};
  replaceFile(sound.file, plateau());
  // SDL reads these variables when it opens the device, so they are set before openAudio().
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", (folder / "heard.raw").c_str(), 1);
  {
    const auto audio = openAudio();
    // The plateaus add up to 0.5 + 0.5 + 0.25 = 1.25 of full scale, which would clip if merely
    // summed.
    const engine::Voice voices[] = {audio->play(sound, 1, false), audio->play(sound, 1, false),
                                    audio->play(sound, 0.5f, false)};
    std::this_thread::sleep_for(300ms);
    for (const engine::Voice voice : voices) {
      EXPECT_TRUE(audio->isPlaying(voice));
      audio->stop(voice);
      EXPECT_FALSE(audio->isPlaying(voice));
    }
    // The voices already count as stopped; the wait lets their ending reach the file, and the
    // block's end closes the player before the file is read.
    std::this_thread::sleep_for(200ms);
  }
  const std::string bytes = readFile(folder / "heard.raw").value();
  std::vector<float> heard(bytes.size() / sizeof(float));
  std::memcpy(heard.data(), bytes.data(), heard.size() * sizeof(float));
  float peak = 0, jump = 0;
  for (std::size_t i = 1; i < heard.size(); ++i) {
    peak = std::max(peak, heard[i]);
    jump = std::max(jump, std::abs(heard[i] - heard[i - 1]));
  }
  EXPECT_GT(peak, 0.9f);
  EXPECT_LT(peak, 1);
  // The swell moves the sum by less than 0.001 a sample, while a voice cut off at its plateau
  // would jump far more than 0.01.
  EXPECT_LT(jump, 0.01f);
}

TEST(MixerAudio, ANewMusicReplacesTheOldOne) {
  const support::TemporaryFolder folder;
  const engine::Sound sound{"plateau", folder / "plateau.wav"};
  replaceFile(sound.file, plateau());
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const auto audio = openAudio();
  const engine::Voice old = audio->play(sound, 1, true);
  const engine::Voice current = audio->play(sound, 1, true);
  // Stopping a voice that was already replaced must not touch the music that took its place.
  audio->stop(old);
  EXPECT_FALSE(audio->isPlaying(old));
  EXPECT_TRUE(audio->isPlaying(current));
}

TEST(MixerAudio, WithNoDeviceTheGameIsSilent) {
  setenv("SDL_AUDIODRIVER", "none", 1);
  EXPECT_TRUE(dynamic_cast<engine::SilentAudio*>(openAudio().get()));
}

}  // namespace platform
