// The level-select screen: 60 level buttons on three pages of 20, drawn as
// done, current or locked from the open level, and a settings strip with a
// home button and the process-wide sound switch.
#pragma once
#include <array>
#include <vector>

#include "engine/button.h"
#include "engine/pageview.h"
#include "engine/particle.h"
#include "engine/sprite.h"
#include "shell/game_layer.h"

namespace vtr {

class Level_Screen : public GameLayer {
 public:
  static eng::Scene* createScene();
  bool init() override;
  void onKeyReleased(eng::KeyCode key) override;
  bool onTouchBegan(eng::Touch* t) override;
  void onTouchMoved(eng::Touch* t) override;
  void onTouchEnded(eng::Touch* t) override;

  void OnButtonClick(eng::Ref* sender, eng::TouchType type);
  void Open_Level(int level);
  void EnabledKeyBack();

 private:
  static constexpr int kPerPage = 20;

  void Settings_Click();
  void Home_Click();
  void Sound_Click();

  eng::Sprite* background_ = nullptr;
  eng::Sprite* heading_ = nullptr;
  eng::PageView* pageView_ = nullptr;
  std::vector<eng::Node*> pages_;
  std::vector<eng::Button*> levelButtons_;
  eng::Sprite* settings_ = nullptr;  // tag: -1 slider closed, 10 open
  eng::Sprite* slider_ = nullptr;
  eng::Sprite* home_ = nullptr;
  eng::Sprite* sound_ = nullptr;
  int levelCount_ = 60;
  eng::Vec2 touchPoint_;
  std::array<eng::Vec2, kPerPage> places_;
  eng::ParticleSystem* sparkle_ = nullptr;
};

}  // namespace vtr
