/*
 * Moves the bodies of a world, finds what touches what, and tells the components. A step copies
 * the objects' state into Box2D, advances it, copies the result back, collects the touches and
 * calls the handlers. Comparing them with the touches of the step before tells a beginning from a
 * continuation. The overlap and ray queries work on the enabled colliders directly, without
 * Box2D's world, so they see an object where it is now, even between steps.
 */
#include "engine/physics/physics.hpp"

#include <box2d/box2d.h>

#include <map>

#include "engine/physics/shape.hpp"

// Box2D moves the solid bodies. Triggers never enter it: it would miss those that no dynamic body carries,
// and hit boxes change with every frame of a clip. They are tested here, against its shapes.
namespace engine {
namespace {

/// Counts up with every collider that is enabled, so one that was off in between starts its contacts afresh.
using Serial = std::uint64_t;

// `bounds` and `layer` are a snapshot that `findTouches` takes for its pair tests; elsewhere they
// may be stale, so `inMask` asks the object.
struct Entry {
  Collider* collider;
  Serial serial;
  Rect bounds;
  int layer;
};

// `first` is the smaller serial, so a pair has one spelling and can be searched for. As `trigger`
// takes part in the comparison, a pair that turns from solid to trigger begins anew.
struct Touch {
  Serial first, second;
  bool trigger;

  auto operator<=>(const Touch&) const = default;
};

/// An object that Box2D knows: it has a rigid body, a solid collider, or both.
struct Body {
  Object* object;
  b2Body* body;
  Rigidbody* rigid = nullptr;
  Collider* collider = nullptr;
  Serial serial = 0;
  b2Fixture* fixture = nullptr;
  // What the fixture was built from, kept to notice a change.
  Shape shape;
  // The layer that `ShouldCollide` goes by, brought up to date before each Box2D step.
  int layer = 0;
  Vec2 position{0};  ///< Where both sides last agreed that it is.
};

Body& bodyOf(b2Fixture& fixture) {
  return *reinterpret_cast<Body*>(fixture.GetBody()->GetUserData().pointer);
}

// One bad coordinate resets both, which keeps a NaN or an infinity from spreading through Box2D to
// other bodies.
Vec2 finiteOrZero(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y) ? v : Vec2{0}; }

void syncFixture(Body& body) {
  const bool solid = body.collider && !body.collider->isTrigger;
  const Shape shape = solid ? Shape::of(*body.collider, body.position) : Shape{};
  // Destroying a fixture ends its contacts, so it is rebuilt only when its outline changes, and
  // dropped when the collider is gone or has become a trigger.
  if (body.fixture && !(solid && shape.like(body.shape))) {
    body.body->DestroyFixture(std::exchange(body.fixture, nullptr));
  }
  if (solid && !body.fixture) {
    body.shape = shape;
    body.fixture = shape.with([&](const b2Shape& outline) { return body.body->CreateFixture(&outline, 1); });
  }
  if (!body.fixture) return;
  body.fixture->SetFriction(body.collider->friction);
  // The new layer is stored before `Refilter`, which makes Box2D ask `ShouldCollide` again about
  // existing contacts; otherwise it would keep its old answer.
  if (std::exchange(body.layer, body.object->layer) != body.object->layer) body.fixture->Refilter();
}

// The order counts. Changing the type or the fixture can reset the mass, so the mass is checked
// after both, and Box2D ignores a velocity given to a static body, so the type comes first.
void syncToBox2d(Body& body) {
  const Vec2 position = finiteOrZero(body.object->position());
  // They differ only if something other than Box2D has moved the object since the last step.
  if (position != body.position) body.body->SetTransform(toBox2d(position), 0);
  body.position = position;
  const bool moves = body.rigid && !body.rigid->isKinematic;
  body.body->SetType(moves ? b2_dynamicBody : b2_staticBody);
  syncFixture(body);
  if (!moves) return;
  if (body.body->GetMass() == 0) {
    // A body with only a trigger has no shape to weigh, and Box2D lets nothing weightless fall.
    const b2MassData unit{1, {0, 0}, 0};
    body.body->SetMassData(&unit);
  }
  body.body->SetLinearVelocity(toBox2d(finiteOrZero(body.rigid->velocity)));
  body.body->SetGravityScale(body.rigid->useGravity ? body.rigid->gravityScale : 0);
  body.body->SetLinearDamping(body.rigid->drag);
}

void syncFromBox2d(Body& body, float seconds) {
  if (!body.rigid || body.rigid->isKinematic) return;
  Rigidbody& rigid = *body.rigid;
  Object& object = *body.object;
  rigid.velocity = fromBox2d(body.body->GetLinearVelocity());
  const Vec2 position = fromBox2d(body.body->GetPosition());
  // Box2D knows no depth, so the object keeps its own z.
  if (position != body.position) object.setPosition({position, object.position().z});
  body.position = position;
  if (rigid.angularVelocity == 0) return;
  // At 90 degrees a second with a drag of 1, a step of 0.5 seconds leaves 90 / 1.5 = 60 and turns
  // the object by 30 degrees. Dividing slows the turn without ever reversing it.
  rigid.angularVelocity /= 1 + rigid.angularDrag * seconds;
  object.setLocalRotation(object.localRotation() + Vec3{0, 0, rigid.angularVelocity * seconds});
}

bool inMask(const Entry& entry, LayerMask mask) { return (mask >> entry.collider->object().layer & 1) != 0; }

}  // namespace

struct Physics::State final : b2ContactFilter {
  explicit State(const Layers& rules) : layers(rules), world({0, rules.gravity()}) {
    // A sleeping body would miss changes of gravity scale or friction, as setting those doesn't
    // wake it.
    world.SetAllowSleeping(false);
    world.SetContactFilter(this);
  }

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    return layers.meet(bodyOf(*a).layer, bodyOf(*b).layer);
  }

  Body* findBody(const Object& object) {
    const auto found = std::ranges::find(bodies, &object, &Body::object);
    return found == bodies.end() ? nullptr : found->get();
  }

  // Box2D keeps the address of the `Body`, so each one is allocated on its own and stays put when
  // the vector grows. It starts at the origin on both sides, and the next step moves it to its
  // object.
  Body& bodyFor(Object& object) {
    if (Body* known = findBody(object)) return *known;
    Body& body = *bodies.emplace_back(std::make_unique<Body>(Body{&object}));
    b2BodyDef definition;
    definition.fixedRotation = true;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&body);
    body.body = world.CreateBody(&definition);
    return body;
  }

  // Frees `body` when nothing needs it, so callers can't use the reference afterwards. Box2D
  // forbids this during `Step`; the handlers, which may cause it, run later.
  void dropIfEmpty(Body& body) {
    if (body.rigid || body.collider) return;
    world.DestroyBody(body.body);
    std::erase_if(bodies, [&](const auto& other) { return other.get() == &body; });
  }

  /// Null once that collider has been disabled.
  Collider* collider(Serial serial) const {
    // A binary search works because `add` appends rising serials and erasing keeps the order.
    const auto found = std::ranges::lower_bound(entries, serial, {}, &Entry::serial);
    return found != entries.end() && found->serial == serial ? found->collider : nullptr;
  }

  void moveBodies(float seconds) {
    for (const Entry& entry : entries) {
      if (entry.collider->isTrigger) continue;
      Body& body = bodyFor(entry.collider->object());
      // If an object has several solid colliders, the one enabled last gives the body its shape.
      body.collider = entry.collider;
      body.serial = entry.serial;
    }
    for (const auto& body : bodies) syncToBox2d(*body);
    constexpr int velocityIterations = 4, positionIterations = 2;
    world.Step(seconds, velocityIterations, positionIterations);
    for (const auto& body : bodies) syncFromBox2d(*body, seconds);
  }

  void findTouches() {
    // Keeps the last step's touches for `deliverContacts` to compare with.
    previous.swap(touches);
    touches.clear();
    for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
      // Box2D also lists pairs that are merely close.
      if (!contact->IsTouching()) continue;
      const Serial a = bodyOf(*contact->GetFixtureA()).serial, b = bodyOf(*contact->GetFixtureB()).serial;
      touches.push_back({std::min(a, b), std::max(a, b), false});
    }
    // Taken after the bodies have moved, so that triggers are tested where things are now.
    for (Entry& entry : entries) {
      entry.bounds = entry.collider->bounds();
      entry.layer = entry.collider->object().layer;
    }
    for (auto a = entries.begin(); a != entries.end(); ++a) {
      // Starting after `a` visits each pair once, with the smaller serial first as `Touch` wants.
      // The cheap tests of layers and bounds spare most pairs the exact shapes.
      for (auto b = a + 1; b != entries.end(); ++b) {
        if (!layers.meet(a->layer, b->layer) || !a->bounds.overlaps(b->bounds)) continue;
        if (!a->collider->isTrigger && !b->collider->isTrigger) continue;
        if (Shape::of(*a->collider).overlaps(Shape::of(*b->collider)))
          touches.push_back({a->serial, b->serial, true});
      }
    }
    // The binary search in the next step's `deliverContacts` needs this order, which also makes
    // the handlers run in order of serial.
    std::ranges::sort(touches);
  }

  std::vector<Collider*> overlapping(const Shape& shape, LayerMask mask) const {
    std::vector<Collider*> found;
    for (const Entry& entry : entries) {
      if (inMask(entry, mask) && shape.overlaps(Shape::of(*entry.collider))) found.push_back(entry.collider);
    }
    return found;
  }

  const Layers& layers;
  b2World world;
  std::vector<Entry> entries;  ///< In order of serial.
  std::vector<std::unique_ptr<Body>> bodies;
  std::vector<Touch> touches, previous;
  Serial lastSerial = 0;
};

Physics::Physics(const Layers& layers) : state_(std::make_unique<State>(layers)) {}

Physics::~Physics() = default;

void Physics::step(float seconds) {
  // A step without time leaves the touches as they were, so a contact that lasts over a pause
  // doesn't begin again.
  if (seconds <= 0) return;
  state_->moveBodies(seconds);
  state_->findTouches();
  deliverContacts();
}

void Physics::deliverContacts() {
  // Handlers may enable or disable colliders meanwhile. That changes `entries` but not this list,
  // which holds serials instead of pointers for that reason.
  for (const Touch& touch : state_->touches) {
    // An earlier contact of this step may have removed one of the two, or moved it to another layer.
    Collider* first = state_->collider(touch.first);
    Collider* second = state_->collider(touch.second);
    if (!first || !second || !state_->layers.meet(first->object().layer, second->object().layer)) continue;
    const bool began = !std::ranges::binary_search(state_->previous, touch);
    tell(*first, *second, touch.trigger, began);
    tell(*second, *first, touch.trigger, began);
  }
}

// All running components on the object of `self` hear of the contact, not just its collider.
void Physics::tell(const Collider& self, Collider& other, bool trigger, bool began) {
  const auto handler = trigger ? (began ? &Component::onTriggerEnter : &Component::onTriggerStay)
                               : (began ? &Component::onCollisionEnter : &Component::onCollisionStay);
  for (const auto& component : self.object().components()) {
    if (component->running()) component->guarded([&] { (*component.*handler)({other.object(), other}); });
  }
}

std::vector<Collider*> Physics::overlapBox(Rect box, LayerMask mask) const {
  // A shape takes half extents: a box of 4 by 2 goes in as 2 by 1.
  return state_->overlapping({box.center(), box.size() / 2.f}, mask);
}

std::vector<Collider*> Physics::overlapCircle(Vec2 center, float radius, LayerMask mask) const {
  return state_->overlapping({center, {}, 0, radius}, mask);
}

std::optional<RayHit> Physics::rayCast(Vec2 from, Vec2 direction, float distance, LayerMask mask) const {
  // Without a direction there is nothing to hit, and the next line would divide by zero.
  if (length(direction) == 0) return std::nullopt;
  const Vec2 reach = direction / length(direction) * distance;
  b2RayCastInput ray{toBox2d(from), toBox2d(from + reach), 1};
  std::optional<RayHit> nearest;
  for (const Entry& entry : state_->entries) {
    b2RayCastOutput hit{};
    const auto cast = [&](const b2Shape& shape) { return shape.RayCast(&hit, ray, Shape::identity(), 0); };
    if (!inMask(entry, mask) || !Shape::of(*entry.collider).with(cast)) continue;
    // Each hit shortens the ray, so only nearer shapes can replace it. With a distance of 10, a
    // hit at fraction 0.4 lies 4 units away, and a shape at 0.7 no longer counts. Triggers are hit
    // like solids.
    ray.maxFraction = hit.fraction;
    nearest = {entry.collider, from + reach * hit.fraction, distance * hit.fraction};
  }
  return nearest;
}

Collider* Physics::colliderAt(Vec2 point) const {
  const std::vector<Collider*> all = overlapCircle(point, b2_linearSlop);
  if (all.empty()) return nullptr;
  // The smallest z wins, and among equals the collider enabled first.
  return std::ranges::min(all, {}, [](const Collider* collider) { return collider->object().position().z; });
}

void Physics::click(Vec2 point) {
  const Collider* collider = colliderAt(point);
  if (!collider) return;
  for (const auto& component : collider->object().components()) {
    if (component->running()) component->guarded([&] { component->onColliderClick(); });
  }
}

// Serials start at 1 and are never reused, so a collider that is enabled again counts as a new
// one.
void Physics::add(Collider& collider) { state_->entries.push_back({&collider, ++state_->lastSerial}); }

void Physics::remove(const Collider& collider) {
  std::erase_if(state_->entries, [&](const Entry& entry) { return entry.collider == &collider; });
  if (Body* body = state_->findBody(collider.object())) {
    // If the object still has an enabled solid collider, `moveBodies` enters it again in the next
    // step. An object with only triggers may have no body at all, hence the search instead of
    // `bodyFor`.
    body->collider = nullptr;
    state_->dropIfEmpty(*body);
  }
}

// The body exists from here on, but takes its position and velocity from the components in the
// next step.
void Physics::add(Rigidbody& body) { state_->bodyFor(body.object()).rigid = &body; }

void Physics::remove(const Rigidbody& rigid) {
  Body& body = state_->bodyFor(rigid.object());
  body.rigid = nullptr;
  state_->dropIfEmpty(body);
}

}  // namespace engine
