#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/behaviour.hpp"

namespace menus {

/// A weapon, a helmet, an armour and a ring of one model, and perhaps wings.
struct SetPack {
  core::keys::IntKey owned;  ///< Its name is the pack's product too.
  int model;
  std::optional<int> wing{};
};

/// In the order of the special offer's pages.
inline constexpr std::array setPacks{
    SetPack{core::keys::setgreenwing, 13, 4}, SetPack{core::keys::setdestroyer, 11},
    SetPack{core::keys::setgreen, 13},        SetPack{core::keys::setpurple, 14},
    SetPack{core::keys::setblue, 12},         SetPack{core::keys::sethalloween, 15, 5},
    SetPack{core::keys::setpyro, 11, 0},
};

/// The first pack that the player lacks, looking from `start` in steps of 1 or -1, and round the ends.
std::optional<int> unownedSetPack(const platform::Settings& settings, int start = 0, int step = 1);

/// The product that holds the weapon, helmet or armour of the blue (0), yellow or red set.
std::string pieceProduct(int kind, int set);
/// The kinds and the sets that such products come in.
inline constexpr int kindsOnSale = 3, setsOnSale = 3;

/// Hands out what an offer holds. The menu and every battle have one.
class ProductGrantControl final : public core::Behaviour {
 public:
  static inline engine::Ref<ProductGrantControl> Instance;
  static void describe(engine::Type<ProductGrantControl>& type);

  /// False, with nothing granted, for an unknown product and for gear that has no room.
  bool GrantProduct(const std::string& id);

 private:
  void onCreate() override { Instance = this; }
  bool deliver(const std::string& id);
  bool deliverSet(const SetPack& pack);
  bool deliverPiece(int kind, int set);
  void removeAds();
};

}  // namespace menus
