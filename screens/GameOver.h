// The game-over screen: a five-second countdown back to the level list, a
// resume of the failed scene for 200 coins or after a rewarded video, and
// "No Thanks".
#pragma once
#include "engine/button.h"
#include "engine/label.h"
#include "engine/progress.h"
#include "engine/sprite.h"
#include "shell/reward_screen.h"

namespace vtr {

class GameOver : public RewardScreen {
 public:
  static constexpr int kCoinResumeTag = 1001;
  static constexpr int kVideoResumeTag = 1002;
  static constexpr int kResumePrice = 200;

  static eng::Scene* createScene();

  bool init() override;
  bool onTouchBegan(eng::Touch* t) override;
  void onTouchMoved(eng::Touch* t) override;
  void onTouchEnded(eng::Touch* t) override;
  virtual void MainButtonClick(eng::Ref* sender, eng::TouchType type);

  // Restarts the failed scene; false when none starts.
  bool Replace_Level();
  void Timer_Counter();
  void checkVideoAdsShown1();

 private:
  // The failed scene is in the table, built, and a change of screen can
  // happen now: only then are coins taken or a reward used.
  bool canRestart();
  void stopCountdownAndPoll();

  int countdown_ = 5;
  eng::Sprite* background_ = nullptr;
  eng::Sprite* title_ = nullptr;
  eng::Sprite* ring_ = nullptr;
  eng::ProgressTimer* ringTimer_ = nullptr;
  eng::Label* continue_ = nullptr;
  eng::Label* noThanks_ = nullptr;
  eng::Label* counter_ = nullptr;
  eng::Button* coinResume_ = nullptr;
  eng::Button* videoResume_ = nullptr;
  eng::Vec2 touchPoint_;
};

}  // namespace vtr
