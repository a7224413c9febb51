/*
 * Gives the market levels their shared set-up, driven by a table keyed on class name. The
 * constructor finds the level's row, reads its number from the class name and fills frame_, so the
 * later steps can take picture names from n_ and the second button's height from row_. The end
 * steps hand the entrance to the scheduler and the failure to the shell.
 */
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

namespace {

// The market table, in level order.
const MarketRow kRows[] = {
    {"MarketView_1_Bull", 2, 185},
    {"MarketView_2_Han", 1},
    {"MarketView_3_Pig", 1, 183, 1.0},
    {"MarketView_4_drunkman", 2},
    {"MarketView_5_castle_window", 1},
    {"MarketView_6_soldier_security", 2},
    {"MarketView_7_theif", 1, 185},
    {"MarketView_8_Goat", 2},
    {"MarketView_9_GrandMother", 2, 185},
    {"MarketView_10_Fruit_Shop", 2},
    {"MarketView_11_Rain", 2},
    {"MarketView_12_Homeless", 1},
    {"MarketView_13_Tornedo", 2},
    {"MarketView_14_Donkey", 1},
    {"MarketView_15_Chirag", 2},
    {"MarketView_16_Food_Shop", 1},
    {"MarketView_17_Rabbit", 1},
    {"MarketView_18_Sculptor", 1, 183, 1.0},
    {"MarketView_19_Garbage", 2},
    {"MarketView_20_Fire", 2},
    {"MarketView_21_Cat", 2},
    {"MarketView_22_Sleeping_Dog", 2, 185},
    {"MarketView_23_FireCraker", 2},
    {"MarketView_24_Witch", 2},
};

bool hasMarketRow(const std::string& cls) { return marketRow(cls) != nullptr; }

const MarketRow& rowOf(const std::string& cls) { return requireRow(marketRow(cls), "market", cls); }

}  // namespace

// The result points into the static table, so it stays valid for the whole run and a scene can
// hold its row by reference.
const MarketRow* marketRow(const std::string& cls) {
  for (const MarketRow& r : kRows)
    if (cls == r.cls) return &r;
  return nullptr;
}

VTR_WORLD_ROWS("market", hasMarketRow)

MarketScene::MarketScene(GUI_Panal*& gui, Main_Character_Prince*& hero)
    : LevelScene(gui, hero), row_(rowOf(className())) {
  // The %d stops at the next underscore, so "MarketView_10_Fruit_Shop" gives 10; without a match
  // n_ stays 0.
  std::sscanf(className().c_str(), "MarketView_%d", &n_);
  frame_.rightTags = {row_.right};
  frame_.successFade = row_.fade;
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
  // Undoes the horizontal part of the Axes scaling and leaves the vertical part in place.
  if (onlyYScale) background_->setScaleX(1);
  return background_;
}

void MarketScene::walkIn(const WalkIn& w) { skeletonWalkIn(heroSkeleton(), w, &walkSoundId_); }

void MarketScene::addTools(const std::function<void(int tag)>& afterEach) {
  toolPositions_[0] = designPoint(301, 185);
  // Row 1 sets 185, level with button 1; row 10 leaves it out and gets 183.
  toolPositions_[1] = designPoint(467, row_.y2);
  for (int tag = 1; tag <= 2; ++tag) {
    char file[32];
    std::snprintf(file, sizeof file, "MV_Thumb_%d_%d.png", n_, tag);
    addToolButton(tag, file, toolPositions_[tag - 1]);
    if (afterEach) afterEach(tag);
  }
}

void MarketScene::endSetUp(double buttonsAt, std::function<void()> entrance, double entranceAt) {
  LevelScene::endSetUp(buttonsAt);
  // An empty entrance schedules nothing, so entranceAt is then ignored.
  if (entrance) scheduleOnce(std::move(entrance), entranceAt, "entrance");
}

void MarketScene::Fire_Animation(Node* node) {
  Animation flame = Animation::fromPrefix("MV_Fire_Anim_", 6, randomReal(0.1, 0.3));
  node->runAction(repeat(animate(flame), kRepeatForever));
}

void MarketScene::fireFailureEnd() {
  // The tags are 1 and 2, so 3 minus the right one is the wrong one: right 2 marks 1.
  Wrong_Right_Check(false, 3 - row_.right);
  Audio::get().stopEffect(fireSoundId_);
  failToGameOver();
}

}  // namespace vtr
