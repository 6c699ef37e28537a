/*
 * Answers reads from a map in memory and notes the name of each key that changes, so that flush
 * can pass storage the whole map with the names to write or drop. Storage is read once, in the
 * constructor.
 */
#include "platform/settings.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {
namespace {

template <class T>
T saturatingSum(T a, T b) {
  using Limits = std::numeric_limits<T>;
  // The sum is taken in double, where neither two ints nor two finite floats can overflow, and is
  // then clamped: 2147483647 + 1 gives 2147483647 as an int.
  return static_cast<T>(std::clamp<double>(static_cast<double>(a) + b, Limits::lowest(), Limits::max()));
}

}  // namespace

// values_ is loaded through storage_, so storage_ must stay declared before it, and the argument
// must not be null.
Settings::Settings(std::unique_ptr<SettingsStorage> storage)
    : storage_(std::move(storage)), values_(storage_->load()) {}

template <class T>
const T* Settings::peek(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

int Settings::getInt(std::string_view key, int fallback) const {
  const auto* value = peek<int>(key);
  return value ? *value : fallback;
}

float Settings::getFloat(std::string_view key, float fallback) const {
  const auto* value = peek<float>(key);
  return value && std::isfinite(*value) ? *value : fallback;
}

std::string Settings::getString(std::string_view key, std::string_view fallback) const {
  const auto* value = peek<std::string>(key);
  return value ? *value : std::string(fallback);
}

std::optional<SettingValue> Settings::find(std::string_view key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

void Settings::put(std::string_view key, SettingValue value) {
  const auto found = values_.find(key);
  // Variants are equal only if their types are too, so an int 1 still replaces a float 1.0.
  if (found != values_.end() && found->second == value) return;
  changed_.emplace(key);
  values_.insert_or_assign(std::string(key), std::move(value));
}

void Settings::erase(std::string_view key) {
  const auto found = values_.find(key);
  if (found == values_.end()) return;
  // Noted before the entry goes, since key may be a view of that entry's own name.
  changed_.emplace(key);
  values_.erase(found);
}

void Settings::clear() {
  for (const auto& [key, value] : values_) changed_.insert(key);
  values_.clear();
}

int Settings::add(const Key<int>& key, int delta) {
  set(key, saturatingSum(get(key), delta));
  return get(key);
}

float Settings::add(const Key<float>& key, float delta) {
  if (!std::isnan(delta)) set(key, saturatingSum(get(key), delta));
  return get(key);
}

void Settings::flush() {
  if (changed_.empty()) return;
  if (!storage_ || storage_->save(values_, changed_)) changed_.clear();
}

}  // namespace platform
