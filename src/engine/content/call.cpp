/*
 * Splits the text of a bound call into object, type, method and argument when it is read, and
 * looks for the receiver afresh at each check or run. `check` and `operator()` both go through
 * `findTarget` and `receiverOn`, so they agree on who answers. What depends on the caller can be
 * verified only in `check`; a call with a type has its method and argument verified while it is
 * parsed.
 */
#include "engine/content/call.hpp"

#include <fmt/core.h>

#include "engine/base/log.hpp"

namespace engine {
namespace {

// A flag counts as a number, 1 or 0, so `true` also suits a method that takes a number.
std::optional<double> numberOrFlag(std::string_view text) {
  if (text == "true" || text == "false") return text == "true" ? 1 : 0;
  return parseNumber(text);
}

}  // namespace

Call::Call(const Value& source) : source_(source) {
  std::string_view rest = source.text();
  // The argument goes first because it may hold a colon or a dot itself: in `Go(0.5)` the search
  // for a type would otherwise stop inside the number.
  if (const auto open = rest.find('('); open != rest.npos) {
    if (!rest.ends_with(')')) source.fail("a call's argument needs its closing bracket");
    // For `Go(12)`, `open` is 2 and the size 6, which leaves two characters, "12". `Go()` yields
    // an argument with empty text, which is not the same as none.
    const std::string_view text = rest.substr(open + 1, rest.size() - open - 2);
    argument_ = {std::string(text), numberOrFlag(text).value_or(0)};
    rest = rest.substr(0, open);
  }
  if (const auto colon = rest.find(':'); colon != rest.npos) {
    object_ = rest.substr(0, colon);
    rest.remove_prefix(colon + 1);
  }
  if (const auto dot = rest.find('.'); dot != rest.npos) {
    type_ = TypeInfo::find(rest.substr(0, dot));
    if (!type_) source.fail(fmt::format("unknown component '{}'", rest.substr(0, dot)));
    rest.remove_prefix(dot + 1);
  }
  method_ = rest;
  if (!type_) return;
  const Method* method = type_->findMethod(method_);
  if (!method) source.fail(fmt::format("{} has no method '{}'", type_->name, method_));
  checkArgument(*method);
}

void Call::check(Object& caller) const {
  if (type_ && object_.empty()) return;
  const Object* target = findTarget(caller);
  if (!target) source_.fail(fmt::format("nothing at '{}' answers to '{}'", caller.path(), source_.text()));
  // `findTarget` accepted this object because `receiverOn` found a component on it, so the second
  // lookup is not null.
  if (!isForObject()) checkArgument(*receiverOn(*target)->type().findMethod(method_));
}

void Call::operator()(Object& caller) const {
  Object* target = findTarget(caller);
  if (!target) return log::error("nothing answers to '{}' from {}", source_.text(), caller.path());
  // `isForObject` admits three names, so what is not "destroy" here is "show" or "hide".
  if (isForObject()) return method_ == "destroy" ? target->destroy() : target->setActive(method_ == "show");
  Component& receiver = *receiverOn(*target);
  receiver.guarded(
      [&] { receiver.type().findMethod(method_)->call(receiver, argument_.value_or(Argument{})); });
}

std::string Call::name() const { return type_ ? type_->name + "." + method_ : method_; }

bool Call::isForObject() const {
  return !type_ && !object_.empty() && (method_ == "show" || method_ == "hide" || method_ == "destroy");
}

// The first match in component order wins. With a type, the method need not be looked for, as the
// constructor has already found it there.
Component* Call::receiverOn(const Object& object) const {
  for (const auto& component : object.components()) {
    if (type_ ? component->type().is(*type_) : component->type().findMethod(method_) != nullptr) {
      return component.get();
    }
  }
  return nullptr;
}

// A named object is sought from the caller outwards; a bare method stays on the caller; a type
// alone tries the caller, then its parents, and only then the wider search.
Object* Call::findTarget(Object& caller) const {
  const auto answers = [this](const Object& object) { return isForObject() || receiverOn(object); };
  if (!object_.empty()) return caller.findNearest(object_, answers);
  if (!type_) return answers(caller) ? &caller : nullptr;
  // A control usually belongs to the screen that it calls, so what it sits in comes before what lies beside
  // it.
  for (Object* above = &caller; above; above = above->parent()) {
    if (answers(*above)) return above;
  }
  return caller.findNearest("", answers);
}

// Brackets alone count as an argument, so `Go()` fails for a method that takes nothing, while `Go`
// passes.
void Call::checkArgument(const Method& method) const {
  const bool fits = method.takes == Method::Takes::nothing  ? !argument_
                    : method.takes == Method::Takes::number ? argument_ && numberOrFlag(argument_->text)
                                                            : argument_.has_value();
  if (!fits) source_.fail(fmt::format("'{}' does not pass what the method takes", source_.text()));
}

void read(const Value& value, const Reader&, Call& out) { out = Call(value); }

void check(const Calls& calls, Object& caller) {
  for (const Call& call : calls) call.check(caller);
}

void run(const Calls& calls, Object& caller) {
  for (const Call& call : calls) call(caller);
}

}  // namespace engine
