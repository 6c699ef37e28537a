#pragma once

#include "core/behaviour.hpp"

namespace menus {

/// A panel whose content gives way to a message while there is no network.
class OnlinePanel : public core::Behaviour {
 public:
  static void describe(engine::Type<OnlinePanel>& type) {
    type.field("ibj", &OnlinePanel::ibj).field("objnotnetwork", &OnlinePanel::objnotnetwork);
  }

 protected:
  void showContentIfOnline() {
    ibj->setActive(hasNetwork());
    objnotnetwork->setActive(!hasNetwork());
  }

 private:
  engine::Ref<engine::Object> ibj, objnotnetwork;  ///< The content, and the message.
};

}  // namespace menus
