/*
 * Binds the tuning records' members to the names under which the engine's type descriptions know
 * them. Those strings are separate from the C++ identifiers, so renaming a member leaves its
 * string as it was, and a new member needs an entry of its own. `VipInfo` also finds its record by
 * tier.
 */
#include "core/tuning.hpp"

namespace core {

void BaseEnemy::describe(engine::Type<BaseEnemy>& type) {
  using B = BaseEnemy;
  type.field("hp", &B::hp).field("damage", &B::damage).field("exp", &B::exp);
  type.field("vA", &B::vA).field("vH", &B::vH);
  type.field("scaleA", &B::scaleA).field("scaleE", &B::scaleE).field("scaleH", &B::scaleH);
}

void BasePlayer::describe(engine::Type<BasePlayer>& type) {
  using B = BasePlayer;
  type.field("baseA", &B::baseA).field("baseD", &B::baseD).field("baseH", &B::baseH);
  type.field("vA", &B::vA).field("vD", &B::vD).field("vH", &B::vH);
  type.field("scaleA", &B::scaleA).field("scaleD", &B::scaleD).field("scaleH", &B::scaleH);
  type.field("ScaleDA1", &B::ScaleDA1).field("ScaleDA2", &B::ScaleDA2).field("ScaleDA3", &B::ScaleDA3);
  type.field("ScaleDJA1", &B::ScaleDJA1).field("ScaleDJA2", &B::ScaleDJA2).field("ScaleDDA1", &B::ScaleDDA1);
  type.field("ScaleDS1", &B::ScaleDS1).field("ScaleDS2", &B::ScaleDS2).field("ScaleDS3", &B::ScaleDS3);
}

void BaseGame::describe(engine::Type<BaseGame>& type) {
  type.field("baseUp", &BaseGame::baseUp).field("valueUp", &BaseGame::valueUp);
  type.field("basePriceUp", &BaseGame::basePriceUp).field("valuePriceUp", &BaseGame::valuePriceUp);
  type.field("baseGemUp", &BaseGame::baseGemUp).field("valueGemUp", &BaseGame::valueGemUp);
}

void RewaredNormal::describe(engine::Type<RewaredNormal>& type) {
  type.field("id", &RewaredNormal::id).field("rate", &RewaredNormal::rate);
}

// The two scales are factors with a default of 1, which changes nothing, whereas the numbers in
// the other records default to 0.
void BaseRewardedEndGame::describe(engine::Type<BaseRewardedEndGame>& type) {
  using B = BaseRewardedEndGame;
  type.field("rewaredType", &B::rewaredType).field("rewaredNormals", &B::rewaredNormals);
  type.field("scalegold", &B::scalegold).field("scaleExp", &B::scaleExp);
}

void VipInfo::describe(engine::Type<VipInfo>& type) {
  type.field("idVip", &VipInfo::idVip).field("countGemDaily", &VipInfo::countGemDaily);
  type.field("increaseGold", &VipInfo::increaseGold).field("boostExp", &VipInfo::boostExp);
  type.field("boostPower", &VipInfo::boostPower);
}

// Tier 3, for example, reads `data/Database/vip/vip3`. Tier 0 has no special case: it gives null
// as long as no `vip0` record exists.
const VipInfo* VipInfo::load(engine::Content& content, int tier) {
  const std::string path = "data/Database/vip/vip" + std::to_string(tier);
  // The existence check comes first so that an absent tier yields null instead of a load of a
  // missing path. The pointer refers to the record that `loadRecord` returns, so the caller must
  // not delete it.
  return content.exists(path) ? &engine::loadRecord<VipInfo>(content, path) : nullptr;
}

}  // namespace core
