#pragma once

#include <vector>

#include "core/behaviour.hpp"

namespace engine {
class Image;
}

namespace menus {

/// The special offer: a popup that leafs through the set packs that the player lacks.
class HotPackMenuControl final : public core::Behaviour {
 public:
  static void describe(engine::Type<HotPackMenuControl>& type);

  /// Shows one of `setPacks`.
  void Init(int indexType, int moreGame = 0);
  void Next() { turnPage(1); }
  void Previous() { turnPage(-1); }
  /// Starts a battle in the set.
  void Try();
  void buy();
  void Disable();
  /// A drag that turns the preview starts and ends.
  void OnDragM();
  void OutDragM() { isDrag = false; }

 private:
  void onUpdate() override;
  void turnPage(int step);
  void close();

  engine::Ref<engine::Image> img;
  std::vector<const engine::Sprite*> listspr;       ///< By pack, as are the next two.
  std::vector<engine::Ref<engine::Object>> Char;    ///< The hero in the set.
  std::vector<engine::Ref<engine::Object>> pages_;  ///< Its name and its pieces.
  engine::Ref<engine::Object> trs;                  ///< What the previews stand on.
  int index = 0;
  bool isDrag = false;
  engine::Vec2 LastPos{0};  ///< The pointer at the last step of the drag.
};

/// The picture on the special offer's button. It advertises the destroyer set until that is owned.
class CheckBuySpecialPack final : public core::Behaviour {
 public:
  static inline engine::Ref<CheckBuySpecialPack> instance;
  static void describe(engine::Type<CheckBuySpecialPack>& type);

  void DisablePack();

 private:
  void onStart() override;

  const engine::Sprite* noPack = nullptr;
};

}  // namespace menus
