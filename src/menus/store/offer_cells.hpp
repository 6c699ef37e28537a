#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/behaviour.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The cells of the store that lead to a product.
namespace menus {

/// What they share: the product, and its button.
class OfferCell : public core::Behaviour {
 public:
  static void describe(engine::Type<OfferCell>& type);

  void BuyThis();

 protected:
  explicit OfferCell(bool clicks = true) : clicks_(clicks) {}

 private:
  std::string idPack;
  bool clicks_;  ///< Whether its button sounds.
};

class GemPackInShop final : public OfferCell {
 public:
  static void describe(engine::Type<GemPackInShop>& type);

 private:
  void onStart() override;

  engine::Ref<engine::Text> ValueText;
  float value = 0;
};

/// A cell that shows a bare amount. Its button is a quiet one.
class packShopControl final : public OfferCell {
 public:
  static void describe(engine::Type<packShopControl>& type);

  packShopControl() : OfferCell(false) {}

 private:
  void onStart() override;

  engine::Ref<engine::Text> ValueText;
  float value = 0, scale = 1;
  int id = 0;  ///< The kind of `Goods`. To gold, the level gold value is added.
};

/// One page of the bundle carousel.
class bundlePackControl final : public OfferCell {
 public:
  static void describe(engine::Type<bundlePackControl>& type);

 private:
  void onStart() override;

  std::vector<engine::Ref<engine::Text>> ValueText;  ///< One for each line,
  std::vector<float> value;                          ///< with its amount
  std::vector<int> indexvalue;                       ///< and its kind of `Goods`.
  float scale = 1;                                   ///< The gold line's amount, in level gold values.
};

/// The bundle carousel.
class bundelPanelControl final : public core::Behaviour {
 public:
  static void describe(engine::Type<bundelPanelControl>& type);

  void ShowNow(int page);
  /// Turns that many pages on.
  void CallChangePar(int value);

 private:
  void onEnable() override { ShowNow(0); }
  void onUpdate() override;

  engine::Ref<engine::Object> ObjPar;  ///< The row of pages.
  engine::Ref<engine::Object> nextBT, previousBT;
  std::vector<engine::Ref<engine::Image>> listdot;
  std::array<const engine::Sprite*, 2> sprdot{};  ///< The dot of another page, and of this one.
  int index = 0;
};

}  // namespace menus
