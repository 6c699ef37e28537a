#pragma once

#include "core/behaviour.hpp"

namespace core {

/// The notice that asks the player to go online.
class RequestInternet final : public Behaviour {
 public:
  static void describe(engine::Type<RequestInternet>& type);
  /// Opens the notice beside a popup, if the device has no network.
  static void showIfOffline(const Behaviour& caller, const engine::Object& popup);

  void ClosePopUp() { object().destroy(); }

 private:
  void onStart() override;
};

}  // namespace core
