#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/content/content.hpp"
#include "engine/content/read.hpp"
#include "engine/scene/object.hpp"

namespace engine {

/// The one argument that a button or a clip may pass to a method.
struct Argument {
  std::string text;
  double number = 0;  ///< 1 and 0 for "true" and "false".
};

/// A method of a component that buttons, clips and delayed calls reach by name.
struct Method {
  enum class Takes { nothing, number, text };

  Takes takes;
  std::function<void(Component&, const Argument&)> call;
};

/// All that the engine knows of a component or record type.
struct TypeInfo {
  /// The target is a `Component*` or a pointer to the record.
  using Field = std::function<void(const Value&, const Reader&, void* target)>;

  const Method* findMethod(std::string_view method) const;
  /// Whether this is `other` or extends it.
  bool is(const TypeInfo& other) const { return this == &other || (base && base->is(other)); }
  void readField(const Value::Entry& entry, const Reader& reader, void* target) const;

  /// The registered component type of that name; null if there is none.
  static const TypeInfo* find(std::string_view name);
  static void add(TypeInfo& type, std::string name, std::unique_ptr<Component> (*create)());

  std::string name;
  const TypeInfo* base = nullptr;
  std::unique_ptr<Component> (*create)() = nullptr;
  std::map<std::string, Field, std::less<>> fields;
  std::map<std::string, Method, std::less<>> methods;
};

template <class T>
TypeInfo& typeInfo();

/// What `static void describe(Type<T>&)` of a component or record lists its fields and methods on.
template <class T>
class Type {
 public:
  explicit Type(TypeInfo& info) : info_(info) {}

  /// Inherits the fields and methods of a base component.
  template <std::derived_from<Component> Base>
  Type& extends() {
    static_assert(std::derived_from<T, Base>);
    info_.base = &typeInfo<Base>();
    return *this;
  }

  template <class Member, class Owner>
  Type& field(const char* name, Member Owner::*member) {
    info_.fields[name] = [member](const Value& value, const Reader& reader, void* target) {
      read(value, reader, self(target).*member);
    };
    return *this;
  }

  /// A member function without arguments, or a lambda that takes the component.
  template <std::invocable<T&> Function>
  Type& method(const char* name, Function function) {
    info_.methods[name] = {Method::Takes::nothing,
                           [function](Component& c, const Argument&) { std::invoke(function, self(&c)); }};
    return *this;
  }

  /// A lambda that takes the component and a text.
  template <class Function>
  requires std::is_class_v<Function> && std::invocable<Function, T&, const std::string&> Type& method(
      const char* name, Function function) {
    info_.methods[name] = {Method::Takes::text, [function](Component& c, const Argument& argument) {
                             function(self(&c), argument.text);
                           }};
    return *this;
  }

  /// A member function of one number, flag or text.
  template <class Result, class Owner, class Parameter>
  Type& method(const char* name, Result (Owner::*function)(Parameter)) {
    constexpr bool numeric = std::is_arithmetic_v<Parameter>;
    info_.methods[name] = {numeric ? Method::Takes::number : Method::Takes::text,
                           [function](Component& c, const Argument& argument) {
                             if constexpr (numeric) {
                               (self(&c).*function)(static_cast<Parameter>(argument.number));
                             } else {
                               (self(&c).*function)(argument.text);
                             }
                           }};
    return *this;
  }

 private:
  static T& self(void* target) {
    if constexpr (std::derived_from<T, Component>) {
      return static_cast<T&>(*static_cast<Component*>(target));
    } else {
      return *static_cast<T*>(target);
    }
  }

  TypeInfo& info_;
};

template <class T>
concept Described = requires(Type<T>& type) {
  T::describe(type);
};

/// Plain data that describes its fields.
template <class T>
concept Record = Described<T> && !std::derived_from<T, Component>;

template <class T>
TypeInfo& typeInfo() {
  static TypeInfo info = [] {
    TypeInfo made;
    Type<T> type(made);
    if constexpr (Described<T>) T::describe(type);
    return made;
  }();
  return info;
}

/// Makes a component known to the content under a name. Use it through `REGISTER_COMPONENT`.
template <std::derived_from<Component> T>
struct Registration {
  explicit Registration(const char* name) {
    std::unique_ptr<Component> (*create)() = nullptr;
    if constexpr (std::is_default_constructible_v<T>) {
      create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    }
    TypeInfo::add(typeInfo<T>(), name, create);
  }
};

/// Stands once in a component's source file, inside its namespace.
#define REGISTER_COMPONENT(T) const ::engine::Registration<T> registrationOf##T(#T)

/// A record written in place, as a map of its fields.
template <Record T>
void read(const Value& value, const Reader& reader, T& out) {
  for (const Value::Entry& entry : value.entries()) typeInfo<T>().readField(entry, reader, &out);
}

/// The one record made of a value. It lives as long as the content.
template <Record T>
const T& sharedRecord(Content& content, const Value& source) {
  return content.made<T>(source, [&] {
    T record{};
    read(source, Reader{content}, record);
    return record;
  });
}

/// The shared record at `path`, such as "data/enemies/giant".
template <Record T>
const T& loadRecord(Content& content, std::string_view path, const Value& blame = {}) {
  return sharedRecord<T>(content, content.file(path, blame));
}

/// A shared record: its path, or its fields in place.
template <Record T>
void read(const Value& value, const Reader& reader, const T*& out) {
  out = nullptr;
  if (value.isText()) out = &loadRecord<T>(reader.content, value.text(), value);
  if (value.isMap() || value.isList()) out = &sharedRecord<T>(reader.content, value);
}

/// The nearest object of the value's name that `fits`, seen from the object being read.
Object& readObject(const Value& value, const Reader& reader, bool (*fits)(const Object&));

/// An object, or a component, by the name of its object (see `Object::findNearest`); "." is the own object.
template <class T>
void read(const Value& value, const Reader& reader, Ref<T>& out) {
  if (value.isNull()) {
    out = nullptr;
  } else if constexpr (std::same_as<T, Object>) {
    out = readObject(value, reader, [](const Object&) { return true; });
  } else {
    out =
        readObject(value, reader, [](const Object& o) { return o.find<T>() != nullptr; }).template find<T>();
  }
}

}  // namespace engine
