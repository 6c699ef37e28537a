#pragma once

#include <concepts>
#include <cstdint>
#include <typeinfo>

namespace engine {

/// Something that a `Ref` can point to: a scene object or a component. Main thread only.
class Tracked {
 public:
  /// A place in the table of living things, and which of its tenants is meant. The default names none.
  struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool operator==(const Handle&) const = default;
    bool alive() const;
  };

  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  Handle handle() const { return handle_; }

 protected:
  Tracked();
  ~Tracked();

 private:
  Handle handle_;
};

[[noreturn]] void throwMissing(const std::type_info& what);

/// A weak reference, which reads as none once its target is destroyed. Reaching through one that is none
/// throws; the engine logs that and abandons the one callback, so it never corrupts memory.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target), handle_(target ? target->handle() : Tracked::Handle{}) {}
  Ref(T& target) : Ref(&target) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
      : Ref(static_cast<T*>(other.get())) {}

  T* get() const { return handle_.alive() ? target_ : nullptr; }
  operator T*() const { return get(); }
  T* operator->() const {
    if (!handle_.alive()) throwMissing(typeid(Ref));
    return target_;
  }
  T& operator*() const { return *operator->(); }

 private:
  T* target_ = nullptr;
  Tracked::Handle handle_;
};

}  // namespace engine
