/*
 * Gives objects back to the pool, skipping null and inactive ones.
 */
#include "battle/hero/hero_pool.hpp"

namespace battle {

REGISTER_COMPONENT(PoolPlayer);

void PoolPlayer::DesObj(engine::Object* trs) {
  if (trs && trs->active()) engine::Pool::despawn(*trs);
}

}  // namespace battle
