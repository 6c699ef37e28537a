// The script of the tutorial battle.
#include "battle/tutorial/tutorial.hpp"

namespace battle {

// run() finds a step by its place in this table, and the header's atMarker, afterWalker,
// afterFlier, afterDeath and leaving hold such places as plain numbers. Whoever adds or removes a
// step must move the constants behind it: with one more step before the walking lesson, the praise
// at the marker would be number 9, while Skip8() would still ask for 8. The first four of these
// constants must name entries with awaitsPlay, or the next button could run them before the battle
// does. The last must name one without it, because ForceSkip() goes through ClickSkip().
const std::vector<TutorialControl::Step>& TutorialControl::steps() {
  using T = TutorialControl;
  // What a step hides stays hidden until a later one shows or lights it. Step 1 therefore hides
  // the parts of TopUi before the group appears, and the following steps bring most of them back
  // one by one; step 6 does the same with BottomUi. Steps 7, 13, 15 and 18 have no line, which
  // takes the shade away for play, and the entry after each waits for the battle. Steps 10 and 11
  // add to the light, so attack, jump and dash end up lit together until step 12 returns them.
  static const std::vector<Step> table{
      // 0: the display.
      {.hides = {&T::TopUi, &T::BottomUi},
       .clip = "anim1",
       .line = "Welcome, {}. You are very brave to have chosen to go on this dangerous adventure.\n"
               "Let me show you a few basic things to assist you on the journey.\n"},
      {.hides = {&T::pas1, &T::pas2, &T::pas3, &T::pausebt, &T::Timeobj, &T::modeplay, &T::wave, &T::misson},
       .shows = {&T::TopUi},
       .lights = {&T::nameTextObj, &T::ava},
       .ringOn = &T::ava,
       .ringScale = 1.5f,
       .clip = "anim2",
       .line = "This is where you can see your health, EXP, current level and your name."},
      {.lights = {&T::pas1, &T::pas2, &T::pas3},
       .ringOn = &T::pas2,
       .clip = "anim2",
       .line = "On top of those is where your passive skills located."},
      {.lights = {&T::modeplay},
       .ringOn = &T::modeplay,
       .clip = "anim2",
       .line = "Now here is the level of the current dungeon you are playing."},
      {.lights = {&T::Timeobj, &T::wave},
       .ringOn = &T::Timeobj,
       .clip = "anim2",
       .line = "Ah! Pay attention to this. This shows the wave of monsters you are on and most importantly "
               "the remaining time you have for the level.\nWhen that time run out, you lose, get it?"},
      {.lights = {&T::misson},
       .ringOn = &T::misson,
       .clip = "anim2",
       .line = "Next, This is the mission you have to complete in order to move on to the next wave."},

      // 6: walking.
      {.hides = {&T::jump, &T::dash, &T::skill1, &T::skill2, &T::skill3, &T::attack},
       .shows = {&T::BottomUi},
       .lights = {&T::move},
       .ringOn = &T::move,
       .ringScale = 1.5f,
       .clip = "anim3",
       .line = "Alright, move on to the buttons. This slider is used to move your character. \n"
               "Pull it right to move to the right and pull left to move to the left. Simple, isn't it?"},
      {.shows = {&T::MoveTor, &T::walkHint_}},
      {.awaitsPlay = true,
       .hides = {&T::walkHint_},
       .clip = "anim3",
       .line = "Good job, you are a quick-learner. Let's show you how to attack."},

      // 9: fighting.
      {.lights = {&T::attack},
       .ringOn = &T::attack,
       .ringScale = 1.8f,
       .clip = "anim4",
       .line = "This button is for your normal attack."},
      {.lights = {&T::jump},
       .addsLight = true,
       .ringOn = &T::jump,
       .ringScale = 0.8f,
       .clip = "anim4",
       .line = "This is for jumping."},
      {.lights = {&T::dash},
       .addsLight = true,
       .ringOn = &T::dash,
       .ringScale = 0.8f,
       .clip = "anim4",
       .line = "And this is for dashing."},
      {.clip = "anim4", .line = "Let's try it out before we move on."},
      {.action = &T::openWave},
      {.awaitsPlay = true,
       .clip = "anim3",
       .line = "Wow! Wonderful! Now you can usse jump attack to kill fly enemy."},
      {.action = &T::openWave},
      {.awaitsPlay = true,
       .clip = "anim3",
       .line = "Wow! you've just totally destroyed that monster. One small tip, Dashing is super useful.\n"
               "Use it to dodge certain enemies' skills and projectiles."},

      // 17: the skills, and the fight that is lost.
      {.lights = {&T::skill1, &T::skill2, &T::skill3},
       .ringOn = &T::skill2,
       .ringScale = 2,
       .clip = "anim4",
       .line = "Now, it's time for some flashy stuff. that are three your  skill. Use them to wipe out large "
               "amount of enemies. Those skills need time to recharge after each use so use them wisely.\n"
               "  Now, Show those dark creatures what you are capable of.\n"},
      {.action = &T::openLastWave},
      {.awaitsPlay = true,
       .clip = "anim3",
       .line = "Oh no! That's one tough enemy. It seems at the moment you haven't had the strength to face "
               "it. Train yourself by leveling up and upgrade your equipments.\n"
               "  After that, return and finish your business with that monster."},
      {.action = &T::leave},
  };
  // Built at the first call and never changed, so the reference to a step that run() holds stays
  // valid throughout its action.
  return table;
}

}  // namespace battle
