#pragma once

#include <vector>

#include "core/behaviour.hpp"

namespace engine {
class Text;
}

namespace menus {

class FreeCoinPack;

/// The tabs that other screens send the player to.
namespace store_tab {
inline constexpr int offers = 0, gems = 2, stamina = 3, coins = 5, gear = 6;
}

/// The store: a row of tabs, and one shelf of cells for each.
class StoreControl final : public core::Behaviour {
 public:
  static inline engine::Ref<StoreControl> Instance;
  static void describe(engine::Type<StoreControl>& type);

  void OpenPanel(int index);
  void CloseAll();
  void DisablePackRemoveAds() { removeads->setActive(false); }

 private:
  void onCreate() override { Instance = this; }
  void onEnable() override;

  std::vector<engine::Ref<engine::Object>> panelList, ButtonList;  ///< By tab.
  engine::Ref<engine::Object> Efff;                                ///< Marks the open tab.
  engine::Ref<engine::Object> InfoInShop;                          ///< The information popup.
  engine::Ref<engine::Object> ImgRed;                              ///< The dot on the coins' tab.
  engine::Ref<engine::Object> removeads;                           ///< The cell of that offer.
};

/// The hub's button of the store, whose dot tells of free coins.
class StoreButton final : public core::Behaviour {
 public:
  static void describe(engine::Type<StoreButton>& type);

  void DisableRedDot() { img->setActive(false); }

 private:
  void onStart() override;

  engine::Ref<FreeCoinPack> freecin;
  engine::Ref<engine::Object> img, img1;  ///< The dots on this button and on the coins' tab.
};

/// The popup that tells what a cell holds.
class infoPackInventoryInShop final : public core::Behaviour {
 public:
  static void describe(engine::Type<infoPackInventoryInShop>& type);

  void Init(std::string_view text);
  void des() { object().setActive(false); }

 private:
  engine::Ref<engine::Text> t;
};

}  // namespace menus
