#pragma once

#include <cstdint>

// Long trials of the real game. Each throws at what it finds, or logs it as an error.
namespace soak {

/// The monkey, from a new save for an odd seed and from a rich one for an even seed.
void runMonkey(std::uint64_t seed, long frames);

/// Kills a game with SIGKILL at random moments of play. Each time it must start again with all that it had
/// flushed.
void runKills(std::uint64_t seed, long kills);

/// Damages one key at a time, with a wrong type, nonsense or an extreme value. The game must play on, and
/// keep the rest.
void runDamagedSaves(std::uint64_t seed, long rounds);

/// Feeds mangled texts to the readers of gear lists, the tower record, the progress record and rich text.
void runFuzzing(std::uint64_t seed, long rounds);

/// Many battles in one run: objects and memory must level off.
void runBattles(std::uint64_t seed, long battles);

}  // namespace soak
