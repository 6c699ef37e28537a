/*
 * Loads YAML files on demand and keeps both them and what is made of them. A path leads through
 * `find` and `State::load` to a `Value`, and `made` passes that value to `cached`, which runs the
 * maker once for each pairing of value and type. The references handed out point into the maps of
 * `State`, where nothing is erased, so they last as long as the `Content`. `Nesting` shares one
 * depth counter between `base` and `cached` to stop content that leads back to itself.
 */
#include "engine/content/content.hpp"

#include <fmt/core.h>

#include <map>
#include <set>
#include <typeindex>

#include "engine/audio/audio_device.hpp"
#include "engine/content/blueprint.hpp"
#include "engine/content/color_names.hpp"
#include "engine/physics/layers.hpp"
#include "engine/render/atlas.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

const std::string templateFolder = "templates/";

/// Counts how deep content is nested while it is being made, so that a file that needs itself is an error.
class Nesting {
 public:
  // The check comes before the increment: when `fail` throws, the destructor does not run, so the
  // count must not have changed yet. Depths 0 to 63 are let in, and a 65th level fails.
  Nesting(int& depth, const Value& blame) : depth_(depth) {
    constexpr int deepest = 64;
    if (depth_ >= deepest) blame.fail("this includes itself");
    ++depth_;
  }
  Nesting(const Nesting&) = delete;
  Nesting& operator=(const Nesting&) = delete;
  ~Nesting() { --depth_; }

 private:
  int& depth_;
};

}  // namespace

struct Content::State {
  /// The source is kept so that no other value can come to have its identity.
  struct Made {
    Value source;
    std::shared_ptr<void> thing;
  };

  /// The YAML file at a path; null if there is none.
  const Value* load(const std::string& path) {
    // A missing file is remembered as an empty optional, so the disk is asked once per path. A
    // path containing ".." counts as missing.
    auto found = files.find(path);
    if (found == files.end()) {
      const std::string name = path + ".yaml";
      const bool present = path.find("..") == path.npos && fs::is_regular_file(assets / name);
      found =
          files.emplace(path, present ? std::optional(Value::load(assets / name, name)) : std::nullopt).first;
    }
    return found->second ? &*found->second : nullptr;
  }

  fs::path assets;
  Atlases atlases;
  std::map<std::string, std::optional<Value>> files;
  std::map<std::string, Sound, std::less<>> sounds;
  // Keyed by the identity of the source value, then by the type made, so one value can yield
  // things of several types.
  std::map<const void*, std::map<std::type_index, Made>> made;
  std::set<std::string, std::less<>> bases;
  int depth = 0;
};

Content::Content(fs::path assets, const fs::path& bakedAtlases)
    : state_(std::make_unique<State>(State{std::move(assets), Atlases(bakedAtlases)})) {}

Content::~Content() = default;

const Value* Content::find(std::string_view path) {
  if (const Value* whole = state_->load(std::string(path))) return whole;
  // For "a/b" the name starts at 2, giving the file "a/index" and the key "b". Without a slash,
  // `npos + 1` wraps to 0, and the whole path is looked up in "index".
  const std::size_t name = path.rfind('/') + 1;
  const Value* index = state_->load(std::string(path.substr(0, name)) + "index");
  return index ? index->find(path.substr(name)) : nullptr;
}

const Value& Content::file(std::string_view path, const Value& blame) {
  const Value* found = find(path);
  if (!found) blame.fail(fmt::format("there is no '{}'", path));
  return *found;
}

bool Content::exists(std::string_view path) { return find(path) != nullptr; }

std::vector<std::string> Content::list(std::string_view folder) {
  std::vector<std::string> paths;
  if (!fs::is_directory(state_->assets / folder)) return paths;
  for (const auto& entry : fs::recursive_directory_iterator(state_->assets / folder)) {
    if (entry.path().extension() != ".yaml") continue;
    const fs::path path = entry.path().lexically_relative(state_->assets).replace_extension();
    if (path.filename() != "index") {
      paths.push_back(path);
      continue;
    }
    // An index stands for its entries, not itself: `b` in `a/index.yaml` is listed as "a/b".
    for (const auto& member : file(path.string()).entries())
      paths.push_back(path.parent_path() / member.key.text());
  }
  // Directory iteration has no fixed order, so sorting is what makes the result repeatable.
  std::ranges::sort(paths);
  return paths;
}

const Blueprint& Content::resolved(const std::string& path, const Value& blame) {
  const Value& source = file(path, blame);
  // The name is set inside the maker, before the blueprint is cached: `templates/ui/button` is
  // named "button".
  return made<Blueprint>(source, [&] {
    Blueprint blueprint = Blueprint::resolve(*this, source);
    blueprint.name = path.substr(path.rfind('/') + 1);
    return blueprint;
  });
}

const Blueprint& Content::blueprint(std::string_view path, const Value& blame) {
  return resolved(templateFolder + std::string(path), blame);
}

const Blueprint& Content::scene(std::string_view name) { return resolved("scenes/" + std::string(name), {}); }

// With arguments the result differs per use, so it is resolved anew and not cached; without them
// the caller gets a copy of the cached blueprint. The guard is needed here because the first way
// does not pass through `cached`. A template not yet made and taken without arguments uses two
// levels, one here and one there.
Blueprint Content::base(const Value& from, const Value& arguments) {
  const Nesting nesting(state_->depth, from);
  const std::string path = templateFolder + from.text();
  markAsBase(path);
  return arguments.isNull() ? resolved(path, from) : Blueprint::resolve(*this, file(path, from), arguments);
}

const Sprite& Content::sprite(std::string_view name, const Value& blame) {
  const Sprite* sprite = atlases().findSprite(name);
  if (!sprite) blame.fail(fmt::format("there is no sprite '{}'", name));
  return *sprite;
}

const Sound& Content::sound(std::string_view name, const Value& blame) {
  if (const auto known = state_->sounds.find(name); known != state_->sounds.end()) return known->second;
  const Sound sound{std::string(name), state_->assets / "sound" / fmt::format("{}.ogg", name)};
  // The check precedes the insertion, so a name without a file is not stored and fails again next
  // time.
  if (!fs::is_regular_file(sound.file)) blame.fail(fmt::format("there is no sound '{}'", name));
  return state_->sounds.emplace(name, sound).first->second;
}

Atlases& Content::atlases() { return state_->atlases; }

const ColorNames& Content::colors() {
  const Value& source = file("data/palette");
  return made<ColorNames>(source, [&] { return ColorNames(source); });
}

const Layers& Content::layers() {
  const Value& source = file("data/physics");
  return made<Layers>(source, [&] { return Layers(source); });
}

void Content::markAsBase(std::string path) { state_->bases.insert(std::move(path)); }

bool Content::usedAsBase(std::string_view path) const { return state_->bases.contains(path); }

// A base resolved with arguments leaves no entry in `made`, so its mark has to be asked as well. A
// path that is neither marked nor present throws.
bool Content::wasUsed(std::string_view path) {
  return usedAsBase(path) || state_->made.contains(file(path).identity());
}

void* Content::cached(const std::type_info& type, const Value& source,
                      const std::function<std::shared_ptr<void>()>& make) {
  // `make` may come back here and add entries; references into a `std::map` survive that. Until it
  // returns, `thing` stays null, so a value that needs itself recurses until `Nesting` fails. If
  // `make` throws, the next request tries again.
  State::Made& entry = state_->made[source.identity()][type];
  if (!entry.thing) {
    const Nesting nesting(state_->depth, source);
    entry = {source, make()};
  }
  return entry.thing.get();
}

}  // namespace engine
