/*
 * Keeps the object tree, searches it, and works out which objects are active in the scene. Moving
 * an object and switching it both end in the same refresh, which first settles the flags of the
 * whole subtree and then lets the affected components react. Component code can therefore run
 * before a call that moves or switches an object returns.
 */
#include "engine/scene/object.hpp"

#include "engine/content/type.hpp"
#include "engine/physics/layers.hpp"
#include "engine/scene/world.hpp"

namespace engine {

void Object::setLayer(std::string_view layerName) { layer = world_.content().layers().index(layerName); }

void Object::setParent(Object* parent) {
  // Read before the move, since attaching makes the matrix depend on the new parent.
  const Vec3 place = position();
  const Vec3 turn = rotation();
  const auto stretch = [](const Object& o) {
    const Matrix& m = o.matrix();
    return Vec3{length(m.x), length(m.y), length(m.z)};
  };
  const Vec3 from = stretch(*parent_);
  const Vec3 to = stretch(parent ? *parent : world_.stage());
  attachTo(parent);
  // A scale of 1 under a parent stretched by 2 becomes 1 * 2 / 4 = 0.5 under one stretched by 4.
  // If the new parent is flat along an axis, the division is impossible and the local scale stays.
  if (to.x != 0 && to.y != 0 && to.z != 0) setLocalScale(scale_ * from / to);
  setRotation(turn);
  setPosition(place);
}

void Object::attachTo(Object* parent) {
  if (!parent) parent = &world_.stage();
  // Checked before anything changes, so a throw leaves the tree as it was.
  for (const Object* above = parent; above; above = above->parent_) {
    if (above == this) throw std::logic_error(path() + " can't be put under itself");
  }
  // Attaching to the same parent again keeps the place among the siblings.
  if (parent == parent_) return;
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  parent_->children_.push_back(this);
  invalidate();
  refreshActive();
}

void Object::setSiblingIndex(std::size_t index) {
  std::vector<Object*>& siblings = parent_->children_;
  // Taken out first, so the index counts the others only: in A, B, C, moving A to 1 gives B, A, C.
  std::erase(siblings, this);
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), this);
}

std::string Object::path() const { return parent() ? parent_->path() + "/" + name : name; }

// Matches from the end, so a path need only be the tail of the full one: "Panel/Title" fits a
// Title whose parent is called Panel, however deep that lies.
bool Object::isCalled(std::string_view path) const {
  const auto slash = path.rfind('/');
  if (slash == path.npos) return path.empty() || path == name;
  return path.substr(slash + 1) == name && parent_ && parent_->isCalled(path.substr(0, slash));
}

Object* Object::search(std::string_view wanted, const Filter& fits, const Object* skipped) {
  std::vector<Object*> queue{this};
  for (std::size_t i = 0; i < queue.size(); ++i) {
    Object* candidate = queue[i];
    // Leaves out the whole subtree, as its children never join the queue.
    if (candidate == skipped) continue;
    if (candidate->isCalled(wanted) && (!fits || fits(*candidate))) return candidate;
    queue.insert(queue.end(), candidate->children_.begin(), candidate->children_.end());
  }
  return nullptr;
}

Object* Object::findChild(std::string_view wanted) const {
  // Excludes this object by the filter, because skipping it would leave out its children too.
  return const_cast<Object*>(this)->search(
      wanted, [this](const Object& o) { return &o != this; }, nullptr);
}

Object* Object::findNearest(std::string_view wanted, const Filter& fits) {
  if (wanted == "." || wanted == "..") {
    Object* meant = wanted == "." ? this : parent_;
    return meant && (!fits || fits(*meant)) ? meant : nullptr;
  }
  const Object* searched = nullptr;
  // Each round goes one parent up and skips the subtree that the last round searched.
  for (Object* scope = this; scope; searched = scope, scope = scope->parent_) {
    if (Object* found = scope->search(wanted, fits, searched)) return found;
  }
  return nullptr;
}

void Object::visit(const std::function<void(const Object&)>& visitor) const {
  visitor(*this);
  for (const Object* child : children_) child->visit(visitor);
}

void Object::setActive(bool active) {
  active_ = active;
  refreshActive();
}

void Object::refreshActive() {
  // Every flag is settled before any component runs, since a component may look around or switch again.
  std::vector<Component*> changed;
  spreadActive(changed);
  // Both calls look at the flags afresh, so if an `onCreate` switches its object off, `onEnable`
  // doesn't follow.
  for (Component* component : changed) component->create();
  for (Component* component : changed) component->refreshRunning();
}

void Object::spreadActive(std::vector<Component*>& changed) {
  const bool inScene = active_ && !destroyed_ && parent_ && parent_->activeInScene_;
  // An object whose state stays the same ends the descent, since its children's states depend on
  // it and their own flags alone.
  if (inScene == activeInScene_) return;
  activeInScene_ = inScene;
  for (const auto& component : components_) {
    if (!inScene) component->stopAllRoutines();
    changed.push_back(component.get());
  }
  for (Object* child : children_) child->spreadActive(changed);
}

void Object::destroy() { world_.doomed_.emplace_back(this); }

void Object::keepAcrossScenes() {
  kept_ = true;
  attachTo(nullptr);
}

Component& Object::add(const TypeInfo& type) {
  Component& component = *components_.emplace_back(type.create());
  // Both must be set before `create`, which reads them. On an inactive object the two calls below
  // do nothing, and a later activation makes up for them.
  component.object_ = this;
  component.type_ = &type;
  component.create();
  component.refreshRunning();
  return component;
}

void Object::send(std::string_view method) {
  for (const auto& component : components_) {
    const Method* found = component->type().findMethod(method);
    if (found) component->guarded([&] { found->call(*component, {}); });
  }
}

}  // namespace engine
