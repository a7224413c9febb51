// The title screen.
#pragma once
#include "engine/particle.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"
#include "shell/game_layer.h"

namespace vtr {

// The animated title layer. Its three buttons are plain sprites that the layer tests itself, each
// leading to one of the three outcome methods. The touch and key handlers use nodes created in
// init, so init must run before any input arrives.
class VTR_MainScreen : public GameLayer {
 public:
  static eng::Scene* createScene();
  bool init() override;
  void onKeyReleased(eng::KeyCode key) override;
  bool onTouchBegan(eng::Touch* t) override;
  void onTouchMoved(eng::Touch* t) override;
  void onTouchEnded(eng::Touch* t) override;

  void Replace_Level();
  void MoreGame();
  void RateApp();

 private:
  // Doubles as the back key's timer: a delay running on it means an exit request was made within
  // the last 3 s.
  eng::Sprite* skyTop_ = nullptr;
  eng::Vec2 touchPoint_;
  eng::Sprite* rate_ = nullptr;
  eng::Sprite* title_ = nullptr;
  eng::Sprite* play_ = nullptr;
  eng::Sprite* moreGames_ = nullptr;
  eng::Sprite* sky_ = nullptr;
  eng::Sprite* cloud_ = nullptr;
  eng::SkeletonNode* character_ = nullptr;
  eng::SkeletonNode* cat_ = nullptr;
  eng::SkeletonNode* princess_ = nullptr;
  eng::SkeletonNode* tree_ = nullptr;
  eng::ParticleSystem* sparkle_ = nullptr;
};

// The app's own store page, opened by the rate button.
extern const char* const kStorePageUrl;

}  // namespace vtr
