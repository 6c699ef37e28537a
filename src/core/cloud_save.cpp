/*
 * Moves the player's progress between the device and the signed-in account's document. Either
 * button first reads the device's record, then fetches the server's copy and opens a dialog with
 * both. Nothing is replaced until the dialog calls back, through SaveGameCall or LoadGame. The
 * record read at the start is shared by the dialog and the save, so what the player saw is what
 * gets written.
 */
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

/// Tells the player that the copy did not move, and why where a notice says it: offline, or signed out
/// because the session ended, as when the account was deleted on another device. Any other refusal, or an
/// answer from something that is not the service, gets `otherwise`.
void explain(const platform::Failure& failure, notice::Number otherwise) {
  switch (failure.code) {
    case ErrorCode::networkRequestFailed:
      return menus::showNotice(notice::noInternet);
    case ErrorCode::requiresRecentLogin:
      return menus::showNotice(notice::signInFirst);
    default:
      return menus::showNotice(otherwise);
  }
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
  // Must come before the fetch, whose answer hands this record to the dialog.
  GetDataCurrent();
  GetData(issave);
}

void SaveGame::GetData(bool issave) {
  // The answer has three good outcomes: no text means no copy, text that parses gives a record,
  // and text that doesn't parse counts as unreadable. A failure opens no dialog, so a failed fetch
  // is not mistaken for an empty server.
  const auto open = [this, issave](const Outcome& failure, const std::optional<std::string>& dat) {
    Loading->setActive(false);
    if (failure) {
      engine::log::warning("The cloud save cannot be read: {}", failure->message);
      return explain(*failure, notice::serverSentNoCopy);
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
    explain(*failure, notice::serverTookNoCopy);
  };
  // The overlay goes up before the request, because the answer is what takes it down, whether it
  // succeeded or not.
  Loading->setActive(true);
  service<platform::Documents>().replace(std::move(json), callback(finish));
}

void SaveGame::LoadGame(const std::optional<PlayerInfoSave>& p) {
  if (!p) return menus::showNotice(notice::noCloudData);
  // The record has to be in the settings before the restart, so that the game starts again from
  // the loaded progress.
  writeProgress(settings(), *p);
  restartAtTitle(settings());
}

}  // namespace core
