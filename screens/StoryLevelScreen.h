// The story-mode level list: twenty numbered buttons over a starry sky. The
// first ten start river scenes as the story progress unlocks them; the home
// sprite leads to the decoration screen.
#pragma once
#include <string>

#include "engine/button.h"
#include "engine/pageview.h"
#include "engine/particle.h"
#include "engine/sprite.h"
#include "shell/game_layer.h"

namespace vtr {

class StoryLevelScreen : public GameLayer {
 public:
  static constexpr int kButtonCount = 20;

  static eng::Scene* createScene();
  bool init() override;
  void onKeyReleased(eng::KeyCode key) override;
  bool onTouchBegan(eng::Touch* t) override;
  void onTouchMoved(eng::Touch* t) override;
  void onTouchEnded(eng::Touch* t) override;

  void OnButtonClick(eng::Ref* sender, eng::TouchType type);
  void HomeRedirect(float delay);

 private:
  eng::Sprite* background_ = nullptr;
  eng::Sprite* home_ = nullptr;
  eng::Vec2 touchPoint_;
  eng::ParticleSystem* skyStars_ = nullptr;
  eng::ParticleSystem* blinkStars_ = nullptr;
  eng::ParticleSystem* shootingStar_ = nullptr;
  eng::PageView* pageView_ = nullptr;
  eng::Node* page_ = nullptr;
  eng::Button* buttons_[kButtonCount] = {};
  eng::Sprite* locks_[kButtonCount] = {};
  float columnX_[4] = {155, 310, 465, 620};
  float rowY_[5] = {830, 686, 530, 374, 218};
};

// The river scene class that story `story` (1 to 10) starts; empty for any
// other number.
std::string storySceneClass(int story);

// Starts a story's scene through a 0.5 s cross-fade. A scene that is not the
// first of its chain is given its level's chain state first (level, chain
// length, position, and the bars before it full), since it writes only its
// position itself. False, and nothing written, when no change can happen or
// the class is not built.
bool startStoryScene(eng::Node* from, const std::string& className);

}  // namespace vtr
