#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "balance/records.hpp"

namespace balance {

struct Verdict {
  std::string target;
  bool met;                             ///< By every seed.
  std::string figures;                  ///< Seed by seed.
  std::vector<std::uint64_t> missedBy;  ///< The seeds that do not meet it.
};

/// Holds the careers against each target of the game's balance.
std::vector<Verdict> judge(std::span<const Career> careers);

}  // namespace balance
