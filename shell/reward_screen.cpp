/*
 * Takes the rewarded-ad callbacks from `listenForRewards` until the screen exits, draws the coin
 * plate, and handles the back key. An earned reward is only noted in `Reward_status`; no coins are
 * added here.
 */
#include "shell/reward_screen.h"

#include <string>

#include "app/globals.h"
#include "app/scaling.h"
#include "app/screen_names.h"
#include "engine/audio.h"
#include "engine/store.h"
#include "shell/scene_change.h"

namespace vtr {

// Covers a screen destroyed without having left the running tree; after `onExit` it finds nothing
// of its own to clear.
RewardScreen::~RewardScreen() { Pellora::removePelloraRewardListenerIf(this); }

void RewardScreen::onExit() {
  Pellora::removePelloraRewardListenerIf(this);
  GameLayer::onExit();
}

void RewardScreen::addCoinPlate() {
  coinPlate_ = eng::Sprite::create("GO_Coin.png");
  coinPlate_->setPosition(designPoint(630, 975 + i5Width));
  coinPlate_->setScale(1.6f, 1.4f);
  addChild(coinPlate_);
  // The count is read once, so a later change of "Coin" needs the label set again. As the plate's
  // child, it is placed from the plate and takes its scale too.
  coinLabel_ =
      eng::Label::createWithTTF(std::to_string(eng::Store::get().getInt("Coin")), "DIMBO REGULAR.TTF", 30);
  coinLabel_->setTextColor(eng::Color3(99, 31, 55));
  coinLabel_->setPosition(designPoint(92, 30));
  coinPlate_->addChild(coinLabel_);

  plus_ = eng::Sprite::create("GO_Coin_Bar_Plus.png");
  plus_->setPosition(designPoint(745, 973 + i5Width));
  plus_->setScale(1.4f, 1.4f);
  addChild(plus_);
}

void RewardScreen::listenForRewards() { Pellora::setPelloraRewardListener(this); }

void RewardScreen::onKeyReleased(eng::KeyCode key) {
  if (key != eng::KeyCode::Back) return;
  changeSceneTo(this, kLevelSelectScreen, eng::Transition::CrossFade, 0.5);
  setKeyboardEnabled(false);
  setAllInput(false);
}

void RewardScreen::onRewardAdLoaded() {}
void RewardScreen::onRewardAdFailedToLoad() { markRewardFailed(); }
void RewardScreen::onUserEarnedReward() { Reward_status = 1; }

void RewardScreen::Entry_Sound() {
  eng::Audio::get().playEffect("Button_Scale.mp3", false, 1.0f, 0.0f, 1.0f);
}

}  // namespace vtr
