#pragma once

#include <map>
#include <typeindex>

#include "engine/input/input.hpp"
#include "engine/scene/pool.hpp"

namespace engine {

class AudioDevice;
class Camera;
class Content;
class Physics;
class Pointers;
class Scheduler;
struct Blueprint;

/// One run of the game: its objects, its clock, and the step that moves them.
class World {
 public:
  struct Options {
    std::uint64_t seed = 0;
    Vec2 screen{1280, 720};
    /// When false, objects can be loaded, posed and drawn, but no component is ever created or run.
    bool alive = true;
  };

  World(Content& content, AudioDevice& audio, Options options);
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  /// A sixtieth of a second: scene change, input, first frames, physics, updates, delayed calls and routines,
  /// clips, late updates, destruction.
  void step();
  void notifyPause(bool paused);
  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  bool alive() const { return alive_; }
  /// While this object exists the game stands still: steps reach only the updates and unscaled clips under
  /// it.
  Ref<Object> modal;

  // Scenes -----------------------------------------------------------------------------------------------

  /// Replaces the scene over the next few steps. A second request replaces the first. While `cover` is
  /// active, the load, once ready, waits for `releaseLoad`: what hides the change decides when the new scene
  /// shows.
  void loadScene(std::string name, Ref<Object> cover = {});
  /// Lets a load that waits under its cover swap the scene at the next step.
  void releaseLoad() { loadCover_ = {}; }
  /// Replaces the scene at once. Not from inside a step.
  void openScene(const std::string& name);
  /// Destroys, at the end of the step, all that is not kept across scenes.
  void clearScene();
  bool loading() const { return !nextScene_.empty(); }
  /// From 0 to 1, which a load reaches when it is ready to swap.
  float loadProgress() const;
  const std::string& sceneName() const { return sceneName_; }
  /// Runs between the end of one scene and the start of the next.
  std::function<void()> onSceneChange;

  // Objects ----------------------------------------------------------------------------------------------

  /// Makes a copy of the template at a path under `templates/`.
  Object& instantiate(std::string_view path, Object* parent = nullptr);
  Object& instantiate(const Blueprint& blueprint, Object* parent = nullptr);
  Object& instantiateInactive(const Blueprint& blueprint);
  /// The pool of the templates in one folder: "enemy" spawns "enemy/E1" by the name "E1".
  Pool& pool(std::string_view folder);
  /// The shallowest active object of that name; null if there is none.
  Object* find(std::string_view name);
  /// The hidden object that all without a parent hang on.
  Object& stage() { return stage_; }
  const Object& stage() const { return stage_; }
  std::size_t objectCount() const { return objects_.size(); }

  // What components work with ----------------------------------------------------------------------------

  Content& content() const { return content_; }
  AudioDevice& audio() const { return audio_; }
  Time& time() { return time_; }
  Input& input() { return input_; }
  Random& random() { return random_; }
  /// Draws for particles and other looks, apart so that a change of art never changes a fight.
  Random& cosmeticRandom() { return cosmeticRandom_; }
  Physics& physics() { return *physics_; }
  Pointers& pointers() { return *pointers_; }
  Scheduler& scheduler() { return *scheduler_; }

  /// The size of the screen in pixels.
  Vec2 screen() const { return screen_; }
  void setScreen(Vec2 size) { screen_ = size; }
  /// The camera that was enabled last.
  Ref<Camera> camera;
  /// The volume of the sounds that clips and effects play on their own.
  float effectsVolume = 1;

  /// Hands components something from outside the engine. It must outlive the world.
  template <class Service>
  void provide(std::type_identity_t<Service>& service) {
    services_[typeid(Service)] = &service;
  }
  template <class Service>
  Service& service() const {
    const auto found = services_.find(typeid(Service));
    if (found == services_.end()) throwMissing(typeid(Service));
    return *static_cast<Service*>(found->second);
  }

 private:
  friend class Component;
  friend class Object;

  Object& build(const Blueprint& blueprint);
  Object& buildTree(const Blueprint& blueprint, Object* parent,
                    std::vector<std::pair<Object*, const Blueprint*>>& all);
  void stepModal();
  void advanceLoad();
  void startPending();
  void runAll(void (Component::*phase)());
  void destroyDoomed();

  Content& content_;
  AudioDevice& audio_;
  bool alive_;
  Vec2 screen_;
  Time time_;
  Input input_;
  Random random_, cosmeticRandom_;
  std::map<std::type_index, void*> services_;
  std::unique_ptr<Physics> physics_;
  std::unique_ptr<Pointers> pointers_;

  Object stage_;
  std::vector<std::unique_ptr<Object>> objects_;
  std::vector<Component*> components_;  ///< Those that have been created, in that order.
  std::vector<Ref<Object>> doomed_;
  std::map<std::string, Pool, std::less<>> pools_;
  std::unique_ptr<Scheduler> scheduler_;
  bool startsPending_ = false;
  bool quitRequested_ = false;

  std::string sceneName_, nextScene_;
  int loadSteps_ = 0;
  Ref<Object> loadCover_;
};

}  // namespace engine
