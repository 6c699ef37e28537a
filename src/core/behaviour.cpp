/*
 * Asks the platform whether the network is reachable, and plays the button sound if there is an
 * audio control.
 */
#include "core/behaviour.hpp"

#include "core/sound_service.hpp"
#include "platform/network.hpp"

namespace core {

bool Behaviour::hasNetwork() const { return service<platform::Network>().reachable(); }

void Behaviour::click() {
  if (AudioControl::Instance) AudioControl::Instance->OnButton(AudioControl::clickSound);
}

}  // namespace core
