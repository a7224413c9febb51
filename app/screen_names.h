// The names the game's screens are registered and found by (each screen's
// class name): every change of screen and every check of the running one
// names a screen through these, so that a misspelt name does not compile.
#pragma once

namespace vtr {

inline constexpr char kTitleScreen[] = "VTR_MainScreen";
inline constexpr char kLevelSelectScreen[] = "Level_Screen";
inline constexpr char kLevelCompleteScreen[] = "Level_Complete_View";
inline constexpr char kGameOverScreen[] = "GameOver";
inline constexpr char kStoryListScreen[] = "StoryLevelScreen";
inline constexpr char kDecorationScreen[] = "DecorationScreen";

}  // namespace vtr
