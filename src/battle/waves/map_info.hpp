#pragma once

#include <optional>
#include <string>

#include "core/behaviour.hpp"

namespace battle {

/// Which map this is.
class WaveInfo final : public core::Behaviour {
 public:
  static inline engine::Ref<WaveInfo> Instace;
  static void describe(engine::Type<WaveInfo>& type);

  /// The campaign level; none for a floor of the tower and other maps.
  std::optional<core::Level> level() const;

  std::string mapName;  ///< The title on the display.
  int indexMap = 1;     ///< The number of the level or floor, from 1.
  std::string modeMap;  ///< A difficulty's word, or "tower".

 private:
  void onCreate() override { Instace = this; }
};

}  // namespace battle
