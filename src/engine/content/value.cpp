/*
 * Turns YAML text into trees of immutable values that remember their file and line, and checks
 * their shape when they are read. `load` hands the file's text to `parse`, where yaml-cpp sends
 * events to a `Builder`. The builder keeps a stack of open lists and maps and hangs each finished
 * value on the innermost one. Nodes never change after that, so copies, aliases and merged entries
 * can share them. Parse errors and wrong shapes both end in a `ContentError`.
 */
#include "engine/content/value.hpp"

#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

namespace engine {

// The member order matters: `start`, `withText`, `withItems` and `withEntries` fill the node by
// position. Whatever the kind doesn't use stays empty, which is why a null can be read as a list
// or map without contents.
struct Value::Node {
  enum class Kind { null, text, list, map };

  Kind kind = Kind::null;
  std::shared_ptr<const std::string> file;
  int line = 0;
  std::string text;
  std::vector<Value> items;
  std::vector<Entry> entries;
};

/// Builds values straight from the parser's events, which is several times faster than yaml-cpp's own tree.
class Value::Builder final : public YAML::EventHandler {
 public:
  explicit Builder(const std::string& name) : file_(std::make_shared<const std::string>(name)) {}

  Value result;

 private:
  struct Open {
    Node node;
    YAML::anchor_t anchor;
  };
  using Kind = Node::Kind;
  using Style = YAML::EmitterStyle::value;

  void OnDocumentStart(const YAML::Mark&) override {}
  void OnDocumentEnd() override {}
  void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    add(start(Kind::null, mark), anchor);
  }
  // The alias shares the anchor's node, so both have one identity and an error in either blames
  // the line of the anchor.
  void OnAlias(const YAML::Mark&, YAML::anchor_t anchor) override { place(anchors_[anchor]); }
  // The tag is ignored: a quoted "5" and a plain 5 become the same text, and the reader decides
  // whether it wants a number.
  void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                const std::string& text) override {
    Node node = start(Kind::text, mark);
    node.text = text;
    add(std::move(node), anchor);
  }
  void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, Style) override {
    open_.push_back({start(Kind::list, mark), anchor});
  }
  void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, Style) override {
    open_.push_back({start(Kind::map, mark), anchor});
  }
  void OnSequenceEnd() override { close(); }
  void OnMapEnd() override {
    // Has to come before `close`, which turns the node into an immutable value.
    pairUp(open_.back().node);
    close();
  }

  // yaml-cpp counts lines from 0, people from 1.
  Node start(Kind kind, const YAML::Mark& mark) const { return {kind, file_, mark.line + 1}; }

  /// A map's keys and values arrive as alternating items. `<<: *other` fills in what the map leaves out.
  static void pairUp(Node& map) {
    // For example, the items a, 1, <<, {a: 2, b: 3} become the entries a: 1 and b: 3. The items
    // are taken out, so a finished map holds entries only.
    const std::vector<Value> items = std::exchange(map.items, {});
    const auto has = [&](const Value& key) {
      return std::ranges::any_of(map.entries, [&](const Entry& e) { return e.key.text() == key.text(); });
    };
    Value defaults;
    for (std::size_t i = 0; i < items.size(); i += 2) {
      if (has(items[i])) items[i].fail(fmt::format("'{}' is given twice", items[i].text()));
      if (items[i].text() == "<<") {
        defaults = items[i + 1];
      } else {
        map.entries.push_back({items[i], items[i + 1]});
      }
    }
    // Runs after the map's own entries are complete, so those win wherever in the map the "<<"
    // stands.
    for (const Entry& entry : defaults.entries()) {
      if (!has(entry.key)) map.entries.push_back(entry);
    }
  }

  void close() {
    // Popped before `add`, which hangs the value on the innermost container still open; that must
    // be the parent by now.
    Open closed = std::move(open_.back());
    open_.pop_back();
    add(std::move(closed.node), closed.anchor);
  }

  void add(Node node, YAML::anchor_t anchor) {
    const Value value(std::move(node));
    if (anchor != YAML::NullAnchor) anchors_[anchor] = value;
    place(value);
  }

  void place(const Value& value) {
    // With nothing open, the value is the root of the document.
    if (open_.empty()) {
      result = value;
    } else {
      open_.back().node.items.push_back(value);
    }
  }

  std::shared_ptr<const std::string> file_;
  std::vector<Open> open_;
  std::map<YAML::anchor_t, Value> anchors_;
};

// All default values share one null node, so making one allocates nothing and the accessors can
// follow `node_` without a test.
Value::Value() {
  static const auto nothing = std::make_shared<const Node>();
  node_ = nothing;
}

Value::Value(Node node) : node_(std::make_shared<const Node>(std::move(node))) {}

Value Value::parse(const std::string& yaml, const std::string& name) {
  std::istringstream stream(yaml);
  Builder builder(name);
  try {
    // Reads the first document only. Text without any content sends no events, and the result
    // stays null.
    YAML::Parser(stream).HandleNextDocument(builder);
  } catch (const YAML::Exception& error) {
    throw ContentError(fmt::format("{}:{}: {}", name, error.mark.line + 1, error.msg));
  }
  return builder.result;
}

Value Value::load(const std::filesystem::path& file, const std::string& name) {
  const std::ifstream stream(file);
  if (!stream) throw ContentError(fmt::format("{}: the file can't be read", name));
  std::ostringstream yaml;
  yaml << stream.rdbuf();
  return parse(yaml.str(), name);
}

Value Value::withText(std::string text) const {
  // The new node copies the file and line, so an error in a value computed from this one still
  // points into the source.
  return Value({Node::Kind::text, node_->file, node_->line, std::move(text)});
}

Value Value::withItems(std::vector<Value> items) const {
  return Value({Node::Kind::list, node_->file, node_->line, {}, std::move(items)});
}

Value Value::withEntries(std::vector<Entry> entries) const {
  return Value({Node::Kind::map, node_->file, node_->line, {}, {}, std::move(entries)});
}

bool Value::isNull() const { return node_->kind == Node::Kind::null; }
bool Value::isText() const { return node_->kind == Node::Kind::text; }
bool Value::isList() const { return node_->kind == Node::Kind::list; }
bool Value::isMap() const { return node_->kind == Node::Kind::map; }

const std::string& Value::text() const {
  if (!isText()) fail("expected a single value");
  return node_->text;
}

double Value::number() const {
  const auto number = parseNumber(text());
  if (!number) fail(fmt::format("'{}' is not a number", text()));
  return *number;
}

bool Value::flag() const {
  // Only these two spellings count; "yes" or "1" fails.
  if (text() != "true" && text() != "false") fail(fmt::format("'{}' is neither true nor false", text()));
  return text() == "true";
}

const std::vector<Value>& Value::items() const {
  if (!isList() && !isNull()) fail("expected a list");
  return node_->items;
}

const std::vector<Value::Entry>& Value::entries() const {
  // A key with nothing after it is a null and passes as an empty map, so `find` returns null on it
  // and `at` reports the key as missing.
  if (!isMap() && !isNull()) fail("expected a map");
  return node_->entries;
}

const Value* Value::find(std::string_view key) const {
  for (const Entry& entry : entries()) {
    // The pointer leads into the shared node and holds as long as some copy of this map lives.
    if (entry.key.text() == key) return &entry.value;
  }
  return nullptr;
}

const Value& Value::at(std::string_view key) const {
  const Value* found = find(key);
  if (!found) fail(fmt::format("'{}' is missing", key));
  return *found;
}

void Value::expectKeys(std::initializer_list<std::string_view> known) const {
  for (const Entry& entry : entries()) {
    if (std::ranges::find(known, entry.key.text()) == known.end()) {
      // Fails on the key, not on the map, so that the message names the line of the unknown key.
      entry.key.fail(fmt::format("unknown key '{}'", entry.key.text()));
    }
  }
}

void Value::fail(std::string_view problem) const {
  // A default value has no file, so its message goes out without a place.
  if (!node_->file) throw ContentError(std::string(problem));
  throw ContentError(fmt::format("{}:{}: {}", *node_->file, node_->line, problem));
}

std::optional<double> parseNumber(std::string_view text) {
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // "12px" stops the parser after two characters, so the end doesn't match and the text is
  // refused. "inf" and "nan" do parse, and the last test turns them away.
  if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace engine
