/*
 * Plays a raft stop at floating trash, with two heaps in wave strips of their own, one behind the
 * raft and one in front. init attaches two hidden planks to the hero's skeleton; Right_Tool shows
 * them, pushes the heaps aside and rows on. The verdict and the scene change wait on two different
 * tool buttons for the same 10 s, so the order in which they are started matters. Wrong_Tool
 * raises the hero and ends the game from the sky sprite.
 */
#include "worlds/river/River_9_2.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_92 = nullptr;
Main_Character_Prince* Character_92 = nullptr;

VTR_RIVER_SCENE(River_9_2)

namespace {
// Shared by both heaps so that they ripple alike.
const RiverWave kTrashWave{10, 5, 5, 4, 7, true, false};
}

River_9_2::River_9_2() : RiverScene(gui_92, Character_92) {
  raftingStopsOnLeave_ = true;
  frame_.princeWithChain = true;
  // One above the 2 used for the front heap's strip and for the raised hero.
  frame_.verdictZ = 3;
}

bool River_9_2::init() {
  beginSetUp();
  startRiverLoop(0.8f, 0.8f);
  sky_ = addSprite("River_92_Up_Bg.png", kRiverCentre);
  addParticle("River_92_Star_Particle.plist", Vec2(444, 922));
  addParticle("River_92_Glow_Particle.plist", Vec2(444, 1050));
  NodeGrid* water = addWaveStrip(
      {15, 50, 50, 7, 10, true, false}, 0, nullptr,
      Rect(-100, -100, 1000, 2000));
  addSprite("River_43_Bg_Water.png", Vec2(384, 300), 0, 1, water);
  placeSprite(water, "River_43_Bg_Water_Up.png", Vec2(384, 300), 0, DesignScale::Axes);
  NodeGrid* trash2 = addWaveStrip(kTrashWave);
  trash2_ = placeSprite(trash2, "River_92_Trash_2.png", Vec2(470, 480), 0, DesignScale::Axes);
  startRaftingAt(1);

  addHero(Vec2(-200, 350), 1);
  hero_->Character_SetScale(0.55f, 0.45f);
  SkeletonNode* s = heroSkeleton();
  playAnimations(
      s, {{"Paddle_Water2", false}, {"Paddle_Water2", false}, {"Paddle_Water3", false}, {"Idle", true}});
  hero_->Character_SlotShow("Wood", 1);
  rideRaftIn(3, Vec2(180, 370), "Ch_sad.mp3", [this] { heroSkeleton()->runAction(bobbing(Vec2(0, 10), 1)); });
  hero_->Character_Thinking_Popup(4);

  // The planks ride on the raft, unseen until their tool.
  plank1_ = placeSprite(s, "River_92_Wood_1.png", Vec2(350, 50), -1, DesignScale::Axes, 2.22f, 2.22f);
  plank1_->setVisible(false);
  plank2_ = placeSprite(s, "River_92_Wood_2.png", Vec2(350, 100), 0, DesignScale::Axes, 2.22f, 2.22f);
  plank2_->setVisible(false);
  NodeGrid* trash1 = addWaveStrip(kTrashWave, 2);
  trash1_ = placeSprite(trash1, "River_92_Trash_1.png", Vec2(800, 348), 0, DesignScale::Axes);
  addTools(3);
  endSetUp(Delay_Duration);
  return true;
}

void River_9_2::Right_Tool(int tag) {
  plank1_->setVisible(true);
  plank2_->setVisible(true);
  playOnce("Wood_Attach.mp3");
  startRafting();
  SkeletonNode* s = heroSkeleton();
  playAnimations(s, {{"Paddle_Water2", false}, {"Paddle_Water2", true}});
  // The raft crosses at 100 units a second, while the rear heap drifts up and left for 5 s and the
  // front heap down and right for 8 s, opening the way.
  s->runAction(moveBy(10, designPoint(1000, -80)));
  trash2_->runAction(moveBy(5, designPoint(-150, 75)));
  trash1_->runAction(moveBy(8, designPoint(200, -350)));
  // The verdict's sequence starts first so that, due in the same frame as
  // the end, it runs first: the next scene's panel then shows this bar full.
  tools_[1]->runAction(seq({delay(10), verdictStep(true, tag)}));
  Prince_Go();
}

void River_9_2::Prince_Go() { tools_[0]->runAction(seq({delay(10), nextStep()})); }

void River_9_2::Wrong_Tool(int tag) {
  // Lifts the hero from 1 to 2, the front heap's level, for the net clips.
  hero_->setLocalZOrder(2);
  playAnimations(heroSkeleton(), {{"Waste_Use_Net1", false}, {"Waste_Use_Net_Idle", true}});
  // The verdict falls at 0.3 + 2.9 + 1 = 4.2 s and the game over a second later.
  sky_->runAction(seq({delay(0.3), soundStep("Net_Trash_Sfx.mp3"), delay(2.9), soundStep("Ch_Huh_Sfx.mp3"),
                       delay(1), verdictStep(false, tag), delay(1), gameOverStep()}));
}

}  // namespace vtr
