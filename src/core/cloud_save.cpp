#include "core/cloud_save.hpp"

#include "core/cloud_save_dialog.hpp"
#include "core/restart.hpp"
#include "engine/base/log.hpp"
#include "menus/hub/hub.hpp"
#include "menus/hub/notice.hpp"
#include "platform/md5.hpp"
#include "platform/online/documents.hpp"

namespace core {
namespace {

namespace notice = menus::notice;
using platform::ErrorCode;
using Outcome = std::optional<platform::Failure>;

/// Tells the player why the server could not be reached, where a notice says it: offline, or signed out
/// because the session ended, as when the account was deleted on another device.
void explain(const platform::Failure& failure) {
  if (failure.code == ErrorCode::networkRequestFailed) menus::showNotice(notice::noInternet);
  if (failure.code == ErrorCode::requiresRecentLogin) menus::showNotice(notice::signInFirst);
}

}  // namespace

REGISTER_COMPONENT(SaveGame);

void SaveGame::describe(engine::Type<SaveGame>& type) {
  type.field("Loading", &SaveGame::Loading)
      .method("SaveBt", &SaveGame::SaveBt)
      .method("LoadBt", &SaveGame::LoadBt);
}

std::string SaveGame::Md5Sum(std::string_view text) { return platform::md5(text); }

void SaveGame::compare(bool issave) {
  click();
  if (!service<platform::Accounts>().currentUser()) return menus::showNotice(notice::signInFirst);
  GetDataCurrent();
  GetData(issave);
}

void SaveGame::GetData(bool issave) {
  const auto open = [this, issave](const Outcome& failure, const std::optional<std::string>& dat) {
    Loading->setActive(false);
    if (failure) {
      engine::log::warning("The cloud save cannot be read: {}", failure->message);
      return explain(*failure);
    }
    std::optional<PlayerInfoSave> server = dat ? progressFromJson(*dat) : std::nullopt;
    const bool unreadable = dat && !server;
    engine::Object& dialog = world().instantiate("SaveandLoadGame", menus::MenuControl::Instance->Cv3);
    dialog.get<SaveGaemUIControl>().Init(playersave, std::move(server), issave, unreadable);
  };
  Loading->setActive(true);
  service<platform::Documents>().fetch(callback(open));
}

void SaveGame::SaveToServer(std::string json) {
  const auto finish = [this](const Outcome& failure) {
    Loading->setActive(false);
    if (!failure) return menus::showNotice(notice::saved);
    engine::log::warning("The cloud save was not written: {}", failure->message);
    explain(*failure);
  };
  Loading->setActive(true);
  service<platform::Documents>().replace(std::move(json), callback(finish));
}

void SaveGame::LoadGame(const std::optional<PlayerInfoSave>& p) {
  if (!p) return menus::showNotice(notice::noCloudData);
  writeProgress(settings(), *p);
  restartAtTitle(settings());
}

}  // namespace core
