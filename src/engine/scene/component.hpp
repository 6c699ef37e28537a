#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include "engine/base/math.hpp"
#include "engine/base/random.hpp"
#include "engine/base/ref.hpp"
#include "engine/scene/routine.hpp"
#include "engine/scene/time.hpp"

namespace engine {

class Collider;
class Object;
class World;
struct TypeInfo;
template <class T>
class Type;

/// One side's view of two colliders that touch.
struct Contact {
  Object& other;
  Collider& collider;  ///< The other object's.
};

/// A piece of behaviour on a scene object.
class Component : public Tracked {
 public:
  virtual ~Component() = default;

  Object& object() const { return *object_; }
  World& world() const;
  const TypeInfo& type() const { return *type_; }
  Time& time() const;
  /// The draws that decide play.
  Random& random() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  /// Enabled, on an object that is active in the scene.
  bool running() const { return running_; }

  /// Runs a routine up to its first wait, and on from there in later steps, until it ends, is stopped, or the
  /// object is deactivated. On an inactive object it does not start.
  void startRoutine(Routine routine) { startRoutine({}, std::move(routine)); }
  void startRoutine(std::string_view name, Routine routine);
  /// Stops every routine of that name. One that stops itself runs on to its next wait.
  void stopRoutine(std::string_view name);
  void stopAllRoutines();

  /// Calls a described method after `delay` seconds of game time, even if the object is inactive by then.
  void invoke(std::string_view method, float delay);
  void cancelInvoke(std::string_view method);
  void cancelInvoke();

  /// Wraps a function for whoever calls back later: it does nothing once this component is gone.
  template <class Function>
  auto callback(Function function) {
    return [self = Ref<Component>(this), function = std::move(function)](auto&&... arguments) {
      if (self) self->guarded([&] { function(std::forward<decltype(arguments)>(arguments)...); });
    };
  }

  /// Runs code of this component. If it throws, that is logged as an error and the game goes on.
  template <class Function>
  void guarded(Function&& function) {
    try {
      function();
    } catch (const std::exception& failure) {
      report(failure);
    }
  }

 protected:
  /// The whole template has been read; runs on inactive objects too. The place to check content, not to play.
  virtual void onLoad() {}
  /// The object is active for the first time. All that are activated together are created before any is
  /// enabled.
  virtual void onCreate() {}
  virtual void onEnable() {}
  /// The first frame: once, before the first `onUpdate`.
  virtual void onStart() {}
  virtual void onUpdate() {}
  /// After updates, delayed calls and routines; where clips move things.
  virtual void onAnimate() {}
  virtual void onLateUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}

  // Contacts of the colliders on this same object.
  virtual void onCollisionEnter(const Contact&) {}
  virtual void onCollisionStay(const Contact&) {}
  virtual void onTriggerEnter(const Contact&) {}
  virtual void onTriggerStay(const Contact&) {}
  /// A pointer went down on a collider of this object, with no interface over it.
  virtual void onColliderClick() {}
  /// The game lost (true) or regained (false) the player's attention.
  virtual void onApplicationPause(bool /*paused*/) {}

 private:
  friend class Object;
  friend class Physics;
  friend class World;

  void create();
  void refreshRunning();
  void report(const std::exception& failure) const;

  Object* object_ = nullptr;
  const TypeInfo* type_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool running_ = false;
};

}  // namespace engine
