// Process-wide state of the game: one plain global per value.
#pragma once
#include <atomic>

namespace vtr {

// ---- level chain ----
extern int _CurrentStoryLevel;  // level being played, 1..50
extern int _whichStoryPart;     // position of the running scene in its chain, 1..4
extern int isTotalSubLevel;     // scenes in the running level's chain
extern int _whichSubPalace;     // 1-based bar that the next right verdict fills
extern int isLevelTemp;         // a marker nothing reads

// ---- hero and timing ----
extern int isWhichPrince;     // 1: "Princess"; any other value: "New_Prince_R"
extern float Delay_Duration;  // seconds from scene start to the tool buttons
extern bool Video_Show;
extern int TempCNT;

// ---- device scaling (set at launch) ----
extern float IPHONESCALE;
extern int i5Width;
extern float I5Height;
extern bool isIphon5;
extern int i5HeightNew;

// ---- progress ----
extern int current_level;  // the open level
extern int Open_Level_No;
extern int Selected_Level;

// ---- reward handshake (callbacks may arrive on another thread) ----
extern std::atomic<int> popup_status;   // 1 level complete, 2 game over, 0 none
extern std::atomic<int> Reward_status;  // 0 pending, 1 earned, 2 closed, -1 failed
extern std::atomic<bool> isClickOnReward;

// ---- level select ----
extern int total_page;
extern int store_level_page;
extern bool is_from_main;
extern int isMusic;  // 1 while the sound switch is off

// Puts every global back to its value at library load (tests).
void resetGlobals();

// The stored "Coin" plus `delta`, held within 0 .. INT_MAX: a reward on a
// count near the limit saturates instead of wrapping. Not flushed.
int addCoins(int delta);

}  // namespace vtr
