#include "battle/floating_text.hpp"

#include "battle/hero/hero_pool.hpp"
#include "core/numbers.hpp"
#include "engine/base/run_static.hpp"
#include "engine/ui/text.hpp"

namespace battle {

using core::numberText;
using engine::Vec3;

REGISTER_COMPONENT(hpControl);

void hpControl::describe(engine::Type<hpControl>& type) {
  type.field("t", &hpControl::t).field("scatter", &hpControl::scatter).method("des", &hpControl::des);
}

void hpControl::Init(float value, Vec3 position) { show(value > 0 ? numberText(value) : "Block!", position); }

void hpControl::InitGold(float value, Vec3 position) { show("+" + numberText(value), position); }

void hpControl::InitExp(float value, Vec3 position) { show("+" + numberText(value) + " exp", position); }

void hpControl::InitBonusHp(float value, Vec3 position) { show("+" + numberText(value), position); }

void hpControl::show(std::string_view text, Vec3 position) {
  constexpr float nearer = 3;
  // Steps of the golden ratio put each number far from the last few.
  static engine::RunStatic<float> lane;
  lane = std::fmod(lane + std::numbers::phi_v<float>, 1.f);
  object().setPosition(position + Vec3{(2 * lane - 1) * scatter, 0, -nearer});
  t->setText(text);
}

void hpControl::des() { PoolPlayer::DesObj(&object()); }

REGISTER_COMPONENT(levelUpTextControl);

void levelUpTextControl::describe(engine::Type<levelUpTextControl>& type) {
  type.method("remove", [](levelUpTextControl& banner) { banner.object().destroy(); });
}

void levelUpTextControl::onCreate() {
  constexpr float lifetime = 2;
  invoke("remove", lifetime);
}

}  // namespace battle
