/*
 * Closes a finished level: init unlocks the next one, pays the bonus, updates the story counter
 * and saves, before the player can touch the screen. Buttons go through MainButtonClick, which
 * waits a second and then calls Next_Level, Replace_Level or Reward_Btn_Action1. The last asks for
 * a video, and checkVideoAdsShown1, polled ten times a second, pays when the shared flags report
 * success. The balance lives in the Store; the label is a copy that showCoins refreshes after a
 * payment. Next_Level and Replace_Level stop the poll before they change the scene.
 */
#include "screens/Level_Complete_View.h"

#include <string>

#include "app/globals.h"
#include "app/level_table.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/platform.h"
#include "engine/store.h"
#include "screens/Level_Screen.h"
#include "shell/helpers.h"
#include "shell/placement.h"
#include "shell/scene_change.h"

namespace vtr {

using namespace eng;

namespace {
const char* const kFont = "DIMBO REGULAR.TTF";
const Color3 kPlum(99, 31, 55);
// The one key for starting and stopping the poll; with two different strings, unschedule would
// miss it.
const char* const kPollKey = "checkVideoAdsShown1";
}  // namespace

VTR_REGISTER_SCREEN(Level_Complete_View)

bool Level_Complete_View::init() {
  listenForRewards();
  Audio::get().stopAllEffects();

  Store& st = Store::get();
  isClickOnReward = false;
  // Progress moves forward only: with current_level 5, finishing 5 stores 6, while a replay of 3
  // changes nothing.
  if (_CurrentStoryLevel >= current_level) {
    st.setInt("Open_Level", _CurrentStoryLevel + 1);
    st.flush();
    current_level = st.getInt("Open_Level");
  }

  const float sx = designScaleX(), sy = designScaleY(), us = uniformScale();
  const auto handler = [this](Ref* sender, TouchType type) { MainButtonClick(sender, type); };
  auto growIn = [&](double wait) {
    return seq({delay(wait), call([this] { Entry_Sound(); }), easeBackOut(scaleTo(0.2, us))});
  };
  auto slideIn = [&](Button* b, float toX) {
    b->runAction(seq({delay(0.2), easeBackOut(moveTo(0.5, Vec2(toX * sx, 108 * sy)))}));
  };

  background_ = placeSprite(this, "GO_BG.png", {384, 512}, 0, DesignScale::Plain);

  rays_ = placeSprite(this, "LCS_Win_Back_Rays.png", Vec2(384, 552 + i5Width), 0, DesignScale::Plain);
  rays_->runAction(repeatForever(rotateBy(6.0, 360)));

  winText_ =
      placeSprite(this, "LCS_Win_Text_Image.png", Vec2(384, 585 + i5Width), 0, DesignScale::Plain, 0, 0);
  winText_->runAction(growIn(0.2));

  claim_ = Button::create("LCS_Claim_Coin.png");
  claim_->setTag(kClaimTag);
  claim_->setEnabled(true);
  claim_->setScale(0);
  claim_->setPosition(designPoint(385, 289));
  claim_->addTouchEventListener(handler);
  addChild(claim_);
  claim_->runAction(growIn(0.4));

  replay_ = Button::create("LCS_Restart_Button.png");
  replay_->setTag(kReplayTag);
  replay_->setEnabled(true);
  replay_->setPosition(-1202, 108);
  replay_->addTouchEventListener(handler);
  addChild(replay_);
  slideIn(replay_, 202);

  next_ = Button::create("LCS_Next_Button.png");
  next_->setTag(kNextTag);
  next_->setEnabled(true);
  next_->setPosition(1565, 108);
  next_->addTouchEventListener(handler);
  addChild(next_);
  slideIn(next_, 565);

  addCoinPlate();

  addCoins(kLevelBonus);
  st.flush();

  coins_ = placeParticle(this, "CoinFollower.plist", {385, 289}, 300);
  coins_->setPositionType(ParticleSystem::PositionType::Free);
  coins_->resetSystem();
  // The emitter leaves after 0.4 s and arrives at 1.6 s, when showCoins puts the new total on the
  // label; emission stops at 2.2 s.
  coins_->runAction(seq({delay(0.4), moveTo(1.2, designPoint(600, 975 + i5Width)),
                         call([this] { showCoins(); }), delay(0.6), call([this] { coins_->stopSystem(); })}));

  // The counter rises one step per newly finished level: with 2 stored, level 15 (2 + 13) makes it
  // 3, and finishing 15 again finds 3 + 13 = 16 and changes nothing. Level 1 has its own case,
  // from 1 to 2.
  const int done = st.getInt("StoryModeLevelDone");
  if (_CurrentStoryLevel == 1) {
    if (done == 1) {
      st.setInt("StoryModeLevelDone", 2);
      st.flush();
    }
  } else if (done + 13 == _CurrentStoryLevel) {
    st.setInt("StoryModeLevelDone", done + 1);
    st.flush();
  }

  setScaleY(IPHONESCALE);

  scheduleOnce([this] { KeyBackON(); }, 2.0, "KeyBackON");
  BridgeClass::showFullAd();

  listenTouches();
  setAllInput(false);
  scheduleOnce([this] { Touch_Enable(); }, 1.0, "Touch_Enable");
  schedule([this](float) { checkVideoAdsShown1(); }, 0.1, kRepeatForever, 0.1, kPollKey);
  return true;
}

void Level_Complete_View::showCoins() { coinLabel_->setString(std::to_string(Store::get().getInt("Coin"))); }

void Level_Complete_View::Next_Level() {
  unschedule(kPollKey);
  // After the last level this names no scene and the screen stays.
  const std::string next = nextLevelFirstScene(_CurrentStoryLevel);
  if (!next.empty()) changeSceneToClass(this, next, Transition::CrossFade, 0.5);
}

void Level_Complete_View::Replace_Level() {
  unschedule(kPollKey);
  const std::string first = firstSceneOfLevel(_CurrentStoryLevel);
  if (!first.empty()) changeSceneToClass(this, first, Transition::CrossFade, 0.5);
}

void Level_Complete_View::Reward_Btn_Action1() {
  claim_->stopAllActions();
  claim_->setRotation(0);
  log("vantrelle", "Berrel Reward Called.!!");
  // Zeroed before the request, so a result left from an earlier video does not pay for this one.
  Reward_status = 0;
  Tap_Sound();
  Scale_In_out(claim_, 0, 1);
  claim_->setColor(Color3(100, 100, 100));
  isClickOnReward = true;
  popup_status = 1;
  BridgeClass::CallRewardVideoAd();
  claim_->setEnabled(false);
}

void Level_Complete_View::checkVideoAdsShown1() {
  // 1 is the mark Reward_Btn_Action1 sets; before that, or with GameOver's 2, the shared flags are
  // left alone.
  if (popup_status != 1) return;
  if (Reward_status == 1 && isClickOnReward) {
    Reward_status = 0;
    isClickOnReward = false;
    // The emitter flew up to the coin label for the level bonus, so it goes back to the claim
    // button first.
    coins_->setPosition(designPoint(385, 289));
    coins_->resetSystem();
    coins_->setVisible(true);
    coins_->runAction(seq({moveTo(1.0, designPoint(661, 975)), hide()}));
    Audio::get().playEffect("New_RewardWon.mp3", false, 1.0f, 0.0f, 1.0f);
    Store& st = Store::get();
    addCoins(kVideoBonus);
    st.flush();
    showCoins();
    // One reward per visit: with the poll gone and the claim button disabled, the 200 coins are
    // not paid twice.
    unschedule(kPollKey);
    return;
  }
  // One step, so an earned reward landing now is not wiped.
  int failed = -1;
  // A result of -1 goes back to 0. If Reward_status holds 1 by now, the exchange does not match
  // and the next poll pays it.
  Reward_status.compare_exchange_strong(failed, 0);
}

void Level_Complete_View::MainButtonClick(Ref* sender, TouchType type) {
  if (type != TouchType::Ended) return;
  log("vantrelle", "Button clicked ENDED");
  Tap_Sound();
  auto* button = dynamic_cast<Node*>(sender);
  if (!button) return;
  // A second tap on the same button keeps its one pending call.
  switch (button->tag()) {
    case kNextTag:
      scheduleOnce([this] { Next_Level(); }, 1.0, "Next_Level");
      break;
    case kReplayTag:
      scheduleOnce([this] { Replace_Level(); }, 1.0, "Replace_Level");
      break;
    case kClaimTag:
      scheduleOnce([this] { Reward_Btn_Action1(); }, 1.0, "Reward_Btn_Action1");
      break;
    default:
      break;
  }
}

bool Level_Complete_View::onTouchBegan(Touch* t) {
  touchPoint_ = touchPoint(t);
  return true;
}

void Level_Complete_View::onTouchMoved(Touch* t) { touchPoint_ = touchPoint(t); }
void Level_Complete_View::onTouchEnded(Touch* t) { touchPoint_ = touchPoint(t); }

}  // namespace vtr
