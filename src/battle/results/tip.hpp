#pragma once

#include <string>
#include <vector>

#include "core/behaviour.hpp"

namespace engine {
class Text;
}

namespace battle {

/// A piece of advice after a win, with a button that leads to where it can be followed.
class notiEndgame final : public core::Behaviour {
 public:
  static void describe(engine::Type<notiEndgame>& type);

  /// Writes the tip of that number, if there is one.
  void Init(int indexNoti);
  void OnGo();
  void Skip() { object().destroy(); }

 private:
  engine::Ref<engine::Text> t;
  std::vector<std::string> tips_;  ///< In the order of `Tip`.
  int index = 0;
};

}  // namespace battle
