/*
 * Offers a way back into a failed story scene and, failing that, goes to the level list. init
 * builds the picture and starts two timers: one drives the countdown, the other polls
 * popup_status, Reward_status and isClickOnReward, the shared flags that tie a video request to
 * its result. MainButtonClick sets those flags for the video or takes coins at once; both ways end
 * in Replace_Level, which restarts the scene named by _CurrentStoryLevel and _whichStoryPart.
 * onTouchEnded handles the label that gives up. Several paths can change the scene, so canRestart
 * or canChangeScene is asked before coins or a reward are used.
 */
#include "screens/GameOver.h"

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
}  // namespace

VTR_REGISTER_SCREEN(GameOver)

bool GameOver::init() {
  listenForRewards();
  Audio::get().stopAllEffects();
  // Must agree with the "5" first shown in counter_ and with the 20 percent step in Timer_Counter:
  // 5 x 20 = 100.
  countdown_ = 5;
  isClickOnReward = false;

  const float sx = designScaleX(), sy = designScaleY(), us = uniformScale();
  const auto handler = [this](Ref* sender, TouchType type) { MainButtonClick(sender, type); };

  background_ = placeSprite(this, "GO_BG.png", {384, 512}, 0, DesignScale::Plain);

  title_ = placeSprite(this, "GO_Game_Over_Text.png", Vec2(386, 844 + i5Width), 0, DesignScale::Axes, 0, 1);
  title_->runAction(seq({delay(0.2), call([this] { Entry_Sound(); }), scaleTo(0.2, us)}));

  coinResume_ = Button::create("GO_200_Coin_Game_Resume.png");
  coinResume_->setTag(kCoinResumeTag);
  coinResume_->setEnabled(false);
  coinResume_->setVisible(false);
  coinResume_->setPosition(1380 * sx, 349 * sy);
  coinResume_->addTouchEventListener(handler);
  addChild(coinResume_);
  coinResume_->runAction(seq({delay(0.2), easeBackOut(moveTo(0.5, Vec2(380 * sx, 349 * sy)))}));
  // The same as at least kResumePrice: a balance of 199 leaves the button hidden and disabled, 200
  // shows it.
  if (Store::get().getInt("Coin") > kResumePrice - 1) {
    coinResume_->setEnabled(true);
    coinResume_->setVisible(true);
  }

  videoResume_ = Button::create("GO_See_Video_Game_Resume.png");
  videoResume_->setTag(kVideoResumeTag);
  videoResume_->setEnabled(true);
  videoResume_->setPosition(-1380, 207);
  videoResume_->addTouchEventListener(handler);
  addChild(videoResume_);
  videoResume_->runAction(seq({delay(0.2), easeBackOut(moveTo(0.5, Vec2(380 * sx, 207 * sy)))}));

  ring_ = placeSprite(this, "GO_Second_Bar_Up_Part.png", {385, 559}, 0, DesignScale::Plain);
  ringTimer_ = ProgressTimer::create(Sprite::create("GO_Second_Bar_Back_Part.png"));
  ringTimer_->setType(ProgressTimer::Type::Radial);
  ringTimer_->setMidpoint(Vec2(0.5f, 0.5f));
  ringTimer_->setPosition(ring_->contentSize().width / 2, ring_->contentSize().height / 2);
  ringTimer_->setPercentage(100);
  ring_->addChild(ringTimer_);

  continue_ = placeLabel(this, "Continue", kFont, 100, {384, 745}, 0, 0);
  continue_->runAction(seq({delay(0.2), easeOut(scaleTo(0.2, us), 0.15)}));

  noThanks_ = placeLabel(this, "No Thanks", kFont, 60, {384, 95}, 0, 0);
  noThanks_->setTextColor(kPlum);
  noThanks_->runAction(seq({delay(0.2), easeOut(scaleTo(0.2, us), 0.15)}));

  counter_ = placeLabel(this, "5", kFont, 200, {379, 546});
  counter_->setTextColor(kPlum);

  addCoinPlate();

  scheduleOnce([this] { KeyBackON(); }, 2.0, "KeyBackON");

  // This screen keeps the full height of its background where the others
  // scale the layer by IPHONESCALE.
  if (isIphon5) {
    setScaleY(0.8f);
    background_->setScaleY(1.2f);
  }

  listenTouches();
  // Input stays off for the first second, while the buttons slide in (0.2 s wait plus 0.5 s move).
  setAllInput(false);
  scheduleOnce([this] { Touch_Enable(); }, 1.0, "Touch_Enable");
  // A first tick after 1 s and 4 repeats make five ticks, which take countdown_ from 5 to 0.
  schedule([this](float) { Timer_Counter(); }, 1.0, 4, 1.0, "Timer_Counter");
  schedule([this](float) { checkVideoAdsShown1(); }, 0.1, kRepeatForever, 0.1, "checkVideoAdsShown1");
  return true;
}

bool GameOver::canRestart() {
  return isSceneBuilt(restartScene(_CurrentStoryLevel, _whichStoryPart)) && canChangeScene(this);
}

bool GameOver::Replace_Level() {
  return changeSceneToClass(this, restartScene(_CurrentStoryLevel, _whichStoryPart), Transition::CrossFade,
                            0.5);
}

void GameOver::stopCountdownAndPoll() {
  unschedule("Timer_Counter");
  unschedule("checkVideoAdsShown1");
}

// Each tick takes 20 off the ring, so it reads 80 at "4" and 0 at "0", where the screen leaves for
// the level list.
void GameOver::Timer_Counter() {
  --countdown_;
  counter_->setString(std::to_string(countdown_));
  ringTimer_->setPercentage(ringTimer_->percentage() - 20);
  if (countdown_ == 0) changeScene(this, &Level_Screen::createScene, Transition::CrossFade, 1.0);
}

void GameOver::checkVideoAdsShown1() {
  // Together the flags say that a video asked for here (popup_status 2) was clicked for and has
  // paid out; Level_Complete_View marks its own request with 1.
  if (popup_status != 2 || Reward_status != 1 || !isClickOnReward) return;
  // An earned reward waits while no restart can start (the countdown's
  // fade already runs, or the pair names no scene).
  if (!canRestart()) return;
  // Cleared before the restart so that the next poll, 0.1 s later, does not use the same reward
  // again.
  Reward_status = 0;
  isClickOnReward = false;
  popup_status = 0;
  Replace_Level();
  Audio::get().playEffect("New_RewardWon.mp3", false, 1.0f, 0.0f, 1.0f);
}

void GameOver::MainButtonClick(Ref* sender, TouchType type) {
  if (type != TouchType::Ended) return;
  log("vantrelle", "Button clicked ENDED");
  Tap_Sound();
  auto* button = dynamic_cast<Button*>(sender);
  if (!button) return;
  if (button->tag() == kVideoResumeTag) {
    button->stopAllActions();
    button->setRotation(0);
    Tap_Sound();
    Scale_In_out(button, 0, 1);
    button->setColor(Color3(100, 100, 100));
    isClickOnReward = true;
    popup_status = 2;
    // An old result of 1 would pass the poll at once, so it is zeroed before the video is
    // requested.
    Reward_status = 0;
    BridgeClass::CallRewardVideoAd();
    button->setEnabled(false);
  } else if (button->tag() == kCoinResumeTag) {
    // Coins are spent only on a restart that will happen.
    if (!canRestart()) return;
    // Stops the countdown as well as the poll, so that neither starts its own scene change once
    // the coins are taken.
    unscheduleAllCallbacks();
    Store& st = Store::get();
    addCoins(-kResumePrice);
    st.flush();
    coinLabel_->setString(std::to_string(st.getInt("Coin")));
    button->stopAllActions();
    button->setRotation(0);
    Tap_Sound();
    Scale_In_out(button, 0, 1);
    button->setColor(Color3(100, 100, 100));
    button->setEnabled(false);
    Replace_Level();
  }
}

bool GameOver::onTouchBegan(Touch* t) {
  touchPoint_ = touchPoint(t);
  return true;
}

void GameOver::onTouchMoved(Touch* t) { touchPoint_ = touchPoint(t); }

void GameOver::onTouchEnded(Touch* t) {
  touchPoint_ = touchPoint(t);
  if (!noThanks_->boundingBox().contains(touchPoint_) || noThanks_->isRunningActions()) return;
  // Asked before the timers stop, so a refused tap leaves the countdown running.
  if (!canChangeScene(this)) return;
  Tap_Sound();
  Scale_In_out(noThanks_, 0.3f, 1);
  stopCountdownAndPoll();
  changeScene(this, &Level_Screen::createScene, Transition::CrossFade, 0.5);
}

}  // namespace vtr
