#pragma once

#include <span>

#include "balance/records.hpp"

namespace balance {

struct Verdict {
  std::string target;
  bool met;             ///< By every seed.
  std::string figures;  ///< Seed by seed.
};

/// Holds the careers against each target of the game's balance.
std::vector<Verdict> judge(std::span<const Career> careers);

}  // namespace balance
