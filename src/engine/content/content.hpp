#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/content/value.hpp"

namespace engine {

class Atlases;
class ColorNames;
class Layers;
struct Blueprint;
struct Sound;
struct Sprite;

/// Everything authored: each file is read when first needed, and kept.
///
/// A path has no ending. "a/b" is the file `a/b.yaml`, or else the entry `b` of `a/index.yaml`, so a family
/// of small things can share one file. What is not found throws a `ContentError` that names the line of
/// `blame`.
class Content {
 public:
  Content(std::filesystem::path assets, const std::filesystem::path& bakedAtlases);
  ~Content();

  const Value& file(std::string_view path, const Value& blame = {});
  bool exists(std::string_view path);
  /// The paths of all files and index entries under a folder, sorted.
  std::vector<std::string> list(std::string_view folder);

  /// A template, by its path under `templates/`.
  const Blueprint& blueprint(std::string_view path, const Value& blame = {});
  const Blueprint& scene(std::string_view name);
  /// The template that a `from` names, made with the arguments of its `with`.
  Blueprint base(const Value& from, const Value& arguments);

  const Sprite& sprite(std::string_view name, const Value& blame = {});
  const Sound& sound(std::string_view name, const Value& blame = {});
  Atlases& atlases();
  const ColorNames& colors();
  const Layers& layers();

  /// The one `T` that `make` makes of a value.
  template <class T, class Make>
  T& made(const Value& source, Make make) {
    return *static_cast<T*>(cached(typeid(T), source, [&] { return std::make_shared<T>(make()); }));
  }

  /// Whether a `from` has named what is at this path: such a one need not be whole by itself.
  void markAsBase(std::string path);
  bool usedAsBase(std::string_view path) const;
  /// Whether anything has been made of what stands at this path.
  bool wasUsed(std::string_view path);

 private:
  struct State;

  const Value* find(std::string_view path);
  const Blueprint& resolved(const std::string& path, const Value& blame);
  void* cached(const std::type_info& type, const Value& source,
               const std::function<std::shared_ptr<void>()>& make);

  std::unique_ptr<State> state_;
};

}  // namespace engine
