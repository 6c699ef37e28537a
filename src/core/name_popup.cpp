/*
 * Runs the popup in which the player types or rolls a name and confirms it. A text stays in the
 * field until `Oke` has checked and stored it. Then `change` decides whether the network is
 * checked, or the profile is told and the popup destroyed.
 */
#include "core/network_notice.hpp"
#include "engine/base/utf8.hpp"
#include "engine/ui/text_field.hpp"
#include "menus/hub/hub.hpp"
#include "menus/profile/profile.hpp"

namespace core {
namespace {

bool isAcceptableName(std::string_view name) {
  constexpr std::u32string_view whiteSpace =
      U" \t\n\v\f\r\u0085\u00a0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009\u200a"
      U"\u2028\u2029\u202f\u205f\u3000";
  // An empty text has no character outside the white space, so it is refused too, as is a text
  // that still contains the prompt.
  return name.find("Type name here") == name.npos &&
         engine::decodeUtf8(name).find_first_not_of(whiteSpace) != std::u32string::npos;
}

/// The name popup: the first naming in the title scene, and the paid renaming in the menu.
class NameKQRMControl final : public Behaviour {
 public:
  static void describe(engine::Type<NameKQRMControl>& type) {
    using N = NameKQRMControl;
    type.field("inp", &N::inp).field("nameString", &N::nameString).field("change", &N::change);
    type.method("RandomName", &N::RandomName).method("Oke", &N::Oke).method("Close", &N::Close);
  }

  void RandomName() {
    inp->setText(random().pick(nameString));
    click();
  }

  void Oke() {
    click();
    // A refused name leaves the popup open and the stored name untouched.
    if (!isAcceptableName(inp->text())) return;
    settings().set(keys::name, inp->text());
    // Hidden, but not yet destroyed: `showIfOffline` still needs this object to find the parent.
    object().setActive(false);
    if (change) {
      settings().set(keys::nameNv, 1);
      RequestInternet::showIfOffline(*this, object());
    } else {
      // The new name is already stored when the profile hears of it.
      menus::MenuControl::Instance->profil->renamed();
      object().destroy();
    }
  }

  void Close() {
    click();
    object().destroy();
  }

 private:
  void onStart() override { inp->focus(); }

  engine::Ref<engine::TextField> inp;
  std::vector<std::string> nameString;  ///< What the dice offers.
  bool change = false;                  ///< True for the first naming, which is free.
};
REGISTER_COMPONENT(NameKQRMControl);

}  // namespace
}  // namespace core
