#pragma once

#include <limits>

#include "engine/base/curve.hpp"
#include "engine/content/call.hpp"

namespace engine {

/// What a clip can key. All before `sprite` blend; the last two switch.
enum class Property { x, y, rot, turn, sx, sy, alpha, red, green, blue, fill, sprite, active };

/// One property of one object, which is named from the animator's own.
struct Channel {
  Value node;
  Property property;
};

/// How one channel moves in one clip.
struct Track {
  /// A key of this value stands for whatever the template gave the object.
  static constexpr float rest = std::numeric_limits<float>::infinity();

  float sample(float time, float restValue) const;

  std::vector<Curve::Key> keys;
  /// A sine wave laid on top: reach, period in seconds, and phase in periods.
  float sway = 0, swayPeriod = 1, swayPhase = 0;
};

/// One animation, such as "Run".
struct Clip {
  struct Event {
    float time;
    std::optional<Call> call;
    const Sound* sound = nullptr;
  };

  std::string name;
  float length = 0;
  float fade = 0;  ///< Seconds that the pose of the clip before takes to give way.
  bool loop = false;
  bool unscaled = false;
  std::string next;           ///< The clip that follows; none holds the last pose.
  std::vector<Track> tracks;  ///< One for each channel of the set.
  std::vector<Event> events;  ///< In order of time.
};

/// The clips of one file under `clips/`. docs/content.md describes the format.
struct ClipSet {
  static const ClipSet& load(Content& content, std::string_view name, const Value& blame = {});
  /// Null if there is none.
  const Clip* find(std::string_view name) const;

  std::vector<Channel> channels;
  std::vector<Clip> clips;
  std::vector<const Sprite*> sprites;  ///< Keys of `sprite` channels are indices into this.
};

void read(const Value& value, const Reader& reader, const ClipSet*& out);

}  // namespace engine
