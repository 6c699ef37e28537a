#pragma once

#include <string>

// The wording of the battle display.
namespace battle {

/// "Kill All Enemies: 7/15 ", or "Kill 3 Enemies: 5/5 Complete!" for the mission of one kind.
std::string missionText(int kind, int kills, int needed);
/// "02:10".
std::string clockText(int seconds);
/// "HP: 936/1200".
std::string healthText(float health, float fullHealth);
/// In capitals, whatever the alphabet.
std::string upperCase(const std::string& text);

}  // namespace battle
