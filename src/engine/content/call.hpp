#pragma once

#include "engine/content/type.hpp"

namespace engine {

/// A call that the content binds to a button or a clip, written `[Object:][Type.]Method[(argument)]`.
///
/// `MenuControl.UpgreadBt(0)` goes to the nearest component of that type, `Popup:UIMenuControl.DeActive` to
/// the one on the nearest object of that name, and a bare `OutRun` to whichever component of the caller's own
/// object has the method. Every object also answers to `Name:show`, `Name:hide` and `Name:destroy`.
class Call {
 public:
  Call() = default;
  explicit Call(const Value& source);

  /// Fails if the call can never arrive from this object. A type alone may be anywhere in the later scene.
  void check(Object& caller) const;
  void operator()(Object& caller) const;

  /// "Type.Method", as written.
  std::string name() const;
  const std::optional<Argument>& argument() const { return argument_; }

 private:
  bool isForObject() const;
  Component* receiverOn(const Object& object) const;
  Object* findTarget(Object& caller) const;
  void checkArgument(const Method& method) const;

  Value source_;
  std::string object_;
  const TypeInfo* type_ = nullptr;
  std::string method_;
  std::optional<Argument> argument_;
};

/// What a control does: none, one or several calls, in order.
using Calls = std::vector<Call>;

void read(const Value& value, const Reader& reader, Call& out);
void check(const Calls& calls, Object& caller);
void run(const Calls& calls, Object& caller);

}  // namespace engine
