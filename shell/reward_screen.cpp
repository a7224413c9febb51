#include "shell/reward_screen.h"

#include "app/globals.h"
#include "engine/audio.h"
#include "screens/Level_Screen.h"
#include "shell/scene_change.h"

namespace vtr {

RewardScreen::~RewardScreen() { Pellora::removePelloraRewardListenerIf(this); }

void RewardScreen::onExit() {
  Pellora::removePelloraRewardListenerIf(this);
  GameLayer::onExit();
}

void RewardScreen::listenForRewards() { Pellora::setPelloraRewardListener(this); }

void RewardScreen::onKeyReleased(eng::KeyCode key) {
  if (key != eng::KeyCode::Back) return;
  changeScene(this, &Level_Screen::createScene, eng::Transition::CrossFade, 0.5);
  setKeyboardEnabled(false);
  setAllInput(false);
}

void RewardScreen::onRewardAdLoaded() {}
void RewardScreen::onRewardAdFailedToLoad() { markRewardFailed(); }
void RewardScreen::onUserEarnedReward() { Reward_status = 1; }

void RewardScreen::Touch_Enable() {
  setKeyboardEnabled(true);
  setAllInput(true);
}

void RewardScreen::KeyBackON() { setKeyboardEnabled(true); }

void RewardScreen::Entry_Sound() { eng::Audio::get().playEffect("Button_Scale.mp3", false, 1.0f, 0.0f, 1.0f); }

}  // namespace vtr
