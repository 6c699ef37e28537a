#pragma once

#include <vector>

#include "core/behaviour.hpp"
#include "engine/audio/audio_source.hpp"

namespace core {

/// The sound service: the music and eleven effect channels, for the whole run.
class AudioControl final : public Behaviour {
 public:
  static inline engine::Ref<AudioControl> Instance;
  static void describe(engine::Type<AudioControl>& type);

  // Places in `audioClip`, `buttonClip` and `fxClip`.
  static constexpr int menuMusic = 0, groundStrike = 8, defaultVoice = 11, battleMusic = 12;
  static constexpr int clickSound = 0, purchaseSound = 1;
  static constexpr int levelUpSound = 0, equipmentClickSound = 1, gearPopupSound = 2;

  void OpenMusic(int index) { play(music, audioClip, index); }
  void ChangeVolumnMusic(float value);
  void ChangeVolumnFX(float value);

  void OpenPlayerTalk(int index) { play(playerTalk, audioClip, index); }
  void OpenPlayerAttack(int index) { play(playerAttak, audioClip, index); }
  void OpenEnemyHit();
  void OpenEnemyDie() { enemyDie->play(); }
  void OnPlayerHit() { PlayerHit->play(); }
  void OnJump() { jump->play(); }
  void OnDash() { dash->play(); }
  void OpenFootStep() { footstep->play(); }
  void OpenGoldPickUp() { pickupGold->play(); }
  void OnButton(int index);
  void OnFxSound(int index) { play(mussEff, fxClip, index); }

 private:
  using Source = engine::Ref<engine::AudioSource>;
  using Clips = std::vector<const engine::Sound*>;

  void onCreate() override;
  void onStart() override;
  void setEffectsVolume(float volume);
  static void play(const Source& source, const Clips& clips, int index);

  Source music;
  Source playerTalk;   ///< The hero's voice.
  Source playerAttak;  ///< The hero's blows.
  Source enemyHit, enemyDie, button;
  Source mussEff;  ///< Sounds of the screens.
  Source jump, dash, PlayerHit, footstep, pickupGold;
  Clips audioClip;  ///< Music, voices and hits.
  Clips buttonClip, fxClip;
};

}  // namespace core
