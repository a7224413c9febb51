#include "worlds/market/MarketScene.h"

#include <cstdio>

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/platform.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

MarketScene::MarketScene(const char* cls, const MarketRow& row, GUI_Panal*& gui, Main_Character_Prince*& hero)
    : LevelScene(cls, gui, hero), y2_(row.y2) {
  std::sscanf(cls, "MarketView_%d", &n_);
  frame_.rightTags = {row.right};
  frame_.successFade = row.fade;
  frame_.isWhichPrince = 2;
  frame_.princeWithChain = true;
  frame_.lock = ToolLock::InputAndKeys;
  frame_.keyEnableAt = 1.5;
  frame_.tapSound = "tap_button.mp3";
}

Sprite* MarketScene::addBackground(bool onlyYScale) {
  char file[32];
  std::snprintf(file, sizeof file, "MV_bg_%d.png", n_);
  background_ = placeSprite(this, file, Vec2(384, 512), 0, DesignScale::Axes);
  if (onlyYScale) background_->setScaleX(1);
  return background_;
}

void MarketScene::walkIn(const WalkIn& w) { skeletonWalkIn(heroSkeleton(), w, &walkSoundId_); }

void MarketScene::addTools(const std::function<void(int tag)>& afterEach) {
  toolPositions_[0] = designPoint(301, 185);
  toolPositions_[1] = designPoint(467, y2_);
  for (int tag = 1; tag <= 2; ++tag) {
    char file[32];
    std::snprintf(file, sizeof file, "MV_Thumb_%d_%d.png", n_, tag);
    addToolButton(tag, file, toolPositions_[tag - 1]);
    if (afterEach) afterEach(tag);
  }
}

void MarketScene::endSetUp(double buttonsAt, std::function<void()> entrance, double entranceAt) {
  LevelScene::endSetUp(buttonsAt);
  if (entrance) scheduleOnce(std::move(entrance), entranceAt, "entrance");
}

void MarketScene::Fire_Animation(Node* node) {
  Animation flame = Animation::fromPrefix("MV_Fire_Anim_", 6, randomReal(0.1, 0.3));
  node->runAction(repeat(animate(flame), kRepeatForever));
}

}  // namespace vtr
