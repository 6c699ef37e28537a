#pragma once

#include <string_view>

/// The names of the scenes. Those of the campaign's battles come from `sceneName(Level)`.
namespace core::scenes {

inline constexpr std::string_view title = "KQRM";
inline constexpr std::string_view loading = "spl";
inline constexpr std::string_view menu = "Menu";
inline constexpr std::string_view tutorial = "GamePlayTur";
inline constexpr std::string_view tryOut = "GamePlayTry";
inline constexpr std::string_view tower = "GamePlaytower";

}  // namespace core::scenes
