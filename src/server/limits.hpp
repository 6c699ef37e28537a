#pragma once

#include <chrono>
#include <string>
#include <unordered_map>

namespace server {

/// How often one address may do a costly thing: `burst` times at once, then once more every `interval`.
struct Allowance {
  int burst;
  std::chrono::seconds interval;
};

/// What each address has used of an allowance. For one thread at a time.
class AllowanceLedger {
 public:
  explicit AllowanceLedger(Allowance allowance) : allowance_(allowance) {}

  /// Whether `address` may do it once more at `time`; if so, that is counted.
  bool take(const std::string& address, std::chrono::sys_seconds time);

 private:
  Allowance allowance_;
  /// When each address will have its whole allowance back. One that has it back is forgotten.
  std::unordered_map<std::string, std::chrono::sys_seconds> restored_;
};

}  // namespace server
