#pragma once

#include "core/behaviour.hpp"
#include "core/progress_record.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace core {

/// Shows the device's progress beside the server's, and asks whether one should replace the other.
class SaveGaemUIControl final : public Behaviour {
 public:
  static void describe(engine::Type<SaveGaemUIControl>& type);
  static std::string GetString(float value);

  /// `unreadable`: the server holds a copy, but not one that can be loaded; `server` is then none.
  void Init(const PlayerInfoSave& cur, std::optional<PlayerInfoSave> server, bool issave, bool unreadable);
  void Oke();
  void cancle();

 private:
  using Label = engine::Ref<engine::Text>;

  engine::Ref<engine::Object> sev;        ///< The server's column.
  engine::Ref<engine::Object> nu;         ///< Says that the server has no copy.
  engine::Ref<engine::Object> damaged;    ///< Says that the server's copy can't be read.
  engine::Ref<engine::Object> oke;        ///< The button that confirms.
  engine::Ref<engine::Text> cancelLabel;  ///< Says "Close" where there is nothing to confirm.
  engine::Ref<engine::Image> img;
  std::vector<const engine::Sprite*> spr;  ///< What `img` shows for a save, and for a load.
  Label levelCur, nameCur, gemCur, goldCur;
  Label levelSer, nameServer, gemSer, goldSer;
  Label textInfo;  ///< The question.
  bool isSave = false;
  std::optional<PlayerInfoSave> p;  ///< The server's record.
};

}  // namespace core
