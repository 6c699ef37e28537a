/*
 * Runs the rating popup, which shows either the question or the feedback form. Each enabling goes
 * back to the question, and both rating and sending feedback hide the popup.
 */
#include "menus/profile/rating.hpp"

#include "core/web_pages.hpp"
#include "menus/hub/notice.hpp"

namespace menus {

REGISTER_COMPONENT(RateControl);

void RateControl::describe(engine::Type<RateControl>& type) {
  using R = RateControl;
  type.field("gobj", &R::gobj).method("notnow", &R::notnow).method("rate", &R::rate);
  type.method("feedBack", &R::feedBack).method("SendFeedBack", &R::SendFeedBack);
}

void RateControl::rate() {
  // Records the click on the button; whether a rating follows is not known here.
  settings().set(core::keys::rate, 1);
  core::openWebPage(world(), core::WebPage::storePage);
  notnow();
}

void RateControl::SendFeedBack() {
  notnow();
  showNotice(notice::thanksForFeedback);
}

void RateControl::showFeedback(bool shown) {
  gobj[0]->setActive(!shown);
  gobj[1]->setActive(shown);
}

}  // namespace menus
