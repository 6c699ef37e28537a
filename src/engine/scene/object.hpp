#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.hpp"

namespace engine {

/// A thing in the scene: a place in the tree, a transform, a box for the interface, and components.
/// The world owns it.
class Object final : public Tracked {
 public:
  using Filter = std::function<bool(const Object&)>;

  Object(World& world, std::string name) : name(std::move(name)), world_(world) {}

  std::string name;
  std::string tag;
  /// The physics layer of the colliders on this object; children have their own.
  int layer = 0;
  /// Fades this object and all under it.
  float opacity = 1;
  /// Inside a rig, the place of this object and all under it in the drawing order.
  std::optional<float> drawOrder;

  World& world() const { return world_; }
  void setLayer(std::string_view layerName);

  // The tree ---------------------------------------------------------------------------------------------

  Object* parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
  const std::vector<Object*>& children() const { return children_; }
  /// Moves under another parent (null for none) and stays where it is in the world.
  void setParent(Object* parent);
  /// Moves under another parent (null for none) and keeps its local transform.
  void attachTo(Object* parent);
  /// Among its siblings; the interface draws later ones on top. An index past the end means the last.
  void setSiblingIndex(std::size_t index);
  /// The names from the top down, joined by "/".
  std::string path() const;

  /// The shallowest object under this one that is called `name`, which may end a longer path: "Panel/Title".
  Object* findChild(std::string_view name) const;
  /// Looks at this object and under it, then under its parent, and so on outwards. "." is this object, ".."
  /// its parent, and the empty name fits every object.
  Object* findNearest(std::string_view name, const Filter& fits = {});

  // Life -------------------------------------------------------------------------------------------------

  bool active() const { return active_; }
  /// Active, as are all its parents.
  bool activeInScene() const { return activeInScene_; }
  /// Creates, enables or disables the components under it before it returns.
  void setActive(bool active);
  /// Removes the object and all under it at the end of the step.
  void destroy();
  /// Takes the object out of its scene, so that it survives scene changes.
  void keepAcrossScenes();

  // Components -------------------------------------------------------------------------------------------

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  Component& add(const TypeInfo& type);

  /// The component of that type; null if there is none.
  template <class T>
  T* find() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  /// The component of that type, which must be there.
  template <class T>
  T& get() const {
    T* found = find<T>();
    if (!found) throwMissing(typeid(T));
    return *found;
  }
  template <class T>
  T* findInParents() const {
    T* found = find<T>();
    return found || !parent_ ? found : parent_->findInParents<T>();
  }
  /// Those on this object and under it, active or not, in the order of the tree.
  template <class T>
  std::vector<T*> findAll() const {
    std::vector<T*> all;
    visit([&](const Object& object) {
      if (T* found = object.find<T>()) all.push_back(found);
    });
    return all;
  }
  /// Calls the described method of that name on every component that has one.
  void send(std::string_view method);

  // Transform. Angles are Euler degrees: z turns counter-clockwise, and 180 about y mirrors. ---------------

  Vec3 localPosition() const { return position_; }
  Vec3 localRotation() const { return rotation_; }
  Vec3 localScale() const { return scale_; }
  void setLocalPosition(Vec3 position) { change(position_, position); }
  void setLocalRotation(Vec3 euler) { change(rotation_, euler); }
  void setLocalScale(Vec3 scale) { change(scale_, scale); }

  /// In the world; smaller z is nearer. Under a canvas, in pixels from the bottom left of the screen.
  Vec3 position() const { return matrix().origin; }
  void setPosition(Vec3 position);
  void move(Vec3 offset) { setPosition(position() + offset); }
  Vec3 rotation() const;
  void setRotation(Vec3 euler);
  /// Where the object's x axis points in the world, as a unit vector.
  Vec3 right() const { return orientation().x; }
  /// Points the x axis along `direction` in the plane; straight left is the mirroring half turn.
  void setRight(Vec3 direction);
  /// From this object's space to the world.
  const Matrix& matrix() const;

  // The box. The local position counts from the anchor, a place in the parent's box. -----------------------

  /// With anchors that stretch, the size is added to what they span.
  Vec2 size() const { return size_; }
  void setSize(Vec2 size) { change(size_, size); }
  /// Shares of the parent's box; min and max differ to stretch with it.
  Rect anchors() const { return anchors_; }
  void setAnchors(Rect anchors) { change(anchors_, anchors); }
  /// The share of the own box that lies at the object's position.
  void setPivot(Vec2 pivot) { change(pivot_, pivot); }
  /// The place in the parent's space that the local position counts from.
  Vec2 anchorPoint() const;
  /// The box in this object's own space, and its upright bounds in the world.
  const Rect& box() const;
  Rect worldBox() const { return matrix().project(box()); }

 private:
  friend class World;

  template <class T>
  void change(T& member, const T& value) {
    if (member == value) return;
    member = value;
    invalidate();
  }
  void invalidate();
  void refreshTransform() const;
  Matrix orientation() const;
  void visit(const std::function<void(const Object&)>& visitor) const;
  bool isCalled(std::string_view path) const;
  Object* search(std::string_view name, const Filter& fits, const Object* skipped);
  void refreshActive();
  void spreadActive(std::vector<Component*>& changed);

  World& world_;
  /// Objects without a parent hang on the world's hidden stage, which alone has none.
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;

  Vec3 position_{0}, rotation_{0}, scale_{1};
  Vec2 size_{0}, pivot_{0.5f};
  Rect anchors_{Vec2{0.5f}, Vec2{0.5f}};
  mutable Matrix matrix_;
  mutable Rect box_;
  mutable bool stale_ = true;  ///< If so, all under this object are stale too.

  bool active_ = true;
  bool activeInScene_ = false;
  bool kept_ = false;
  bool destroyed_ = false;
};

}  // namespace engine
