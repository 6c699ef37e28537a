/*
 * Names the current map and turns its mode and number into a campaign level.
 */
#include "battle/waves/map_info.hpp"

namespace battle {

REGISTER_COMPONENT(WaveInfo);

void WaveInfo::describe(engine::Type<WaveInfo>& type) {
  type.field("mapName", &WaveInfo::mapName)
      .field("indexMap", &WaveInfo::indexMap)
      .field("modeMap", &WaveInfo::modeMap);
}

std::optional<core::Level> WaveInfo::level() const {
  const std::optional<core::Mode> mode = core::parseMode(modeMap);
  // Without a campaign mode, indexMap alone would be misleading, so none is returned.
  return mode ? std::optional(core::Level{*mode, indexMap}) : std::nullopt;
}

}  // namespace battle
