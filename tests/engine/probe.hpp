/*
 * A component that tests attach to objects to record calls, contacts and, on request, life cycle
 * events in one shared journal. Templates set its fields and name its methods through describe,
 * and a test reads the result with take, which also empties the journal, so each expectation sees
 * only what is new.
 */
#pragma once

#include "engine/base/run_static.hpp"
#include "support/stage.hpp"

namespace engine {

/// Writes down what happens to it, as "object:what".
class Probe final : public Component {
 public:
  static void describe(Type<Probe>& type) {
    type.field("target", &Probe::target).field("numbers", &Probe::numbers).field("frames", &Probe::frames_);
    type.method("note", &Probe::note).method("ring", [](Probe& probe) { probe.note("ring"); });
    type.method("count", &Probe::count);
  }
  /// All that was written down since the last time, joined by spaces.
  static std::string take() { return std::exchange(*journal, {}); }

  void note(const std::string& what) {
    *journal += (journal->empty() ? "" : " ") + object().name + ":" + what;
  }
  void count(int number) { note(std::to_string(number)); }

  Ref<Object> target;
  std::vector<int> numbers;

 private:
  // Life cycle notes are off by default, so contact and event tests get a journal without an entry
  // for each frame.
  void inFrames(const char* what) {
    if (frames_) note(what);
  }
  void onCreate() override { inFrames("create"); }
  void onEnable() override { inFrames("enable"); }
  void onStart() override { inFrames("start"); }
  void onUpdate() override { inFrames("update"); }
  void onLateUpdate() override { inFrames("late"); }
  void onDisable() override { inFrames("disable"); }
  void onDestroy() override { inFrames("destroy"); }
  void onCollisionEnter(const Contact& contact) override { note("bump(" + contact.other.name + ")"); }
  void onTriggerEnter(const Contact& contact) override { note("touch(" + contact.other.name + ")"); }

  // Shared by all probes, which keeps the order of events between different objects.
  static inline RunStatic<std::string> journal;
  bool frames_ = false;  ///< Also notes its life cycle.
};

}  // namespace engine
