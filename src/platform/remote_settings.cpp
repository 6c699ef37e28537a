/*
 * Keeps the last applied set of values and calls listeners back without arguments, so that they
 * read what they need through the getters. A getter gives the caller's fallback until the first
 * apply, and for a name that is absent or holds the other type.
 */
#include "platform/remote_settings.hpp"

namespace platform {

RemoteSettings::Subscription RemoteSettings::subscribe(Listener listener) {
  std::erase_if(listeners_, [](const auto& earlier) { return earlier.expired(); });
  auto subscription = std::make_shared<const Listener>(std::move(listener));
  listeners_.push_back(subscription);
  if (values_) (*subscription)();
  return subscription;
}

void RemoteSettings::apply(Values values) {
  values_ = std::move(values);
  for (const auto listeners = listeners_; const auto& listener : listeners) {  // One may subscribe another.
    // The lock holds the listener through its own call, even if the call drops the last
    // subscription to it.
    if (const Subscription alive = listener.lock()) (*alive)();
  }
}

template <class T>
T RemoteSettings::get(std::string_view name, T fallback) const {
  if (!values_) return fallback;
  const auto found = values_->find(name);
  const T* value = found == values_->end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

int RemoteSettings::getInt(std::string_view name, int fallback) const { return get(name, fallback); }

std::string RemoteSettings::getString(std::string_view name, std::string_view fallback) const {
  return get(name, std::string(fallback));
}

}  // namespace platform
