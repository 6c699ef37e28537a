/*
 * Links the settings screen's controls to the stored options. Enabling the screen copies the
 * stored values into the controls, and the change handlers carry them back: volumes through the
 * audio service, switches straight to the settings.
 */
#include "menus/profile/settings_screen.hpp"

#include "core/sound_service.hpp"
#include "core/web_pages.hpp"
#include "engine/ui/control.hpp"
#include "engine/ui/image.hpp"
#include "menus/hub/notice.hpp"

namespace menus {

REGISTER_COMPONENT(SettingMenu);

namespace keys = core::keys;

void SettingMenu::describe(engine::Type<SettingMenu>& type) {
  using S = SettingMenu;
  type.field("Music", &S::Music).field("Fx", &S::Fx).field("Efff", &S::Efff).field("Vibra", &S::Vibra);
  type.field("bt", &S::bt).field("imgBt", &S::imgBt);
  type.method("OnChangeMusic", &S::OnChangeMusic).method("OnChangeFX", &S::OnChangeFX);
  type.method("ChangeEnableEff", &S::ChangeEnableEff).method("ChangeEnableVibra", &S::ChangeEnableVibra);
  type.method("ChangetoLogin", &S::ChangetoLogin).method("commingsoon", &S::commingsoon);
  type.method("OpenPolicy", &S::OpenPolicy);
}

void SettingMenu::onEnable() {
  Music->setValue(settings().get(keys::volumnMusic));
  Fx->setValue(settings().get(keys::volumnFX));
  // The two switches are stored inverted: 0 is on and 1 is off. Reading and writing must both keep
  // to this, or a switch would flip each time the screen opens.
  Efff->setOn(settings().get(keys::enableEff) == 0);
  Vibra->setOn(settings().get(keys::enableVibra) == 0);
}

void SettingMenu::OnChangeMusic() { core::AudioControl::Instance->ChangeVolumnMusic(Music->value()); }

void SettingMenu::OnChangeFX() { core::AudioControl::Instance->ChangeVolumnFX(Fx->value()); }

void SettingMenu::ChangeEnableEff() { settings().set(keys::enableEff, Efff->isOn() ? 0 : 1); }

void SettingMenu::ChangeEnableVibra() { settings().set(keys::enableVibra, Vibra->isOn() ? 0 : 1); }

// Changes only the button's picture, to the first in the list; an empty list throws.
void SettingMenu::ChangetoLogin() { bt->sprite = imgBt.at(0); }

void SettingMenu::commingsoon() { showNotice(notice::comingSoon); }

void SettingMenu::OpenPolicy() { core::openWebPage(world(), core::WebPage::privacyPolicy); }

}  // namespace menus
