#pragma once

#include "core/behaviour.hpp"
#include "core/progress_record.hpp"

namespace core {

/// Copies the whole progress to the signed-in player's document, and back.
class SaveGame final : public Behaviour {
 public:
  static inline engine::Ref<SaveGame> Instance;
  static void describe(engine::Type<SaveGame>& type);
  static std::string Md5Sum(std::string_view text);

  void SaveBt() { compare(true); }
  void LoadBt() { compare(false); }

  void GetDataCurrent() { playersave = readProgress(settings()); }
  void SaveGameCall() { SaveToServer(progressToJson(playersave)); }
  /// Replaces the device's progress with the record and restarts the game; with none, it only says so.
  void LoadGame(const std::optional<PlayerInfoSave>& p);

 private:
  void onCreate() override { Instance = this; }
  void compare(bool issave);
  /// Fetches the stored copy, and opens the dialog that compares it with the device's.
  void GetData(bool issave);
  void SaveToServer(std::string json);

  PlayerInfoSave playersave;            ///< The device's record.
  engine::Ref<engine::Object> Loading;  ///< The busy overlay.
};

}  // namespace core
