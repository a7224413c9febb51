/*
 * Defines the game's shared values, plain or atomic, with the figures they hold at library load.
 * The coin count is not among them: it lives in the store, and addCoins reads and writes it there.
 */
#include "app/globals.h"

#include <algorithm>
#include <climits>

#include "engine/store.h"

namespace vtr {

int _CurrentStoryLevel = 1;
int _whichStoryPart = 1;
int isTotalSubLevel = 1;
int _whichSubPalace = 1;
int isLevelTemp = 1;

int isWhichPrince = 1;
float Delay_Duration = 0.0f;
bool Video_Show = true;
int TempCNT = 1;

float IPHONESCALE = 1.0f;
int i5Width = 0;
float I5Height = 0.0f;
bool isIphon5 = false;
int i5HeightNew = 0;

int current_level = 0;
int Open_Level_No = 60;
int Selected_Level = 0;

std::atomic<int> popup_status{0};
std::atomic<int> Reward_status{0};
std::atomic<bool> isClickOnReward{false};

int total_page = 3;
int store_level_page = 0;
bool is_from_main = false;
int isMusic = 0;

int addCoins(int delta) {
  eng::Store& st = eng::Store::get();
  // The sum is made in 64 bits, since a stored 2147483647 plus 10 would overflow an int; it clamps
  // back to 2147483647. A stored 5 with delta -8 gives 0.
  const long long sum = static_cast<long long>(st.getInt("Coin")) + delta;
  const int coins = static_cast<int>(std::clamp<long long>(sum, 0, INT_MAX));
  st.setInt("Coin", coins);
  return coins;
}

// Repeats the initialisers above by hand, so a new or changed default has to be entered in both
// places.
void resetGlobals() {
  _CurrentStoryLevel = 1;
  _whichStoryPart = 1;
  isTotalSubLevel = 1;
  _whichSubPalace = 1;
  isLevelTemp = 1;
  isWhichPrince = 1;
  Delay_Duration = 0.0f;
  Video_Show = true;
  TempCNT = 1;
  IPHONESCALE = 1.0f;
  i5Width = 0;
  I5Height = 0.0f;
  isIphon5 = false;
  i5HeightNew = 0;
  current_level = 0;
  Open_Level_No = 60;
  Selected_Level = 0;
  popup_status = 0;
  Reward_status = 0;
  isClickOnReward = false;
  total_page = 3;
  store_level_page = 0;
  is_from_main = false;
  isMusic = 0;
}

}  // namespace vtr
