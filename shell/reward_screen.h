// What the two result screens (game over, level complete) share: they take
// the rewarded-ad callbacks while they live, go back to the level list on
// the back key, and switch their input on the same way.
#pragma once
#include "engine/label.h"
#include "engine/sprite.h"
#include "shell/bridge.h"
#include "shell/game_layer.h"

namespace vtr {

class RewardScreen : public GameLayer, public PelloraRewardListener {
 public:
  // Clears the registration only while this screen holds it.
  ~RewardScreen() override;
  // Clears it as the screen leaves the running tree, before any destructor
  // runs: a callback on another thread must never call into a screen that
  // is being destroyed.
  void onExit() override;
  void onKeyReleased(eng::KeyCode key) override;
  void onRewardAdLoaded() override;
  void onRewardAdFailedToLoad() override;
  void onUserEarnedReward() override;

  void Entry_Sound();

 protected:
  // The first step of set-up: the screen becomes the registered listener.
  void listenForRewards();
  // The coin plate at the top right with the persisted "Coin", and its plus.
  void addCoinPlate();

  eng::Sprite* coinPlate_ = nullptr;
  eng::Sprite* plus_ = nullptr;
  eng::Label* coinLabel_ = nullptr;
};

}  // namespace vtr
