/*
 * Plays one ad card from creation to close. Creation fills in a poster and a tip, each update of a
 * timed card adds to the time played, and reaching the length reports the video as watched before
 * closing it.
 */
#include "online/ads/ad_card.hpp"

#include "core/loading_screen.hpp"
#include "core/numbers.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace online {

REGISTER_COMPONENT(AdCard);

void AdCard::describe(engine::Type<AdCard>& type) {
  type.field("posters", &AdCard::posters_)
      .field("stage", &AdCard::stage_)
      .field("tip", &AdCard::tip_)
      .field("length", &AdCard::length_)
      .field("countdown", &AdCard::countdown_)
      .field("progress", &AdCard::progress_)
      .method("Close", &AdCard::Close);
}

void AdCard::onCreate() {
  world().modal = object();
  engine::Random& draw = world().cosmeticRandom();
  world().instantiate(*draw.pick(posters_), stage_);
  if (const auto loading = core::LoadingControl::Instance) tip_->setText(draw.pick(loading->ListTip));
  if (length_ > 0) showCountdown();
}

void AdCard::onUpdate() {
  if (world().input().pressed(engine::Key::escape)) Close();
  // Escape in this same frame has already set `closed_`, so a video closed by hand never reports
  // itself watched.
  if (closed_ || length_ <= 0) return;
  played_ += engine::Time::step;
  showCountdown();
  if (played_ < length_ - engine::Time::tolerance) return;
  onWatched();
  Close();
}

void AdCard::showCountdown() {
  // Rounded up: with a length of 5 and 0.2 played, 4.8 shows as 5.
  countdown_->setText(core::compact(std::ceil(length_ - played_)));
  progress_->fill = played_ / length_;
}

void AdCard::Close() {
  if (std::exchange(closed_, true)) return;
  click();
  object().destroy();
  if (onClosed) onClosed();
}

}  // namespace online
