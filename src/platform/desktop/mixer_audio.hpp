#pragma once

#include <memory>

#include "engine/audio/audio_device.hpp"

namespace platform {

/// The machine's sound device, or a silent one where there is none.
std::unique_ptr<engine::AudioDevice> openAudio();

}  // namespace platform
