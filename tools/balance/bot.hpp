#pragma once

#include <filesystem>
#include <functional>

#include "balance/records.hpp"

namespace balance {

struct Plan {
  std::uint64_t seed = 1;
  /// The bot stops after this difficulty. Only after the last one does it play "easy" and finish the tower.
  core::Mode through = core::modes.back();
  std::filesystem::path folder;  ///< For its saves. It is emptied first.
  /// If given, a copy of the save is kept here before each try at a gate: a level that ends in a boss, or the
  /// first of a difficulty. `./dev odds` fights them again.
  std::filesystem::path gates;
  /// If given, one of the saves kept at a gate: the career goes on from it, at that gate, instead of a new
  /// save.
  std::filesystem::path resume;
};

/// Plays from a new save, and then fights the trials. It tells of each battle as it ends.
void playCareer(const Plan& plan, const std::function<void(const Battle&)>& tell);

}  // namespace balance
