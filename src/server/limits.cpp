#include "server/limits.hpp"

#include <algorithm>

namespace server {
namespace {

/// Addresses remembered before those that have their allowance back are forgotten.
constexpr std::size_t addressesBeforeForgetting = 4096;

}  // namespace

bool AllowanceLedger::take(const std::string& address, std::chrono::sys_seconds time) {
  if (restored_.size() >= addressesBeforeForgetting)
    std::erase_if(restored_, [&](const auto& entry) { return entry.second <= time; });
  const auto [found, _] = restored_.try_emplace(address, time);
  // Each use puts the moment of a whole allowance one interval later; it may lie at most a burst ahead.
  const std::chrono::sys_seconds restored = std::max(found->second, time) + allowance_.interval;
  if (restored - time > allowance_.burst * allowance_.interval) return false;
  found->second = restored;
  return true;
}

}  // namespace server
