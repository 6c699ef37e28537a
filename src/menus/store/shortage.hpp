#pragma once

#include <array>

#include "menus/goods.hpp"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// The popups that tell a player who has too little where to get more.
namespace menus {

struct VideoGift;

/// Opens the menu's out-of-currency popup, or else the battle's, for gold, gems or stamina.
void offerMore(Goods currency);

/// The out-of-currency popup: a little for a video, or a way to the store.
class OutOffGoldControl final : public core::Behaviour {
 public:
  static void describe(engine::Type<OutOffGoldControl>& type);

  /// Opens it for 1 gold, 2 gems or 3 stamina.
  void InitGameObj(int index);
  void WatchVideo();
  void BuyNow();
  void NotNow() { object().setActive(false); }

 private:
  void endAdsGold();
  void endAdsGem();
  void endAdsStamina();
  engine::Routine CountDown(VideoGift gift);

  engine::Ref<engine::Text> tContent, tNameFree, tNamePack;
  engine::Ref<engine::Text> tRemains;  ///< The video's amount, or its wait.
  engine::Ref<engine::Text> tValue;    ///< The store's amount.
  engine::Ref<engine::Image> NameImg, IconImg1, IconImg2;
  std::array<const engine::Sprite*, 3> SprName{}, SprIcon{};  ///< By currency.
  engine::Ref<engine::Button> btShow;                         ///< The video's button.
  Goods currency_ = Goods::gold;
};

/// Points to the store, when a free gift is pressed during its wait.
class GetoShopMenu final : public core::Behaviour {
 public:
  static void describe(engine::Type<GetoShopMenu>& type);

  static constexpr int coins = 0, gems = 1;

  void Init(int _index);
  void Gotoshop();
  void Close() { object().setActive(false); }

 private:
  engine::Ref<engine::Text> titleNam, content, Namepack, textValue;
  engine::Ref<engine::Image> imgValue;
  std::array<const engine::Sprite*, 2> sprValue{};
  int index = coins;
};

/// The small notice that the waiting gem button shows at every third press.
class notigemControl final : public core::Behaviour {
 public:
  static void describe(engine::Type<notigemControl>& type);

  void Buy() { destroythis(); }
  void destroythis() { object().destroy(); }

 private:
  void onUpdate() override;
};

}  // namespace menus
