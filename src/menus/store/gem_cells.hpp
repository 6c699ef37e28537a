#pragma once

#include <string>

#include "menus/parcel.hpp"

namespace engine {
class Text;
}

// The cells of the store that sell for gems.
namespace menus {

class infoPackInventoryInShop;

/// What they share: a price, and the way of paying it.
class GemCell : public core::Behaviour {
 public:
  static void describe(engine::Type<GemCell>& type);

 protected:
  /// Trades the price for the parcel. With too few gems or no room, the player is told and nothing changes.
  bool sell(const Parcel& parcel);

  float price = 0;
};

/// A multiple of the level gold value.
class GoldPackInShop final : public GemCell {
 public:
  static void describe(engine::Type<GoldPackInShop>& type);

  void BuyThis();

 private:
  void onStart() override;
  double amount() const;

  engine::Ref<engine::Text> priceText, ValueText;
  float scale = 1;
};

class StaminaPackInShop final : public GemCell {
 public:
  static void describe(engine::Type<StaminaPackInShop>& type);

  void BuyThis();

 private:
  void onStart() override;

  engine::Ref<engine::Text> priceText, ValueText;
  float value = 0;
};

/// Some of one power-up, or of each.
class PowerUpPackInShop final : public GemCell {
 public:
  static void describe(engine::Type<PowerUpPackInShop>& type);

  void BuyThis();
  /// Explains a power-up: 0 attack, 1 defence, 2 health, 3 auto-play.
  void showInfo(int index);

 private:
  void onLoad() override;
  void onStart() override;

  engine::Ref<engine::Text> priceText, ValueText;
  engine::Ref<infoPackInventoryInShop> info;
  int value = 0;
  int id = static_cast<int>(Goods::attack);  ///< The kind of `Goods`.
  bool isAll = false;
};

class WingPackInshop final : public GemCell {
 public:
  static void describe(engine::Type<WingPackInshop>& type);

  void Buy();

 private:
  void onStart() override;

  engine::Ref<engine::Text> t;  ///< The price.
  int indexWing = 0;
};

/// A chest with one random item or, with `isProductOffer`, the offer of a whole set.
class InventoryInShop final : public GemCell {
 public:
  static void describe(engine::Type<InventoryInShop>& type);

  void BuyFirstPack() { buyPack(0); }
  void BuySecondPack() { buyPack(1); }
  void BuyThirdPack() { buyPack(2); }
  void BuyFourPack() { buyPack(3); }
  void ShowInfoPack1() { explainPack(0); }
  void ShowInfoPack2() { explainPack(1); }
  void ShowInfoPack3() { explainPack(2); }
  void ShowInfoPack4() { explainPack(3); }
  void takeOffer(const std::string& product);

 private:
  void onStart() override;
  void buyPack(std::size_t pack);
  void explainPack(std::size_t pack);

  engine::Ref<engine::Text> tPrice;
  engine::Ref<engine::Text> t;  ///< The offer's label, in place of a price.
  engine::Ref<infoPackInventoryInShop> info;
  bool isProductOffer = false;
};

}  // namespace menus
