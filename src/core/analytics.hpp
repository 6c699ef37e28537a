#pragma once

#include "core/behaviour.hpp"

namespace core {

/// The one door for analytics. It leads to the debug log, and nowhere else.
class AnalyticsControl final : public Behaviour {
 public:
  /// Made with the title scene and kept, so every scene has it.
  static inline engine::Ref<AnalyticsControl> Instance;

  void LogEvent(std::string_view name) const;
  /// A rewarded video that has paid out.
  void LogEventAds(std::string_view name) const;
  void LogEventProduct(std::string_view product, std::string_view result) const;
  void SetUserProperties(std::string_view name, std::string_view value) const;

 private:
  void onCreate() override { Instance = this; }
  void onStart() override;
};

}  // namespace core
