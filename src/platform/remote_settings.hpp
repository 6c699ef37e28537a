#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

/// The values that the server announces to every copy of the game.
class RemoteSettings {
 public:
  using Values = std::map<std::string, std::variant<int, std::string>, std::less<>>;
  using Listener = std::function<void()>;
  /// A listener is called for as long as its subscription is kept.
  using Subscription = std::shared_ptr<const Listener>;

  /// Calls `listener` whenever values arrive, and at once if they already have.
  [[nodiscard]] Subscription subscribe(Listener listener);
  /// Takes the fetched values and tells the listeners.
  void apply(Values values);

  int getInt(std::string_view name, int fallback) const;
  std::string getString(std::string_view name, std::string_view fallback) const;

 private:
  template <class T>
  T get(std::string_view name, T fallback) const;

  std::optional<Values> values_;
  std::vector<Subscription::weak_type> listeners_;
};

}  // namespace platform
