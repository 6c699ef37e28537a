#pragma once

#include <array>

#include "core/behaviour.hpp"

namespace menus {

/// The popup that asks for a rating, or else for feedback.
class RateControl final : public core::Behaviour {
 public:
  static void describe(engine::Type<RateControl>& type);

  void notnow() { object().setActive(false); }
  void rate();
  void feedBack() { showFeedback(true); }
  void SendFeedBack();

 private:
  void onEnable() override { showFeedback(false); }
  void showFeedback(bool shown);

  std::array<engine::Ref<engine::Object>, 2> gobj;  ///< The question and the feedback form.
};

}  // namespace menus
