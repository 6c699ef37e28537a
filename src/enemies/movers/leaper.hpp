#pragma once

#include "enemies/walkers/walker.hpp"

namespace enemies {

/// The horned toad: a walker whose attack is a leap to where the hero stood.
class E4Control final : public Walker {
 public:
  static void describe(engine::Type<E4Control>& type);
  E4Control();

  using Walker::Init;
  void Init(float Pos, int l) override;
  void hit(float value, engine::Vec3 PosAttack, bool isCreat) override;
  void hit(float value, bool isFall, bool isCreat) override;
  void OutAttack() override;

  /// Takes off.
  void AddForceAttack();
  /// Shows the landing.
  void CallEffAttack();
  /// Travels no farther.
  void EndAttack() { isMove = false; }

  float speedAttack = 0;  ///< The sideways speed of this leap.
  bool isMove = false;    ///< The leap is under way. Any hit ends that, and it drops straight down.

 private:
  void DoUpdate() override;
  void onDeath() override;

  engine::Ref<engine::Object> EffPos;  ///< Where the landing shows.
};

}  // namespace enemies
