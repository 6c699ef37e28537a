#include "core/network_notice.hpp"
#include "core/scenes.hpp"
#include "core/web_pages.hpp"
#include "engine/ui/text.hpp"
#include "equipment/gear/owned_gear.hpp"
#include "platform/remote_settings.hpp"

namespace core {
namespace {

using engine::Object;
using engine::Ref;

/// The title scene: announces a newer version or asks a new player's name, then offers the start.
class tabchil final : public Behaviour {
 public:
  static void describe(engine::Type<tabchil>& type) {
    type.field("xxx", &tabchil::xxx).field("CharacterName", &tabchil::CharacterName);
    type.field("effObj", &tabchil::effObj).field("ttt", &tabchil::ttt);
    type.field("DefaultVersion", &tabchil::DefaultVersion);
    type.field("DefaultContentUpdate", &tabchil::DefaultContentUpdate);
    type.method("xxxActive", &tabchil::xxxActive).method("CloseUpdate", &tabchil::CloseUpdate);
  }

  /// The title is on show.
  void xxxActive() {
    if (version > DefaultVersion && !contentUpdate.empty()) {
      ttt->setLiteral(contentUpdate);
      effObj->setActive(true);
      return;
    }
    if (settings().get(keys::nameNv) == 0) {
      CharacterName->setActive(true);
    } else {
      RequestInternet::showIfOffline(*this, *CharacterName);
    }
    xxx->setActive(true);
  }

  void CloseUpdate() {
    effObj->setActive(false);
    if (settings().get(keys::nameNv) == 0) {
      settings().set(keys::nameNv, 1);
      CharacterName->setActive(true);
    }
    xxx->setActive(true);
  }

 private:
  // Whatever replaces the save (signing out, a load from the cloud) comes back through the title.
  void onCreate() override { equipment::AddGearControl::Init(world()); }

  void onStart() override {
    subscription_ = service<platform::RemoteSettings>().subscribe([this] { HandleRemoteUpdate(); });
  }

  void HandleRemoteUpdate() {
    const auto& remote = service<platform::RemoteSettings>();
    version = remote.getInt("versioncode", DefaultVersion);
    contentUpdate = remote.getString("contentUpdate", DefaultContentUpdate);
  }

  Ref<Object> xxx;            ///< Tap to start.
  Ref<Object> CharacterName;  ///< The naming popup.
  Ref<Object> effObj;         ///< The update notice,
  Ref<engine::Text> ttt;      ///< and its message.
  int DefaultVersion = 0;     ///< This build's version.
  std::string DefaultContentUpdate;
  int version = 0;            ///< The newest version that the server announces,
  std::string contentUpdate;  ///< and what it says of it.
  platform::RemoteSettings::Subscription subscription_;
};
REGISTER_COMPONENT(tabchil);

/// The title's two ways out: into the game, and to its store page.
class tabtostartControl final : public Behaviour {
 public:
  static void describe(engine::Type<tabtostartControl>& type) {
    type.method("DownNow", &tabtostartControl::DownNow).method("UpdateNow", &tabtostartControl::UpdateNow);
  }

  void DownNow() {
    if (!world().loading()) world().loadScene(std::string(scenes::loading));
    click();
  }

  void UpdateNow() {
    openWebPage(world(), WebPage::storePage);
    click();
  }
};
REGISTER_COMPONENT(tabtostartControl);

}  // namespace
}  // namespace core
