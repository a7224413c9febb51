// The reward screen at the end of a level: records the progress, pays 50
// coins, and offers the next level, a replay and 200 coins for a video.
#pragma once
#include "engine/button.h"
#include "engine/label.h"
#include "engine/particle.h"
#include "engine/sprite.h"
#include "shell/reward_screen.h"

namespace vtr {

class Level_Complete_View : public RewardScreen {
 public:
  static constexpr int kClaimTag = 1;
  static constexpr int kReplayTag = 2;
  static constexpr int kNextTag = 3;
  static constexpr int kLevelBonus = 50;
  static constexpr int kVideoBonus = 200;

  static eng::Scene* createScene();

  bool init() override;
  bool onTouchBegan(eng::Touch* t) override;
  void onTouchMoved(eng::Touch* t) override;
  void onTouchEnded(eng::Touch* t) override;
  virtual void MainButtonClick(eng::Ref* sender, eng::TouchType type);

  void Next_Level();
  void Replace_Level();
  void Reward_Btn_Action1();
  void checkVideoAdsShown1();

 private:
  void showCoins();

  eng::ParticleSystem* coins_ = nullptr;
  eng::Sprite* background_ = nullptr;
  eng::Sprite* rays_ = nullptr;
  eng::Sprite* winText_ = nullptr;
  eng::Button* next_ = nullptr;
  eng::Button* replay_ = nullptr;
  eng::Button* claim_ = nullptr;
  eng::Vec2 touchPoint_;
};

}  // namespace vtr
