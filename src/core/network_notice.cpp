/*
 * Opens and closes the offline notice, and draws its variant the first time one starts.
 */
#include "core/network_notice.hpp"

namespace core {

REGISTER_COMPONENT(RequestInternet);

void RequestInternet::describe(engine::Type<RequestInternet>& type) {
  type.method("ClosePopUp", &RequestInternet::ClosePopUp);
}

void RequestInternet::showIfOffline(const Behaviour& caller, const engine::Object& popup) {
  if (!caller.hasNetwork()) caller.world().instantiate("requestMang", popup.parent());
}

void RequestInternet::onStart() {
  // Drawn once and then kept for later notices; the 3 is exclusive.
  if (!settings().has(keys::requestnetwork)) settings().set(keys::requestnetwork, random().range(1, 3));
}

}  // namespace core
