#pragma once

#include "engine/content/read.hpp"

namespace engine {
class World;
}

namespace core {

/// The pages whose addresses stand in the configuration.
enum class WebPage { storePage, socialPage, privacyPolicy };
inline engine::EnumNames enumNames(WebPage) { return {"storePage", "socialPage", "privacyPolicy"}; }

/// Opens the page, if its address is set. Its button carries `NeedsWebPage: {page: ...}`, which hides it if
/// not.
void openWebPage(const engine::World& world, WebPage page);

}  // namespace core
