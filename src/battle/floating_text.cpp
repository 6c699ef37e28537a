/*
 * Shows short texts that pop up in a fight and then go away. The Init methods word a value, and
 * show measures the text, gathers the space held by the other active numbers under the same
 * parent, and picks the place least in their way. The clip's des event hands a number back to its
 * pool for another use, whereas the level-up banner destroys itself after two seconds.
 */
#include "battle/floating_text.hpp"

#include <limits>
#include <span>

#include "battle/hero/hero_pool.hpp"
#include "core/numbers.hpp"
#include "engine/ui/text.hpp"

namespace battle {

using core::numberText;
using engine::Rect;
using engine::Vec2;
using engine::Vec3;

REGISTER_COMPONENT(hpControl);

namespace {

/// Where a number may stand aside to, in its own widths and heights, nearest first.
constexpr Vec2 sidesteps[]{{0, 0},  {0, 1}, {-1, 0},  {1, 0},  {-1, 1}, {1, 1}, {0, -1}, {0, 2},
                           {-1, 2}, {1, 2}, {-1, -1}, {1, -1}, {-2, 0}, {2, 0}, {-2, 1}, {2, 1}};

/// The middle of the first place around `wanted` that is clear of the `taken` ones, or of the least covered.
Vec2 clearestPlace(const Rect& wanted, float ceiling, std::span<const Rect> taken) {
  Vec2 best{0};
  float least = std::numeric_limits<float>::max();
  for (const Vec2 step : sidesteps) {
    // For a number 2 wide and 1 high, the step {-1, 1} moves the middle 2 to the left and 1 up.
    const Vec2 middle = wanted.center() + step * wanted.size();
    // The ceiling lowers a place instead of ruling it out, so steps upwards can end at the same
    // height.
    const Rect place = Rect::around({middle.x, std::min(middle.y, ceiling)}, wanted.size());
    float covered = 0;
    for (const Rect& other : taken) {
      if (const Rect shared = place.within(other); !shared.empty())
        covered += shared.size().x * shared.size().y;
    }
    // Strictly less, so that of equally covered places the nearest wins.
    if (covered < least) std::tie(best, least) = std::pair(place.center(), covered);
  }
  return best;
}

}  // namespace

void hpControl::describe(engine::Type<hpControl>& type) {
  type.field("t", &hpControl::t)
      .field("margin", &hpControl::margin_)
      .field("ceiling", &hpControl::ceiling_)
      .method("des", &hpControl::des);
}

// A hit that does no damage reads "Block!".
void hpControl::Init(float value, Vec3 position) { show(value > 0 ? numberText(value) : "Block!", position); }

void hpControl::InitGold(float value, Vec3 position) { show("+" + numberText(value), position); }

void hpControl::InitExp(float value, Vec3 position) { show("+" + numberText(value) + " exp", position); }

void hpControl::InitBonusHp(float value, Vec3 position) { show("+" + numberText(value), position); }

void hpControl::show(std::string_view text, Vec3 position) {
  constexpr float nearer = 3;
  t->setText(text);
  // Measured after the text is set, and kept because later numbers ask for it through trail.
  size_ = t->textSize() * Vec2(t->object().localScale()) + margin_;
  std::vector<Rect> taken;
  for (const engine::Object* sibling : object().parent()->children()) {
    // Inactive siblings are not on show and take up no room.
    const hpControl* other = sibling->active() ? sibling->find<hpControl>() : nullptr;
    if (other && other != this) taken.push_back(other->trail());
  }
  object().setPosition({clearestPlace(Rect::around(position, size_), ceiling_, taken), position.z - nearer});
}

// The object marks where the number was placed, while its text may have moved on. With a size of 2
// by 1, placed at height 0 and risen to 3, it covers -0.5 to 3.5.
Rect hpControl::trail() const {
  return Rect::around(object().position(), size_).including(Vec2(t->object().position()) + size_ / 2.f);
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
