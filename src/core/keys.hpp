#pragma once

#include "core/levels.hpp"
#include "platform/settings.hpp"

/// Every key of the settings store, named as it is spelled there: `settings.add(keys::gold, 50)`.
namespace core::keys {

using IntKey = platform::Key<int>;
using FloatKey = platform::Key<float>;
using StringKey = platform::Key<std::string>;

/// What `indexweapon`, `indexhelmet`, `indexbody` and `indexwing` hold for an empty slot.
inline constexpr int nothingWorn = 100;

// The hero.
inline constexpr IntKey levelnv{"levelnv"};  ///< The player's level.
inline constexpr FloatKey exp{"exp"};        ///< Experience inside the level.
inline constexpr StringKey name{"name"};
inline constexpr IntKey nameNv{"nameNv"};  ///< 1 once the player has been asked for a name.

// Upgrades bought for each stat.
inline constexpr FloatKey attacks{"attacks"};
inline constexpr FloatKey shields{"shields"};
inline constexpr FloatKey healths{"healths"};
inline constexpr FloatKey critdamage{"critdamage"};

// Skills: their levels, whether they are unlocked (1), their bonuses in percent and their cooldowns in
// seconds.
inline constexpr IntKey skillpoint{"skillpoint"};
inline constexpr IntKey attack1{"attack1"};
inline constexpr IntKey skill1{"skill1"};
inline constexpr IntKey skill2{"skill2"};
inline constexpr IntKey skill3{"skill3"};
inline constexpr IntKey Passiveskill1{"Passiveskill1"};
inline constexpr IntKey Passiveskill2{"Passiveskill2"};
inline constexpr IntKey Passiveskill3{"Passiveskill3"};
inline constexpr IntKey Passiveskill5{"Passiveskill5"};
inline constexpr IntKey ulattack1{"ulattack1"};
inline constexpr IntKey ulskill1{"ulskill1"};
inline constexpr IntKey ulskill2{"ulskill2"};
inline constexpr IntKey ulskill3{"ulskill3"};
inline constexpr IntKey ulPassiveskill1{"ulPassiveskill1"};
inline constexpr IntKey ulPassiveskill2{"ulPassiveskill2"};
inline constexpr IntKey ulPassiveskill3{"ulPassiveskill3"};
inline constexpr IntKey ulPassiveskill5{"ulPassiveskill5"};
inline constexpr FloatKey attack1value{"attack1value"};
inline constexpr FloatKey skill1value{"skill1value"};
inline constexpr FloatKey skill2value{"skill2value"};
inline constexpr FloatKey skill3value{"skill3value"};
inline constexpr FloatKey Passiveskill1value{"Passiveskill1value"};
inline constexpr FloatKey Passiveskill2value{"Passiveskill2value"};
inline constexpr FloatKey Passiveskill3value{"Passiveskill3value"};
inline constexpr FloatKey Passiveskill5value{"Passiveskill5value", 3};  ///< The dash's cooldown.
inline constexpr FloatKey skill1countdown{"skill1countdown"};
inline constexpr FloatKey skill2countdown{"skill2countdown"};
inline constexpr FloatKey skill3countdown{"skill3countdown"};

// Gear: the worn models, and the owned lists as JSON.
inline constexpr IntKey indexweapon{"indexweapon"};
inline constexpr IntKey indexhelmet{"indexhelmet"};
inline constexpr IntKey indexbody{"indexbody"};
inline constexpr IntKey indexwing{"indexwing", nothingWorn};
inline constexpr StringKey listweapon{"listweapon"};
inline constexpr StringKey listhelmet{"listhelmet"};
inline constexpr StringKey listbody{"listbody"};
inline constexpr StringKey listring{"listring"};
inline constexpr StringKey listwing{"listwing"};
inline constexpr IntKey newgear{"newgear"};  ///< 1 while new gear has not been seen.

// Currencies and goods.
inline constexpr FloatKey gold{"gold"};
inline constexpr FloatKey gem{"gem"};
inline constexpr FloatKey stamina{"stamina"};
inline constexpr StringKey TimeStamina{"TimeStamina"};  ///< UTC date of the last regeneration.
inline constexpr IntKey powerupAttack{"powerupAttack"};
inline constexpr IntKey powerupDefense{"powerupDefense"};
inline constexpr IntKey powerupHealths{"powerupHealths"};
inline constexpr IntKey autoplay{"autoplay"};
inline constexpr IntKey remove_ads{"remove_ads"};  ///< 1 once the remove-ads goods are granted.
inline constexpr IntKey setgreenwing{"vorlan.setgreenwing"};
inline constexpr IntKey setdestroyer{"vorlan.setdestroyer"};
inline constexpr IntKey setgreen{"vorlan.setgreen"};
inline constexpr IntKey setpurple{"vorlan.setpurple"};
inline constexpr IntKey setblue{"vorlan.setblue"};
inline constexpr IntKey sethalloween{"vorlan.sethalloween"};
inline constexpr IntKey setpyro{"vorlan.setpyro"};

// The campaign and the tower.
inline constexpr StringKey selectmap{"selectmap"};  ///< The chosen level's name.
inline constexpr IntKey unlockleveleasy{"unlockleveleasy"};
inline constexpr IntKey unlocklevelnormal{"unlocklevelnormal"};
inline constexpr IntKey unlocklevelhard{"unlocklevelhard"};
inline constexpr IntKey unlocklevelgod{"unlocklevelgod"};
inline constexpr IntKey unlocklevelhellgate{"unlocklevelhellgate"};
inline constexpr StringKey lose3times{"lose3times"};  ///< The level whose defeats `countlose` counts.
inline constexpr IntKey countlose{"countlose"};
inline constexpr IntKey firstlose{"firstlose"};      ///< 1 once the first defeat's tutorial was shown.
inline constexpr IntKey selecttower{"selecttower"};  ///< The chosen floor, from 0.
inline constexpr StringKey datatower{"datatower"};   ///< The tower's progress as JSON.
inline constexpr StringKey datatowerBackup{"datatower_backup"};  ///< Its last text that did not parse.

// Records.
inline constexpr FloatKey timeplayed{"timeplayed"};
inline constexpr FloatKey enemykilled{"enemykilled"};
inline constexpr FloatKey MaxCritDamage{"MaxCritDamage"};
inline constexpr IntKey CountLastLevel{"CountLastLevel"};  ///< For analytics: plays of `LastLevelFB`.
inline constexpr StringKey LastLevelFB{"LastLevelFB"};     ///< For analytics: the last level played.

// VIP.
inline constexpr IntKey currentvip{"currentvip"};       ///< The tier; 0 is none.
inline constexpr StringKey timeendvip{"timeendvip"};    ///< Local date at which the tier ends.
inline constexpr StringKey getvipdaily{"getvipdaily"};  ///< Local date of the last daily gems.

// Rewards.
inline constexpr StringKey dailybonus{"dailybonus"};            ///< UTC date of the last daily-bonus day.
inline constexpr IntKey getdaily{"getdaily"};                   ///< The daily-bonus day reached.
inline constexpr IntKey get7day{"get7day"};                     ///< 1 once today's login reward is claimed.
inline constexpr IntKey count7day{"count7day"};                 ///< Login rewards claimed.
inline constexpr StringKey timelogin7days{"timelogin7days"};    ///< UTC date of the last login day.
inline constexpr IntKey countspin{"countspin"};                 ///< Spins owned.
inline constexpr StringKey timefreespin{"timefreespin"};        ///< Local date of the last free spin.
inline constexpr StringKey coinfreeshop{"coinfreeshop"};        ///< UTC date of the next free coins.
inline constexpr StringKey timeRewarded{"timeRewarded"};        ///< UTC date of the next free gold.
inline constexpr StringKey timeRewardedGem{"timeRewardedGem"};  ///< UTC date of the next free gems.
inline constexpr IntKey ratecorvel{"ratecorvel"};
inline constexpr IntKey reatebrastel{"reatebrastel"};
inline constexpr IntKey ratefennick{"ratefennick"};

// Start-up and tutorials.
inline constexpr IntKey TheFirst{"TheFirst"};    ///< 1 once the first-run defaults are written.
inline constexpr IntKey firtInven{"firtInven"};  ///< 1 once the starting inventory is marked.
inline constexpr IntKey tur{"tur"};              ///< Tutorial battle: 0 not played, 1 started, 2 finished.
inline constexpr IntKey ftur{"ftur"};            ///< The menu tutorial's step.
inline constexpr StringKey nextscenes{"nextscenes"};  ///< The scene that the loading screen loads next.

// Options.
inline constexpr FloatKey volumnMusic{"volumnMusic", 1};
inline constexpr FloatKey volumnFX{"volumnFX", 1};
inline constexpr IntKey enableEff{"enableEff"};            ///< 0 is on, 1 is off.
inline constexpr IntKey enableVibra{"enableVibra"};        ///< 0 is on, 1 is off.
inline constexpr IntKey rate{"rate"};                      ///< 1 once the game is rated.
inline constexpr IntKey countrate{"countrate"};            ///< Counts down to the rating popup.
inline constexpr IntKey requestnetwork{"requestnetwork"};  ///< The network request's variant, 1 or 2.
inline constexpr IntKey IdNoti{"IdNoti"};
inline constexpr IntKey IdNoti1{"IdNoti1"};
inline constexpr IntKey IdNoti2{"IdNoti2"};

// Online services.
inline constexpr IntKey Provider{"Provider"};          ///< 0 guest, 1 email, 2 Google.
inline constexpr IntKey FirstShowAds{"FirstShowAds"};  ///< 1 once a rewarded video was requested.
inline constexpr IntKey removeads{"removeads"};
inline constexpr IntKey RemoveAds{"RemoveAds"};
inline constexpr IntKey FirstTime{"FirstTime"};  ///< 1 once the first opening was reported.

/// The highest open level of a mode; 0 while the mode is locked.
IntKey unlocklevel(Mode mode);
/// The stars won on a level (1 to 30).
IntKey countStar(Mode mode, int level);
/// 1 once a level's star (1 to 3) is won.
IntKey countStarmap(Mode mode, int level, int star);
/// 1 once the chest of a world (0 to 2) at one of `chestThresholds` is claimed.
IntKey chestClaimed(Mode mode, int world, int threshold);
/// 1 once a day (1 to 30) of the daily bonus is collected.
IntKey CollectDay(int day);

/// The four keys of the skill called "attack1", "skill2", "Passiveskill5" and so on.
IntKey skillLevel(std::string_view skill);
IntKey skillUnlocked(std::string_view skill);
FloatKey skillValue(std::string_view skill);
FloatKey skillCountdown(std::string_view skill);

}  // namespace core::keys
