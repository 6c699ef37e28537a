/*
 * Turns clip files into a `ClipSet` and samples their tracks. `gather` first merges the poses and
 * clips of a source with those it includes, and only then does `readClip` resolve each clip, so a
 * clip can use a pose from any of them. Channels are numbered on first use and shared by the whole
 * set; poses and tracks are indexed by that number. A `ClipReader` serves one `read`, which moves
 * its result out. `Track::sample` relies on the keys as `readKeys` leaves them: in order of time,
 * the first at 0.
 */
#include "engine/animation/clip.hpp"

#include <fmt/core.h>

#include <map>

namespace engine {
namespace {

/// The values that a pose or a key gives, by channel.
using Pose = std::map<std::size_t, float>;

// Holds as long as the enum keeps the properties that can't blend from `sprite` onwards.
bool switches(Property property) { return property >= Property::sprite; }

class ClipReader {
 public:
  explicit ClipReader(Content& content) : reader_{content} {}

  ClipSet read(const Value& source) {
    gather(source, 0);
    for (const auto& [name, clip] : clips_) set_.clips.push_back(readClip(name, clip));
    for (std::size_t i = 0; i < set_.clips.size(); ++i) {
      Clip& clip = set_.clips[i];
      // A later clip may have added channels, so the tracks are filled up only now;
      // `Animator::pose` reads one for every channel.
      clip.tracks.resize(set_.channels.size());
      if (!clip.next.empty() && !set_.find(clip.next))
        clips_[i].second.at("next").fail("there is no such clip");
    }
    return std::move(set_);
  }

 private:
  /// A file adds to the poses and clips of those in its `from`, and replaces those of the same name.
  void gather(const Value& source, int depth) {
    source.expectKeys({"from", "poses", "clips"});
    if (const Value* from = source.find("from")) {
      // Only the depth is limited, so two files may share a base, but a chain longer than 32
      // counts as a circle.
      if (depth > deepest) from->fail("this includes itself");
      for (const Value& base : from->isText() ? std::vector{*from} : from->items()) {
        const Value& file = reader_.content.file("clips/" + base.text(), base);
        reader_.content.markAsBase("clips/" + base.text());
        // Bases go in first, so that what this file says replaces them.
        gather(file, depth + 1);
      }
    }
    for (const auto& [name, pose] : optional(source, "poses").entries()) poses_[name.text()] = pose;
    for (const auto& [name, clip] : optional(source, "clips").entries()) {
      // The old entry is taken out first, since a list, unlike the map of poses, would keep both.
      std::erase_if(clips_, [&, &name = name](const auto& known) { return known.first == name.text(); });
      clips_.emplace_back(name.text(), clip);
    }
  }

  static Value optional(const Value& map, std::string_view key) {
    const Value* found = map.find(key);
    return found ? *found : Value{};
  }

  template <class T>
  T get(const Value& map, std::string_view key, T fallback) const {
    if (const Value* found = map.find(key)) engine::read(*found, reader_, fallback);
    return fallback;
  }

  std::size_t channel(const Value& node, Property property) {
    const auto [entry, isNew] = channels_.try_emplace({node.text(), property}, set_.channels.size());
    if (isNew) set_.channels.push_back({node, property});
    return entry->second;
  }

  void readProperty(Pose& pose, const Value& node, const Value& name, const Value& value) {
    const auto put = [&](Property property, double number) {
      pose[channel(node, property)] = static_cast<float>(number);
    };
    static const std::map<std::string_view, Property> numbers{
        {"x", Property::x},   {"y", Property::y},   {"rot", Property::rot},     {"turn", Property::turn},
        {"sx", Property::sx}, {"sy", Property::sy}, {"alpha", Property::alpha}, {"fill", Property::fill}};
    if (const auto plain = numbers.find(name.text()); plain != numbers.end()) {
      put(plain->second, value.number());
    } else if (name.text() == "scale") {
      put(Property::sx, value.number());
      put(Property::sy, value.number());
    } else if (name.text() == "color") {
      Color color;
      engine::read(value, reader_, color);
      put(Property::red, color.r);
      put(Property::green, color.g);
      put(Property::blue, color.b);
    } else if (name.text() == "sprite") {
      // The key's value is the index that the sprite added next will have.
      put(Property::sprite, static_cast<double>(set_.sprites.size()));
      engine::read(value, reader_, set_.sprites.emplace_back());
    } else if (name.text() == "active") {
      put(Property::active, value.flag());
    } else {
      name.fail(fmt::format("a clip can't key '{}'", name.text()));
    }
  }

  Pose namedPose(const Value& name, int depth) {
    // An empty pose, yet a key that names it still sends the channels in `atRest` home.
    if (name.text() == "rest") return {};
    const auto found = poses_.find(name.text());
    if (found == poses_.end()) name.fail(fmt::format("there is no pose '{}'", name.text()));
    if (depth > deepest) name.fail("this includes itself");
    return readPose(found->second, depth + 1);
  }

  /// What a pose or a key says, on top of the pose that it names. A bare number is a `rot`.
  Pose readPose(const Value& source, int depth = 0) {
    const Value* base = source.find("pose");
    Pose pose = base ? namedPose(*base, depth) : Pose{};
    for (const auto& [node, properties] : source.entries()) {
      if (node.text() == "at" || node.text() == "ease" || node.text() == "pose") continue;
      if (properties.isText()) {
        readProperty(pose, node, node.withText("rot"), properties);
        continue;
      }
      for (const auto& [name, value] : properties.entries()) readProperty(pose, node, name, value);
    }
    return pose;
  }

  static Track& track(Clip& clip, std::size_t index) {
    clip.tracks.resize(std::max(clip.tracks.size(), index + 1));
    return clip.tracks[index];
  }

  void readKeys(Clip& clip, const Value& keys, Ease usual) {
    // A key that names a pose speaks for every channel that the clip's other poses use.
    Pose atRest;
    for (const Value& key : keys.items()) {
      const Value* named = key.find("pose");
      // If one key names a pose for an arm and another a pose for a leg, the first also returns
      // the leg to rest. Keys that name no pose leave other channels alone.
      for (const auto& [index, value] : named ? namedPose(*named, 0) : Pose{}) atRest[index] = Track::rest;
    }
    for (const Value& key : keys.items()) {
      const float time = timeIn(clip, key.at("at"));
      Pose pose = readPose(key);
      if (key.find("pose")) pose.insert(atRest.begin(), atRest.end());
      for (const auto& [index, value] : pose) {
        const Ease ease = switches(set_.channels[index].property) ? Ease::step : get(key, "ease", usual);
        track(clip, index).keys.push_back({time, value, ease});
      }
    }
    for (std::size_t index = 0; index < clip.tracks.size(); ++index) {
      std::vector<Curve::Key>& all = clip.tracks[index].keys;
      if (all.empty()) continue;
      // Keys may be written in any order; those with the same time keep theirs, so the last one
      // written wins.
      std::ranges::stable_sort(all, {}, &Curve::Key::time);
      const Ease ease = switches(set_.channels[index].property) ? Ease::step : usual;
      // Sampling treats the first key as reached from the start, so a later one needs a key at 0
      // before it. Its ease is never read, as an ease belongs to the way towards a key.
      if (all.front().time > 0) all.insert(all.begin(), {0, Track::rest});
      // Brings a looping track back to where it began: with a length of 1 and keys at 0.2 and 0.6,
      // rest is added at 0 and again at 1.
      if (clip.loop && all.back().time < clip.length) all.push_back({clip.length, all.front().value, ease});
    }
  }

  void readSway(Clip& clip, const Value& node, const Value& wave) {
    Pose reach;
    for (const auto& [name, value] : wave.entries()) {
      if (name.text() != "period" && name.text() != "phase") readProperty(reach, node, name, value);
    }
    for (const auto& [index, value] : reach) {
      if (switches(set_.channels[index].property)) wave.fail("only what blends can sway");
      Track& swayed = track(clip, index);
      swayed.sway = value;
      // By default one wave fills the clip, so a loop joins up.
      swayed.swayPeriod = get(wave, "period", clip.length);
      swayed.swayPhase = get(wave, "phase", 0.f);
      if (swayed.swayPeriod <= 0) wave.fail("a period must be above 0");
    }
  }

  static float timeIn(const Clip& clip, const Value& time) {
    const auto seconds = static_cast<float>(time.number());
    if (seconds < 0 || seconds > clip.length) time.fail("this time lies outside the clip");
    return seconds;
  }

  Clip readClip(const std::string& name, const Value& source) {
    source.expectKeys(
        {"length", "fade", "loop", "unscaled", "next", "ease", "keys", "sway", "events", "sounds"});
    constexpr float usualFade = 0.06f;
    Clip clip{name,
              static_cast<float>(source.at("length").number()),
              get(source, "fade", usualFade),
              get(source, "loop", false),
              get(source, "unscaled", false),
              get(source, "next", std::string())};
    // Must come before the keys, whose times are checked against it; the animator also divides by
    // it.
    if (clip.length <= 0) source.at("length").fail("a clip needs some length");
    readKeys(clip, optional(source, "keys"), get(source, "ease", Ease::smooth));
    for (const auto& [node, wave] : optional(source, "sway").entries()) readSway(clip, node, wave);
    // Sounds come first, so that one is heard even when a call at its time starts another clip.
    for (const auto& [time, sounds] : optional(source, "sounds").entries()) {
      std::vector<const Sound*> all;
      engine::read(sounds, reader_, all);
      for (const Sound* sound : all) clip.events.push_back({timeIn(clip, time), {}, sound});
    }
    for (const auto& [time, calls] : optional(source, "events").entries()) {
      Calls all;
      engine::read(calls, reader_, all);
      for (const Call& call : all) clip.events.push_back({timeIn(clip, time), call});
    }
    // `Animator` searches and fires the events in order of time. The sort is stable to keep sounds
    // before calls.
    std::ranges::stable_sort(clip.events, {}, &Clip::Event::time);
    return clip;
  }

  static constexpr int deepest = 32;

  Reader reader_;
  ClipSet set_;
  std::map<std::string, Value> poses_;
  Named<Value> clips_;
  std::map<std::pair<std::string, Property>, std::size_t> channels_;
};

}  // namespace

float Track::sample(float time, float restValue) const {
  // `rest` stands for a value that only the binding knows, so it is filled in here for each
  // object.
  const auto of = [restValue](const Curve::Key& key) { return key.value == rest ? restValue : key.value; };
  float value = restValue;
  if (!keys.empty()) {
    auto next = keys.begin() + 1;
    while (next != keys.end() && next->time <= time + Time::tolerance) ++next;
    const Curve::Key& last = *(next - 1);
    value = of(last);
    // The next key is later than the last one, so the divisor is above 0. With keys of 0 at 0 s
    // and 30 at 1 s, a linear ease gives 15 at 0.5 s.
    if (next != keys.end())
      value = mix(value, of(*next), ease(next->ease, (time - last.time) / (next->time - last.time)));
  }
  // Phase counts in whole waves: with a sway of 5 and a period of 2, the value is 5 higher at 0.5
  // s, and a phase of 0.25 would start there.
  return sway == 0 ? value : value + sway * std::sin(radians(360) * (time / swayPeriod + swayPhase));
}

const ClipSet& ClipSet::load(Content& content, std::string_view name, const Value& blame) {
  const Value& source = content.file("clips/" + std::string(name), blame);
  return content.made<ClipSet>(source, [&] { return ClipReader(content).read(source); });
}

const Clip* ClipSet::find(std::string_view name) const {
  const auto found = std::ranges::find(clips, name, &Clip::name);
  return found == clips.end() ? nullptr : &*found;
}

void read(const Value& value, const Reader& reader, const ClipSet*& out) {
  if (value.isText()) {
    out = &ClipSet::load(reader.content, value.text(), value);
    return;
  }
  // Clips that only one template needs may stand in it.
  out = &reader.content.made<ClipSet>(value, [&] {
    // The map is wrapped as the `clips` of a source of its own, so it can't include files or
    // define poses.
    return ClipReader(reader.content).read(value.withEntries({{value.withText("clips"), value}}));
  });
}

}  // namespace engine
