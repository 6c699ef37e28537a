/*
 * Turns the values of a content file into a tree of blueprints. `Blueprint::resolve` first puts
 * the arguments into the source, then a `Resolver` lays the result over an empty blueprint: the
 * inherited base, then the pieces of a rig, then the remaining entries in their order. What comes
 * later overrides by key, component type or child name. Children pass through the same steps, so a
 * child can have a base and a rig of its own.
 */
#include "engine/content/blueprint.hpp"

#include <fmt/core.h>

#include "engine/content/object_properties.hpp"
#include "engine/content/type.hpp"
#include "engine/render/atlas.hpp"

namespace engine {
namespace {

using Entries = std::vector<Value::Entry>;

// Replaces the entry of the same key where it stands or appends a new one, so a key assigned twice
// keeps its first place and its last value.
void assign(Entries& entries, const Value::Entry& entry) {
  const auto same = std::ranges::find(entries, entry.key.text(), [](const auto& e) { return e.key.text(); });
  if (same == entries.end()) {
    entries.push_back(entry);
  } else {
    *same = entry;
  }
}

/// `$name` alone becomes the argument, whatever its shape; `${name}` puts its text into a longer one.
Value substituteText(const Value& value, const Entries& arguments) {
  if (value.text().find('$') == std::string::npos) return value;
  std::string text = value.text();
  for (const auto& [name, argument] : arguments) {
    if (text == "$" + name.text()) return argument;
    const std::string mark = "${" + name.text() + "}";
    // The search goes on behind the inserted text, so an argument that contains its own mark can't
    // loop forever.
    for (auto at = text.find(mark); at != text.npos; at = text.find(mark, at + argument.text().size())) {
      text.replace(at, mark.size(), argument.text());
    }
  }
  // A mark that no argument names stays as it is. Templates need this: `${i}` of a `repeat` passes
  // through here untouched and is filled in later, round by round.
  return value.withText(std::move(text));
}

Value substitute(const Value& value, const Entries& arguments) {
  if (arguments.empty() || value.isNull()) return value;
  if (value.isText()) return substituteText(value, arguments);
  if (value.isList()) {
    std::vector<Value> items;
    for (const Value& item : value.items()) items.push_back(substitute(item, arguments));
    return value.withItems(std::move(items));
  }
  Entries entries;
  for (const auto& [key, item] : value.entries()) {
    // Keys are substituted too, so the names of children can carry arguments.
    entries.push_back({substitute(key, arguments), substitute(item, arguments)});
  }
  return value.withEntries(std::move(entries));
}

/// The arguments of each round of a `repeat`: `[first, last]` counts `i`; a list of maps gives its rows.
std::vector<Entries> rounds(const Value& repeat) {
  const auto counter = [&](int i) {
    return Value::Entry{repeat.withText("i"), repeat.withText(std::to_string(i))};
  };
  const std::vector<Value>& items = repeat.items();
  std::vector<Entries> all;
  // A first item that is text means a range with both ends included: [1, 3] gives 1, 2 and 3, and
  // [3, 1] gives no rounds.
  if (items.size() == 2 && items[0].isText()) {
    for (int i = static_cast<int>(items[0].number()); i <= items[1].number(); ++i)
      all.push_back({counter(i)});
    return all;
  }
  for (const Value& row : items) {
    all.push_back(row.entries());
    // Rows count from 0. The counter goes last, so an `i` of the row's own is substituted first
    // and wins.
    all.back().push_back(counter(static_cast<int>(all.size()) - 1));
  }
  return all;
}

/// A child by name. The pieces of a rig count as children of the rig, however deep they hang.
Blueprint* findChild(Blueprint& parent, std::string_view name) {
  // A direct child wins over a piece of the same name further down.
  for (Blueprint& child : parent.children) {
    if (child.name == name) return &child;
  }
  for (Blueprint& child : parent.children) {
    if (child.pieceOrder < 0) continue;
    Blueprint* found = findChild(child, name);
    // Only pieces are found from above. A plain child hung on a piece has to be reached by a path
    // through that piece.
    if (found && found->pieceOrder >= 0) return found;
  }
  return nullptr;
}

/// Lays what a file says over a blueprint.
class Resolver {
 public:
  explicit Resolver(Content& content) : content_(content) {}

  void apply(Blueprint& target, const Value& source) {
    // The base comes first because `inherit` replaces the whole target, and the rig comes before
    // the entries so that `children` can change its pieces.
    if (const Value* from = source.find("from")) inherit(target, *from, source.find("with"));
    if (const Value* rig = source.find("rig")) addRig(target, *rig);
    for (const Value::Entry& entry : source.entries()) {
      const std::string& key = entry.key.text();
      if (key == "with" && !source.find("from")) entry.key.fail("'with' needs a 'from' beside it");
      // The first three are dealt with above, `params` in `resolve` and `repeat` in
      // `applyChildren`.
      if (key == "from" || key == "with" || key == "rig" || key == "params" || key == "repeat") continue;
      if (key == "children") {
        for (const auto& [path, child] : entry.value.entries()) applyChildren(target, path, child);
      } else if (isObjectProperty(key)) {
        assign(target.properties, entry);
      } else {
        applyComponent(target, entry.key, entry.value);
      }
    }
  }

 private:
  void inherit(Blueprint& target, const Value& from, const Value* arguments) {
    // The order of a piece comes from its sheet and would be lost with the rest of the target.
    if (target.pieceOrder >= 0) from.fail("a piece of a rig can't be replaced; give it a child");
    Blueprint base = content_.base(from, arguments ? *arguments : Value{});
    // The target keeps only its name. An earlier child of that name is thus replaced by the base,
    // not merged with it.
    base.name = std::move(target.name);
    target = std::move(base);
  }

  void applyComponent(Blueprint& target, const Value& name, const Value& fields) {
    const TypeInfo* type = TypeInfo::find(name.text());
    if (!type || !type->create) name.fail(fmt::format("unknown component '{}'", name.text()));
    auto part = std::ranges::find(target.components, type, &Blueprint::Part::type);
    // Null removes the component, while a map changes just the fields it names and leaves the
    // others as inherited.
    if (fields.isNull()) {
      if (part == target.components.end()) name.fail("nothing to remove; a component without fields is {}");
      target.components.erase(part);
      return;
    }
    if (part == target.components.end()) part = target.components.insert(part, {type, {}});
    for (const Value::Entry& field : fields.entries()) assign(part->fields, field);
  }

  void applyChildren(Blueprint& parent, const Value& path, const Value& source) {
    const Value* repeat = source.find("repeat");
    if (!repeat) return applyChild(parent, path, source);
    // With `repeat: [0, 2]`, the path `coin${i}` makes coin0, coin1 and coin2. The `repeat` entry
    // is still in each copy, and `apply` skips it.
    for (const Entries& arguments : rounds(*repeat)) {
      applyChild(parent, substitute(path, arguments), substitute(source, arguments));
    }
  }

  void applyChild(Blueprint& root, const Value& path, const Value& source) {
    Blueprint* parent = &root;
    std::string_view name = path.text();
    // Walks all but the last name of a path such as `arm/hand`; each step must find an existing
    // child.
    for (auto slash = name.find('/'); slash != name.npos; slash = name.find('/')) {
      parent = findChild(*parent, name.substr(0, slash));
      if (!parent) path.fail(fmt::format("there is no child '{}'", name.substr(0, slash)));
      name.remove_prefix(slash + 1);
    }
    if (source.isNull()) {
      // Removal looks at direct children only, unlike the lookup below, so a nested piece needs
      // its full path here.
      const auto removed =
          std::erase_if(parent->children, [&](const Blueprint& b) { return b.name == name; });
      if (removed == 0) path.fail("nothing to remove; an empty child is {}");
      return;
    }
    Blueprint* child = findChild(*parent, name);
    // The reference stays valid during `apply`, which changes this child and what hangs below it
    // but not the list that holds it.
    apply(child ? *child : parent->children.emplace_back(Blueprint{std::string(name)}), source);
  }

  void addRig(Blueprint& target, const Value& art) {
    const Sheet* sheet = content_.atlases().findSheet(art.text());
    if (!sheet) art.fail(fmt::format("there is no sheet of pieces '{}'", art.text()));
    applyComponent(target, art.withText("Rig"), art.withEntries({{art.withText("art"), art}}));
    addPieces(target, *sheet, nullptr, art);
  }

  void addPieces(Blueprint& target, const Sheet& sheet, const Sheet::Piece* parent, const Value& art) {
    const auto entry = [&](const char* key, const auto& value) {
      return Value::Entry{art.withText(key), art.withText(fmt::format("{}", value))};
    };
    for (const Sheet::Piece& piece : sheet.pieces) {
      // Each call scans the whole sheet for the pieces of one parent; the first call takes those
      // that name none.
      if (piece.parent != (parent ? parent->name : "")) continue;
      // Pivots share the sheet's origin, so the difference places a piece relative to its parent:
      // pivots at x 100 and 150 lie 50 units apart before scaling.
      const Vec2 offset = (piece.pivot - (parent ? parent->pivot : Vec2{0})) / Sprite::unitsPerWorldUnit;
      Blueprint made{piece.name};
      // The index in the sheet, not in the tree. Being 0 or more, it also marks the blueprint as a
      // piece for `findChild` and `inherit`.
      made.pieceOrder = static_cast<int>(&piece - sheet.pieces.data());
      made.properties = {
          {art.withText("position"), art.withItems({entry("x", offset.x).value, entry("y", offset.y).value})},
          entry("active", !piece.hidden)};
      // A piece without a sprite still becomes an object, so the pieces below it keep their
      // parent.
      if (piece.sprite) {
        applyComponent(
            made, art.withText("SpriteRenderer"),
            art.withEntries({entry("sprite", piece.sprite->name), entry("additive", piece.additive)}));
      }
      // The subtree is finished before `made` is moved into the target.
      addPieces(made, sheet, &piece, art);
      target.children.push_back(std::move(made));
    }
  }

  Content& content_;
};

}  // namespace

Blueprint Blueprint::resolve(Content& content, const Value& source, const Value& arguments) {
  const Value* params = source.find("params");
  Entries values = params ? params->entries() : Entries{};
  for (const Value::Entry& argument : arguments.entries()) {
    // Only declared parameters can be passed, so a misspelt argument fails instead of being
    // ignored; a template without `params` takes none.
    if (!params || !params->find(argument.key.text())) {
      argument.key.fail(fmt::format("the template has no parameter '{}'", argument.key.text()));
    }
    // Overrides the default that `params` gave.
    assign(values, argument);
  }
  Blueprint blueprint;
  Resolver(content).apply(blueprint, substitute(source, values));
  return blueprint;
}

}  // namespace engine
