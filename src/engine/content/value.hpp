#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Something wrong in the content. The message starts with the file and the line.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A piece of a YAML file that knows where it was written. Immutable, and cheap to copy.
/// Asking for the wrong shape throws a `ContentError`.
class Value {
 public:
  struct Entry;

  /// Nothing, written nowhere.
  Value();
  /// `name` is how errors call the file.
  static Value parse(const std::string& yaml, const std::string& name);
  static Value load(const std::filesystem::path& file, const std::string& name);

  /// Other values that blame this one's line.
  Value withText(std::string text) const;
  Value withItems(std::vector<Value> items) const;
  Value withEntries(std::vector<Entry> entries) const;

  bool isNull() const;
  bool isText() const;
  bool isList() const;
  bool isMap() const;

  const std::string& text() const;
  double number() const;
  bool flag() const;
  /// A list's items and a map's entries, in the file's order; none for a null.
  const std::vector<Value>& items() const;
  const std::vector<Entry>& entries() const;

  /// A map's value under a key; null if there is none.
  const Value* find(std::string_view key) const;
  /// A map's value under a key that must be there.
  const Value& at(std::string_view key) const;
  /// Fails on a key that is not one of these.
  void expectKeys(std::initializer_list<std::string_view> known) const;

  /// The same for copies of one value, and different for any two others that are alive.
  const void* identity() const { return node_.get(); }

  [[noreturn]] void fail(std::string_view problem) const;

 private:
  struct Node;
  class Builder;
  explicit Value(Node node);

  std::shared_ptr<const Node> node_;
};

struct Value::Entry {
  Value key;
  Value value;
};

/// The finite number that the whole of a text spells.
std::optional<double> parseNumber(std::string_view text);

}  // namespace engine
