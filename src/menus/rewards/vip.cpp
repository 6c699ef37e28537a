/*
 * Shows the VIP tiers as cards and pays the held tier's gems once per local day.
 * VipUIControl::Init() resets the shared badge and then draws each card; the card of the held tier
 * takes the badge and asks checkVip() whether gems wait. Collecting stores today's date, which
 * turns checkVip() false until the next day.
 */
#include "menus/rewards/vip.hpp"

#include <fmt/core.h>

#include "core/dates.hpp"
#include "core/game_state.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "menus/goods.hpp"

namespace menus {

REGISTER_COMPONENT(imgVipControl);
REGISTER_COMPONENT(ItemVipUi);
REGISTER_COMPONENT(VipUIControl);
REGISTER_COMPONENT(VipButton);

namespace keys = core::keys;
using core::Zone;

void imgVipControl::describe(engine::Type<imgVipControl>& type) { type.field("t", &imgVipControl::t); }

void imgVipControl::init(engine::Object& trs) {
  const auto end = core::parseDate(settings().get(keys::timeendvip), Zone::local);
  // Without a readable end date there is nothing to tell, so the badge hides.
  if (!end) return Out();
  const core::CalendarTime date = core::calendarTime(*end, Zone::local);
  t->setText(fmt::format("Purchase\nExpired {}/{}/{}", date.day, date.month, date.year));
  object().attachTo(&trs);
  object().setLocalPosition({0, 0, 0});
  object().setActive(true);
}

void ItemVipUi::describe(engine::Type<ItemVipUi>& type) {
  using I = ItemVipUi;
  type.field("vipinfo", &I::vipinfo).field("img", &I::img).field("TextPrice", &I::TextPrice);
  type.field("offer", &I::offer).field("offerLabel", &I::offerLabel);
  type.field("collect", &I::collect).field("collectSkins", &I::collectSkins);
  type.field("goldBonus", &I::goldBonus).field("expBonus", &I::expBonus);
  type.field("powerBonus", &I::powerBonus).field("dailyGems", &I::dailyGems);
  type.method("Clickme", &I::Clickme);
}

void ItemVipUi::Init(const engine::Sprite* spr, VipUIControl& v) {
  img->sprite = spr;
  // Clickme() relies on this pointer, so a card must be initialised before it can be clicked.
  vip = &v;
  goldBonus->setText(fmt::format("+{}%", vipinfo->increaseGold));
  expBonus->setText(fmt::format("+{}%", vipinfo->boostExp));
  powerBonus->setText(fmt::format("+{}%", vipinfo->boostPower));
  dailyGems->setText(std::to_string(vipinfo->countGemDaily));

  const bool held = vipinfo->idVip == settings().get(keys::currentvip);
  // Exactly one of the two buttons shows: the offer, or the collect button on the held tier.
  offer->setActive(!held);
  collect->object().setActive(held);
  if (!held) return TextPrice->setText(offerLabel);

  // The panel has a single badge, which the held card moves onto itself. Other cards have returned
  // by now and leave it alone.
  vip->img->init(object());
  const bool gemsWait = vip->checkVip(*vipinfo);
  collect->sprite = collectSkins[gemsWait ? 0 : 1];
  TextPrice->setText(gemsWait ? fmt::format("<size=25>Collect</size>\n{}<sprite=1>", vipinfo->countGemDaily)
                              : "Collected");
}

void ItemVipUi::Clickme() {
  click();
  // Covers clicks on a card whose gems are already collected today, or whose tier is no longer the
  // current one.
  if (!vip->checkVip(*vipinfo)) return;
  settings().set(keys::getvipdaily, core::dateText(wallTime(), Zone::local));
  grantAndShow(*this, Goods::gems, static_cast<float>(vipinfo->countGemDaily));
  // Redraws the card with its present picture, now with the "Collected" look.
  Init(img->sprite, *vip);
}

void VipUIControl::describe(engine::Type<VipUIControl>& type) {
  using V = VipUIControl;
  type.field("img", &V::img).field("vip", &V::vip).field("sprVip", &V::sprVip).field("reddot", &V::reddot);
  type.method("Init", &V::Init).method("Close", &V::Close);
}

void VipUIControl::Init() {
  object().setActive(true);
  reddot->setActive(false);
  // Must come before the cards are drawn: the held one shows the badge again, and with no tier
  // held it stays hidden.
  img->Out();
  // Each card needs a picture at its own index; too few of them throw.
  for (std::size_t i = 0; i < vip.size(); ++i) vip[i]->Init(sprVip.at(i), *this);
}

bool VipUIControl::checkVip(const core::VipInfo& vipinfo) const {
  // Tier 0 has no gems, even when the stored current tier is 0 as well.
  if (vipinfo.idVip == 0 || vipinfo.idVip != settings().get(keys::currentvip)) return false;
  const auto last = core::parseDate(settings().get(keys::getvipdaily), Zone::local);
  // If no collection date can be read, the gems count as waiting.
  return !last || core::isNewDay(*last, wallTime(), Zone::local);
}

void VipButton::describe(engine::Type<VipButton>& type) {
  type.field("v", &VipButton::v).field("redDot", &VipButton::redDot);
}

void VipButton::onStart() {
  // Asked once at the start; opening the panel puts its dot out.
  if (!v->checkVip(*core::GameStatesControl::Instance->vipCur)) return;
  redDot->setActive(true);
  click();
}

}  // namespace menus
