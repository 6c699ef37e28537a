#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace platform {

/// A name in the settings store with its type (int, float or std::string) and what it reads as when missing.
template <class T>
class Key {
 public:
  using Fallback = std::conditional_t<std::is_same_v<T, std::string>, std::string_view, T>;

  constexpr explicit Key(std::string_view name, Fallback fallback = {}) : fallback_(fallback) {
    for (const char letter : name) letters_.at(length_++) = letter;
  }

  constexpr std::string_view name() const { return {letters_.data(), length_}; }
  constexpr Fallback fallback() const { return fallback_; }

 private:
  std::array<char, 48> letters_{};  // Held in place, so that a key can be a constant or be composed.
  std::size_t length_ = 0;
  Fallback fallback_;
};

using SettingValue = std::variant<int, float, std::string>;
using SettingValues = std::map<std::string, SettingValue, std::less<>>;
using SettingNames = std::set<std::string, std::less<>>;

/// Where the settings outlast the run.
class SettingsStorage {
 public:
  virtual ~SettingsStorage() = default;

  virtual SettingValues load() = 0;
  /// Stores the `changed` keys as `values` has them, or drops those that it lacks: all of them or none.
  virtual bool save(const SettingValues& values, const SettingNames& changed) = 0;
};

/// The key-value store that holds the player's progress. A write is seen at once and kept from the next
/// flush. A key that is missing, holds another type or holds a float that is not finite reads as the
/// fallback.
class Settings {
 public:
  /// A store that lives in memory only.
  Settings() = default;
  explicit Settings(std::unique_ptr<SettingsStorage> storage);
  ~Settings() { flush(); }

  int getInt(std::string_view key, int fallback = 0) const;
  float getFloat(std::string_view key, float fallback = 0) const;
  std::string getString(std::string_view key, std::string_view fallback = "") const;
  std::optional<SettingValue> find(std::string_view key) const;
  bool has(std::string_view key) const { return values_.contains(key); }
  const SettingValues& values() const { return values_; }

  void setInt(std::string_view key, int value) { put(key, value); }
  void setFloat(std::string_view key, float value) { put(key, value); }
  void setString(std::string_view key, std::string_view value) { put(key, std::string(value)); }
  void erase(std::string_view key);
  void clear();

  int get(const Key<int>& key) const { return getInt(key.name(), key.fallback()); }
  float get(const Key<float>& key) const { return getFloat(key.name(), key.fallback()); }
  std::string get(const Key<std::string>& key) const { return getString(key.name(), key.fallback()); }

  void set(const Key<int>& key, int value) { setInt(key.name(), value); }
  void set(const Key<float>& key, float value) { setFloat(key.name(), value); }
  void set(const Key<std::string>& key, std::string_view value) { setString(key.name(), value); }

  /// Adds to a number, stopping at the ends of its type, and gives the new value.
  int add(const Key<int>& key, int delta);
  float add(const Key<float>& key, float delta);

  template <class T>
  bool has(const Key<T>& key) const {
    return has(key.name());
  }
  template <class T>
  void erase(const Key<T>& key) {
    erase(key.name());
  }

  /// Stores all changes since the last flush in one transaction. If that fails, the next flush tries again.
  void flush();
  bool hasUnflushedChanges() const { return !changed_.empty(); }

 private:
  template <class T>
  const T* peek(std::string_view key) const;
  void put(std::string_view key, SettingValue value);

  std::unique_ptr<SettingsStorage> storage_;
  SettingValues values_;
  SettingNames changed_;
};

}  // namespace platform
