/*
 * Looks up a page's address in the configuration, both to open the page and to decide whether its
 * button shows, so an empty address switches off both.
 */
#include "core/web_pages.hpp"

#include "core/behaviour.hpp"
#include "platform/configuration.hpp"
#include "platform/links.hpp"

namespace core {
namespace {

const std::string& addressOf(const engine::World& world, WebPage page) {
  const auto& configuration = world.service<platform::Configuration>();
  if (page == WebPage::storePage) return configuration.storePage;
  // Any page other than the store and social ones ends up here, so a new `WebPage` value needs its
  // own case.
  return page == WebPage::socialPage ? configuration.socialPage : configuration.privacyPolicy;
}

/// Hides a button whose page has no address.
class NeedsWebPage final : public Behaviour {
 public:
  static void describe(engine::Type<NeedsWebPage>& type) { type.field("page", &NeedsWebPage::page_); }

 private:
  void onEnable() override {
    if (addressOf(world(), page_).empty()) object().setActive(false);
  }

  WebPage page_ = WebPage::storePage;
};
REGISTER_COMPONENT(NeedsWebPage);

}  // namespace

void openWebPage(const engine::World& world, WebPage page) {
  const std::string& address = addressOf(world, page);
  if (!address.empty()) world.service<platform::Links>().open(address);
}

}  // namespace core
