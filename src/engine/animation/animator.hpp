#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.hpp"

namespace engine {

class Graphic;
struct Channel;
struct Clip;
struct ClipSet;
struct Sprite;

/// Plays clips on its object and those under it. Each time it is enabled it starts afresh, with its `initial`
/// clip or at rest.
class Animator final : public Component {
 public:
  static void describe(Type<Animator>& type);

  /// Starts a clip, from a share of its length. The pose is taken at once; events follow as the clip
  /// advances.
  void play(std::string_view name, float normalizedTime = 0);
  /// Starts a clip whose poses run from its end to its start. Its events keep their times.
  void playBackwards(std::string_view name);
  /// The name of the clip that is playing or has ended; empty if there is none.
  std::string_view current() const;
  /// How far the clip is, from 0 to 1.
  float normalizedTime() const;
  const ClipSet& clips() const { return *clips_; }

  float speed = 1;

 private:
  /// A channel of the clip set, tied to this object's tree.
  struct Binding {
    Ref<Object> object;
    Ref<Graphic> graphic;
    float base = 0;  ///< The template's position, rotation or scale, which keys are relative to.
    float rest = 0;
    float value = 0;
    float fadeFrom = 0;
    const Sprite* restSprite = nullptr;
  };

  void onLoad() override;
  void onEnable() override;
  void onDisable() override { clip_ = nullptr; }
  void onAnimate() override;
  void start(std::string_view name, float normalizedTime, bool backwards);
  Binding bind(const Channel& channel) const;
  void pose(float time);
  void write(const Binding& binding, const Channel& channel) const;
  bool fireEvents(float upTo);

  const ClipSet* clips_ = nullptr;
  std::string initial_;
  bool unscaled_ = false;  ///< Runs all its clips on unscaled time.
  bool events_ = true;     ///< False for a copy that only mimics.

  std::vector<Binding> bindings_;
  const Clip* clip_ = nullptr;
  float time_ = 0;
  float fadeLeft_ = 0;
  std::size_t nextEvent_ = 0;
  bool ended_ = false;
  bool backwards_ = false;
  int plays_ = 0;  ///< Counts `play`s, to notice one that a callback makes.
};

}  // namespace engine
