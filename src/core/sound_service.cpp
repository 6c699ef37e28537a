/*
 * Runs the sound through one shared `Instance`, which a new service takes over from the old one.
 * On start it applies the stored volumes before the menu music begins, and the volume setters
 * store a value, then apply it.
 */
#include "core/sound_service.hpp"

namespace core {

REGISTER_COMPONENT(AudioControl);

void AudioControl::describe(engine::Type<AudioControl>& type) {
  using A = AudioControl;
  type.field("music", &A::music).field("playerTalk", &A::playerTalk).field("playerAttak", &A::playerAttak);
  type.field("enemyHit", &A::enemyHit).field("enemyDie", &A::enemyDie);
  type.field("button", &A::button).field("mussEff", &A::mussEff);
  type.field("jump", &A::jump).field("dash", &A::dash).field("PlayerHit", &A::PlayerHit);
  type.field("footstep", &A::footstep).field("pickupGold", &A::pickupGold);
  type.field("audioClip", &A::audioClip).field("buttonClip", &A::buttonClip).field("fxClip", &A::fxClip);
  type.method("OnButton", &A::OnButton).method("OnFxSound", &A::OnFxSound);
}

void AudioControl::onCreate() {
  // A restart at the title scene brings a new service, and the old one's music must not play on under it.
  if (Instance) Instance->object().destroy();
  // Comes after the old object is destroyed, because this assignment drops the reference used to
  // reach it.
  Instance = this;
  object().keepAcrossScenes();
}

void AudioControl::onStart() {
  music->setVolume(settings().get(keys::volumnMusic));
  setEffectsVolume(settings().get(keys::volumnFX));
  OpenMusic(menuMusic);
}

void AudioControl::ChangeVolumnMusic(float value) {
  settings().set(keys::volumnMusic, value);
  music->setVolume(value);
}

void AudioControl::ChangeVolumnFX(float value) {
  settings().set(keys::volumnFX, value);
  setEffectsVolume(value);
}

void AudioControl::setEffectsVolume(float volume) {
  world().effectsVolume = std::clamp(volume, 0.f, 1.f);
  // The music source is left out because it follows its own stored volume.
  for (const Source& source : {playerTalk, playerAttak, enemyHit, enemyDie, button, mussEff, jump, dash,
                               PlayerHit, footstep, pickupGold}) {
    source->setVolume(volume);
  }
}

void AudioControl::OpenEnemyHit() {
  constexpr int firstHit = 1, hitCount = 2;
  play(enemyHit, audioClip, world().cosmeticRandom().range(firstHit, firstHit + hitCount));
}

void AudioControl::OnButton(int index) {
  // With no button source, or one that is not running, the click is skipped and `index` is never
  // looked up.
  if (button && button->running()) play(button, buttonClip, index);
}

void AudioControl::play(const Source& source, const Clips& clips, int index) {
  // `at` throws for an index outside the list, and a negative one turns into a huge unsigned
  // value, so it throws too.
  source->play(clips.at(static_cast<std::size_t>(index)));
}

}  // namespace core
