/*
 * Shows two progress records side by side and passes the player's answer on to SaveGame. Init must
 * run first: it stores the direction and the server's record, and sets the texts, columns and
 * buttons from them. Oke then reads that stored state to save or to load. Both buttons end by
 * destroying the dialog, so its state serves one question only.
 */
#include "core/cloud_save_dialog.hpp"

#include "core/cloud_save.hpp"
#include "core/numbers.hpp"
#include "engine/animation/animator.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace core {
namespace {

using engine::Text;

constexpr const char* saveQuestion =
    "Would you like to orverwrite it with you current data?\n"
    "<color=red> (Saved data on server will be deleted)</color> ";
constexpr const char* loadQuestion =
    "Do you want to load data from server?\n<color=red> (Current device data will be deleted)</color> ";
constexpr const char* nothingToLoad =
    "There is nothing on the server that can be loaded.\n<color=gold>A save from this device would replace "
    "it.</color>";

// Fills either column, so both records are formatted alike. Fractions are cut off and not rounded:
// 12.9 gems go on as 12.
void fillColumn(const PlayerInfoSave& record, Text& level, Text& name, Text& gems, Text& gold) {
  level.setText("Lv " + std::to_string(record.levelnv));
  name.setLiteral(record.name);
  gems.setText(SaveGaemUIControl::GetString(std::trunc(record.gem)));
  gold.setText(SaveGaemUIControl::GetString(std::trunc(record.gold)));
}

}  // namespace

REGISTER_COMPONENT(SaveGaemUIControl);

void SaveGaemUIControl::describe(engine::Type<SaveGaemUIControl>& type) {
  using S = SaveGaemUIControl;
  type.field("sev", &S::sev).field("nu", &S::nu).field("damaged", &S::damaged);
  type.field("oke", &S::oke).field("cancelLabel", &S::cancelLabel);
  type.field("img", &S::img).field("spr", &S::spr);
  type.field("levelCur", &S::levelCur).field("nameCur", &S::nameCur);
  type.field("gemCur", &S::gemCur).field("goldCur", &S::goldCur);
  type.field("levelSer", &S::levelSer).field("nameServer", &S::nameServer);
  type.field("gemSer", &S::gemSer).field("goldSer", &S::goldSer);
  type.field("textInfo", &S::textInfo).method("Oke", &S::Oke).method("cancle", &S::cancle);
}

std::string SaveGaemUIControl::GetString(float value) { return compactHundredths(value); }

void SaveGaemUIControl::Init(const PlayerInfoSave& cur, std::optional<PlayerInfoSave> server, bool issave,
                             bool unreadable) {
  isSave = issave;
  p = std::move(server);
  // The list needs two sprites in this order, save and then load, since at() throws on a missing
  // one.
  img->sprite = spr.at(isSave ? 0 : 1);
  // Over a copy that can't be read a load has nothing to take, so the dialog only says so.
  const bool loadsNothing = !isSave && unreadable;
  textInfo->setText(isSave ? saveQuestion : loadsNothing ? nothingToLoad : loadQuestion);
  // Only an unreadable copy hides the button. A load from a server without a copy keeps it, and
  // LoadGame answers with a notice.
  oke->setActive(!loadsNothing);
  if (loadsNothing) cancelLabel->setText("Close");
  object().setActive(true);
  object().get<engine::Animator>().play(isSave ? "Save" : loadsNothing ? "Unreadable" : "Load");
  fillColumn(cur, *levelCur, *nameCur, *gemCur, *goldCur);
  // Without a record the server's labels stay unfilled, which doesn't show because the next line
  // hides their column.
  if (p) fillColumn(*p, *levelSer, *nameServer, *gemSer, *goldSer);
  // One of the three panels shows at a time, provided the caller passes no record along with
  // `unreadable`. With no record and `unreadable` true, for example, only `damaged` is active.
  sev->setActive(p.has_value());
  // A copy that can't be read is still a copy: a save replaces it, and the player should know that.
  nu->setActive(!p && !unreadable);
  damaged->setActive(unreadable);
}

void SaveGaemUIControl::Oke() {
  if (isSave) {
    // The save takes the record that SaveGame holds, not the one shown here, so this dialog keeps
    // no copy of the device's.
    SaveGame::Instance->SaveGameCall();
  } else {
    SaveGame::Instance->LoadGame(p);
  }
  cancle();
}

void SaveGaemUIControl::cancle() {
  click();
  object().destroy();
}

}  // namespace core
